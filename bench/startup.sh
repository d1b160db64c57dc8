#!/bin/bash
# Start-up to a visible window: the designer (`marquetta` with no design)
# against a minimal Qt main window holding a graphics view, each ending at
# its first painted frame (MARQUETTA_QUIT_ON_SHOW) on the offscreen platform,
# each run many times by hyperfine from a first start (no settings, no
# labels to recover); prints the medians and their ratio.
#   bench/startup.sh [BUILD_DIR] [OLD_MARQUETTA]
# BUILD_DIR defaults to build-release and holds marquetta and
# bench/minimal_window; OLD_MARQUETTA, when given, is measured in the same run.
set -euo pipefail
build=${1:-build-release}
old=${2:-}
runs=${RUNS:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen MARQUETTA_QUIT_ON_SHOW=1
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

commands=("$build/bench/minimal_window" "$build/marquetta")
names=(minimal new)
if [ -n "$old" ]; then
  commands+=("$old")
  names+=(old)
fi
hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/times.json" "${commands[@]}" >/dev/null
python3 - "$work/times.json" "${names[@]}" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
names = sys.argv[2:]
floor = results[0]["median"]
for name, r in zip(names, results):
    print(f"{name:8s} median {r['median'] * 1000:7.2f} ms  ({r['median'] / floor:4.2f} x minimal window)")
PY
