/*
 * Builds a label from a caption and the AutoSize setting, then checks the QLabel it creates: size,
 * position, look and text. MakeLabel sets the fields before Init, since Init creates the widget
 * from them, and Widget fetches that widget from the element.
 */
#include <QLabel>

#include "TQWLabel.h"
#include "TestForm.h"

class LabelTest : public ElementTest {
 protected:
  TQWLabel* MakeLabel(const char* caption, bool autoSize) {
    label = std::make_unique<TQWLabel>(form.get());
    label->Left = 10;
    label->Top = 275;
    label->Width = 48;
    label->Height = 17;
    label->Caption = caption;
    label->AutoSize = autoSize;
    label->Init();
    return label.get();
  }
  QLabel* Widget() const { return qobject_cast<QLabel*>(label->Control()); }
  void TearDown() override {
    label.reset();
    ElementTest::TearDown();
  }
  std::unique_ptr<TQWLabel> label;
};

TEST_F(LabelTest, AutoSizeFitsTheCaptionAtInit) {
  MakeLabel("A caption far longer than forty-eight pixels", true);
  // The least room the caption needs in the label's font. The label may add margins, hence the
  // comparisons with "at least".
  const QSize fit = QFontMetrics(Widget()->font()).size(0, Widget()->text());
  EXPECT_GE(Widget()->width(), fit.width());
  EXPECT_GE(Widget()->height(), fit.height());
  EXPECT_GT(Widget()->width(), 48);
  // Fitting also writes the new width back to the element, so field and widget agree.
  EXPECT_EQ(label->Width, Widget()->width());
  EXPECT_EQ(Widget()->pos(), QPoint(10, 275)) << "auto-size keeps the place";
}

TEST_F(LabelTest, WithoutAutoSizeTheGivenSizeStays) {
  MakeLabel("FileName but longer", false);
  EXPECT_EQ(Widget()->geometry(), QRect(10, 275, 48, 17));
}

TEST_F(LabelTest, LeftAlignedFlatAndButtonFaceColoured) {
  MakeLabel("Legend Align", true);
  EXPECT_EQ(Widget()->text(), "Legend Align");
  EXPECT_TRUE(Widget()->alignment() & Qt::AlignLeft);
  EXPECT_EQ(Widget()->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(Widget()->palette().color(QPalette::Window), PlatformColorToQColor(clBtnFace));
  EXPECT_EQ(Widget()->focusPolicy(), Qt::NoFocus);
  // A label takes no focus, so it must not enter the form's tab order.
  EXPECT_TRUE(form->TabSequence().empty());
}

TEST_F(LabelTest, CyrillicCaptionIsShownAsUnicode) {
  MakeLabel("\xD1\xF7\xB8\xF2", true);  // Windows-1251
  EXPECT_EQ(Widget()->text(), QString::fromUtf8("Счёт"));
}
