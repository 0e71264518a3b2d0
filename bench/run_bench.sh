#!/usr/bin/env bash
# What a player sees, measured from outside the game and set beside a floor program (a bare
# SDL2 window that shows one frame and stays up): start-up from exec to the first non-black
# pixel on the display, click to pixels for first and later visits of views, resident
# memory after every view of every built chamber, CPU on a still screen, CPU per frame.
# Runs its own virtual display (Xvfb, 1280x720, black root) so the window fills it and the
# display's pixels are the stage's. Builds nothing: give it a build folder. Never a
# pass/fail gate, only figures. The machine's load is printed with them.
# Usage: bench/run_bench.sh BUILD_DIR [RUNS]   (RUNS: start-ups per program, default 7)
# FC_BENCH_GAME=PROGRAM measures another build of the game (an older one, say) with this
# build's tools and floor.
# FC_BENCH_PARTS="startup clicks memory idle frames" (any of them) runs only those parts; the
# memory part sets the game beside the floor only when the start-up part ran before it.
# FC_BENCH_RENDERERS="gl software" (either) measures with those renderers only.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BUILD_DIR [RUNS]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
runs=${2:-7}
game=${FC_BENCH_GAME:-$build/fourchambers}
floor=$build/bench/floor
watch=$build/bench/screenwatch
plan=$build/bench/click_plan
frames=$build/bench/frame_bench
for p in "$game" "$floor" "$watch" "$plan"; do
    [ -x "$p" ] || { echo "run_bench: no program at $p (build first)" >&2; exit 1; }
done
command -v Xvfb > /dev/null || { echo "run_bench: Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# A fresh home: the game's save goes there, not into the user's.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
# A store with every chamber open, as after finishing the first three, so that the visit run
# can walk all four chambers; written afresh before each run.
open_all_chambers() {
    mkdir -p "$XDG_DATA_HOME/FourChambers/FourChambers"
    printf '{"level_ok": 3}\n' > "$XDG_DATA_HOME/FourChambers/FourChambers/mylocalsave.json"
}

exec 3> "$work/display"
Xvfb -displayfd 3 -br -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { echo "run_bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

want() { [[ " ${FC_BENCH_PARTS:-startup clicks memory idle frames} " == *" $1 "* ]]; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
p95() { sort -n | awk '{v[NR] = $1} END {i = int(NR * 0.95 + 0.999); if (i < 1) i = 1; print v[i]}'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

# The configurations: a name, then the environment of the floor and of the game.
sw_env="SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0"
configs=()
for r in ${FC_BENCH_RENDERERS:-gl software}; do
    case "$r" in
        gl) configs+=("gl|FC_RENDERER=accelerated|") ;;
        software) configs+=("software|FC_RENDERER=software $sw_env|$sw_env") ;;
    esac
done

# One start of "$@" (after env settings): appends "<first-pixel ms> <rss kB>" to file $1.
start_once() {
    local out=$1
    shift
    env "$@" "$watch" --wait 1500 -- "${cmd[@]}" > "$work/one.txt" 2> "$work/one.err" || {
        echo "run_bench: ${cmd[*]} did not start:" >&2
        cat "$work/one.err" >&2
        exit 1
    }
    echo "$(awk '/^first-pixel/ {print $2}' "$work/one.txt") $(awk '/^rss-end/ {print $2}' "$work/one.txt")" >> "$out"
}

if want startup; then
echo "== start-up: exec to the first non-black pixel on the display, read from outside"
echo "   ($runs interleaved runs each after one warm-up; load average before: $(load))"
for c in "${configs[@]}"; do
    IFS='|' read -r name game_env floor_env <<< "$c"
    : > "$work/$name.game"
    : > "$work/$name.floor"
    for i in $(seq 0 "$runs"); do
        cmd=("$game")
        start_once "$work/$name.game" $game_env
        cmd=("$floor")
        start_once "$work/$name.floor" $floor_env
        if [ "$i" = 0 ]; then  # the warm-up
            : > "$work/$name.game"
            : > "$work/$name.floor"
        fi
    done
    g=$(cut -d' ' -f1 "$work/$name.game" | median)
    f=$(cut -d' ' -f1 "$work/$name.floor" | median)
    echo "$name renderer:"
    echo "  game  runs $(cut -d' ' -f1 "$work/$name.game" | tr '\n' ' ')ms, median $g ms"
    echo "  floor runs $(cut -d' ' -f1 "$work/$name.floor" | tr '\n' ' ')ms, median $f ms"
    awk -v g="$g" -v f="$f" 'BEGIN {printf "  ratio game / floor: %.2f\n", g / f}'
    gr=$(cut -d' ' -f2 "$work/$name.game" | median)
    fr=$(cut -d' ' -f2 "$work/$name.floor" | median)
    awk -v g="$gr" -v f="$fr" 'BEGIN {printf "  resident memory 1.5 s after the first pixel: game %.1f MB, floor %.1f MB\n", g / 1024, f / 1024}'
    echo "$fr" > "$work/$name.floor_rss"
done
echo "load average after: $(load)"
fi
echo "the game's own choice here: $("$watch" -- "$game" 2>&1 | grep '^renderer' || echo '?')"

if want clicks; then
echo "== click to pixels: button release to the first changed pixel, read from outside"
echo "   (each click once the game has used no CPU for a second: what is one click away is ready)"
"$plan" > "$work/plan.txt"
mapfile -t clicks < <(awk '{print "--click"; print $1 "," $2}' "$work/plan.txt")
for c in "${configs[@]}"; do
    IFS='|' read -r name game_env floor_env <<< "$c"
    open_all_chambers
    env $game_env "$watch" --settle 1000 "${clicks[@]}" -- "$game" > "$work/clicks.txt" 2> /dev/null
    paste -d' ' <(awk '/^click/ {print $3}' "$work/clicks.txt") "$work/plan.txt" > "$work/timed.txt"
    echo "$name renderer ($(awk '$4 != "enter"' "$work/timed.txt" | wc -l) view changes):"
    for kind in first later; do
        awk -v k="$kind" '$4 == k {print $1}' "$work/timed.txt" > "$work/kind.txt"
        [ -s "$work/kind.txt" ] || continue
        printf "  %-5s visits: %3d, median %s ms, p95 %s ms, max %s ms\n" "$kind" \
            "$(wc -l < "$work/kind.txt")" "$(median < "$work/kind.txt")" \
            "$(p95 < "$work/kind.txt")" "$(sort -n "$work/kind.txt" | tail -n1)"
    done
    slow=$(awk '$4 == "first" && $1 > 16.7 {printf "%s %s ms; ", $5, $1}' "$work/timed.txt")
    [ -n "$slow" ] && echo "  first visits over 16.7 ms: $slow"
    slow=$(awk '$4 == "later" && $1 > 8 {printf "%s %s ms; ", $5, $1}' "$work/timed.txt")
    [ -n "$slow" ] && echo "  later visits over 8 ms: $slow"
    awk '/^rss-end/ {printf "  resident memory after these visits: %.1f MB\n", $2 / 1024}' "$work/clicks.txt"
done
fi

if want memory; then
echo "== resident memory over view changes (every view of every built chamber, in turn)"
for c in "${configs[@]}"; do
    IFS='|' read -r name game_env floor_env <<< "$c"
    mkfifo "$work/tour"
    env $game_env FC_BENCH_TOUR=1000 "$game" > "$work/tour" 2> "$work/tour.err" &
    game_pid=$!
    first="" last="" rounds=0
    while read -r -t 60 word n; do
        rss=$(awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status")
        case "$word" in
            tour-round) rounds=$n; [ -z "$first" ] && first=$rss ;;
            tour-done) last=$rss; break ;;
        esac
    done < "$work/tour"
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    rm -f "$work/tour"
    f=$(cat "$work/$name.floor_rss" 2>/dev/null || echo 0)  # 0: the start-up part did not run
    if [ -z "$first" ] || [ -z "$last" ]; then
        echo "$name renderer: the game has no tour (FC_BENCH_TOUR) or it did not finish"
        continue
    fi
    awk -v a="$first" -v b="$last" -v f="$f" -v n="$rounds" -v r="$name" 'BEGIN {
        printf "%s renderer: after one round %.1f MB, after 1000 view changes (%d rounds) %.1f MB;\n", r, a / 1024, n, b / 1024
        printf "  floor %.1f MB: game minus floor %.1f MB after one round, %.1f MB at the end\n", f / 1024, (a - f) / 1024, (b - f) / 1024 }'
done
fi

if want idle; then
echo "== CPU on a still screen (the title, 10 s after 2 s of start-up)"
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }  # utime + stime
"$game" > "$work/idle.log" 2>&1 &
game_pid=$!
sleep 2
kill -0 "$game_pid" 2>/dev/null || { echo "run_bench: the game exited early" >&2; cat "$work/idle.log" >&2; exit 1; }
before=$(cpu_ticks "$game_pid")
sleep 10
after=$(cpu_ticks "$game_pid")
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""
awk -v d="$((after - before))" -v hz="$(getconf CLK_TCK)" \
    'BEGIN {printf "%.2f %% of one core (%d ticks of 1/%d s in 10 s)\n", d / hz / 10 * 100, d, hz}'
if grep -q "cannot open the audio device" "$work/idle.log"; then sound="no sound device: the game ran silent"; else sound="sound device open"; fi
awk -v k="$hwm" -v s="$sound" 'BEGIN {printf "peak resident memory of that run: %.1f MB (%s)\n", k / 1024, s}'

fi
if want frames; then
echo "== CPU per frame through the painter (software renderer, 1280x720, cache warm)"
if [ -x "$frames" ]; then
    "$frames" --benchmark_min_time=0.5
else
    echo "frame_bench was not built (Google Benchmark missing)"
fi
fi
