/*
 * Builds a hosted window in which a table of slices is filled from a list and sent out again as
 * one text. The constructor creates the elements first and links them afterwards, and from then on
 * events drive the work. The timer's tick makes FillEnum read DefaultRows and add each line to
 * SliceTable. A press of the button goes through SetDataHub, which empties OutLines, refills it
 * from the table, sends its text through HostPort and hides the window.
 */
#include "TClassChildForm_33D03B0.h"

#include "QtText.h"
#include "SysColors.h"
#include "TEventLink.h"
#include "TQWArrayEnum.h"
#include "TQWButton.h"
#include "TQWDoData.h"
#include "TQWEditMulti.h"
#include "TQWHub.h"
#include "TQWLabel.h"
#include "TQWMainForm.h"
#include "TQWMultiElement.h"
#include "TQWStrList.h"
#include "TQWStringTable.h"
#include "TQWTimer.h"

namespace {
const TFontRec kFont{.name = "MS Sans Serif", .size = 8, .style = 0, .color = 0, .charset = 1};

// A control inside the data entry window: placed, anchored left and top,
// enabled, visible, in the window's font.
template <class T>
void Place(T* control, int32_t left, int32_t top, int32_t width, int32_t height) {
  control->Left = left;
  control->Top = top;
  control->Width = width;
  control->Height = height;
  control->AnchorLeft = true;
  control->AnchorTop = true;
  control->AnchorRight = false;
  control->AnchorBottom = false;
  control->Enabled = true;
  control->Visible = true;
  control->Font = kFont;
}
}  // namespace

TQWEditMulti* TClassChildForm_33D03B0::Create(TQWMultiElement*, TQWWin* parentControl,
                                              TScheme* owner) {
  // The container takes the scheme over through the port.
  auto* scheme = new TClassChildForm_33D03B0(parentControl, owner);
  // Only the port is returned. The constructor has already passed the scheme to it with Join, so
  // the scheme stays reachable although no pointer to it is kept here.
  return scheme->HostPort;
}

TClassChildForm_33D03B0::TClassChildForm_33D03B0(TQWWin* parentControl, TScheme* owner)
    : owner_(owner) {
  // 1 DataForm
  DataForm = parentControl ? add<TQWMainForm>(parentControl) : add<TQWMainForm>();
  DataForm->Caption = "Data from string";
  DataForm->Left = 35;
  DataForm->Top = 105;
  DataForm->Width = 342;
  DataForm->Height = 219;
  DataForm->BorderStyle = 3;
  DataForm->Color = clBtnFace;
  DataForm->Font = kFont;
  DataForm->Icon = "QWIC";
  // The window starts hidden. A value arriving at HostPort's input sets its visibility (link 1),
  // and the 0 that HideForm sends puts it away again (link 14).
  DataForm->Visible = false;
  DataForm->Opacity = 255;
  DataForm->ClientSizeSwitch = false;
  DataForm->PositionKey = "";
  DataForm->AnchorLeft = true;
  DataForm->AnchorTop = true;
  DataForm->Enabled = true;
  DataForm->Init();

  // 2 HostPort: one event slot, no data slots
  HostPort = add<TQWEditMulti>(1, 0);

  // 3 HeaderLabel
  HeaderLabel = add<TQWLabel>(DataForm);
  Place(HeaderLabel, 10, 5, 105, 17);
  HeaderLabel->Caption = "Name,data,color bars";
  HeaderLabel->AutoSize = true;
  HeaderLabel->Color = clBtnFace;
  HeaderLabel->Border = 1;
  HeaderLabel->Init();

  // 4 SliceTable
  SliceTable = add<TQWStringTable>(DataForm);
  Place(SliceTable, 10, 25, 315, 125);
  SliceTable->Color = clWindow;
  SliceTable->Border = 0;
  SliceTable->Columns = "Name=150\r\nValue(%)=80\r\nColor=80";
  // The three columns take the three fields of a row: "Мясо;20;65534" splits at the semicolons
  // into name, value and colour. The pie series in the main window is set to the same separator,
  // so change both together.
  SliceTable->Separator = std::string(";");
  SliceTable->Editing = true;
  SliceTable->RowSelect = true;
  SliceTable->AlwaysShowSelection = true;
  SliceTable->GridLines = false;
  SliceTable->HotTrack = true;
  SliceTable->InfoTips = true;
  SliceTable->Init();
  HeaderLabel->Names(SliceTable);  // the header above the table says what its rows are

  // 5 DefaultRows
  DefaultRows = add<TQWStrList>();
  DefaultRows->LoadText(
      Cp1251FromUtf8("Молоко;10;255 \r\nМясо;20;65534\r\nРыба;30;48896 \r\nОвощи;40;16744448"));
  // 6 FillEnum
  FillEnum = add<TQWArrayEnum>();
  FillEnum->Backward = false;
  // 7 OutLines
  OutLines = add<TQWStrList>();
  // 8 CollectEnum
  CollectEnum = add<TQWArrayEnum>();
  CollectEnum->Backward = false;

  // 9 SetDataButton: no fixed value, so a press sends the null value
  SetDataButton = add<TQWButton>(DataForm);
  Place(SetDataButton, 250, 160, 75, 20);
  SetDataButton->Caption = "Set data";
  SetDataButton->Init();

  // 10 SetDataHub: one input, four outputs
  SetDataHub = add<TQWHub>(4);

  // 11 FillTimer: one tick after 300 ms, busy ticks dropped
  FillTimer = add<TQWTimer>();
  FillTimer->SetInterval(300);
  FillTimer->SetEnabled(true);
  // One tick is enough: another would run FillEnum again and add the same four rows a second time.
  FillTimer->SetAutoStop(1);
  FillTimer->DropBusyTicks = true;

  // 12 SendText, 13 HideForm
  SendText = add<TQWDoData>();
  HideForm = add<TQWDoData>();
  HideForm->FixedValue = TData::Integer(0);

  HostPort->Join(this);
  SetPort(HostPort);

  // links, in table order
  Link<&TQWMainForm::doSetVisible>(HostPort->onHostInput[0], DataForm);      // 1
  Link<&TQWStringTable::doAddRow>(FillEnum->onEachItem, SliceTable);         // 2
  Link<&TQWStrList::Lines>(FillEnum->Source, DefaultRows);                   // 3
  Link<&TQWStrList::doAddLine>(CollectEnum->onEachItem, OutLines);           // 4
  Link<&TQWStringTable::Rows>(CollectEnum->Source, SliceTable);              // 5
  Link<&TQWHub::doSplit>(SetDataButton->onClick, SetDataHub);                // 6
  // The output numbers carry the order a press needs: clear, collect, send, hide. Without the
  // clearing first, a second press would send the rows of the first press along with the new ones.
  Link<&TQWStrList::doClearLines>(SetDataHub->onOut(0), OutLines);             // 7
  Link<&TQWArrayEnum::doEnumerate>(SetDataHub->onOut(1), CollectEnum);         // 8
  Link<&TQWDoData::doSend>(SetDataHub->onOut(2), SendText);                    // 9
  Link<&TQWDoData::doSend>(SetDataHub->onOut(3), HideForm);                    // 10
  Link<&TQWArrayEnum::doEnumerate>(FillTimer->onTick, FillEnum);             // 11
  Link<&TQWEditMulti::doHostOutput>(SendText->onSent, HostPort);             // 12
  // The text is read from OutLines, so output 1 must have collected the rows before output 2 sends
  // them.
  Link<&TQWStrList::JoinedText>(SendText->Value, OutLines);                  // 13
  Link<&TQWMainForm::doSetVisible>(HideForm->onSent, DataForm);              // 14

  // final steps
  DataForm->EnableTabNavigation();
  SetMainControl(DataForm);
}

// Clearing in the body frees the elements, HostPort with its pointer to this scheme included,
// while the scheme's own members still exist.
TClassChildForm_33D03B0::~TClassChildForm_33D03B0() { elements_.Clear(); }
