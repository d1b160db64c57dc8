#!/usr/bin/env bash
# Installs what is missing, builds Marquetta and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARQUETTA_TESTS=OFF >/dev/null
cmake --build build --target marquetta -j"$(nproc)"
exec ./build/marquetta "$@"
