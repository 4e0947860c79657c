/*
 * Builds values, joins and removes their parts, and converts them to text or whole numbers. The
 * conversions read only the first part; ConsumePart then moves the value on to its next, so
 * several parts are read by converting and consuming in turn. Kinds without a conversion give 0 or
 * an empty text.
 */
#include "TData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "TextRules.h"

TData TData::Integer(int32_t v) {
  TData d;
  d.kind = kInteger;
  d.integer = v;
  return d;
}

TData TData::String(std::string s) {
  TData d;
  d.kind = kString;
  d.text = std::move(s);
  return d;
}

TData TData::Real(double v) {
  TData d;
  d.kind = kReal;
  d.real = v;
  return d;
}

TData TData::NoData() {
  TData d;
  d.kind = kNoData;
  return d;
}

TData TData::View(std::shared_ptr<ArrayView> v) {
  TData d;
  d.kind = kArrayView;
  d.view = std::move(v);
  return d;
}

void TData::AppendPart(TData part) {
  TData* last = this;
  while (last->next) last = last->next.get();
  last->next = std::make_shared<TData>(std::move(part));
}

int32_t RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);  // default rounding: to nearest, ties to even
  // Clamped before the cast, since casting a double outside the int32_t range is undefined. In
  // range, 2.5 gives 2 and 3.5 gives 4.
  if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

int32_t ToInteger(const TData& v) {
  switch (v.Kind()) {
    case kInteger: return v.integer;
    case kString: return ParseWholeNumber(v.text);
    case kReal: return RoundHalfEven(v.real);
    default: return 0;
  }
}

std::string RealToText(double v) {
  // The shortest form of a double needs at most 24 characters, so it fits.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string ToText(const TData& v) {
  switch (v.Kind()) {
    case kInteger: return std::to_string(v.integer);
    case kString: return v.text;
    case kReal: return RealToText(v.real);
    default: return {};
  }
}

void ConsumePart(TData& v) {
  if (v.next) {
    TData next = *v.next;  // copy first: v.next may be the only owner
    v = std::move(next);
  } else {
    v = TData{};
  }
}
