// What screen readers hear of the chart: the texts of one slice, the
// legend's names, the looks' names, and the chart host's accessible
// interface over a real host and pie, following their changes.
#include <QAccessible>
#include <QAccessibleInterface>

#include "ChartFixture.h"
#include "SliceLabels.h"
#include "SliceText.h"
#include "StyleNames.h"

// Checks the texts a screen reader gets, from the plain string functions up to the accessible tree
// of a running chart. The first tests call the text and name functions directly, mostly with
// tables of inputs. The fixture then starts a real host and pie, and its tests read name,
// description and children through QAccessible. Between reads they change the chart through its
// own methods, so they depend on the interface answering from the present state of host and pie.
TEST(SliceTextTest, NameValueAndShare) {
  // Values are read to four significant digits and shares to at most one decimal: 12.345678
  // becomes 12.35, and 10 of 30 is 33.33... %, read as 33.3 %. The number serves only an empty
  // label, as in "Slice 7".
  struct Case {
    const char* label;
    int32_t number;
    double value, sum;
    const char* text;
  } cases[] = {
      {"Label1", 1, 25, 100, "Label1, 25, 25 %"},
      {"a", 1, 10, 30, "a, 10, 33.3 %"},
      {"a", 1, 20, 30, "a, 20, 66.7 %"},
      {"a", 1, 1.5, 3, "a, 1.5, 50 %"},
      {"a", 1, 12.345678, 12.345678, "a, 12.35, 100 %"},
      {"", 7, 5, 10, "Slice 7, 5, 50 %"},      // a nameless slice
      {"a", 1, -5, 10, "a, -5, 0 %"},          // not part of the pie
      {"a", 1, 0, 10, "a, 0, 0 %"},
      {"a", 1, 0, 0, "a, 0, 0 %"},             // a pie of nothing
      {"a", 1, 1e20, 1e20, "a, 1e+20, 100 %"},
      {"a", 1, 0.001, 1, "a, 0.001, 0.1 %"},
      {"\xCC\xEE\xEB\xEE\xEA\xEE", 1, 10, 100, "\xCC\xEE\xEB\xEE\xEA\xEE, 10, 10 %"},  // Windows-1251 kept
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SliceText(c.label, c.number, c.value, c.sum), c.text) << c.label << " " << c.value;
  }
  // Infinity is spoken as a word, and its share is 0 because it has no positive part, so no
  // division of infinity by the sum reaches the text.
  EXPECT_EQ(SliceText("a", 1, std::numeric_limits<double>::infinity(), 1), "a, infinite, 0 %");
}

// Values outside the pie become 0 instead of being dropped, so a slice keeps its place in the list
// while adding nothing to the sum. NaN must end as 0 too, since a single NaN would turn the whole
// sum into NaN.
TEST(SliceTextTest, OnlyPositiveFiniteValuesMakeUpThePie) {
  EXPECT_EQ(PositivePart(3), 3);
  EXPECT_EQ(PositivePart(0), 0);
  EXPECT_EQ(PositivePart(-3), 0);
  EXPECT_EQ(PositivePart(std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(PositivePart(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The star ends a name and does not separate two, so "a*b*c*" holds three names, not four. A last
// name without its star still counts, two stars in a row give an empty name, and blanks are kept.
TEST(SliceLabelsTest, NamesEndAtEachStar) {
  struct Case {
    std::string legend;
    std::vector<std::string> names;
  } cases[] = {
      {"", {}},
      {"a*b*c*", {"a", "b", "c"}},
      {"a*b", {"a", "b"}},
      {"**", {"", ""}},
      {"A**B*", {"A", "", "B"}},
      {" x y *", {" x y "}},
  };
  for (const Case& c : cases) {
    SliceLabels labels;
    labels.Assign(c.legend);
    ASSERT_EQ(labels.Count(), c.names.size()) << c.legend;
    for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(labels.At(i), c.names[i]) << c.legend;
    // The index just past the end gives an empty text, so a pie with more slices than legend names
    // can still ask for each label.
    EXPECT_EQ(labels.At(c.names.size()), "") << "past the last name";
  }
}

// Codes outside the tables are handled in two ways: the control style reads out the number itself,
// while the other three fall back to their first name. For the pie style only the low byte is
// used: 262 is 256 + 6, which gives entry 6.
TEST(StyleNamesTest, EachLookByTheNameItsListShows) {
  EXPECT_EQ(CtrlStyleName(0), "FLAT");
  EXPECT_EQ(CtrlStyleName(3), "3DLIGHT");
  EXPECT_EQ(CtrlStyleName(5), "IMAGETILED");
  EXPECT_EQ(CtrlStyleName(9), "style 9");
  EXPECT_EQ(CtrlStyleName(-1), "style -1");
  EXPECT_EQ(PieStyleName(0), "PIE_FLAT");
  EXPECT_EQ(PieStyleName(7), "DONUT_3D_GRADIENT");
  EXPECT_EQ(PieStyleName(8), "PIE_FLAT") << "drawn as the table's fallback";
  EXPECT_EQ(PieStyleName(262), "DONUT_3D") << "the low byte counts";
  EXPECT_EQ(LegendAlignName(0), "NONE");
  EXPECT_EQ(LegendAlignName(5), "UL");
  EXPECT_EQ(LegendAlignName(9), "ONVLABELS");
  EXPECT_EQ(LegendAlignName(21), "CUSTOM_CL");
  EXPECT_EQ(LegendAlignName(22), "NONE");
  EXPECT_EQ(LegendStyleName(0), "NORECT");
  EXPECT_EQ(LegendStyleName(4), "ROUNDRECTSHADOW");
  EXPECT_EQ(LegendStyleName(5), "NORECT");
}

// Starts the chart of the main window before each test and offers short ways to call a method and
// to read the accessible children.
class ChartAccessibleTest : public ChartTest {
 protected:
  // An integer to a method, as a link delivers it.
  template <auto method, class Element>
  static void Send(Element& element, int32_t number) {
    // The methods take their value by non-const reference, so it has to be a named variable and
    // cannot be a temporary.
    TData value = TData::Integer(number);
    (element.*method)(value, 0);
  }

  void SetUp() override {
    ChartTest::SetUp();
    StartMainChart();
  }

  // Asks Qt again on each call, so a test never holds on to an old chart interface. Qt owns the
  // result, and the caller must not delete it.
  QAccessibleInterface* Chart() const { return QAccessible::queryAccessibleInterface(host_->Control()); }

  std::vector<QString> SliceNames() const {
    std::vector<QString> names;
    QAccessibleInterface* chart = Chart();
    for (int i = 0; i < chart->childCount(); ++i) {
      QAccessibleInterface* slice = chart->child(i);
      // A reader moves both down and up the tree, so child, index and parent have to agree for
      // each slice.
      EXPECT_EQ(chart->indexOfChild(slice), i);
      EXPECT_EQ(slice->parent(), chart);
      EXPECT_EQ(slice->role(), QAccessible::ListItem);
      names.push_back(slice->text(QAccessible::Name));
    }
    return names;
  }
};

TEST_F(ChartAccessibleTest, AnImageNamedByItsTitleWithOneChildPerSlice) {
  QAccessibleInterface* chart = Chart();
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->role(), QAccessible::Graphic);
  EXPECT_EQ(chart->text(QAccessible::Name), "Qwelt RMChart demo PieChart");
  EXPECT_EQ(chart->text(QAccessible::Description),
            "Frame 3DLIGHT; pie DONUT_3D_GRADIENT, translucent, the largest slice pulled out; "
            "legend UL, NORECT");
  // The pie's four random slices, by the values it sent.
  const std::vector<double>& v = pie_->Values();
  // Stops the test here if the count is wrong, because the next lines index v[0] to v[3].
  ASSERT_EQ(v.size(), 4u);
  // A plain sum is enough here, as the random values lie between 10 and 60 and none has to be left
  // out as non-positive.
  const double sum = v[0] + v[1] + v[2] + v[3];
  std::vector<QString> expected;
  for (size_t i = 0; i < 4; ++i) {
    expected.push_back(QString::fromStdString(SliceText("Label" + std::to_string(i + 1),
                                                        static_cast<int32_t>(i + 1), v[i], sum)));
  }
  EXPECT_EQ(SliceNames(), expected);
  EXPECT_EQ(chart->child(4), nullptr);
  // interface_cast returns a void pointer, so the cast must name exactly the interface that was
  // asked for.
  auto* image = static_cast<QAccessibleImageInterface*>(chart->interface_cast(QAccessible::ImageInterface));
  ASSERT_TRUE(image);
  // The image is the client area without the frame, not the outer size of the control.
  EXPECT_EQ(image->imageSize(), QSize(host_->ClientWidth(), host_->ClientHeight()));
}

TEST_F(ChartAccessibleTest, FollowsTheTitleTheLookAndTheSlices) {
  TData title = TData::String("Sales");
  host_->doCaption(title, 0);
  EXPECT_EQ(Chart()->text(QAccessible::Name), "Sales");
  TData empty = TData::String("");
  host_->doCaption(empty, 0);
  EXPECT_EQ(Chart()->text(QAccessible::Name), "Chart") << "never nameless";

  // Each call changes one phrase of the description. Alignment 0 removes the legend phrase
  // altogether, style included, so the legend style can be checked only after an alignment is set
  // again.
  Send<&TQWRMChart::doCtrlStyle>(*host_, 0);
  Send<&TQWRMChartPie::doPieStyle>(*pie_, 2);
  Send<&TQWRMChartPie::doLucent>(*pie_, 0);
  Send<&TQWRMChartPie::doExplode>(*pie_, 3);
  Send<&TQWRMChartPie::doLegendAlign>(*pie_, 0);
  EXPECT_EQ(Chart()->text(QAccessible::Description),
            "Frame FLAT; pie PIE_3D, opaque, slice 3 pulled out; no legend");
  Send<&TQWRMChartPie::doLegendAlign>(*pie_, 3);
  Send<&TQWRMChartPie::doLegendStyle>(*pie_, 2);
  EXPECT_EQ(Chart()->text(QAccessible::Description),
            "Frame FLAT; pie PIE_3D, opaque, slice 3 pulled out; legend RIGHT, RECTSHADOW");

  // This pointer is kept on purpose across the change of data: once the pie has three slices it
  // must still answer isValid, with false.
  QAccessibleInterface* fourth = Chart()->child(3);
  ASSERT_TRUE(fourth);
  EXPECT_TRUE(fourth->isValid());
  // Molоко (Windows-1251) and a nameless slice; a negative value has no share.
  TData data = TData::String("\xCC\xEE\xEB\xEE\xEA\xEE;10;255\r\n;30;1\r\nc;-5;2\r\n");
  // The sum is 10 + 30 = 40, because -5 adds nothing, which gives 25 % and 75 %. The empty second
  // name becomes "Slice 2", numbered from 1.
  pie_->doSetDataStr(data, 0);
  EXPECT_EQ(SliceNames(), (std::vector<QString>{QString::fromUtf8("Молоко, 10, 25 %"),
                                                "Slice 2, 30, 75 %", "c, -5, 0 %"}));
  EXPECT_EQ(Chart()->childCount(), 3);
  EXPECT_FALSE(fourth->isValid()) << "a slice past the last one is gone";

  // A new count replaces the three slices by six random ones with fresh labels, so the names set
  // from the data text are gone as well.
  Send<&TQWRMChartPie::doCount>(*pie_, 6);
  ASSERT_EQ(Chart()->childCount(), 6);
  EXPECT_TRUE(SliceNames()[5].startsWith("Label6, "));
  Send<&TQWRMChartPie::doCount>(*pie_, 0);
  EXPECT_EQ(Chart()->childCount(), 0);
  EXPECT_TRUE(SliceNames().empty());
}

TEST_F(ChartAccessibleTest, EitherElementMayGoFirst) {
  ASSERT_EQ(Chart()->childCount(), 4);
  // The host outlives its pie here and must stop using it: the children vanish, and the
  // description shrinks to the frame alone.
  pie_.reset();
  EXPECT_EQ(Chart()->childCount(), 0) << "a gone series has no slices to read";
  EXPECT_EQ(Chart()->text(QAccessible::Description), "Frame 3DLIGHT");

  // A new pie on the same host has to bring the slices back before the opposite order, host first,
  // is tried.
  pie_ = MakeMainPie();
  pie_->Chart = host_.get();
  pie_->InitSeries();
  ASSERT_EQ(Chart()->childCount(), 4);
  host_.reset();
  // The pie no longer reaches the gone host: its methods change only itself.
  TData five = TData::Integer(5);
  pie_->doCount(five, 7);
  EXPECT_EQ(pie_->ActiveChart(), nullptr);
  // The count and the random values are still updated without a host; just the engine and the
  // chart are out of reach.
  EXPECT_EQ(pie_->Count, 5);
  EXPECT_EQ(pie_->Values().size(), 5u);
}
