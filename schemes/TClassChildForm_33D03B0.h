#pragma once
// The data entry window scheme: a table of pie slices that fills itself with
// four example rows shortly after start, and a button that sends the rows,
// as one data string, out of the hosting container and hides the window.

#include "SchemeElements.h"
#include "TClassMultiBase.h"

class TQWArrayEnum;
class TQWButton;
class TQWDoData;
class TQWEditMulti;
class TQWHub;
class TQWLabel;
class TQWMainForm;
class TQWMultiElement;
class TQWStrList;
class TQWStringTable;
class TQWTimer;
class TQWWin;

class TClassChildForm_33D03B0 : public TClassMultiBase {
 public:
  // `parentControl` is the window that owns the data entry window (null: the
  // application's main window); `owner` the scheme whose container hosts
  // this one.
  TClassChildForm_33D03B0(TQWWin* parentControl, TScheme* owner);
  // Frees the elements, last created first.
  ~TClassChildForm_33D03B0() override;

  // The creator function a container is given: builds the scheme and
  // returns its port, which the container then connects to itself.
  static TQWEditMulti* Create(TQWMultiElement* container, TQWWin* parentControl, TScheme* owner);

  // Elements, in creation order.
  TQWMainForm* DataForm = nullptr;
  TQWEditMulti* HostPort = nullptr;
  TQWLabel* HeaderLabel = nullptr;
  TQWStringTable* SliceTable = nullptr;
  TQWStrList* DefaultRows = nullptr;
  TQWArrayEnum* FillEnum = nullptr;
  TQWStrList* OutLines = nullptr;
  TQWArrayEnum* CollectEnum = nullptr;
  TQWButton* SetDataButton = nullptr;
  TQWHub* SetDataHub = nullptr;
  TQWTimer* FillTimer = nullptr;
  TQWDoData* SendText = nullptr;
  TQWDoData* HideForm = nullptr;

  TScheme* Owner() const { return owner_; }

 private:
  template <class T, class... Args>
  T* add(Args&&... args) {
    return elements_.Add<T>(std::forward<Args>(args)...);
  }

  TScheme* owner_;  // not owned
  SchemeElements elements_;
};
