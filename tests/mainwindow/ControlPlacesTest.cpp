// Where every control of the main window sits, how large it is, and how it
// looks: fonts, colours and borders, before and after the first show.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "ControlTable.h"
#include "Fonts.h"
#include "MainWindowFixture.h"
#include "QtText.h"
#include "Screen.h"
#include "SysColors.h"

namespace {

// Every fixed-size control has exactly its place and size, in its settings
// and in its real window; a self-sizing label keeps its place.
void ExpectTableGeometry(TClassMainForm_3B6FB70& s) {
  for (const ControlRow& row : ControlRows(s)) {
    SCOPED_TRACE(row.name);
    QWidget* w = row.element->Control();
    // A failed assertion leaves only this helper: the remaining rows go unchecked, but the calling
    // test carries on.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), s.MainWindow->Control()) << "a child of the main window";
    EXPECT_EQ(row.element->Left, row.left);
    EXPECT_EQ(row.element->Top, row.top);
    EXPECT_EQ(w->x(), row.left);
    EXPECT_EQ(w->y(), row.top);
    // The real window is compared with the element's own stored size for every row, so a
    // self-sizing label must still agree with itself. Only fixed-size rows are also held to the
    // table's width and height.
    EXPECT_EQ(w->width(), row.element->Width);
    EXPECT_EQ(w->height(), row.element->Height);
    if (!row.autoSize) {
      EXPECT_EQ(row.element->Width, row.width);
      EXPECT_EQ(row.element->Height, row.height);
    }
  }
}

TEST_F(MainWindowTest, EveryControlHasItsPlaceAndSizeBeforeTheWindowIsShown) {
  Build();
  ExpectTableGeometry(S());
  for (const ControlRow& row : ControlRows(S())) {
    // Asks whether the control would show if the window did. Plain isVisible() would be false here
    // for every control, as the window has not been shown yet.
    EXPECT_TRUE(row.element->Control()->isVisibleTo(Window())) << row.name;
  }
}

TEST_F(MainWindowTest, EveryControlHasItsPlaceAndSizeOnTheShownWindow) {
  BuildAndStart();
  ExpectTableGeometry(S());
  EXPECT_EQ(S().MainWindow->OuterWidth(), 517);
  EXPECT_EQ(S().MainWindow->OuterHeight(), 448);
  for (const ControlRow& row : ControlRows(S())) {
    EXPECT_TRUE(row.element->Control()->isVisible()) << row.name;
  }
}

TEST_F(MainWindowTest, SelfSizingLabelsFitTheirCaptionAndFileNameKeepsItsSize) {
  BuildAndStart();
  for (TQWLabel* label : {S().LegendAlignLabel, S().LegendStyleLabel, S().CountLabel}) {
    auto* w = qobject_cast<QLabel*>(label->Control());
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(w->text().toStdString());
    // Measured with the widget's own font, so the bounds hold whichever installed face was chosen.
    // A caption 40 pixels wide allows a label of 40 to 44.
    const QFontMetrics metrics(w->font());
    EXPECT_GE(w->width(), metrics.horizontalAdvance(w->text()));
    EXPECT_GE(w->height(), metrics.height());
    // Fitted, not merely large: no more than a few pixels of slack.
    EXPECT_LE(w->width(), metrics.horizontalAdvance(w->text()) + 4);
    EXPECT_LE(w->height(), metrics.height() + 4);
  }
  QWidget* fileName = S().FileNameLabel->Control();
  // This label does not follow its caption, so its size is fixed in the widget and in the
  // element's settings alike.
  EXPECT_EQ(fileName->size(), QSize(48, 17));
  EXPECT_EQ(S().FileNameLabel->Width, 48);
  EXPECT_EQ(S().FileNameLabel->Height, 17);
}

TEST_F(MainWindowTest, SelfSizingLabelsDoNotReachTheControlsBesideThem) {
  BuildAndStart();
  // "Count" sits right of the up-down and must stay inside the column.
  const QRect count = S().CountLabel->Control()->geometry();
  // QRect::right() is the last column inside the rectangle, so one more is the first free column.
  // A control at 100 that is 20 wide has right() 119, and the label may start at 120.
  EXPECT_GE(count.left(), S().CountUpDown->Control()->geometry().right() + 1);
  EXPECT_LE(count.right(), 134) << "the column ends where the title box begins";
  for (TQWLabel* label : {S().LegendAlignLabel, S().LegendStyleLabel}) {
    const QRect r = label->Control()->geometry();
    // With its left edge at 10, a label may be at most 125 wide: 10 + 125 - 1 = 134.
    EXPECT_LE(r.right(), 134);
    EXPECT_EQ(r.left(), 10);
  }
}

TEST_F(MainWindowTest, ChartHostUsesComicSansMappedToAnInstalledFace) {
  Build();
  const QFont font = S().ChartHost->Control()->font();
  // The face's installed twins, resolved before the font was made.
  EXPECT_EQ(font.families(), InstalledFamilies("Comic Sans MS"));
  // The font must be set in pixels, since QFont reports a pixel size of -1 when it was given in
  // points.
  EXPECT_EQ(font.pixelSize(), PointsToPixels(14, ScreenDpiY()));
  EXPECT_FALSE(font.bold());
  EXPECT_FALSE(font.italic());
  // QFontInfo names the face Qt really matched, while the font itself only repeats the families
  // asked for.
  const QString face = QFontInfo(font).family();
  EXPECT_TRUE(QFontDatabase::families().contains(face)) << face.toStdString();
  EXPECT_EQ(S().ChartHost->Font.charset, 0);
  EXPECT_EQ(ColorToRGB(S().ChartHost->Font.color), GetSysColor(1)) << "the desktop colour";
}

TEST_F(MainWindowTest, OtherControlsUseMsSansSerifEightMappedToAnInstalledFace) {
  Build();
  const int pixels = PointsToPixels(8, ScreenDpiY());
  for (const ControlRow& row : ControlRows(S())) {
    // The chart host has its own face, size, charset and colour, checked in the test above.
    if (row.element == S().ChartHost) continue;
    SCOPED_TRACE(row.name);
    const QFont font = row.element->Control()->font();
    EXPECT_EQ(font.families(), InstalledFamilies("MS Sans Serif"));
    EXPECT_EQ(font.pixelSize(), pixels);
    EXPECT_FALSE(font.bold());
    const QString face = QFontInfo(font).family();
    EXPECT_TRUE(QFontDatabase::families().contains(face)) << face.toStdString();
    EXPECT_EQ(row.element->Font.color, 0);
    EXPECT_EQ(row.element->Font.charset, 1);
    EXPECT_EQ(row.element->Control()->palette().color(QPalette::WindowText), QColor(Qt::black));
  }
}

TEST_F(MainWindowTest, EditsAndCombosHaveTheWindowColourLabelsAndCheckTheButtonFace) {
  Build();
  const QColor window = PlatformColorToQColor(clWindow);
  const QColor face = PlatformColorToQColor(clBtnFace);
  // The list's type is spelled out because the pointers are of different classes, and a bare
  // braced list could not settle on one element type.
  for (TQWWin* e : std::initializer_list<TQWWin*>{S().TitleEdit, S().CountEdit, S().FileNameEdit,
                                                  S().ChartStyleBox, S().PieStyleBox,
                                                  S().LegendAlignBox, S().LegendStyleBox}) {
    SCOPED_TRACE(e->Control()->metaObject()->className());
    // The element keeps the platform's colour code, while the widget's palette holds the resolved
    // colour, so the two are checked separately. Entry fields paint their background from the Base
    // role, labels and buttons from Window.
    EXPECT_EQ(e->Color, clWindow);
    EXPECT_EQ(e->Control()->palette().color(QPalette::Base), window);
  }
  for (TQWWin* e : std::initializer_list<TQWWin*>{S().LegendAlignLabel, S().LegendStyleLabel,
                                                  S().CountLabel, S().FileNameLabel,
                                                  S().LucentCheck, S().CountUpDown}) {
    SCOPED_TRACE(e->Control()->metaObject()->className());
    EXPECT_EQ(e->Color, clBtnFace);
    EXPECT_EQ(e->Control()->palette().color(QPalette::Window), face);
    // A plain child widget does not paint its Window colour unless this is on, so the palette
    // check alone would not show that the colour reaches the screen.
    EXPECT_TRUE(e->Control()->autoFillBackground());
  }
  EXPECT_EQ(Window()->palette().color(QPalette::Window), face);
}

TEST_F(MainWindowTest, EditsAreSunkenTheChartHostHasAOnePixelLine) {
  Build();
  for (TQWEdit* edit : {S().TitleEdit, S().CountEdit, S().FileNameEdit}) {
    auto* w = qobject_cast<QLineEdit*>(edit->Control());
    ASSERT_NE(w, nullptr);
    // Border 0 on an edit still goes with a visible frame; on the chart host below, Border 1 means
    // a line one pixel wide.
    EXPECT_EQ(edit->Border, 0);
    EXPECT_TRUE(w->hasFrame());
    // The mask drops the vertical part of the alignment, which would otherwise make the comparison
    // fail.
    EXPECT_EQ(w->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(w->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(w->maxLength(), 32767) << "no limit of its own";
  }
  TQWRMChart* host = S().ChartHost;
  EXPECT_EQ(host->Border, 1);
  EXPECT_EQ(host->OuterWidth(), 350);
  EXPECT_EQ(host->OuterHeight(), 350);
  // The line takes one pixel on each side: 350 - 2 = 348, and the contents start at (1, 1).
  EXPECT_EQ(host->ClientWidth(), 348);
  EXPECT_EQ(host->ClientHeight(), 348);
  EXPECT_EQ(host->Control()->contentsRect(), QRect(1, 1, 348, 348));
}

TEST_F(MainWindowTest, TheChartIsCreatedOverTheHostsClientArea) {
  Build();
  // Fetched once and kept, because a second fetch would return only calls made after this one.
  const std::vector<std::string> calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().rfind("RMC_CREATECHART(hwnd, 10001, 0, 0, 348, 348, ", 0), 0u)
      << calls.front();
  // Comparing the whole list also proves that the size was set exactly once.
  EXPECT_EQ(CallsStarting(calls, "RMC_SETCTRLSIZE("),
            std::vector<std::string>{"RMC_SETCTRLSIZE(10001, 348, 348, 0, 1)"});
}

}  // namespace
