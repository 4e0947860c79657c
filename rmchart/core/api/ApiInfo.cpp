// The calls about the engine itself: its version, the texts of its result
// codes, the text encoding, and the detail of the last failure.

#include <algorithm>
#include <cstring>

#include "core/api/EngineCall.h"
#include "core/encoding/TextEncoding.h"
#include "core/file/ErrorDetail.h"
#include "core/trace/TraceLine.h"
#include "core/trace/TraceSink.h"
#include "rmchart.h"

using namespace rmc;

#if defined(RMCHART_PROJECT_VERSION_MAJOR)
// Stops the build when the public header and the project's version drift apart. It is compiled
// only where the build defines the project macros, so the file also compiles without them.
static_assert(RMCHART_VERSION_MAJOR == RMCHART_PROJECT_VERSION_MAJOR &&
                  RMCHART_VERSION_MINOR == RMCHART_PROJECT_VERSION_MINOR &&
                  RMCHART_VERSION_PATCH == RMCHART_PROJECT_VERSION_PATCH,
              "rmchart.h and the project's version (CMakeLists.txt) differ");
#endif

namespace {

// Maps the public codes to the internal enum. An unknown code is refused before the setting is
// touched.
int32_t SetTextEncoding(int32_t encoding) {
  switch (encoding) {
    case RMC_TEXT_CP1251:
      TextSetting::Instance().Set(TextEncoding::Cp1251);
      return RMC_OK;
    case RMC_TEXT_UTF8:
      TextSetting::Instance().Set(TextEncoding::Utf8);
      return RMC_OK;
    default:
      return RMC_E_ARGUMENT;
  }
}

// Copies the last failure's detail and returns its full length without the closing zero, even when
// the copy was cut. A 30 byte detail with size 10 gives 9 bytes plus the zero and returns 30. Size
// 0 asks for the length alone, and the buffer may then be null.
int32_t LastErrorDetail(char* buffer, int32_t size) {
  if (size < 0) return RMC_E_ARGUMENT;
  if (buffer == nullptr && size > 0) return RMC_E_NULL;
  // Converted first, so the length and the cut count the bytes the caller receives.
  const std::string detail = CallerTextFrom(ErrorDetail(), CallerEncoding());
  if (size > 0) {
    // One byte is kept for the zero; size is above 0 here, so the subtraction cannot wrap.
    std::size_t n = std::min(detail.size(), static_cast<std::size_t>(size) - 1);
    // Cut at a character's start, so a short buffer never ends in half a
    // UTF-8 character.
    if (CallerEncoding() == TextEncoding::Utf8) {
      // Steps back over continuation bytes. If a two-byte character sits at 4 and 5 and n is 5, n
      // drops to 4 and the character is left out whole. When n equals the length nothing was cut,
      // and the loop does not run.
      while (n > 0 && n < detail.size() && (static_cast<unsigned char>(detail[n]) & 0xC0) == 0x80)
        --n;
    }
    std::memcpy(buffer, detail.data(), n);
    buffer[n] = '\0';
  }
  return static_cast<int32_t>(std::min<std::size_t>(detail.size(), INT32_MAX));
}

}  // namespace

extern "C" {

int32_t RMC_GETVERSION(void) { return RMCHART_VERSION; }

// Two levels are needed: # does not expand its argument, so the outer macro expands the version
// numbers first. Versions 1, 2 and 3 become "1.2.3".
#define RMCHART_TEXT_OF(n) #n
#define RMCHART_VERSION_TEXT_OF(major, minor, patch) \
  RMCHART_TEXT_OF(major) "." RMCHART_TEXT_OF(minor) "." RMCHART_TEXT_OF(patch)
// The text is a literal: valid for the whole run and not to be freed.
const char* RMC_GETVERSIONTEXT(void) {
  return RMCHART_VERSION_TEXT_OF(RMCHART_VERSION_MAJOR, RMCHART_VERSION_MINOR,
                                 RMCHART_VERSION_PATCH);
}

// Returns a literal for every code, with a general text for unknown ones, so the result is never
// null. A new result code needs a case here.
const char* RMC_ERRORTEXT(int32_t code) {
  switch (code) {
    case RMC_OK:
      return "success";
    case RMC_E_NOCHART:
      return "no chart with this id";
    case RMC_E_NOREGION:
      return "the chart has no region with this number";
    case RMC_E_NOSERIES:
      return "the region has no series with this number";
    case RMC_E_NOLEGEND:
      return "the region has no legend";
    case RMC_E_ARGUMENT:
      return "an argument is out of its range or a text is not valid";
    case RMC_E_NULL:
      return "a required pointer is null";
    case RMC_E_TOOLONG:
      return "a text, array, list or file is larger than the engine accepts";
    case RMC_E_EXISTS:
      return "a chart with this id exists already";
    case RMC_E_IO:
      return "the file could not be read or written";
    case RMC_E_FORMAT:
      return "the chart file is malformed";
    case RMC_E_VERSION:
      return "the chart file is of a newer version than this engine reads";
    case RMC_E_NOWINDOW:
      return "there is no application to draw with or to host the window";
    case RMC_E_CLIPBOARD:
      return "there is no clipboard to take the picture";
    case RMC_E_ENCODE:
      return "the picture could not be encoded";
    case RMC_E_BUFFER:
      return "the buffer is too small for the picture";
    case RMC_E_NOMEMORY:
      return "the engine ran short of memory; nothing was changed";
    case RMC_E_THREAD:
      return "the chart's window belongs to another thread";
    case RMC_E_INTERNAL:
      return "an unexpected failure inside the engine; nothing was changed";
    default:
      return "unknown result code";
  }
}

int32_t RMC_SETTEXTENCODING(int32_t encoding) {
  const int32_t result = EngineCall([&] { return SetTextEncoding(encoding); });
  if (TraceActive()) TraceLine("RMC_SETTEXTENCODING").Int(encoding).Emit(result);
  return result;
}

// Reading does not clear the detail, so a caller can ask for the length first and fetch the text
// with a second call.
int32_t RMC_LASTERRORDETAIL(char* buffer, int32_t size) {
  const int32_t result = EngineCall([&] { return LastErrorDetail(buffer, size); });
  if (TraceActive()) TraceLine("RMC_LASTERRORDETAIL").Pointer(buffer).Int(size).Emit(result);
  return result;
}

}  // extern "C"
