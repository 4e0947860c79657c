#pragma once
// The link record: {target procedure, target element, index}. Every event of
// an element and each of its data points is one such record.
//
// Input methods and getters share one signature:
//     void Method(TData& value, uint16_t index);
// A method's index is declared once, beside its class, with QW_METHOD_INDEX;
// Link<&Class::Method>(source, target) then fills a record from it.

#include <cstdint>
#include <type_traits>

#include "TData.h"

struct TEventLink {
  using Procedure = void (*)(void* element, TData& value, uint16_t index);

  Procedure procedure = nullptr;
  void* element = nullptr;
  uint16_t index = 0;

  bool IsSet() const { return procedure != nullptr; }
  void Clear() { *this = TEventLink{}; }
};

// Index of an input method or getter, declared with QW_METHOD_INDEX.
template <auto Method>
struct MethodIndex;

#define QW_METHOD_INDEX(method, idx) \
  template <>                        \
  struct MethodIndex<method> {       \
    static constexpr uint16_t value = (idx); \
  }

namespace qw_detail {
template <class M>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
  using type = C;
};
}  // namespace qw_detail

// Points `source` at `target`'s method, with an explicit index.
template <auto Method, class T>
void LinkIndexed(TEventLink& source, T* target, uint16_t index) {
  using C = typename qw_detail::MemberOf<decltype(Method)>::type;
  static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "target lacks this method");
  source.element = static_cast<C*>(target);
  source.index = index;
  source.procedure = [](void* element, TData& value, uint16_t i) {
    (static_cast<C*>(element)->*Method)(value, i);
  };
}

// Points `source` at `target`'s method with the method's declared index.
template <auto Method, class T>
void Link(TEventLink& source, T* target) {
  LinkIndexed<Method>(source, target, MethodIndex<Method>::value);
}
