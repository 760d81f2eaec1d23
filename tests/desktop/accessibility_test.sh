#!/usr/bin/env bash
# solvance-window as screen readers hear it, in a real X server with its own
# session bus and accessibility bus (at-spi2-core), the toolkit's bridge
# switched on as a screen reader would switch it on.
#
#   atspi: accessibility_client.py reads the tree and hears the events
#          (python3-pyatspi);
#   orca:  the Orca screen reader runs beside the window, without a speech
#          server, and what it would have spoken is read from its debug log.
#
# Usage: accessibility_test.sh atspi|orca SOLVANCE_WINDOW OUTPUT_FOLDER
# Exit status 77 (skipped) when the program or a tool is missing.
set -uo pipefail
mode=$1
program=$2
output=$3
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIPPED: $*"
  exit 77
}
[[ -n $program && -x $program ]] || skip "solvance-window was not built (Qt 6 Widgets missing)"
for tool in Xvfb xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || skip "$tool is missing (.ci/run installs it)"
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "at-spi2-core is missing (.ci/run installs it)"
# pyatspi comes through gi, which only Debian's own Python has.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing (.ci/run installs it)"
if [[ $mode == orca ]]; then
  command -v orca >/dev/null || skip "orca is missing (.ci/run installs it)"
fi

# Everything below runs on a session bus of its own.
if [[ -z ${SOLVANCE_IN_SESSION_BUS:-} ]]; then
  SOLVANCE_IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/solvance-a11y.XXXXXX")
chmod 700 "$work"
pids=()
# Orca takes a while to hear a polite kill; the rest go at once.
stop() {
  kill "$1" 2>/dev/null || return
  for _ in $(seq 30); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    stop "${pids[i]}"
  done
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/x_server.sh"
start_x_server
pids+=("$x_server")

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
sleep 1

# The client starts the window itself, once it listens.
if [[ $mode == atspi ]]; then
  /usr/bin/python3 "$here/accessibility_client.py" "$output" "$program"
  exit $?
fi

# --- Orca -------------------------------------------------------------------
# Orca runs once per user, whatever the session: the Orca tests of builds
# tested side by side take turns, and an Orca of the user's own leaves this
# test nothing to run.
exec 4>"${TMPDIR:-/tmp}/solvance-orca-test-$(id -u).lock"
flock --wait 90 4 || skip "another build's Orca test kept its turn for 90 s"
if command -v pgrep >/dev/null && pgrep -u "$(id -u)" -x orca >/dev/null; then
  skip "Orca already runs for this user, and it runs once per user"
fi
mkdir "$work/orca"
# No speech server: Orca logs what it would say, and need not wait for one.
SPEECHD_CMD=/bin/false /usr/bin/python3 "$here/orca_line_buffered.py" -u "$work/orca" --debug-file "$work/orca.log" >"$work/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 600); do
  grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" 2>/dev/null && break
  sleep 0.1
done
grep -q "Screen reader on" "$work/orca.log" 2>/dev/null || {
  echo "FAIL: Orca did not start: $(tail -5 "$work/orca.out")"
  exit 1
}
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/out" 2>"$work/err" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Enter argument values' | head -n 1)
[[ -n $window ]] || {
  echo "FAIL: no window appeared: $(cat "$work/err")"
  exit 1
}
# Orca says the window and the line in focus before anything is typed.
spoken() { sed -n "s/.* - SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/p" "$work/orca.log"; }
wait_for() {
  for _ in $(seq 300); do
    spoken | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "FAIL: Orca never said: $1"
  spoken >"$output/desktop_orca_speech.txt"
  exit 1
}
wait_for "Side AB (feet, inches) text."
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool type --delay 60 -- $'3\n4\n5\n'
wait_for "notification Side AB: 3 feet 0.00 inches, 3.0000 feet. Side AC: 4 feet 0.00 inches"
xdotool type --delay 60 -- $'5\n8\n\n30\n'
wait_for "notification Two triangles fit. First triangle: Side AB: 5 feet 0.00 inches"
xdotool type --delay 60 -- $'1a\n'
wait_for "notification 1a was not accepted for Side AB (feet, inches). Type a number"
spoken >"$output/desktop_orca_speech.txt"
# What was spoken holds no mark read as a symbol beyond what was typed.
if spoken | grep -F notification | grep -qE "º|\"|'"; then
  echo "FAIL: a notification holds a mark read as a symbol"
  exit 1
fi
echo "what Orca said is in $output/desktop_orca_speech.txt"
