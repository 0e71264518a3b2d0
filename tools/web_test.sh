#!/usr/bin/env bash
# The web page in Debian's chromium, driven headless by Playwright (playwright-core from the
# committed package-lock.json; it downloads no browser). Builds the page first.
# Usage: tools/web_test.sh [BUILD_DIR]   (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-web}
tools/build_web.sh "$build" > /dev/null
tools/npm_deps.sh
export FC_WEB_DIR=$PWD/$build/web
cd tests/web
exec node --test --test-concurrency=1
