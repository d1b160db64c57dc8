#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) in build-fuzz and runs each for about 30 s
# on a copy of its seed corpus. Exits non-zero when a harness finds a crash,
# a leak or undefined behaviour.
set -euo pipefail
cd "$(dirname "$0")/.."

export CC=clang CXX=clang++
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARQUETTA_FUZZ=ON \
  -DMARQUETTA_TESTS=OFF -DMARQUETTA_BENCH=OFF -DMARQUETTA_SANITIZE=ON >/dev/null

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/tests/ubsan.supp"

for src in fuzz/fuzz_*.cpp; do
  name=$(basename "$src" .cpp)
  cmake --build build-fuzz --target "$name" -j"$(nproc)"
  # New inputs go to a scratch copy; the seed corpus in the tree stays small.
  work="build-fuzz/corpus-$name"
  mkdir -p "$work"
  seeds="fuzz/corpus"
  [[ -d "fuzz/corpus/$name" ]] && seeds="fuzz/corpus/$name"
  echo "Fuzzing $name for 30 s"
  "build-fuzz/fuzz/$name" -max_total_time=30 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="build-fuzz/$name-" "$work" "$seeds"
done
