// The whole program driven by 2 000 random actions, as a restless user with
// a hostile clipboard would give them: pastes of long and strange texts
// into every box, typing, undo, clicks on every button, the chart and the
// combo boxes, window sizes, and whatever dialog comes up answered at
// random too (a file dialog's Delete among it: the suite runs with / read
// only, and every dialog opens in the scratch folder). The program's heap
// may not grow by more than 20 MB between action 500, when its caches have
// filled, and action 2 000: something kept per action would pass that.
//
// What is measured is the resident size of the memory the program has
// made (anonymous pages, RssAnon: no mapped font or library files), except
// under AddressSanitizer, whose resident size holds its quarantine of freed
// memory; there it is the allocator's own count of bytes in use.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's count of the bytes the program holds (its header is not
// installed with every compiler; the runtime always has the call).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define SOAK_ASAN_HEAP 1
#endif

#include "FaultFixture.h"
#include "TClassChildForm_33D03B0.h"
#include "TQWMainForm.h"

namespace {

constexpr int kActions = 2000;
constexpr int kSettled = 500;
constexpr int64_t kAllowedGrowth = 20 * 1000 * 1000;


// A line of /proc/self/status in KiB ("VmRSS:", "RssAnon:").
int64_t StatusKiB(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stoll(line.substr(std::strlen(key)));
  }
  return -1;
}

int64_t MemoryInUse() {
#if defined(SOAK_ASAN_HEAP)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return StatusKiB("RssAnon:") * 1024;
#endif
}

// A text a hostile clipboard might hold: long runs, control characters,
// the separators the program's data strings use, characters of many
// scripts (each may bring a fallback font), combining marks, lone
// surrogates' neighbours, emoji.
QString HostileText(std::mt19937& random) {
  static const char32_t kRanges[][2] = {
      {0x20, 0x7E},     {0x00, 0x1F},     {0xA0, 0x24F},    {0x300, 0x36F},  {0x400, 0x4FF},
      {0x590, 0x6FF},   {0x900, 0x97F},   {0xE00, 0xE7F},   {0x3040, 0x30FF}, {0x4E00, 0x9FFF},
      {0xAC00, 0xD7A3}, {0xFE00, 0xFE0F}, {0x1F300, 0x1F6FF}, {0xFFF0, 0xFFFD}};
  std::uniform_int_distribution<int> lengthKind(0, 9);
  const int kind = lengthKind(random);
  const int length = kind < 6 ? std::uniform_int_distribution<int>(1, 40)(random)
                     : kind < 9 ? std::uniform_int_distribution<int>(100, 3000)(random)
                                : std::uniform_int_distribution<int>(20000, 60000)(random);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kRanges)) - 1);
  std::u32string text;
  text.reserve(static_cast<std::size_t>(length));
  const char32_t* range = kRanges[pick(random)];
  for (int i = 0; i < length; ++i) {
    if (random() % 16 == 0) range = kRanges[pick(random)];
    if (random() % 23 == 0) {
      text += U"*;\r\n\t-0123456789.,"[random() % 18];
      continue;
    }
    text += static_cast<char32_t>(std::uniform_int_distribution<uint32_t>(range[0], range[1])(random));
  }
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

template <class T>
std::vector<T*> Visible(QWidget* top) {
  std::vector<T*> found;
  for (T* w : top->findChildren<T*>()) {
    if (w->isVisible() && w->isEnabled()) found.push_back(w);
  }
  return found;
}

class RandomActions {
 public:
  explicit RandomActions(uint32_t seed) : random_(seed) {}

  // One action on the window `top`: a paste, typing, an undo, a click, a
  // combo choice, a resize.
  void On(QWidget* top) {
    switch (random_() % 8) {
      case 0:
      case 1:
        if (QLineEdit* box = Any(Visible<QLineEdit>(top))) Paste(box);
        break;
      case 2:
        if (QLineEdit* box = Any(Visible<QLineEdit>(top))) {
          box->setFocus();
          Type(box, HostileText(random_).left(12));
          if (random_() % 3 == 0) QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
          if (random_() % 3 == 0) QTest::keyClick(box, Qt::Key_Return);
        }
        break;
      case 3:
      case 4:
        if (QAbstractButton* button = Any(Visible<QAbstractButton>(top))) {
          QTest::mouseClick(button, Qt::LeftButton);
        }
        break;
      case 5:
        if (QComboBox* combo = Any(Visible<QComboBox>(top)); combo && combo->count() > 0) {
          combo->setFocus();
          QTest::keyClick(combo, random_() % 2 ? Qt::Key_Down : Qt::Key_Up);
        }
        break;
      case 6: {
        // Anywhere on the window: the chart, a label, the frame.
        const QPoint at(int(random_() % std::max(1, top->width())),
                        int(random_() % std::max(1, top->height())));
        QWidget* under = top->childAt(at);
        QWidget* target = under ? under : top;
        QTest::mouseClick(target, random_() % 4 ? Qt::LeftButton : Qt::RightButton, {},
                          target->mapFrom(top, at));
        break;
      }
      default:
        top->resize(200 + int(random_() % 900), 150 + int(random_() % 700));
        break;
    }
  }

  // Whatever modal window is up (a file dialog, its confirmation of a
  // Delete, a message) gets a few random keys and clicks, then is closed.
  void AnswerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != nullptr) {
      popup->close();
      return;
    }
    if (modal == nullptr) {
      steps_ = 0;
      return;
    }
    if (++steps_ > 6) {
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      else modal->close();
      steps_ = 0;
      return;
    }
    switch (random_() % 6) {
      case 0:
        if (QLineEdit* box = Any(Visible<QLineEdit>(modal))) {
          box->setFocus();
          Type(box, random_() % 2 ? HostileText(random_).left(30) : QString("x.rmc"));
        }
        break;
      case 1:
        if (QAbstractItemView* view = Any(Visible<QAbstractItemView>(modal))) {
          // Select something and ask to delete it.
          view->setFocus();
          QTest::keyClick(view, Qt::Key_Down);
          QTest::keyClick(view, Qt::Key_Delete);
        }
        break;
      case 2:
        if (QAbstractButton* button = Any(Visible<QAbstractButton>(modal))) {
          QTest::mouseClick(button, Qt::LeftButton);
        }
        break;
      case 3:
        QTest::keyClick(modal, Qt::Key_Return);
        break;
      case 4:
        QTest::keyClick(modal, Qt::Key_Escape);
        break;
      default:
        QTest::keyClick(modal, Qt::Key_Tab);
        break;
    }
  }

 private:
  template <class T>
  T* Any(const std::vector<T*>& all) {
    return all.empty() ? nullptr : all[random_() % all.size()];
  }

  // Typed character by character as key events carrying their text, as an
  // input method gives them (any character, not only the keyboard's).
  static void Type(QWidget* target, const QString& text) {
    for (const QChar ch : text) {
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }

  void Paste(QLineEdit* box) {
    QGuiApplication::clipboard()->setText(HostileText(random_));
    box->setFocus();
    if (random_() % 2) box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }

  std::mt19937 random_;
  int steps_ = 0;
};

using RandomActionSoak = FaultTest;

TEST_F(RandomActionSoak, TwoThousandActionsKeepTheMemoryLevel) {
  const char* seedText = std::getenv("RMCHART_SOAK_SEED");
  const uint32_t seed = seedText ? static_cast<uint32_t>(std::strtoul(seedText, nullptr, 10)) : 20260102;
  RandomActions actions(seed);
  // Dialogs are answered from the event loop, also inside their own modal
  // loops, while an action waits on them.
  QTimer answer;
  // Each answer runs from a timer of its own: one that opens a further
  // modal window (a Delete's confirmation) waits in that window's loop, and
  // a repeating timer is not fired again while its own handler runs.
  QObject::connect(&answer, &QTimer::timeout, [&actions] {
    QTimer::singleShot(0, [&actions] { actions.AnswerModal(); });
  });
  answer.start(5);

  QWidget* main = Scheme().MainWindow->Control();
  TClassChildForm_33D03B0* entry = DataEntryScheme();
  ASSERT_TRUE(entry);
  std::mt19937 which(seed + 1);
  int64_t settled = 0;
  int64_t highest = 0;
  for (int i = 1; i <= kActions; ++i) {
    QWidget* dataWindow = entry->DataForm->Control();
    const bool onData = dataWindow != nullptr && dataWindow->isVisible() && which() % 3 == 0;
    actions.On(onData ? dataWindow : main);
    Settle();
    TakeTrace();  // the test's own capture of calls would grow otherwise
    if (!main->isVisible()) {
      // A close reached the main window: show it again, as a restart would.
      main->show();
      Settle();
    }
    if (i == kSettled) settled = MemoryInUse();
    if (i > kSettled) highest = std::max(highest, MemoryInUse());
    if (i % 250 == 0) {
      std::printf("soak: action %d measured %.1f MB, resident %.1f MB (anonymous %.1f MB)\n", i,
                  MemoryInUse() / 1e6, StatusKiB("VmRSS:") / 1024.0, StatusKiB("RssAnon:") / 1024.0);
      std::fflush(stdout);
    }
  }
  answer.stop();
  EXPECT_TRUE(Responsive());
  EXPECT_LE(highest - settled, kAllowedGrowth)
      << "memory at action " << kSettled << ": " << settled / 1e6 << " MB, highest after: "
      << highest / 1e6 << " MB (seed " << seed << ")";
}

}  // namespace
