#include "PieOnHost.h"

#include "DeferredInit.h"
#include "Dispatch.h"
#include "SysColors.h"
#include "TClassMainForm_3B6FB70.h"

namespace bench {

PieOnHost::PieOnHost() : engine_(), model_(), form_(), host_(&form_), pie_() {
  form_.Width = 500;
  form_.Height = 420;
  form_.Init();

  // The host and the pie as the main window's scheme sets them up.
  TClassMainForm_3B6FB70::SetUpChartHost(host_);
  host_.Init();
  TClassMainForm_3B6FB70::SetUpPieSeries(pie_);
  pie_.Chart = host_.ChartInterface();

  SetEventDelivery(true);
  RunDeferredInits();
}

}  // namespace bench
