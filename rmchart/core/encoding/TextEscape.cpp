#include "core/encoding/TextEscape.h"

#include <charconv>

#include "core/encoding/TextEncoding.h"
#include "Cp1251.h"

namespace rmc {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A byte that stands for itself inside a quoted text.
bool PlainByte(unsigned char byte) {
  return byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\';
}

void AppendHexByte(std::string& out, unsigned char byte) {
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// The escape of an ASCII byte that does not stand for itself; false for
// a byte of 0x80 or above.
bool AppendEscape(std::string& out, char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  switch (ch) {
    case '"': out += "\\\""; return true;
    case '\\': out += "\\\\"; return true;
    case '\r': out += "\\r"; return true;
    case '\n': out += "\\n"; return true;
    case '\t': out += "\\t"; return true;
    default: break;
  }
  if (byte < 0x20 || byte == 0x7F) {
    AppendHexByte(out, byte);
    return true;
  }
  return false;
}

// Printable ASCII goes out as it is, a whole run at a time: chart files are
// mostly such text, and a text may be many megabytes long. Returns the end
// of the run.
std::size_t AppendPlainRun(std::string& out, std::string_view text, std::size_t i) {
  std::size_t run = i;
  while (run < text.size() && PlainByte(static_cast<unsigned char>(text[run]))) ++run;
  out.append(text.substr(i, run - i));
  return run;
}

}  // namespace

namespace {

// The quoting both encodings share; `nonAscii` appends what starts at byte
// i (0x80 or above) and returns where the next piece starts.
template <class NonAscii>
void AppendQuotedWith(std::string& out, std::string_view text, NonAscii nonAscii) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    if (const std::size_t run = AppendPlainRun(out, text, i); run > i) {
      i = run;
    } else if (AppendEscape(out, text[i])) {
      ++i;
    } else {
      i = nonAscii(i);
    }
  }
  out += '"';
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
  AppendQuotedWith(out, text, [&](std::size_t i) {
    out += Cp1251ToUtf8(text.substr(i, 1));
    return i + 1;
  });
}

void AppendQuotedUtf8(std::string& out, std::string_view text) {
  AppendQuotedWith(out, text, [&](std::size_t i) {
    const std::size_t length = Utf8SequenceLength(text.substr(i));
    if (length == 0) {
      // Not a character: shown as the byte it is.
      AppendHexByte(out, static_cast<unsigned char>(text[i]));
      return i + 1;
    }
    out.append(text.substr(i, length));
    return i + length;
  });
}

std::string ReadableUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = Utf8SequenceLength(bytes.substr(i));
    if (length == 0 || byte < 0x20 || byte == 0x7F) {
      AppendHexByte(out, byte);
      ++i;
      continue;
    }
    out.append(bytes.substr(i, length));
    i += length;
  }
  return out;
}

std::size_t ReadQuoted(std::string_view in, std::string& text, std::size_t maxCharacters,
                       bool anyCharacter) {
  if (in.empty() || in[0] != '"') return 0;
  std::string utf8;
  std::size_t characters = 0;
  std::size_t i = 1;
  while (i < in.size()) {
    const char ch = in[i];
    const auto byte = static_cast<unsigned char>(ch);
    if (characters > maxCharacters) return 0;
    if (ch == '"') {
      text = std::move(utf8);
      return i + 1;
    }
    ++characters;
    if (ch == '\\') {
      if (i + 1 >= in.size()) return 0;
      const char esc = in[i + 1];
      switch (esc) {
        case '"': utf8 += '"'; break;
        case '\\': utf8 += '\\'; break;
        case 'r': utf8 += '\r'; break;
        case 'n': utf8 += '\n'; break;
        case 't': utf8 += '\t'; break;
        case 'x': {
          if (i + 3 >= in.size()) return 0;
          const int hi = HexDigit(in[i + 2]);
          const int lo = HexDigit(in[i + 3]);
          if (hi < 0 || lo < 0) return 0;
          const char code = static_cast<char>(hi * 16 + lo);
          utf8 += Cp1251ToUtf8(std::string_view(&code, 1));
          i += 4;
          continue;
        }
        default: return 0;
      }
      i += 2;
      continue;
    }
    if (byte < 0x20 || byte == 0x7F) return 0;
    if (byte < 0x80) {
      utf8 += ch;
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(in.substr(i));
    if (length == 0) return 0;
    const std::string_view sequence = in.substr(i, length);
    // In a file that promises Windows-1251 texts, a character outside the
    // code page is a fault, not a character to guess at.
    if (!anyCharacter && !FitsCp1251(sequence)) return 0;
    utf8 += sequence;
    i += length;
  }
  return 0;
}

void AppendReal(std::string& out, double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendColor(std::string& out, uint32_t value) {
  out += "0x";
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

}  // namespace rmc
