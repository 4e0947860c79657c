#!/usr/bin/env bash
# Installs the program into a scratch root and starts the installed copy, as
# a user of the install tree or of the Debian package would.
#   check-installed-copy.sh tree   cmake --install <build> --prefix <root>/usr
#   check-installed-copy.sh deb    CPack's .deb unpacked with dpkg -x into <root>
# Environment (set by ctest): CMAKE_COMMAND, CPACK_COMMAND, RMCHART_BUILD_DIR,
# RMCHART_SOURCE_DIR, RMCHART_EXPECTED_PROGRAMS (space-separated), RMCHART_EXPECTED_LIBRARY,
# RMCHART_EXPECTED_VERSION (the library's, which every package carries), and
# what check-engine-client.sh reads.
set -uo pipefail
mode=${1:?tree or deb}
build=$RMCHART_BUILD_DIR
source=$RMCHART_SOURCE_DIR
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

case $mode in
  tree)
    "$CMAKE_COMMAND" --install "$build" --prefix "$root/usr" >"$scratch/install.log" 2>&1 ||
      { cat "$scratch/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }
    ;;
  deb)
    (cd "$build" && "$CPACK_COMMAND" -G DEB --config CPackConfig.cmake -B "$scratch/packages") \
      >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
    # One package per part, as Debian splits a library: the program, the
    # engine's run-time library, its development files, its tool and its
    # Python module.
    declare -A debs=()
    for deb in "$scratch"/packages/*.deb; do
      [[ -f $deb ]] && debs[$(dpkg-deb -f "$deb" Package)]=$deb
    done
    expected_packages="librmchart-dev librmchart1 python3-rmchart rmchart-demo rmchart-tools"
    [[ $(printf '%s\n' "${!debs[@]}" | sort | xargs) == "$expected_packages" ]] ||
      { echo "FAIL: expected $expected_packages, got: ${!debs[*]}" >&2; exit 1; }
    version=$RMCHART_EXPECTED_VERSION
    for name in "${!debs[@]}"; do
      deb=${debs[$name]}
      [[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "$name version $(dpkg-deb -f "$deb" Version), not the library's $version"
      [[ $(dpkg-deb -f "$deb" Source) == rmchart-demo ]] || fail "$name source package"
      # Everything lives under /usr, nothing from the build machine leaks in.
      contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
      outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$contents" || true)
      [[ -z $outside ]] || fail "$name has files outside /usr: $outside"
      # What a Debian system keeps of every package.
      grep -qx "\./usr/share/doc/$name/copyright" <<<"$contents" || fail "$name has no copyright file"
      dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x $name" >&2; exit 1; }
    done
    depends=$(dpkg-deb -f "${debs[rmchart-demo]}" Depends)
    for needed in librmchart1 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation2 fonts-comic-neue fonts-comfortaa fonts-dejavu-core; do
      [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed: $depends"
    done
    [[ $(dpkg-deb -f "${debs[librmchart-dev]}" Depends) == *"librmchart1 (= $version)"* ]] ||
      fail "librmchart-dev does not depend on its very library: $(dpkg-deb -f "${debs[librmchart-dev]}" Depends)"
    # The library's package: the library alone, announced to other packages.
    library_files=$(dpkg-deb -c "${debs[librmchart1]}" | awk '{print $6}' | grep -v -e '/$' -e '^\./usr/share/doc/' || true)
    [[ $(echo "$library_files" | grep -c 'librmchart\.so\.1') == 2 && $(echo "$library_files" | wc -l) == 2 ]] ||
      fail "librmchart1 holds more than librmchart.so.1 and its link: $library_files"
    control=$scratch/control
    dpkg-deb -e "${debs[librmchart1]}" "$control"
    [[ -f $control/shlibs && -f $control/triggers ]] || fail "librmchart1 has no shlibs file or ldconfig trigger"
    [[ ! -e $control/postinst && ! -e $control/postrm ]] || fail "librmchart1 calls ldconfig from maintainer scripts"
    if [[ -f $control/symbols ]]; then
      head -n1 "$control/symbols" | grep -qx 'librmchart.so.1 librmchart1 #MINVER#' || fail "symbols file header"
      grep -qx " RMC_DRAW@RMCHART_1.0 $version" "$control/symbols" || fail "symbols file lacks RMC_DRAW@RMCHART_1.0"
      grep -qx " RMC_GETVERSIONTEXT@RMCHART_1.2 $version" "$control/symbols" || fail "symbols file lacks RMC_GETVERSIONTEXT@RMCHART_1.2"
      ! grep -q '@Base' "$control/symbols" || fail "symbols without a version node: $(grep '@Base' "$control/symbols")"
    else
      fail "librmchart1 has no symbols file"
    fi
    # The tool and the module are packages of their own; the program's
    # package runs on the library's.
    files_of() { dpkg-deb -c "${debs[$1]}" | awk '{print $6}' | grep -v -e '/$' -e '^\./usr/share/doc/'; }
    [[ $(files_of rmchart-tools | xargs) == "./usr/bin/rmchart-render ./usr/share/man/man1/rmchart-render.1.gz" ]] ||
      fail "rmchart-tools holds: $(files_of rmchart-tools | xargs)"
    ! files_of rmchart-demo | grep -q -e rmchart-render -e librmchart || fail "rmchart-demo carries the tool or the library"
    [[ ", $(dpkg-deb -f "${debs[rmchart-tools]}" Depends)," == *", librmchart1 (>= $version),"* ]] ||
      fail "rmchart-tools Depends: $(dpkg-deb -f "${debs[rmchart-tools]}" Depends)"
    [[ $(dpkg-deb -f "${debs[python3-rmchart]}" Architecture) == all ]] || fail "python3-rmchart is not Architecture: all"
    [[ ", $(dpkg-deb -f "${debs[python3-rmchart]}" Depends)," == *", librmchart1 (>= $version),"* &&
       ", $(dpkg-deb -f "${debs[python3-rmchart]}" Depends)," == *", python3,"* ]] ||
      fail "python3-rmchart Depends: $(dpkg-deb -f "${debs[python3-rmchart]}" Depends)"
    files_of python3-rmchart | grep -qx '\./usr/lib/python3/dist-packages/rmchart/__init__\.py' ||
      fail "python3-rmchart holds: $(files_of python3-rmchart | xargs)"
    ! files_of python3-rmchart | grep -q -e __pycache__ -e '\.pyc$' || fail "python3-rmchart ships compiled files"
    for doc in README.md STYLES.md examples/pie_to_file.c examples/pie_to_file.py; do
      dpkg-deb -c "${debs[librmchart-dev]}" | awk '{print $6}' | grep -qx "\./usr/share/doc/librmchart-dev/$doc" ||
        fail "librmchart-dev lacks /usr/share/doc/librmchart-dev/$doc"
    done
    ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac

usr=$root/usr

# The files a desktop expects.
[[ -f $usr/share/applications/rmchart-demo.desktop ]] || fail "no desktop entry"
if [[ -f $usr/share/applications/rmchart-demo.desktop ]]; then
  entry=$usr/share/applications/rmchart-demo.desktop
  grep -qx 'Name=RMChart v1.0' "$entry" || fail "desktop entry name"
  grep -qx 'Exec=rmchart-demo' "$entry" || fail "desktop entry command"
  grep -qx 'Icon=rmchart-demo' "$entry" || fail "desktop entry icon"
  grep -qx 'StartupWMClass=RMChart v1.0' "$entry" || fail "desktop entry window class"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate"
  fi
fi
for size in 16 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/rmchart-demo.png
  if [[ ! -f $icon ]]; then fail "no ${size}px icon"; continue; fi
  # PNG header: width and height, big-endian, at byte 16.
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
  width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
  height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
  [[ $width == "$size" && $height == "$size" ]] || fail "${size}px icon is ${width}x${height}"
done
[[ -s $usr/share/icons/hicolor/scalable/apps/rmchart-demo.svg ]] || fail "no scalable icon"
metainfo=$usr/share/metainfo/org.example.rmchart_demo.metainfo.xml
if [[ ! -f $metainfo ]]; then
  fail "no AppStream metainfo"
elif command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate"; }
fi
cmp -s "$usr/share/rmchart-demo/paper.jpg" "$source/resources/paper.jpg" || fail "paper.jpg not in the data folder"
# What a Debian system keeps of every package: the changelog as Debian reads it.
[[ -s $usr/share/doc/rmchart-demo/copyright ]] || fail "no copyright file"
changelog=$usr/share/doc/rmchart-demo/changelog.gz
if [[ -f $changelog ]]; then
  gzip -dc "$changelog" | head -n1 | grep -qF "rmchart-demo ($RMCHART_EXPECTED_VERSION) " || fail "changelog does not start with this version"
else
  fail "no changelog.gz"
fi

# Programs: present, run path relative to themselves, engine found inside the root.
read -r -a programs <<<"$RMCHART_EXPECTED_PROGRAMS"
for program in "${programs[@]}"; do
  binary=$usr/bin/$program
  if [[ ! -x $binary ]]; then fail "$program not installed"; continue; fi
  gzip -dc "$usr/share/man/man1/$program.1.gz" 2>/dev/null | grep -q "^\.TH ${program^^} 1" ||
    fail "no manual page for $program"
  runpath=$(readelf -d "$binary" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
  [[ ":$runpath:" == *':$ORIGIN/../lib:'* ]] || fail "$program run path is '$runpath'"
  [[ $runpath != *"$build"* ]] || fail "$program run path points into the build tree: $runpath"
  if [[ -n $RMCHART_EXPECTED_LIBRARY ]] && readelf -d "$binary" | grep -q "NEEDED.*\[librmchart"; then
    found=$(env -u LD_LIBRARY_PATH ldd "$binary" | awk '/librmchart/ {print $3}')
    [[ $found == /* ]] && found=$(realpath "$found")
    [[ $found == "$(realpath "$usr/lib")/"* ]] || fail "$program finds librmchart at '$found', not in the install tree"
  fi
done
if [[ -n $RMCHART_EXPECTED_LIBRARY && ! -e $usr/lib/$RMCHART_EXPECTED_LIBRARY ]]; then
  fail "engine library $RMCHART_EXPECTED_LIBRARY not installed"
fi

# The render tool runs from the install tree on its own library.
if [[ -x $usr/bin/rmchart-render ]]; then
  env -u LD_LIBRARY_PATH "$usr/bin/rmchart-render" >/dev/null 2>"$scratch/render.log" </dev/null
  grep -q "error while loading shared libraries" "$scratch/render.log" && fail "rmchart-render: $(cat "$scratch/render.log")"
fi

# A C program outside the tree builds against the installed engine and uses it.
bash "$(dirname "$0")/check-engine-client.sh" "$usr" "$scratch/client" || fail "the engine's example client"

# Start the installed program from an empty working folder, away from the
# source and build trees: "/iq" shows the notice, which closes itself.
work=$scratch/work
mkdir -p "$work"
if [[ -x $usr/bin/rmchart-demo ]]; then
  (cd "$work" && env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen \
    RMCHART_NOTICE_AUTOCLOSE=1 timeout 60 "$usr/bin/rmchart-demo" /iq) >"$scratch/run.log" 2>&1
  code=$?
  [[ $code == 0 ]] || { cat "$scratch/run.log" >&2; fail "installed rmchart-demo /iq exited with $code"; }
  [[ -z $(ls -A "$work") ]] || fail "the notice left files in the working folder: $(ls -A "$work")"
fi

if ((failures > 0)); then
  echo "$failures check(s) failed for the $mode install" >&2
  exit 1
fi
echo "installed copy ($mode) is complete and starts"
