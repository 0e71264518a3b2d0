#!/usr/bin/env bash
# The full-size random runs: the deeper monkey (10 seeds x 200,000 events), the
# soft-lock hunt (10 seeds x 100 states per level with a plan; from the same states, a player
# that follows only the hint button's third hints must finish too) and 1,000 kills of a copy
# writing the save file and the picture cache, on the suite's build, or on
# the sanitizer build with --asan. Prints the figures of each run.
#   tools/long_runs.sh [--asan] [MONKEY_EVENTS] [HUNT_STATES] [KILL_ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
if [ "${1:-}" = "--asan" ]; then
    build=build-asan
    shift
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DFC_SANITIZE=ON -DFC_BENCH=OFF > /dev/null
else
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
fi
cmake --build "$build" -j6 --target fc_tests
export FC_MONKEY_SEEDS=10 FC_MONKEY_EVENTS=${1:-200000}
export FC_SOFTLOCK_SEEDS=10 FC_SOFTLOCK_STATES=${2:-100}
# kill -9 in the middle of writes of the save file and the picture cache.
export FC_KILL_ROUNDS=${3:-1000}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
"$build/fc_tests" --gtest_filter='DeepMonkey.*:SoftLockHunt.*:Hints.FollowingOnly*:KillDuringWrite.*' 2>&1 |
    grep -E '^(deep monkey|soft-lock hunt|hint hunt|kill during write)|^level [0-9]|Which is|Failure|FAILED|OK \]|ERROR' || true
tools/crash_every_step.sh "$build"
