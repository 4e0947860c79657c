#include "core/file/ErrorDetail.h"

#include <cstring>

namespace rmc {

namespace {
std::string& Slot() {
  thread_local std::string detail;
  return detail;
}
}  // namespace

void ClearErrorDetail() { Slot().clear(); }

void SetErrorDetail(std::string utf8) { Slot() = std::move(utf8); }

const std::string& ErrorDetail() { return Slot(); }

std::string SystemReason(int error) {
  // strerror_r comes in two shapes (XSI and GNU); std::strerror's text is
  // copied at once, before another call could reuse its buffer.
  return std::string(std::strerror(error));
}

}  // namespace rmc
