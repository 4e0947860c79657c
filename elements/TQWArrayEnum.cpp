#include "TQWArrayEnum.h"

#include <memory>

#include "ArrayView.h"

void TQWArrayEnum::doEnumerate(TData&, uint16_t) {
  TData source;
  ReadDataPoint(Source, source);
  if (source.Kind() != kArrayView || !source.view) return;
  const std::shared_ptr<ArrayView> view = source.view;  // held for the whole walk
  // The walk covers the items present when it began, so that a receiver
  // feeding the very list being walked cannot make it run forever.
  const int32_t count = view->Count();
  for (int32_t step = 0; step < count; ++step) {
    const int32_t index = Backward ? count - 1 - step : step;
    TData item;
    if (!view->Get(index, item)) break;
    FireEvent(onEachItem, item);
  }
  FireEvent(onDone, TData::Null());
}
