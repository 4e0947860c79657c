/*
 * Checks what a control gets from its windowed base: anchored layout, a place in the Tab sequence
 * and a window that goes with its form. The fixture makes a form of 400 x 300 outer size, and the
 * layout tests add controls to it, show it, resize it and compare the result with margins taken
 * from that first size. Both the element's own fields and the widget's geometry are compared, as
 * the two must agree.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "DeferredInit.h"
#include "TQWMainForm.h"
#include "TestControl.h"
#include "ModelState.h"

namespace {

class WindowedBase : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  void SetUp() override {
    form = std::make_unique<TQWMainForm>();
    form->Width = 400;
    form->Height = 300;
    form->BorderStyle = 2;  // sizeable
    form->Init();
  }
  // The controls refer to the form as their parent, so they are freed first.
  void TearDown() override {
    controls.clear();
    form.reset();
  }

  // The four flags anchor left, top, right and bottom, in that order. The fields are set before
  // Init. The fixture owns the control; the pointer stays valid until TearDown.
  TestControl* Add(int left, int top, int width, int height, bool l, bool t, bool r, bool b) {
    auto c = std::make_unique<TestControl>(form.get());
    c->Left = left;
    c->Top = top;
    c->Width = width;
    c->Height = height;
    c->AnchorLeft = l;
    c->AnchorTop = t;
    c->AnchorRight = r;
    c->AnchorBottom = b;
    c->Init();
    controls.push_back(std::move(c));
    return controls.back().get();
  }

  // Resizes the form to an outer size, whatever frame the platform adds.
  void ResizeForm(int w, int h) {
    QWidget* window = form->Control();
    // QWidget::resize sets the size without the frame, so the frame is taken off first. With a
    // frame 8 wide in all, an outer width of 500 becomes resize(492).
    const QSize frame = window->frameGeometry().size() - window->size();
    window->resize(w - frame.width(), h - frame.height());
    QApplication::processEvents();
    ASSERT_EQ(window->frameGeometry().size(), QSize(w, h));
  }

  void ShowForm() {
    form->Control()->show();
    QApplication::processEvents();
    // The margins in the tests are worked out from 400 x 300, so a different size here would make
    // their numbers meaningless.
    ASSERT_EQ(form->Control()->frameGeometry().size(), QSize(400, 300)) << "outer size kept";
  }

  std::unique_ptr<TQWMainForm> form;
  std::vector<std::unique_ptr<TestControl>> controls;
};

TEST_F(WindowedBase, AnchorsKeepTheirMarginsWhenTheFormGrows) {
  struct Expect {
    const char* name;
    TestControl* control;
    QRect after;
  };
  TestControl* fixed = Add(10, 10, 100, 20, true, true, false, false);
  TestControl* wide = Add(10, 40, 100, 20, true, true, true, false);
  TestControl* right = Add(250, 70, 100, 20, false, true, true, false);
  // Right margin 400 - (135 + 200) = 65 and bottom margin 300 - (45 + 200) = 55. At 500 x 400 the
  // width is 500 - 135 - 65 = 300 and the height 400 - 45 - 55 = 300.
  TestControl* all = Add(135, 45, 200, 200, true, true, true, true);
  TestControl* bottom = Add(10, 250, 50, 20, true, false, false, true);
  ShowForm();
  ResizeForm(500, 400);  // +100 x +100

  const Expect cases[] = {
      {"left+top stays", fixed, QRect(10, 10, 100, 20)},
      {"left+right widens by 100", wide, QRect(10, 40, 200, 20)},
      {"right only moves by 100", right, QRect(350, 70, 100, 20)},
      {"all four grow by 100 each way", all, QRect(135, 45, 300, 300)},
      {"bottom only moves down by 100", bottom, QRect(10, 350, 50, 20)},
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(QRect(e.control->Left, e.control->Top, e.control->Width, e.control->Height), e.after);
    EXPECT_EQ(e.control->Control()->geometry(), e.after);
  }
}

// The margins must survive the clamping. Back at 400 the width is 400 - 10 - 90 = 300; had the
// right margin been taken anew from the clamped control (80 - 10 - 0 = 70), it would come out as
// 320.
TEST_F(WindowedBase, NegativeExtentClampsToZeroAndRecovers) {
  TestControl* wide = Add(10, 40, 300, 20, true, true, true, false);  // right margin 90
  TestControl* tall = Add(10, 10, 20, 250, true, true, false, true);  // bottom margin 40
  ShowForm();
  ResizeForm(80, 40);  // the rule gives -20 and -10
  EXPECT_EQ(wide->Width, 0);
  EXPECT_EQ(tall->Height, 0);
  EXPECT_EQ(wide->Control()->width(), 0);
  ResizeForm(400, 300);
  EXPECT_EQ(wide->Width, 300);
  EXPECT_EQ(tall->Height, 250);
}

// Positions count from 1 and the label takes none. The sequence grows from a, b to c, a, b, then d
// at place 3 gives c, a, d, b, and e goes to the end.
TEST_F(WindowedBase, TabPositionInsertsAndShiftsTheRestBack) {
  auto* a = Add(0, 0, 10, 10, true, true, false, false);
  auto* b = Add(0, 20, 10, 10, true, true, false, false);
  auto label = std::make_unique<TestControl>(form.get(), false);  // takes no focus
  label->Init();
  auto c = std::make_unique<TestControl>(form.get());
  c->TabPosition = 1;
  c->Init();
  auto d = std::make_unique<TestControl>(form.get());
  d->TabPosition = 3;
  d->Init();
  auto e = std::make_unique<TestControl>(form.get());
  e->TabPosition = 99;  // beyond the end: last place
  e->Init();
  const std::vector<TQWWin*> expected = {c.get(), a, d.get(), b, e.get()};
  EXPECT_EQ(form->TabSequence(), expected);
  e.reset();  // a freed control leaves the sequence
  const std::vector<TQWWin*> after = {c.get(), a, d.get(), b};
  EXPECT_EQ(form->TabSequence(), after);
}

TEST_F(WindowedBase, ControlIsShownInsideTheHiddenFormAndFreedWithIt) {
  TestControl* c = Add(5, 5, 50, 20, true, true, false, false);
  EXPECT_FALSE(form->Control()->isVisible());
  // isVisible() is false for any child of a hidden window. isVisibleTo() tells whether the control
  // would appear once the form is shown.
  EXPECT_TRUE(c->Control()->isVisibleTo(form->Control()));
  // Only the form goes here. The control element still belongs to `controls`, so it can be asked
  // about its window and is freed later by TearDown.
  form.reset();
  EXPECT_FALSE(c->HasWindow()) << "the control's window went with its form";
}

}  // namespace
