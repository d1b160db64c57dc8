#!/usr/bin/env bash
# Peak memory of a data-merge run from CSV: exports the reference label for
# 1,000 and for 100,000 records to PDF with the command line and compares the
# maximum resident set sizes. Target: the large run stays within 50 MB of
# the small one (the file is streamed, not read whole). Uses an optimised
# build in build-release (made when missing); pass another binary as $1.
set -euo pipefail
cd "$(dirname "$0")/.."

binary=${1:-}
if [[ -z "$binary" ]]; then
  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DMARQUETTA_TESTS=OFF \
    -DMARQUETTA_BENCH=OFF >/dev/null
  cmake --build build-release --target marquetta -j2 >/dev/null
  binary=build-release/marquetta
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/label.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<canvas width="400" height="250">
    <oned rx="0" ry="0" barcode_type="20" value="${sku}" t_brush="ff000000" k_brush="ffffffff" rotate="0" x="120" y="60" z="0" width="200" height="80"/>
    <twod rx="0" ry="0" barcode_type="58" value="https://example.com/p/${sku}?l=${lot}" t_brush="ff000000" k_brush="ffffffff" rotate="0" x="320" y="160" z="0" width="120" height="120"/>
    <text rx="0" ry="0" value="${name}" brush="ff000000" font="Sans,12,0,0,0,0" rotate="0" x="120" y="140" z="0" width="200" height="30"/>
    <text rx="0" ry="0" value="数量 ${qty:%05d}" brush="ff000000" font="Sans,12,0,0,0,0" rotate="0" x="120" y="200" z="0" width="200" height="30"/>
</canvas>
XML

make_rows() {
  awk -v n="$1" 'BEGIN { print "sku,name,qty,lot";
    for (i = 0; i < n; i++) printf "SKU%07d,螺丝 M%d,%d,L%d\n", i, 3 + i % 9, i % 500, i / 100 }'
}

peak_kb() {
  make_rows "$1" >"$work/rows-$1.csv"
  QT_QPA_PLATFORM=offscreen /usr/bin/time -f %M -o "$work/rss-$1" \
    "$binary" --export "$work/label.xml" "$work/out-$1.pdf" --data "$work/rows-$1.csv" >&2
  cat "$work/rss-$1"
}

small=$(peak_kb 1000)
large=$(peak_kb 100000)
echo "peak RSS, 1,000 records:   $((small / 1024)) MB"
echo "peak RSS, 100,000 records: $((large / 1024)) MB"
echo "difference:                $(((large - small) / 1024)) MB (target: at most 50 MB)"
[[ $((large - small)) -le $((50 * 1024)) ]]
