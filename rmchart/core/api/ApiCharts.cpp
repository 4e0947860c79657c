// The chart calls: create, load, size, style, draw, export.

#include <QClipboard>
#include <QMimeData>
#include <QGuiApplication>

#include <cstring>
#include <limits>

#include "core/api/ApiSupport.h"
#include "core/api/EngineCall.h"
#include "core/engine/Engine.h"
#include "core/engine/GuiApplication.h"
#include "core/export/PictureEncoder.h"
#include "core/export/PngEncoder.h"
#include "core/file/AtomicFile.h"
#include "core/file/ChartFile.h"
#include "core/file/ErrorDetail.h"
#include "core/trace/TraceLine.h"
#include "core/trace/TraceSink.h"
#include "model/ModelRules.h"
#include "render/text/ModelText.h"

using namespace rmc;

namespace {

// Creates a chart under an id that is still free. Id, chart count, ranges, texts and window needs
// are checked in that order, and the model stays a local object until Engine::Add, so a refusal
// before that call leaves the engine as it was.
int32_t CreateChart(RMC_HWND parent, int32_t chartId, int32_t x, int32_t y, int32_t width,
                    int32_t height, uint32_t bgColor, int32_t ctrlStyle, int32_t exportOnly,
                    const char* bgImage, const char* fontName, int32_t tooltipWidth,
                    uint32_t bitmapBgColor) {
  Engine& engine = Engine::Instance();
  if (engine.Find(chartId) != nullptr) return RMC_E_EXISTS;
  if (engine.ChartCount() >= limits::kCharts) return RMC_E_TOOLONG;
  // ChartSize bounds the area as well as each side: 16384 x 4096 is exactly 67,108,864 pixels and
  // passes, 16384 x 4097 is refused. A side of 0 passes too.
  if (!rules::Coordinate(x) || !rules::Coordinate(y) || !rules::ChartSize(width, height) ||
      !rules::CtrlStyle(ctrlStyle)) {
    return RMC_E_ARGUMENT;
  }
  ChartModel model;
  // The picture name has the file name bound of 4096 bytes, the font name the general text bound
  // of 16 MiB.
  if (const int32_t r = CopyText(bgImage, limits::kFileName, model.bgImage); r != RMC_OK) return r;
  if (const int32_t r = CopyText(fontName, limits::kText, model.fontName); r != RMC_OK) return r;
  // A chart shown in a window needs the caller's widget application.
  if (Engine::Windowed(parent, exportOnly) && !HaveWidgetApplication()) return RMC_E_NOWINDOW;
  model.id = chartId;
  model.x = x;
  model.y = y;
  model.width = width;
  model.height = height;
  model.bgColor = bgColor;
  model.ctrlStyle = ctrlStyle;
  model.exportOnly = exportOnly;
  model.tooltipWidth = tooltipWidth;
  model.bitmapBgColor = bitmapBgColor;
  return engine.Add(std::move(model), parent);
}

// Loads a chart file into a new chart or over the one that already has this id; unlike
// CreateChart, an id in use is no error. The file is read into a local model first, so a file that
// cannot be read leaves an existing chart untouched.
int32_t CreateChartFromFile(RMC_HWND parent, int32_t chartId, int32_t x, int32_t y,
                            int32_t exportOnly, const char* fileName) {
  Engine& engine = Engine::Instance();
  // Cleared before the first check, so a detail left by an earlier call is not taken for this
  // one's.
  ClearErrorDetail();
  std::string name;
  if (const int32_t r = CopyText(fileName, limits::kFileName, name); r != RMC_OK) return r;
  if (!rules::Coordinate(x) || !rules::Coordinate(y)) return RMC_E_ARGUMENT;
  if (!Engine::MayHost(parent, exportOnly)) return RMC_E_THREAD;
  ChartEntry* existing = engine.Find(chartId);
  // The limit counts for a new id only: replacing a chart adds none, so it still works with 10,000
  // charts present.
  if (existing == nullptr && engine.ChartCount() >= limits::kCharts) return RMC_E_TOOLONG;
  // A chart shown in a window needs the caller's widget application.
  if (Engine::Windowed(parent, exportOnly) && !HaveWidgetApplication()) return RMC_E_NOWINDOW;
  ChartModel model;
  if (const int32_t r = LoadChartFile(name, model); r != RMC_OK) return r;
  // Where the chart sits and how it is used come from this call, not from
  // the file.
  model.id = chartId;
  model.x = x;
  model.y = y;
  model.exportOnly = exportOnly;
  ChartEntry* chart = existing;
  // A new chart stays locked for this call until it has been drawn.
  std::unique_lock<std::recursive_mutex> newChart;
  // Keeps the old model for both ways back: Replace refusing the new one, and the draw running out
  // of memory. For a new chart it stays empty and unused.
  ChartModel previous;
  if (chart != nullptr) {
    // Moved, not copied, so the entry's model is hollow from here until Replace succeeds; an early
    // return added in between must put it back as the branch below does.
    previous = std::move(chart->model);
    if (const int32_t r = engine.Replace(*chart, std::move(model), parent); r != RMC_OK) {
      chart->model = std::move(previous);
      return r;
    }
  } else if (const int32_t added = engine.Add(std::move(model), parent, &chart, &newChart);
             added != RMC_OK) {
    return added;
  }
  // Drawn at once, so the host's window shows what the file holds. A draw
  // that runs short of memory undoes the load: the call is refused whole.
  try {
    // Without a GUI application there is nothing to draw with; the draw is skipped and the load
    // still returns RMC_OK.
    if (HaveGuiApplication()) engine.Draw(*chart);
  } catch (const std::bad_alloc&) {
    if (existing != nullptr) {
      // The old model goes back through the same call that brought in the new one, with the same
      // parent.
      engine.Replace(*chart, std::move(previous), parent);
    } else {
      // The lock must be given up before the chart it guards is removed; left to the end of the
      // scope, the unlock would come after the removal.
      newChart.unlock();
      engine.Remove(chartId);
    }
    // Passed on once the undo is done, so a load that was taken back does not end in RMC_OK.
    throw;
  }
  return RMC_OK;
}

// Changes the stored size, then the view if there is one. Later draws to the clipboard use the
// stored size as well.
int32_t SetCtrlSize(int32_t chartId, int32_t width, int32_t height, int32_t relayout) {
  Engine& engine = Engine::Instance();
  ChartEntry* chart = engine.Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  if (!rules::ChartSize(width, height)) return RMC_E_ARGUMENT;
  chart->model.width = width;
  chart->model.height = height;
  // A chart without a view has only its model changed.
  if (chart->view) chart->view->resize(width, height);
  // Only the value 1 asks for a new draw; 2 or -1 do not. A chart that has not been drawn yet is
  // not drawn here for the first time either.
  if (relayout == 1 && chart->drawn) return engine.Draw(*chart);
  return RMC_OK;
}

// Stores the style and does not redraw, so the caller follows with a draw to show it.
int32_t SetCtrlStyle(int32_t chartId, int32_t ctrlStyle) {
  ChartEntry* chart = Engine::Instance().Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  if (!rules::CtrlStyle(ctrlStyle)) return RMC_E_ARGUMENT;
  chart->model.ctrlStyle = ctrlStyle;
  return RMC_OK;
}

int32_t Draw(int32_t chartId) {
  Engine& engine = Engine::Instance();
  ChartEntry* chart = engine.Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  return engine.Draw(*chart);
}

// Puts the chart on the clipboard at its own stored size. A GUI application is ensured first
// because Qt's clipboard belongs to it.
int32_t DrawToClipboard(int32_t chartId) {
  Engine& engine = Engine::Instance();
  ChartEntry* chart = engine.Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  if (!EnsureGuiApplication()) return RMC_E_CLIPBOARD;
  const QImage image = engine.Render(*chart, QSize(chart->model.width, chart->model.height));
  // A chart may have a side of 0, and Qt treats an image without pixels as null, so such a chart
  // ends here rather than on the clipboard.
  if (image.isNull()) return RMC_E_ARGUMENT;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return RMC_E_CLIPBOARD;
  // The image for programs that take Qt's image types, and the PNG bytes
  // of the engine's own encoder for those that ask for image/png (Qt would
  // encode them again with its slower writer).
  auto* data = new QMimeData;
  data->setImageData(image);
  // A failed PNG encoding is not an error: the clipboard then gets the image alone.
  if (QByteArray png = EncodePng(image); !png.isEmpty())
    data->setData(QStringLiteral("image/png"), png);
  // The clipboard takes ownership of data here, so it must not be deleted or used afterwards.
  clipboard->setMimeData(data);
  return RMC_OK;
}

// Draws the chart into a file, with the picture format chosen from the file name. The whole
// picture is encoded in memory before the file is touched, so a failed encoding leaves a file of
// that name as it was.
int32_t DrawToFile(int32_t chartId, const char* fileName, int32_t width, int32_t height,
                   int32_t quality) {
  Engine& engine = Engine::Instance();
  ClearErrorDetail();
  ChartEntry* chart = engine.Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  std::string name;
  if (const int32_t r = CopyText(fileName, limits::kFileName, name); r != RMC_OK) return r;
  if (!SizeAllowed(width, height)) return RMC_E_ARGUMENT;
  // An empty name gets past CopyText, so it is caught here, with a detail that tells it apart from
  // other RMC_E_IO failures.
  if (name.empty()) {
    SetErrorDetail("the file name is empty");
    return RMC_E_IO;
  }
  const QString qname = ModelText(name);
  QByteArray bytes;
  if (const int32_t r = EncodePicture(engine, *chart, PictureFormatOfName(qname),
                                      QSize(width, height), quality, bytes);
      r != RMC_OK) {
    return r;
  }
  return WriteFileAtomically(name, bytes);
}

// Draws into the caller's memory. On entry *size is the buffer's capacity, on return the bytes
// needed. With a null buffer and *size 0 the caller learns the size from RMC_E_BUFFER, then calls
// again with enough room; each call renders and encodes anew.
int32_t DrawToBuffer(int32_t chartId, int32_t format, int32_t width, int32_t height,
                     int32_t quality, void* buffer, int32_t* size) {
  Engine& engine = Engine::Instance();
  ClearErrorDetail();
  ChartEntry* chart = engine.Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  PictureFormat picture = PictureFormat::Png;
  if (!PictureFormatOfCode(format, picture) || !SizeAllowed(width, height)) return RMC_E_ARGUMENT;
  if (size == nullptr) return RMC_E_NULL;
  if (*size < 0) return RMC_E_ARGUMENT;
  QByteArray bytes;
  if (const int32_t r = EncodePicture(engine, *chart, picture, QSize(width, height), quality, bytes);
      r != RMC_OK) {
    return r;
  }
  // The size goes back as an int32_t, so a picture above 2,147,483,647 bytes is refused before the
  // cast, with *size unchanged.
  if (bytes.size() > std::numeric_limits<int32_t>::max()) return RMC_E_ENCODE;
  const auto needed = static_cast<int32_t>(bytes.size());
  // Saved before *size is overwritten, since the comparison below needs the caller's value.
  const int32_t capacity = *size;
  *size = needed;
  // Nothing is copied in part: with room for 5000 bytes and 12,000 needed, *size becomes 12,000
  // and the buffer stays untouched.
  if (buffer == nullptr || capacity < needed) return RMC_E_BUFFER;
  std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(needed));
  return RMC_OK;
}

// Saves the chart as a chart file. The text is formatted, measured and read back before the write,
// so a refusal at one of these steps leaves the disk alone.
int32_t WriteChartFile(int32_t chartId, const char* fileName) {
  ClearErrorDetail();
  ChartEntry* chart = Engine::Instance().Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  std::string name;
  if (const int32_t r = CopyText(fileName, limits::kFileName, name); r != RMC_OK) return r;
  if (name.empty()) {
    SetErrorDetail("the file name is empty");
    return RMC_E_IO;
  }
  const std::string text = FormatChartFile(chart->model);
  // Never write a file that the reader would refuse: the bytes are read
  // back with the reader's own rules before they go to disk.
  if (text.size() > limits::kChartFileBytes) return RMC_E_TOOLONG;
  // Serves only the trial read and is then thrown away.
  ChartModel check;
  if (const int32_t readable = ParseChartFile(text, check); readable != RMC_OK) {
    // Apart from RMC_E_TOOLONG, the reader's codes are folded into RMC_E_FORMAT, so a caller who
    // is writing sees just these two from the trial read.
    return readable == RMC_E_TOOLONG ? RMC_E_TOOLONG : RMC_E_FORMAT;
  }
  return WriteFileAtomically(name, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

int32_t DeleteChart(int32_t chartId) {
  Engine& engine = Engine::Instance();
  // Looked up first so that an unknown id is reported.
  if (engine.Find(chartId) == nullptr) return RMC_E_NOCHART;
  engine.Remove(chartId);
  return RMC_OK;
}

int32_t ChartSize(int32_t chartId, int32_t* width, int32_t* height) {
  const ChartEntry* chart = Engine::Instance().Find(chartId);
  if (chart == nullptr) return RMC_E_NOCHART;
  // Both pointers are tested before either is written, so a refused call does not leave one value
  // filled in.
  if (width == nullptr || height == nullptr) return RMC_E_NULL;
  *width = chart->model.width;
  *height = chart->model.height;
  return RMC_OK;
}

}  // namespace

extern "C" {

// The entry points below share one pattern: the work runs as a lambda inside ChartCall, then the
// raw arguments and the result code are traced. As the trace comes last, refused calls show up in
// it too.
int32_t RMC_CREATECHART(RMC_HWND parent, int32_t chartId, int32_t x, int32_t y, int32_t width,
                        int32_t height, uint32_t bgColor, int32_t ctrlStyle, int32_t exportOnly,
                        const char* bgImage, const char* fontName, int32_t tooltipWidth,
                        uint32_t bitmapBgColor) {
  const int32_t result = ChartCall(chartId, [&] { return CreateChart(parent, chartId, x, y, width, height, bgColor, ctrlStyle,
                                     exportOnly, bgImage, fontName, tooltipWidth, bitmapBgColor); });
  if (TraceActive()) {
    TraceLine("RMC_CREATECHART").Window(parent).Int(chartId).Int(x).Int(y).Int(width).Int(height)
        .Color(bgColor).Int(ctrlStyle).Int(exportOnly).Text(bgImage).Text(fontName)
        .Int(tooltipWidth).Color(bitmapBgColor).Emit(result);
  }
  return result;
}

int32_t RMC_CREATECHARTFROMFILE(RMC_HWND parent, int32_t chartId, int32_t x, int32_t y,
                                int32_t exportOnly, const char* fileName) {
  const int32_t result = ChartCall(chartId, [&] { return CreateChartFromFile(parent, chartId, x, y, exportOnly, fileName); });
  if (TraceActive()) {
    TraceLine("RMC_CREATECHARTFROMFILE").Window(parent).Int(chartId).Int(x).Int(y)
        .Int(exportOnly).Text(fileName).Emit(result);
  }
  return result;
}

// The reserved argument has no effect on the chart; it appears in the trace only.
int32_t RMC_SETCTRLSIZE(int32_t chartId, int32_t width, int32_t height, int32_t reserved,
                        int32_t relayout) {
  const int32_t result = ChartCall(chartId, [&] { return SetCtrlSize(chartId, width, height, relayout); });
  if (TraceActive()) {
    TraceLine("RMC_SETCTRLSIZE").Int(chartId).Int(width).Int(height).Int(reserved).Int(relayout)
        .Emit(result);
  }
  return result;
}

int32_t RMC_SETCTRLSTYLE(int32_t chartId, int32_t ctrlStyle) {
  const int32_t result = ChartCall(chartId, [&] { return SetCtrlStyle(chartId, ctrlStyle); });
  if (TraceActive()) TraceLine("RMC_SETCTRLSTYLE").Int(chartId).Int(ctrlStyle).Emit(result);
  return result;
}

int32_t RMC_DRAW(int32_t chartId) {
  const int32_t result = ChartCall(chartId, [&] { return Draw(chartId); });
  if (TraceActive()) TraceLine("RMC_DRAW").Int(chartId).Emit(result);
  return result;
}

// The format is traced but not handed on: the clipboard gets the same data whatever its value.
int32_t RMC_DRAW2CLIPBOARD(int32_t chartId, int32_t format) {
  const int32_t result = ChartCall(chartId, [&] { return DrawToClipboard(chartId); });
  if (TraceActive()) TraceLine("RMC_DRAW2CLIPBOARD").Int(chartId).Int(format).Emit(result);
  return result;
}

int32_t RMC_DRAW2FILE(int32_t chartId, const char* fileName, int32_t width, int32_t height,
                      int32_t quality) {
  const int32_t result = ChartCall(chartId, [&] { return DrawToFile(chartId, fileName, width, height, quality); });
  if (TraceActive()) {
    TraceLine("RMC_DRAW2FILE").Int(chartId).Text(fileName).Int(width).Int(height).Int(quality)
        .Emit(result);
  }
  return result;
}

int32_t RMC_WRITERMCFILE(int32_t chartId, const char* fileName) {
  const int32_t result = ChartCall(chartId, [&] { return WriteChartFile(chartId, fileName); });
  if (TraceActive()) TraceLine("RMC_WRITERMCFILE").Int(chartId).Text(fileName).Emit(result);
  return result;
}

}  // extern "C"

extern "C" {

int32_t RMC_DELETECHART(int32_t chartId) {
  const int32_t result = ChartCall(chartId, [&] { return DeleteChart(chartId); });
  if (TraceActive()) TraceLine("RMC_DELETECHART").Int(chartId).Emit(result);
  return result;
}

// The trace shows the two pointers, not the sizes written through them.
int32_t RMC_GETCHARTSIZE(int32_t chartId, int32_t* width, int32_t* height) {
  const int32_t result = ChartCall(chartId, [&] { return ChartSize(chartId, width, height); });
  if (TraceActive()) {
    TraceLine("RMC_GETCHARTSIZE").Int(chartId).Pointer(width).Pointer(height).Emit(result);
  }
  return result;
}

int32_t RMC_DRAW2BUFFER(int32_t chartId, int32_t format, int32_t width, int32_t height,
                        int32_t quality, void* buffer, int32_t* size) {
  const int32_t result = ChartCall(chartId, [&] { return DrawToBuffer(chartId, format, width, height, quality, buffer, size); });
  if (TraceActive()) {
    TraceLine("RMC_DRAW2BUFFER").Int(chartId).Int(format).Int(width).Int(height).Int(quality)
        .Pointer(buffer).Pointer(size).Emit(result);
  }
  return result;
}

}  // extern "C"
