#pragma once
// The value record that every link carries.

#include <cstdint>
#include <memory>
#include <string>

struct TEventLink;
class ArrayView;

// Value kinds. Bit 7 of the kind byte marks a value handed to the dispatcher
// (see FireEvent); the kind proper is the low seven bits.
enum : uint8_t {
  kNull = 0,
  kInteger = 1,
  kString = 2,
  kReal = 7,
  kArrayView = 13,
  kNoData = 21,
};
inline constexpr uint8_t kDispatchMark = 0x80;

struct TData {
  uint8_t kind = kNull;
  int32_t integer = 0;
  std::string text;  // Windows-1251 bytes
  double real = 0.0;
  const TEventLink* chain = nullptr;  // where the dispatcher sends a marked value on
  std::shared_ptr<TData> next;        // next part of a value of several parts
  std::shared_ptr<ArrayView> view;    // for kArrayView

  static TData Null() { return {}; }
  static TData Integer(int32_t v);
  static TData String(std::string s);
  static TData Real(double v);
  static TData NoData();
  static TData View(std::shared_ptr<ArrayView> v);

  uint8_t Kind() const { return kind & 0x7F; }
  bool IsNull() const { return Kind() == kNull; }

  // Appends a further part at the end of this value's chain of parts.
  void AppendPart(TData part);
};

// A real rounded to the nearest integer, halves to the even one; NaN gives 0
// and values beyond the 32-bit range give its nearest end.
int32_t RoundHalfEven(double v);

// Value conversions of the element model.
int32_t ToInteger(const TData& v);
std::string ToText(const TData& v);

// Shortest decimal text that reads back to the same real.
std::string RealToText(double v);

// Replaces v by its next part, or by the null value when it has none.
void ConsumePart(TData& v);
