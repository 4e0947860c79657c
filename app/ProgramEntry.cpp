#include "ProgramEntry.h"

#include <QAbstractButton>
#include <QTimer>

#include "CaptionRoom.h"
#include "QtText.h"
#include "TClassMainForm_3B6FB70.h"
#include "TQWApplication.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
  return arguments;
}

bool WantsMadeWithNotice(const std::vector<std::string>& arguments) {
  return !arguments.empty() && arguments.front() == "/iq";
}

int ProgramEntry(const std::vector<std::string>& arguments, const ProgramRoads& roads) {
  if (WantsMadeWithNotice(arguments)) {
    if (roads.showNotice) roads.showNotice();
  } else if (roads.runDemonstration) {
    roads.runDemonstration();
  }
  return 0;
}

std::unique_ptr<QMessageBox> MakeMadeWithNotice() {
  // The text is held as the program holds every text, in Windows-1251.
  const std::string text = Cp1251FromUtf8("Сделано в Qwelt.");
  auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Qwelt Info"),
                                           FromCp1251(text), QMessageBox::Ok);
  // A plain OK button, as the system's own message box has.
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->setIcon(QIcon());
  WidenForWholeCaption(*box);
  return box;
}

bool NoticeClosesByItself() { return qEnvironmentVariableIntValue("RMCHART_NOTICE_AUTOCLOSE") == 1; }

void ShowMadeWithNotice() {
  const std::unique_ptr<QMessageBox> box = MakeMadeWithNotice();
  // For unattended runs (the install test, scripted checks): the notice is
  // shown and its loop runs as always, then it is dismissed as if OK was
  // pressed once the loop is idle.
  if (NoticeClosesByItself()) QTimer::singleShot(0, box.get(), [b = box.get()] { b->accept(); });
  box->exec();
}

void RunDemonstration() {
  const auto scheme = std::make_unique<TClassMainForm_3B6FB70>();
  scheme->MainWindow->StartMainWindow();
  TQWApplication::RunMessageLoop();
}
