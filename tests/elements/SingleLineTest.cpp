// One-line edit boxes keep text that arrives with line breaks to what comes
// before its first CR or LF, however it arrives, and report the change once.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <ostream>

#include "Recorder.h"
#include "SingleLineGuard.h"
#include "TQWEdit.h"
#include "TestForm.h"

namespace {

struct InsertCase {
  const char* name;
  QString before;
  QString after;  // the text with the insertion in it
  int caret;      // the end of the insertion in `after`
  QString kept;
  int keptCaret;
  friend void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }
};

class KeepFirstLineTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(KeepFirstLineTest, CutsTheInsertedPartAtItsFirstBreak) {
  const InsertCase& c = GetParam();
  int caret = c.caret;
  EXPECT_EQ(SingleLineGuard::KeepFirstLine(c.before, c.after, caret), c.kept);
  EXPECT_EQ(caret, c.keptCaret);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepFirstLineTest,
    ::testing::Values(
        InsertCase{"NoBreakIsLeftAlone", "ab", "aXb", 2, "aXb", 2},
        InsertCase{"CrLfIntoEmpty", "", "Apples;5;255\r\nPears;6;65280", 27, "Apples;5;255", 12},
        InsertCase{"LoneLf", "", "Report\nFinal.rmc", 16, "Report", 6},
        InsertCase{"LoneCr", "", "Report\rFinal.rmc", 16, "Report", 6},
        InsertCase{"TextAroundStays", "abcdef", "abcX\r\nYdef", 7, "abcXdef", 4},
        // The inserted text starts like the text after the caret: the
        // caret, not the likeness, tells where it ends.
        InsertCase{"InsertionLikeWhatFollows", "ab", "ab\nxb", 4, "abb", 2},
        InsertCase{"BreakFirstKeepsNothingOfIt", "name", "na\r\nXYme", 6, "name", 2},
        InsertCase{"SetTextWithoutCaretHint", "old", "new\r\nlines", 10, "new", 3},
        InsertCase{"OnlyBreaks", "", "\r\n\r\n", 4, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

class SingleLineEditTest : public ElementTest {
 protected:
  void Make(const char* text) {
    edit = std::make_unique<TQWEdit>(form.get());
    edit->Width = 200;
    edit->Height = 20;
    edit->InitialText = text;
    Link<&Recorder::doRecord>(edit->onChange, &rec);
    edit->Init();
    box = qobject_cast<QLineEdit*>(edit->Control());
    ASSERT_TRUE(box);
    box->setFocus();
  }
  void TearDown() override {
    edit.reset();
    ElementTest::TearDown();
  }

  std::unique_ptr<TQWEdit> edit;
  QLineEdit* box = nullptr;
  Recorder rec;
};

TEST_F(SingleLineEditTest, APasteKeepsItsFirstLineAndIsReportedOnce) {
  Make("Qwelt");
  QGuiApplication::clipboard()->setText(QStringLiteral("Apples;5;255\r\nPears;6;65280\r\nPlums"));
  box->selectAll();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QStringLiteral("Apples;5;255"));
  EXPECT_EQ(box->cursorPosition(), 12);
  EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"Apples;5;255"}));

  // Into the middle: what stood after the caret stays.
  box->setCursorPosition(6);
  QGuiApplication::clipboard()->setText(QStringLiteral("!\nlost"));
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box->text(), QStringLiteral("Apples!;5;255"));
  EXPECT_EQ(box->cursorPosition(), 7);
  EXPECT_EQ(rec.calls.size(), 2u);
}

TEST_F(SingleLineEditTest, ADropAndAnInputMethodCommitHoldNoBreak) {
  Make("");
  QMimeData dropped;
  dropped.setText(QStringLiteral("Report\r\nFinal.rmc"));
  const QPointF at(5, 10);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
  EXPECT_EQ(box->text(), QStringLiteral("Report"));

  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("ed\nmore"));
  QApplication::sendEvent(box, &commit);
  EXPECT_EQ(box->text(), QStringLiteral("Reported"));
  EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"Report", "Reported"}));
}

TEST_F(SingleLineEditTest, ATextSetByALinkOrAtStartKeepsItsFirstLine) {
  Make("first\r\nsecond");
  EXPECT_EQ(box->text(), QStringLiteral("first"));
  TData value = TData::String("Qwelt RMChart\r\ndemo");
  edit->doText(value, 0);
  EXPECT_EQ(box->text(), QStringLiteral("Qwelt RMChart"));
  EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"Qwelt RMChart"}));

  // Before the box exists the text waits in its first line too.
  TQWEdit later(form.get());
  TData set = TData::String("name.rmc\nmore");
  later.doText(set, 0);
  EXPECT_EQ(later.InitialText, "name.rmc");
}

}  // namespace
