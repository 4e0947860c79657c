/*
 * Drives the program's main window with simulated mouse and keyboard input and hands back the
 * engine calls that result. SetUp enters a folder of the test's own, starts the trace, brings up
 * the window and throws away the start-up calls, so a test begins with an empty trace. The input
 * helpers mostly end in Settle, which lets posted messages run before Calls() reads and empties
 * the trace; the two picks and SelectAll leave that to the caller. File dialogs block the click
 * that opens them, so a DialogAnswerer made beforehand answers them from a timer.
 */
#include "FlowFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

#include "ChartCounters.h"
#include "core/api/rmchart_cpp.h"
#include "DeferredInit.h"
#include "TClassChildForm_33D03B0.h"
#include "TQWEditMulti.h"
#include "TQWFileDialog.h"
#include "UpDownArrows.h"

namespace {
constexpr int kTickMs = 20;
constexpr int kGiveUpTicks = 250;  // about five seconds

// Goes by the button's role, which Open and Save share, and not by its label. Null means there is
// no such button, and the caller presses Return instead.
QPushButton* AcceptButton(QFileDialog* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  if (!buttons) return nullptr;
  for (QAbstractButton* button : buttons->buttons()) {
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
      return qobject_cast<QPushButton*>(button);
    }
  }
  return nullptr;
}
}  // namespace

DialogAnswerer::DialogAnswerer(TQWFileDialog* element, QString fileName, bool accept)
    : element_(element), fileName_(std::move(fileName)), accept_(accept) {
  timer_.setInterval(kTickMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  timer_.start();
}

DialogAnswerer::~DialogAnswerer() { timer_.stop(); }

void DialogAnswerer::Tick() {
  // Idle ticks count too, so the limit covers the answerer's whole life and not just the time a
  // dialog is up. Past it the modal windows are closed from the innermost outwards, so a stuck
  // dialog ends in a failed check and not in a hanging test run.
  if (++ticks_ > kGiveUpTicks) {
    timedOut_ = true;
    while (QWidget* modal = QApplication::activeModalWidget()) {
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      } else {
        modal->close();
      }
      QApplication::processEvents();
    }
    timer_.stop();
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  // With an answer already queued, a second one for the same window would be taken for a refusal.
  if (!modal || busy_) return;
  // The answer runs from a message of its own: it may open a further modal
  // window, whose loop must not hold up this timer.
  busy_ = true;
  // The timer is the context object, so a queued answer is dropped if the answerer goes first; the
  // QPointer covers the window going first. busy_ is cleared before Answer runs, because Answer
  // may sit in the loop of a further message box, which later ticks have to answer.
  QTimer::singleShot(0, &timer_, [this, modal = QPointer<QWidget>(modal)] {
    busy_ = false;
    if (modal) Answer(modal);
  });
}

void DialogAnswerer::Answer(QWidget* modal) {
  // Comes first because a message box lies over the file dialog while the answer to that dialog is
  // still running. A question with a Yes button, such as the one about replacing a file, gets yes;
  // other boxes are dismissed.
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    boxes_.push_back(box->text());
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    if (yes) {
      yes->click();
    } else {
      box->reject();
    }
    return;
  }
  QFileDialog* dialog = element_->Dialog();
  if (modal != dialog) return;
  // The dialog is still up after its answer, so it did not accept the name. Cancelling it lets the
  // blocked click return.
  if (answered_) {
    refused_ = true;
    dialog->reject();
    return;
  }
  // Set before the click below, which can bring up a message box and with it another call of
  // Answer. Title, owner and name are also read first, while the dialog is as the program opened
  // it.
  answered_ = true;
  shownTitle_ = dialog->windowTitle();
  owner_ = dialog->parentWidget();
  // This is the object name inside Qt's own file dialog. Where it isn't found, the name is set
  // through selectFile further down.
  auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (nameEdit) shownFileName_ = nameEdit->text();
  if (!accept_) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QPushButton* cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    if (cancel) {
      QTest::mouseClick(cancel, Qt::LeftButton);
    } else {
      dialog->reject();
    }
    return;
  }
  if (nameEdit) {
    nameEdit->setFocus();
    QTest::keyClick(nameEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(nameEdit, fileName_);
    // The name's completion list may come up (the folder holds the file);
    // the press on the accept button goes to the button all the same.
    if (QCompleter* completer = nameEdit->completer()) completer->popup()->hide();
    QPushButton* ok = AcceptButton(dialog);
    if (ok) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      QTest::keyClick(nameEdit, Qt::Key_Return);
    }
  } else {
    dialog->selectFile(fileName_);
    // QFileDialog::accept is protected, so it is called by name as a slot.
    QMetaObject::invokeMethod(dialog, "accept");
  }
}

void FlowTest::SetUp() {
  ASSERT_TRUE(folder_.isValid());
  previousFolder_ = QDir::currentPath();
  // Comes before the scheme is made, because the program reads and writes its files by bare names.
  ASSERT_TRUE(QDir::setCurrent(folder_.path()));
  rmc::StartTraceCapture();
  scheme = std::make_unique<TClassMainForm_3B6FB70>();
  scheme->MainWindow->StartMainWindow();
  QWidget* window = scheme->MainWindow->Control();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Key input needs an active window, and the file dialogs take the active window as their owner.
  QApplication::setActiveWindow(window);
  Settle();
  rmc::TakeTraceLines();  // the start-up's own calls
}

void FlowTest::TearDown() {
  scheme.reset();
  Settle();
  rmc::StopTraceCapture();
  // Leaves the folder before folder_ goes with the fixture, as Windows does not remove a folder
  // that is a current one.
  QDir::setCurrent(previousFolder_);
}

std::vector<std::string> FlowTest::Calls() {
  std::vector<std::string> calls;
  for (std::string line : rmc::TakeTraceLines()) {
    // Cuts the result off at the last arrow, so an earlier one inside a quoted text stays:
    // "RMC_X(1) -> 0" becomes "RMC_X(1)". A line without an arrow is kept whole.
    const size_t arrow = line.rfind(" -> ");
    if (arrow != std::string::npos) line.resize(arrow);
    calls.push_back(std::move(line));
  }
  return calls;
}

std::vector<std::string> FlowTest::Matching(const std::vector<std::string>& calls,
                                            const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    // Looking back from position 0 finds the prefix just at the start. With the bracket in the
    // prefix, "RMC_DRAW(" does not match "RMC_DRAW2FILE(".
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  }
  return found;
}

int FlowTest::IndexOf(const std::vector<std::string>& calls, const std::string& prefix) {
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}

void FlowTest::Settle() {
  // Several rounds, because handling one posted message may post the next. Timers that are not yet
  // due are not waited for.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void FlowTest::Click(TQWWin* element) {
  QWidget* control = element->Control();
  ASSERT_NE(control, nullptr);
  QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
  Settle();
}

void FlowTest::PressChart(Qt::MouseButton button, QPoint offset) {
  QWidget* window = scheme->MainWindow->Control();
  QWidget* host = scheme->ChartHost->Control();
  // The offset is taken from the middle of the host; the point goes to window coordinates for the
  // lookup and back again for the press.
  const QPoint inWindow = host->mapTo(window, host->rect().center() + offset);
  // Whatever the engine put inside the host, the press lands on the widget
  // under the pointer.
  QWidget* under = window->childAt(inWindow);
  ASSERT_EQ(under, host) << "the press would land on another widget";
  QTest::mouseClick(under, button, {}, under->mapFrom(window, inWindow));
  Settle();
}

UpDownArrows* FlowTest::Arrows() const {
  return static_cast<UpDownArrows*>(scheme->CountUpDown->Control());
}

void FlowTest::StepUp() {
  QTest::mouseClick(Arrows(), Qt::LeftButton, {}, Arrows()->UpRect().center());
  Settle();
}

void FlowTest::StepDown() {
  QTest::mouseClick(Arrows(), Qt::LeftButton, {}, Arrows()->DownRect().center());
  Settle();
}

QComboBox* FlowTest::Box(TQWComboBox* element) const {
  return qobject_cast<QComboBox*>(element->Control());
}

void FlowTest::PickByKeys(TQWComboBox* element, int index) {
  QComboBox* box = Box(element);
  ASSERT_NE(box, nullptr);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);  // opens the list
  QAbstractItemView* view = box->view();
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 2000));
  // Home makes the count start at the top whatever entry was current: index 2 is Home, Down, Down,
  // Return.
  QTest::keyClick(view, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(view, Qt::Key_Down);
  QTest::keyClick(view, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isVisible(); }, 2000));
}

void FlowTest::PickByMouse(TQWComboBox* element, int index) {
  QComboBox* box = Box(element);
  ASSERT_NE(box, nullptr);
  // The open list ignores releases for one double-click interval (so the
  // end of the opening click picks nothing). The interval is short while the
  // list opens, and the item is clicked until the list takes the click: the
  // wait ends as soon as the list listens, however loaded the machine is.
  QStyleHints* hints = QGuiApplication::styleHints();
  const int doubleClick = hints->mouseDoubleClickInterval();
  hints->setMouseDoubleClickInterval(20);
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  hints->setMouseDoubleClickInterval(doubleClick);
  QAbstractItemView* view = box->view();
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->isVisible(); }, 2000));
  const QModelIndex item = box->model()->index(index, 0);
  // An entry further down a long list lies outside the view until it is scrolled to, and its
  // rectangle could not be clicked.
  view->scrollTo(item);
  const QPoint at = view->visualRect(item).center();
  QTest::mouseMove(view->viewport(), at);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        return !view->isVisible();
      },
      5000));
}

QLineEdit* FlowTest::LineEdit(TQWEdit* element) const {
  return qobject_cast<QLineEdit*>(element->Control());
}

void FlowTest::Type(TQWEdit* element, const QString& text) {
  QLineEdit* edit = LineEdit(element);
  edit->setFocus();
  // One key event for each letter, so typing "10" passes through "1". A character outside Latin-1
  // turns into 0 here, so the text has to do without them.
  for (const QChar ch : text) QTest::keyClick(edit, ch.toLatin1());
  Settle();
}

// Leaves the text selected, so that the next Type replaces it and does not add to it.
void FlowTest::SelectAll(TQWEdit* element) {
  QLineEdit* edit = LineEdit(element);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
}

void FlowTest::Backspace(TQWEdit* element) {
  QTest::keyClick(LineEdit(element), Qt::Key_Backspace);
  Settle();
}

TClassChildForm_33D03B0* FlowTest::DataScheme() const {
  return static_cast<TClassChildForm_33D03B0*>(scheme->DataEntry->Port()->Scheme());
}

// Just builds the path and creates nothing, so it also serves to check that a file is absent.
QString FlowTest::FilePath(const QString& name) const { return folder_.filePath(name); }
