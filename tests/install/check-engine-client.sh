#!/usr/bin/env bash
# Builds the example clients in rmchart/examples against an installed engine,
# the ways a user would, and runs each with no display and no Qt application
# of its own; each must draw its PNG (a legend, labels outside the pie):
#   pie_to_file.c   through pkg-config and through CMake (find_package)
#   pie_report.cpp  through CMake (find_package)
#   pie_to_file.py  through ctypes
# then draws the chart file the C client wrote with the installed rmchart-render.
#   check-engine-client.sh <usr> <scratch folder>
# Environment: CMAKE_COMMAND, RMCHART_SOURCE_DIR, RMCHART_C_COMPILER,
# RMCHART_CXX_COMPILER, RMCHART_CLIENT_FLAGS (the build's sanitizer flags,
# which a client of a sanitized library needs too), RMCHART_EXPECTED_SONAME.
set -uo pipefail
usr=${1:?usr folder}
work=${2:?scratch folder}
example=$RMCHART_SOURCE_DIR/rmchart/examples
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
mkdir -p "$work"
read -r -a flags <<<"${RMCHART_CLIENT_FLAGS:-}"

# The library under its SONAME, the link name beside it, the header.
library=$usr/lib/$RMCHART_EXPECTED_SONAME
[[ -f $library ]] || fail "no $RMCHART_EXPECTED_SONAME"
soname=$(readelf -d "$library" 2>/dev/null | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[[ $soname == "$RMCHART_EXPECTED_SONAME" ]] || fail "SONAME is '$soname'"
[[ $(readlink "$usr/lib/librmchart.so") == "$RMCHART_EXPECTED_SONAME" ]] || fail "librmchart.so does not lead to $RMCHART_EXPECTED_SONAME"
[[ -f $usr/include/rmchart.h ]] || fail "no include/rmchart.h"
[[ -z $(ls "$usr/include" | grep -vx rmchart.h) ]] || fail "include/ holds more than rmchart.h: $(ls "$usr/include")"
# What the SONAME stands for: the RMC_* calls, nothing else.
others=$(nm -D --defined-only "$library" 2>/dev/null | awk '$2 != "A" {print $3}' | grep -v '^RMC_[A-Z0-9]*@@RMCHART_' || true)
[[ -z $others ]] || fail "the library exports more than versioned RMC_* calls: $(head -n5 <<<"$others")"
gzip -dc "$usr/share/man/man3/rmchart.3.gz" 2>/dev/null | grep -q '^\.TH RMCHART 3' || fail "no rmchart(3) manual page"

# Run as a program of one's own: no display, no platform chosen.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_LIBRARY_PATH="$usr/lib" "$@"; }

# A PNG of this size, or a failure.
png_of_size() {
  local file=$1 want_w=$2 want_h=$3
  [[ $(head -c 8 "$file" 2>/dev/null | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || return 1
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$file")
  (((w1 << 24 | w2 << 16 | w3 << 8 | w4) == want_w && (h1 << 24 | h2 << 16 | h3 << 8 | h4) == want_h))
}

# A client runs on the installed library alone, wherever the tree lies.
run_client() {
  local name=$1 picture=$2 width=$3 height=$4
  shift 4
  headless "$@" >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; return 1; }
  png_of_size "$picture" "$width" "$height" || { echo "$picture is not a ${width}x$height PNG" >&2; return 1; }
}
runs_on_installed_library() {
  local found
  found=$(LD_LIBRARY_PATH="$usr/lib" ldd "$1" | awk '/librmchart/ {print $3}')
  [[ $(realpath "$found") == "$(realpath "$usr/lib")/"* ]] || { echo "runs on '$found'" >&2; return 1; }
}

# pkg-config, with the .pc file of the installed tree only. It names plain
# folders: the prefix it was installed under (a Debian package's /usr, read
# here through the unpacked root as pkg-config's sysroot).
pc_dir=$usr/lib/pkgconfig
pc() { PKG_CONFIG_LIBDIR=$pc_dir PKG_CONFIG_SYSROOT_DIR=$pc_sysroot pkg-config "$@"; }
if [[ ! -f $pc_dir/rmchart.pc ]]; then
  fail "no lib/pkgconfig/rmchart.pc"
else
  pc_prefix=$(sed -n 's/^prefix=//p' "$pc_dir/rmchart.pc")
  pc_sysroot=""
  if [[ $pc_prefix == /usr && $usr != /usr ]]; then pc_sysroot=${usr%/usr}; fi
  [[ $pc_prefix == "$usr" || -n $pc_sysroot ]] || fail "rmchart.pc names the prefix '$pc_prefix', not $usr"
  ! grep -q '\.\.' "$pc_dir/rmchart.pc" || fail "rmchart.pc names folders with '..': $(cat "$pc_dir/rmchart.pc")"
  [[ $(pc --modversion rmchart) == "$RMCHART_EXPECTED_VERSION" ]] || fail "pkg-config version $(pc --modversion rmchart)"
  [[ $(PKG_CONFIG_LIBDIR=$pc_dir pkg-config --variable=libdir rmchart) == "$pc_prefix/lib" ]] ||
    fail "pkg-config libdir $(PKG_CONFIG_LIBDIR=$pc_dir pkg-config --variable=libdir rmchart)"
  read -r -a pc_flags < <(pc --cflags --libs rmchart)
  if "$RMCHART_C_COMPILER" -std=c99 -Wall -Wextra -Werror "${flags[@]}" "$example/pie_to_file.c" \
      "${pc_flags[@]}" -o "$work/pie-to-file-pc" >"$work/pc-build.log" 2>&1; then
    runs_on_installed_library "$work/pie-to-file-pc" || fail "the pkg-config client runs elsewhere"
    run_client c-pc "$work/pc.png" 480 320 "$work/pie-to-file-pc" "$work/pc.png" "$work/pc.rmc" ||
      fail "the pkg-config C client did not draw its PNG"
    head -n1 "$work/pc.rmc" | grep -qx 'RMCHART-FILE 1' || fail "the C client's chart file"
  else
    cat "$work/pc-build.log" >&2
    fail "the C example does not build through pkg-config"
  fi
fi

# CMake, finding the package in the installed tree only.
if [[ ! -f $usr/lib/cmake/RMChart/RMChartConfig.cmake ]]; then
  fail "no lib/cmake/RMChart/RMChartConfig.cmake"
else
  if "$CMAKE_COMMAND" -S "$example" -B "$work/cmake-build" -G Ninja \
        -DCMAKE_C_COMPILER="$RMCHART_C_COMPILER" -DCMAKE_CXX_COMPILER="$RMCHART_CXX_COMPILER" \
        -DCMAKE_PREFIX_PATH="$usr" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
        -DCMAKE_C_FLAGS="${flags[*]} -Werror" -DCMAKE_CXX_FLAGS="${flags[*]} -Werror" \
        -DCMAKE_EXE_LINKER_FLAGS="${flags[*]}" \
        >"$work/cmake-build.log" 2>&1 &&
      "$CMAKE_COMMAND" --build "$work/cmake-build" >>"$work/cmake-build.log" 2>&1; then
    grep -q "RMChart_DIR:PATH=$usr/lib/cmake/RMChart" "$work/cmake-build/CMakeCache.txt" ||
      fail "CMake found RMChart elsewhere: $(grep RMChart_DIR "$work/cmake-build/CMakeCache.txt")"
    runs_on_installed_library "$work/cmake-build/pie-to-file" || fail "the CMake C client runs elsewhere"
    run_client c-cmake "$work/cmake.png" 480 320 "$work/cmake-build/pie-to-file" "$work/cmake.png" ||
      fail "the CMake C client did not draw its PNG"
    runs_on_installed_library "$work/cmake-build/pie-report" || fail "the C++ client runs elsewhere"
    run_client cxx "$work/report.png" 520 340 "$work/cmake-build/pie-report" "$work/report.png" ||
      fail "the C++ client did not draw its PNG"
  else
    cat "$work/cmake-build.log" >&2
    fail "the examples do not build through find_package(RMChart)"
  fi
fi

# Python through ctypes. A library built with the sanitizers needs their
# run-times loaded first, and the interpreter's own blocks are no leaks.
python=$(command -v python3 || true)
if [[ -z $python ]]; then
  fail "no python3 to run the ctypes example"
else
  preload=()
  if [[ " ${flags[*]} " == *-fsanitize=* ]]; then
    preload=(LD_PRELOAD="$("$RMCHART_C_COMPILER" -print-file-name=libasan.so) $("$RMCHART_C_COMPILER" -print-file-name=libubsan.so)"
      ASAN_OPTIONS=detect_leaks=0)
  fi
  run_client python "$work/python.png" 500 330 env "${preload[@]}" \
    RMCHART_LIBRARY="$usr/lib/$RMCHART_EXPECTED_SONAME" "$python" "$example/pie_to_file.py" \
    "$work/python.png" || fail "the Python client did not draw its PNG"
fi

# An outsider's three ways to one chart, written from the installed manual
# pages alone: a C program (rmchart(3)), a Python script (the module's page
# in README.md) and a shell line with the tool (rmchart-render(1)), each the
# same five slices with UTF-8 names; the three pictures are one.
outsider=$(dirname "$0")/outsider
if "$RMCHART_C_COMPILER" -std=c89 -pedantic -Wall -Wextra -Werror "${flags[@]}" \
    "$outsider/five_slices.c" "${pc_flags[@]}" -o "$work/five-slices" >"$work/five-build.log" 2>&1; then
  run_client five-c "$work/five-c.png" 480 320 "$work/five-slices" "$work/five-c.png" ||
    fail "the outsider's C program did not draw its PNG"
else
  cat "$work/five-build.log" >&2
  fail "the outsider's C program does not build as C89 against the installed header"
fi
for standard in c++98 c++11 c++20; do
  echo '#include <rmchart.h>
int main() { return RMC_OK; }' | "$RMCHART_CXX_COMPILER" -x c++ -std=$standard -pedantic -Wall -Werror \
    -I"$usr/include" -fsyntax-only - 2>"$work/header-$standard.log" ||
    { cat "$work/header-$standard.log" >&2; fail "rmchart.h does not compile as $standard"; }
done
if [[ -n $python ]]; then
  run_client five-py "$work/five-py.png" 480 320 env "${preload[@]}" \
    PYTHONPATH="$usr/lib/python3/dist-packages" PYTHONDONTWRITEBYTECODE=1 "$python" \
    "$outsider/five_slices.py" "$work/five-py.png" || fail "the outsider's Python script did not draw its PNG"
fi
run_client five-sh "$work/five-sh.png" 480 320 sh -c '"$1" --data "$2" --title "Ventes · été" \
  --style pie_3d_gradient --legend bottom --labels out_text_percent "$3" 480 320' sh \
  "$usr/bin/rmchart-render" "$outsider/five_slices.csv" "$work/five-sh.png" ||
  fail "the outsider's shell line did not draw its PNG"
cmp -s "$work/five-c.png" "$work/five-py.png" || fail "the outsider's C and Python pictures differ"
cmp -s "$work/five-c.png" "$work/five-sh.png" || fail "the outsider's C and shell pictures differ"

# The installed render tool draws what the C client described.
if [[ -f $work/pc.rmc ]]; then
  for picture in svg pdf png; do
    env -u LD_LIBRARY_PATH -u DISPLAY -u QT_QPA_PLATFORM "$usr/bin/rmchart-render" "$work/pc.rmc" \
      "$work/chart.$picture" >"$work/render.log" 2>&1 || { cat "$work/render.log" >&2; fail "rmchart-render to $picture"; }
  done
  head -c 200 "$work/chart.svg" 2>/dev/null | grep -q '<svg' || fail "chart.svg is not an SVG file"
  head -c 5 "$work/chart.pdf" 2>/dev/null | grep -q '%PDF-' || fail "chart.pdf is not a PDF file"
  cmp -s "$work/chart.png" "$work/pc.png" || fail "rmchart-render's PNG differs from the client's own"
fi

((failures == 0))
