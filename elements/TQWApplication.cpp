#include "TQWApplication.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "ModelState.h"
#include "QtText.h"
#include "TQWMainForm.h"

TQWApplication::TQWApplication() {
  // The loop ends only when the main window closes, not when the last
  // visible window goes (the data entry window may be hidden last).
  if (qApp) QApplication::setQuitOnLastWindowClosed(false);
}

TQWApplication::~TQWApplication() = default;

TQWApplication* TQWApplication::Instance() {
  const ModelState* state = ModelState::Current();
  return state ? static_cast<TQWApplication*>(state->Application()) : nullptr;
}

TQWApplication* TQWApplication::Create() {
  ModelState* state = ModelState::Current();
  if (!state) return nullptr;
  if (!state->Application()) state->SetApplication(std::unique_ptr<TElement>(new TQWApplication()));
  return Instance();
}

void TQWApplication::Destroy() {
  ModelState* state = ModelState::Current();
  if (!state || !state->Application()) return;
  // Out of the state first: the windows' teardown must find no application.
  const std::unique_ptr<TElement> app = state->TakeApplication();
  static_cast<TQWApplication*>(app.get())->DestroyWindows();
}

void TQWApplication::DestroyWindows() {
  // Deleting a form's window deletes the windows it owns with it; the
  // elements see their controls go through their guarded pointers.
  std::vector<QPointer<QWidget>> windows;
  for (TQWMainForm* form : forms_) windows.emplace_back(form->Control());
  for (auto& w : windows) {
    if (w) delete w.data();
  }
}

void TQWApplication::RunMessageLoop() {
  TQWApplication* app = Instance();
  if (!app) return;
  for (TQWMainForm* form : std::vector<TQWMainForm*>(app->forms_)) {
    if (!form->HasWindow()) form->Init();
  }
  if (!app->terminated_ && qApp) {
    QEventLoop loop;
    app->loop_ = &loop;
    loop.exec();
  }
  Destroy();
}

void TQWApplication::AddForm(TQWMainForm* form) {
  if (std::find(forms_.begin(), forms_.end(), form) == forms_.end()) forms_.push_back(form);
}

void TQWApplication::RemoveForm(TQWMainForm* form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  if (mainForm_ == form) mainForm_ = nullptr;
}

void TQWApplication::SetCaption(const std::string& caption) {
  caption_ = caption;
  // The application name, not its display name: Qt appends a display name to
  // every window title on X11, and each window's caption must stand alone.
  if (qApp) QCoreApplication::setApplicationName(FromCp1251(caption));
}

void TQWApplication::SetIcon(const QIcon& icon) {
  if (qApp) QApplication::setWindowIcon(icon);
}

void TQWApplication::SetVisible(bool visible) {
  visible_ = visible;
  if (visible) return;
  for (TQWMainForm* form : forms_) {
    if (QWidget* w = form->Control()) w->hide();
  }
}

void TQWApplication::Terminate() {
  terminated_ = true;
  if (loop_) loop_->quit();
}

namespace {

QIcon ReadIconResource(const std::string& name) {
  QIcon icon;
  const QString base = QStringLiteral(":/icons/") + FromCp1251(name) + QStringLiteral("_");
  for (int size : {16, 32, 48}) {
    const QString path = base + QString::number(size) + QStringLiteral(".png");
    if (!QFile::exists(path)) continue;
    // The icons are PNG files, which Qt reads without a plugin. Naming the
    // format and switching detection off keeps the reader from loading every
    // image format plugin to probe the file, a good part of the start-up.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QIcon TQWApplication::LoadIconResource(const std::string& name) {
  // Every form of the program names the same icon: it is read once for all.
  TQWApplication* app = Instance();
  if (app) {
    auto it = app->icons_.find(name);
    if (it != app->icons_.end()) return it->second;
  }
  QIcon icon = ReadIconResource(name);
  if (app) app->icons_.emplace(name, icon);
  return icon;
}
