/*
 * Turns the text of a chart file back into a ChartModel, or says where reading stopped.
 * ParseChartFile checks the size, the magic and the version, then hands the text after the first
 * line to a Parser. That goes down from chart to region to series in one fixed order, taking each
 * line from Reader and its tokens from Line. The first fault returns false through all levels and
 * leaves its position in the Parser, from which the message is built. LoadChartFile puts checks of
 * the file itself in front and keeps the message as the thread's error detail.
 */
#include <QFile>
#include <cerrno>
#include <QFileInfo>
#include <charconv>
#include <set>

#include "core/encoding/TextEscape.h"
#include "core/file/ChartFile.h"
#include "core/file/ErrorDetail.h"
#include "model/Limits.h"
#include "model/ModelRules.h"
#include "render/text/ModelText.h"

namespace rmc {

namespace {

// The tokens of one line: words and numbers separated by spaces, and quoted
// texts. Every read reports failure instead of guessing.
class Line {
 public:
  // Keeps a view, not a copy: the text must outlive the Line and whatever Last returns.
  // `anyCharacter` matters only to quoted texts, where it is passed on to ReadQuoted.
  explicit Line(std::string_view text, bool anyCharacter = false)
      : rest_(text), anyCharacter_(anyCharacter) {}

  // The token read last: where a failed read stopped.
  std::string_view Last() const { return last_; }

  bool Word(std::string_view expected) {
    const std::string_view token = Token();
    return !token.empty() && token == expected;
  }
  // The whole token must be the number: "12x" stops from_chars at the x and is refused, as are
  // "+5" and anything beyond int32_t.
  bool Int(int32_t& value) {
    const std::string_view token = Token();
    if (token.empty()) return false;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    return ec == std::errc() && ptr == token.data() + token.size();
  }
  // Refuses a negative number before the cast, which would turn -1 into a huge size, and one above
  // `max` before a caller reserves memory for it.
  bool Count(std::size_t& count, std::size_t max) {
    int32_t value = 0;
    if (!Int(value) || value < 0 || static_cast<std::size_t>(value) > max) return false;
    count = static_cast<std::size_t>(value);
    return true;
  }
  // Takes exactly "0x" and eight digits, so the value fits 32 bits. In base 16 from_chars knows no
  // "0x" prefix and accepts lower-case letters, hence the skipped prefix and the loop:
  // "0x00FF8000" is read, "0x00ff8000" is not.
  bool Color(uint32_t& value) {
    const std::string_view token = Token();
    if (token.size() != 10 || token[0] != '0' || token[1] != 'x') return false;
    const char* begin = token.data() + 2;
    const char* end = token.data() + token.size();
    for (const char* p = begin; p != end; ++p) {
      if (!((*p >= '0' && *p <= '9') || (*p >= 'A' && *p <= 'F'))) return false;
    }
    const auto [ptr, ec] = std::from_chars(begin, end, value, 16);
    return ec == std::errc() && ptr == end;
  }
  // from_chars ignores the locale, so the decimal sign is a point wherever the program runs.
  bool Real(double& value) {
    const std::string_view token = Token();
    if (token.empty()) return false;
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    return ec == std::errc() && ptr == token.data() + token.size();
  }
  // A text may hold spaces, so it cannot go through Token. ReadQuoted works on the rest of the
  // line and gives the bytes it used, 0 for a bad text. Only a space or the line's end may follow
  // the closing quote.
  bool Text(std::string& text, std::size_t maxCharacters) {
    SkipSpaces();
    const std::size_t used = ReadQuoted(rest_, text, maxCharacters, anyCharacter_);
    // A bad text shows from its opening quote on.
    last_ = rest_.substr(0, used == 0 ? rest_.size() : used);
    if (used == 0) return false;
    rest_.remove_prefix(used);
    return rest_.empty() || rest_[0] == ' ';
  }
  // Leftover text becomes the last token without being consumed, so a line with one value too many
  // is reported with that value.
  bool AtEnd() {
    SkipSpaces();
    if (!rest_.empty()) last_ = rest_.substr(0, rest_.find(' '));
    return rest_.empty();
  }
  // Only looks ahead: nothing but leading spaces is dropped, and the caller still has to read the
  // word.
  bool NextIs(std::string_view word) {
    SkipSpaces();
    return rest_.substr(0, rest_.find(' ')) == word;
  }
  // Includes the space before the next token; the size checks in Parser::Series count on that.
  std::size_t Remaining() const { return rest_.size(); }

 private:
  void SkipSpaces() {
    while (!rest_.empty() && rest_[0] == ' ') rest_.remove_prefix(1);
  }
  std::string_view Token() {
    SkipSpaces();
    // On a used-up line find gives npos, which std::min turns into the length 0. The token is then
    // empty, and the reads above take that as a failure.
    const std::size_t end = std::min(rest_.find(' '), rest_.size());
    const std::string_view token = rest_.substr(0, end);
    rest_.remove_prefix(end);
    last_ = token;
    return token;
  }
  std::string_view rest_;
  std::string_view last_;
  bool anyCharacter_ = false;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  // The next line without its end ("\n", or "\r\n"); false at the end of
  // the text or on a line that does not end.
  bool Next(std::string_view& line) {
    const std::size_t end = rest_.find('\n');
    // The unfinished rest stays in place, so AtEnd can tell a line that was cut off from a text
    // that is used up.
    if (end == std::string_view::npos) return false;
    line = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// The state of one parse. A step that fails is not resumed and may leave its model half filled, so
// the caller must drop that model. Inside this struct `Line` is the method, so the type has to be
// written with its namespace.
struct Parser {
  Parser(std::string_view text, bool anyCharacterInTexts)
      : reader(text), anyCharacter(anyCharacterInTexts) {}

  Reader reader;
  bool anyCharacter = false;  // version 2: texts may hold any character
  std::string_view current;
  int lineNumber = 1;  // the header's
  // The line being read; every step reads into it, one line after another.
  ::rmc::Line lineNow{""};
  // Points to lineNow once a line has been read and is null when none could be; Detail chooses its
  // kind of message by it. A copied Parser would still point into the old one.
  const ::rmc::Line* open = nullptr;
  std::string_view missing;  // the keyword of a line the file lacks
  bool unterminated = false;
  bool outOfRange = false;

  bool Line(std::string_view keyword, ::rmc::Line& out) {
    open = nullptr;
    ++lineNumber;
    if (!reader.Next(current)) {
      missing = keyword;
      unterminated = !reader.AtEnd();
      return false;
    }
    out = ::rmc::Line(current, anyCharacter);
    open = &out;
    return out.Word(keyword);
  }
  // A value read well but outside what the calls accept.
  bool Range(bool inRange) {
    // Stays set after a failed check, so that Detail speaks of the range and does not blame the
    // last token, which was well formed.
    outOfRange = outOfRange || !inRange;
    return inRange;
  }

  // Where reading stopped, for a person: the line and the token.
  std::string Detail() const {
    // Built by appending: GCC 12 warns falsely about "literal" + std::string.
    std::string detail = "line ";
    detail += std::to_string(lineNumber);
    detail += ": ";
    if (open == nullptr) {
      if (unterminated) return detail += "the line does not end (no line feed)";
      detail += "the file ends early (expected \"";
      detail += missing;
      return detail += "\")";
    }
    std::string shownLine = "\"";
    shownLine += current.substr(0, 80);
    shownLine += current.size() > 80 ? "...\"" : "\"";
    if (outOfRange) return detail += "a value out of range in " + shownLine;
    std::string token(open->Last().substr(0, 60));
    if (token.empty()) token = current.empty() ? "(empty line)" : "(end of line)";
    else if (open->Last().size() > 60) token += "...";
    detail += "unexpected \"";
    detail += token;
    detail += "\" in ";
    return detail += shownLine;
  }

  // Reads three lines: the settings, the values and the slice colours. The lists of `s` must be
  // empty on entry, because the items are appended.
  bool Series(SeriesModel& s) {
    rmc::Line& line = lineNow;
    if (!Line("pie", line)) return false;
    if (!(line.Int(s.style) && line.Int(s.alignment) && line.Int(s.explodeMode) &&
          line.Int(s.lucent) && line.Int(s.valueLabels) && line.Int(s.hatchMode) &&
          line.Int(s.startAngle) && line.Int(s.rangeFirst) && line.Int(s.rangeLast) &&
          line.AtEnd())) {
      return false;
    }
    // Checked after the whole line has been read, so a malformed line is reported by its token and
    // not as a value out of range.
    if (!Range(rules::SeriesStyle(s.style) && rules::ValueLabels(s.valueLabels) &&
               rules::Angle(s.startAngle) && rules::Range(s.rangeFirst, s.rangeLast))) {
      return false;
    }
    std::size_t count = 0;
    if (!Line("values", line) || !line.Count(count, limits::kValues)) return false;
    // Each value takes at least two bytes, so a count beyond that is a lie.
    if (!Range(count <= line.Remaining() / 2)) return false;
    s.values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      double v = 0;
      if (!line.Real(v)) return false;
      s.values.push_back(v);
    }
    if (!line.AtEnd()) return false;
    if (!Line("slicecolors", line) || !line.Count(count, limits::kValues)) return false;
    // A colour takes a space and ten characters. With 22 bytes left 2 colours fit, so a count of 3
    // is refused before the reserve.
    if (!Range(count <= line.Remaining() / 11)) return false;
    s.colors.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      uint32_t c = 0;
      if (!line.Color(c)) return false;
      // The model keeps colours signed and the writer casts them back: 0xFFFFFFFF is held as -1
      // and goes out as the same 32 bits.
      s.colors.push_back(static_cast<int32_t>(c));
    }
    return line.AtEnd();
  }

  bool Region(RegionModel& r) {
    rmc::Line& line = lineNow;
    if (!Line("region", line)) return false;
    if (!(line.Int(r.number) && line.Int(r.left) && line.Int(r.top) && line.Int(r.width) &&
          line.Int(r.height) && line.Int(r.border) && line.AtEnd())) {
      return false;
    }
    // Numbers start at 1, which leaves 0 free to mean "none" in `duplicate`.
    if (!Range(r.number >= 1 && rules::Coordinate(r.left) && rules::Coordinate(r.top) &&
               rules::Coordinate(r.width) && rules::Coordinate(r.height))) {
      return false;
    }
    if (!Line("footer", line) || !line.Text(r.footer, limits::kText) || !line.AtEnd()) return false;

    if (!Line("caption", line)) return false;
    // The word cannot be mistaken for a caption's first value, which is a colour. The region's
    // caption then simply stays unset.
    if (line.NextIs("none")) {
      if (!line.Word("none") || !line.AtEnd()) return false;
    } else {
      CaptionModel c;
      if (!(line.Color(c.bgColor) && line.Color(c.textColor) && line.Int(c.fontSize) &&
            line.Int(c.bold) && line.Text(c.text, limits::kText) && line.AtEnd())) {
        return false;
      }
      if (!Range(rules::FontSize(c.fontSize))) return false;
      r.caption = std::move(c);
    }

    if (!Line("legend", line)) return false;
    if (line.NextIs("none")) {
      if (!line.Word("none") || !line.AtEnd()) return false;
    } else {
      LegendModel l;
      if (!(line.Int(l.alignment) && line.Color(l.bgColor) && line.Int(l.style) &&
            line.Color(l.textColor) && line.Int(l.fontSize) && line.Int(l.bold) &&
            line.Text(l.text, limits::kText) && line.AtEnd())) {
        return false;
      }
      if (!Range(rules::LegendAlignment(l.alignment) && rules::LegendStyle(l.style) &&
                 rules::FontSize(l.fontSize))) {
        return false;
      }
      r.legend = std::move(l);
    }

    std::size_t count = 0;
    if (!Line("series", line) || !line.Count(count, limits::kSeriesPerRegion) || !line.AtEnd()) {
      return false;
    }
    // Count has already held the number to kSeriesPerRegion, so a false count cannot ask for more
    // models than that.
    r.series.resize(count);
    for (SeriesModel& s : r.series) {
      if (!Series(s)) return false;
    }
    return true;
  }

  // Reads everything after the header line. The order of the Line calls is the file format itself
  // and has to stay in step with FormatChartFile.
  bool Chart(ChartModel& c) {
    rmc::Line& line = lineNow;
    if (!Line("chart", line)) return false;
    if (!(line.Int(c.id) && line.Int(c.x) && line.Int(c.y) && line.Int(c.width) &&
          line.Int(c.height) && line.Int(c.exportOnly) && line.Int(c.tooltipWidth) &&
          line.AtEnd())) {
      return false;
    }
    if (!Range(rules::ChartSize(c.width, c.height) && rules::Coordinate(c.x) &&
               rules::Coordinate(c.y))) {
      return false;
    }
    if (!Line("colors", line) || !line.Color(c.bgColor) || !line.Color(c.bitmapBgColor) ||
        !line.AtEnd()) {
      return false;
    }
    if (!Line("ctrlstyle", line) || !line.Int(c.ctrlStyle) || !line.AtEnd() ||
        !Range(rules::CtrlStyle(c.ctrlStyle))) {
      return false;
    }
    if (!Line("bgimage", line) || !line.Text(c.bgImage, limits::kFileName) || !line.AtEnd()) {
      return false;
    }
    if (!Line("font", line) || !line.Text(c.fontName, limits::kText) || !line.AtEnd()) {
      return false;
    }
    std::size_t count = 0;
    if (!Line("regions", line) || !line.Count(count, limits::kRegionsPerChart) || !line.AtEnd()) {
      return false;
    }
    std::set<int32_t> numbers;
    for (std::size_t i = 0; i < count; ++i) {
      RegionModel r;
      if (!Region(r)) return false;
      // Region numbers may come in any order but must differ; `second` is false when the set
      // already held the number.
      if (!numbers.insert(r.number).second) {
        // Told apart from a malformed line: the number itself is the fault.
        open = nullptr;
        duplicate = r.number;
        return false;
      }
      c.regions.push_back(std::move(r));
    }
    if (!Line("end", line) || !line.AtEnd()) return false;
    // Nothing may follow "end", not even an empty line, so two charts run together are refused.
    if (!reader.AtEnd()) {
      open = nullptr;
      trailing = true;
      return false;
    }
    return true;
  }

  int32_t duplicate = 0;
  bool trailing = false;
};

// Ends with the space before the version, so the version text starts right at kMagic.size().
constexpr std::string_view kMagic = "RMCHART-FILE ";

}  // namespace

int32_t ParseChartFile(std::string_view text, ChartModel& chart, std::string* detail) {
  std::string ignored;
  std::string& why = detail != nullptr ? *detail : ignored;
  if (text.size() > limits::kChartFileBytes) {
    why = "the chart file is larger than 64 MiB";
    return RMC_E_TOOLONG;
  }
  // substr shortens itself to what is there, so a short or empty text needs no check of its own.
  if (text.substr(0, kMagic.size()) != kMagic) {
    why = "line 1: not a chart file (it does not start with \"RMCHART-FILE \")";
    return RMC_E_FORMAT;
  }
  // The version decides how the rest is read, so it is checked first: a
  // newer file is told apart from a broken one.
  const std::size_t lineEnd = text.find('\n');
  if (lineEnd == std::string_view::npos) {
    why = "line 1: the file ends early";
    return RMC_E_FORMAT;
  }
  // The magic holds no line feed, so lineEnd is at least 13 and the subtraction cannot wrap
  // around.
  std::string_view versionText = text.substr(kMagic.size(), lineEnd - kMagic.size());
  if (!versionText.empty() && versionText.back() == '\r') versionText.remove_suffix(1);
  int32_t version = 0;
  const auto [ptr, ec] =
      std::from_chars(versionText.data(), versionText.data() + versionText.size(), version);
  const std::string versionToken(versionText.substr(0, 40));
  const std::string newer = "line 1: a chart file of version " + versionToken +
                            "; this engine reads versions 1 to " +
                            std::to_string(kChartFileVersion);
  // A version too large for int32_t, such as 99999999999, is still a number and counts as a newer
  // file. With a minus sign it falls through to the format error below.
  if (ec == std::errc::result_out_of_range && !versionText.empty() && versionText[0] != '-') {
    why = newer;
    return RMC_E_VERSION;
  }
  // Catches an empty version, "0", "-1" and "2x".
  if (ec != std::errc() || ptr != versionText.data() + versionText.size() || version < 1) {
    why = "line 1: unexpected version \"" + versionToken + "\"";
    return RMC_E_FORMAT;
  }
  if (version > kChartFileVersion) {
    why = newer;
    return RMC_E_VERSION;
  }

  Parser parser(text.substr(lineEnd + 1), version >= 2);
  ChartModel parsed;
  if (!parser.Chart(parsed)) {
    // These two faults do not lie in the token read last, so they are told apart before Detail
    // would describe that token.
    if (parser.duplicate != 0) {
      why = "line " + std::to_string(parser.lineNumber) + ": region number " +
            std::to_string(parser.duplicate) + " comes twice";
    } else if (parser.trailing) {
      why = "line " + std::to_string(parser.lineNumber + 1) + ": text after \"end\"";
    } else {
      why = parser.Detail();
    }
    return RMC_E_FORMAT;
  }
  chart = std::move(parsed);
  return RMC_OK;
}

int32_t LoadChartFile(const std::string& utf8Name, ChartModel& chart) {
  if (utf8Name.empty()) {
    SetErrorDetail("the file name is empty");
    return RMC_E_IO;
  }
  const QString name = ModelText(utf8Name);
  // Only a plain file: opening a pipe or a device could wait for ever.
  const QFileInfo info(name);
  // isFile follows symbolic links, so a link to a plain file passes.
  if (!info.isFile()) {
    SetErrorDetail(!info.exists() ? SystemReason(ENOENT)
                   : info.isDir() ? SystemReason(EISDIR)
                                  : std::string("not a plain file"));
    return RMC_E_IO;
  }
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    SetErrorDetail(file.errorString().toStdString());
    return RMC_E_IO;
  }
  const qint64 size = file.size();
  if (size > static_cast<qint64>(limits::kChartFileBytes)) {
    SetErrorDetail("the chart file is larger than 64 MiB");
    return RMC_E_TOOLONG;
  }
  // Read one byte more than allowed, so a file that grows (or a device that
  // reports no size) is still caught without reading all of it.
  const QByteArray bytes = file.read(static_cast<qint64>(limits::kChartFileBytes) + 1);
  // read hands back only the bytes, so an empty result could be an empty file or a failure;
  // error() tells which.
  if (file.error() != QFileDevice::NoError) {
    SetErrorDetail(file.errorString().toStdString());
    return RMC_E_IO;
  }
  std::string detail;
  // The parser only views `bytes`, which lives until the return. If the extra byte was read, the
  // size check in ParseChartFile answers with RMC_E_TOOLONG.
  const int32_t result = ParseChartFile(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), chart, &detail);
  if (result != RMC_OK) SetErrorDetail(std::move(detail));
  return result;
}

}  // namespace rmc
