#!/usr/bin/env bash
# Sets up, checks the layout of the changed lines, builds and runs every test,
# then the benchmarks in a short mode.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-format.sh
WERROR=OFF
[ "${CI:-}" = "true" ] && WERROR=ON
bash scripts/build.sh -DLIFE_WERROR=$WERROR
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
(cd build && ctest --output-on-failure -j"$(nproc)" --timeout 300)
if [ -x build/lifegame_bench ]; then
  ./build/lifegame_bench --benchmark_min_time=0.01 >build/bench.txt 2>&1 || { cat build/bench.txt; exit 1; }
  echo "benchmarks ran in short mode (build/bench.txt)"
fi
