#pragma once
// The elements of a scheme in creation order. The scheme creates each one
// through Add and frees them all, last created first, when it goes.

#include <memory>
#include <utility>
#include <vector>

#include "TElement.h"

class SchemeElements {
 public:
  SchemeElements() = default;
  SchemeElements(const SchemeElements&) = delete;
  SchemeElements& operator=(const SchemeElements&) = delete;
  ~SchemeElements() { Clear(); }

  // Creates an element of kind T from the arguments and records it.
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto element = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = element.get();
    elements_.push_back(std::move(element));
    return raw;
  }

  // Frees the elements in the reverse order of their creation.
  void Clear() {
    while (!elements_.empty()) elements_.pop_back();
  }

  size_t Count() const { return elements_.size(); }

 private:
  std::vector<std::unique_ptr<TElement>> elements_;
};
