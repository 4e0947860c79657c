/*
 * A plain C program with no Qt application of its own: every call that
 * draws into a file, a buffer or the clipboard works all the same, in any
 * format, and a chart that wants a window is refused. Run with a desktop
 * platform named and no display, so the engine's offscreen choice shows.
 *   headless-client FOLDER        exit 0 when every check holds
 */
#include <rmchart.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int failures = 0;

static void check(int ok, const char* what) {
  if (!ok) {
    fprintf(stderr, "FAIL: %s\n", what);
    ++failures;
  }
}

static long read_file(const char* name, unsigned char* head, size_t size) {
  FILE* file = fopen(name, "rb");
  if (file == NULL) return -1;
  memset(head, 0, size);
  size_t got = fread(head, 1, size, file);
  fseek(file, 0, SEEK_END);
  long length = ftell(file);
  fclose(file);
  return got > 0 ? length : -1;
}

static void check_file(const char* folder, const char* leaf, const char* magic, size_t magicSize) {
  char name[4096];
  unsigned char head[16];
  snprintf(name, sizeof name, "%s/%s", folder, leaf);
  check(RMC_DRAW2FILE(1, name, 300, 200, 90) == RMC_OK, leaf);
  check(read_file(name, head, sizeof head) > 100 && memcmp(head, magic, magicSize) == 0, name);
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const char* folder = argv[1];
  check(RMC_CREATECHART(NULL, 1, 0, 0, 300, 200, 0x00FFFFFF, RMC_CTRL_FLAT, 1, "", "Arial", 0,
                        0x00FFFFFF) == RMC_OK,
        "create");
  check(RMC_ADDREGION(1, 5, 5, -5, -5, "", 0) == RMC_OK, "region");
  const double values[] = {30, 20, 10};
  const uint32_t colors[] = {0x000000FF, 0x0000FF00, 0x00FF0000};
  check(RMC_ADDGRIDLESSSERIES(1, 1, values, 3, colors, 3, RMC_PIE_FLAT, 0, RMC_EXPLODE_NONE, 0,
                              RMC_LABELS_OUT_TEXT_PERCENT, 0, 0) == RMC_OK,
        "series");
  check(RMC_ADDLEGEND(1, 1, "One*Two*Three", RMC_LEGEND_RIGHT, 0x00F0F0F0,
                      RMC_LEGENDSTYLE_RECT, 0, 9, 0) == RMC_OK,
        "legend");

  check_file(folder, "chart.png", "\x89PNG\r\n\x1a\n", 8);
  check_file(folder, "chart.jpg", "\xFF\xD8\xFF", 3);
  check_file(folder, "chart.svg", "<?xml", 5);
  check_file(folder, "chart.pdf", "%PDF-", 5);

  /* Memory: a size query first, then the picture. */
  int32_t size = 0;
  check(RMC_DRAW2BUFFER(1, RMC_IMAGE_PNG, 300, 200, 0, NULL, &size) == RMC_E_BUFFER && size > 100,
        "buffer size query");
  unsigned char* png = malloc((size_t)size);
  check(png != NULL && RMC_DRAW2BUFFER(1, RMC_IMAGE_PNG, 300, 200, 0, png, &size) == RMC_OK &&
            memcmp(png, "\x89PNG", 4) == 0,
        "buffer PNG");
  free(png);
  uint32_t* pixels = malloc(300 * 200 * 4);
  size = 300 * 200 * 4;
  check(pixels != NULL && RMC_DRAW2BUFFER(1, RMC_IMAGE_ARGB32, 300, 200, 0, pixels, &size) ==
                              RMC_OK && size == 300 * 200 * 4 && (pixels[0] >> 24) == 0xFF,
        "buffer pixels");
  free(pixels);

  check(RMC_DRAW(1) == RMC_OK, "draw");
  check(RMC_DRAW2CLIPBOARD(1, RMC_CLIPBOARD_IMAGE) == RMC_OK, "clipboard");

  /* A window needs the program's own widget application. */
  check(RMC_CREATECHART((RMC_HWND)&failures, 2, 0, 0, 100, 100, 0, 0, 0, "", "Arial", 0, 0) ==
            RMC_E_NOWINDOW,
        "a window-hosted chart without an application");
  check(RMC_DELETECHART(1) == RMC_OK && RMC_DRAW(1) == RMC_E_NOCHART, "delete");
  return failures == 0 ? 0 : 1;
}
