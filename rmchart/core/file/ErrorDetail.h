#pragma once
// Why the last refused file call of a thread failed (RMC_LASTERRORDETAIL):
// the system's reason for a file, the line and token of a chart file. The
// calls that read or write files clear it when they start and set it when
// they fail; it belongs to the thread, like errno, so that one thread's
// failure never shows as another's.

#include <string>

namespace rmc {

void ClearErrorDetail();
// `utf8` in UTF-8; the call hands it to the caller in its text encoding.
void SetErrorDetail(std::string utf8);
const std::string& ErrorDetail();

// The system's text for an errno value, as strerror gives it.
std::string SystemReason(int error);

}  // namespace rmc
