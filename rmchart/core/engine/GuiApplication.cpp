#include "core/engine/GuiApplication.h"

#include <QApplication>
#include <QGuiApplication>
#include <mutex>

namespace rmc {

bool HaveGuiApplication() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

namespace {

// argc and argv must outlive the application: static storage. "-platform"
// wins over QT_QPA_PLATFORM.
int privateArgc = 3;
char privateName[] = "rmchart";
char platformFlag[] = "-platform";
char platformName[] = "offscreen";
char* privateArgv[] = {privateName, platformFlag, platformName, nullptr};

}  // namespace

bool EnsureGuiApplication() {
  if (HaveGuiApplication()) return true;
  static std::mutex making;
  std::lock_guard lock(making);
  if (QCoreApplication::instance() != nullptr) return HaveGuiApplication();
  // Held by a static pointer, so a leak checker sees it as still in use.
  static QGuiApplication* privateApplication = nullptr;
  privateApplication = new QGuiApplication(privateArgc, privateArgv);
  return privateApplication != nullptr;
}

bool HaveWidgetApplication() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace rmc
