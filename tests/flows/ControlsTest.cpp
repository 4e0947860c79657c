// The buttons, boxes and the check box of the main window, each driven as a
// user does, against the calls they make on the chart.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QTest>

#include "core/api/rmchart_cpp.h"
#include "FlowFixture.h"
#include "TClassChildForm_33D03B0.h"
#include "TQWStringTable.h"

namespace {

// Builds the text of a traced call whose first argument is the chart: Call("RMC_SETSERIESLUCENT",
// "2, 1, 0") gives the name, an opening bracket, kChart, then ", 2, 1, 0)". The tests compare
// whole strings, so commas and blanks have to fit the trace exactly.
std::string Call(const std::string& name, const std::string& rest) {
  return name + "(" + kChart + ", " + rest + ")";
}
std::string Draw() { return std::string("RMC_DRAW(") + kChart + ")"; }

// A combo box of the main window and the call each of its entries makes.
struct BoxCase {
  const char* name;
  // A pointer to member, because the table of cases is built before a scheme exists; the test
  // applies it to the scheme that SetUp made.
  TQWComboBox* TClassMainForm_3B6FB70::*box;
  int entries;
  std::string (*expected)(int entry);
};

std::string ChartStyleCall(int entry) { return Call("RMC_SETCTRLSTYLE", std::to_string(entry)); }
// The codes run on from 51: entry 0 sends 51 and entry 7, the last of the eight, sends 58.
std::string PieStyleCall(int entry) {
  return Call("RMC_SETSERIESSTYLE", "2, 1, " + std::to_string(51 + entry));
}
// Entry 0 stands apart and sends -1; the others send their own index, so entry 3 gives "2, 3".
std::string LegendAlignCall(int entry) {
  return Call("RMC_SETLEGENDALIGNMENT", "2, " + std::to_string(entry == 0 ? -1 : entry));
}
// One above the index: entry 0 sends 1 and entry 4 sends 5.
std::string LegendStyleCall(int entry) {
  return Call("RMC_SETLEGENDSTYLE", "2, " + std::to_string(entry + 1));
}

class ComboEntries : public FlowTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(ComboEntries, EveryEntrySendsItsCodeAndRedraws) {
  const BoxCase& c = GetParam();
  TQWComboBox* element = scheme.get()->*c.box;
  ASSERT_EQ(Box(element)->count(), c.entries);
  // Away from the first entry and back, so that entry 0 is a real pick too.
  for (int entry : [&] {
         // With six entries the order is 1, 2, 3, 4, 5, 0.
         std::vector<int> order;
         for (int i = 1; i < c.entries; ++i) order.push_back(i);
         order.push_back(0);
         return order;
       }()) {
    PickByKeys(element, entry);
    Settle();
    // Calls() empties the trace, so this compares what this one pick caused: one setter, then one
    // redraw, and nothing besides.
    EXPECT_EQ(Calls(), (std::vector<std::string>{c.expected(entry), Draw()})) << "entry " << entry;
    EXPECT_EQ(Box(element)->currentIndex(), entry);
  }
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, ComboEntries,
    ::testing::Values(BoxCase{"ChartStyleBox", &TClassMainForm_3B6FB70::ChartStyleBox, 6,
                              &ChartStyleCall},
                      BoxCase{"PieStyleBox", &TClassMainForm_3B6FB70::PieStyleBox, 8,
                              &PieStyleCall},
                      BoxCase{"LegendAlignBox", &TClassMainForm_3B6FB70::LegendAlignBox, 22,
                              &LegendAlignCall},
                      BoxCase{"LegendStyleBox", &TClassMainForm_3B6FB70::LegendStyleBox, 5,
                              &LegendStyleCall}),
    [](const auto& info) { return std::string(info.param.name); });

using Controls = FlowTest;

// Relies on PickByKeys returning without a Settle: the box has its new index by then, while the
// posted selection still waits in the message queue.
TEST_F(Controls, APickIsSentFromALaterMessageAfterTheBoxTookIt) {
  QComboBox* box = Box(scheme->ChartStyleBox);
  // Starts at a value no entry has, so the check below also fails if the signal did not come.
  int seenIndex = -1;
  QObject::connect(box, &QComboBox::activated, box, [&] { seenIndex = box->currentIndex(); });
  PickByKeys(scheme->ChartStyleBox, 2);
  EXPECT_EQ(seenIndex, 2);
  EXPECT_TRUE(Calls().empty()) << "not inside the pick itself";
  Settle();
  EXPECT_EQ(Calls(), (std::vector<std::string>{ChartStyleCall(2), Draw()}));
}

TEST_F(Controls, AnEntryClickedWithTheMouseIsSentToo) {
  PickByMouse(scheme->LegendAlignBox, 3);
  Settle();
  EXPECT_EQ(Calls(), (std::vector<std::string>{LegendAlignCall(3), Draw()}));
}

TEST_F(Controls, RandomColorsRecoloursTheFourSlices) {
  Click(scheme->RandomColorsButton);
  const auto calls = Calls();
  EXPECT_EQ(Matching(calls, "RMC_RND(1, 170)").size(), 4u);
  // The wider prefix gives the same count, which shows that no random number was drawn from
  // another range.
  EXPECT_EQ(Matching(calls, "RMC_RND(").size(), 4u);
  const auto colours = Matching(calls, "RMC_SETSINGLEBARCOLORS(");
  ASSERT_EQ(colours.size(), 1u);
  // The colours are random, so just the end of the call, the number of colours, is compared.
  EXPECT_EQ(colours[0].substr(colours[0].size() - 4), ", 4)");
  EXPECT_EQ(calls.back(), Draw());
}

TEST_F(Controls, RandomColorsFollowsTheSliceCount) {
  // Two steps take the count from 4 to 6; the Calls() after them throws away the random numbers
  // which the steps drew themselves.
  StepUp();
  StepUp();
  Calls();
  Click(scheme->RandomColorsButton);
  EXPECT_EQ(Matching(Calls(), "RMC_RND(1, 170)").size(), 6u);
}

// The first click sends 0, so the box starts out checked. The third change comes from the space
// bar, to show that mouse and keyboard lead to the same calls.
TEST_F(Controls, LucentTogglesOffThenOn) {
  Click(scheme->LucentCheck);
  EXPECT_EQ(Calls(), (std::vector<std::string>{Call("RMC_SETSERIESLUCENT", "2, 1, 0"), Draw()}));
  Click(scheme->LucentCheck);
  EXPECT_EQ(Calls(), (std::vector<std::string>{Call("RMC_SETSERIESLUCENT", "2, 1, 1"), Draw()}));
  QWidget* check = scheme->LucentCheck->Control();
  check->setFocus();
  QTest::keyClick(check, Qt::Key_Space);
  Settle();
  EXPECT_EQ(Calls(), (std::vector<std::string>{Call("RMC_SETSERIESLUCENT", "2, 1, 0"), Draw()}));
}

TEST_F(Controls, CopyPutsThePictureOfTheChartOnTheClipboard) {
  QApplication::clipboard()->clear();
  Click(scheme->CopyButton);
  // The whole list is one call: copying does not redraw the chart.
  EXPECT_EQ(Calls(), (std::vector<std::string>{Call("RMC_DRAW2CLIPBOARD", "3")}));
  const QImage copied = QApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), QSize(scheme->ChartHost->ClientWidth(), scheme->ChartHost->ClientHeight()));
  const QImage shown = rmc::LastImage(10001);
  ASSERT_FALSE(shown.isNull());
  // Both sides are brought to one pixel format, so a difference in storage or alpha does not count
  // as a different picture.
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
}

TEST_F(Controls, TheDataButtonShowsTheTableAndSetDataSendsItToThePie) {
  Click(scheme->DataStrButton);
  TClassChildForm_33D03B0* data = DataScheme();
  QWidget* form = data->DataForm->Control();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
  // The rows may arrive after the window shows, so the test waits for the four of them; pressing
  // the button earlier could send a shorter table. The Calls() that follows drops what opening the
  // window traced.
  ASSERT_TRUE(QTest::qWaitFor([&] { return data->SliceTable->RowCount() == 4; }, 5000));
  Calls();
  Click(data->SetDataButton);
  // The order matters here: values, colours, range and legend text go out first, and a single
  // redraw at the end shows them together. In the legend text each label is followed by a star,
  // the last one too.
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{
                Call("RMC_SETSERIESDATA", "2, 1, [10 20 30 40], 4, 0"),
                Call("RMC_SETSINGLEBARCOLORS",
                     "2, [0x000000FF 0x0000FFFE 0x0000BF00 0x00FF8000], 4"),
                Call("RMC_SETSERIESDATARANGE", "2, 1, 1, 4"),
                Call("RMC_SETLEGENDTEXT", "2, \"Молоко*Мясо*Рыба*Овощи*\""), Draw()}));
}

}  // namespace
