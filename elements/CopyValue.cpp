#include "CopyValue.h"

TData CopyValue(const TData& value) {
  TData copy = value;
  copy.kind = value.Kind();
  copy.chain = nullptr;
  // Parts are held by shared pointers: give the copy parts of its own.
  TData* part = &copy;
  while (part->next) {
    part->next = std::make_shared<TData>(*part->next);
    part->next->kind = part->next->Kind();
    part->next->chain = nullptr;
    part = part->next.get();
  }
  return copy;
}
