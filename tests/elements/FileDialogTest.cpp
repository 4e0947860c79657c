/*
 * Runs the open and save dialogs for real and checks which path or cancel they send. doExecute
 * blocks in the dialog's modal loop, so Execute first queues a step that runs inside that loop,
 * looks at the dialog and must end it with Confirm or reject. Results go to two recorders, done
 * for onExecute and cancelled for onCancel. Files live in a temporary folder that is also the
 * current directory, and a watchdog timer closes a dialog that a failed step left open.
 */
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "FileFilter.h"
#include "Recorder.h"
#include "TQWODialog.h"
#include "TQWSDialog.h"
#include "TestForm.h"

// The filter text is a list of description and pattern pairs separated by "|". Semicolons between
// patterns become spaces, as Qt expects, and a description without a pattern is dropped: "A|*.a|B"
// gives one filter.
TEST(FileFilter, PairsBecomeQtNameFilters) {
  EXPECT_EQ(NameFiltersFromFilter("Rmc Chart file|*.rmc"), QStringList{"Rmc Chart file (*.rmc)"});
  EXPECT_EQ(NameFiltersFromFilter("Pictures|*.jpg;*.jpeg|All|*.*"),
            (QStringList{"Pictures (*.jpg *.jpeg)", "All (*.*)"}));
  EXPECT_EQ(NameFiltersFromFilter("Lonely description"), QStringList{});
  EXPECT_EQ(NameFiltersFromFilter("A|*.a|B"), QStringList{"A (*.a)"});
  EXPECT_EQ(NameFiltersFromFilter(""), QStringList{});
}

class FileDialogTest : public ElementTest {
 protected:
  void SetUp() override {
    ElementTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    // Makes an InitialDir of "." mean the temporary folder.
    QDir::setCurrent(folder.path());
    // However a test goes wrong, no dialog stays open.
    watchdog.setSingleShot(true);
    watchdog.setInterval(10000);
    // The timer can fire while doExecute blocks, because the modal loop still handles timers. The
    // loop repeats since a message box may be open on top of the file dialog; reject also ends a
    // dialog that close left open.
    QObject::connect(&watchdog, &QTimer::timeout, [] {
      while (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a dialog was left open";
        modal->close();
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
      }
    });
    watchdog.start();
  }
  // The current directory is restored before the fixture's QTemporaryDir removes the folder, as
  // some systems refuse to delete a directory in use.
  void TearDown() override {
    watchdog.stop();
    QDir::setCurrent(startDir);
    ElementTest::TearDown();
  }

  // Runs `step` once the dialog is up (inside its modal loop), then executes.
  void Execute(TQWFileDialog& element, TData value, std::function<void(QFileDialog*)> step) {
    // Queued before doExecute, which does not return until the dialog ends. That wait also keeps
    // the references held by the lambda and by the step valid. A failed ASSERT leaves just this
    // lambda, and the watchdog then ends the dialog.
    QTimer::singleShot(0, [&element, step] {
      QFileDialog* d = element.Dialog();
      ASSERT_TRUE(d);
      EXPECT_TRUE(d->isVisible());
      EXPECT_TRUE(d->isModal());
      step(d);
    });
    element.doExecute(value, 0);
  }
  // Presses the dialog's Open or Save button, as the user would.
  static void Confirm(QFileDialog* d) {
    auto* buttons = d->findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons);
    for (QAbstractButton* b : buttons->buttons()) {
      // Chosen by role, because the caption differs between Open and Save and may be translated.
      if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) {
        ASSERT_TRUE(b->isEnabled());
        b->click();
        return;
      }
    }
    ADD_FAILURE() << "no accept button";
  }
  // "fileNameEdit" is the object name inside Qt's own file dialog, so this works only when the
  // native dialog is not used. An empty string is returned when the field is not found.
  static QString ShownName(QFileDialog* d) {
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    return edit ? edit->text() : QString();
  }

  // Initialised when the fixture is constructed, before SetUp changes the directory.
  QString startDir = QDir::currentPath();
  QTemporaryDir folder;
  QTimer watchdog;
  Recorder done, cancelled;
};

TEST_F(FileDialogTest, OpenDialogSendsTheFullPathAndIsReused) {
  TQWODialog open;
  open.Title = "Select chart file";
  open.Filter = "Rmc Chart file|*.rmc";
  open.InitialDir = ".";
  open.FileName = "nul";
  Link<&Recorder::doRecord>(open.onExecute, &done);
  Link<&Recorder::doRecord>(open.onCancel, &cancelled);
  EXPECT_EQ(open.Dialog(), nullptr) << "no window until used";

  QString shown;
  Execute(open, TData::String("ignored.rmc"), [&](QFileDialog* d) {
    shown = ShownName(d);
    EXPECT_EQ(d->windowTitle(), "Select chart file");
    EXPECT_EQ(d->nameFilters(), QStringList{"Rmc Chart file (*.rmc)"});
    // Compared in canonical form, since the temporary path may run through a symbolic link.
    EXPECT_EQ(QDir(d->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    Confirm(d);  // "nul" need not exist
  });
  EXPECT_EQ(shown, "nul") << "a non-empty setting wins over the incoming value";
  ASSERT_EQ(done.calls.size(), 1u);
  EXPECT_EQ(done.calls[0].value.kind, kString);
  EXPECT_EQ(QFileInfo(QString::fromStdString(done.calls[0].value.text)).absolutePath(),
            QDir(folder.path()).canonicalPath());
  EXPECT_EQ(QFileInfo(QString::fromStdString(done.calls[0].value.text)).fileName(), "nul");
  EXPECT_TRUE(QFileInfo(QString::fromStdString(done.calls[0].value.text)).isAbsolute());

  // Kept to show that the second run uses the same QFileDialog object instead of building another.
  QFileDialog* first = open.Dialog();
  Execute(open, TData::Null(), [&](QFileDialog* d) {
    EXPECT_EQ(d, first);
    d->reject();
  });
  EXPECT_EQ(open.Dialog(), first);
  // Still the one call from the first run: a cancel must not send a path.
  EXPECT_EQ(done.calls.size(), 1u);
  ASSERT_EQ(cancelled.calls.size(), 1u);
  EXPECT_EQ(cancelled.calls[0].value.kind, kNull);
}

TEST_F(FileDialogTest, APastedNameKeepsItsFirstLine) {
  TQWODialog open;
  open.Filter = "Rmc Chart file|*.rmc";
  open.InitialDir = ".";
  open.FileName = "nul";
  Link<&Recorder::doRecord>(open.onExecute, &done);
  QGuiApplication::clipboard()->setText(QStringLiteral("Report\r\nFinal.rmc"));
  Execute(open, TData::Null(), [&](QFileDialog* d) {
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "Report");
    Confirm(d);
  });
  ASSERT_EQ(done.calls.size(), 1u);
  EXPECT_EQ(QFileInfo(QString::fromStdString(done.calls[0].value.text)).fileName(), "Report");
}

TEST_F(FileDialogTest, InitialNameComesFromTheValueWhenTheSettingIsEmpty) {
  TQWODialog open;
  QString shown;
  // FileName is left unset here, so the incoming value supplies the name.
  Execute(open, TData::String("given.rmc"), [&](QFileDialog* d) {
    shown = ShownName(d);
    d->reject();
  });
  EXPECT_EQ(shown, "given.rmc");
}

TEST_F(FileDialogTest, ALinkedFileNameDataPointWins) {
  class Source : public TElement {
   public:
    // A data point is answered by writing the result into the value passed by reference.
    void Name(TData& v, uint16_t) { v = TData::String("linked.rmc"); }
  } source;
  TQWODialog open;
  open.FileName = "nul";
  // All three sources of the name are present in this test. The linked data point beats the
  // FileName setting, which in turn beats the incoming value.
  LinkIndexed<&Source::Name>(open.FileNameData, &source, 0);
  QString shown;
  Execute(open, TData::String("given.rmc"), [&](QFileDialog* d) {
    shown = ShownName(d);
    d->reject();
  });
  EXPECT_EQ(shown, "linked.rmc");
}

TEST_F(FileDialogTest, SaveDialogChosenNameAndCancel) {
  TQWSDialog save;
  save.Title = "Save JPG file";
  save.Filter = "Graphic jpg file|*.jpg";
  save.InitialDir = ".";
  save.FileName = "MyChart_JPG";
  Link<&Recorder::doRecord>(save.onExecute, &done);
  Link<&Recorder::doRecord>(save.onCancel, &cancelled);
  const QString target = folder.filePath("picture.jpg");
  QString shown;
  Execute(save, TData::Null(), [&](QFileDialog* d) {
    shown = ShownName(d);
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
    // Replaces the proposed name. The folder holds no picture.jpg, so no question about
    // overwriting comes up.
    d->selectFile(target);
    Confirm(d);
  });
  EXPECT_EQ(shown, "MyChart_JPG");
  ASSERT_EQ(done.calls.size(), 1u);
  EXPECT_EQ(QFileInfo(QString::fromStdString(done.calls[0].value.text)).canonicalFilePath(),
            QFileInfo(target).canonicalFilePath());
  EXPECT_EQ(QFileInfo(QString::fromStdString(done.calls[0].value.text)).fileName(), "picture.jpg");

  Execute(save, TData::Null(), [&](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(cancelled.calls.size(), 1u);
  EXPECT_EQ(done.calls.size(), 1u);
}

TEST_F(FileDialogTest, SaveDialogRefusesAMissingFolder) {
  TQWSDialog save;
  Link<&Recorder::doRecord>(save.onExecute, &done);
  Link<&Recorder::doRecord>(save.onCancel, &cancelled);
  bool warned = false;
  bool stayedOpen = false;
  Execute(save, TData::Null(), [&](QFileDialog* d) {
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(edit);
    edit->setText(folder.filePath("no such folder/picture.jpg"));
    // Has to be queued before Confirm, whose click opens the warning and does not return until
    // that box is closed. The step then runs in the box's own loop, where the active modal widget
    // is the warning.
    QTimer::singleShot(0, [&, d] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      warned = box != nullptr;
      if (box) box->done(QMessageBox::Ok);
      // Another turn of the event loop lets the warning close first; after that, a visible dialog
      // means the refusal did not end it.
      QTimer::singleShot(0, [&, d] {
        stayedOpen = d->isVisible();
        d->reject();
      });
    });
    Confirm(d);
  });
  EXPECT_TRUE(warned);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(done.calls.empty());
  // The one cancel comes from the reject above; the refusal itself sends nothing.
  EXPECT_EQ(cancelled.calls.size(), 1u);
}

TEST_F(FileDialogTest, SaveDialogAsksBeforeReplacingAFile) {
  const QString existing = folder.filePath("old.jpg");
  {
    // The inner block closes the file, so it is complete on disk before the dialog looks at it.
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
  }
  TQWSDialog save;
  Link<&Recorder::doRecord>(save.onExecute, &done);
  Link<&Recorder::doRecord>(save.onCancel, &cancelled);
  // First answer "No" (the dialog stays), then confirm again and answer "Yes".
  int asked = 0;
  std::function<void(QMessageBox::StandardButton)> answerNext;
  // Call this before Confirm, because the click blocks while the question is open. The answer is
  // captured by value, as the parameter is gone by the time the timer fires.
  answerNext = [&](QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [&, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_TRUE(box);
      ++asked;
      box->button(answer)->click();
    });
  };
  Execute(save, TData::Null(), [&](QFileDialog* d) {
    d->selectFile(existing);
    answerNext(QMessageBox::No);
    Confirm(d);
    // Confirm has returned after "No", and the dialog is still up for a second try.
    EXPECT_TRUE(d->isVisible());
    answerNext(QMessageBox::Yes);
    Confirm(d);
  });
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(done.calls.size(), 1u);
  EXPECT_EQ(QFileInfo(QString::fromStdString(done.calls[0].value.text)).fileName(), "old.jpg");
  EXPECT_TRUE(cancelled.calls.empty());
}

TEST_F(FileDialogTest, NothingIsDeliveredWhileDeliveryIsOff) {
  TQWODialog open;
  open.FileName = "nul";
  Link<&Recorder::doRecord>(open.onExecute, &done);
  Link<&Recorder::doRecord>(open.onCancel, &cancelled);
  SetEventDelivery(false);
  // Both ways out are tried, accept and then cancel. The second run also shows that the dialog
  // still opens while delivery is off.
  Execute(open, TData::Null(), [&](QFileDialog* d) { Confirm(d); });
  Execute(open, TData::Null(), [&](QFileDialog* d) { d->reject(); });
  EXPECT_TRUE(done.calls.empty());
  EXPECT_TRUE(cancelled.calls.empty());
}
