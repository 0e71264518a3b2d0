#!/usr/bin/env bash
# Installs the Debian packages the game needs (when run as root), or says which are missing.
# Usage: tools/deps.sh [--test | --web]
#   --web   also what the web build needs: emscripten, node and npm
#   --test  also the test tools: Xvfb and friends, the web build with chromium, and librsvg
#           (the reference the desktop's pictures are compared with)
set -euo pipefail
pkgs=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
      libsdl2-mixer-dev libzstd-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev)
# The page is finished with fonts cut to WOFF2, icons drawn from SVG and files precompressed.
web=(emscripten fonttools python3-brotli woff2 brotli librsvg2-bin)
# node and npm may come from elsewhere than Debian: only a missing command asks for them.
command -v node > /dev/null || web+=(nodejs)
command -v npm > /dev/null || web+=(npm)
case "${1:-}" in
    --test) pkgs+=(xvfb xauth xdotool imagemagick x11-utils time python3 chromium librsvg2-dev
                   "${web[@]}") ;;
    --web) pkgs+=("${web[@]}") ;;
esac
missing=()
for p in "${pkgs[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
