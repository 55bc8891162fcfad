#!/usr/bin/env bash
# Configures and builds everything (game, tests, benchmarks) into ./build
# (extra cmake options may be passed).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIFE_BUILD_TESTS=ON -DLIFE_BUILD_BENCH=ON "$@" >/dev/null
cmake --build build -j"$(nproc)"
