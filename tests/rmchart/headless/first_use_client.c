/*
 * A plain C program with no Qt application of its own, as a server uses the
 * engine: its first drawing calls may come from many threads at once, and
 * the engine must leave the process as it found it.
 *   first-use-client race THREADS   each thread makes a chart and draws it
 *                                   first, all within a few milliseconds;
 *                                   exit 0 when every draw gave a picture
 *   first-use-client host           draws once; exit 0 when the locale of
 *                                   every category is as before (the caller
 *                                   checks that nothing was printed and no
 *                                   folder made)
 */
#define _DEFAULT_SOURCE
#include <locale.h>
#include <pthread.h>
#include <rmchart.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static pthread_barrier_t together;
static int failed = 0;
static pthread_mutex_t failedLock = PTHREAD_MUTEX_INITIALIZER;

static void fail(const char* what) {
  pthread_mutex_lock(&failedLock);
  fprintf(stderr, "FAIL: %s\n", what);
  failed = 1;
  pthread_mutex_unlock(&failedLock);
}

/* Makes chart `id` with a caption, a gradient pie with labels and a legend;
 * 0 when every call took it. */
static int make_chart(int32_t id) {
  if (RMC_CREATECHART(NULL, id, 0, 0, 400, 300, 0x00FFFFFF, RMC_CTRL_FLAT, 1, "", "Arial", 0,
                      0x00FFFFFF) != RMC_OK)
    return 1;
  RMC_RegionRecord top;
  memset(&top, 0, sizeof top);
  top.left = 5;
  top.top = 5;
  top.width = -5;
  top.height = 26;
  RMC_CaptionRecord caption;
  memset(&caption, 0, sizeof caption);
  caption.bgColor = 0x00804000;
  caption.textColor = 0x00FFFFFF;
  caption.fontSize = 11;
  snprintf(caption.text, sizeof caption.text, "Chart %d", (int)id);
  if (RMC_ADDREGIONI(id, &top) != RMC_OK ||
      RMC_ADDCAPTIONI(id, RMC_GETREGIONNUMBER(id, 1), &caption) != RMC_OK ||
      RMC_ADDREGION(id, 5, 36, -5, -5, "", 0) != RMC_OK)
    return 1;
  const int32_t pie = RMC_GETREGIONNUMBER(id, 2);
  const double values[] = {30, 20, 10 + id, 8};
  const uint32_t colors[] = {0xFF4E79A7, 0xFFF28E2B, 0xFFE15759, 0xFF59A14F};
  if (RMC_ADDGRIDLESSSERIES(id, pie, values, 4, colors, 4, RMC_PIE_GRADIENT, 0, RMC_EXPLODE_NONE,
                            0, RMC_LABELS_PERCENT, 0, 0) != RMC_OK ||
      RMC_ADDLEGEND(id, pie, "One*Two*Three*Four", RMC_LEGEND_RIGHT, 0x00F0F0F0,
                    RMC_LEGENDSTYLE_RECT, 0, 8, 0) != RMC_OK)
    return 1;
  return 0;
}

static void* first_draw(void* arg) {
  const int32_t id = (int32_t)(size_t)arg;
  static const int32_t formats[] = {RMC_IMAGE_ARGB32, RMC_IMAGE_PNG};
  const int32_t capacity = 400 * 300 * 4 + 4096;
  unsigned char* buffer = malloc((size_t)capacity);
  if (buffer == NULL || make_chart(id) != 0) fail("chart");
  pthread_barrier_wait(&together);
  /* Spread over the time the engine's application takes to be made, so
   * that some threads come while it is being made. */
  usleep((useconds_t)(id % 16) * 200);
  for (int i = 0; buffer != NULL && i < 2; ++i) {
    int32_t size = capacity;
    if (RMC_DRAW2BUFFER(id, formats[(id + i) % 2], 400, 300, 0, buffer, &size) != RMC_OK ||
        size < 100)
      fail("draw");
  }
  free(buffer);
  RMC_DELETECHART(id);
  return NULL;
}

static int race(int threads) {
  if (threads < 1 || threads > 256) return 2;
  pthread_t ids[256];
  pthread_barrier_init(&together, NULL, (unsigned)threads);
  for (int t = 0; t < threads; ++t)
    if (pthread_create(&ids[t], NULL, first_draw, (void*)(size_t)(t + 1)) != 0) return 2;
  for (int t = 0; t < threads; ++t) pthread_join(ids[t], NULL);
  return failed;
}

static int host(void) {
  /* The categories set apart, so that every one of them is looked at. */
  if (setlocale(LC_NUMERIC, "C.UTF-8") == NULL) setlocale(LC_NUMERIC, "POSIX");
  char before[1024];
  snprintf(before, sizeof before, "%s", setlocale(LC_ALL, NULL));
  if (make_chart(1) != 0) return 1;
  unsigned char* png = malloc(400 * 300 * 4);
  int32_t size = 400 * 300 * 4;
  if (png == NULL || RMC_DRAW2BUFFER(1, RMC_IMAGE_PNG, 400, 300, 0, png, &size) != RMC_OK) return 1;
  free(png);
  const char* after = setlocale(LC_ALL, NULL);
  if (after == NULL || strcmp(before, after) != 0) return 3;
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 3 && strcmp(argv[1], "race") == 0) return race(atoi(argv[2]));
  if (argc == 2 && strcmp(argv[1], "host") == 0) return host();
  return 2;
}
