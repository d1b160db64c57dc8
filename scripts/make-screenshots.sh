#!/usr/bin/env bash
# Remakes the user guide's screenshots (docs/images/) under Xvfb with a
# window manager, once in English and once in Chinese: the main window with
# the example label and its data, the film dialog, the data dialog, the
# label stock dialog, the verification of every barcode and the printer
# calibration. Run it after the interface changed:
#
#   scripts/make-screenshots.sh [path/to/marquetta]
#
# Dialogs are opened from the keyboard through the menus' letters, which
# are the same in both languages, so the script needs no screen positions
# beyond the label's first barcode.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-$root/build/marquetta}
[[ -x $app ]] || { echo "no program at $app (build it, or give its path)" >&2; exit 2; }
app=$(realpath "$app")
out="$root/docs/images"
mkdir -p "$out"

# Xvfb, openbox, xdotool and ImageMagick's import and convert.
tools=(Xvfb openbox xdotool import convert)
packages=(xvfb openbox xdotool imagemagick)
for i in "${!tools[@]}"; do
  if ! command -v "${tools[$i]}" >/dev/null 2>&1; then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo=sudo
    $sudo apt-get install -y "${packages[@]}"
    break
  fi
done

work=$(mktemp -d)
GUI_XPID="" GUI_WMPID="" GUI_APID=""
trap 'gui_stop; rm -rf "$work"' EXIT

GUI_W=1280 GUI_H=800

gui_start() { # gui_start ARGS... : the program on a display of its own
  local d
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
  # Settings and data of a first start: no saved language, layout, recent
  # files, own stocks or recovery copies.
  (cd "$work" && exec env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" ASAN_OPTIONS=detect_leaks=0 "$app" "$@" >"$work/app.log" 2>&1) &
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
key() { xdotool key "$@"; sleep 0.6; }
# The active window (a dialog) as a PNG.
shot_window() {
  sleep 1.5
  import -window "$(xdotool getactivewindow)" "$1" 2>/dev/null
}
shot_screen() { import -window root "$1" 2>/dev/null; }

# The example label with its records, so that the record tool bar, the data
# dialog and the verification over records have something to show.
cp "$root/examples/parts-label.xml" "$root/examples/parts.csv" "$work/"

for lang in en zh; do
  rm -rf "$work/config" "$work/data"
  gui_start --lang "$lang" "$work/parts-label.xml"
  # The label fits the window; at this screen size and with the docks of a
  # first start, the Code 128 barcode's middle is at (320, 400).
  bx=320 by=400
  xdotool mousemove "$bx" "$by" click 1
  sleep 1.5
  shot_screen "$work/main.png"
  # Data (Alt+T) → Data source and counters...
  key alt+t Return
  shot_window "$work/data.png"
  key Escape
  # Design (Alt+D) → Label Stock..., with the catalogue searched and the
  # first stock found chosen.
  key alt+d Down Down Return
  sleep 1
  xdotool type --delay 30 "60x40"
  sleep 0.5
  xdotool mousemove --window "$(xdotool getactivewindow)" 80 45 click 1
  shot_window "$work/stock.png"
  key Escape
  # Design → Verify all barcodes, over the three records.
  key alt+d Down Down Down Return
  sleep 2
  shot_window "$work/verify.png"
  key Escape
  # Print (Alt+P) → Printer Calibration..., its last entry.
  key alt+p Up Return
  shot_window "$work/calibration.png"
  key Escape
  xdotool mousemove "$bx" "$by" click --repeat 2 --delay 80 1
  shot_window "$work/film.png"
  key Escape
  gui_stop
  convert "$work/main.png" "$out/main-window-$lang.png"
  for name in film:film-dialog data:data-dialog stock:stock-dialog verify:verify-all \
    calibration:calibration-dialog; do
    convert "$work/${name%%:*}.png" "$out/${name#*:}-$lang.png"
  done
done
echo "screenshots in $out"
