#!/usr/bin/env bash
# The web page's benchmark: builds the page and measures it in headless chromium.
# Usage: bench/run_web_bench.sh [BUILD_DIR]   (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
tools/build_web.sh "$build" > /dev/null
tools/npm_deps.sh
exec node bench/web_bench.js "$build/web"
