#pragma once
// The main window scheme: the elements of the main window in creation order
// with their settings, the links between them, and the final steps. The
// elements are freed in exactly the reverse order of their creation.

#include <cstdint>

#include "SchemeElements.h"
#include "TEventLink.h"
#include "TQWMainForm.h"

class TClassMainForm_3B6FB70 {
 public:
  TClassMainForm_3B6FB70();
  ~TClassMainForm_3B6FB70() = default;
  TClassMainForm_3B6FB70(const TClassMainForm_3B6FB70&) = delete;
  TClassMainForm_3B6FB70& operator=(const TClassMainForm_3B6FB70&) = delete;

  // Elements, in creation order.
  TQWMainForm* MainWindow = nullptr;

 private:
  // Where a control sits inside the main window: Left, Top, Width, Height.
  struct Place {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
  };

  // An element from its constructor arguments.
  template <class T, class... Args>
  T* add(Args&&... args) {
    return elements_.Add<T>(std::forward<Args>(args)...);
  }

  // A windowed control inside the main window, placed; its other settings
  // follow, then its Init.
  template <class T>
  T* add(Place place) {
    T* element = elements_.Add<T>(MainWindow);
    element->Left = place.left;
    element->Top = place.top;
    element->Width = place.width;
    element->Height = place.height;
    return element;
  }

  // An event of `source` to `target`'s input method.
  template <auto Method, class T>
  static void link(TEventLink& event, T* target) {
    Link<Method>(event, target);
  }

  // A data point of an element read from `target`'s getter.
  template <auto Getter, class T>
  static void pull(TEventLink& dataPoint, T* target) {
    Link<Getter>(dataPoint, target);
  }

  SchemeElements elements_;
};
