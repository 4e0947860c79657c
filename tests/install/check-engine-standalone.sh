#!/usr/bin/env bash
# The charting engine is a project of its own: rmchart/ configures with itself
# as the source folder, and what it builds reads nothing of the tree besides
# rmchart/ and codepage/. Configuring is enough to know; the whole tree's
# build compiles the same source lists.
#   check-engine-standalone.sh
# Environment: CMAKE_COMMAND, RMCHART_SOURCE_DIR.
set -uo pipefail
source=$RMCHART_SOURCE_DIR
real_source=$(realpath -m -- "$source")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! "$CMAKE_COMMAND" -S "$source/rmchart" -B "$scratch/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    >"$scratch/configure.log" 2>&1; then
  cat "$scratch/configure.log" >&2
  echo "FAIL: rmchart/ does not configure on its own" >&2
  exit 1
fi
targets=$("$CMAKE_COMMAND" --build "$scratch/build" --target help 2>/dev/null | sed -n 's/: .*//p')
for needed in rmchart rmchart_render qwcodepage; do
  grep -qx "$needed" <<<"$targets" || { echo "FAIL: no target $needed" >&2; exit 1; }
done
# Every source file and include folder the build names, outside rmchart/ and codepage/.
# (Names such as rmchart/../platform are resolved first.)
outside=$(grep -oE "$source/[^ :\$\"]+" "$scratch/build/build.ninja" | sort -u |
  xargs -r realpath -m -- | grep -vE "^$real_source/(rmchart|codepage)(/|\$)" | sort -u)
if [[ -n $outside ]]; then
  echo "FAIL: the engine's build reads other parts of the tree:" >&2
  echo "$outside" >&2
  exit 1
fi
echo "rmchart/ configures on its own"
