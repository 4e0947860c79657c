/*
 * Fires onSent once per doSend, falling back when the data point yields no data.
 */
#include "TQWDoData.h"

void TQWDoData::doSend(TData&, uint16_t) {
  TData out;
  if (Value.IsSet()) {
    ReadDataPoint(Value, out);
    if (out.Kind() != kNoData) {
      FireEvent(onSent, out);
      return;
    }
  }
  out = FixedValue ? *FixedValue : TData::Null();
  FireEvent(onSent, out);
}
