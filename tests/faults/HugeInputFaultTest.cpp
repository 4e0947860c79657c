// Inputs far larger or stranger than a user would give: a title of a million
// characters, a data string of a million lines, table cells holding every
// byte value, and the main window squeezed to a single pixel.

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <charconv>

#include "DataString.h"
#include "FaultFixture.h"
#include "QtText.h"
#include "TClassChildForm_33D03B0.h"
#include "TextRules.h"
#include "TQWMainForm.h"
#include "TQWRMChartPie.h"
#include "TQWStringTable.h"
#include "rmchart.h"

namespace {

using HugeInput = FaultTest;

// The name cell of the row for byte `b`.
std::string NameWithByte(int b) {
  std::string name = "N";
  name.push_back(static_cast<char>(b));
  return name;
}

TEST_F(HugeInput, AMillionCharacterTitleIsCutToWhatTheBoxHolds) {
  auto* box = qobject_cast<QLineEdit*>(Scheme().TitleEdit->Control());
  ASSERT_TRUE(box);
  const std::string million(1'000'000, 'W');
  const size_t held = static_cast<size_t>(box->maxLength());

  // Pasted into the box, then sent to it by a link: both end at the box's limit.
  PasteInto(Scheme().TitleEdit, QString::fromStdString(million));
  Settle();
  EXPECT_EQ(Scheme().ChartHost->CaptionText(), million.substr(0, held));
  TData linked = TData::String(million + "!");
  Scheme().TitleEdit->doText(linked, 0);
  Settle();
  const auto trace = TakeTrace();
  EXPECT_EQ(Scheme().ChartHost->CaptionText(), million.substr(0, held));
  EXPECT_EQ(LastResult(trace, "RMC_SETCAPTIONTEXT("), RMC_OK);
  EXPECT_EQ(LastResult(trace, "RMC_DRAW("), RMC_OK);
  EXPECT_TRUE(Responsive());
}

TEST_F(HugeInput, AMillionLineDataStringIsTakenWhole) {
  constexpr int kLines = 1'000'000;
  std::string text;
  text.reserve(static_cast<size_t>(kLines) * 16);
  // Written in place: a million lines of temporaries would cost more than
  // the pie takes to read them.
  char number[16];
  const auto append = [&](int n) {
    const auto end = std::to_chars(number, number + sizeof number, n).ptr;
    text.append(number, end);
  };
  for (int i = 0; i < kLines; ++i) {
    text += 'S';
    append(i);
    text += ';';
    append(i % 97 + 1);
    text += ';';
    append(i * 37 % 0xFFFFFF);
    text += "\r\n";
  }
  TData value = TData::String(text);
  Scheme().PieSeries->doSetDataStr(value, 0);
  Settle();

  const auto trace = TakeTrace();
  EXPECT_EQ(Scheme().PieSeries->SliceCount(), kLines);
  EXPECT_EQ(LastResult(trace, "RMC_SETSERIESDATA("), RMC_OK) << "every slice is accepted";
  EXPECT_EQ(LastResult(trace, "RMC_SETSINGLEBARCOLORS("), RMC_OK);
  EXPECT_EQ(LastResult(trace, "RMC_SETSERIESDATARANGE("), RMC_OK);
  EXPECT_EQ(LastResult(trace, "RMC_SETLEGENDTEXT("), RMC_OK) << "the legend of a million labels";
  EXPECT_EQ(LastResult(trace, "RMC_DRAW("), RMC_OK);
  EXPECT_FALSE(Picture().isNull());
  EXPECT_TRUE(Responsive());
}

TEST_F(HugeInput, TableCellsWithEveryByteValueReachThePie) {
  OpenDataEntry();
  TClassChildForm_33D03B0* entry = DataEntryScheme();
  TQWStringTable* table = entry->SliceTable;
  const int32_t first = table->RowCount();
  for (int b = 1; b <= 255; ++b) {
    std::string text = NameWithByte(b);
    text.append(";").append(std::to_string(b)).append(";").append(std::to_string(b * 65793));
    TData row = TData::String(text);
    table->doAddRow(row, 0);
  }
  Settle();
  ASSERT_EQ(table->RowCount(), first + 255);
  auto* tree = qobject_cast<QTreeWidget*>(table->Control());
  ASSERT_TRUE(tree);
  std::string expected;
  for (int32_t r = 0; r < table->RowCount(); ++r) {
    std::string line;
    ASSERT_TRUE(table->RowText(r, line));
    expected.append(line).append("\r\n");
    if (r < first) continue;
    const int b = r - first + 1;
    if (b == ';') continue;  // the separator itself cuts the cell
    const std::string name = NameWithByte(b);
    EXPECT_EQ(table->RowCells(r).at(0), name) << "byte " << b << " is kept";
    EXPECT_EQ(tree->topLevelItem(r)->text(0), FromCp1251(name)) << "byte " << b << " is shown";
  }

  TakeTrace();
  Click(entry->SetDataButton);
  Settle();
  const auto trace = TakeTrace();
  EXPECT_EQ(Scheme().PieSeries->SliceCount(), static_cast<int32_t>(CutIntoLines(expected).size()))
      << "one slice per line of the rows' text";
  EXPECT_EQ(LastResult(trace, "RMC_SETSERIESDATA("), RMC_OK);
  EXPECT_EQ(LastResult(trace, "RMC_SETLEGENDTEXT("), RMC_OK);
  EXPECT_EQ(LastResult(trace, "RMC_DRAW("), RMC_OK);
  EXPECT_FALSE(entry->DataForm->Control()->isVisible()) << "the window hides after sending";
  EXPECT_TRUE(Responsive());
}

TEST_F(HugeInput, AOnePixelMainWindowGrowsBackToTheSameLayout) {
  QWidget* window = Scheme().MainWindow->Control();
  const QSize size = window->size();
  std::vector<QWidget*> controls;
  for (QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) controls.push_back(c);
  ASSERT_GE(controls.size(), 20u);
  std::vector<QRect> places;
  for (QWidget* c : controls) places.push_back(c->geometry());
  const QImage picture = Picture();

  TakeTrace();
  window->resize(1, 1);
  Settle();
  EXPECT_TRUE(Responsive());
  // The chart host squeezed below its own frame has no client area: the
  // chart is sized to nothing, not refused a negative size.
  EXPECT_EQ(Scheme().ChartHost->ClientWidth(), 0);
  EXPECT_EQ(LastResult(TakeTrace(), "RMC_SETCTRLSIZE("), RMC_OK);
  window->resize(size);
  Settle();

  EXPECT_EQ(window->size(), size);
  for (size_t i = 0; i < controls.size(); ++i) {
    EXPECT_EQ(controls[i]->geometry(), places[i]) << controls[i]->metaObject()->className();
  }
  EXPECT_EQ(Picture().size(), picture.size());
  EXPECT_EQ(Picture(), picture) << "the same chart at the same size";
  EXPECT_TRUE(Responsive());
}

}  // namespace
