/*
 * A plain C program under a file size limit (as `ulimit -f 100` sets it)
 * with SIGXFSZ at its default action, which ends a process that writes
 * past the limit. The engine's writes must fail instead: a chart file of
 * some megabytes is refused with RMC_E_IO and the system's reason, a trace
 * file at the limit loses lines, and the process lives on with its signal
 * mask and dispositions as they were.
 *   size-limit-client FOLDER        exit 0 when every check holds
 * RMCHART_TRACE is set by the caller to a file in FOLDER.
 */
#include <rmchart.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>

static int failures = 0;

static void check(int ok, const char* what) {
  if (!ok) {
    fprintf(stderr, "FAIL: %s\n", what);
    ++failures;
  }
}

static long file_size(const char* name) {
  struct stat st;
  return stat(name, &st) == 0 ? (long)st.st_size : -1;
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const char* folder = argv[1];
  char name[4096];
  /* What an earlier run left. */
  if (getenv("RMCHART_TRACE") != NULL) remove(getenv("RMCHART_TRACE"));
  snprintf(name, sizeof name, "%s/small.rmc", folder);
  remove(name);

  signal(SIGXFSZ, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, NULL);
  struct rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 100 * 1024;
  check(setrlimit(RLIMIT_FSIZE, &limit) == 0, "setrlimit");

  /* About 300 000 values: a chart file of some megabytes, and a trace
     line past the limit as well. */
  enum { kValues = 300000 };
  double* values = malloc(sizeof(double) * kValues);
  uint32_t* colors = malloc(sizeof(uint32_t) * kValues);
  for (int i = 0; i < kValues; ++i) {
    values[i] = 1.0 + i % 97 / 7.0;
    colors[i] = 0x00010203u * (uint32_t)(i % 80);
  }
  check(RMC_CREATECHART(NULL, 1, 0, 0, 300, 200, 0x00FFFFFF, RMC_CTRL_FLAT, 1, "", "Arial", 0,
                        0x00FFFFFF) == RMC_OK,
        "create");
  check(RMC_ADDREGION(1, 0, 0, -1, -1, "", 0) == RMC_OK, "region");
  check(RMC_ADDGRIDLESSSERIES(1, 1, values, kValues, colors, kValues, RMC_PIE_FLAT, 0,
                              RMC_EXPLODE_NONE, 0, RMC_LABELS_NONE, 0, 0) == RMC_OK,
        "series (its trace line passes the limit)");

  snprintf(name, sizeof name, "%s/big.rmc", folder);
  check(RMC_WRITERMCFILE(1, name) == RMC_E_IO, "a chart file past the limit is RMC_E_IO");
  char detail[256] = "";
  RMC_LASTERRORDETAIL(detail, (int32_t)sizeof detail);
  check(strcmp(detail, "File too large") == 0, "the detail is the system's reason");
  if (strcmp(detail, "File too large") != 0) fprintf(stderr, "detail: %s\n", detail);
  check(file_size(name) == -1, "nothing is left under the name");

  /* A small file still fits. */
  check(RMC_SETSERIESDATA(1, 1, 1, values, 3, 0) == RMC_OK, "fewer values");
  check(RMC_SETSINGLEBARCOLORS(1, 1, colors, 3) == RMC_OK, "fewer colours");
  snprintf(name, sizeof name, "%s/small.rmc", folder);
  check(RMC_WRITERMCFILE(1, name) == RMC_OK, "a chart file within the limit is written");
  check(file_size(name) > 0, "the small file is there");

  /* The process's signal state is as it was. */
  sigset_t mask;
  sigprocmask(SIG_SETMASK, NULL, &mask);
  check(!sigismember(&mask, SIGXFSZ), "SIGXFSZ is not left blocked");
  sigset_t pending;
  sigpending(&pending);
  check(!sigismember(&pending, SIGXFSZ), "no SIGXFSZ is left pending");
  struct sigaction action;
  sigaction(SIGXFSZ, NULL, &action);
  check(action.sa_handler == SIG_DFL, "SIGXFSZ keeps its default action");

  const char* trace = getenv("RMCHART_TRACE");
  check(trace != NULL && file_size(trace) >= 0 && file_size(trace) <= 100 * 1024,
        "the trace file stops at the limit");
  free(values);
  free(colors);
  if (failures == 0) printf("size limit: every check holds\n");
  return failures == 0 ? 0 : 1;
}
