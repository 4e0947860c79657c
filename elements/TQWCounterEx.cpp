#include "TQWCounterEx.h"

void TQWCounterEx::doNext(TData& /*value*/, uint16_t /*index*/) {
  // Wide arithmetic: a step near the ends of the 32-bit range must not
  // overflow before it is compared.
  const int64_t next = static_cast<int64_t>(Value) + (CountDown ? -int64_t{Step} : int64_t{Step});
  bool wrapped = false;
  if (!CountDown && next > Max) {
    Value = Min;
    wrapped = true;
  } else if (CountDown && next < Min) {
    Value = Max;
    wrapped = true;
  } else {
    Value = static_cast<int32_t>(next);
  }
  if (wrapped) FireEvent(onMax, TData::Null());
  FireEvent(onNext, TData::Integer(Value));
}

void TQWCounterEx::doMax(TData& value, uint16_t /*index*/) { Max = ToInteger(value); }
