// Building the window reports nothing: no control's initial selection, text
// or check mark reaches another element, so the chart starts from the chart
// host's and the pie's own settings.

#include <QTest>

#include "Dispatch.h"
#include "MainWindowFixture.h"

namespace {

// Stands between a source and the target it was linked to: records every
// value and passes it on unchanged.
class Relay : public TElement {
 public:
  Relay(std::string name, TEventLink& source) : name(std::move(name)), target_(source) {
    Link<&Relay::doRelay>(source, this);
  }
  void doRelay(TData& value, uint16_t) {
    received.push_back(value);
    target_.procedure(target_.element, value, target_.index);
  }
  std::string name;
  std::vector<TData> received;

 private:
  TEventLink target_;
};

}  // namespace

QW_METHOD_INDEX(&Relay::doRelay, 0);

namespace {

// Every event the scheme links, by its source.
std::vector<std::unique_ptr<Relay>> WrapLinkedEvents(TClassMainForm_3B6FB70& s) {
  std::vector<std::pair<std::string, TEventLink*>> events = {
      {"TitleEdit.onChange", &s.TitleEdit->onChange},
      {"ChartHost.onMouseDown", &s.ChartHost->onMouseDown},
      {"ChartStyleBox.onSelect", &s.ChartStyleBox->onSelect},
      {"RandomColorsButton.onClick", &s.RandomColorsButton->onClick},
      {"PieStyleBox.onSelect", &s.PieStyleBox->onSelect},
      {"LucentCheck.onCheck", &s.LucentCheck->onCheck},
      {"ExplodeCounter.onNext", &s.ExplodeCounter->onNext},
      {"LegendAlignBox.onSelect", &s.LegendAlignBox->onSelect},
      {"LegendStyleBox.onSelect", &s.LegendStyleBox->onSelect},
      {"CopyButton.onClick", &s.CopyButton->onClick},
      {"DataStrButton.onClick", &s.DataStrButton->onClick},
      {"CountEdit.onChange", &s.CountEdit->onChange},
      {"CountUpDown.onPosition", &s.CountUpDown->onPosition},
      {"CountHub.onOut(0)", &s.CountHub->onOut(0)},
      {"CountHub.onOut(1)", &s.CountHub->onOut(1)},
      {"DataEntry.onOutput(0)", &s.DataEntry->onOutput.at(0)},
      {"SaveButton.onClick", &s.SaveButton->onClick},
      {"LoadButton.onClick", &s.LoadButton->onClick},
      {"OpenChartDialog.onExecute", &s.OpenChartDialog->onExecute},
      {"SaveJpgButton.onClick", &s.SaveJpgButton->onClick},
      {"SaveJpgDialog.onExecute", &s.SaveJpgDialog->onExecute},
  };
  std::vector<std::unique_ptr<Relay>> relays;
  for (auto& [name, link] : events) {
    EXPECT_TRUE(link->IsSet()) << name << " is linked by the scheme";
    if (link->IsSet()) relays.push_back(std::make_unique<Relay>(name, *link));
  }
  return relays;
}

TEST_F(MainWindowTest, ConstructionCallsTheEngineOnlyForTheHostsOwnChart) {
  Build();
  EXPECT_FALSE(EventDelivery());
  std::vector<std::string> calls = Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].rfind("RMC_CREATECHART(hwnd, 10001, 0, 0, 348, 348, ", 0), 0u) << calls[0];
  // The frame style is the host's own 3, while its box shows "FLAT".
  EXPECT_NE(calls[0].find(", 3, 0, \"paper.jpg\", \"Comic Sans MS\""), std::string::npos)
      << calls[0];
  EXPECT_EQ(calls[1].rfind("RMC_ADDREGIONI(10001, ", 0), 0u);
  EXPECT_EQ(calls[2].rfind("RMC_ADDCAPTIONI(10001, 1, ", 0), 0u);
  EXPECT_EQ(calls[3], "RMC_SETCAPTIONTEXT(10001, 1, \"Qwelt RMChart demo PieChart\")");
  EXPECT_EQ(calls[4], "RMC_SETCTRLSIZE(10001, 348, 348, 0, 1)");
}

TEST_F(MainWindowTest, NoLinkedEventFiresFromTheBuildThroughTheStart) {
  Build();
  const auto relays = WrapLinkedEvents(S());
  ASSERT_EQ(relays.size(), 21u);
  S().MainWindow->StartMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
  Settle();
  for (const auto& relay : relays) {
    EXPECT_TRUE(relay->received.empty()) << relay->name << " fired " << relay->received.size();
  }
  // The relays are really in the way: a click by the user goes through one.
  QTest::mouseClick(S().RandomColorsButton->Control(), Qt::LeftButton);
  Settle();
  size_t heard = 0;
  for (const auto& relay : relays) {
    heard += relay->received.size();
    if (relay->name == "RandomColorsButton.onClick") {
      EXPECT_EQ(relay->received.size(), 1u);
    }
  }
  EXPECT_EQ(heard, 1u);
}

TEST_F(MainWindowTest, TheFirstPieIsDrawnFromThePiesOwnSettings) {
  Build();
  Calls();
  S().MainWindow->StartMainWindow();
  Settle();
  const std::vector<std::string> calls = Calls();
  // The boxes show "FLAT", "PIE_FLAT", "NONE" and "NORECT"; none of them was
  // applied.
  for (const char* call : {"RMC_SETCTRLSTYLE(", "RMC_SETSERIESSTYLE(", "RMC_SETLEGENDALIGNMENT(",
                           "RMC_SETLEGENDSTYLE(", "RMC_SETSERIESLUCENT(", "RMC_SETCAPTIONTEXT(",
                           "RMC_SETSERIESEXPLODEMODE(", "RMC_SETSERIESDATA("}) {
    EXPECT_FALSE(HasCall(calls, call)) << call;
  }
  const auto legends = CallsStarting(calls, "RMC_ADDLEGEND(10001, 2, ");
  ASSERT_EQ(legends.size(), 1u);
  EXPECT_NE(legends[0].find("\", 5, 0x00C0DCC0, 1, "), std::string::npos)
      << "alignment 5 (\"UL\"), legend style 0: " << legends[0];
  const auto series = CallsStarting(calls, "RMC_ADDGRIDLESSSERIES(10001, 2, ");
  ASSERT_EQ(series.size(), 1u);
  EXPECT_NE(series[0].find("], 4, ["), std::string::npos) << "four slices: " << series[0];
  // Style code 58 is "DONUT_3D_GRADIENT" (the box shows "PIE_FLAT"); the
  // slices explode by -2 and are translucent, matching the check mark.
  EXPECT_NE(series[0].find("], 4, 58, 1, -2, 1, "), std::string::npos) << series[0];
  EXPECT_EQ(CallsStarting(calls, "RMC_DRAW("), std::vector<std::string>{"RMC_DRAW(10001)"});
  EXPECT_EQ(calls.back(), "RMC_DRAW(10001)");
}

}  // namespace
