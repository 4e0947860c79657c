// Sequences of RMC_* calls with hostile arguments, as a careless or hostile
// caller makes them: null pointers, counts that are huge, negative or past
// the limits, NaN and infinities, ids and region or series numbers that do
// not exist, long texts, odd file names (folders, FIFOs, sockets, links
// into nowhere, names of 5000 bytes). Every input starts from two valid
// charts (one made by calls, one loaded from its file). After every call:
//  - the result is one of the codes the call documents;
//  - a refused call leaves every chart's file bytes as they were, and a call
//    that succeeds changes no chart but its own;
//  - every chart file written loads, in a new engine, and writes back the
//    same bytes; every picture written decodes (JPEG, PNG), parses (SVG) or
//    starts as its format does (PDF).

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "core/engine/FreshEngine.h"
#include "FuzzCheck.h"
#include "FuzzEngine.h"
#include "FuzzInput.h"
#include "rmchart.h"

namespace {

constexpr int32_t kIds[] = {1, 2, 3, 0, -1, 2147483647};
constexpr int32_t kInChart[] = {1, 2, 3};  // the charts whose bytes are checked

// The choices these calls take from the input.
class Input : public FuzzInput {
 public:
  using FuzzInput::FuzzInput;
  int32_t Int() {
    static constexpr int32_t kInts[] = {0, 1, 2, 3, -1, -2, 5, 51, 58, 59, 100, 1000, 1001,
                                        16384, 16385, 36000, 36001, 1000000, 1000001, -1000001,
                                        10000000, 10000001, INT32_MIN, INT32_MAX};
    const uint8_t how = Byte();
    if (how < 200) return kInts[how % std::size(kInts)];
    if (how < 230) return static_cast<int32_t>(how % 64) - 8;
    return static_cast<int32_t>(Raw32());
  }
  int32_t Id() { return Byte() < 240 ? Pick(kIds) : static_cast<int32_t>(Raw32()); }
  int32_t Side() {
    static constexpr int32_t kSides[] = {0, 1, 2, 60, 200, 333, -1, 16384, 16385, INT32_MAX,
                                         INT32_MIN, 4097};
    return Pick(kSides);
  }
  double Real() {
    static constexpr double kReals[] = {0.0, -0.0, 1.0, 10.0, -5.0, 1e308, -1e308, 5e-324,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(), 0.1, 3e5};
    const uint8_t how = Byte();
    if (how < 220) return kReals[how % std::size(kReals)];
    uint64_t bits = (uint64_t{Raw32()} << 32) | Raw32();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  // A text, or null. Long ones: past the trace's 64 KiB and past the
  // engine's 16 MiB.
  const char* Text(std::string& keep) {
    static const std::string kEveryByte = [] {
      std::string t;
      for (int b = 1; b <= 255; ++b) t += static_cast<char>(b);
      return t;
    }();
    static const std::string kLong(70000, 'x');
    static const std::string kTooLong(16 * 1024 * 1024 + 1, 'y');
    switch (Byte() % 10) {
      case 0: return nullptr;
      case 1: keep = ""; break;
      case 2: keep = kEveryByte; break;
      case 3: keep = "\" onload=\"alert(1)"; break;
      case 4: keep = kLong; break;
      case 5: return Byte() < 16 ? kTooLong.c_str() : "a*b*c";
      default: {
        const size_t n = Byte() % 24;
        keep.clear();
        for (size_t i = 0; i < n; ++i) keep += static_cast<char>(Byte() | 1);
      }
    }
    return keep.c_str();
  }
  const char* FileName(std::string& keep) {
    static const char* const kNames[] = {
        "chart.rmc", "other.rmc", "pic.jpg", "pic.png", "pic.svg", "pic.pdf", "", "/",
        "folder", "folder/", "missing/x.rmc", "fifo", "socket", "nowhere", ".", "..",
        "/proc/x.rmc", "bad.rmc", "newer.rmc", "big.rmc"};
    const uint8_t how = Byte();
    if (how < 8) return nullptr;
    if (how < 14) {
      keep.assign(5000, 'n');
      return keep.c_str();
    }
    return Pick(kNames);
  }
  // An array the call may read `count` items of: a real buffer when the
  // count says it may be read, else null or a buffer with a count the
  // engine must refuse before reading (negative, past the limit).
  template <class T>
  const T* Array(std::vector<T>& keep, int32_t& count, T (Input::*item)()) {
    const uint8_t how = Byte();
    if (how < 20) {
      static constexpr int32_t kNullCounts[] = {0, 1, -1, 10000001, INT32_MAX, INT32_MIN};
      count = Pick(kNullCounts);
      return nullptr;
    }
    if (how < 40) {
      count = how < 30 ? -1 : (how < 35 ? 10000001 : INT32_MIN);
      keep.assign(4, T{});
      return keep.data();
    }
    count = Byte() % 40;
    keep.clear();
    for (int32_t i = 0; i < count; ++i) keep.push_back((this->*item)());
    return keep.data();
  }
  uint32_t Color() { return Byte() < 128 ? Raw32() : 0x000000FFu * (Byte() % 3); }

};

std::string ReadAll(const char* name) {
  QFile file(QString::fromLocal8Bit(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// The chart's file bytes, or "" for a chart that is not there.
std::string Bytes(int32_t id) {
  ::unlink(".snapshot.rmc");
  const int32_t rc = RMC_WRITERMCFILE(id, ".snapshot.rmc");
  FUZZ_CHECK(rc == RMC_OK || rc == RMC_E_NOCHART || rc == RMC_E_TOOLONG);
  return rc == RMC_OK ? ReadAll(".snapshot.rmc") : (rc == RMC_E_NOCHART ? "" : "(too long)");
}

bool IsAmong(int32_t rc, std::initializer_list<int32_t> codes) {
  if (rc == RMC_OK || rc == RMC_E_NOMEMORY) return true;
  for (const int32_t c : codes) {
    if (rc == c) return true;
  }
  return false;
}

// A chart file the engine wrote: in a new engine it loads, and written
// again it gives the same bytes (its id, place and use taken from the file).
void CheckChartFileReadsBack(const char* name) {
  const std::string written = ReadAll(name);
  int32_t id = 0, x = 0, y = 0, w = 0, h = 0, exportOnly = 0, tooltip = 0;
  const size_t line = written.find('\n');
  FUZZ_CHECK(line != std::string::npos);
  FUZZ_CHECK(std::sscanf(written.c_str() + line + 1, "chart %d %d %d %d %d %d %d", &id, &x, &y, &w,
                         &h, &exportOnly, &tooltip) == 7);
  const rmc::FreshEngine check;
  FUZZ_CHECK(RMC_CREATECHARTFROMFILE(nullptr, id, x, y, exportOnly, name) == RMC_OK);
  ::unlink(".again.rmc");
  FUZZ_CHECK(RMC_WRITERMCFILE(id, ".again.rmc") == RMC_OK);
  FUZZ_CHECK(ReadAll(".again.rmc") == written);
}

void CheckSvgParses(const std::string& bytes) {
  QXmlStreamReader reader(QByteArray::fromStdString(bytes));
  while (!reader.atEnd()) reader.readNext();
  if (reader.hasError()) std::fprintf(stderr, "svg: %s\n", qPrintable(reader.errorString()));
  FUZZ_CHECK(!reader.hasError());
}

void CheckPictureFile(const char* name, int32_t width, int32_t height) {
  const std::string bytes = ReadAll(name);
  FUZZ_CHECK(!bytes.empty());
  if (bytes.compare(0, 4, "%PDF") == 0) return;
  if (bytes.compare(0, 5, "<?xml") == 0 || bytes.compare(0, 4, "<svg") == 0) {
    CheckSvgParses(bytes);
    return;
  }
  const QImage image = QImage::fromData(QByteArray::fromStdString(bytes));
  FUZZ_CHECK(!image.isNull());
  FUZZ_CHECK(image.width() == width && image.height() == height);
}

// Files and folders the names above refer to, kept from input to input
// (only what a call may have changed is made again).
const QStringList kOddFiles = {"folder", "fifo", "socket", "nowhere", "bad.rmc", "newer.rmc",
                               "big.rmc"};

void MakeOddFiles() {
  struct stat st {};
  ::mkdir("folder", 0755);
  ::mkfifo("fifo", 0644);
  ::symlink("missing/target", "nowhere");
  const int sock = ::lstat("socket", &st) == 0 ? -1 : ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (sock >= 0) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "socket");
    ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::close(sock);  // the socket file stays
  }
  QFile bad("bad.rmc");
  if (bad.open(QIODevice::WriteOnly)) bad.write("RMCHART-FILE 1\nchart 1 2\n");
  QFile newer("newer.rmc");
  if (newer.open(QIODevice::WriteOnly)) newer.write("RMCHART-FILE 2\n");
  constexpr off_t kBig = 65 * 1024 * 1024;  // past the reader's limit; sparse
  if (::stat("big.rmc", &st) != 0 || st.st_size != kBig) {
    QFile big("big.rmc");
    if (big.open(QIODevice::WriteOnly)) big.resize(kBig);
  }
}

// Two valid charts to start from: one made by calls, one loaded from its
// file (so its regions come from a file, as in a new process).
void MakeCharts() {
  FUZZ_CHECK(RMC_CREATECHART(nullptr, 1, 0, 0, 200, 160, 0xFFF0F8FF, 3, 1, "", "Arial", 0, 0) == RMC_OK);
  FUZZ_CHECK(RMC_ADDREGION(1, 5, 5, -5, -5, "footer", 1) == RMC_OK);
  RMC_CaptionRecord caption{0xFFFFFFFE, 0, 12, 1, "title", {}};
  FUZZ_CHECK(RMC_ADDCAPTIONI(1, 1, &caption) == RMC_OK);
  const double values[] = {10, 20, 30};
  const uint32_t colors[] = {0xFF, 0xFF00, 0xFF0000};
  FUZZ_CHECK(RMC_ADDGRIDLESSSERIES(1, 1, values, 3, colors, 3, 54, 1, -2, 1, 1, 0, 0) == RMC_OK);
  FUZZ_CHECK(RMC_ADDLEGEND(1, 1, "a*b*c", 3, 0xC0DCC0, 2, 0, 8, 0) == RMC_OK);
  FUZZ_CHECK(RMC_WRITERMCFILE(1, "start.rmc") == RMC_OK);
  FUZZ_CHECK(RMC_CREATECHARTFROMFILE(nullptr, 2, 0, 0, 1, "start.rmc") == RMC_OK);
}

// One call chosen by the input; returns its result, and through `target`
// the chart it may change (0: none).
int32_t OneCall(Input& in, int32_t& target) {
  std::string t1, t2;
  std::vector<double> values;
  std::vector<uint32_t> colors;
  const int32_t id = in.Id();
  target = id;
  const int32_t region = in.Int();
  const int32_t series = in.Int();
  int32_t rc = 0;
  switch (in.Byte() % 24) {
    case 0: {
      const char* image = in.Text(t1);
      const char* font = in.Text(t2);
      rc = RMC_CREATECHART(nullptr, id, in.Int(), in.Int(), in.Side(), in.Side(), in.Raw32(),
                           in.Int(), in.Byte() % 2, image, font, in.Int(), in.Raw32());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_EXISTS, RMC_E_ARGUMENT, RMC_E_NULL, RMC_E_TOOLONG}));
      break;
    }
    case 1: {
      const char* name = in.FileName(t1);
      rc = RMC_CREATECHARTFROMFILE(nullptr, id, in.Int(), in.Int(), in.Byte() % 2, name);
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NULL, RMC_E_TOOLONG, RMC_E_ARGUMENT, RMC_E_IO, RMC_E_FORMAT,
                              RMC_E_VERSION}));
      break;
    }
    case 2:
      rc = RMC_SETCTRLSIZE(id, in.Side(), in.Side(), in.Int(), in.Byte() % 3);
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_ARGUMENT}));
      break;
    case 3:
      rc = RMC_SETCTRLSTYLE(id, in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_ARGUMENT}));
      break;
    case 4:
      rc = RMC_DRAW(id);
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART}));
      break;
    case 5: {
      const char* name = in.FileName(t1);
      const int32_t w = in.Side(), h = in.Side();
      rc = RMC_DRAW2FILE(id, name, w, h, in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NULL, RMC_E_TOOLONG, RMC_E_ARGUMENT, RMC_E_IO,
                              RMC_E_ENCODE}));
      if (rc == RMC_OK) CheckPictureFile(name, w, h);
      target = 0;
      break;
    }
    case 6: {
      const char* name = in.FileName(t1);
      rc = RMC_WRITERMCFILE(id, name);
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NULL, RMC_E_TOOLONG, RMC_E_IO, RMC_E_FORMAT}));
      if (rc == RMC_OK) CheckChartFileReadsBack(name);
      target = 0;
      break;
    }
    case 7: {
      RMC_RegionRecord record{in.Int(), in.Int(), in.Int(), in.Int(), {}, in.Byte(), {}};
      for (char& c : record.text) c = static_cast<char>(in.Byte());  // terminated or not
      rc = RMC_ADDREGIONI(id, in.Byte() < 20 ? nullptr : &record);
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NULL, RMC_E_ARGUMENT, RMC_E_TOOLONG}));
      break;
    }
    case 8: {
      const char* footer = in.Text(t1);
      rc = RMC_ADDREGION(id, in.Int(), in.Int(), in.Int(), in.Int(), footer, in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NULL, RMC_E_TOOLONG, RMC_E_ARGUMENT}));
      break;
    }
    case 9: {
      RMC_CaptionRecord record{in.Raw32(), in.Raw32(), in.Int(), in.Int(), {}, {}};
      for (char& c : record.text) c = static_cast<char>(in.Byte());
      rc = RMC_ADDCAPTIONI(id, region, in.Byte() < 20 ? nullptr : &record);
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NULL, RMC_E_ARGUMENT}));
      break;
    }
    case 10: {
      const char* text = in.Text(t1);
      rc = RMC_SETCAPTIONTEXT(id, region, text);
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NULL, RMC_E_TOOLONG,
                              RMC_E_ARGUMENT}));
      break;
    }
    case 11: {
      int32_t valueCount = 0, colorCount = 0;
      const double* v = in.Array(values, valueCount, &Input::Real);
      const uint32_t* c = in.Array(colors, colorCount, &Input::Color);
      rc = RMC_ADDGRIDLESSSERIES(id, region, v, valueCount, c, colorCount, in.Int(), in.Int(),
                                 in.Int(), in.Int(), in.Int(), in.Int(), in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_ARGUMENT, RMC_E_NULL,
                              RMC_E_TOOLONG}));
      break;
    }
    case 12: {
      int32_t count = 0;
      const double* v = in.Array(values, count, &Input::Real);
      rc = RMC_SETSERIESDATA(id, region, series, v, count, in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NOSERIES, RMC_E_ARGUMENT,
                              RMC_E_NULL, RMC_E_TOOLONG}));
      break;
    }
    case 13: {
      int32_t count = 0;
      const uint32_t* c = in.Array(colors, count, &Input::Color);
      rc = RMC_SETSINGLEBARCOLORS(id, region, c, count);
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NOSERIES, RMC_E_ARGUMENT,
                              RMC_E_NULL, RMC_E_TOOLONG}));
      break;
    }
    case 14:
      rc = RMC_SETSERIESDATARANGE(id, region, series, in.Int(), in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NOSERIES, RMC_E_ARGUMENT}));
      break;
    case 15:
      rc = RMC_SETSERIESSTYLE(id, region, series, in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NOSERIES, RMC_E_ARGUMENT}));
      break;
    case 16:
      rc = RMC_SETSERIESLUCENT(id, region, series, in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NOSERIES}));
      break;
    case 17:
      rc = RMC_SETSERIESEXPLODEMODE(id, region, series, in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NOSERIES}));
      break;
    case 18: {
      const char* text = in.Text(t1);
      rc = RMC_ADDLEGEND(id, region, text, in.Int(), in.Raw32(), in.Int(), in.Raw32(), in.Int(),
                         in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NULL, RMC_E_TOOLONG,
                              RMC_E_ARGUMENT}));
      break;
    }
    case 19: {
      const char* text = in.Text(t1);
      rc = RMC_SETLEGENDTEXT(id, region, text);
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NOLEGEND, RMC_E_NULL,
                              RMC_E_TOOLONG}));
      break;
    }
    case 20:
      rc = RMC_SETLEGENDALIGNMENT(id, region, in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NOLEGEND, RMC_E_ARGUMENT}));
      break;
    case 21:
      rc = RMC_SETLEGENDSTYLE(id, region, in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_NOREGION, RMC_E_NOLEGEND, RMC_E_ARGUMENT}));
      break;
    case 22:
      rc = RMC_DRAW2CLIPBOARD(id, in.Int());
      FUZZ_CHECK(IsAmong(rc, {RMC_E_NOCHART, RMC_E_CLIPBOARD, RMC_E_ARGUMENT}));
      target = 0;
      break;
    default: {
      const int32_t lo = in.Int(), hi = in.Int();
      const int32_t n = RMC_RND(lo, hi);
      FUZZ_CHECK(n >= std::min(lo, hi) && n <= std::max(lo, hi));
      target = 0;
      rc = RMC_OK;
    }
  }
  return rc;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzengine::StartApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzengine::StartApplication();  // for drivers that skip the initializer
  fuzzengine::FreshScratch(kOddFiles);
  MakeOddFiles();
  const rmc::FreshEngine engine;
  MakeCharts();
  Input in(data, size);
  for (int calls = 0; calls < 24 && !in.Empty(); ++calls) {
    std::string before[std::size(kInChart)];
    for (size_t i = 0; i < std::size(kInChart); ++i) before[i] = Bytes(kInChart[i]);
    int32_t target = 0;
    const int32_t rc = OneCall(in, target);
    for (size_t i = 0; i < std::size(kInChart); ++i) {
      // A refused call changes nothing; one that succeeds only its chart
      // (drawing changes none: its file bytes stay).
      if (rc == RMC_OK && kInChart[i] == target) continue;
      if (Bytes(kInChart[i]) != before[i]) {
        std::fprintf(stderr, "chart %d changed by a call that returned %d\n", kInChart[i], rc);
        FUZZ_CHECK(false);
      }
    }
  }
  return 0;
}
