#include "PieOnHost.h"

#include "DeferredInit.h"
#include "Dispatch.h"
#include "SysColors.h"

namespace bench {

PieOnHost::PieOnHost() : engine_(), model_(), form_(), host_(&form_), pie_() {
  form_.Width = 500;
  form_.Height = 420;
  form_.Init();

  host_.Left = 135;
  host_.Top = 45;
  host_.Width = 350;
  host_.Height = 350;
  host_.Font.name = "Comic Sans MS";
  host_.Font.size = 14;
  host_.Font.style = 0;
  host_.Font.color = clBackground;
  host_.Font.charset = 0;
  host_.Border = 1;
  host_.ScrollBars = 0;
  host_.CtrlStyle = 3;
  host_.BgColor = 0;
  host_.BgImage = "paper.jpg";
  host_.Caption = "Qwelt RMChart demo PieChart";
  host_.JPGFileName = "MyChart.jpg";
  host_.JPGWidth = 350;
  host_.JPGHeight = 350;
  host_.JPGQuality = 75;
  host_.Init();

  pie_.RandomData = true;
  pie_.Separator = std::string(1, ';');  // GCC 12 warns falsely (-Wrestrict) on the literal ";"
  pie_.RegionLeft = 10;
  pie_.RegionTop = 35;
  pie_.RegionWidth = -5;
  pie_.RegionHeight = -5;
  pie_.RegionFooter = "Qwelt builder software sreate RMChart";
  pie_.RegionBorder = 0;
  pie_.Count = 4;
  pie_.PieStyle = 7;
  pie_.PieAlign = 0;
  pie_.Explode = -2;
  pie_.Lucent = 1;
  pie_.StartAngle = 0;
  pie_.ValueLabels = 1;
  pie_.Legend = true;
  pie_.LegendFont.name = "Arial";
  pie_.LegendFont.size = 8;
  pie_.LegendFont.style = 1;
  pie_.LegendFont.color = 0;
  pie_.LegendFont.charset = 1;
  pie_.LegendAlign = 5;
  pie_.LegendStyle = 0;
  pie_.LegendColor = 0xC0DCC0;
  pie_.Chart = host_.ChartInterface();

  SetEventDelivery(true);
  RunDeferredInits();
}

}  // namespace bench
