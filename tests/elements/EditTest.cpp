/*
 * Drives a one-line edit box as a user would, with keys, paste, drop and input method, and also
 * through doText, then compares the text shown, the caret and the values sent. Make builds the
 * element on the form and links onChange to rec; box is the QLineEdit inside it. In text mode a
 * change is sent as a string. In number mode text that reads is sent as an integer, an unfinished
 * text such as "-" stays unsent, and other text is undone.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <ostream>

#include "Recorder.h"
#include "TQWEdit.h"
#include "TestForm.h"

class EditTest : public ElementTest {
 protected:
  void Make(const char* text, bool numberMode) {
    edit = std::make_unique<TQWEdit>(form.get());
    edit->Left = 10;
    edit->Top = 225;
    edit->Width = 110;
    edit->Height = 20;
    edit->InitialText = text;
    edit->NumberMode = numberMode;
    // Linked before Init, so that a report made while the box is being filled would be recorded;
    // the initial-text test depends on that.
    Link<&Recorder::doRecord>(edit->onChange, &rec);
    edit->Init();
    box = qobject_cast<QLineEdit*>(edit->Control());
    // ASSERT_TRUE compiles only in a function returning void, and on failure it leaves Make, not
    // the calling test.
    ASSERT_TRUE(box);
    box->setFocus();
  }
  // The element was built on the form, so it is released before the base class cleans up.
  void TearDown() override {
    edit.reset();
    ElementTest::TearDown();
  }
  std::string GetText() {
    TData v = TData::Null();
    edit->Text(v, 0);
    EXPECT_EQ(v.kind, kString);
    return v.text;
  }

  std::unique_ptr<TQWEdit> edit;
  QLineEdit* box = nullptr;
  Recorder rec;
};

TEST_F(EditTest, InitialTextIsShownButNotReported) {
  Make("Qwelt RMChart demo PieChart", false);
  EXPECT_EQ(box->text(), "Qwelt RMChart demo PieChart");
  EXPECT_EQ(GetText(), "Qwelt RMChart demo PieChart");
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_TRUE(box->hasFrame());
  EXPECT_EQ(box->palette().color(QPalette::Base), PlatformColorToQColor(clWindow));
  ASSERT_EQ(form->TabSequence().size(), 1u);
}

TEST_F(EditTest, TextModeSendsEveryTypedChangeAsTheWholeTextEmptyToo) {
  Make("ab", false);
  box->end(false);
  QTest::keyClick(box, Qt::Key_C);
  QTest::keyClick(box, Qt::Key_Backspace);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  ASSERT_EQ(rec.calls.size(), 3u);
  EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"abc", "ab", ""}));
  // The emptied box must also send a string: an empty text is a value here, not kNull.
  for (const auto& c : rec.calls) EXPECT_EQ(c.value.kind, kString);
  EXPECT_EQ(GetText(), "");
}

TEST_F(EditTest, TextGetterAndTypingCarryWindows1251) {
  Make("", false);
  for (QChar ch : QString::fromUtf8("Счёт")) {
    // QLineEdit inserts the text a key event carries, so the key code can stay unknown for letters
    // that have no Qt::Key used here. One event per letter gives four reports, the last with the
    // whole word.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(box, &press);
  }
  ASSERT_FALSE(rec.calls.empty());
  // One byte per letter, whereas the UTF-8 source text takes two for each.
  EXPECT_EQ(rec.calls.back().value.text, "\xD1\xF7\xB8\xF2");
  EXPECT_EQ(GetText(), "\xD1\xF7\xB8\xF2");
}

TEST_F(EditTest, DoTextSetsTheTextKeepsTheCaretAndReports) {
  Make("MyPieChart.rmc", false);
  box->setCursorPosition(3);
  TData v = TData::String("Other.rmc");
  edit->doText(v, 0);
  EXPECT_EQ(box->text(), "Other.rmc");
  EXPECT_EQ(box->cursorPosition(), 3);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].value.text, "Other.rmc");

  // A shorter text leaves the caret at its end.
  box->setCursorPosition(8);
  TData shorter = TData::String("ab");
  edit->doText(shorter, 0);
  // Position 8 lies beyond the two characters of "ab", so the caret is clamped to 2; the earlier 3
  // fitted into "Other.rmc" and was kept.
  EXPECT_EQ(box->cursorPosition(), 2);
}

TEST_F(EditTest, DoTextInNumberModeSendsTheNumber) {
  Make("4", true);
  box->setCursorPosition(0);
  TData v = TData::Integer(5);
  edit->doText(v, 0);
  EXPECT_EQ(box->text(), "5");
  EXPECT_EQ(box->cursorPosition(), 0);
  TData w = TData::Integer(10);
  edit->doText(w, 0);
  EXPECT_EQ(box->text(), "10");
  // Setting the text it already has still counts as a set text.
  TData again = TData::String("10");
  edit->doText(again, 0);
  // Three calls for 5, 10 and the repeated "10". The last one arrives as a string and still comes
  // out as the integer 10.
  ASSERT_EQ(rec.calls.size(), 3u);
  EXPECT_EQ(rec.calls[0].value.kind, kInteger);
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{5, 10, 10}));

  // A set text that does not read is undone like a typed one.
  TData word = TData::String("many");
  edit->doText(word, 0);
  EXPECT_EQ(box->text(), "10");
  EXPECT_EQ(rec.calls.size(), 3u);
}

// Typing into the number box, starting from "4" with everything selected.
struct TypingCase {
  // Used as the suffix of the gtest name, so it must be unique and hold just letters, digits and
  // underscores.
  const char* name;
  std::vector<int> keys;  // Qt key codes, typed one by one
  QString shown;          // text afterwards
  int caret;              // caret afterwards
  // Integers reported on the way, in order. A key that leaves the text unfinished or gets undone
  // adds no entry.
  std::vector<int32_t> sent;
  // gtest finds this by argument-dependent lookup and prints the name instead of the raw bytes of
  // the struct.
  friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
};

class NumberTypingTest : public EditTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(NumberTypingTest, Typing) {
  const TypingCase& c = GetParam();
  Make("4", true);
  // With "4" selected, the first key replaces it instead of adding to it.
  box->selectAll();
  for (int key : c.keys) QTest::keyClick(box, static_cast<Qt::Key>(key));
  EXPECT_EQ(box->text(), c.shown);
  EXPECT_EQ(box->cursorPosition(), c.caret);
  EXPECT_EQ(rec.Integers(), c.sent);
  for (const auto& call : rec.calls) EXPECT_EQ(call.value.kind, kInteger);
}

// In "0x1f" the keys send 0, nothing for the unfinished "0x", then 1 and 31. Typing 4294967297,
// which is 2^32 + 1, sends 1 at its last digit while the box keeps the long text. Deleting
// everything shows "0" with the caret behind it, yet sends nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTypingTest,
    ::testing::Values(
        TypingCase{"LetterIsUndone", {Qt::Key_1, Qt::Key_2, Qt::Key_A}, "12", 2, {1, 12}},
        TypingCase{"EmptiedBecomesZero", {Qt::Key_Delete}, "0", 1, {}},
        TypingCase{"DollarHex", {Qt::Key_Dollar, Qt::Key_1, Qt::Key_F}, "$1f", 3, {1, 31}},
        TypingCase{"LoneMinusStays", {Qt::Key_Minus}, "-", 1, {}},
        TypingCase{"MinusThenDigits", {Qt::Key_Minus, Qt::Key_7}, "-7", 2, {-7}},
        TypingCase{"ZeroXHexUpperCaseIsLowered",
                   {Qt::Key_0, Qt::Key_X, Qt::Key_1, Qt::Key_F}, "0x1f", 4, {0, 1, 31}},
        TypingCase{"WrapsTo32Bits",
                   {Qt::Key_4, Qt::Key_2, Qt::Key_9, Qt::Key_4, Qt::Key_9, Qt::Key_6, Qt::Key_7,
                    Qt::Key_2, Qt::Key_9, Qt::Key_7},
                   "4294967297", 10,
                   {4, 42, 429, 4294, 42949, 429496, 4294967, 42949672, 429496729, 1}},
        TypingCase{"MostNegative",
                   {Qt::Key_Minus, Qt::Key_2, Qt::Key_1, Qt::Key_4, Qt::Key_7, Qt::Key_4,
                    Qt::Key_8, Qt::Key_3, Qt::Key_6, Qt::Key_4, Qt::Key_8},
                   "-2147483648", 11,
                   {-2, -21, -214, -2147, -21474, -214748, -2147483, -21474836, -214748364,
                    INT32_MIN}},
        TypingCase{"SpaceIsUndone", {Qt::Key_9, Qt::Key_Space}, "9", 1, {9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, UndoneTextGetsTheCaretOfTheLastGoodText) {
  Make("4", true);
  box->selectAll();
  QTest::keyClicks(box, "123");
  // Moves the caret after "123" was accepted with the caret at 3. The undo must bring back that 3,
  // neither this 1 nor the 2 that follows the typed letter.
  box->setCursorPosition(1);
  QTest::keyClick(box, Qt::Key_Z);  // "1z23" does not read
  EXPECT_EQ(box->text(), "123");
  EXPECT_EQ(box->cursorPosition(), 3) << "the caret the good text had";
  EXPECT_EQ(rec.Integers(), (std::vector<int32_t>{1, 12, 123}));
}

TEST_F(EditTest, LoneSignThenLetterGoesBackToTheLastGoodText) {
  Make("4", true);
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Minus);
  QTest::keyClick(box, Qt::Key_Q);
  // The lone "-" was tolerated but did not become the last good text, so undoing "-q" goes past it
  // to "4".
  EXPECT_EQ(box->text(), "4");
  EXPECT_TRUE(rec.calls.empty());
}

// One line however the text arrives: what comes before its first CR or LF,
// reported once.
TEST_F(EditTest, APasteKeepsItsFirstLineAndIsReportedOnce) {
  Make("Qwelt", false);
  QGuiApplication::clipboard()->setText(QStringLiteral("Apples;5;255\r\nPears;6;65280\r\nPlums"));
  box->selectAll();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box->text(), QStringLiteral("Apples;5;255"));
  // The caret stands after the twelve characters of the pasted first line.
  EXPECT_EQ(box->cursorPosition(), 12);
  EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"Apples;5;255"}));

  // Into the middle: what stood after the caret stays.
  box->setCursorPosition(6);
  QGuiApplication::clipboard()->setText(QStringLiteral("!\nlost"));
  // Shift+Insert is a second paste shortcut, so the cut at the line break is not tied to Ctrl+V.
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(box->text(), QStringLiteral("Apples!;5;255"));
  EXPECT_EQ(box->cursorPosition(), 7);
  EXPECT_EQ(rec.calls.size(), 2u);
}

TEST_F(EditTest, ADropAndAnInputMethodCommitHoldNoBreak) {
  Make("", false);
  // The drag events keep only a pointer to the mime data, so it has to outlive both of them.
  QMimeData dropped;
  dropped.setText(QStringLiteral("Report\r\nFinal.rmc"));
  const QPointF at(5, 10);
  // A real drop follows an accepted drag enter, so the enter event is sent first.
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
  EXPECT_EQ(box->text(), QStringLiteral("Report"));

  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("ed\nmore"));
  QApplication::sendEvent(box, &commit);
  // The commit goes in at the caret behind "Report", and of "ed\nmore" only "ed" is kept.
  EXPECT_EQ(box->text(), QStringLiteral("Reported"));
  EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"Report", "Reported"}));
}

TEST_F(EditTest, ATextSetByALinkOrAtStartKeepsItsFirstLine) {
  Make("first\r\nsecond", false);
  EXPECT_EQ(box->text(), QStringLiteral("first"));
  TData value = TData::String("Qwelt RMChart\r\ndemo");
  edit->doText(value, 0);
  EXPECT_EQ(box->text(), QStringLiteral("Qwelt RMChart"));
  EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"Qwelt RMChart"}));

  // Before the box exists the text waits in its first line too.
  TQWEdit later(form.get());
  TData set = TData::String("name.rmc\nmore");
  later.doText(set, 0);
  // Init was never called on this element, so doText has no box to write to and InitialText holds
  // the cut text instead.
  EXPECT_EQ(later.InitialText, "name.rmc");
}
