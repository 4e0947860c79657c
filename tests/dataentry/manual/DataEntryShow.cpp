// Shows the data entry window over a stand-in main window, for a look by
// eye: run it on a display, optionally with "--edit" (the cell editor open on
// the second row) and a number of seconds after which it ends by itself.
// Whatever "Set data" sends is printed, one line per slice.
#include <QApplication>
#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstring>

#include "Cp1251.h"
#include "DeferredInit.h"
#include "StringTableEditor.h"
#include "TClassChildForm_33D03B0.h"
#include "TQWEditMulti.h"
#include "TQWMainForm.h"
#include "TQWMultiElement.h"
#include "TQWStringTable.h"

namespace {
class Printer : public TElement {
 public:
  void doPrint(TData& value, uint16_t) {
    std::printf("sent:\n%s", Cp1251ToUtf8(ToText(value)).c_str());
    std::fflush(stdout);
  }
};
}  // namespace
QW_METHOD_INDEX(&Printer::doPrint, 0);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bool edit = false;
  int seconds = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--edit") == 0) {
      edit = true;
    } else {
      seconds = std::atoi(argv[i]);
    }
  }

  auto* mainForm = new TQWMainForm();
  mainForm->Caption = "Stand-in main window";
  mainForm->Width = 517;
  mainForm->Height = 448;
  mainForm->Init();
  auto* container = new TQWMultiElement(mainForm, nullptr, 1, 0);
  Printer printer;
  Link<&Printer::doPrint>(container->onOutput[0], &printer);
  container->SetCreator(&TClassChildForm_33D03B0::Create);
  auto* scheme = static_cast<TClassChildForm_33D03B0*>(container->Port()->Scheme());
  mainForm->StartMainWindow();

  // After the fill, open the window as the main window's button would.
  QTimer::singleShot(600, [&] {
    TData one = TData::Integer(1);
    container->doInput(one, 0);
    if (edit) {
      scheme->SliceTable->SelectRow(1);
      scheme->SliceTable->Editor()->Open();
    }
  });
  if (seconds > 0) QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
  QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
  const int rc = app.exec();
  delete container;
  delete mainForm;
  return rc;
}
