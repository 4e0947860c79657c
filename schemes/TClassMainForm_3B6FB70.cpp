/*
 * Builds the main window of a pie chart demo: a column of controls on the left, the title and the
 * chart on the right. After the elements come the links, which carry the program's whole
 * behaviour. Events about the picture as a whole, such as title, style, clipboard and files, go to
 * ChartHost, and those about slices and legend go to PieSeries. Last, the pie is given its chart
 * and the data entry scheme is created, whose text comes back to the pie through DataEntry.
 */
#include "TClassMainForm_3B6FB70.h"

#include "SysColors.h"
#include "TClassChildForm_33D03B0.h"

// MainWindow has to be first, because the placing form of add passes it as the parent of each
// control. The calls with a braced list pick that form, since a braced list cannot be deduced as
// an argument of the general one. Links take pointers to finished elements, so they follow the
// last add.
TClassMainForm_3B6FB70::TClassMainForm_3B6FB70() {
  // Elements, in creation order, each with its settings before its window.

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

  // 2 TitleEdit
  TitleEdit = add<TQWEdit>({.left = 135, .top = 15, .width = 350, .height = 20});
  // The title keeps its right edge in line with the chart's: both end at 135 + 350 = 485 and both
  // are anchored right.
  TitleEdit->AnchorRight = true;
  TitleEdit->Color = clWindow;
  TitleEdit->Border = 0;
  // The same text as the host's Caption in SetUpChartHost, so that the edit shows the title the
  // chart starts with.
  TitleEdit->InitialText = "Qwelt RMChart demo PieChart";
  TitleEdit->NumberMode = false;
  TitleEdit->AccessibleName = "Title";
  TitleEdit->Init();

  // 3 ChartHost
  ChartHost = add<TQWRMChart>(MainWindow);
  SetUpChartHost(*ChartHost);
  ChartHost->Init();

  // 4 ChartStyleBox
  ChartStyleBox = add<TQWComboBox>({.left = 10, .top = 15, .width = 110, .height = 21});
  ChartStyleBox->Color = clWindow;
  // The order of the entries matches the style numbers: counted from 0, entry 3 is 3DLIGHT, the
  // CtrlStyle that SetUpChartHost starts with.
  ChartStyleBox->Items = "FLAT\r\nFLATSHADOW\r\n3D\r\n3DLIGHT\r\nIMAGE\r\nIMAGETILED";
  ChartStyleBox->AccessibleName = "Chart style";
  ChartStyleBox->Init();

  // 5 RandomColorsButton
  RandomColorsButton = add<TQWButton>({.left = 10, .top = 65, .width = 110, .height = 20});
  RandomColorsButton->Caption = "Random colors";
  RandomColorsButton->Init();

  // 6 PieStyleBox
  PieStyleBox = add<TQWComboBox>({.left = 10, .top = 95, .width = 110, .height = 21});
  PieStyleBox->Color = clWindow;
  PieStyleBox->Items =
      "PIE_FLAT\r\nPIE_GRADIENT\r\nPIE_3D\r\nPIE_3D_GRADIENT\r\nDONUT_FLAT\r\nDONUT_GRADIENT\r\n"
      "DONUT_3D\r\nDONUT_3D_GRADIENT";
  PieStyleBox->AccessibleName = "Pie style";
  PieStyleBox->Init();

  // 7 LucentCheck
  LucentCheck = add<TQWCheckBox>({.left = 10, .top = 200, .width = 105, .height = 20});
  LucentCheck->Color = clBtnFace;
  LucentCheck->Caption = "Lucent";
  // Agrees with Lucent = 1 in SetUpPieSeries; change both, or the box shows a state the pie is not
  // in.
  LucentCheck->Checked = true;
  LucentCheck->Init();

  // 8 ExplodeCounter
  ExplodeCounter = add<TQWCounterEx>();
  // Each mouse press on the chart steps this counter, and its value goes on to the pie's doExplode
  // (links 2 and 7). Value 0 lies one step below Min, so that counting begins at 1. Max 4 is the
  // starting slice count, and link 15 keeps it in step with later changes.
  ExplodeCounter->Min = 1;
  ExplodeCounter->Max = 4;
  ExplodeCounter->Step = 1;
  ExplodeCounter->CountDown = false;
  ExplodeCounter->Value = 0;

  // 9 LegendAlignBox
  LegendAlignBox = add<TQWComboBox>({.left = 10, .top = 135, .width = 110, .height = 21});
  LegendAlignBox->Color = clWindow;
  LegendAlignBox->Items =
      "NONE\r\nTOP\r\nLEFT\r\nRIGHT\r\nBOTTOM\r\nUL\r\nUR\r\nLL\r\nLR\r\nONVLABELS\r\nCUSTOM\r\n"
      "CUSTOM_TOP\r\nCUSTOM_LEFT\r\nCUSTOM_RIGHT\r\nCUSTOM_BOTTOM\r\nCUSTOM_UL\r\nCUSTOM_UR\r\n"
      "CUSTOM_LL\r\nCUSTOM_LR\r\nCUSTOM_CENTER\r\nCUSTOM_CR\r\nCUSTOM_CL";
  LegendAlignBox->Init();

  // 10 PieSeries
  PieSeries = add<TQWRMChartPie>();
  SetUpPieSeries(*PieSeries);

  // 11 LegendAlignLabel
  LegendAlignLabel = add<TQWLabel>({.left = 10, .top = 120, .width = 66, .height = 17});
  LegendAlignLabel->Color = clBtnFace;
  LegendAlignLabel->Caption = "Legend Align";
  LegendAlignLabel->AutoSize = true;
  LegendAlignLabel->Names(LegendAlignBox);
  LegendAlignLabel->Init();

  // 12 LegendStyleBox
  LegendStyleBox = add<TQWComboBox>({.left = 10, .top = 175, .width = 110, .height = 21});
  LegendStyleBox->Color = clWindow;
  LegendStyleBox->Items = "NORECT\r\nRECT\r\nRECTSHADOW\r\nROUNDRECT\r\nROUNDRECTSHADOW";
  LegendStyleBox->Init();

  // 13 CopyButton
  CopyButton = add<TQWButton>({.left = 10, .top = 40, .width = 110, .height = 20});
  CopyButton->Caption = "doCopyClipboard";
  CopyButton->Init();

  // 14 LegendStyleLabel
  LegendStyleLabel = add<TQWLabel>({.left = 10, .top = 160, .width = 61, .height = 17});
  LegendStyleLabel->Color = clBtnFace;
  LegendStyleLabel->Caption = "Legend rect";
  LegendStyleLabel->AutoSize = true;
  LegendStyleLabel->Names(LegendStyleBox);
  LegendStyleLabel->Init();

  // 15 DataStrButton
  DataStrButton = add<TQWButton>({.left = 10, .top = 250, .width = 110, .height = 20});
  DataStrButton->Caption = "doSetDataStr";
  // The value that opens the data entry window: it goes through DataEntry's input and the hosted
  // port to that window's doSetVisible. The 0 sent by HideForm over there is its counterpart.
  DataStrButton->Value = TData::Integer(1);
  DataStrButton->Init();

  // 16 CountEdit
  CountEdit = add<TQWEdit>({.left = 10, .top = 225, .width = 50, .height = 20});
  CountEdit->Color = clWindow;
  CountEdit->Border = 0;
  CountEdit->InitialText = "4";
  CountEdit->NumberMode = true;
  CountEdit->Init();

  // 17 CountUpDown
  CountUpDown = add<TQWUpDown>({.left = 60, .top = 225, .width = 20, .height = 20});
  CountUpDown->Color = clBtnFace;
  CountUpDown->Min = 3;
  CountUpDown->Max = 10;
  // Starts at the number in CountEdit, which is also the pie's Count, so that the first step up
  // leads from 4 to 5. With any other start the number would jump.
  CountUpDown->Position = 4;
  CountUpDown->Increment = 1;
  CountUpDown->AccessibleName = "Slice count";
  CountUpDown->Init();

  // 18 CountLabel
  CountLabel = add<TQWLabel>({.left = 85, .top = 225, .width = 32, .height = 17});
  CountLabel->Color = clBtnFace;
  CountLabel->Caption = "Count";
  CountLabel->AutoSize = true;
  CountLabel->Names(CountEdit);
  CountLabel->Init();

  // 19 CountHub
  CountHub = add<TQWHub>(2);

  // 20 DataEntry: hosts the data entry scheme, built when its creator is set
  DataEntry = add<TQWMultiElement>(MainWindow, this, 1, 0);
  // The counts 1 and 0 above are those HostPort is created with in the hosted scheme; link 16 uses
  // the single output, number 0.
  DataEntry->CreationMode = 0;

  // 21 FileNameLabel
  FileNameLabel = add<TQWLabel>({.left = 10, .top = 275, .width = 48, .height = 17});
  FileNameLabel->Color = clBtnFace;
  FileNameLabel->Caption = "FileName";
  FileNameLabel->AutoSize = false;
  FileNameLabel->Init();

  // 22 FileNameEdit
  FileNameEdit = add<TQWEdit>({.left = 10, .top = 290, .width = 110, .height = 20});
  FileNameEdit->Color = clWindow;
  FileNameEdit->Border = 0;
  // No event of this edit is linked. The chart reads the name through its FileNameData point.
  FileNameEdit->InitialText = "MyPieChart.rmc";
  FileNameEdit->NumberMode = false;
  FileNameEdit->Init();
  FileNameLabel->Names(FileNameEdit);  // the label stands above, made first

  // 23 SaveButton
  SaveButton = add<TQWButton>({.left = 10, .top = 315, .width = 110, .height = 20});
  SaveButton->Caption = "Save Chart to File";
  SaveButton->Init();

  // 24 LoadButton
  LoadButton = add<TQWButton>({.left = 10, .top = 340, .width = 110, .height = 20});
  LoadButton->Caption = "Load from file";
  LoadButton->Init();

  // 25 OpenChartDialog: does not validate the typed name
  OpenChartDialog = add<TQWODialog>();
  OpenChartDialog->Title = "Select chart file";
  OpenChartDialog->Filter = "Rmc Chart file|*.rmc";
  OpenChartDialog->InitialDir = ".";
  OpenChartDialog->FileName = "nul";
  OpenChartDialog->Options = 0;

  // 26 SaveJpgButton
  SaveJpgButton = add<TQWButton>({.left = 10, .top = 380, .width = 110, .height = 20});
  SaveJpgButton->Caption = "Save to jpg file";
  SaveJpgButton->Init();

  // 27 SaveJpgDialog: the platform's default save options
  SaveJpgDialog = add<TQWSDialog>();
  SaveJpgDialog->Title = "Save JPG file";
  SaveJpgDialog->Filter = "Graphic jpg file|*.jpg";
  SaveJpgDialog->InitialDir = ".";
  SaveJpgDialog->FileName = "MyChart_JPG";
  // The platform's default options ask for an existing file as well, which
  // refuses every new name; the export always writes MyChart.jpg whatever
  // name is chosen, so this dialog drops that one requirement.
  SaveJpgDialog->Options = kAskBeforeOverwrite | kFolderMustExist;

  // Event links, in table order; the data links come between the first two.
  link<&TQWRMChart::doCaption>(TitleEdit->onChange, ChartHost);                 // 1
  pull<&TQWEdit::Text>(ChartHost->CaptionData, TitleEdit);
  pull<&TQWEdit::Text>(ChartHost->FileNameData, FileNameEdit);
  // The chart is its own source for the JPG size: both getters are called on ChartHost itself,
  // whose size can change because it is anchored on the right and at the bottom.
  pull<&TQWRMChart::ChartWidth>(ChartHost->JPGWidthData, ChartHost);
  pull<&TQWRMChart::ChartHeight>(ChartHost->JPGHeightData, ChartHost);
  link<&TQWCounterEx::doNext>(ChartHost->onMouseDown, ExplodeCounter);          // 2
  link<&TQWRMChart::doCtrlStyle>(ChartStyleBox->onSelect, ChartHost);           // 3
  link<&TQWRMChartPie::doRandomColors>(RandomColorsButton->onClick, PieSeries); // 4
  link<&TQWRMChartPie::doPieStyle>(PieStyleBox->onSelect, PieSeries);           // 5
  link<&TQWRMChartPie::doLucent>(LucentCheck->onCheck, PieSeries);              // 6
  link<&TQWRMChartPie::doExplode>(ExplodeCounter->onNext, PieSeries);           // 7
  link<&TQWRMChartPie::doLegendAlign>(LegendAlignBox->onSelect, PieSeries);     // 8
  link<&TQWRMChartPie::doLegendStyle>(LegendStyleBox->onSelect, PieSeries);     // 9
  link<&TQWRMChart::doCopyClipboard>(CopyButton->onClick, ChartHost);           // 10
  link<&TQWMultiElement::doInput>(DataStrButton->onClick, DataEntry);           // 11
  // The count travels in one direction: arrows, edit, hub, then pie and counter. A step from 4 to
  // 5 writes 5 into CountEdit, whose change gives the pie five slices and the counter a Max of 5,
  // so that the new slice gets its turn as well.
  link<&TQWHub::doSplit>(CountEdit->onChange, CountHub);                        // 12
  link<&TQWEdit::doText>(CountUpDown->onPosition, CountEdit);                   // 13
  link<&TQWRMChartPie::doCount>(CountHub->onOut(0), PieSeries);                 // 14
  link<&TQWCounterEx::doMax>(CountHub->onOut(1), ExplodeCounter);               // 15
  link<&TQWRMChartPie::doSetDataStr>(DataEntry->onOutput.at(0), PieSeries);     // 16
  link<&TQWRMChart::doSaveToFile>(SaveButton->onClick, ChartHost);              // 17
  link<&TQWFileDialog::doExecute>(LoadButton->onClick, OpenChartDialog);        // 18
  link<&TQWRMChart::doLoadFromFile>(OpenChartDialog->onExecute, ChartHost);     // 19
  link<&TQWFileDialog::doExecute>(SaveJpgButton->onClick, SaveJpgDialog);       // 20
  link<&TQWRMChart::doSaveToJPG>(SaveJpgDialog->onExecute, ChartHost);          // 21

  // Final steps.
  PieSeries->Chart = ChartHost->ChartInterface();
  // Setting the creator builds the hosted scheme, so it comes after links 11 and 16, when the way
  // in and the way out are both connected.
  DataEntry->SetCreator(&TClassChildForm_33D03B0::Create);
  MainWindow->EnableTabNavigation();
}

// Only assigns settings and creates nothing, so it works for any host, whatever its parent. The
// caller runs Init afterwards.
void TClassMainForm_3B6FB70::SetUpChartHost(TQWRMChart& host) {
  host.Left = 135;
  host.Top = 45;
  host.Width = 350;
  host.Height = 350;
  host.AnchorRight = true;
  host.AnchorBottom = true;
  // The colour 0xFF000001 is too large for an int32_t, and inside braces that would be a narrowing
  // error. The cast keeps the bits and gives -16777215.
  host.Font = {.name = "Comic Sans MS",
               .size = 14,
               .style = 0,
               .color = static_cast<int32_t>(0xFF000001u),  // system colour 1, the desktop
               .charset = 0};
  host.TabPosition = 1;
  host.Border = 1;
  host.ScrollBars = 0;
  host.CtrlStyle = 3;
  host.BgColor = 0;
  host.BgImage = "paper.jpg";
  host.Caption = "Qwelt RMChart demo PieChart";
  host.FileName = "";
  host.JPGFileName = "MyChart.jpg";
  host.JPGWidth = 350;
  host.JPGHeight = 350;
  host.JPGQuality = 75;
}

void TClassMainForm_3B6FB70::SetUpPieSeries(TQWRMChartPie& pie) {
  pie.RandomData = true;
  pie.Separator = std::string(1, ';');  // GCC 12 warns falsely (-Wrestrict) on the literal ";"
  pie.RegionLeft = 10;
  pie.RegionTop = 35;
  pie.RegionWidth = -5;
  pie.RegionHeight = -5;
  pie.RegionFooter = "Qwelt builder software sreate RMChart";
  pie.RegionBorder = 0;
  // Must agree with CountEdit's text, CountUpDown's Position and ExplodeCounter's Max, which all
  // start at 4.
  pie.Count = 4;
  pie.PieStyle = 7;
  pie.PieAlign = 0;
  pie.Explode = -2;
  pie.Lucent = 1;
  pie.StartAngle = 0;
  pie.ValueLabels = 1;
  pie.Legend = true;
  pie.LegendFont = {.name = "Arial", .size = 8, .style = 1, .color = 0, .charset = 1};
  pie.LegendAlign = 5;
  pie.LegendStyle = 0;
  // The first and last bytes are equal (C0), so the colour is the same whether red or blue is
  // stored first.
  pie.LegendColor = 0xC0DCC0;
}
