#!/bin/bash
# Time and peak memory of exporting a large design to PDF: 1,000 Data Matrix
# items of 3,000 digits each (a 3 MB design), once with every item's own
# content and once with one content for all. Prints wall time and peak
# resident set of `--export` for each, measured with /usr/bin/time.
#   bench/datamatrix_export.sh [MARQUETTA] [ITEMS]
set -euo pipefail
app=$(readlink -f "${1:-build/marquetta}")
items=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" "$items" <<'PY'
import random, sys
work, items = sys.argv[1], int(sys.argv[2])
random.seed(25)
same = "".join(random.choice("0123456789") for _ in range(3000))
for name, distinct in (("distinct", True), ("same", False)):
    with open(f"{work}/{name}.xml", "w") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE Marquetta2022>\n')
        out.write('<canvas width="2400" height="2400">\n')
        for i in range(items):
            value = ("".join(random.choice("0123456789") for _ in range(3000))
                     if distinct else same)
            x, y = 60 + (i % 32) * 72, 60 + (i // 32) * 72
            out.write(f'    <twod rx="0.1" ry="0.333333" barcode_type="71" value="{value}" '
                      f't_brush="ff000000" k_brush="ffffffff" rotate="0" x="{x}" y="{y}" '
                      f'z="{i}" width="70" height="70"/>\n')
        out.write('</canvas>\n')
PY

echo "$items Data Matrix items of 3,000 digits, $(stat -c %s "$work/distinct.xml") bytes"
for name in distinct same; do
  QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%M %e %U %S' -o "$work/time" \
    "$app" --export "$work/$name.xml" "$work/$name.pdf" >/dev/null 2>"$work/log" || {
      cat "$work/log"; exit 1; }
  read -r kb seconds user system <"$work/time"
  echo "$name contents: $seconds s ($user s user, $system s system), peak $((kb / 1024)) MB," \
    "PDF $(( $(stat -c %s "$work/$name.pdf") / 1024 )) KB"
done
