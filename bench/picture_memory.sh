#!/bin/bash
# Peak memory of exporting a label whose image items all show one large
# picture: makes a 10,000 x 10,000 grey PNG (a few hundred kilobytes, a
# 400 MB picture once decoded), a design with ITEMS image items of it
# (4 unless told) and measures `--export` to PDF and to PNG with
# /usr/bin/time. Prints the peak resident set of each in megabytes.
#   bench/picture_memory.sh [MARQUETTA] [ITEMS]
set -euo pipefail
app=$(readlink -f "${1:-build/marquetta}")
items=${2:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/big.png" <<'PY'
import struct, sys, zlib
side = 10000
def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
squeeze = zlib.compressobj(9)
body = []
# A chequer of 250-pixel squares and a diagonal band, so the picture is not
# one colour.
rows = [bytes((((x // 250) + parity) % 2) * 200 + 20 for x in range(side)) for parity in (0, 1)]
for y in range(side):
    row = bytearray(rows[(y // 250) % 2])
    band = (y * 3) % side
    row[band:band + 40] = b"\x00" * len(row[band:band + 40])
    body.append(squeeze.compress(b"\x00" + bytes(row)))
body.append(squeeze.flush())
with open(sys.argv[1], "wb") as out:
    out.write(b"\x89PNG\r\n\x1a\n")
    out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 0, 0, 0, 0)))
    out.write(chunk(b"IDAT", b"".join(body)))
    out.write(chunk(b"IEND", b""))
PY

{
  echo '<?xml version="1.0" encoding="UTF-8"?>'
  echo '<!DOCTYPE Marquetta2022>'
  echo '<canvas width="600" height="400">'
  for i in $(seq 0 $((items - 1))); do
    x=$((80 + (i % 4) * 140))
    y=$((80 + (i / 4 % 3) * 120))
    echo "    <img rx=\"0.1\" ry=\"0.333333\" filepath=\"$work/big.png\" rotate=\"0\" x=\"$x\" y=\"$y\" z=\"$i\" width=\"120\" height=\"100\"/>"
  done
  echo '</canvas>'
} >"$work/design.xml"

echo "picture: $(stat -c %s "$work/big.png") bytes, $items image items"
for out in label.pdf label.png; do
  QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%M %e' -o "$work/time" \
    "$app" --export "$work/design.xml" "$work/$out" >/dev/null 2>"$work/log" || {
      cat "$work/log"; exit 1; }
  read -r kb seconds <"$work/time"
  echo "--export $out: peak $((kb / 1024)) MB, $seconds s"
done
