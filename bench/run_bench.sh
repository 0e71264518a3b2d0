#!/usr/bin/env bash
# What a player gets, measured from outside the game and set beside a floor program (a bare
# SDL2 window that shows one frame and stays up): start-up from exec to the first non-black
# pixel on the display, cold (a fresh home and caches, as on a first start) and warm; click to
# pixels and CPU per view change for first and later visits of views; memory (resident and
# proportional) after every view of every built chamber; CPU on a still screen, on the title
# and on every view of every chamber; CPU per frame.
# The game plays as a player has it: with the renderer it chooses itself (and with each forced
# one beside it) and with its music playing on a sound device (SDL's dummy device, which
# plays at the real pace without a sound card).
# Runs its own virtual display (Xvfb, 1280x720, black root) so the window fills it and the
# display's pixels are the stage's. Builds nothing: give it a build folder. Never a
# pass/fail gate, only figures. The machine's load is printed with them.
# Usage: bench/run_bench.sh BUILD_DIR [RUNS]   (RUNS: start-ups per program, default 7)
# FC_BENCH_GAME=PROGRAM measures another build of the game (an older one, say) with this
# build's tools and floor.
# FC_BENCH_PARTS="startup clicks memory idle views frames" (any of them) runs only those parts.
# FC_BENCH_RENDERERS="default gl software" (any of them): the renderers measured; "default"
# is the one the game chooses. FC_BENCH_VIEW_RENDERERS (default: "default") for the views part.
# FC_BENCH_CPUS=LIST (taskset's, say 2-6) keeps every program measured on those cores.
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
pin=()
if [ -n "${FC_BENCH_CPUS:-}" ]; then
    command -v taskset > /dev/null || { echo "run_bench: taskset is missing (util-linux)" >&2; exit 1; }
    pin=(taskset -c "$FC_BENCH_CPUS")
fi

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
# A home of the bench's own (the game's save and caches go there, never into the user's).
# Ends the game the bench started last, if it still runs.
stop_game() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}

use_home() {
    export HOME=$1 XDG_DATA_HOME=$1/.local/share XDG_CACHE_HOME=$1/.cache
    mkdir -p "$HOME"
}
use_home "$work/home"
# A store with every chamber open, as after finishing the first three, so that the visit run
# can walk all four chambers; written afresh before each run.
open_all_chambers() {
    mkdir -p "$XDG_DATA_HOME/FourChambers/FourChambers"
    printf '{"level_ok": 3}\n' > "$XDG_DATA_HOME/FourChambers/FourChambers/mylocalsave.json"
}
# The music plays on SDL's dummy device: mixed and paced as on a sound card.
export SDL_AUDIODRIVER=dummy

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

want() { [[ " ${FC_BENCH_PARTS:-startup clicks memory idle views frames} " == *" $1 "* ]]; }
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
p95() { sort -n | awk '{v[NR] = $1} END {i = int(NR * 0.95 + 0.999); if (i < 1) i = 1; print v[i]}'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "?"}'; }

# The configurations: a name, then the environment of the game, then the floor it is set
# beside. The game's own choice is set beside the software floor, the fastest window there is
# without a GPU (and the one the game picks then).
sw_env="SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0"
config_of() {
    case "$1" in
        default) echo "default||software" ;;
        gl) echo "gl|FC_RENDERER=accelerated|gl" ;;
        software) echo "software|FC_RENDERER=software $sw_env|software" ;;
        *) echo "run_bench: unknown renderer '$1'" >&2; exit 2 ;;
    esac
}
floor_env_of() { [ "$1" = software ] && echo "$sw_env" || true; }
configs=()
for r in ${FC_BENCH_RENDERERS:-default gl software}; do configs+=("$(config_of "$r")"); done

# One start under screenwatch (after env settings): appends "<first-pixel ms> <rss kB> <pss kB>"
# (1.5 s after the first pixel) to file $1. The program is "${cmd[@]}".
start_once() {
    local out=$1
    shift
    env "$@" "${pin[@]}" "$watch" --wait 1500 -- "${cmd[@]}" > "$work/one.txt" 2> "$work/one.err" || {
        echo "run_bench: ${cmd[*]} did not start:" >&2
        cat "$work/one.err" >&2
        exit 1
    }
    awk '/^first-pixel/ {f = $2} /^rss-end/ {r = $2} /^pss-end/ {p = $2} END {print f, r, p}' \
        "$work/one.txt" >> "$out"
}
column_median() { cut -d' ' -f"$2" "$1" | median; }

if want startup; then
echo "== start-up: exec to the first non-black pixel on the display, read from outside"
echo "   ($runs runs of each, interleaved, after one warm-up round; load average before: $(load))"
echo "   cold: a fresh home per run (no picture cache, no shader cache); warm: a home kept"
for f in software gl; do : > "$work/floor.$f"; done
for c in "${configs[@]}"; do
    IFS='|' read -r name game_env floor_name <<< "$c"
    : > "$work/$name.warm"
    : > "$work/$name.cold"
    mkdir -p "$work/warm-$name"
done
cmd=("$game")
for i in $(seq 0 "$runs"); do
    for c in "${configs[@]}"; do
        IFS='|' read -r name game_env floor_name <<< "$c"
        use_home "$work/warm-$name"
        cmd=("$game")
        start_once "$work/$name.warm" $game_env
        use_home "$(mktemp -d "$work/cold.XXXX")"
        start_once "$work/$name.cold" $game_env
        rm -rf "$HOME"
    done
    use_home "$work/home"
    cmd=("$floor")
    for f in software gl; do start_once "$work/floor.$f" $(floor_env_of "$f"); done
    if [ "$i" = 0 ]; then  # the warm-up round
        for f in "$work"/*.warm "$work"/*.cold "$work"/floor.*; do : > "$f"; done
    fi
done
for f in software gl; do
    echo "floor, $f renderer: runs $(cut -d' ' -f1 "$work/floor.$f" | tr '\n' ' ')ms," \
        "median $(column_median "$work/floor.$f" 1) ms;" \
        "memory 1.5 s after: resident $(mb "$(column_median "$work/floor.$f" 2)") MB," \
        "proportional $(mb "$(column_median "$work/floor.$f" 3)") MB"
done
for c in "${configs[@]}"; do
    IFS='|' read -r name game_env floor_name <<< "$c"
    fm=$(column_median "$work/floor.$floor_name" 1)
    fp=$(column_median "$work/floor.$floor_name" 3)
    echo "game, $name renderer (set beside the $floor_name floor):"
    for kind in cold warm; do
        g=$(column_median "$work/$name.$kind" 1)
        echo "  $kind runs $(cut -d' ' -f1 "$work/$name.$kind" | tr '\n' ' ')ms, median $g ms," \
            "game / floor $(ratio "$g" "$fm")"
        gp=$(column_median "$work/$name.$kind" 3)
        echo "    memory 1.5 s after: resident $(mb "$(column_median "$work/$name.$kind" 2)") MB," \
            "proportional $(mb "$gp") MB (floor's $(mb "$fp") MB: game / floor $(ratio "$gp" "$fp"))"
    done
done
echo "load average after: $(load)"
fi
echo "the game's own choice here: $("$watch" -- "$game" 2>&1 | grep '^renderer' || echo '?')"

if want clicks; then
echo "== click to pixels: button release to the first changed pixel, read from outside; CPU per"
echo "   view change: the CPU time used from the click to the end of its last busy stretch"
echo "   (each click once the game has had a second without a 100 ms stretch over 20 % of a"
echo "   core: what is one click away is ready, and a view that animates never rests fully)"
"$plan" > "$work/plan.txt"
mapfile -t clicks < <(awk '{print "--click"; print $1 "," $2}' "$work/plan.txt")
for c in "${configs[@]}"; do
    IFS='|' read -r name game_env floor_name <<< "$c"
    open_all_chambers
    env $game_env "${pin[@]}" "$watch" --settle 1000 --idle-share 20 "${clicks[@]}" -- "$game" \
        > "$work/clicks.txt" 2> /dev/null
    # Per click: ms to pixels, CPU ms until idle, then the plan's x y kind view.
    join -j1 <(awk '/^click / {print $2, $3}' "$work/clicks.txt" | sort -k1,1) \
        <(awk '/^click-cpu/ {print $2, $3}' "$work/clicks.txt" | sort -k1,1) | sort -n |
        cut -d' ' -f2- | paste -d' ' - "$work/plan.txt" > "$work/timed.txt"
    echo "$name renderer ($(awk '$5 != "enter"' "$work/timed.txt" | wc -l) view changes):"
    for kind in first later; do
        awk -v k="$kind" '$5 == k {print $1}' "$work/timed.txt" > "$work/kind.txt"
        awk -v k="$kind" '$5 == k {print $2}' "$work/timed.txt" > "$work/kindcpu.txt"
        [ -s "$work/kind.txt" ] || continue
        printf "  %-5s visits: %3d, to pixels median %s ms, p95 %s ms, max %s ms\n" "$kind" \
            "$(wc -l < "$work/kind.txt")" "$(median < "$work/kind.txt")" \
            "$(p95 < "$work/kind.txt")" "$(sort -n "$work/kind.txt" | tail -n1)"
        printf "               CPU until idle median %s ms, p95 %s ms, max %s ms\n" \
            "$(median < "$work/kindcpu.txt")" "$(p95 < "$work/kindcpu.txt")" \
            "$(sort -n "$work/kindcpu.txt" | tail -n1)"
    done
    awk '$5 == "later" && $6 !~ /-/ {print $2}' "$work/timed.txt" > "$work/walls.txt"
    [ -s "$work/walls.txt" ] && echo "  later visits back to a wall: CPU until idle median" \
        "$(median < "$work/walls.txt") ms, p95 $(p95 < "$work/walls.txt") ms"
    slow=$(awk '$5 == "first" && $1 > 16.7 {printf "%s %s ms; ", $6, $1}' "$work/timed.txt")
    [ -n "$slow" ] && echo "  first visits over 16.7 ms: $slow"
    slow=$(awk '$5 == "later" && $1 > 8 {printf "%s %s ms; ", $6, $1}' "$work/timed.txt")
    [ -n "$slow" ] && echo "  later visits over 8 ms: $slow"
    slow=$(awk '$5 != "enter" && $2 > 30 {printf "%s (%s) %s ms; ", $6, $5, $2}' "$work/timed.txt")
    [ -n "$slow" ] && echo "  view changes over 30 ms of CPU: $slow"
    lost=$(awk '$1 < 0 {printf "%s; ", $6}' "$work/timed.txt")
    [ -n "$lost" ] && echo "  clicks that changed nothing within 2 s: $lost"
    awk '/^rss-end/ {r = $2} /^pss-end/ {p = $2} END {
        printf "  memory after these visits: resident %.1f MB, proportional %.1f MB\n", r / 1024, p / 1024}' \
        "$work/clicks.txt"
done
fi

pss_of() { awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup"; }
rss_of() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
floor_pss=""
floor_memory() {  # the floor's proportional memory 1.5 s after its first pixel
    if [ -z "$floor_pss" ]; then
        cmd=("$floor")
        : > "$work/floor.mem"
        start_once "$work/floor.mem" $sw_env
        floor_pss=$(cut -d' ' -f3 "$work/floor.mem")
        floor_rss=$(cut -d' ' -f2 "$work/floor.mem")
    fi
}

if want memory; then
echo "== memory over view changes (every view of every built chamber, in turn)"
floor_memory
for c in "${configs[@]}"; do
    IFS='|' read -r name game_env floor_name <<< "$c"
    mkfifo "$work/tour"
    env $game_env FC_BENCH_TOUR=1000 "${pin[@]}" "$game" > "$work/tour" 2> "$work/tour.err" &
    game_pid=$!
    first="" last="" rounds=0
    while read -r -t 60 word n; do
        case "$word" in
            tour-round) rounds=$n; [ -z "$first" ] && first="$(rss_of $game_pid) $(pss_of $game_pid)" ;;
            tour-done) last="$(rss_of $game_pid) $(pss_of $game_pid)"; break ;;
        esac
    done < "$work/tour"
    stop_game
    rm -f "$work/tour"
    if [ -z "$first" ] || [ -z "$last" ]; then
        echo "$name renderer: the game has no tour (FC_BENCH_TOUR) or it did not finish"
        continue
    fi
    read -r r1 p1 <<< "$first"
    read -r r2 p2 <<< "$last"
    echo "$name renderer: after one round resident $(mb "$r1") MB, proportional $(mb "$p1") MB;" \
        "after 1000 view changes ($rounds rounds) resident $(mb "$r2") MB, proportional $(mb "$p2") MB"
    echo "  floor: resident $(mb "$floor_rss") MB, proportional $(mb "$floor_pss") MB;" \
        "proportional game / floor $(ratio "$p1" "$floor_pss") after one round," \
        "$(ratio "$p2" "$floor_pss") at the end"
done
fi

# CPU time of process $1 in nanoseconds: every thread's run time (/proc/PID/task/*/schedstat),
# finer than the 10 ms ticks of /proc/PID/stat.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
share() { awk -v d="$1" -v s="$2" 'BEGIN {printf "%.2f", d / (s * 1e9) * 100}'; }

if want idle; then
echo "== CPU on a still screen: the title, 10 s after 2 s of start-up, with a sound device"
for c in "${configs[@]}"; do
    IFS='|' read -r name game_env floor_name <<< "$c"
    env $game_env "${pin[@]}" "$game" > "$work/idle.log" 2>&1 &
    game_pid=$!
    sleep 2
    kill -0 "$game_pid" 2>/dev/null || { echo "run_bench: the game exited early" >&2; cat "$work/idle.log" >&2; exit 1; }
    before=$(cpu_ns "$game_pid")
    sleep 10
    after=$(cpu_ns "$game_pid")
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$game_pid/status")
    pss=$(pss_of "$game_pid")
    stop_game
    if grep -q "cannot open the audio device" "$work/idle.log"; then sound="no sound device: the game ran silent"; else sound="sound device open"; fi
    echo "$name renderer: $(share $((after - before)) 10) % of one core; peak resident memory" \
        "$(mb "$hwm") MB, proportional now $(mb "$pss") MB ($sound)"
done
fi

if want views; then
echo "== CPU on a still screen, every view of every chamber (the chamber's music playing): the"
echo "   view held 3.2 s once it and what is one click away are prepared; CPU over 2 s of it"
for r in ${FC_BENCH_VIEW_RENDERERS:-default}; do
    IFS='|' read -r name game_env floor_name <<< "$(config_of "$r")"
    mkfifo "$work/views"
    env $game_env FC_BENCH_TOUR=1000 FC_BENCH_VIEW_REST=3200 "${pin[@]}" "$game" \
        > "$work/views" 2> "$work/views.err" &
    game_pid=$!
    : > "$work/views.txt"
    while read -r -t 60 word view; do
        case "$word" in
            tour-view)
                grep -q "^$view " "$work/views.txt" && break  # every view measured once
                sleep 1
                before=$(cpu_ns "$game_pid")
                sleep 2
                after=$(cpu_ns "$game_pid")
                echo "$view $(share $((after - before)) 2)" >> "$work/views.txt" ;;
        esac
    done < "$work/views"
    stop_game
    rm -f "$work/views"
    grep -q "cannot open the audio device" "$work/views.err" && echo "  (no sound device: the game ran silent)"
    echo "$name renderer, $(wc -l < "$work/views.txt") views: median" \
        "$(cut -d' ' -f2 "$work/views.txt" | median) %, max $(cut -d' ' -f2 "$work/views.txt" | sort -n | tail -n1) %"
    for v in 1:r1 2:r1 3:r1 4:r1 4:r4 4:r4-tf; do
        grep "^$v " "$work/views.txt" | awk '{printf "  %s: %s %%\n", $1, $2}'
    done
    over=$(awk '$2 > 1 {printf "%s %s %%; ", $1, $2}' "$work/views.txt")
    echo "  views over 1 %: ${over:-none}"
done
fi

if want frames; then
echo "== CPU per frame through the painter (software renderer, 1280x720, cache warm)"
if [ -x "$frames" ]; then
    "$frames" --benchmark_min_time=0.5
else
    echo "frame_bench was not built (Google Benchmark missing)"
fi
fi
