/*
 * pie-to-file CHARTFILE: a client of the installed charting engine, in plain
 * C. It builds a chart with a caption strip, a doughnut and its legend, and
 * saves it as a chart file; `rmchart-render CHARTFILE OUT.svg` (or .pdf,
 * .png, .jpg) draws that file. Drawing itself needs a Qt GUI application in
 * the process, which a C program does not have, so this one only describes
 * the chart.
 *
 * Build it against an installed engine with pkg-config:
 *   cc pie_to_file.c $(pkg-config --cflags --libs rmchart) -o pie-to-file
 * or with CMake (this folder's CMakeLists.txt, find_package(RMChart)).
 */
#include <rmchart.h>
#include <stdio.h>
#include <string.h>

enum { CHART = 1, FLAT_SHADOW = 1, DOUGHNUT_GRADIENT = 56, LEGEND_RIGHT = 3, ROUNDED_RECT = 4 };

static int failed(const char* call, int32_t code) {
  if (code == RMC_OK) return 0;
  fprintf(stderr, "pie-to-file: %s returned %d\n", call, (int)code);
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: pie-to-file CHARTFILE\n");
    return 2;
  }
  /* No window: an export-only chart of 400 x 300 pixels on a white page. */
  if (failed("RMC_CREATECHART", RMC_CREATECHART(NULL, CHART, 0, 0, 400, 300, 0x00FFFFFF,
                                                FLAT_SHADOW, 1, "", "Arial", 0, 0x00FFFFFF)))
    return 1;

  /* Region numbers count every region of the process, from 1. */
  RMC_RegionRecord top;
  memset(&top, 0, sizeof top);
  top.left = 5;
  top.top = 5;
  top.width = -5;
  top.height = 30;
  if (failed("RMC_ADDREGIONI", RMC_ADDREGIONI(CHART, &top))) return 1;
  RMC_CaptionRecord caption;
  memset(&caption, 0, sizeof caption);
  caption.bgColor = 0x00804000; /* Windows RGB: a dark blue */
  caption.textColor = 0x00FFFFFF;
  caption.fontSize = 12;
  caption.bold = 1;
  strcpy(caption.text, "Fruit sold this week");
  if (failed("RMC_ADDCAPTIONI", RMC_ADDCAPTIONI(CHART, 1, &caption))) return 1;

  if (failed("RMC_ADDREGION", RMC_ADDREGION(CHART, 5, 40, -5, -5, "", 0))) return 1;
  const double sold[] = {34, 21, 13, 8};
  const int32_t colors[] = {0x000000FF, 0x0000C0FF, 0x0000A000, 0x00C08000};
  if (failed("RMC_ADDGRIDLESSSERIES",
             RMC_ADDGRIDLESSSERIES(CHART, 2, sold, 4, colors, 4, DOUGHNUT_GRADIENT, 0, -2, 0, 1,
                                   0, 0)))
    return 1;
  if (failed("RMC_ADDLEGEND", RMC_ADDLEGEND(CHART, 2, "Apples*Oranges*Pears*Plums", LEGEND_RIGHT,
                                            0x00F0F0F0, ROUNDED_RECT, 0x00000000, 9, 0)))
    return 1;

  if (failed("RMC_WRITERMCFILE", RMC_WRITERMCFILE(CHART, argv[1]))) return 1;
  printf("%s\n", argv[1]);
  return 0;
}
