#!/usr/bin/env bash
# Builds the example C client rmchart/examples/pie_to_file.c against an
# installed engine, the two ways a user would, and runs it:
#   through pkg-config (cc $(pkg-config --cflags --libs rmchart))
#   through CMake (find_package(RMChart) and RMChart::rmchart)
# then draws the chart file it wrote with the installed rmchart-render.
#   check-engine-client.sh <usr> <scratch folder>
# Environment: CMAKE_COMMAND, RMCHART_SOURCE_DIR, RMCHART_C_COMPILER,
# RMCHART_CLIENT_FLAGS (the build's sanitizer flags, which a client of a
# sanitized library needs too), RMCHART_EXPECTED_SONAME.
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
# What the SONAME stands for: the RMC_* calls and the C++ companion the
# tree's tools use, none of the engine's inner functions or the code page.
companion='StartTraceCapture|TakeTraceLines|StopTraceCapture|LastImage|RenderToImage|RenderToPainter|WriteWholeFile|FreshEngine::(~?FreshEngine|KeptPicture(Count|Bytes))|ParseChartFile|FormatChartFile'
inner=$(nm -D --defined-only "$library" 2>/dev/null | awk '{print $3}' | c++filt | grep -E 'rmc::|Cp1251' |
  grep -vE "^([A-Za-z:<>_ ]+ )?rmc::($companion)(\[abi:cxx11\])?\(" || true)
[[ -z $inner ]] || fail "the library exports inner symbols: $(head -n5 <<<"$inner")"

# A client runs on the installed library alone, wherever the tree lies.
run_client() {
  local binary=$1 chart=$2
  LD_LIBRARY_PATH="$usr/lib" "$binary" "$chart" >"$work/client.log" 2>&1 ||
    { cat "$work/client.log" >&2; return 1; }
  head -n1 "$chart" | grep -qx 'RMCHART-FILE 1' || return 1
  local found
  found=$(LD_LIBRARY_PATH="$usr/lib" ldd "$binary" | awk '/librmchart/ {print $3}')
  [[ $(realpath "$found") == "$(realpath "$usr/lib")/"* ]] || { echo "runs on '$found'" >&2; return 1; }
}

# pkg-config, with the .pc file of the installed tree only.
pc_dir=$usr/lib/pkgconfig
if [[ ! -f $pc_dir/rmchart.pc ]]; then
  fail "no lib/pkgconfig/rmchart.pc"
else
  [[ $(PKG_CONFIG_LIBDIR=$pc_dir pkg-config --modversion rmchart) == 1.0.0 ]] || fail "pkg-config version"
  read -r -a pc_flags < <(PKG_CONFIG_LIBDIR=$pc_dir pkg-config --cflags --libs rmchart)
  if "$RMCHART_C_COMPILER" -std=c99 -Wall -Wextra -Werror "${flags[@]}" "$example/pie_to_file.c" \
      "${pc_flags[@]}" -o "$work/pie-to-file-pc" >"$work/pc-build.log" 2>&1; then
    run_client "$work/pie-to-file-pc" "$work/pc.rmc" || fail "the pkg-config client did not run"
  else
    cat "$work/pc-build.log" >&2
    fail "the example does not build through pkg-config"
  fi
fi

# CMake, finding the package in the installed tree only.
if [[ ! -f $usr/lib/cmake/RMChart/RMChartConfig.cmake ]]; then
  fail "no lib/cmake/RMChart/RMChartConfig.cmake"
else
  if "$CMAKE_COMMAND" -S "$example" -B "$work/cmake-build" -G Ninja \
        -DCMAKE_C_COMPILER="$RMCHART_C_COMPILER" -DCMAKE_PREFIX_PATH="$usr" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
        -DCMAKE_C_FLAGS="${flags[*]} -Werror" -DCMAKE_EXE_LINKER_FLAGS="${flags[*]}" \
        >"$work/cmake-build.log" 2>&1 &&
      "$CMAKE_COMMAND" --build "$work/cmake-build" >>"$work/cmake-build.log" 2>&1; then
    grep -q "RMChart_DIR:PATH=$usr/lib/cmake/RMChart" "$work/cmake-build/CMakeCache.txt" ||
      fail "CMake found RMChart elsewhere: $(grep RMChart_DIR "$work/cmake-build/CMakeCache.txt")"
    run_client "$work/cmake-build/pie-to-file" "$work/cmake.rmc" || fail "the CMake client did not run"
  else
    cat "$work/cmake-build.log" >&2
    fail "the example does not build through find_package(RMChart)"
  fi
fi

# The installed render tool draws what the client described.
if [[ -f $work/pc.rmc ]]; then
  for picture in svg pdf; do
    env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "$usr/bin/rmchart-render" "$work/pc.rmc" \
      "$work/chart.$picture" >"$work/render.log" 2>&1 || { cat "$work/render.log" >&2; fail "rmchart-render to $picture"; }
  done
  head -c 200 "$work/chart.svg" 2>/dev/null | grep -q '<svg' || fail "chart.svg is not an SVG file"
  head -c 5 "$work/chart.pdf" 2>/dev/null | grep -q '%PDF-' || fail "chart.pdf is not a PDF file"
fi

((failures == 0))
