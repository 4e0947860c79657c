#include "TClassMainForm_3B6FB70.h"

#include "SysColors.h"

TClassMainForm_3B6FB70::TClassMainForm_3B6FB70() {
  // 1 MainWindow
  MainWindow = add<TQWMainForm>();
  MainWindow->Caption = "RMChart v1.0";
  MainWindow->Width = 517;
  MainWindow->Height = 448;
  MainWindow->BorderStyle = 2;
  MainWindow->Icon = "QWIC";
  MainWindow->ClientSizeSwitch = false;
  MainWindow->Color = clBtnFace;
  MainWindow->Font = {.name = "MS Sans Serif", .size = 8, .style = 0, .color = 0, .charset = 1};
  MainWindow->Border = 1;
  MainWindow->Opacity = 255;
  MainWindow->PositionKey = "";
  MainWindow->Visible = true;
  MainWindow->Init();

  // final steps
  MainWindow->EnableTabNavigation();
}
