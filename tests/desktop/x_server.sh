# Sourced by the desktop tests: start_x_server starts Xvfb on a display it
# picks itself, waits until it is ready, and points the toolkit at it. It
# needs the script's `work` folder and `skip`; it leaves the server's process
# id in `x_server`.
start_x_server() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  x_server=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  [[ -s $work/display ]] || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$(head -n 1 "$work/display")
  export XDG_RUNTIME_DIR=$work
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
