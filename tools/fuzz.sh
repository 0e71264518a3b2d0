#!/usr/bin/env bash
# Builds the libFuzzer programs with clang and runs each chosen target for a while on its
# seed corpus. New inputs go to a working corpus outside the repository; inputs that make
# a target fail are written to fuzz/crashes/<target>/, where the test suite replays them.
#   tools/fuzz.sh [SECONDS] [TARGET...]     (targets: store symbols svg cache; default all, 600 s)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(store symbols svg cache)
build=${FUZZ_BUILD:-build-fuzz}
work=${FUZZ_WORK:-$build/corpus}

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFC_FUZZ=ON \
    -DFC_TESTS=OFF -DFC_BENCH=OFF > /dev/null
cmake --build "$build" -j6 --target $(printf 'fuzz_%s ' "${targets[@]}")

for t in "${targets[@]}"; do
    mkdir -p "$work/$t" "fuzz/crashes/$t"
    echo "== fuzz_$t for ${seconds}s"
    ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 LSAN_OPTIONS=suppressions=fuzz/lsan.supp \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
        -rss_limit_mb=2048 -dict=fuzz/json.dict -artifact_prefix="fuzz/crashes/$t/" \
        -print_final_stats=1 "$work/$t" "fuzz/corpus/$t" 2>&1 | tee "$build/fuzz_$t.log" | \
        grep -E '^#[0-9]+ +(INITED|DONE)|^stat::|ERROR|SUMMARY|Test unit written' || true
done
