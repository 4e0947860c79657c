#pragma once
// The main window scheme: the elements of the main window in creation order
// with their settings, the links between them, and the final steps. The
// elements are freed in exactly the reverse order of their creation.

#include <cstdint>

#include "SchemeElements.h"
#include "TEventLink.h"
#include "TQWButton.h"
#include "TQWCheckBox.h"
#include "TQWComboBox.h"
#include "TQWCounterEx.h"
#include "TQWEdit.h"
#include "TQWHub.h"
#include "TQWLabel.h"
#include "TQWMainForm.h"
#include "TQWMultiElement.h"
#include "TQWODialog.h"
#include "TQWRMChart.h"
#include "TQWRMChartPie.h"
#include "TQWSDialog.h"
#include "TQWUpDown.h"
#include "TScheme.h"

class TClassMainForm_3B6FB70 : public TScheme {
 public:
  TClassMainForm_3B6FB70();
  ~TClassMainForm_3B6FB70() override = default;

  // Elements, in creation order.
  TQWMainForm* MainWindow = nullptr;           // 1
  TQWEdit* TitleEdit = nullptr;                 // 2
  TQWRMChart* ChartHost = nullptr;              // 3
  TQWComboBox* ChartStyleBox = nullptr;         // 4
  TQWButton* RandomColorsButton = nullptr;      // 5
  TQWComboBox* PieStyleBox = nullptr;           // 6
  TQWCheckBox* LucentCheck = nullptr;           // 7
  TQWCounterEx* ExplodeCounter = nullptr;       // 8
  TQWComboBox* LegendAlignBox = nullptr;        // 9
  TQWRMChartPie* PieSeries = nullptr;           // 10
  TQWLabel* LegendAlignLabel = nullptr;         // 11
  TQWComboBox* LegendStyleBox = nullptr;        // 12
  TQWButton* CopyButton = nullptr;              // 13
  TQWLabel* LegendStyleLabel = nullptr;         // 14
  TQWButton* DataStrButton = nullptr;           // 15
  TQWEdit* CountEdit = nullptr;                 // 16
  TQWUpDown* CountUpDown = nullptr;             // 17
  TQWLabel* CountLabel = nullptr;               // 18
  TQWHub* CountHub = nullptr;                   // 19
  TQWMultiElement* DataEntry = nullptr;         // 20
  TQWLabel* FileNameLabel = nullptr;            // 21
  TQWEdit* FileNameEdit = nullptr;              // 22
  TQWButton* SaveButton = nullptr;              // 23
  TQWButton* LoadButton = nullptr;              // 24
  TQWODialog* OpenChartDialog = nullptr;        // 25
  TQWButton* SaveJpgButton = nullptr;           // 26
  TQWSDialog* SaveJpgDialog = nullptr;          // 27

  // The settings of rows 3 (ChartHost, its place included) and 10
  // (PieSeries). The constructor applies them before the host's Init and the
  // pie's deferred start; the chart elements' suites set up their host and
  // pie from the same rows.
  static void SetUpChartHost(TQWRMChart& host);
  static void SetUpPieSeries(TQWRMChartPie& pie);

 private:
  // Where a control sits inside the main window: Left, Top, Width, Height.
  struct Place {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
  };

  // An element from its constructor arguments.
  template <class T, class... Args>
  T* add(Args&&... args) {
    return elements_.Add<T>(std::forward<Args>(args)...);
  }

  // A windowed control inside the main window, placed; its other settings
  // follow, then its Init.
  template <class T>
  T* add(Place place) {
    T* element = elements_.Add<T>(MainWindow);
    element->Left = place.left;
    element->Top = place.top;
    element->Width = place.width;
    element->Height = place.height;
    return element;
  }

  // An event of `source` to `target`'s input method.
  template <auto Method, class T>
  static void link(TEventLink& event, T* target) {
    Link<Method>(event, target);
  }

  // A data point of an element read from `target`'s getter.
  template <auto Getter, class T>
  static void pull(TEventLink& dataPoint, T* target) {
    Link<Getter>(dataPoint, target);
  }

  SchemeElements elements_;
};
