#!/usr/bin/env bash
# Builds the web page with Debian's emscripten into build-web/web (index.html and the
# files beside it). Usage: tools/build_web.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
# Debian's emscripten runs its optimiser under node with Debian's node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Its cache of system libraries lives beside the package; an ordinary user gets one of his own.
if [ ! -w /usr/share/emscripten/cache ] && [ -z "${EM_CACHE:-}" ]; then
    export EM_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/emscripten
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFC_TESTS=OFF -DFC_BENCH=OFF \
    > "$log" 2>&1 || { cat "$log" >&2; exit 1; }
cmake --build "$build" -j6
tools/finish_web.sh "$build/web"
echo "web page: $build/web/index.html"
