#include "TextEscape.h"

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

// Length of the UTF-8 sequence starting at in[0], or 0 when malformed.
std::size_t Utf8SequenceLength(std::string_view in) {
  const auto lead = static_cast<unsigned char>(in[0]);
  std::size_t length = 0;
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) length = 2;
  else if ((lead & 0xF0) == 0xE0) length = 3;
  else if ((lead & 0xF8) == 0xF0) length = 4;
  else return 0;
  if (in.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(in[i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// A byte that stands for itself inside a quoted text.
bool PlainByte(unsigned char byte) {
  return byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\';
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    // Printable ASCII goes out as it is, a whole run at a time: chart files
    // are mostly such text, and a text may be many megabytes long.
    std::size_t run = i;
    while (run < text.size() && PlainByte(static_cast<unsigned char>(text[run]))) ++run;
    if (run > i) {
      out.append(text.substr(i, run - i));
      i = run;
      continue;
    }
    const char ch = text[i++];
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\r': out += "\\r"; continue;
      case '\n': out += "\\n"; continue;
      case '\t': out += "\\t"; continue;
      default: break;
    }
    if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += Cp1251ToUtf8(std::string_view(&ch, 1));
    }
  }
  out += '"';
}

std::size_t ReadQuoted(std::string_view in, std::string& text, std::size_t maxBytes) {
  if (in.empty() || in[0] != '"') return 0;
  std::string bytes;
  std::size_t i = 1;
  while (i < in.size()) {
    const char ch = in[i];
    const auto byte = static_cast<unsigned char>(ch);
    if (bytes.size() > maxBytes) return 0;
    if (ch == '"') {
      text = std::move(bytes);
      return i + 1;
    }
    if (ch == '\\') {
      if (i + 1 >= in.size()) return 0;
      const char esc = in[i + 1];
      switch (esc) {
        case '"': bytes += '"'; break;
        case '\\': bytes += '\\'; break;
        case 'r': bytes += '\r'; break;
        case 'n': bytes += '\n'; break;
        case 't': bytes += '\t'; break;
        case 'x': {
          if (i + 3 >= in.size()) return 0;
          const int hi = HexDigit(in[i + 2]);
          const int lo = HexDigit(in[i + 3]);
          if (hi < 0 || lo < 0) return 0;
          bytes += static_cast<char>(hi * 16 + lo);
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
      bytes += ch;
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(in.substr(i));
    if (length == 0) return 0;
    const std::string_view sequence = in.substr(i, length);
    const std::string code = Utf8ToCp1251(sequence);
    // A character outside the code page would come back as "?"; only an exact
    // round trip is accepted, so the text read is the text that was written.
    if (code.size() != 1 || Cp1251ToUtf8(code) != sequence) return 0;
    bytes += code;
    i += length;
  }
  return 0;
}

}  // namespace rmc
