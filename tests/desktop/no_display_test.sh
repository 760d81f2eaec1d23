#!/usr/bin/env bash
# solvance-window where no display can be reached: one line on standard error,
# nothing on standard output, exit status 1, and never an abort in the toolkit.
#
# Usage: no_display_test.sh SOLVANCE_WINDOW
set -uo pipefail
program=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/solvance-no-display.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

check() {
  local name=$1
  shift
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" "$@" "$program" \
    </dev/null >"$work/out" 2>"$work/err"
  local status=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [[ $status -ne 1 || $lines -ne 1 || -s $work/out ]]; then
    echo "FAIL ($name): status $status, $lines lines on standard error:"
    cat "$work/err"
    failures=$((failures + 1))
  else
    echo "ok ($name): $(cat "$work/err")"
  fi
}

check "DISPLAY not set" env -u DISPLAY
# A display number no X server listens on.
check "no X server at the display" env DISPLAY=:65123
check "X11 asked for, DISPLAY not set" env -u DISPLAY QT_QPA_PLATFORM=xcb
exit $((failures > 0))
