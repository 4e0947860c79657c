// What the user sees in the controls once the window is shown: items and
// first selections, texts, captions, the check mark and the up-down.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "ControlTable.h"
#include "MainWindowFixture.h"
#include "UpDownArrows.h"

namespace {

// Reads the items from the real widget, not from the element. If the control is no combo box the
// list comes back empty, so the comparison fails instead of reading through a null pointer.
QStringList ItemsOf(TQWComboBox* box) {
  auto* w = qobject_cast<QComboBox*>(box->Control());
  QStringList items;
  if (!w) return items;
  for (int i = 0; i < w->count(); ++i) items << w->itemText(i);
  return items;
}

// The order is checked as well as the names, since the selection is reported as an index into this
// list. The element's index and the widget's shown text must agree on the first item.
TEST_F(MainWindowTest, ComboBoxesHoldTheirItemsInOrderAndShowTheFirst) {
  BuildAndStart();
  struct Case {
    const char* name;
    TQWComboBox* box;
    QStringList items;
  };
  const std::vector<Case> cases = {
      {"ChartStyleBox", S().ChartStyleBox,
       {"FLAT", "FLATSHADOW", "3D", "3DLIGHT", "IMAGE", "IMAGETILED"}},
      {"PieStyleBox", S().PieStyleBox,
       {"PIE_FLAT", "PIE_GRADIENT", "PIE_3D", "PIE_3D_GRADIENT", "DONUT_FLAT", "DONUT_GRADIENT",
        "DONUT_3D", "DONUT_3D_GRADIENT"}},
      {"LegendAlignBox", S().LegendAlignBox,
       {"NONE",          "TOP",          "LEFT",          "RIGHT",         "BOTTOM",
        "UL",            "UR",           "LL",            "LR",            "ONVLABELS",
        "CUSTOM",        "CUSTOM_TOP",   "CUSTOM_LEFT",   "CUSTOM_RIGHT",  "CUSTOM_BOTTOM",
        "CUSTOM_UL",     "CUSTOM_UR",    "CUSTOM_LL",     "CUSTOM_LR",     "CUSTOM_CENTER",
        "CUSTOM_CR",     "CUSTOM_CL"}},
      {"LegendStyleBox", S().LegendStyleBox,
       {"NORECT", "RECT", "RECTSHADOW", "ROUNDRECT", "ROUNDRECTSHADOW"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* w = qobject_cast<QComboBox*>(c.box->Control());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ItemsOf(c.box), c.items);
    EXPECT_EQ(c.box->ItemIndex(), 0);
    EXPECT_EQ(w->currentText(), c.items.front());
    EXPECT_FALSE(w->isEditable()) << "a drop-down list";
  }
}

// Checks both directions: a control without a row fails by its name, and a row whose control is
// not a direct child of the window makes the two counts differ.
TEST_F(MainWindowTest, TheControlTableLeavesNoControlOfTheWindowOut) {
  Build();
  const std::vector<ControlRow> rows = ControlRows(S());
  int controls = 0;
  for (QWidget* child : Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;  // the data entry window and the dialogs
    ++controls;
    const std::string name = ControlName(S(), child);
    // The lookup answers with a bracketed class name for a widget it does not know. The child is
    // not null, so the name has at least one character and front() is valid.
    EXPECT_EQ(name.front() == '(', false) << name << " has no row in the control table";
  }
  EXPECT_EQ(controls, static_cast<int>(rows.size()));
}

// The text each control shows once the window is up, as its widget shows it
// and, for the edits, as the element reports it.
TEST_F(MainWindowTest, EveryControlShowsItsTextFromTheTable) {
  BuildAndStart();
  for (const ControlRow& row : ControlRows(S())) {
    SCOPED_TRACE(row.name);
    QWidget* w = row.element->Control();
    ASSERT_NE(w, nullptr);
    // The kind of widget decides how the text is read. The chart host and the up-down match none
    // of the kinds and end in the last branch, where the table's text must be empty.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(edit->text(), QString::fromStdString(row.text));
      TData value;
      // The cast is unchecked, so it relies on every row whose widget is a line edit holding an
      // edit element. That is true of the title, count and file name rows.
      static_cast<TQWEdit*>(row.element)->Text(value, 0);
      EXPECT_EQ(value.text, row.text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_EQ(button->text(), QString::fromStdString(row.text));
      EXPECT_TRUE(button->icon().isNull()) << "no picture";
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(label->text(), QString::fromStdString(row.text));
      EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
      EXPECT_EQ(box->currentText(), QString::fromStdString(row.text));
    } else {
      EXPECT_EQ(row.text, "") << "a control that shows no text";
    }
  }
}

TEST_F(MainWindowTest, OnlyTheCountEditReadsNumbersAndOnlyDataStrButtonSendsAValue) {
  BuildAndStart();
  EXPECT_FALSE(S().TitleEdit->NumberMode);
  EXPECT_TRUE(S().CountEdit->NumberMode);
  EXPECT_FALSE(S().FileNameEdit->NumberMode);
  // The kind is checked before the number, so that a 1 held in some other form would not pass.
  EXPECT_EQ(S().DataStrButton->Value.Kind(), kInteger);
  EXPECT_EQ(S().DataStrButton->Value.integer, 1);
  EXPECT_EQ(S().RandomColorsButton->Value.Kind(), kNull);
}

// The position is kept twice, in the arrows' widget and in the element, and both must start at 4,
// the same number the count box shows.
TEST_F(MainWindowTest, LucentStartsCheckedAndTheUpDownAtFourWithinThreeToTen) {
  BuildAndStart();
  auto* check = qobject_cast<QCheckBox*>(S().LucentCheck->Control());
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->isChecked());
  EXPECT_TRUE(S().LucentCheck->IsChecked());

  auto* arrows = dynamic_cast<UpDownArrows*>(S().CountUpDown->Control());
  ASSERT_NE(arrows, nullptr);
  EXPECT_EQ(arrows->Position(), 4);
  EXPECT_EQ(arrows->Minimum(), 3);
  EXPECT_EQ(arrows->Maximum(), 10);
  EXPECT_EQ(S().CountUpDown->Position, 4);
  // The arrows take no focus, which is why the expected Tab order has no entry for them.
  EXPECT_EQ(arrows->focusPolicy(), Qt::NoFocus);
}

// The window is built but not started, so these values come from building alone. The counter's
// upper limit of 4 equals the first count, and its value of 0 still lies below its lower limit of
// 1.
TEST_F(MainWindowTest, WindowlessElementsHaveTheirSettings) {
  Build();
  EXPECT_EQ(S().ExplodeCounter->Min, 1);
  EXPECT_EQ(S().ExplodeCounter->Max, 4);
  EXPECT_EQ(S().ExplodeCounter->Value, 0);
  EXPECT_EQ(S().OpenChartDialog->Title, "Select chart file");
  EXPECT_EQ(S().OpenChartDialog->Filter, "Rmc Chart file|*.rmc");
  EXPECT_EQ(S().OpenChartDialog->FileName, "nul");
  EXPECT_EQ(S().SaveJpgDialog->Title, "Save JPG file");
  EXPECT_EQ(S().SaveJpgDialog->Filter, "Graphic jpg file|*.jpg");
  EXPECT_EQ(S().SaveJpgDialog->FileName, "MyChart_JPG");
  // Compares pointers: the series must refer to this very chart host, not to another one with
  // equal settings.
  EXPECT_EQ(S().PieSeries->Chart, S().ChartHost);
}

}  // namespace
