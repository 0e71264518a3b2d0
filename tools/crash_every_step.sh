#!/usr/bin/env bash
# Kills one write of the save file and the picture cache at every step it takes: for each
# kind of system call a write makes, the first, second, third ... call is made to kill the
# process (strace's fault injection), until the write runs through. After each kill, the
# next start must find the old files or the new, whole. Prints how many steps were killed.
#   tools/crash_every_step.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
command -v strace > /dev/null || { echo "needs strace (apt-get install strace)"; exit 1; }
tests="$PWD/$build/fc_tests"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
killed=0 bad=0
for call in openat write fsync rename close unlink; do
    for n in $(seq 1 400); do
        rm -rf "$dir"; mkdir -p "$dir"
        FC_WRITE_ONCE_DIR="$dir" FC_WRITE_ONCE_OLD=1 "$tests" \
            --gtest_filter=KillDuringWrite.OneWriteOfEach > /dev/null
        status=0
        FC_WRITE_ONCE_DIR="$dir" strace -f -qq -o /dev/null -e trace="$call" \
            -e inject="$call":signal=KILL:when="$n" "$tests" \
            --gtest_filter=KillDuringWrite.OneWriteOfEach > /dev/null 2>&1 || status=$?
        [ "$status" -eq 0 ] && break  # the write ran through before the n-th call
        killed=$((killed + 1))
        if ! FC_WRITE_ONCE_DIR="$dir" FC_WRITE_ONCE_CHECK=1 "$tests" \
            --gtest_filter=KillDuringWrite.OneWriteOfEach > /dev/null 2>&1; then
            bad=$((bad + 1))
            echo "killed at $call #$n: the files are neither old nor new"
        fi
    done
done 2> /dev/null  # the shell's word of each kill
echo "crash at every write step: $killed steps killed, $bad left a bad file"
[ "$bad" -eq 0 ]
