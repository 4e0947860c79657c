// The count box fed numbers at and beyond every edge, typed key by key as a
// user would: the pie never makes more random slices than its bound, the
// program keeps answering and its memory stays small.

#include <QLineEdit>
#include <QTest>

#include "CaseName.h"
#include "FaultFixture.h"
#include "TQWRMChartPie.h"
#include "rmchart.h"

namespace {

struct CountCase {
  const char* typed;
  int32_t slices;  // what the pie ends with
};

class CountBoxFault : public FaultTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountBoxFault, StaysBoundedAndResponsive) {
  const QString typed = QString::fromUtf8(GetParam().typed);
  TypeInto(Scheme().CountEdit, typed);
  Settle();
  auto* box = qobject_cast<QLineEdit*>(Scheme().CountEdit->Control());
  EXPECT_EQ(box->text(), typed) << "every one of these reads as a number and stays";

  TQWRMChartPie* pie = Scheme().PieSeries;
  EXPECT_EQ(pie->SliceCount(), GetParam().slices);
  EXPECT_LE(pie->SliceCount(), TQWRMChartPie::kMaxRandomSlices);
  EXPECT_EQ(pie->Values().size(), static_cast<size_t>(pie->SliceCount()));
  EXPECT_EQ(pie->Colors().size(), static_cast<size_t>(pie->SliceCount()));

  // What the chart does with it next: new colours for every slice, and a
  // click on the chart that moves the explode counter, whose maximum the
  // count has just set.
  TakeTrace();
  Click(Scheme().RandomColorsButton);
  QTest::mouseClick(Scheme().ChartHost->Control(), Qt::LeftButton);
  Settle();
  const auto trace = TakeTrace();
  EXPECT_EQ(LastResult(trace, "RMC_SETSINGLEBARCOLORS("), RMC_OK);
  EXPECT_EQ(LastResult(trace, "RMC_SETSERIESEXPLODEMODE("), RMC_OK);
  EXPECT_EQ(LastResult(trace, "RMC_DRAW("), RMC_OK);
  EXPECT_TRUE(Responsive());
  RecordProperty("peak_resident_kib", std::to_string(PeakResidentKiB()));
  EXPECT_LT(PeakResidentKiB(), 1024 * 1024) << "peak resident memory stays below 1 GiB";
}

INSTANTIATE_TEST_SUITE_P(Counts, CountBoxFault,
                         ::testing::Values(CountCase{"-1", 0}, CountCase{"0", 0},
                                           CountCase{"2147483647", TQWRMChartPie::kMaxRandomSlices},
                                           CountCase{"0x7fffffff", TQWRMChartPie::kMaxRandomSlices},
                                           CountCase{"-2147483648", 0}),
                         [](const auto& info) { return "Typed" + CaseName(info.param.typed); });

}  // namespace
