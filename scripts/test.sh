#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DMARQUETTA_SANITIZE=ON >/dev/null
cmake --build build-tests -j"$(nproc)"
if [[ -d fuzz ]] && ls fuzz/fuzz_*.cpp >/dev/null 2>&1; then
  bash scripts/fuzz.sh
fi
# The Debian package, from a release build of the program alone.
bash scripts/package-test.sh
cd build-tests
ctest --output-on-failure -j"$(nproc)"
