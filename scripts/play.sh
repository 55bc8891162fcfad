#!/usr/bin/env bash
# Sets up, builds the game alone (no tests, no benchmarks) into ./build-play
# and starts it in a window. Arguments go to the game (--size WxH ...).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --game
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIFE_BUILD_TESTS=OFF -DLIFE_BUILD_BENCH=OFF >/dev/null
cmake --build build-play -j"$(nproc)" --target lifegame
exec ./build-play/lifegame "$@"
