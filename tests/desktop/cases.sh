# The cases of the desktop suite. Each starts the program, gives it real
# input through the X server and looks at what the window manager and the
# charting trace show. Sourced by run-case.sh after session.sh.

readonly kMainTitle="RMChart v1.0"
readonly kDataTitle="Data from string"
readonly kExportTitle="Save JPG file"
readonly kNoticeTitle="Qwelt Info"
# The main window: outer 517 x 448, centred on the 1024 x 768 screen.
readonly kMainOuter="253 160 517 448"

# Points of the main window's client area.
readonly kChartPoint="310 220"        # the middle of the chart
readonly kUpArrowPoint="70 229"       # the up arrow beside the count box
readonly kDataButtonPoint="65 260"    # "doSetDataStr"
readonly kExportButtonPoint="65 390"  # "Save to jpg file"
readonly kBlankPoint="30 415"         # nothing there: a press only activates
readonly kTitleBoxPoint="300 25"      # the title box
readonly kFileNamePoint="65 300"      # the file-name box
readonly kSaveButtonPoint="65 325"    # "Save Chart to File"
# Points of the data window's client area.
readonly kFirstRowNamePoint="40 49"   # the first row's name cell
readonly kSetDataPoint="287 170"      # "Set data"

main_window=""

start_main_window() {
  start_program
  wait_for_window main_window "$kMainTitle"
  # The start-up ends with the frame known and the outer size corrected.
  main_settled() { last_seen=$(outer_geometry "$main_window") && [[ "$last_seen" == "$kMainOuter" ]]; }
  wait_until 30 "main window at \"$kMainOuter\" (x y width height)" main_settled
}

close_main_window() {
  click_close_box "$main_window"
  expect_clean_exit
}

is_maximised() {
  local states
  states=$(window_states "$1")
  [[ "$states" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$states" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# Exports through the dialog, naming a new file; picture_size is then the
# size of the MyChart.jpg written.
picture_size=""
export_picture() {
  rm -f "$session_dir/MyChart.jpg"
  click_client "$main_window" $kExportButtonPoint
  local dialog
  wait_for_window dialog "$kExportTitle"
  shot export-dialog
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "a-new-name.jpg"
  xdotool key --clearmodifiers Return
  picture_written() { [[ -s "$session_dir/MyChart.jpg" ]]; }
  wait_until 30 "MyChart.jpg written after naming a new file" picture_written
  dialog_gone() { ! find_window "$kExportTitle" >/dev/null; }
  wait_until 30 "export dialog closing" dialog_gone
  [[ ! -e "$session_dir/a-new-name.jpg" ]] || fail "the chosen name was written as well"
  picture_size=$(identify -format '%wx%h' "$session_dir/MyChart.jpg")
}

case_start_geometry() {
  start_main_window
  sync_with_program "$main_window"
  local outer
  outer=$(outer_geometry "$main_window")
  [[ "$outer" == "$kMainOuter" ]] || fail "main window moved to \"$outer\" after start"
  local states
  states=$(window_states "$main_window")
  [[ "$states" != *MAXIMIZED* && "$states" != *HIDDEN* ]] || fail "main window starts as $states"
  shot start
  close_main_window
}

case_maximise_restore() {
  start_main_window
  local area
  area=$(work_area)
  click_title "$main_window" --repeat 2 --delay 80
  fills_work_area() {
    last_seen="$(outer_geometry "$main_window"), $(window_states "$main_window")"
    [[ "$(outer_geometry "$main_window")" == "$area" ]] && is_maximised "$main_window"
  }
  wait_until 30 "maximised main window filling the work area \"$area\"" fills_work_area
  # The anchors apply at this size: the chart keeps its margins (32 right,
  # 53 below) against the outer size, and an export is of the chart's size.
  export_picture
  sync_with_program "$main_window"
  fills_work_area || fail "maximised window did not stay so: $last_seen"
  local aw ah
  read -r _ _ aw ah <<<"$area"
  [[ "$picture_size" == "$((aw - 135 - 32))x$((ah - 45 - 53))" ]] ||
    fail "chart of $picture_size in the maximised window"
  shot maximised

  click_title "$main_window" --repeat 2 --delay 80
  restored() {
    last_seen="$(outer_geometry "$main_window"), $(window_states "$main_window")"
    [[ "$(outer_geometry "$main_window")" == "$kMainOuter" ]] && ! is_maximised "$main_window"
  }
  wait_until 30 "main window restored to \"$kMainOuter\"" restored
  export_picture
  [[ "$picture_size" == "350x350" ]] || fail "chart of $picture_size after the restore"
  sync_with_program "$main_window"
  restored || fail "restored window did not stay so: $last_seen"
  shot restored
  close_main_window
}

open_data_window() {
  click_client "$main_window" $kDataButtonPoint
  wait_for_window data_window "$kDataTitle"
}

position_in_stack() {
  local i=0 id
  for id in $(stacking_order); do
    [[ "$id" == "$1" ]] && { echo "$i"; return 0; }
    i=$((i + 1))
  done
  echo -1
}

data_above_main() {
  (($(position_in_stack "$data_window") > $(position_in_stack "$main_window")))
}

is_iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "Iconic"; }
is_normal() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q "Normal"; }

case_data_window_above_owner() {
  start_main_window
  local data_window
  open_data_window
  local owner
  owner=$(xprop -id "$data_window" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*# //p')
  [[ -n "$owner" && $((owner)) == "$main_window" ]] ||
    fail "data window is not transient for the main window (WM_TRANSIENT_FOR: ${owner:-none})"
  [[ "$(window_states "$data_window")" == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "data window has a task-bar entry of its own: $(window_states "$data_window")"

  # A press on the owner activates and raises it; the data window stays above.
  click_client "$main_window" $kBlankPoint
  wait_until 30 "main window active after a press on it" is_active "$main_window"
  sync_with_program "$main_window"
  data_above_main || fail "data window went below the main window: stack $(stacking_order | tr '\n' ' ')"
  shot data-above-owner

  # Minimised and restored with its owner, as openbox does for owned windows.
  xdotool windowminimize "$main_window"
  both_iconic() { is_iconic "$main_window" && is_iconic "$data_window"; }
  wait_until 30 "both windows minimised with the main window" both_iconic
  xdotool windowactivate "$main_window"
  both_back() { is_normal "$main_window" && is_normal "$data_window"; }
  wait_until 30 "both windows back with the main window" both_back
  sync_with_program "$main_window"
  data_above_main || fail "data window below the main window after the restore"
  close_main_window
}

case_close_with_data_window() {
  start_main_window
  local data_window
  open_data_window
  close_main_window
  find_window "$kDataTitle" >/dev/null && fail "data window still shown after the program ended"
  return 0
}

# explode_modes: the explode modes sent to the chart so far, in order.
explode_modes() {
  sed -n 's/^RMC_SETSERIESEXPLODEMODE([^,]*, [^,]*, [^,]*, \([0-9-]*\)).*/\1/p' \
    "$session_dir/trace.txt" | tr '\n' ' '
}

case_quick_presses_on_chart() {
  start_main_window
  # Two pairs at double-click pace: each second press is a double click.
  click_client "$main_window" $kChartPoint --repeat 2 --delay 100
  sync_with_program "$main_window"
  [[ "$(explode_modes)" == "1 2 " ]] || fail "two presses 100 ms apart gave explode modes: $(explode_modes)"
  click_client "$main_window" $kChartPoint --repeat 4 --delay 80
  sync_with_program "$main_window"
  [[ "$(explode_modes)" == "1 2 3 4 1 2 " ]] ||
    fail "then four presses 80 ms apart gave explode modes: $(explode_modes)"
  close_main_window
}

# slice_counts: the number of slices of each data change, in order.
slice_counts() {
  sed -n 's/^RMC_SETSERIESDATARANGE([^,]*, [^,]*, [^,]*, [^,]*, \([0-9]*\)).*/\1/p' \
    "$session_dir/trace.txt" | tr '\n' ' '
}

case_quick_presses_on_arrow() {
  start_main_window
  local before
  before=$(slice_counts)
  click_client "$main_window" $kUpArrowPoint --repeat 2 --delay 100
  sync_with_program "$main_window"
  [[ "$(slice_counts)" == "${before}5 6 " ]] ||
    fail "two presses 100 ms apart on the up arrow gave slice counts: $(slice_counts) (at start: $before)"
  close_main_window
}

case_export_new_name() {
  start_main_window
  export_picture
  [[ "$picture_size" == "350x350" ]] || fail "MyChart.jpg is $picture_size"
  trace_has 'RMC_DRAW2FILE([0-9]*, "MyChart.jpg", 350, 350, 75)' || fail "no export call in the trace"
  close_main_window
}

# The width of the caption's ink in a window's title bar: the label between
# the icon and the three boxes, trimmed to what differs from the bar.
caption_ink_width() {
  local x y w h l r t b
  read -r x y w h < <(outer_geometry "$1")
  read -r l r t b < <(frame_extents "$1")
  import -window root "$session_dir/title.png"
  convert "$session_dir/title.png" -crop "$((w - 24 - 60))x$((t - 6))+$((x + 24))+$((y + 3))" +repage \
    -fuzz 25% -trim -format '%w' info:
}

case_notice_caption() {
  # The same caption in a window wide enough for any title bar, for the
  # width it takes when shown whole.
  display -title "$kNoticeTitle" -size 400x60 xc:white &
  local reference_pid=$! reference
  wait_for_window reference "$kNoticeTitle"
  wait_until 30 "reference window active" is_active "$reference"
  local whole
  whole=$(caption_ink_width "$reference")
  kill "$reference_pid"
  wait "$reference_pid" 2>/dev/null
  reference_gone() { ! find_window "$kNoticeTitle" >/dev/null; }
  wait_until 30 "reference window closing" reference_gone

  start_program /iq
  local notice
  wait_for_window notice "$kNoticeTitle"
  wait_until 30 "notice active" is_active "$notice"
  shot notice
  local shown
  shown=$(caption_ink_width "$notice")
  ((shown >= whole - 1)) ||
    fail "the notice's caption takes ${shown}px of the ${whole}px it takes whole (cut short)"
  xdotool key --clearmodifiers Return
  expect_clean_exit
}

# The data string's road to the pie, one send at a time: the values, the
# colours, the slice count and the legend text of the last send.
last_send() {
  grep -a -E '^RMC_(SETSERIESDATA|SETSINGLEBARCOLORS|SETSERIESDATARANGE|SETLEGENDTEXT)\(' \
    "$session_dir/trace.txt" | tail -n 4
}
sends() { trace_lines '^RMC_SETLEGENDTEXT('; }

press_set_data() {
  local before
  before=$(sends)
  click_client "$data_window" $kSetDataPoint
  sent_again() { (($(sends) > before)); }
  wait_until 30 "data string sent by \"Set data\"" sent_again
}

# The table fills itself shortly after the start: until then "Set data"
# sends no rows. Leaves the data window hidden, its four rows sent.
wait_for_rows() {
  filled_send() { open_data_window && press_set_data && [[ "$(last_send)" == *", 1, 1, 4) -> 0"* ]]; }
  wait_until 30 "the four rows sent unedited" filled_send
}

case_paste_into_cell() {
  start_main_window
  local data_window
  wait_for_rows
  local unedited
  unedited=$(last_send)
  open_data_window
  set_clipboard 'Apples\r\nPears\r\nPlums'
  click_client "$data_window" $kFirstRowNamePoint --repeat 2 --delay 80
  xdotool key --clearmodifiers ctrl+a ctrl+v Return
  press_set_data
  shot pasted-cell
  local edited expected
  edited=$(last_send)
  # Four slices for the four rows; the first one named by the first line of
  # the paste, with the row's own value and colour.
  expected=${unedited/\"Молоко\*/\"Apples*}
  [[ "$edited" == "$expected" ]] ||
    fail "after pasting three lines into the first name cell the pie got:
$edited
expected:
$expected"
  close_main_window
}

case_paste_into_title() {
  start_main_window
  set_clipboard 'Report\r\nFinal'
  click_client "$main_window" $kTitleBoxPoint
  xdotool key --clearmodifiers ctrl+a ctrl+v
  caption_report() {
    last_seen=$(grep -a '^RMC_SETCAPTIONTEXT(' "$session_dir/trace.txt" | tail -n 1)
    trace_has '^RMC_SETCAPTIONTEXT([0-9]*, 1, "Report") -> 0$'
  }
  wait_until 30 "caption \"Report\" at the chart" caption_report
  trace_has 'Final' && fail "the second pasted line reached the chart: $(grep -a -n Final "$session_dir/trace.txt")"
  close_main_window
}

case_paste_into_file_name() {
  start_main_window
  set_clipboard 'Report\r\nFinal.rmc'
  click_client "$main_window" $kFileNamePoint
  xdotool key --clearmodifiers ctrl+a ctrl+v
  click_client "$main_window" $kSaveButtonPoint
  chart_written() {
    last_seen=$(cd "$session_dir" && ls -b | grep -a Report | tr '\n' ' ')
    [[ -s "$session_dir/Report" ]]
  }
  wait_until 30 "chart file \"Report\" written" chart_written
  local strays
  strays=$(cd "$session_dir" && ls -b | grep -a 'Report.' || true)
  [[ -z "$strays" ]] || fail "files written beside \"Report\": $strays"
  close_main_window
}

# Keys alone walk the open cell boxes: Tab goes on from the last one to
# "Set data" and Shift+Tab comes back from it.
case_tab_through_cell_boxes() {
  start_main_window
  local data_window
  wait_for_rows
  open_data_window
  # A double click on the first row's name opens its boxes, the name box
  # focused (the window's first focus, on activation, is not the case's).
  click_client "$data_window" $kFirstRowNamePoint --repeat 2 --delay 80
  # Name, value, colour, "Set data", and back to the colour box.
  xdotool key --clearmodifiers --delay 60 Tab Tab Tab shift+Tab
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 65280
  # Enter saves the row and reopens it, the colour box focused; Tab goes on
  # to "Set data" and Space presses it.
  local before
  before=$(sends)
  xdotool key --clearmodifiers --delay 60 Return Tab space
  sent_by_keys() { (($(sends) > before)); }
  wait_until 30 "data string sent by \"Set data\", reached with Tab and pressed with Space" sent_by_keys
  local colours
  colours=$(grep -a '^RMC_SETSINGLEBARCOLORS(' "$session_dir/trace.txt" | tail -n 1)
  [[ "$colours" == *"[0x0000FF00 0x0000FFFE 0x0000BF00 0x00FF8000]"* ]] ||
    fail "the first row's colour typed after Shift+Tab was not sent: $colours"
  close_main_window
}

case_alt_f4_data_window() {
  start_main_window
  local data_window
  open_data_window
  wait_until 30 "data window active" is_active "$data_window"
  local before
  before=$(sends)
  xdotool key --clearmodifiers alt+F4
  data_hidden() { ! find_window "$kDataTitle" >/dev/null; }
  wait_until 30 "data window hidden by Alt+F4" data_hidden
  sync_with_program "$main_window"
  (($(sends) == before)) || fail "Alt+F4 on the data window sent data to the pie: $(last_send)"
  find_window "$kMainTitle" >/dev/null || fail "the main window went with the data window"
  close_main_window
}

case_alt_f4_main_window() {
  start_main_window
  wait_until 30 "main window active" is_active "$main_window"
  xdotool key --clearmodifiers alt+F4
  expect_clean_exit
}

# The windows name the class that the menu entry's StartupWMClass gives, so
# that docks tie them to the entry (its icon, one group). The main window's
# picture, with its frame, is the screenshot of the program's AppStream
# metainfo (resources/screenshots/main-window.png).
case_desktop_identity() {
  local entry="$suite_dir/../../resources/rmchart-demo.desktop"
  local wanted
  wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
  [[ -n "$wanted" ]] || fail "the menu entry $entry names no StartupWMClass"
  start_main_window
  sync_with_program "$main_window"
  local data_window window class
  open_data_window
  for window in "$main_window" "$data_window"; do
    class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
    [[ "$class" == "$wanted" ]] ||
      fail "window $window has the class \"$class\", the menu entry's StartupWMClass is \"$wanted\""
  done
  click_close_box "$data_window"
  data_hidden() { ! find_window "$kDataTitle" >/dev/null; }
  wait_until 30 "data window hidden" data_hidden
  # The chart as it starts: the caption without the sync marks.
  local caption='^RMC_SETCAPTIONTEXT([0-9]*, 1, "Qwelt RMChart demo PieChart") -> 0$' before
  before=$(trace_lines "$caption")
  click_client "$main_window" $kTitleBoxPoint
  xdotool key --clearmodifiers End BackSpace
  caption_back() { (($(trace_lines "$caption") > before)); }
  wait_until 30 "the caption back as it starts" caption_back
  xdotool mousemove 0 0
  shot_window main-window "$main_window"
  close_main_window
}

# lucent_states: the translucency sent to the chart by each toggle, in order.
lucent_states() {
  sed -n 's/^RMC_SETSERIESLUCENT([^,]*, [^,]*, [^,]*, \([0-9-]*\)).*/\1/p' \
    "$session_dir/trace.txt" | tr '\n' ' '
}

# The "Lucent" box answers on its whole 105 x 20 rectangle (client x 10 to
# 114 on row y 200 to 219): on its square, on its caption and on the empty
# room right of the caption.
case_lucent_whole_box() {
  start_main_window
  local x expected=""
  local state=0
  for x in 60 80 100; do
    click_client "$main_window" "$x" 210
    sync_with_program "$main_window"
    expected+="$state "
    state=$((1 - state))
    [[ "$(lucent_states)" == "$expected" ]] ||
      fail "a click at client ($x,210) on the Lucent row: translucency sent so far \"$(lucent_states)\", expected \"$expected\""
  done
  close_main_window
}

# At scale 2 the 1024 x 768 screen is one of 512 x 384 to the program, too
# small for the main window (517 x 448): centred, its frame would start
# above and left of the screen, the title bar out of reach. Both windows
# stand on the screen, and the data window, which fits, is centred.
case_small_screen_at_scale_two() {
  program_environment=(QT_SCALE_FACTOR=2)
  start_program
  wait_for_window main_window "$kMainTitle"
  on_screen() {
    last_seen=$(outer_geometry "$1") || return 1
    local x y
    read -r x y _ <<<"$last_seen"
    ((x >= 0 && y >= 0))
  }
  wait_until 10 "main window on the screen" on_screen "$main_window"
  shot main-window
  local data_window
  # "doSetDataStr", at twice its place in the client area.
  click_client "$main_window" 130 520
  wait_for_window data_window "$kDataTitle"
  wait_until 10 "data window on the screen" on_screen "$data_window"
  local x y w h
  read -r x y w h < <(outer_geometry "$data_window")
  # Centred as the program sees the screen, give or take the frame's rounding.
  (( x >= (1024 - w) / 2 - 4 && x <= (1024 - w) / 2 + 4 )) ||
    fail "the data window, which fits, is not centred across: $x $y $w $h"
  shot data-window
  click_close_box "$main_window"
  expect_clean_exit
}

# The tree a screen reader finds (accessible-tree.py), in $session_dir/tree.txt.
read_accessible_tree() {
  /usr/bin/python3 "$suite_dir/accessible-tree.py" "$kMainTitle" >"$session_dir/tree.txt" \
    2>"$session_dir/tree.err" || fail "no accessible tree: $(cat "$session_dir/tree.err")"
}

# tree_lines ROLE: the tree's lines of that role.
tree_lines() { awk -F'\t' -v role="$1" '$2 == role' "$session_dir/tree.txt"; }

# The slices as they should be read, from the values of the trace's last
# data call: "NAME, VALUE, SHARE %", the names given as arguments in order.
expected_slices() {
  local values
  values=$(grep -a -E '^RMC_(ADDGRIDLESSSERIES|SETSERIESDATA)\(' "$session_dir/trace.txt" | tail -n 1 |
    sed 's/^[^[]*\[\([^]]*\)\].*/\1/')
  awk -v values="$values" -v names="$*" 'BEGIN {
    n = split(values, v, " "); split(names, name, " ")
    for (i = 1; i <= n; ++i) if (v[i] > 0) sum += v[i]
    for (i = 1; i <= n; ++i) {
      share = sprintf("%.1f", (v[i] > 0 ? v[i] : 0) / sum * 100); sub(/\.0$/, "", share)
      printf "%s, %s, %s %%\n", name[i], v[i], share
    }
  }'
}

# check_chart_reading TITLE SLICE-NAMES...: the chart is an image named
# TITLE, described by its look, with one child per slice read as
# expected_slices gives.
check_chart_reading() {
  local title=$1
  shift
  local chart
  chart=$(tree_lines image)
  [[ $(wc -l <<<"$chart") == 1 && -n "$chart" ]] || fail "not one image in the tree:
$(cat "$session_dir/tree.txt")"
  # Tabs are white space to read, which would merge empty fields: cut them.
  local depth name description children
  depth=$(cut -f1 <<<"$chart")
  name=$(cut -f3 <<<"$chart")
  description=$(cut -f4 <<<"$chart")
  children=$(cut -f6 <<<"$chart")
  [[ "$name" == "$title" ]] || fail "the chart is named \"$name\", its title is \"$title\""
  [[ "$description" == *3DLIGHT* && "$description" == *DONUT_3D_GRADIENT* ]] ||
    fail "the chart's description does not tell its look: \"$description\""
  [[ "$children" == "$#" ]] || fail "the chart has $children children for $# slices"
  local read wanted
  read=$(awk -F'\t' -v d=$((depth + 1)) 'found && $1 <= d - 1 {exit}
    found && $1 == d {print $3} $2 == "image" {found = 1}' "$session_dir/tree.txt")
  wanted=$(expected_slices "$@")
  [[ "$read" == "$wanted" ]] || fail "the chart's slices read:
$read
expected:
$wanted"
}

# What a screen reader finds: every control named (the boxes by their
# labels or by what they set), the up-down's value, and the chart as an
# image named by its title with one child per slice, following each change:
# an arrow step, a title typed, a data string.
case_screen_reader_names() {
  start_session_bus
  program_environment=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
  start_main_window
  sync_with_program "$main_window"
  read_accessible_tree
  local nameless
  nameless=$(awk -F'\t' '($2 == "text" || $2 == "combo box" || $2 == "spin button" ||
    $2 == "push button" || $2 == "check box") && $3 == ""' "$session_dir/tree.txt")
  [[ -z "$nameless" ]] || fail "controls without a name:
$nameless"
  local boxes
  boxes=$(tree_lines "combo box" | cut -f3 | tr '\n' '|')
  [[ "$boxes" == "Chart style|Pie style|Legend Align|Legend rect|" ]] ||
    fail "the combo boxes are named \"$boxes\""
  local edits
  edits=$(tree_lines text | cut -f3 | tr '\n' '|')
  [[ "$edits" == "Title|Count|FileName|" ]] || fail "the edit boxes are named \"$edits\""
  [[ "$(tree_lines "spin button" | cut -f3,5)" == $'Slice count\t4' ]] ||
    fail "the up-down reads \"$(tree_lines "spin button")\""
  check_chart_reading "Qwelt RMChart demo PieChartZ" Label1 Label2 Label3 Label4

  click_client "$main_window" $kUpArrowPoint
  sync_with_program "$main_window"
  read_accessible_tree
  [[ "$(tree_lines "spin button" | cut -f5)" == 5 ]] ||
    fail "after a step the up-down reads \"$(tree_lines "spin button")\""
  check_chart_reading "Qwelt RMChart demo PieChartZZ" Label1 Label2 Label3 Label4 Label5

  local data_window
  wait_for_rows
  sync_with_program "$main_window"
  read_accessible_tree
  check_chart_reading "Qwelt RMChart demo PieChartZZZ" Молоко Мясо Рыба Овощи
  close_main_window
}
