#!/usr/bin/env bash
# Installs the web tests' npm packages from the committed lock file, when they are missing
# or the lock file changed since the last install.
set -euo pipefail
cd "$(dirname "$0")/../tests/web"
stamp=node_modules/.installed-from-lock
if ! cmp -s package-lock.json "$stamp" 2>/dev/null; then
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json "$stamp"
fi
