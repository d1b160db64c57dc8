#!/usr/bin/env bash
# Labels per second of a merged run of 1,000 labels (the 60 x 40 mm label
# with a Code 128, an EAN-13 and a Chinese text of examples/), written as
# ZPL and printed to a cups-pdf queue of a print system of its own
# (scripts/cups-sandbox.sh; needs root and printer-driver-cups-pdf).
#   bench/print_throughput.sh build-bench/marquetta
set -euo pipefail
marquetta=$(realpath "${1:?usage: $0 path/to/marquetta}")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
cups=/tmp/mq-bench-$$
trap 'bash "$here/scripts/cups-sandbox.sh" down "$cups" >/dev/null 2>&1; rm -rf "$work" "$cups"' EXIT

{
  echo "sku,名称,数量,gtin"
  for i in $(seq 1 1000); do printf 'A-%04d,六角螺栓 %d,%d,690123%06d\n' "$i" "$i" "$i" "$i"; done
} >"$work/rows.csv"
sed -e 's|path="parts.csv"|path="rows.csv"|' "$here/examples/parts-label.xml" >"$work/label.xml"

rate() { awk -v n=1000 -v s="$1" 'BEGIN { printf "%.0f labels/s (%.2f s)", n / s, s }'; }
seconds() { local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N); echo "$t1 - $t0" | bc; }

t=$(seconds "$marquetta" --export "$work/label.xml" "$work/labels.zpl" --dpi 203)
echo "ZPL file, 203 dpi:      $(rate "$t"), $(stat -c %s "$work/labels.zpl") bytes"
t=$(seconds "$marquetta" --export "$work/label.xml" "$work/labels.pdf")
echo "PDF file:               $(rate "$t")"

if sock=$(bash "$here/scripts/cups-sandbox.sh" up "$cups" 2>/dev/null) &&
  bash "$here/scripts/cups-sandbox.sh" pdf "$cups" mq-bench >/dev/null 2>&1; then
  t=$(CUPS_SERVER=$sock seconds "$marquetta" --print "$work/label.xml" --printer mq-bench --wait 600)
  echo "cups-pdf queue (until the job completed): $(rate "$t")"
else
  echo "cups-pdf queue: no print system of its own here (needs root, cupsd, cups-pdf)"
fi
