#!/bin/bash
# Whole-process cost of one film from settings: `marquetta --film` against the
# barcode library's own command-line program writing the same symbol, each
# run many times by hyperfine; prints the medians and their ratio.
#   bench/film_process.sh [MARQUETTA] [OLD_MARQUETTA]
# MARQUETTA defaults to build-release/marquetta; OLD_MARQUETTA, when given, is
# measured in the same run (an earlier build, for before/after figures).
set -euo pipefail
app=${1:-build-release/marquetta}
old=${2:-}
runs=${RUNS:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY || true

commands=(
  "zint -b 20 -d ABC-123 -o $work/lib.eps"
  "$app --film $work/new.eps --type 20 --value ABC-123"
)
names=(library new)
if [ -n "$old" ]; then
  commands+=("$old --film $work/old.eps --type 20 --value ABC-123")
  names+=(old)
fi
hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/times.json" "${commands[@]}" >/dev/null
python3 - "$work/times.json" "${names[@]}" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
names = sys.argv[2:]
library = results[0]["median"]
for name, r in zip(names, results):
    print(f"{name:8s} median {r['median'] * 1000:7.2f} ms  ({r['median'] / library:4.2f} x library)")
PY
