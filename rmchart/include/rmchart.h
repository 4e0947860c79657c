#ifndef RMCHART_H
#define RMCHART_H
/*
 * The charting engine's C interface. Every call returns an int32_t: 0 for
 * success or a negative RMC_E_* code (RMC_RND, RMC_GETVERSION,
 * RMC_GETREGIONNUMBER and RMC_LASTERRORDETAIL return a number instead,
 * RMC_ERRORTEXT and RMC_GETVERSIONTEXT a text). Texts and file names are
 * zero-terminated strings in the text encoding RMC_SETTEXTENCODING chose:
 * Windows-1251 unless a program asks for UTF-8. Colours are 32-bit values, uint32_t: a value whose top byte
 * is 0 is a Windows RGB value 0x00BBGGRR, drawn opaque; any other value is
 * ARGB 0xAARRGGBB. The reference is rmchart(3); README.md has the same.
 *
 * Threads: every call may be made from any thread, at the same time as
 * others. Calls on one chart take turns; calls on different charts run side
 * by side (drawing included). A chart with a window (made with a parent
 * and exportOnly 0) belongs to its window's thread: from any other thread
 * its calls, and RMC_CREATECHART or RMC_CREATECHARTFROMFILE with a parent
 * of another thread, return RMC_E_THREAD and change nothing.
 *
 * Applications: a program needs no Qt application of its own. When the
 * process has none, the first call that draws makes a private offscreen
 * QGuiApplication on its thread, once, under a lock; later drawing calls
 * may come from any thread. It leaves the host's locale, output and folders
 * as they were. A chart in a window needs the program's own QApplication
 * (RMC_E_NOWINDOW without).
 *
 * Copyright (c) 2026 the RMChart demo authors. MIT licence (LICENSE).
 */

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#  if defined(RMCHART_BUILDING)
#    define RMC_API __declspec(dllexport)
#  else
#    define RMC_API __declspec(dllimport)
#  endif
#else
#  define RMC_API __attribute__((visibility("default")))
#endif

/* The version of this header; RMC_GETVERSION() gives the library's. The
 * library's build reads its version from these three lines. */
#define RMCHART_VERSION_MAJOR 1
#define RMCHART_VERSION_MINOR 2
#define RMCHART_VERSION_PATCH 0
#define RMCHART_VERSION \
  ((RMCHART_VERSION_MAJOR << 16) | (RMCHART_VERSION_MINOR << 8) | RMCHART_VERSION_PATCH)

#ifdef __cplusplus
extern "C" {
#endif

/* The host window a chart lives in (a QWidget* inside the engine). */
typedef struct RMC_Window* RMC_HWND;

/* Result codes. */
enum {
  RMC_OK = 0,
  RMC_E_NOCHART = -1,     /* no chart with this id */
  RMC_E_NOREGION = -2,    /* the chart has no region with this number */
  RMC_E_NOSERIES = -3,    /* the region has no series with this number */
  RMC_E_NOLEGEND = -4,    /* the region has no legend */
  RMC_E_ARGUMENT = -5,    /* an argument is out of its range */
  RMC_E_NULL = -6,        /* a required pointer is null */
  RMC_E_TOOLONG = -7,     /* a text or array is longer than the engine accepts */
  RMC_E_EXISTS = -8,      /* RMC_CREATECHART with an id that is in use */
  RMC_E_IO = -9,          /* a file could not be read or written */
  RMC_E_FORMAT = -10,     /* a chart file is malformed */
  RMC_E_VERSION = -11,    /* a chart file of a version this engine does not read */
  RMC_E_NOWINDOW = -12,   /* the call needs a host window and has none */
  RMC_E_CLIPBOARD = -13,  /* the clipboard could not take the picture */
  RMC_E_ENCODE = -14,     /* the picture could not be encoded */
  RMC_E_BUFFER = -15,     /* the caller's buffer is too small (RMC_DRAW2BUFFER) */
  RMC_E_NOMEMORY = -16,   /* the engine ran short of memory; nothing was changed */
  RMC_E_THREAD = -17,     /* a chart with a window, called from another thread than the window's */
  RMC_E_INTERNAL = -18    /* an unexpected failure inside the engine; nothing was changed */
};

/* Control styles (RMC_CREATECHART, RMC_SETCTRLSTYLE). */
enum {
  RMC_CTRL_FLAT = 0,
  RMC_CTRL_FLATSHADOW = 1,
  RMC_CTRL_3D = 2,
  RMC_CTRL_3DLIGHT = 3,
  RMC_CTRL_IMAGE = 4,      /* the background picture stretched over the chart */
  RMC_CTRL_IMAGETILED = 5  /* the background picture tiled */
};

/* Pie and doughnut styles (RMC_ADDGRIDLESSSERIES, RMC_SETSERIESSTYLE). */
enum {
  RMC_PIE_FLAT = 51,
  RMC_PIE_GRADIENT = 52,
  RMC_PIE_3D = 53,
  RMC_PIE_3D_GRADIENT = 54,
  RMC_DONUT_FLAT = 55,
  RMC_DONUT_GRADIENT = 56,
  RMC_DONUT_3D = 57,
  RMC_DONUT_3D_GRADIENT = 58
};

/* Value labels of a series' slices (RMC_ADDGRIDLESSSERIES). Labels are the
 * legend's entries; the OUT codes put the texts beside the pie with leader
 * lines. */
enum {
  RMC_LABELS_NONE = 0,
  RMC_LABELS_VALUE = 1,
  RMC_LABELS_PERCENT = 5,
  RMC_LABELS_TEXT = 6,
  RMC_LABELS_TEXT_VALUE = 7,
  RMC_LABELS_TEXT_PERCENT = 8,
  RMC_LABELS_VALUE_PERCENT = 11,
  RMC_LABELS_OUT_TEXT = 15,
  RMC_LABELS_OUT_TEXT_VALUE = 16,
  RMC_LABELS_OUT_TEXT_PERCENT = 17
};

/* Explode modes besides n >= 1, which pulls slice n out. */
enum {
  RMC_EXPLODE_NONE = 0,
  RMC_EXPLODE_ALL = -1,
  RMC_EXPLODE_LARGEST = -2
};

/* Where a series' pie stands in a room larger than it needs
 * (RMC_ADDGRIDLESSSERIES); any other value centres it too. */
enum {
  RMC_ALIGN_CENTER = 1,
  RMC_ALIGN_LEFT = 2,
  RMC_ALIGN_RIGHT = 3,
  RMC_ALIGN_TOP = 4,
  RMC_ALIGN_BOTTOM = 5
};

/* Hatch modes of a series (RMC_ADDGRIDLESSSERIES); any other value is
 * RMC_HATCH_NONE. PATTERNS lays a pattern of each slice's own over its
 * colour (diagonals one way and the other, cross-hatch, dots, horizontal,
 * vertical, grid, zigzag, then again in that order), in a shade of the
 * colour that keeps 3:1 contrast with it, on the legend swatches too;
 * PRINT draws the same patterns alone, in black on white. */
enum {
  RMC_HATCH_NONE = 0,
  RMC_HATCH_PATTERNS = 1,
  RMC_HATCH_PRINT = 2
};

/* Legend places (RMC_ADDLEGEND, RMC_SETLEGENDALIGNMENT). */
enum {
  RMC_LEGEND_NONE = -1,
  RMC_LEGEND_TOP = 1,
  RMC_LEGEND_LEFT = 2,
  RMC_LEGEND_RIGHT = 3,
  RMC_LEGEND_BOTTOM = 4,
  RMC_LEGEND_UL = 5,
  RMC_LEGEND_UR = 6,
  RMC_LEGEND_LL = 7,
  RMC_LEGEND_LR = 8,
  RMC_LEGEND_ONVLABELS = 9,
  RMC_LEGEND_CUSTOM = 10,
  RMC_LEGEND_CUSTOM_TOP = 11,
  RMC_LEGEND_CUSTOM_LEFT = 12,
  RMC_LEGEND_CUSTOM_RIGHT = 13,
  RMC_LEGEND_CUSTOM_BOTTOM = 14,
  RMC_LEGEND_CUSTOM_UL = 15,
  RMC_LEGEND_CUSTOM_UR = 16,
  RMC_LEGEND_CUSTOM_LL = 17,
  RMC_LEGEND_CUSTOM_LR = 18,
  RMC_LEGEND_CUSTOM_CENTER = 19,
  RMC_LEGEND_CUSTOM_CR = 20,
  RMC_LEGEND_CUSTOM_CL = 21
};

/* Legend frames (RMC_ADDLEGEND, RMC_SETLEGENDSTYLE). */
enum {
  RMC_LEGENDSTYLE_NORECT = 1,
  RMC_LEGENDSTYLE_RECT = 2,
  RMC_LEGENDSTYLE_RECTSHADOW = 3,
  RMC_LEGENDSTYLE_ROUNDRECT = 4,
  RMC_LEGENDSTYLE_ROUNDRECTSHADOW = 5
};

/* Clipboard formats (RMC_DRAW2CLIPBOARD): every value puts the picture on
 * the clipboard as an image; this is the one the program sends. */
enum { RMC_CLIPBOARD_IMAGE = 3 };

/* Text encodings (RMC_SETTEXTENCODING). */
enum {
  RMC_TEXT_CP1251 = 0, /* Windows-1251, the default */
  RMC_TEXT_UTF8 = 1
};

/* Picture formats (RMC_DRAW2BUFFER). */
enum {
  RMC_IMAGE_PNG = 1,
  RMC_IMAGE_JPEG = 2,
  RMC_IMAGE_SVG = 3,
  RMC_IMAGE_PDF = 4,
  RMC_IMAGE_ARGB32 = 5 /* raw pixels: width * height uint32_t 0xAARRGGBB, rows top down */
};

/* A region laid out by position and size (RMC_ADDREGIONI). 220 bytes. */
typedef struct RMC_RegionRecord {
  int32_t left;
  int32_t top;
  int32_t width;  /* negative: measured from the chart's right edge */
  int32_t height; /* negative: measured from the chart's bottom edge */
  char text[201]; /* the region's footer */
  uint8_t flag;   /* 1 draws a border around the region */
  uint8_t fill[2];
} RMC_RegionRecord;

/* A caption strip across the top of a region (RMC_ADDCAPTIONI). 220 bytes. */
typedef struct RMC_CaptionRecord {
  uint32_t bgColor;
  uint32_t textColor;
  int32_t fontSize;
  int32_t bold;
  char text[201];
  uint8_t fill[3];
} RMC_CaptionRecord;

/* The records' layout, checked where the language has static_assert (C++11
 * and later); C and older C++ take the same layout from the same fields. */
#if defined(__cplusplus) && (__cplusplus >= 201103L || (defined(_MSVC_LANG) && _MSVC_LANG >= 201103L))
static_assert(sizeof(RMC_RegionRecord) == 220, "RegionRecord is 220 bytes");
static_assert(offsetof(RMC_RegionRecord, left) == 0, "left at 0");
static_assert(offsetof(RMC_RegionRecord, top) == 4, "top at 4");
static_assert(offsetof(RMC_RegionRecord, width) == 8, "width at 8");
static_assert(offsetof(RMC_RegionRecord, height) == 12, "height at 12");
static_assert(offsetof(RMC_RegionRecord, text) == 16, "text at 16");
static_assert(offsetof(RMC_RegionRecord, flag) == 217, "flag at 217");
static_assert(offsetof(RMC_RegionRecord, fill) == 218, "fill at 218");
static_assert(sizeof(RMC_CaptionRecord) == 220, "CaptionRecord is 220 bytes");
static_assert(offsetof(RMC_CaptionRecord, bgColor) == 0, "bgColor at 0");
static_assert(offsetof(RMC_CaptionRecord, textColor) == 4, "textColor at 4");
static_assert(offsetof(RMC_CaptionRecord, fontSize) == 8, "fontSize at 8");
static_assert(offsetof(RMC_CaptionRecord, bold) == 12, "bold at 12");
static_assert(offsetof(RMC_CaptionRecord, text) == 16, "text at 16");
static_assert(offsetof(RMC_CaptionRecord, fill) == 217, "fill at 217");
#endif

/* Charts */
RMC_API int32_t RMC_CREATECHART(RMC_HWND parent, int32_t chartId, int32_t x, int32_t y,
                                int32_t width, int32_t height, uint32_t bgColor,
                                int32_t ctrlStyle, int32_t exportOnly, const char* bgImage,
                                const char* fontName, int32_t tooltipWidth,
                                uint32_t bitmapBgColor);
RMC_API int32_t RMC_CREATECHARTFROMFILE(RMC_HWND parent, int32_t chartId, int32_t x, int32_t y,
                                        int32_t exportOnly, const char* fileName);
RMC_API int32_t RMC_SETCTRLSIZE(int32_t chartId, int32_t width, int32_t height, int32_t reserved,
                                int32_t relayout);
RMC_API int32_t RMC_SETCTRLSTYLE(int32_t chartId, int32_t ctrlStyle);
RMC_API int32_t RMC_DRAW(int32_t chartId);
RMC_API int32_t RMC_DRAW2CLIPBOARD(int32_t chartId, int32_t format);
RMC_API int32_t RMC_DRAW2FILE(int32_t chartId, const char* fileName, int32_t width,
                              int32_t height, int32_t quality);
RMC_API int32_t RMC_WRITERMCFILE(int32_t chartId, const char* fileName);
/* Removes a chart (and its widget); its id is free again. */
RMC_API int32_t RMC_DELETECHART(int32_t chartId);
/* The chart's size in pixels. */
RMC_API int32_t RMC_GETCHARTSIZE(int32_t chartId, int32_t* width, int32_t* height);
/* Draws the chart at width x height into the caller's memory. *size holds
 * the buffer's size in bytes on entry and the picture's size on return;
 * RMC_E_BUFFER (nothing written) when the buffer is null or too small. */
RMC_API int32_t RMC_DRAW2BUFFER(int32_t chartId, int32_t format, int32_t width, int32_t height,
                                int32_t quality, void* buffer, int32_t* size);

/* Regions and captions */
RMC_API int32_t RMC_ADDREGIONI(int32_t chartId, const RMC_RegionRecord* region);
RMC_API int32_t RMC_ADDREGION(int32_t chartId, int32_t left, int32_t top, int32_t width,
                              int32_t height, const char* footer, int32_t border);
RMC_API int32_t RMC_ADDCAPTIONI(int32_t chartId, int32_t region, const RMC_CaptionRecord* caption);
RMC_API int32_t RMC_SETCAPTIONTEXT(int32_t chartId, int32_t region, const char* text);
/* The number of the chart's index-th region (1-based, in the order the
 * regions were added or loaded), or RMC_E_NOCHART / RMC_E_NOREGION. */
RMC_API int32_t RMC_GETREGIONNUMBER(int32_t chartId, int32_t index);

/* Gridless (pie and doughnut) series */
RMC_API int32_t RMC_ADDGRIDLESSSERIES(int32_t chartId, int32_t region, const double* values,
                                      int32_t valueCount, const uint32_t* colors,
                                      int32_t colorCount, int32_t style, int32_t alignment,
                                      int32_t explodeMode, int32_t lucent, int32_t valueLabels,
                                      int32_t hatchMode, int32_t startAngle);
RMC_API int32_t RMC_SETSERIESDATA(int32_t chartId, int32_t region, int32_t series,
                                  const double* values, int32_t count, int32_t firstIndex);
RMC_API int32_t RMC_SETSINGLEBARCOLORS(int32_t chartId, int32_t region, const uint32_t* colors,
                                       int32_t count);
RMC_API int32_t RMC_SETSERIESDATARANGE(int32_t chartId, int32_t region, int32_t series,
                                       int32_t first, int32_t last);
RMC_API int32_t RMC_SETSERIESSTYLE(int32_t chartId, int32_t region, int32_t series, int32_t style);
RMC_API int32_t RMC_SETSERIESLUCENT(int32_t chartId, int32_t region, int32_t series,
                                    int32_t lucent);
RMC_API int32_t RMC_SETSERIESEXPLODEMODE(int32_t chartId, int32_t region, int32_t series,
                                         int32_t explodeMode);

/* Legends */
RMC_API int32_t RMC_ADDLEGEND(int32_t chartId, int32_t region, const char* text,
                              int32_t alignment, uint32_t bgColor, int32_t style,
                              uint32_t textColor, int32_t fontSize, int32_t bold);
RMC_API int32_t RMC_SETLEGENDTEXT(int32_t chartId, int32_t region, const char* text);
RMC_API int32_t RMC_SETLEGENDALIGNMENT(int32_t chartId, int32_t region, int32_t alignment);
RMC_API int32_t RMC_SETLEGENDSTYLE(int32_t chartId, int32_t region, int32_t style);

/* Chance: a uniform whole number from lo to hi inclusive (the bounds may come
 * in either order). RMCHART_SEED in the environment fixes the sequence. */
RMC_API int32_t RMC_RND(int32_t lo, int32_t hi);

/* The library: its version, (major << 16) | (minor << 8) | patch. */
RMC_API int32_t RMC_GETVERSION(void);
/* The library's version as text, "major.minor.patch" (static storage, never
 * null); since 1.2. */
RMC_API const char* RMC_GETVERSIONTEXT(void);
/* A fixed English text for a result code (static storage, never null). */
RMC_API const char* RMC_ERRORTEXT(int32_t code);
/* How texts and file names are read and given back: RMC_TEXT_CP1251 or
 * RMC_TEXT_UTF8, for every later call of the process. */
RMC_API int32_t RMC_SETTEXTENCODING(int32_t encoding);
/* What made the last refused file call of this thread fail (the system's
 * reason, the chart file's line and token), zero-terminated, in the text
 * encoding. Copies at most size - 1 bytes and returns the detail's full
 * length in bytes (0: no detail). */
RMC_API int32_t RMC_LASTERRORDETAIL(char* buffer, int32_t size);

#ifdef __cplusplus
}
#endif

#endif /* RMCHART_H */
