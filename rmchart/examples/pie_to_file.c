/*
 * pie-to-file PICTURE.png [CHARTFILE]: a client of the installed charting
 * engine, in plain C. It builds a chart with a caption strip, a doughnut
 * whose slices are labelled outside, and a legend, draws it into a PNG
 * file and, given a second name, saves it as a chart file too (which
 * `rmchart-render CHARTFILE OUT.svg` draws again). The program has no Qt
 * application and no display: the engine draws offscreen by itself.
 *
 * Build it against an installed engine with pkg-config:
 *   cc pie_to_file.c $(pkg-config --cflags --libs rmchart) -o pie-to-file
 * or with CMake (this folder's CMakeLists.txt, find_package(RMChart)).
 */
#include <rmchart.h>
#include <stdio.h>
#include <string.h>

enum { CHART = 1 };

static int failed(const char* call, int32_t code) {
  if (code == RMC_OK) return 0;
  char detail[512];
  RMC_LASTERRORDETAIL(detail, sizeof detail);
  fprintf(stderr, "pie-to-file: %s: %s%s%s\n", call, RMC_ERRORTEXT(code), *detail ? ": " : "",
          detail);
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    fprintf(stderr, "usage: pie-to-file PICTURE.png [CHARTFILE]\n");
    return 2;
  }
  /* Texts and file names in UTF-8, as the system has them. */
  if (failed("RMC_SETTEXTENCODING", RMC_SETTEXTENCODING(RMC_TEXT_UTF8))) return 1;

  /* No window: an export-only chart of 480 x 320 pixels on a white page. */
  if (failed("RMC_CREATECHART", RMC_CREATECHART(NULL, CHART, 0, 0, 480, 320, 0x00FFFFFF,
                                                RMC_CTRL_FLATSHADOW, 1, "", "DejaVu Sans", 0,
                                                0x00FFFFFF)))
    return 1;

  /* A caption strip across the top. */
  RMC_RegionRecord top;
  memset(&top, 0, sizeof top);
  top.left = 5;
  top.top = 5;
  top.width = -5; /* up to 5 pixels before the right edge */
  top.height = 30;
  if (failed("RMC_ADDREGIONI", RMC_ADDREGIONI(CHART, &top))) return 1;
  /* Region numbers count every region of the process; ask for this chart's. */
  const int32_t title = RMC_GETREGIONNUMBER(CHART, 1);
  RMC_CaptionRecord caption;
  memset(&caption, 0, sizeof caption);
  caption.bgColor = 0x00804000; /* Windows RGB (top byte 0): a dark blue */
  caption.textColor = 0x00FFFFFF;
  caption.fontSize = 12;
  caption.bold = 1;
  strcpy(caption.text, "Fruit sold this week");
  if (failed("RMC_ADDCAPTIONI", RMC_ADDCAPTIONI(CHART, title, &caption))) return 1;

  /* The doughnut below it, its labels outside, and the legend at the right. */
  if (failed("RMC_ADDREGION", RMC_ADDREGION(CHART, 5, 40, -5, -5, "", 0))) return 1;
  const int32_t pie = RMC_GETREGIONNUMBER(CHART, 2);
  const double sold[] = {34, 21, 13, 8};
  const uint32_t colors[] = {0xFFE15759, 0xFFF28E2B, 0xFF59A14F, 0xFF4E79A7}; /* ARGB */
  if (failed("RMC_ADDGRIDLESSSERIES",
             RMC_ADDGRIDLESSSERIES(CHART, pie, sold, 4, colors, 4, RMC_DONUT_GRADIENT, 0,
                                   RMC_EXPLODE_LARGEST, 0, RMC_LABELS_OUT_TEXT_PERCENT, 0, 0)))
    return 1;
  if (failed("RMC_ADDLEGEND", RMC_ADDLEGEND(CHART, pie, "Apples*Oranges*Pears*Plums",
                                            RMC_LEGEND_RIGHT, 0x00F0F0F0,
                                            RMC_LEGENDSTYLE_ROUNDRECT, 0x00000000, 9, 0)))
    return 1;

  if (failed("RMC_DRAW2FILE", RMC_DRAW2FILE(CHART, argv[1], 480, 320, 90))) return 1;
  if (argc == 3 && failed("RMC_WRITERMCFILE", RMC_WRITERMCFILE(CHART, argv[2]))) return 1;
  RMC_DELETECHART(CHART);
  printf("%s\n", argv[1]);
  return 0;
}
