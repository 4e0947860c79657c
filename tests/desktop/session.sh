# The desktop session of one case: a virtual X server of its own, openbox
# on it, the program under test, and the helpers the cases use to look at
# windows and give real input. Sourced by run-case.sh.

readonly kSkip=77
readonly kScreen=1024x768x24

session_dir=""
xvfb_pid=""
wm_pid=""
program_pid=""
program_status=""
clipboard_pid=""
program_environment=()
bus_pid=""
watching_program=1  # a wait fails at once when the program ends under it

say() { echo "desktop: $*"; }

skip() {
  say "skipped: $*"
  exit "$kSkip"
}

# Keeps what shows the failure: the screen, the program's output, the
# charting trace; in RMCHART_DESKTOP_FAILURES/CASE when that names a folder,
# else in the session folder, which then stays.
fail() {
  echo "FAIL [$case_name]: $*" >&2
  local keep="$session_dir"
  if [[ -n "${RMCHART_DESKTOP_FAILURES:-}" ]]; then
    keep="$RMCHART_DESKTOP_FAILURES/$case_name"
    rm -rf "$keep"
    mkdir -p "$keep"
    cp "$session_dir"/*.err "$session_dir"/*.out "$session_dir"/*.log "$session_dir"/trace.txt \
      "$keep"/ 2>/dev/null
  else
    session_dir_kept=1
  fi
  if [[ -n "${DISPLAY:-}" ]]; then
    import -window root "$keep/screen.png" 2>/dev/null
  fi
  if [[ -s "$session_dir/program.err" ]]; then
    echo "  program's error output (last lines):" >&2
    tail -n 15 "$session_dir/program.err" | sed 's/^/    /' >&2
  fi
  echo "  kept in $keep" >&2
  exit 1
}

# A screenshot for a person to look at, when RMCHART_DESKTOP_SHOTS names a folder.
shot() {
  [[ -n "${RMCHART_DESKTOP_SHOTS:-}" ]] || return 0
  mkdir -p "$RMCHART_DESKTOP_SHOTS"
  import -window root "$RMCHART_DESKTOP_SHOTS/$case_name-$1.png"
}

# shot_window NAME WINDOW: the window with its frame alone, as a software
# centre shows the program, when RMCHART_DESKTOP_SHOTS names a folder.
shot_window() {
  [[ -n "${RMCHART_DESKTOP_SHOTS:-}" ]] || return 0
  mkdir -p "$RMCHART_DESKTOP_SHOTS"
  import -frame -window "$2" "$RMCHART_DESKTOP_SHOTS/$case_name-$1.png"
}

# wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; fails
# the case naming WHAT once the deadline passes.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  last_seen=""
  local end=$((SECONDS + seconds))
  until "$@"; do
    if [[ -n "$program_pid" && "$watching_program" == 1 ]] && ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      fail "the program ended (exit code $?) while waiting for $what"
    fi
    if ((SECONDS >= end)); then
      fail "no $what within ${seconds}s${last_seen:+ (last seen: $last_seen)}"
    fi
    sleep 0.05
  done
}

end_session() {
  local status=$?
  # Only what this session started, each by its own id.
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
  [[ -n "$clipboard_pid" ]] && kill "$clipboard_pid" 2>/dev/null
  [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null
  [[ -n "$wm_pid" ]] && kill "$wm_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [[ -n "$session_dir" && -z "${session_dir_kept:-}" ]]; then
    rm -rf "$session_dir"
  fi
  exit "$status"
}

start_session() {
  local missing=()
  local tool
  for tool in Xvfb openbox xdotool xprop xwininfo xclip import convert identify display; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  ((${#missing[@]} == 0)) || skip "no ${missing[*]} on this machine (scripts/setup installs them)"

  session_dir=$(mktemp -d "${TMPDIR:-/tmp}/rmchart-desktop.XXXXXX")
  trap end_session EXIT
  mkdir -m 700 "$session_dir/runtime"
  export HOME="$session_dir" XDG_CONFIG_HOME="$session_dir/config" \
    XDG_CACHE_HOME="$session_dir/cache" XDG_RUNTIME_DIR="$session_dir/runtime"
  unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

  # Xvfb picks a free display number itself and writes it once it listens,
  # so parallel sessions never share one.
  Xvfb -displayfd 3 -screen 0 "$kScreen" -nolisten tcp -noreset \
    3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local end=$((SECONDS + 30))
  until [[ -s "$session_dir/display" ]]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || ((SECONDS >= end)); then
      skip "Xvfb could not start ($(tail -n 1 "$session_dir/xvfb.log"))"
    fi
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$session_dir/display")"

  openbox --config-file "$suite_dir/openbox-rc.xml" --sm-disable \
    >"$session_dir/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until 30 "window manager on $DISPLAY" window_manager_runs
}

# A session bus of this session's own, for the accessibility bus that
# screen readers use (at-spi2-core starts it on the bus when first asked);
# without dbus-daemon or python3-pyatspi the case is skipped.
start_session_bus() {
  command -v dbus-daemon >/dev/null || skip "no dbus-daemon on this machine (scripts/setup installs it)"
  /usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
    skip "no python3-pyatspi on this machine (scripts/setup installs it)"
  local lines
  lines=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
    skip "no session bus could start"
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$lines")
  bus_pid=$(sed -n 2p <<<"$lines")
  export DBUS_SESSION_BUS_ADDRESS
}

window_manager_runs() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# start_program [ARGUMENTS...]: the program in the session folder (where it
# writes MyChart.jpg), tracing every charting call, with the settings of
# program_environment (NAME=VALUE words) added to its environment. Under the sanitizer build
# the program carries the same sanitizer settings as the test suites, the
# leak check included.
start_program() {
  (cd "$session_dir" && exec env QT_QPA_PLATFORM=xcb RMCHART_TRACE="$session_dir/trace.txt" \
    "${program_environment[@]}" "$program" "$@" >"$session_dir/program.out" 2>"$session_dir/program.err") &
  program_pid=$!
}

program_ended() {
  kill -0 "$program_pid" 2>/dev/null && return 1
  if [[ -z "$program_status" ]]; then
    wait "$program_pid"
    program_status=$?
  fi
  return 0
}

# The program ended by itself with exit code 0 and without a report of the
# sanitizers.
expect_clean_exit() {
  watching_program=0
  wait_until 60 "end of the program" program_ended
  watching_program=1
  program_pid=""
  if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$session_dir/program.err"; then
    fail "the sanitizers reported a fault"
  fi
  [[ "$program_status" == 0 ]] || fail "the program ended with exit code $program_status"
}

# The visible top-level window whose title is exactly $1 (printed in decimal).
find_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    if xprop -id "$id" WM_STATE 2>/dev/null | grep -q "Normal"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# wait_for_window VARIABLE TITLE: waits until the window is mapped and framed.
wait_for_window() {
  local -n result=$1
  local title=$2
  result=""
  window_up() { result=$(find_window "$title") && frame_extents "$result" >/dev/null; }
  wait_until 60 "window \"$title\"" window_up
}

# left right top bottom of the window manager's frame.
frame_extents() {
  local values
  values=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
  [[ "$values" == *"="* ]] || return 1
  echo "${values#*= }" | tr -d ','
}

# x y width height of the client area, on the screen.
client_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF}
    END {if (w == "") exit 1; print x, y, w, h}'
}

# x y width height of the window with its frame: the outer size.
outer_geometry() {
  local x y w h l r t b
  read -r x y w h < <(client_geometry "$1") || return 1
  read -r l r t b < <(frame_extents "$1") || return 1
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

window_states() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }

# x y width height of the work area.
work_area() {
  xprop -root _NET_WORKAREA | sed 's/.*= //' | tr -d ',' | awk '{print $1, $2, $3, $4}'
}

# Window ids from the bottom of the stack to its top.
stacking_order() {
  local hex
  for hex in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ','); do
    echo $((hex))
  done
}

# click_client WINDOW X Y [xdotool click options...]: a press and release of
# the left button at a point of the window's client area.
click_client() {
  local window=$1 px=$2 py=$3
  shift 3
  local x y w h
  read -r x y w h < <(client_geometry "$window") || fail "window $window is gone"
  xdotool mousemove $((x + px)) $((y + py)) click "$@" 1
}

# The title bar: its middle, and the close box at its right end.
click_title() {
  local x y w h
  read -r x y w h < <(outer_geometry "$1") || fail "window $1 is gone"
  shift
  xdotool mousemove $((x + w / 2)) $((y + 8)) click "$@" 1
}

click_close_box() {
  local x y w h
  read -r x y w h < <(outer_geometry "$1") || fail "window $1 is gone"
  xdotool mousemove $((x + w - 10)) $((y + 10)) click 1
}

trace_lines() { grep -c -- "$1" "$session_dir/trace.txt" 2>/dev/null || true; }
trace_has() { grep -q -- "$1" "$session_dir/trace.txt" 2>/dev/null; }

# Every input given before has been handled once a key typed into the
# title box has reached the chart as its caption: the X server delivers in
# order, and the program handles its events in order.
sync_count=0
sync_with_program() {
  local window=$1
  sync_count=$((sync_count + 1))
  local marks
  marks=$(printf 'Z%.0s' $(seq 1 "$sync_count"))
  click_client "$window" 300 25
  xdotool key --clearmodifiers End
  xdotool type --delay 20 Z
  wait_until 30 "caption \"...$marks\" at the chart" trace_has "PieChart$marks\")"
}

# set_clipboard TEXT: TEXT (printf escapes such as \r\n allowed) becomes the
# clipboard's content, offered by xclip as another program would offer it.
set_clipboard() {
  [[ -n "$clipboard_pid" ]] && kill "$clipboard_pid" 2>/dev/null
  printf "$1" >"$session_dir/clipboard.txt"
  xclip -selection clipboard -quiet -i "$session_dir/clipboard.txt" >/dev/null 2>&1 &
  clipboard_pid=$!
  clipboard_holds() { cmp -s <(xclip -selection clipboard -o 2>/dev/null) "$session_dir/clipboard.txt"; }
  wait_until 30 "the clipboard holding the text" clipboard_holds
}

# is_active WINDOW: the window manager has made WINDOW the active one.
is_active() { xprop -root _NET_ACTIVE_WINDOW | grep -q "# $(printf '0x%x' "$1")\$"; }
