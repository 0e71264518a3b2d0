#!/usr/bin/env bash
# The full-size random runs: the deeper monkey (10 seeds x 200,000 events) and the
# soft-lock hunt (10 seeds x 100 states per level with a plan), on the suite's build, or on
# the sanitizer build with --asan. Prints the figures of each run.
#   tools/long_runs.sh [--asan] [MONKEY_EVENTS] [HUNT_STATES]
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
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
"$build/fc_tests" --gtest_filter='DeepMonkey.*:SoftLockHunt.*' 2>&1 |
    grep -E '^(deep monkey|soft-lock hunt)|^level [0-9]|Which is|Failure|FAILED|OK \]|ERROR' || true
