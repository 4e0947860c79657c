#pragma once
// The ArrayView over an element's texts: the lines of a string list, the rows
// of a string table. It knows nothing of its element; the element hands it
// the four ways to reach its texts. It may outlive the element (a value can
// keep it): once the element has detached it, every operation fails or does
// nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "ArrayView.h"

class TextItemsView : public ArrayView {
 public:
  struct Access {
    // The text at an index; false outside 0..count()-1.
    std::function<bool(int32_t index, std::string& out)> get;
    std::function<int32_t()> count;
    // Replaces the text at an index; false outside the range.
    std::function<bool(int32_t index, std::string text)> set;
    std::function<void(std::string text)> append;
  };

  explicit TextItemsView(Access access) : access_(std::move(access)) {}
  // The element is going: nothing reaches it from now on.
  void Detach() { access_ = {}; }

  bool Get(int32_t index, TData& out) const override;
  int32_t Count() const override;
  bool Set(int32_t index, const TData& value) override;
  void Append(const TData& value) override;

 private:
  Access access_;
};
