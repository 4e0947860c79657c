#include "core/export/PngEncoder.h"

#include <libdeflate.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace rmc {
namespace {

// libdeflate's level 1: on chart pictures its output is within a few per
// cent of the higher levels' and smaller than Qt's writer's (bench/PROFILE.md).
constexpr int kLevel = 1;

struct CompressorFree {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// A compressor holds its tables (a few hundred kB); one per thread, made
// once, so pictures encoded side by side share nothing.
libdeflate_compressor* ThreadCompressor() {
  thread_local std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
      libdeflate_alloc_compressor(kLevel));
  return compressor.get();
}

void PutU32(QByteArray& out, uint32_t v) {
  const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  out.append(bytes, 4);
}

// One chunk: length, type, data, and the CRC of type and data.
void PutChunk(QByteArray& out, const char type[4], const void* data, std::size_t size) {
  PutU32(out, uint32_t(size));
  const qsizetype typeAt = out.size();
  out.append(type, 4);
  if (size > 0) out.append(static_cast<const char*>(data), qsizetype(size));
  const uint32_t crc =
      libdeflate_crc32(0, out.constData() + typeAt, std::size_t(out.size() - typeAt));
  PutU32(out, crc);
}

void PutBigEndian(unsigned char* at, uint32_t v) {
  at[0] = static_cast<unsigned char>(v >> 24);
  at[1] = static_cast<unsigned char>(v >> 16);
  at[2] = static_cast<unsigned char>(v >> 8);
  at[3] = static_cast<unsigned char>(v);
}

// The rows as PNG scanlines, each led by its filter type (0: none).
// Opaque pictures lose their padding byte; translucent ones come as
// straight-alpha RGBA, as Qt's converter makes it.
std::vector<unsigned char> Scanlines(const QImage& image, bool alpha) {
  const int w = image.width(), h = image.height();
  const std::size_t channels = alpha ? 4 : 3;
  const std::size_t rowBytes = std::size_t(w) * channels + 1;
  std::vector<unsigned char> rows(rowBytes * std::size_t(h));
  for (int y = 0; y < h; ++y) {
    unsigned char* out = rows.data() + rowBytes * std::size_t(y);
    *out++ = 0;
    if (alpha) {
      std::memcpy(out, image.constScanLine(y), std::size_t(w) * 4);
      continue;
    }
    const auto* in = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const uint32_t p = in[x];
      out[0] = static_cast<unsigned char>(p >> 16);
      out[1] = static_cast<unsigned char>(p >> 8);
      out[2] = static_cast<unsigned char>(p);
      out += 3;
    }
  }
  return rows;
}

}  // namespace

QByteArray EncodePng(const QImage& picture) {
  if (picture.isNull()) return {};
  const bool alpha = picture.hasAlphaChannel();
  // RGB32 is read as it is; anything with alpha as straight RGBA bytes.
  const QImage image = alpha ? picture.convertToFormat(QImage::Format_RGBA8888)
                             : picture.convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return {};
  libdeflate_compressor* compressor = ThreadCompressor();
  if (compressor == nullptr) return {};
  const std::vector<unsigned char> rows = Scanlines(image, alpha);
  std::vector<unsigned char> packed(libdeflate_zlib_compress_bound(compressor, rows.size()));
  const std::size_t packedSize =
      libdeflate_zlib_compress(compressor, rows.data(), rows.size(), packed.data(), packed.size());
  if (packedSize == 0) return {};

  QByteArray out;
  out.reserve(qsizetype(packedSize) + 128);
  out.append("\x89PNG\r\n\x1a\n", 8);
  std::array<unsigned char, 13> header{};
  PutBigEndian(&header[0], uint32_t(image.width()));
  PutBigEndian(&header[4], uint32_t(image.height()));
  header[8] = 8;                 // bits per channel
  header[9] = alpha ? 6 : 2;     // RGBA or RGB
  // compression, filter method and interlace: 0
  PutChunk(out, "IHDR", header.data(), header.size());
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
    std::array<unsigned char, 9> density{};
    PutBigEndian(&density[0], uint32_t(image.dotsPerMeterX()));
    PutBigEndian(&density[4], uint32_t(image.dotsPerMeterY()));
    density[8] = 1;  // per metre
    PutChunk(out, "pHYs", density.data(), density.size());
  }
  PutChunk(out, "IDAT", packed.data(), packedSize);
  PutChunk(out, "IEND", nullptr, 0);
  return out;
}

}  // namespace rmc
