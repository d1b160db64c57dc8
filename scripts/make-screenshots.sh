#!/usr/bin/env bash
# Remakes the user guide's screenshots (docs/images/) under Xvfb with a
# window manager: the main window with a sample label, a film dialog and the
# file dialog, once in English and once in Chinese. Run it after the
# interface changed:
#
#   scripts/make-screenshots.sh [path/to/marquetta]
#
# Needs xvfb, openbox, xdotool and imagemagick (import, convert).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-$root/build/marquetta}
[[ -x $app ]] || { echo "no program at $app (build it, or give its path)" >&2; exit 2; }
app=$(realpath "$app")
out="$root/docs/images"
mkdir -p "$out"
work=$(mktemp -d)
trap 'gui_stop; rm -rf "$work"' EXIT

GUI_W=1280 GUI_H=800
GUI_XPID="" GUI_WMPID="" GUI_APID=""

gui_start() { # gui_start WORKDIR ARGS... : the program on a display of its own
  local dir=$1 d
  shift
  for d in $(seq 121 160); do
    [[ -e /tmp/.X11-unix/X$d || -e /tmp/.X$d-lock ]] || { GUI_D=$d; break; }
  done
  Xvfb ":$GUI_D" -screen 0 "${GUI_W}x${GUI_H}x24" -nolisten tcp >/dev/null 2>&1 &
  GUI_XPID=$!
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$GUI_D ]] && break; sleep 0.1; done
  export DISPLAY=":$GUI_D"
  openbox >/dev/null 2>&1 &
  GUI_WMPID=$!
  sleep 0.5
  # Settings of a first start: no saved language, layout or recent files.
  (cd "$dir" && exec env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$dir/config" \
    ASAN_OPTIONS=detect_leaks=0 "$app" "$@" >"$dir/app.log" 2>&1) &
  GUI_APID=$!
  for _ in $(seq 100); do xdotool search --name Marquetta >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 2
}
gui_stop() {
  local pid
  for pid in "$GUI_APID" "$GUI_WMPID" "$GUI_XPID"; do
    [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  done
  sleep 0.3
  [[ -n $GUI_APID ]] && kill -9 "$GUI_APID" 2>/dev/null || true
  GUI_XPID="" GUI_WMPID="" GUI_APID=""
  wait 2>/dev/null || true
}
key() { xdotool key "$@"; sleep 0.5; }
dclick() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; sleep 1.5; }
# The active window (a dialog) or the whole screen, as a PNG.
shot_window() {
  local window
  window=$(xdotool getactivewindow 2>/dev/null) || window=root
  import -window "$window" "$1" 2>/dev/null
}
shot_screen() { import -window root "$1" 2>/dev/null; }

cat >"$work/sample-label.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE Marquetta2022>
<canvas width="800" height="600">
    <text rx="0.1" ry="0.333333" value="Marquetta" brush="ff000000" font="Sans,20,0,0,0,0" rotate="0" x="400" y="70" z="1" width="300" height="50"/>
    <oned rx="0.1" ry="0.333333" barcode_type="20" value="MQ-2026-0042" t_brush="ff000000" k_brush="ffffffff" rotate="0" x="250" y="250" z="2" width="340" height="130"/>
    <twod rx="0.1" ry="0.333333" barcode_type="58" value="https://www.marquetta.com/" t_brush="ff000000" k_brush="ffffffff" rotate="0" x="600" y="260" z="3" width="170" height="170"/>
    <jp rx="0.1" ry="0.333333" barcode_type="13" value="690123456789" t_brush="ff000000" k_brush="ffffffff" rotate="0" x="250" y="450" z="4" width="260" height="140"/>
</canvas>
XML

for lang in en zh; do
  rm -rf "$work/config"
  gui_start "$work" --lang "$lang" "$work/sample-label.xml"
  # The label window is maximised in the window's middle; at this screen size
  # and with the docks of a first start, the label's top left corner is at
  # (136, 136) on the screen, so the 1D barcode's middle (250, 250) is at
  # (386, 386). One click selects it so the panels show it, a double click
  # opens its film dialog.
  bx=386 by=386
  xdotool mousemove "$bx" "$by" click 1
  sleep 1.5
  shot_screen "$work/main.png"
  dclick "$bx" "$by"
  shot_window "$work/film.png"
  key Escape
  key ctrl+o
  sleep 1
  shot_window "$work/file.png"
  key Escape
  gui_stop
  # Screens at 1280 pixels keep the guide readable and the repository small.
  convert "$work/main.png" -resize 1024x "$out/main-window-$lang.png"
  convert "$work/film.png" "$out/film-dialog-$lang.png"
  convert "$work/file.png" "$out/file-dialog-$lang.png"
done
echo "screenshots in $out"
