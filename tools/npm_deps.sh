#!/usr/bin/env bash
# Installs the web tests' npm packages from the committed lock file, when they are missing
# or the lock file changed since.
set -euo pipefail
cd "$(dirname "$0")/../tests/web"
if [ ! -f node_modules/.package-lock.json ] || ! cmp -s <(sed -n '/"packages"/,$p' package-lock.json | grep -v '^    "": {' ) <(sed -n '/"packages"/,$p' node_modules/.package-lock.json | grep -v '^    "": {') 2>/dev/null; then
    npm ci --no-audit --no-fund --loglevel=error
fi
