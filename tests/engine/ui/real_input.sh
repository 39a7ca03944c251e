#!/usr/bin/env bash
# Uses the sample widgets through the X server's own mouse and keyboard.
# Usage: xvfb-run -a -s '-screen 0 1280x720x24' real_input.sh <sample_window>
set -euo pipefail

coproc window { exec env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$1"; }
# The shell closes its own end when the program exits, which may be before the last line has been read.
exec {reports}<&"${window[0]}"
pid=$window_PID
trap 'kill "$pid" 2>/dev/null || true' EXIT

expect() {
  local line=
  read -r -t 120 -u "$reports" line || true
  [[ $line == "$1" ]] || { echo "expected '$1' but got '$line'" >&2 && exit 1; }
}

expect ready
id=$(xdotool search --sync --name 'Sample widgets')
xdotool windowfocus --sync "$id"
point() { xdotool mousemove --window "$id" "$1" "$2"; }

point 1125 570
xdotool click 1
expect clicked

point 1130 270
xdotool mousedown 1
for y in 240 200 160 120 80; do
  point 1130 "$y"
  sleep 0.05
done
xdotool mouseup 1
expect scrolled

point 150 170
xdotool click 1
xdotool type 'Wren 42x'
xdotool key BackSpace Return
expect 'typed Wren 42'

# Half as high but nearly as wide: the button keeps to its corner, at half its size.
xdotool windowsize --sync "$id" 1000 360
sleep 0.5
point 922 286
xdotool click 1
expect clicked

xdotool key Escape
expect closed
