#!/usr/bin/env bash
# solvance-window in a real X server (Xvfb, no window manager): the window at
# (200, 100) and 570 x 420 as X reports it, a session typed with xdotool and
# read back through the clipboard (Ctrl+C with nothing selected copies the
# whole window), F3 widening the window for the drawing and narrowing it back,
# F4 showing the details in a panel whose text copies, View > Fraction of an
# Inch rounding their working to sixty-fourths,
# screenshots left in the build folder, and status 0 after X and after a
# window manager's close (WM_DELETE_WINDOW); File > Save Session writes the
# session's transcript.
#
# Usage: x11_end_to_end_test.sh SOLVANCE_WINDOW CLOSE_HELPER EXPECTED_COPY OUTPUT_FOLDER
# SOLVANCE_WINDOW or CLOSE_HELPER may be empty when they were not built.
# Exit status 77 (skipped) when the program or one of the X tools is missing.
set -uo pipefail
program=$1
close_helper=$2
expected_copy=$3
output=$4
caption='Enter argument values'
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIPPED: $*"
  exit 77
}
[[ -n $program && -x $program ]] || skip "solvance-window was not built (Qt 6 Widgets missing)"
for tool in Xvfb xdotool xclip import xwininfo; do
  command -v "$tool" >/dev/null || skip "$tool is missing (.ci/run installs it)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/solvance-x11.XXXXXX")
chmod 700 "$work"
server=
client=
cleanup() {
  [[ -n $client ]] && kill "$client" 2>/dev/null
  [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

source "$here/x_server.sh"
start_x_server
server=$x_server

# Starts the program; `window` is its window's id once it is visible.
start() {
  "$program" >"$work/out" 2>"$work/err" &
  client=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption" | head -n 1)
}

# Waits for the program to end and checks its status.
expect_end() {
  local what=$1 status
  for _ in $(seq 100); do
    kill -0 "$client" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$client" 2>/dev/null; then
    fail "still running after $what"
    return
  fi
  wait "$client"
  status=$?
  client=
  [[ $status -eq 0 ]] || fail "status $status after $what; standard error: $(cat "$work/err")"
}

# --- a session, its text through the clipboard, X ---------------------------
start
[[ -n $window ]] || {
  fail "no window appeared; standard error: $(cat "$work/err")"
  exit 1
}
geometry=$(xwininfo -id "$window")
left=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$geometry")
top=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$geometry")
width=$(awk '/^ *Width:/ { print $NF }' <<<"$geometry")
height=$(awk '/^ *Height:/ { print $NF }' <<<"$geometry")
[[ "$left,$top ${width}x$height" == "200,100 570x420" ]] ||
  fail "window at $left,$top ${width}x$height, not at 200,100 570x420"

xdotool windowfocus --sync "$window"
for line in 3 4 5; do
  xdotool type --delay 20 "$line"
  xdotool key Return
done
expected=$(cat "$expected_copy")
copied=
for _ in $(seq 50); do
  xdotool key ctrl+c
  copied=$(xclip -o -selection clipboard 2>/dev/null)
  [[ $copied == "$expected" ]] && break
  sleep 0.1
done
if [[ $copied != "$expected" ]]; then
  fail "the window's text through the clipboard differs:"
  diff <(echo "$expected") <(echo "$copied")
fi
import -window root "$output/desktop_x11_session.png" ||
  fail "no screenshot"

# The window's size as the X server has it, WIDTHxHEIGHT.
window_size() {
  xwininfo -id "$window" | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w "x" h }'
}
# The window's size once it is no longer `$1`, or once it is `$1`, waiting up
# to five seconds for the toolkit to carry out a resize.
size_after_leaving() {
  local size
  for _ in $(seq 50); do
    size=$(window_size)
    [[ $size != "$1" ]] && break
    sleep 0.1
  done
  echo "$size"
}
size_after_reaching() {
  local size
  for _ in $(seq 50); do
    size=$(window_size)
    [[ $size == "$1" ]] && break
    sleep 0.1
  done
  echo "$size"
}

# F3 shows the drawing beside the report: the window widens and keeps its
# place and height; F3 again narrows it back.
xdotool key F3
size=$(size_after_leaving 570x420)
[[ ${size%x*} -gt 570 && ${size#*x} -eq 420 ]] ||
  fail "with the drawing shown the window is $size, not wider than 570x420"
sleep 0.2
import -window root "$output/desktop_x11_drawing.png" ||
  fail "no screenshot of the drawing"
xdotool key F3
size=$(size_after_reaching 570x420)
[[ $size == "570x420" ]] || fail "with the drawing hidden again the window is $size, not 570x420"

# F4 shows the details in a panel below the grid, the window as much taller;
# clicked into, the panel's text copies with Ctrl+C.
xdotool key F4
size=$(size_after_leaving 570x420)
[[ ${size%x*} -eq 570 && ${size#*x} -gt 420 ]] ||
  fail "with the details shown the window is $size, not taller than 570x420"
sleep 0.2
import -window root "$output/desktop_x11_details.png" ||
  fail "no screenshot of the details"
xdotool mousemove --sync $((left + 100)) $((top + ${size#*x} - 30)) click 1
copied=
for _ in $(seq 50); do
  xdotool key ctrl+c
  copied=$(xclip -o -selection clipboard 2>/dev/null)
  [[ $copied == " Found from three sides"* ]] && break
  sleep 0.1
done
[[ $copied == " Found from three sides"* && $copied == *" Kind            = right, scalene"* ]] ||
  fail "the details panel's text through the clipboard is: $copied"
xdotool key F4
size=$(size_after_reaching 570x420)
[[ $size == "570x420" ]] || fail "with the details hidden again the window is $size, not 570x420"
# View > Fraction of an Inch > Sixty-Fourths, through the menus' keys: the
# details' working is rounded to 1/64 from then on.
xdotool key alt+v
sleep 0.3
xdotool key f
sleep 0.3
import -window root "$output/desktop_x11_fraction_menu.png" ||
  fail "no screenshot of the Fraction of an Inch menu"
xdotool key x
sleep 0.3
xdotool windowfocus --sync "$window"
xdotool key F4
copied=
for _ in $(seq 50); do
  xdotool mousemove --sync $((left + 100)) $((top + 420 + 60)) click 1
  xdotool key ctrl+c
  copied=$(xclip -o -selection clipboard 2>/dev/null)
  [[ $copied == *"nearest 1/64:"* ]] && break
  sleep 0.1
done
[[ $copied == *" In metres, and in inches to the nearest 1/64:"* &&
  $copied == *"Height onto BC  =   0.732 m  2' 4 51/64\" (+0.003\")"* ]] ||
  fail "after View > Fraction of an Inch > Sixty-Fourths the details are: $copied"
xdotool key F4
size=$(size_after_reaching 570x420)
[[ $size == "570x420" ]] || fail "with the details hidden once more the window is $size, not 570x420"
xdotool windowfocus --sync "$window"
# File > Save Session (Ctrl+S) writes the transcript where the person says.
xdotool key alt+f
sleep 0.3
import -window root "$output/desktop_x11_file_menu.png" || fail "no screenshot of the File menu"
xdotool key Escape Escape
xdotool windowfocus --sync "$window"
xdotool key ctrl+s
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "Save Session" | head -n 1)
if [[ -n $dialog ]]; then
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 5 "$work/saved.txt"
  xdotool key Return
  for _ in $(seq 50); do
    [[ -s $work/saved.txt ]] && break
    sleep 0.1
  done
  for line in '  Side AB (feet, inches) = 3' ' Area =          6 sq ft,   0.00 sq in         6.0000'; do
    grep -qxF -- "$line" "$work/saved.txt" 2>/dev/null || fail "the saved session lacks the line '$line'"
  done
  # The window is focused once the dialog has gone: the toolkit hands the
  # focus back as the dialog closes, which on a busy machine can come after a
  # focus given earlier, and the keys after it would go nowhere.
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "Save Session" >/dev/null || break
    sleep 0.1
  done
else
  fail "Ctrl+S opened no Save Session dialog"
fi
xdotool windowfocus --sync "$window"

xdotool type x
xdotool key Return
expect_end "X"

# --- a window manager's close ------------------------------------------------
if [[ -n $close_helper ]]; then
  start
  if [[ -n $window ]]; then
    "$close_helper" "$window" || fail "could not send WM_DELETE_WINDOW"
    expect_end "WM_DELETE_WINDOW"
  else
    fail "no window appeared the second time"
  fi
fi

[[ $failures -eq 0 ]] &&
  echo "ok: window, session, clipboard, drawing, screenshots $output/desktop_x11_session.png and $output/desktop_x11_drawing.png"
exit $((failures > 0))
