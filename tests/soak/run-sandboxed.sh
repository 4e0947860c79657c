#!/usr/bin/env bash
# run-sandboxed.sh PROGRAM [ARGS...]: PROGRAM with / read only, a fresh /tmp
# (its scratch folders, and HOME) as the only place it may write, its own
# /dev and /proc. Exit 77 (skipped) when bubblewrap cannot make the sandbox.
set -uo pipefail
program=$(realpath "${1:?program}")
shift
# The source tree and the build tree stay visible (read only) when they lie
# under /tmp, as a clone made there does.
source_tree=$(cd "$(dirname "$0")/../.." && pwd)
build_tree=$(dirname "$(dirname "$program")")
sandbox=(bwrap --ro-bind / / --dev /dev --proc /proc --tmpfs /tmp --tmpfs /dev/shm)
for tree in "$source_tree" "$build_tree"; do
  case $tree in /tmp/*) sandbox+=(--ro-bind "$tree" "$tree") ;; esac
done
sandbox+=(--setenv HOME /tmp --setenv TMPDIR /tmp --die-with-parent)
if ! command -v bwrap >/dev/null || ! "${sandbox[@]}" -- true 2>/dev/null; then
  echo "soak: skipped: no working bubblewrap (scripts/setup installs it)"
  exit 77
fi
exec "${sandbox[@]}" -- "$program" "$@"
