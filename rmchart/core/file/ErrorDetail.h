#pragma once
// Why the last refused file call of a thread failed (RMC_LASTERRORDETAIL):
// the system's reason for a file, the line and token of a chart file. The
// calls that read or write files clear it when they start and set it when
// they fail; it belongs to the thread, like errno, so that one thread's
// failure never shows as another's.

#include <string>

namespace rmc {

void ClearErrorDetail();
// `utf8` in UTF-8 as far as the engine's own words go; a detail may quote a
// broken file's bytes as they are. RMC_LASTERRORDETAIL hands it on as a
// text the caller's encoding can decode.
void SetErrorDetail(std::string utf8);
const std::string& ErrorDetail();

// The system's text for an errno value, as strerror gives it.
std::string SystemReason(int error);

}  // namespace rmc
