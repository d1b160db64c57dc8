#!/bin/bash
# CPU time (user + system) of per-record films: `marquetta --films` with
# `--data` writing one EAN-13 film per record, against the barcode library's
# own program writing the same codes with `zint --batch`. Each is run several
# times by hyperfine (the output folder emptied before each run, untimed);
# prints the mean CPU time of each and its ratio to the library's.
#   bench/film_batch.sh [MARQUETTA] [OLD_MARQUETTA]
# MARQUETTA defaults to build-release/marquetta; OLD_MARQUETTA, when given, is
# measured in the same run (an earlier build, for before/after figures).
# COUNT (records, 2000), FORMAT (film suffix, eps) and RUNS (5) may be set.
set -euo pipefail
app=${1:-build-release/marquetta}
old=${2:-}
count=${COUNT:-2000}
format=${FORMAT:-eps}
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY || true
export QT_QPA_PLATFORM=offscreen

# Twelve-digit GTINs: the library adds the check digit for both programs.
{
  echo "sku,gtin"
  for ((i = 1; i <= count; i++)); do printf 'S%05d,690%09d\n' "$i" "$i"; done
} >"$work/records.csv"
tail -n +2 "$work/records.csv" | cut -d, -f2 >"$work/gtins.txt"
cat >"$work/design.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE Marquetta2022>
<canvas width="400" height="250">
    <jp rx="0.1" ry="0.333333" barcode_type="13" value="${gtin}" t_brush="ff000000" k_brush="ffffffff" rotate="0" x="200" y="120" z="0" width="170" height="90"/>
    <merge>
        <csv path="records.csv" delimiter="auto" header="1" encoding="auto"/>
    </merge>
</canvas>
XML

# Both write into empty folders: the films' names follow the records.
commands=(
  "zint --batch -b 13 --filetype=$format -i $work/gtins.txt -o $work/library/~~~~~.$format"
  "$app --films $work/design.xml $work/new --data $work/records.csv --format .$format"
)
names=(library new)
if [ -n "$old" ]; then
  commands+=("$old --films $work/design.xml $work/old --data $work/records.csv --format .$format")
  names+=(old)
fi
# Each writes all its films once, checked, before the timed runs.
mkdir -p "$work/library"
for ((c = 0; c < ${#commands[@]}; c++)); do
  ${commands[$c]} >/dev/null 2>&1
done
for dir in library new ${old:+old}; do
  made=$(find "$work/$dir" -name "*.$format" | wc -l)
  [ "$made" -eq "$count" ] || { echo "$dir wrote $made films, not $count" >&2; exit 1; }
done
prepare="bash -c 'rm -rf $work/library $work/new $work/old && mkdir -p $work/library'"
hyperfine -N --runs "$runs" --prepare "$prepare" \
  --export-json "$work/times.json" "${commands[@]}" >/dev/null
python3 - "$work/times.json" "${names[@]}" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
names = sys.argv[2:]
cpu = [r["user"] + r["system"] for r in results]
for name, r, c in zip(names, results, cpu):
    print(f"{name:8s} cpu {c * 1000:8.1f} ms (user {r['user'] * 1000:7.1f}, system "
          f"{r['system'] * 1000:7.1f}; wall median {r['median'] * 1000:7.1f} ms)  "
          f"{c / cpu[0]:4.2f} x library")
PY
