/*
 * Drives the main window through its Qt controls and reads back the outcome from trace lines,
 * folder entries, the last picture and the process status. The usual round is to empty the trace
 * with TakeTrace, act, call Settle so that waiting events run, and pass a new TakeTrace to
 * LastResult. A file dialog blocks the click that opens it, so a polling timer is started
 * beforehand and answers from inside the dialog's loop.
 */
#include "FaultFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <charconv>
#include <fstream>
#include <functional>

#include "ChartCounters.h"
#include "core/api/rmchart_cpp.h"
#include "DeferredInit.h"
#include "PostCall.h"
#include "TClassChildForm_33D03B0.h"
#include "TQWEditMulti.h"
#include "TQWStringTable.h"

namespace {

// Presses the accept button of a file dialog, as the user would.
void PressAccept(QFileDialog* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  ASSERT_TRUE(buttons);
  for (QAbstractButton* b : buttons->buttons()) {
    // Chosen by role rather than label, so one helper serves both the open and the save dialog.
    if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) {
      b->click();
      return;
    }
  }
  ADD_FAILURE() << "the dialog has no accept button";
}

// Waits inside the dialog's own modal loop until `dialog()` is up, types
// `name` into it and confirms. However it goes, no dialog stays open.
void AnswerDialog(std::function<QFileDialog*()> dialog, const QString& name) {
  // Timer and counter must outlive this function, which returns before the dialog opens. The timer
  // deletes itself after answering or giving up, and the lambda shares ownership of the counter.
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, dialog, name] {
    QFileDialog* d = dialog();
    if (d && d->isVisible()) {
      // Stopped before the button is pressed, because accepting can run a nested event loop in
      // which another tick would answer a second time.
      poll->deleteLater();
      poll->stop();
      if (auto* edit = d->findChild<QLineEdit*>("fileNameEdit")) edit->setText(name);
      PressAccept(d);
      if (d->isVisible()) {
        ADD_FAILURE() << "the dialog did not take " << name.left(80).toStdString();
        // Closing the dialog ends its modal loop; otherwise the click that opened it would not
        // return.
        d->reject();
      }
      return;
    }
    // With a tick every 10 ms, this gives up after about five seconds.
    if (++*tries > 500) {
      poll->deleteLater();
      poll->stop();
      ADD_FAILURE() << "no dialog came up";
    }
  });
  poll->start(10);
}

}  // namespace

void FaultTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  startDir_ = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  // Capture starts before the scheme is built, so start-up calls are traced too; the TakeTrace at
  // the end drops them, leaving a test only the lines it causes.
  rmc::StartTraceCapture();
  scheme_ = std::make_unique<TClassMainForm_3B6FB70>();
  scheme_->MainWindow->StartMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(scheme_->MainWindow->Control()));
  Settle();
  ASSERT_FALSE(Picture().isNull()) << "the pie is drawn at start";
  TakeTrace();
}

void FaultTest::TearDown() {
  // Does no harm if the test has already freed the scheme, since resetting an empty pointer does
  // nothing.
  FreeScheme();
  rmc::StopTraceCapture();
  // Also undoes a folder change made by the test itself, and leaves the scratch folder before its
  // destructor removes it.
  QDir::setCurrent(startDir_);
}

void FaultTest::FreeScheme() {
  scheme_.reset();
  Settle();
}

QImage FaultTest::Picture() const { return rmc::LastImage(ChartId()); }

int32_t FaultTest::ChartId() const { return scheme_ ? scheme_->ChartHost->ChartId() : 0; }

void FaultTest::TypeInto(TQWEdit* edit, const QString& text) {
  auto* box = qobject_cast<QLineEdit*>(edit->Control());
  ASSERT_TRUE(box);
  box->setFocus();
  // The first key replaces the selection, so an empty text types nothing and leaves the old text
  // in place.
  box->selectAll();
  QTest::keyClicks(box, text);
}

void FaultTest::PasteInto(TQWEdit* edit, const QString& text) {
  auto* box = qobject_cast<QLineEdit*>(edit->Control());
  ASSERT_TRUE(box);
  // Unlike typing, this raises textChanged without textEdited, and an empty text clears the box.
  // The box's maxLength still cuts a longer text.
  box->setText(text);
}

void FaultTest::Click(TQWButton* button) {
  auto* push = qobject_cast<QAbstractButton*>(button->Control());
  ASSERT_TRUE(push);
  QTest::mouseClick(push, Qt::LeftButton);
}

void FaultTest::LoadThroughDialog(const QString& dialogName) {
  TQWODialog* open = scheme_->OpenChartDialog;
  // The dialog is asked for again on each tick because it may not exist yet.
  AnswerDialog([open] { return open->Dialog(); }, dialogName);
  Click(scheme_->LoadButton);
  Settle();
}

void FaultTest::SaveJpgThroughDialog(const QString& path) {
  TQWSDialog* save = scheme_->SaveJpgDialog;
  AnswerDialog([save] { return save->Dialog(); }, path);
  Click(scheme_->SaveJpgButton);
  Settle();
}

bool FaultTest::Responsive() {
  bool ran = false;
  QObject context;
  PostCall(&context, [&ran] { ran = true; });
  return QTest::qWaitFor([&ran] { return ran; }, 5000);
}

void FaultTest::Settle() {
  // Several rounds, because handling one event may post another. Work waiting on a timer may still
  // be outstanding afterwards.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

std::vector<std::string> FaultTest::TakeTrace() { return rmc::TakeTraceLines(); }

std::optional<int32_t> FaultTest::LastResult(const std::vector<std::string>& trace,
                                             const std::string& call) {
  for (auto it = trace.rbegin(); it != trace.rend(); ++it) {
    // Matches only at the start of the line. The opening bracket in the name matters: "RMC_DRAW("
    // does not match a line for "RMC_DRAW2FILE(".
    if (it->rfind(call, 0) != 0) continue;
    // The last arrow is the one before the result, as a text argument could contain one too. For
    // "RMC_DRAW(1) -> 0" the number starts four characters after the arrow's position and gives 0.
    const size_t arrow = it->rfind(" -> ");
    if (arrow == std::string::npos) return std::nullopt;
    int32_t result = 0;
    const char* first = it->data() + arrow + 4;
    const char* last = it->data() + it->size();
    // An unreadable or overflowing number gives no result; the search does not fall back to an
    // earlier call.
    if (std::from_chars(first, last, result).ec != std::errc()) return std::nullopt;
    return result;
  }
  return std::nullopt;
}

QStringList FaultTest::Entries(const QString& folder) const {
  QDir d(folder.isEmpty() ? dir_.path() : Path(folder));
  // Hidden and system entries are included so that a leftover temporary file shows up. A folder
  // that does not exist gives an empty list as well.
  return d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDir::Name);
}

QByteArray FaultTest::ReadAll(const QString& path) {
  QFile f(path);
  // A file that cannot be opened reads the same as an empty one.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void FaultTest::WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(f.write(bytes), bytes.size());
}

TClassChildForm_33D03B0* FaultTest::DataEntryScheme() const {
  TQWEditMulti* port = scheme_->DataEntry->Port();
  return port ? static_cast<TClassChildForm_33D03B0*>(port->Scheme()) : nullptr;
}

void FaultTest::OpenDataEntry() {
  TClassChildForm_33D03B0* entry = DataEntryScheme();
  ASSERT_TRUE(entry);
  Click(scheme_->DataStrButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(entry->DataForm->Control()));
  ASSERT_TRUE(QTest::qWaitFor([entry] { return entry->SliceTable->RowCount() > 0; }, 5000));
}

int64_t FaultTest::PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The value follows the six characters of the label; stoll skips the blanks and stops at the
    // unit. The peak covers the whole life of the process, including tests run earlier in it.
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
  }
  return -1;
}
