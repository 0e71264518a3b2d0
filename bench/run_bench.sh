#!/usr/bin/env bash
# Start-up, memory and idle CPU of the game next to a bare SDL2 window (bench/floor), and the
# CPU cost of a frame through the real painter. Builds nothing: give it a build folder.
# Runs in the current X display (CI: Xvfb). Never a pass/fail gate, only figures.
# Usage: DISPLAY=:99 bench/run_bench.sh BUILD_DIR
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
game=$build/fourchambers
floor=$build/bench/floor
frames=$build/bench/frame_bench
for p in "$game" "$floor"; do
    [ -x "$p" ] || { echo "run_bench: no program at $p (build first)" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "run_bench: no DISPLAY (start Xvfb first)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "run_bench: /usr/bin/time is missing (apt-get install time)" >&2; exit 1; }

work=$(mktemp -d)
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# A fresh home: the game's save goes there, not into the user's.
export HOME=$work/home XDG_DATA_HOME=""
mkdir -p "$HOME"

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One start: "<first-frame ms inside the program> <launch-to-exit ms> <max RSS kB>".
# A program that cannot start shows its error box and waits: the time limit ends it (SDL
# answers the first signal with a quit request, hence the kill after 5 s more).
start_once() {
    local t0 t1 line
    t0=$(date +%s%N)
    line=$(FC_BENCH_EXIT_AFTER_FIRST_FRAME=1 timeout -k 5 60 /usr/bin/time -v "$1" \
        2> "$work/time.txt" | grep '^first-frame ' || true)
    t1=$(date +%s%N)
    if [ -z "$line" ]; then
        echo "run_bench: $1 drew no first frame within 60 s:" >&2
        cat "$work/time.txt" >&2
        exit 1
    fi
    echo "${line#first-frame } $(((t1 - t0) / 1000000)) $(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")"
}

echo "== start-up to the first drawn title frame (5 runs each, alternating)"
start_once "$game" > /dev/null  # warm the file cache
start_once "$floor" > /dev/null
: > "$work/game.txt"
: > "$work/floor.txt"
for _ in 1 2 3 4 5; do
    start_once "$game" >> "$work/game.txt"
    start_once "$floor" >> "$work/floor.txt"
done
g_first=$(cut -d' ' -f1 "$work/game.txt" | median)
f_first=$(cut -d' ' -f1 "$work/floor.txt" | median)
g_exit=$(cut -d' ' -f2 "$work/game.txt" | median)
f_exit=$(cut -d' ' -f2 "$work/floor.txt" | median)
echo "game  first frame: runs $(cut -d' ' -f1 "$work/game.txt" | tr '\n' ' ')ms, median $g_first ms"
echo "floor first frame: runs $(cut -d' ' -f1 "$work/floor.txt" | tr '\n' ' ')ms, median $f_first ms"
awk -v g="$g_first" -v f="$f_first" 'BEGIN {printf "ratio game / floor: %.2f\n", g / f}'
echo "launch to exit (outside view, includes shutdown): game $g_exit ms, floor $f_exit ms"

echo "== resident memory (maximum RSS over a start to the first frame)"
g_rss=$(cut -d' ' -f3 "$work/game.txt" | median)
f_rss=$(cut -d' ' -f3 "$work/floor.txt" | median)
awk -v g="$g_rss" -v f="$f_rss" 'BEGIN {printf "game %.1f MB, floor %.1f MB, difference %.1f MB\n", g / 1024, f / 1024, (g - f) / 1024}'

echo "== CPU on a static screen (the title, 10 s after 2 s of start-up)"
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }  # utime + stime
"$game" > "$work/idle.log" 2>&1 &
game_pid=$!
sleep 2
kill -0 "$game_pid" 2>/dev/null || { echo "run_bench: the game exited early" >&2; cat "$work/idle.log" >&2; exit 1; }
before=$(cpu_ticks "$game_pid")
sleep 10
after=$(cpu_ticks "$game_pid")
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
stop_game() {
    kill "$game_pid" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}
stop_game
awk -v d="$((after - before))" -v hz="$(getconf CLK_TCK)" \
    'BEGIN {printf "%.2f %% of one core (%d ticks of 1/%d s in 10 s)\n", d / hz / 10 * 100, d, hz}'
awk -v k="$hwm" 'BEGIN {printf "peak RSS of that run (sound device open): %.1f MB\n", k / 1024}'

echo "== CPU per frame through the painter (software renderer, 1280x720, cache warm)"
if [ -x "$frames" ]; then
    "$frames" --benchmark_min_time=0.5
else
    echo "frame_bench was not built (Google Benchmark missing)"
fi
