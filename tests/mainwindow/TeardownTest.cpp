// Teardown: the main window's close takes every window with it, then the
// scheme frees its elements from the last created to the first, each
// releasing only its own data.

#include <QTest>
#include <algorithm>

#include "ControlTable.h"
#include "Dispatch.h"
#include "FreeLog.h"
#include "MainWindowFixture.h"
#include "TQWApplication.h"

namespace {

// Elements 1 to 27 by their addresses, in creation order.
std::vector<std::pair<std::string, const void*>> ElementAddresses(TClassMainForm_3B6FB70& s) {
  return {
      {"MainWindow", s.MainWindow},         {"TitleEdit", s.TitleEdit},
      {"ChartHost", s.ChartHost},           {"ChartStyleBox", s.ChartStyleBox},
      {"RandomColorsButton", s.RandomColorsButton},
      {"PieStyleBox", s.PieStyleBox},       {"LucentCheck", s.LucentCheck},
      {"ExplodeCounter", s.ExplodeCounter}, {"LegendAlignBox", s.LegendAlignBox},
      {"PieSeries", s.PieSeries},           {"LegendAlignLabel", s.LegendAlignLabel},
      {"LegendStyleBox", s.LegendStyleBox}, {"CopyButton", s.CopyButton},
      {"LegendStyleLabel", s.LegendStyleLabel},
      {"DataStrButton", s.DataStrButton},   {"CountEdit", s.CountEdit},
      {"CountUpDown", s.CountUpDown},       {"CountLabel", s.CountLabel},
      {"CountHub", s.CountHub},             {"DataEntry", s.DataEntry},
      {"FileNameLabel", s.FileNameLabel},   {"FileNameEdit", s.FileNameEdit},
      {"SaveButton", s.SaveButton},         {"LoadButton", s.LoadButton},
      {"OpenChartDialog", s.OpenChartDialog},
      {"SaveJpgButton", s.SaveJpgButton},   {"SaveJpgDialog", s.SaveJpgDialog},
  };
}

class Teardown : public MainWindowTest {
 protected:
  // Frees the scheme and returns the element names in the order their
  // memory went.
  std::vector<std::string> FreeAndListOrder() {
    const auto elements = ElementAddresses(S());
    free_log::Start();
    Free();
    free_log::Stop();
    std::vector<std::string> order;
    for (const void* freed : free_log::Freed()) {
      for (const auto& [name, address] : elements) {
        if (address == freed && std::find(order.begin(), order.end(), name) == order.end()) {
          order.push_back(name);
        }
      }
    }
    return order;
  }

  static std::vector<std::string> ReverseCreationOrder(TClassMainForm_3B6FB70& s) {
    std::vector<std::string> names;
    for (const auto& [name, address] : ElementAddresses(s)) names.push_back(name);
    std::reverse(names.begin(), names.end());
    return names;
  }
};

TEST_F(Teardown, AfterTheCloseEveryWindowIsGoneAndTheElementsGoLastFirst) {
  BuildAndStart();
  ASSERT_TRUE(EventDelivery());
  Window()->close();
  EXPECT_FALSE(EventDelivery()) << "delivery goes off as the window begins to close";
  TQWApplication::RunMessageLoop();  // returns at once: the close told it to stop
  EXPECT_EQ(TQWApplication::Instance(), nullptr);
  EXPECT_FALSE(S().MainWindow->HasWindow());
  for (const ControlRow& row : ControlRows(S())) {
    EXPECT_FALSE(row.element->HasWindow()) << row.name << "'s window went with the main window";
  }
  if (!free_log::Available()) {
    Free();
    GTEST_SKIP() << "the free order needs the address sanitizer build";
  }
  const std::vector<std::string> expected = ReverseCreationOrder(S());
  EXPECT_EQ(FreeAndListOrder(), expected);
}

TEST_F(Teardown, FreeingWhileTheWindowsStillExistAlsoGoesLastFirst) {
  if (!free_log::Available()) GTEST_SKIP() << "the free order needs the address sanitizer build";
  BuildAndStart();
  const std::vector<std::string> expected = ReverseCreationOrder(S());
  EXPECT_EQ(FreeAndListOrder(), expected);
  EXPECT_EQ(TQWApplication::Instance(), nullptr);
}

TEST_F(Teardown, AnUnstartedSchemeFreesCleanly) {
  Build();
  Free();
  EXPECT_EQ(TQWApplication::Instance(), nullptr);
}

TEST_F(Teardown, AfterTheCloseNothingAnyControlFiresReachesItsTarget) {
  BuildAndStart();
  Calls();
  Window()->close();
  // The windows still exist until the loop returns; a late click is dropped.
  QWidget* button = S().RandomColorsButton->Control();
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  Settle();
  EXPECT_TRUE(Calls().empty());
  TQWApplication::RunMessageLoop();
}

}  // namespace
