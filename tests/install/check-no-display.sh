#!/usr/bin/env bash
# Where no display is reachable, the program and ./run say so in one line
# that names the way out, and exit with 2 instead of Qt's abort.
#   check-no-display.sh <rmchart-demo binary>
# Needs Xvfb and xauth for the cases with a real X server.
set -uo pipefail
program=${1:?program}
source=$RMCHART_SOURCE_DIR
scratch=$(mktemp -d)
xvfb_pids=()
cleanup() {
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT
# On a real X server Qt also talks to the session bus; libdbus keeps a buffer
# for the process life. Our own suppressions plus that one.
if [[ -f $source/tests/lsan.supp ]]; then cp "$source/tests/lsan.supp" "$scratch/lsan.supp"; fi
echo "leak:libdbus-1.so" >>"$scratch/lsan.supp"
export LSAN_OPTIONS="suppressions=$scratch/lsan.supp:print_suppressions=0"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Runs the command with a clean display environment plus the given settings;
# leaves the exit code in $code and standard error in $scratch/err.
run_bare() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XAUTHORITY "$@" \
    RMCHART_NOTICE_AUTOCLOSE=1 timeout 60 "${command[@]}" >/dev/null 2>"$scratch/err" </dev/null
  code=$?
}

expect_one_line() {  # <what> <text that must be in the line>
  local lines
  lines=$(wc -l <"$scratch/err")
  [[ $code == 2 ]] || fail "$1: exit code $code, not 2"
  [[ $lines == 1 ]] || fail "$1: $lines lines on stderr, not one"
  grep -q 'xvfb-run ./run' "$scratch/err" || fail "$1: the way out is not named"
  grep -qF -- "$2" "$scratch/err" || fail "$1: '$2' not said"
  [[ $failures == 0 ]] || cat "$scratch/err" >&2
}

free_display() {
  local n
  for ((n = 917; n < 1017; n++)); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo "$n"; return; }
  done
  echo 1017
}

start_xvfb() {  # <display number> [Xvfb options...]
  local n=$1
  shift
  Xvfb ":$n" -nolisten tcp -screen 0 800x600x24 "$@" >/dev/null 2>&1 &
  xvfb_pids+=($!)
  for ((i = 0; i < 100; i++)); do
    [[ -S /tmp/.X11-unix/X$n ]] && return 0
    sleep 0.1
  done
  return 1
}

command=("$program" /iq)

run_bare
expect_one_line "no DISPLAY, no WAYLAND_DISPLAY" "neither DISPLAY nor WAYLAND_DISPLAY is set"
program_line=$(cat "$scratch/err")

run_bare WAYLAND_DISPLAY=wayland-nowhere XDG_RUNTIME_DIR="$scratch"
expect_one_line "Wayland name with no compositor" "wayland-nowhere"

n=$(free_display)
run_bare DISPLAY=":$n"
expect_one_line "X display with no server" "DISPLAY=:$n"

# ./run says the same before it builds anything. It runs from a copy whose
# set-up step only reports, so a missed check cannot start a build here.
mkdir -p "$scratch/checkout/scripts"
cp "$source/run" "$scratch/checkout/run"
printf '#!/bin/sh\necho "./run went on to the set-up and build" >&2\nexit 1\n' >"$scratch/checkout/scripts/setup"
chmod +x "$scratch/checkout/scripts/setup"
command=(bash "$scratch/checkout/run" /iq)
run_bare
expect_one_line "./run without a display" "neither DISPLAY nor WAYLAND_DISPLAY is set"
[[ $(cat "$scratch/err") == "$program_line" ]] || fail "./run and the program say different things"
command=("$program" /iq)

# A real X server that wants a cookie we do not have refuses us; the same
# server with the cookie takes us, and the notice comes and goes.
if command -v Xvfb >/dev/null && command -v xauth >/dev/null; then
  n=$(free_display)
  cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
  xauth -q -f "$scratch/auth" add ":$n" . "$cookie" 2>/dev/null
  if start_xvfb "$n" -auth "$scratch/auth"; then
    touch "$scratch/empty-auth"
    run_bare DISPLAY=":$n" XAUTHORITY="$scratch/empty-auth"
    expect_one_line "X server refusing us" "refused the connection"
    run_bare DISPLAY=":$n" XAUTHORITY="$scratch/auth"
    [[ $code == 0 ]] || { cat "$scratch/err" >&2; fail "with a working X server /iq exited with $code"; }
  else
    fail "Xvfb did not start on :$n"
  fi
else
  fail "Xvfb and xauth are needed (scripts/setup installs them)"
fi

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "no-display checks passed"
