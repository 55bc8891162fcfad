#!/usr/bin/env bash
# The reliability run: builds everything with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (with the libFuzzer targets),
# runs the whole test suite there, then every fuzz target for a while, the
# seeded random playthroughs (monkey) and the kill trials, and prints the
# figures. Exits non-zero when anything failed.
#
#   bash scripts/soak.sh            the long run (see the defaults below)
#   bash scripts/soak.sh --short    CI's run: 30 s per fuzz target, 20 monkey
#                                   seeds of 60 years, 20 kills
# Options (after the mode): --fuzz-seconds N  --seeds N  --years N
#   --first-seed N  --kills N  --jobs N  --no-ctest
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)

FUZZ_SECONDS=300 SEEDS=1000 YEARS=100 FIRST_SEED=1000 KILLS=1000 CTEST=1
JOBS=$(nproc)
if [ "${1:-}" = "--short" ]; then
  FUZZ_SECONDS=30 SEEDS=20 YEARS=60 KILLS=20
  shift
fi
while [ $# -gt 0 ]; do
  case "$1" in
    --fuzz-seconds) FUZZ_SECONDS=$2; shift 2 ;;
    --seeds) SEEDS=$2; shift 2 ;;
    --years) YEARS=$2; shift 2 ;;
    --first-seed) FIRST_SEED=$2; shift 2 ;;
    --kills) KILLS=$2; shift 2 ;;
    --jobs) JOBS=$2; shift 2 ;;
    --no-ctest) CTEST=0; shift ;;
    *) echo "usage: bash scripts/soak.sh [--short] [--fuzz-seconds N] [--seeds N] [--years N] [--first-seed N] [--kills N] [--jobs N] [--no-ctest]" >&2; exit 2 ;;
  esac
done

BUILD=build-asan
LAUNCHER=()
command -v ccache >/dev/null 2>&1 && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
echo "soak: building the game, the tests and the fuzz targets with clang (ASan, UBSan) into $BUILD/;"
echo "soak: the build prints nothing until it is done (its log: $BUILD/soak-build.log)"
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ "${LAUNCHER[@]}" \
  -DLIFE_SANITIZE=ON -DLIFE_FUZZ=ON -DLIFE_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS" >"$BUILD/soak-build.log" 2>&1 || { tail -50 "$BUILD/soak-build.log"; exit 1; }

# The environment every run below shares (the same as the build's tests).
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
failed=0
report=()

if [ "$CTEST" = 1 ]; then
  start=$SECONDS
  echo "soak: running the test suite under the sanitizers (its log: $BUILD/ctest.log)"
  if (cd "$BUILD" && ctest -j"$JOBS" --timeout 300 --output-on-failure >ctest.log 2>&1); then
    report+=("sanitizer test suite: $(grep -Eo '[0-9]+ tests passed, [0-9]+ tests failed out of [0-9]+' "$BUILD/ctest.log" || echo passed) in $((SECONDS - start)) s")
  else
    grep -E "tests failed|\(Failed\)|\(Timeout\)|Subprocess" "$BUILD/ctest.log" | tail -30 || true
    report+=("sanitizer test suite: FAILED (see $BUILD/ctest.log)")
    failed=1
  fi
fi

# Scratch folders of the fuzzers and the monkey live in memory: their saves
# are flushed to disk every time otherwise. The kill trials stay on disk.
SCRATCH=$(mktemp -d /dev/shm/lifegame-soak-XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT

# ---- fuzzing: every target at once, each on its own copy of its corpus ----
start=$SECONDS
pids=()
names=()
for bin in "$BUILD"/fuzz_*; do
  name=${bin##*/fuzz_}
  work="$BUILD/fuzz-work/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp -n tests/fuzz/corpus/"$name"/* "$work/corpus/" 2>/dev/null || true
  regress=()
  [ -d tests/fuzz/regressions/"$name" ] && regress=(tests/fuzz/regressions/"$name")
  # -timeout: an input that runs longer than 10 s (a reader that loops) is a failure.
  TMPDIR=$SCRATCH "$bin" "$work/corpus" "${regress[@]}" -max_total_time="$FUZZ_SECONDS" -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
    >"$work/log.txt" 2>&1 &
  pids+=($!)
  names+=("$name")
done
for i in "${!pids[@]}"; do
  name=${names[$i]}
  work="$BUILD/fuzz-work/$name"
  if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
  execs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$work/log.txt" | grep -Eo '[0-9]+$' | tail -1 || true)
  report+=("fuzz $name: ${execs:-?} executions in ${FUZZ_SECONDS} s, $status")
  if [ "$status" = FAILED ]; then
    grep -E "ERROR|runtime error|fuzz check failed|Test unit written|SUMMARY" "$work/log.txt" | head -8 || true
  fi
done
echo "fuzzing took $((SECONDS - start)) s"

# ---- monkey: the seeds split over parallel processes ----
start=$SECONDS
mjobs=$JOBS
[ "$SEEDS" -lt "$mjobs" ] && mjobs=$SEEDS
per=$(((SEEDS + mjobs - 1) / mjobs))
pids=()
logs=()
first=$FIRST_SEED
left=$SEEDS
while [ "$left" -gt 0 ]; do
  n=$per
  [ "$n" -gt "$left" ] && n=$left
  log="$BUILD/monkey-$first.log"
  TMPDIR=$SCRATCH LIFE_MONKEY_SEEDS=$n LIFE_MONKEY_YEARS=$YEARS LIFE_MONKEY_FIRST=$first \
    "$BUILD/test_ui" --gtest_filter=MonkeyTest.Soak >"$log" 2>&1 &
  pids+=($!)
  logs+=("$log")
  first=$((first + n))
  left=$((left - n))
done
mseeds=0 myears=0 mlives=0 mheirs=0 mfail=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { failed=1; mfail=$((mfail + 1)); grep -E "monkey seed|runtime error|ERROR" -A12 "${logs[$i]}" | head -60 || true; }
  line=$(grep -E '^monkey: seeds' "${logs[$i]}" || true)
  if [ -n "$line" ]; then
    set -- $line
    mseeds=$((mseeds + $3)) myears=$((myears + $5)) mlives=$((mlives + $7)) mheirs=$((mheirs + $9))
  fi
done
report+=("monkey: $mseeds seeds, $myears years, $mlives lives, $mheirs heirs, $mfail failing processes in $((SECONDS - start)) s")

# ---- kill trials, on disk ----
start=$SECONDS
klog="$BUILD/kills.log"
if LIFE_KILL_TRIALS=$KILLS "$BUILD/test_core" --gtest_filter=GameDataManagerTest.KilledDuringASaveLoopNeverLeavesAnUnreadableSave >"$klog" 2>&1; then
  report+=("$(grep -E '^kill trials' "$klog") in $((SECONDS - start)) s")
else
  failed=1
  grep -E "Failure|error|ERROR" -A5 "$klog" | head -30 || true
  report+=("kill trials: FAILED (see $klog)")
fi

echo "==== soak figures ===="
printf '%s\n' "${report[@]}"
[ "$failed" = 0 ] && echo "soak: no failure" || echo "soak: FAILURES (see above)"
exit "$failed"
