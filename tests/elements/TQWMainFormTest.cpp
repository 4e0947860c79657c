/*
 * Checks how window elements are placed, styled, started, shown, closed and torn down, against
 * real Qt widgets. The first form a test makes becomes the main window and brings the application
 * object into being; forms made later without an owner become its children. Two pieces of global
 * state run through the tests: that application object and the event delivery switch, which is off
 * until StartMainWindow or SetEventDelivery turns it on. A test that expects an event or a data
 * point answer must turn delivery on first, or its links stay silent. Recorders write into one
 * shared log, so the order of entries shows the order of events across elements.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "DeferredInit.h"
#include "LinkRecorder.h"
#include "Screen.h"
#include "TQWApplication.h"
#include "TQWMainForm.h"
#include "TestControl.h"
#include "ModelState.h"

namespace {

// The fixture owns the forms and controls of a test, so test bodies can work with plain pointers
// to them. A pointer from MakeForm stays valid while more forms are added, because the vector
// moves the unique_ptr and not the form.
class MainForm : public ::testing::Test {
 protected:
  ModelState model_;  // a fresh element model for every test
  // Controls go first because they were built with a form as their parent. The forms are popped
  // one by one since vector::clear promises no order of destruction. A test that has already
  // emptied the vector leaves the loop nothing to do.
  void TearDown() override {
    controls.clear();
    while (!forms.empty()) forms.pop_back();  // later forms first, the main window last
  }

  // Makes a form and runs its Init, leaving it hidden. The caption counts the forms held so far,
  // so the first one is "form 1", which the title and application name checks rely on. A test that
  // needs another property set before Init has to build its form by hand.
  TQWMainForm* MakeForm(int w, int h, int style = 3, TQWMainForm* owner = nullptr) {
    forms.push_back(owner ? std::make_unique<TQWMainForm>(owner) : std::make_unique<TQWMainForm>());
    TQWMainForm* f = forms.back().get();
    f->Caption = "form " + std::to_string(forms.size());
    f->Width = w;
    f->Height = h;
    f->BorderStyle = style;
    // Comes after the properties because Init creates the window from them: position, size limits
    // and flags are already settled when it returns.
    f->Init();
    return f;
  }

  // Null data shows the window, as does anything but the integer 0. A failed ASSERT in here leaves
  // this helper alone: the test is marked as failed but its body runs on.
  void Show(TQWMainForm* f) {
    TData v = TData::Null();
    f->doSetVisible(v, 4);
    ASSERT_TRUE(BecomesActive(f->Control()));
  }

  // An owned window counts as active with its owner in Qt's own check, so
  // wait for the application's active window itself.
  static bool BecomesActive(QWidget* w) {
    // Keeps processing events until the window is active, for at most two seconds. Activation
    // arrives through the event loop, so a plain comparison straight after showing could come too
    // early.
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 2000);
  }

  std::vector<Received> log;
  std::vector<std::unique_ptr<TQWMainForm>> forms;
  std::vector<std::unique_ptr<TestControl>> controls;
};

// The origin is half the difference, rounded toward zero. For 500 and 503 the difference is -3 and
// the result -1, where rounding down would give -2; 500 and 501 give 0 for the same reason.
TEST(MainFormCentring, FormulaTruncatesTowardZero) {
  struct Case {
    int screen, window, origin;
  } cases[] = {
      {1280, 517, 381}, {1024, 448, 288}, {1920, 342, 789}, {1080, 219, 430},
      {800, 517, 141},  {600, 448, 76},   {500, 500, 0},    {500, 501, 0},
      {500, 503, -1},   {500, 520, -10},  {0, 517, -258},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TQWMainForm::CentredOrigin(c.screen, c.window), c.origin)
        << c.screen << " " << c.window;
  }
}

// The far edge is corrected first in effect and the near edge wins. A frame at 600 of extent 300
// ends at 900 in an area of 800, so it moves to 500. A frame of 517 in 512 cannot fit, so it
// starts at the area's start and sticks out at the far end. In the last row origin plus extent
// would pass the largest int, so the sum must not be formed in that type.
TEST(MainFormCentring, AFrameOffTheAvailableAreaIsKeptInsideIt) {
  struct Case {
    int origin, extent, areaStart, areaExtent, kept;
  } cases[] = {
      {253, 517, 0, 1024, 253},  // fits: stays where centring put it
      {160, 448, 0, 768, 160},
      {-2, 517, 0, 512, 0},      // wider than a scale-2 screen: its left edge on the screen
      {-32, 448, 0, 384, 0},     // taller: the title bar on the screen
      {-32, 448, 24, 360, 24},   // below a panel at the top
      {600, 300, 0, 800, 500},   // off the far edge: pulled back in
      {10, 100, 50, 400, 50},    // before the area's start
      {0, 0, 0, 0, 0},
      {2147483000, 1000, 0, 1024, 24},  // no overflow near the ends of the range
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TQWMainForm::KeptInside(c.origin, c.extent, c.areaStart, c.areaExtent), c.kept)
        << c.origin << " " << c.extent << " " << c.areaStart << " " << c.areaExtent;
  }
}

// Styles 3 and 4 share a row of flags here and differ in window type, which the test of owned
// windows checks. Styles 0 and 9 both lack caption and boxes.
TEST(MainFormBorderStyles, FlagsOfEachStyle) {
  struct Case {
    int style;
    bool caption, close, minimise, maximise, sizeable;
  } cases[] = {
      {0, false, false, false, false, false}, {1, true, true, true, true, false},
      {2, true, true, true, true, true},      {3, true, true, false, false, false},
      {4, true, true, false, false, false},   {5, true, true, false, false, true},
      {6, true, false, false, false, false},  {7, false, false, false, false, true},
      {8, true, true, true, false, false},    {9, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    const Qt::WindowFlags f = TQWMainForm::BorderStyleFlags(c.style);
    EXPECT_EQ(f.testFlag(Qt::WindowTitleHint), c.caption);
    EXPECT_EQ(f.testFlag(Qt::WindowCloseButtonHint), c.close);
    EXPECT_EQ(f.testFlag(Qt::WindowMinimizeButtonHint), c.minimise);
    EXPECT_EQ(f.testFlag(Qt::WindowMaximizeButtonHint), c.maximise);
    EXPECT_EQ(TQWMainForm::BorderStyleSizeable(c.style), c.sizeable);
    // Keeps 0 apart from 7 and 9, which have no caption either but must not ask for a frameless
    // window.
    EXPECT_EQ(f.testFlag(Qt::FramelessWindowHint), c.style == 0);
  }
}

TEST_F(MainForm, FirstFormIsTheMainWindowLaterOnesAreOwnedByIt) {
  EXPECT_EQ(TQWApplication::Instance(), nullptr);
  TQWMainForm* main = MakeForm(517, 448, 2);
  ASSERT_NE(TQWApplication::Instance(), nullptr);
  EXPECT_TRUE(main->IsMainWindow());
  TQWMainForm* other = MakeForm(342, 219, 3);
  EXPECT_FALSE(other->IsMainWindow());
  EXPECT_EQ(TQWApplication::Instance()->MainForm(), main);
  EXPECT_TRUE(other->Control()->isWindow());
  EXPECT_EQ(other->Control()->parentWidget(), main->Control()) << "owned: stays above the main window";
  // No owner was passed for the second form, so this shows that it was attached to the main window
  // by default.
  EXPECT_EQ(main->ChildForms(), std::vector<TQWMainForm*>{other});
  // Freeing the main window's element ends the application object.
  forms.clear();
  EXPECT_EQ(TQWApplication::Instance(), nullptr);
}

TEST_F(MainForm, AnOwnedWindowIsADialogTransientForItsOwner) {
  TQWMainForm* main = MakeForm(517, 448, 2);
  TQWMainForm* data = MakeForm(342, 219, 3);
  TQWMainForm* tool = MakeForm(200, 100, 4);
  EXPECT_EQ(main->Control()->windowType(), Qt::Window);
  EXPECT_EQ(data->Control()->windowType(), Qt::Dialog) << "only a dialog names its owner to X11";
  EXPECT_EQ(tool->Control()->windowType(), Qt::Tool);
  // The type bits are masked out on both sides because owning changes the type to a dialog, while
  // the hints of the border style must come through unchanged.
  EXPECT_EQ(data->Control()->windowFlags() & ~Qt::WindowType_Mask,
            TQWMainForm::BorderStyleFlags(3) & ~Qt::WindowType_Mask)
      << "the boxes of the border style stay";
  Show(main);
  Show(data);
  // A widget has no window handle until its native window is created, which showing it brings
  // about. That is why both forms are shown before the transient parent is compared.
  ASSERT_NE(data->Control()->windowHandle(), nullptr);
  EXPECT_EQ(data->Control()->windowHandle()->transientParent(), main->Control()->windowHandle());
}

TEST_F(MainForm, InitCreatesHiddenCentredWindowOfTheOuterSize) {
  TQWMainForm* main = MakeForm(517, 448, 2);
  QWidget* w = main->Control();
  const QSize screen = ScreenSize();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(main->Left, (screen.width() - 517) / 2);
  EXPECT_EQ(main->Top, (screen.height() - 448) / 2);
  EXPECT_EQ(w->windowTitle(), QString("form 1"));
  Show(main);
  // frameGeometry includes the window frame, so Width and Height are checked here as outer sizes,
  // and the position as that of the frame's corner.
  EXPECT_EQ(w->frameGeometry(), QRect(main->Left, main->Top, 517, 448));
  EXPECT_EQ(main->OuterWidth(), 517);
  EXPECT_EQ(main->OuterHeight(), 448);
}

// The first form is there to take the role of main window, so that the dialog under test is an
// owned one. Equal minimum and maximum sizes are what keep the user from resizing it.
TEST_F(MainForm, BorderStyleThreeIsFixedWithCloseBoxOnly) {
  MakeForm(517, 448, 2);
  TQWMainForm* dialog = MakeForm(342, 219, 3);
  const Qt::WindowFlags f = dialog->Control()->windowFlags();
  EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(f.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog->Control()->minimumSize(), QSize(342, 219));
  EXPECT_EQ(dialog->Control()->maximumSize(), QSize(342, 219));
}

// Styles run from 0 to 9. With 10 the window comes out with the flags and the sizeable border of
// style 2.
TEST_F(MainForm, BorderStyleAboveNineIsIgnored) {
  TQWMainForm* f = MakeForm(300, 200, 10);
  EXPECT_EQ(f->Control()->windowFlags() & ~Qt::WindowType_Mask,
            TQWMainForm::BorderStyleFlags(2) & ~Qt::WindowType_Mask);
  EXPECT_NE(f->Control()->minimumSize(), f->Control()->maximumSize()) << "style 2 is sizeable";
}

TEST_F(MainForm, IconAndTaskBarEntryFromTheMainWindow) {
  TQWMainForm* main = MakeForm(517, 448, 2);
  const QIcon icon = main->Control()->windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  for (QSize s : {QSize(16, 16), QSize(32, 32), QSize(48, 48)}) EXPECT_TRUE(sizes.contains(s)) << s.width();
  // Pixel 24, 24 is the centre of the 48 pixel image. Together with the transparent corner it
  // proves that a shape was drawn, not an empty or fully filled square.
  EXPECT_EQ(icon.pixmap(48).toImage().pixelColor(24, 24).alpha(), 255) << "the pie fills the middle";
  EXPECT_EQ(icon.pixmap(48).toImage().pixelColor(0, 0).alpha(), 0) << "corners are transparent";
  EXPECT_EQ(QCoreApplication::applicationName(), QString("form 1"));
  EXPECT_EQ(main->Control()->windowTitle(), QString("form 1"));
  EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(MainForm, ButtonFaceBackgroundByDefault) {
  TQWMainForm* main = MakeForm(200, 100, 2);
  EXPECT_EQ(main->Control()->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
}

// Init leaves part of the work queued: firing onCreate and applying Visible. StartMainWindow turns
// delivery on and runs that queue, in the order the forms were made. Visible can therefore still
// be changed after Init, as is done for the second form.
TEST_F(MainForm, DeferredStartUpFiresCreateThenAppliesVisible) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  TQWMainForm* hidden = MakeForm(200, 100, 3);
  hidden->Visible = false;
  Recorder onCreateMain("main created", &log), onCreateHidden("hidden created", &log);
  Link<&Recorder::doRecord>(main->onCreate, &onCreateMain);
  Link<&Recorder::doRecord>(hidden->onCreate, &onCreateHidden);
  // Starts as true so that the later check for false fails if the callback does not run.
  bool visibleAtCreate = true;
  onCreateMain.then = [&](TData&) { visibleAtCreate = main->Control()->isVisible(); };
  EXPECT_EQ(DeferredInitCount(), 2);

  main->StartMainWindow();

  EXPECT_TRUE(EventDelivery());
  EXPECT_TRUE(ApplicationStarted());
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].who, "main created");
  EXPECT_EQ(log[0].kind, kNull);
  EXPECT_EQ(log[1].who, "hidden created");
  EXPECT_FALSE(visibleAtCreate);
  EXPECT_TRUE(main->Control()->isVisible());
  EXPECT_FALSE(hidden->Control()->isVisible());
}

// The queue is run by hand with delivery still off. The onCreate event is dropped, yet Visible is
// applied, so the two steps do not depend on each other.
TEST_F(MainForm, NothingFiresWhileDeliveryIsOff) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  Recorder r("created", &log);
  Link<&Recorder::doRecord>(main->onCreate, &r);
  RunDeferredInits();  // the start-up step without delivery
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(main->Control()->isVisible());
}

// Rows with the integer 0 stand between the others so that each showing row starts from a hidden
// window; otherwise a value that did nothing would pass. The kind decides, not the content: the
// string "0" and the real 0 both show the window.
TEST_F(MainForm, DoSetVisibleHidesOnlyForTheIntegerZero) {
  MakeForm(300, 200, 2);
  TQWMainForm* f = MakeForm(200, 100, 3);
  struct Case {
    const char* name;
    TData value;
    bool shown;
  } cases[] = {
      {"null", TData::Null(), true},          {"integer 0", TData::Integer(0), false},
      {"integer 1", TData::Integer(1), true}, {"integer 0 again", TData::Integer(0), false},
      {"integer -1", TData::Integer(-1), true}, {"integer 0 once more", TData::Integer(0), false},
      {"string \"0\"", TData::String("0"), true}, {"integer 0, last", TData::Integer(0), false},
      {"empty string", TData::String(""), true}, {"real 0", TData::Real(0.0), true},
      {"no data", TData::NoData(), true},     {"integer 0, end", TData::Integer(0), false},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    f->doSetVisible(c.value, 4);
    EXPECT_EQ(f->Control()->isVisible(), c.shown);
  }
}

TEST_F(MainForm, HidingGivesTheActivationBackLater) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  TQWMainForm* f = MakeForm(200, 100, 3);
  Show(main);
  Show(f);
  EXPECT_EQ(QApplication::activeWindow(), f->Control());
  TData zero = TData::Integer(0);
  f->doSetVisible(zero, 4);
  EXPECT_FALSE(f->Control()->isVisible());
  // Must stand directly after the hide, before anything processes events. The wait below then lets
  // the posted activation through.
  EXPECT_NE(QApplication::activeWindow(), main->Control()) << "posted, not at once";
  EXPECT_TRUE(BecomesActive(main->Control()));
}

TEST_F(MainForm, ShowingAVisibleWindowBringsItToFront) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  TQWMainForm* f = MakeForm(200, 100, 3);
  Show(main);
  Show(f);
  // Takes the activation away while the second form stays visible, which sets up the case of
  // showing a window that is already shown.
  main->Control()->activateWindow();
  ASSERT_TRUE(BecomesActive(main->Control()));
  Show(f);  // fails unless the visible window comes to the front again
}

TEST_F(MainForm, CloseBoxOfAnOwnedWindowHidesItAndItsOwnForms) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  TQWMainForm* f = MakeForm(200, 100, 3);
  TQWMainForm* inner = MakeForm(100, 80, 3, f);
  // StartMainWindow is not called here, so delivery is turned on by hand. With delivery off the
  // log would be empty anyway, and the check that no event fired would prove nothing.
  SetEventDelivery(true);
  Recorder closed("closed", &log);
  Link<&Recorder::doRecord>(f->onClose, &closed);
  Link<&Recorder::doRecord>(main->onClose, &closed);
  Show(main);
  Show(f);
  Show(inner);
  EXPECT_EQ(f->ChildForms(), std::vector<TQWMainForm*>{inner});

  // QWidget::close returns false when the close event is ignored. The element hides the window
  // itself instead, and the form inside it goes along; both keep their windows and can be shown
  // again.
  EXPECT_FALSE(f->Control()->close()) << "the close is taken over, the window stays";
  EXPECT_FALSE(f->Control()->isVisible());
  EXPECT_FALSE(inner->Control()->isVisible());
  EXPECT_TRUE(f->HasWindow());
  EXPECT_TRUE(inner->HasWindow());
  EXPECT_TRUE(main->Control()->isVisible());
  EXPECT_TRUE(log.empty()) << "no event fired";
  EXPECT_TRUE(EventDelivery());
  EXPECT_FALSE(TQWApplication::Instance()->Terminated());
  EXPECT_TRUE(BecomesActive(main->Control())) << "activation given back";
  // It can be shown again.
  Show(f);
  EXPECT_TRUE(f->Control()->isVisible());
}

TEST_F(MainForm, CanCloseDataAnsweringZeroRefusesTheClose) {
  MakeForm(300, 200, 2);
  TQWMainForm* f = MakeForm(200, 100, 3);
  // Data points read as empty while delivery is off, and an empty answer does not refuse. Without
  // this line the refusal would not be heard.
  SetEventDelivery(true);
  Source refuse(TData::Integer(0));
  Link<&Source::Value>(f->CanCloseData, &refuse);
  Show(f);
  f->Control()->close();
  EXPECT_TRUE(f->Control()->isVisible());
  EXPECT_EQ(refuse.asked, 1);

  Source allow(TData::String("yes"));
  // Linking the same data point again replaces the earlier source. A string is not the integer 0,
  // so this answer lets the window close.
  Link<&Source::Value>(f->CanCloseData, &allow);
  f->Control()->close();
  EXPECT_FALSE(f->Control()->isVisible());
}

}  // namespace

// A data point getter that fires an event while it is asked: stands for any
// element that sends something while a child window closes.
class FiresWhenAsked : public TElement {
 public:
  TEventLink onAsked;
  // Fires before it answers, so the event goes out in the middle of the close, and reaches its
  // target only if delivery is still on at that moment. The answer 1 permits the close.
  void CanClose(TData& out, uint16_t) {
    FireEvent(onAsked, TData::String("during child close"));
    out = TData::Integer(1);
  }
};
QW_METHOD_INDEX(&FiresWhenAsked::CanClose, 0);

namespace {

// The order checked is: the child is asked and hidden, the main window's onClose fires, then
// delivery goes off and the application is told to stop. Turning delivery off any earlier would
// lose the child's event or onClose itself.
TEST_F(MainForm, MainWindowCloseOrder) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  TQWMainForm* child = MakeForm(200, 100, 3);
  Recorder r("recorder", &log);
  FiresWhenAsked asker;
  Link<&FiresWhenAsked::CanClose>(child->CanCloseData, &asker);
  Link<&Recorder::doRecord>(asker.onAsked, &r);
  Recorder onClose("main onClose", &log);
  Link<&Recorder::doRecord>(main->onClose, &onClose);
  // Both flags start as false, so the checks below fail if onClose does not run.
  bool childHiddenAtOnClose = false;
  bool deliveryAtOnClose = false;
  onClose.then = [&](TData&) {
    childHiddenAtOnClose = !child->Control()->isVisible();
    deliveryAtOnClose = EventDelivery();
  };
  main->StartMainWindow();
  Show(child);

  // Unlike an owned window, the main window accepts the close, so the call returns true.
  EXPECT_TRUE(main->Control()->close());

  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, "during child close") << "delivered: delivery still on";
  EXPECT_EQ(log[1].who, "main onClose");
  EXPECT_TRUE(childHiddenAtOnClose) << "the child form is closed first";
  EXPECT_TRUE(deliveryAtOnClose);
  EXPECT_FALSE(EventDelivery());
  EXPECT_FALSE(main->Control()->isVisible());
  EXPECT_TRUE(TQWApplication::Instance()->Terminated());

  // After the close began every event is dropped and data points read empty.
  TEventLink toRecorder;
  Link<&Recorder::doRecord>(toRecorder, &r);
  FireEvent(toRecorder, TData::String("after close"));
  TData read;
  // The getter is still linked and would answer 1, so a null result shows that the read is cut off
  // by the delivery switch.
  ReadDataPoint(child->CanCloseData, read);
  EXPECT_TRUE(read.IsNull());
  EXPECT_EQ(log.size(), 2u);
}

// A refusal must leave the program fully running: delivery on, window visible, no request to stop.
TEST_F(MainForm, MainWindowCloseCanBeRefused) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  Source refuse(TData::Integer(0));
  Link<&Source::Value>(main->CanCloseData, &refuse);
  main->StartMainWindow();
  EXPECT_FALSE(main->Control()->close());
  EXPECT_TRUE(EventDelivery());
  EXPECT_TRUE(main->Control()->isVisible());
  EXPECT_FALSE(TQWApplication::Instance()->Terminated());
}

TEST_F(MainForm, TabWalksTheSequenceOnlyAfterNavigationIsEnabled) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  // Adds a line edit below the earlier ones. TabPosition and Enabled are set before Init, and the
  // sequence noted below results from them: position 0 appends, while position 1 puts the last
  // control made in first place.
  auto add = [&](int tabPosition, bool enabled = true) {
    controls.push_back(std::make_unique<TestControl>(main));
    TestControl* c = controls.back().get();
    c->Top = static_cast<int>(controls.size()) * 25;
    c->Width = 100;
    c->Height = 20;
    c->TabPosition = tabPosition;
    c->Enabled = enabled;
    c->Init();
    return c->Control();
  };
  QWidget* a = add(0);
  QWidget* b = add(0);
  QWidget* off = add(0, false);
  QWidget* c = add(1);  // sequence: c, a, b, off
  (void)off;
  Show(main);
  a->setFocus();
  ASSERT_TRUE(a->hasFocus());

  QTest::keyClick(a, Qt::Key_Tab);
  EXPECT_TRUE(a->hasFocus()) << "before navigation is enabled Tab does not move the focus";
  QTest::keyClick(a, Qt::Key_Backtab);
  EXPECT_TRUE(a->hasFocus());

  // Until this call the Tab keys leave the focus where it is. Afterwards the walk from b passes
  // the disabled control and wraps to c, and backwards from c it wraps past the disabled one to b.
  main->EnableTabNavigation();
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QWidget* focus;
  } steps[] = {
      {Qt::Key_Tab, Qt::NoModifier, b},
      {Qt::Key_Tab, Qt::NoModifier, c},  // skips the disabled one, wraps to the start
      {Qt::Key_Tab, Qt::NoModifier, a},
      {Qt::Key_Tab, Qt::ShiftModifier, c},
      {Qt::Key_Tab, Qt::ShiftModifier, b},
  };
  for (const Step& s : steps) {
    // The key goes to whichever widget has the focus now, since the step before has moved it.
    QTest::keyClick(QApplication::focusWidget(), s.key, s.modifiers);
    EXPECT_EQ(QApplication::focusWidget(), s.focus);
  }
}

TEST_F(MainForm, ClientSizeSwitchMakesWidthAndHeightTheClientSize) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  forms.push_back(std::make_unique<TQWMainForm>());
  TQWMainForm* f = forms.back().get();
  f->Width = 250;
  f->Height = 150;
  // Has to be set before Init, so this form is not made through MakeForm. The main window keeps
  // the switch off and serves as the contrast: its size is compared with the frame, this one's
  // without it.
  f->ClientSizeSwitch = true;
  f->Init();
  Show(main);
  Show(f);
  EXPECT_EQ(f->Control()->size(), QSize(250, 150));
  EXPECT_EQ(main->Control()->frameGeometry().size(), QSize(300, 200));
}

TEST_F(MainForm, PositionKeyRestoresWhereTheWindowWasClosed) {
  MakeForm(300, 200, 2);
  // Positions are kept in persistent settings. The process id in the key keeps test processes
  // running at the same time from reading each other's entry.
  const std::string key = "elements-test-" + std::to_string(QCoreApplication::applicationPid());
  auto make = [&] {
    forms.push_back(std::make_unique<TQWMainForm>());
    TQWMainForm* f = forms.back().get();
    f->Width = 200;
    f->Height = 100;
    f->BorderStyle = 3;
    f->PositionKey = key;
    f->Init();
    return f;
  };
  TQWMainForm* first = make();
  Show(first);
  first->Control()->move(37, 41);
  // Lets the move take effect before the close, which is when the position is stored.
  QApplication::processEvents();
  first->Control()->close();
  TQWMainForm* second = make();
  EXPECT_EQ(second->Left, 37);
  EXPECT_EQ(second->Top, 41);
  EXPECT_EQ(second->Width, 200);
  // Without a key the window is centred as usual.
  TQWMainForm* plain = MakeForm(200, 100, 3);
  EXPECT_EQ(plain->Left, (ScreenSize().width() - 200) / 2);
  // Removes the stored entry so that test runs leave nothing behind in the user's settings. A
  // failed EXPECT above does not skip this line.
  QSettings(QStringLiteral("Qwelt"), QStringLiteral("positions")).remove(QString::fromStdString(key));
}

TEST_F(MainForm, RunMessageLoopEndsWhenTheMainWindowClosesAndDestroysTheWindows) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  TQWMainForm* other = MakeForm(200, 100, 3);
  main->StartMainWindow();
  // A timer of zero fires once the loop is running, so the close happens inside it. Without it
  // nothing would end the loop and the test would hang.
  QTimer::singleShot(0, main->Control(), [main] { main->Control()->close(); });
  TQWApplication::RunMessageLoop();
  EXPECT_EQ(TQWApplication::Instance(), nullptr);
  // The loop destroys the windows but not the elements, which the fixture still owns, so the
  // pointers may be used here.
  EXPECT_FALSE(main->HasWindow());
  EXPECT_FALSE(other->HasWindow());
  EXPECT_FALSE(EventDelivery());
}

// The stop request comes before the loop starts and no window is closed later, so the loop must
// look at the request first instead of waiting for an event. The clean-up still takes place.
TEST_F(MainForm, RunMessageLoopReturnsAtOnceWhenAlreadyToldToStop) {
  TQWMainForm* main = MakeForm(300, 200, 2);
  TQWApplication::Instance()->Terminate();
  TQWApplication::RunMessageLoop();
  EXPECT_EQ(TQWApplication::Instance(), nullptr);
  EXPECT_FALSE(main->HasWindow());
}

}  // namespace
