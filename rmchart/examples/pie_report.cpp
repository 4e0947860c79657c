// pie-report PICTURE.png: a C++ client of the installed engine, found with
// find_package(RMChart). It keeps its chart in a small owner that deletes
// it, draws the picture into memory with RMC_DRAW2BUFFER and writes the
// bytes itself. No Qt in sight: the engine brings its own.

#include <rmchart.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Throws with the engine's own words for a refused call.
void Check(const char* call, int32_t result) {
  if (result >= RMC_OK) return;
  // Called with no buffer, the engine only reports the detail's length. One byte is added because
  // the next call copies at most size - 1 bytes and then a zero. With no detail the string is that
  // single zero, so detail[0] below can still be read.
  std::string detail(static_cast<std::size_t>(RMC_LASTERRORDETAIL(nullptr, 0)) + 1, '\0');
  RMC_LASTERRORDETAIL(detail.data(), static_cast<int32_t>(detail.size()));
  throw std::runtime_error(std::string(call) + ": " + RMC_ERRORTEXT(result) +
                           (detail[0] != '\0' ? ": " + std::string(detail.c_str()) : ""));
}

// Owns one engine chart through its id. Copying is deleted because two owners would delete the
// same chart. If creation is refused the constructor throws and the destructor does not run, so a
// chart already using that id is left alone.
class Chart {
 public:
  Chart(int32_t id, int32_t width, int32_t height) : id_(id) {
    Check("RMC_CREATECHART", RMC_CREATECHART(nullptr, id, 0, 0, width, height, 0xFFFFFFFF,
                                             RMC_CTRL_FLAT, 1, "", "DejaVu Sans", 0, 0x00FFFFFF));
  }
  ~Chart() { RMC_DELETECHART(id_); }
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  // Adds a region and returns its number.
  int32_t AddRegion(int32_t left, int32_t top, int32_t width, int32_t height) {
    Check("RMC_ADDREGION", RMC_ADDREGION(id_, left, top, width, height, "", 0));
    // The engine gives regions its own numbers, so this chart's 1-based count is translated into
    // one. The count grows only after the region was added.
    return RMC_GETREGIONNUMBER(id_, ++regions_);
  }
  int32_t Id() const { return id_; }

  std::vector<unsigned char> Png(int32_t width, int32_t height) const {
    int32_t size = 0;
    const int32_t asked = RMC_DRAW2BUFFER(id_, RMC_IMAGE_PNG, width, height, 0, nullptr, &size);
    // With a null buffer RMC_E_BUFFER is the expected answer and brings the size needed; other
    // errors are thrown.
    if (asked != RMC_E_BUFFER) Check("RMC_DRAW2BUFFER", asked);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    Check("RMC_DRAW2BUFFER",
          RMC_DRAW2BUFFER(id_, RMC_IMAGE_PNG, width, height, 0, bytes.data(), &size));
    // The second call sets size again, and the vector is fitted to the bytes of that picture.
    bytes.resize(static_cast<std::size_t>(size));
    return bytes;
  }

 private:
  int32_t id_;
  int32_t regions_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pie-report PICTURE.png\n";
    return 2;
  }
  try {
    // Comes before the calls that pass text, since it affects later calls only; the Greek legend
    // entry does not exist in Windows-1251.
    Check("RMC_SETTEXTENCODING", RMC_SETTEXTENCODING(RMC_TEXT_UTF8));
    Chart chart(7, 520, 340);
    // Negative sizes are measured from the right and bottom edges, so the region covers nearly the
    // whole chart.
    const int32_t pie = chart.AddRegion(0, 0, -1, -1);
    const std::vector<double> hours = {9.5, 7, 4.25, 2, 1.25};
    const std::vector<uint32_t> colors = {0xFF4E79A7, 0xFFF28E2B, 0xFFE15759, 0xFF76B7B2,
                                          0xFF59A14F};
    Check("RMC_ADDGRIDLESSSERIES",
          RMC_ADDGRIDLESSSERIES(chart.Id(), pie, hours.data(), static_cast<int32_t>(hours.size()),
                                colors.data(), static_cast<int32_t>(colors.size()),
                                RMC_PIE_3D_GRADIENT, 0, RMC_EXPLODE_NONE, 0,
                                RMC_LABELS_OUT_TEXT_VALUE, 0, 0));
    // Five entries parted by asterisks match the five values in order, and the slices' outside
    // labels take their texts from them.
    Check("RMC_ADDLEGEND",
          RMC_ADDLEGEND(chart.Id(), pie, "Écriture*Lecture*Réunions*Café*Δρόμος", RMC_LEGEND_BOTTOM,
                        0x00F8F8F8, RMC_LEGENDSTYLE_RECTSHADOW, 0x00202020, 9, 0));
    const std::vector<unsigned char> png = chart.Png(520, 340);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Flushing pushes out buffered bytes, and a stream keeps its failed state, so this one test
    // also catches a failed open or write.
    if (!out.flush()) throw std::runtime_error(std::string(argv[1]) + ": cannot be written");
    std::cout << argv[1] << " (" << png.size() << " bytes)\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "pie-report: " << e.what() << '\n';
    return 1;
  }
}
