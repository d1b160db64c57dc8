#!/usr/bin/env bash
# Soak run (not part of CI): the random edit sequence of the undo property
# test — drawing, moving, resizing, rotating, grouping, copy/paste, cut,
# delete, alignment, partial undo/redo and save/reload checks — for many
# seeds of many steps each, under AddressSanitizer and UndefinedBehavior-
# Sanitizer. Reports steps per second and every failing seed.
#
#   bash scripts/soak.sh [MINUTES] [STEPS_PER_SEED] [SEEDS_PER_BATCH]
#
# Defaults: 30 minutes, 10000 steps per seed, 2 seeds per batch. Seeds
# start after the ones the test suite runs.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-30}
steps=${2:-10000}
batch=${3:-2}

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DMARQUETTA_SANITIZE=ON >/dev/null
cmake --build build-tests -j"$(nproc)" --target tst_undoproperty >/dev/null

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/tests/ubsan.supp"
export MARQUETTA_SOAK_STEPS=$steps MARQUETTA_SOAK_SEEDS=$batch
# Thousands of steps take longer than QtTest's five minutes per test function.
export QTEST_FUNCTION_TIMEOUT=86400000

log=build-tests/soak-$(date +%Y%m%d-%H%M%S).log
deadline=$((SECONDS + minutes * 60))
start=$SECONDS
seed=1000
done_seeds=0
failures=0
while ((SECONDS < deadline)); do
  export MARQUETTA_SOAK_FIRST_SEED=$seed
  if ! build-tests/tests/tst_undoproperty undoAllRestoresAndRedoAllReproduces >>"$log" 2>&1; then
    failures=$((failures + 1))
    echo "finding in seeds $seed..$((seed + batch - 1)) (see $log)"
  fi
  seed=$((seed + batch))
  done_seeds=$((done_seeds + batch))
  elapsed=$((SECONDS - start))
  printf '%d seeds, %d steps in %d s: %.1f steps/s, %d failing batches\n' \
    "$done_seeds" $((done_seeds * steps)) "$elapsed" \
    "$(echo "$done_seeds * $steps / ($elapsed + 0.001)" | bc -l)" "$failures"
done
grep -E '^(FAIL!|==[0-9]+==ERROR|.*runtime error)' "$log" | sort | uniq -c | head -50 || true
echo "log: $log"
((failures == 0))
