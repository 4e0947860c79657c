/*
 * Presses a TQWButton through its real Qt widget and looks at what onClick delivers to a Recorder.
 * MakeButton only builds the element; a test sets the value and links it needs and then calls
 * Init, which creates the widget. The last test leaves events aside and measures whether a caption
 * fits.
 */
#include <QPushButton>

#include "Recorder.h"
#include "TQWButton.h"
#include "TestForm.h"
#include "WrapPushButton.h"

class ButtonTest : public ElementTest {
 protected:
  TQWButton* MakeButton(const char* caption) {
    button = std::make_unique<TQWButton>(form.get());
    button->Left = 10;
    button->Top = 40;
    button->Width = 110;
    button->Height = 20;
    button->Caption = caption;
    return button.get();
  }
  // Valid only after Init. The cast gives null if the control is of another type, which the first
  // test asserts against.
  QPushButton* Widget() const { return qobject_cast<QPushButton*>(button->Control()); }

  // The button must go before the base class tears down the form it was created in.
  void TearDown() override {
    button.reset();
    ElementTest::TearDown();
  }

  std::unique_ptr<TQWButton> button;
  Recorder rec;
};

TEST_F(ButtonTest, MouseAndKeyboardPressesSendNullWithoutFixedValue) {
  MakeButton("Random colors");
  Link<&Recorder::doRecord>(button->onClick, &rec);
  button->Init();
  ASSERT_TRUE(Widget());
  EXPECT_EQ(Widget()->text(), "Random colors");
  EXPECT_EQ(Widget()->geometry(), QRect(10, 40, 110, 20));
  EXPECT_TRUE(rec.calls.empty()) << "creating the button sends nothing";

  // One mouse press and three keys, Space, Return and the keypad's Enter, make the four expected
  // calls.
  QTest::mouseClick(Widget(), Qt::LeftButton);
  Widget()->setFocus();
  QTest::keyClick(Widget(), Qt::Key_Space);
  QTest::keyClick(Widget(), Qt::Key_Return);
  QTest::keyClick(Widget(), Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_EQ(rec.calls.size(), 4u);
  for (const auto& call : rec.calls) {
    EXPECT_EQ(call.value.kind, kNull);
    EXPECT_EQ(call.index, 9);
  }
  // A right click is no press.
  QTest::mouseClick(Widget(), Qt::RightButton);
  EXPECT_EQ(rec.calls.size(), 4u);
}

TEST_F(ButtonTest, EachPressSendsItsOwnCopyOfTheFixedValue) {
  MakeButton("doSetDataStr");
  button->Value = TData::Integer(1);
  Link<&Recorder::doRecord>(button->onClick, &rec);
  button->Init();
  QTest::mouseClick(Widget(), Qt::LeftButton);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].value.kind, kInteger);
  EXPECT_EQ(rec.calls[0].value.integer, 1);

  // A receiver that changes its argument does not change the button's value.
  class Spoiler : public TElement {
   public:
    void doSpoil(TData& v, uint16_t) { v = TData::String("x"); }
  };
  Spoiler spoiler;
  // Replaces the recorder on onClick, so the second press is not recorded. The index is given by
  // hand, as the local class has no registered one.
  LinkIndexed<&Spoiler::doSpoil>(button->onClick, &spoiler, 0);
  QTest::mouseClick(Widget(), Qt::LeftButton);
  Link<&Recorder::doRecord>(button->onClick, &rec);
  QTest::mouseClick(Widget(), Qt::LeftButton);
  // The first and third presses were recorded. The third still carries 1, although the receiver in
  // between overwrote its argument with a string.
  ASSERT_EQ(rec.calls.size(), 2u);
  EXPECT_EQ(rec.calls[1].value.kind, kInteger);
  EXPECT_EQ(rec.calls[1].value.integer, 1);
}

TEST_F(ButtonTest, LongCaptionsStayInsideTheButton) {
  for (const char* caption : {"doCopyClipboard", "Save Chart to File",
                              "A much longer caption than fits on one line"}) {
    // Each pass replaces the button of the pass before.
    MakeButton(caption);
    button->Init();
    auto* wrap = static_cast<WrapPushButton*>(Widget());
    // Leaves 3 pixels at the sides and 1 above and below: a 110 by 20 button has 104 by 18 for its
    // caption.
    const QRect area = wrap->rect().adjusted(3, 1, -3, -1);
    const auto layout = wrap->LayoutCaption(area);
    const QRect needed = QFontMetrics(layout.font).boundingRect(area, layout.flags, wrap->text());
    EXPECT_LE(needed.width(), area.width()) << caption;
    // Two pixels of slack equal the margins taken off above, so the text may reach the button's
    // edge but not pass it.
    EXPECT_LE(needed.height(), area.height() + 2) << caption;
  }
}
