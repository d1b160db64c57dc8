#!/bin/bash
# CPU use of an idle window holding one selected barcode: draws a Code 128
# item under Xvfb (with a window manager, driven by xdotool), leaves it
# selected, then reads the process's user + system time from /proc over
# SECONDS_IDLE seconds (default 30). Prints the share of one core.
#   bench/idle_cpu.sh [MARQUETTA] [DISPLAY_NUMBER]
set -euo pipefail
app=$(readlink -f "${1:-build-release/marquetta}")
display=${2:-106}
idle=${SECONDS_IDLE:-30}
work=$(mktemp -d)
Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
cleanup() {
  kill "${apid:-}" "${wmpid:-}" "$xpid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
wmpid=$!
sleep 0.5
(cd "$work" && exec env -u QT_QPA_PLATFORM ASAN_OPTIONS=detect_leaks=0 "$app" >"$work/app.log" 2>&1) &
apid=$!
for _ in $(seq 100); do xdotool search --name Marquetta >/dev/null 2>&1 && break; sleep 0.2; done
sleep 6
# The 1D barcode tool on the left tool bar, then a drag on the label: the new
# item stays selected.
xdotool mousemove 19 172 click 1
sleep 0.3
xdotool mousemove 400 300 mousedown 1
for i in 1 2 3 4 5 6 7 8; do xdotool mousemove $((400 + 25 * i)) $((300 + 12 * i)); sleep 0.03; done
xdotool mouseup 1
sleep 3
# SHOT=file.png keeps a picture of the screen, to check what was measured.
[ -n "${SHOT:-}" ] && import -window root "$SHOT" 2>/dev/null

ticks() { awk '{print $14 + $15}' "/proc/$apid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$idle"
after=$(ticks)
python3 -c "print(f'idle {($after - $before) / $hz:.3f} s CPU in $idle s: {100 * ($after - $before) / $hz / $idle:.2f} % of a core')"
