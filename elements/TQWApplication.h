#pragma once
// The application object: the task-bar entry (caption and icon), the list of
// forms it owns and the message loop. The first main-form element creates it
// and becomes its main window; RunMessageLoop destroys it again. It lives in
// the current model state (ModelState.h), which destroys it at the latest.

#include <QIcon>
#include <QPointer>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "TElement.h"

class QEventLoop;
class TQWMainForm;

class TQWApplication : public TElement {
 public:
  ~TQWApplication() override;

  // The current model state's application object, or null when none exists.
  static TQWApplication* Instance();
  // Makes the application object if there is none; returns it. Null without
  // a model state to keep it.
  static TQWApplication* Create();
  // Destroys every window the application owns, then the object itself.
  static void Destroy();

  // Creates any form window not yet created, runs the loop until Terminate
  // is called (returns at once if it already was), then destroys the
  // application object with all its windows. Does nothing without one.
  static void RunMessageLoop();

  TQWMainForm* MainForm() const { return mainForm_; }
  void SetMainForm(TQWMainForm* form) { mainForm_ = form; }

  // Forms register themselves at construction and leave at destruction.
  void AddForm(TQWMainForm* form);
  void RemoveForm(TQWMainForm* form);
  const std::vector<TQWMainForm*>& Forms() const { return forms_; }

  // The task-bar entry: caption (Windows-1251) and icon.
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void SetIcon(const QIcon& icon);

  // An invisible application shows none of its windows; making it visible
  // again leaves each window to its own Visible setting.
  void SetVisible(bool visible);
  bool Visible() const { return visible_; }

  // Tells the message loop to stop.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The icon resource of this name with every image size it has (16, 32 and
  // 48 pixels); a null icon when the resource is not linked in. Read once
  // while the application object lives.
  static QIcon LoadIconResource(const std::string& name);

 private:
  TQWApplication();
  void DestroyWindows();

  TQWMainForm* mainForm_ = nullptr;
  std::vector<TQWMainForm*> forms_;
  std::string caption_;
  bool visible_ = true;
  bool terminated_ = false;
  QPointer<QEventLoop> loop_;
  std::map<std::string, QIcon> icons_;  // read icon resources by name
};
