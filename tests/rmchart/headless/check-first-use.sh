#!/usr/bin/env bash
# check-first-use.sh CLIENT: the engine's first use in fresh processes.
# 40 processes whose 16 threads each make their first draw at once must
# all end well; a first draw must print nothing, make no folder (for
# XDG_RUNTIME_DIR unset or naming a missing folder) and leave the locale.
set -u
client=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

crashed=0
for i in $(seq 1 40); do
  "$client" race 16 >/dev/null 2>"$work/race.err" || { crashed=$((crashed + 1)); cat "$work/race.err" >&2; }
done
if ((crashed > 0)); then
  echo "FAIL: $crashed of 40 processes with 16 first draws at once did not end well" >&2
  status=1
fi

# The runtime folder Qt would make: TMPDIR's runtime-USER, or XDG_RUNTIME_DIR.
mkdir "$work/tmp"
for runtime in unset missing; do
  if [[ $runtime == unset ]]; then
    env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$client" host >"$work/out" 2>"$work/err"
  else
    XDG_RUNTIME_DIR="$work/missing" TMPDIR="$work/tmp" "$client" host >"$work/out" 2>"$work/err"
  fi
  rc=$?
  if ((rc != 0)); then
    echo "FAIL ($runtime XDG_RUNTIME_DIR): exit $rc (3: the locale changed)" >&2
    status=1
  fi
  if [[ -s "$work/out" || -s "$work/err" ]]; then
    echo "FAIL ($runtime XDG_RUNTIME_DIR): the engine printed:" >&2
    cat "$work/out" "$work/err" >&2
    status=1
  fi
  if [[ -e "$work/missing" ]] || [[ -n "$(ls -A "$work/tmp")" ]]; then
    echo "FAIL ($runtime XDG_RUNTIME_DIR): a folder was made:" >&2
    ls -la "$work" "$work/tmp" >&2
    status=1
  fi
done

# With a trace, Qt's messages go into it rather than to the error output.
env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" RMCHART_TRACE="$work/trace" "$client" host >"$work/out" 2>"$work/err"
if [[ -s "$work/err" ]] || ! grep -q '^# Qt ' "$work/trace"; then
  echo "FAIL: Qt's messages are not in the trace" >&2
  status=1
fi
exit $status
