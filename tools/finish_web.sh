#!/usr/bin/env bash
# Finishes the built page for phones and slow networks: the fonts cut down to the characters
# the game can show and served as WOFF2, the app's icons and manifest, the service worker that
# keeps the page for offline play (its cache named after this build), and every file
# precompressed (brotli and gzip) for a static host to serve with Content-Encoding.
# Usage: tools/finish_web.sh WEB_DIR    (build_web.sh runs it)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
web=$1
for tool in pyftsubset brotli gzip rsvg-convert; do
    command -v "$tool" > /dev/null || { echo "finish_web: '$tool' is missing" >&2; exit 1; }
done

# Fonts: Latin letters, punctuation and the arrows; every text of the game is among them.
chars="U+0020-007E,U+00A0-00FF,U+0152-0153,U+2010-2027,U+2030-203A,U+20AC,U+2190-2193,U+2122"
for ttf in "$repo"/content/fonts/*.ttf; do
    name=$(basename "$ttf" .ttf)
    out="$web/content/fonts/$name.woff2"
    if [ ! -s "$out" ] || [ "$ttf" -nt "$out" ] || [ "$0" -nt "$out" ]; then
        pyftsubset "$ttf" --unicodes="$chars" --flavor=woff2 --output-file="$out" \
            --layout-features='*' --no-hinting --desubroutinize
    fi
    rm -f "$web/content/fonts/$name.ttf"
done

# The app's icons, drawn from the game's art, and its manifest.
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" "$repo/platform/web/app_icon.svg" -o "$web/icon-$size.png"
done
cp "$repo/platform/web/manifest.webmanifest" "$web/"

# The service worker: the list of the build's files and a cache name made from their bytes,
# so a new build fills a cache of its own and never serves a mix of two.
files=$(cd "$web" && find . -type f ! -name '*.br' ! -name '*.gz' ! -name 'sw.js' \
        ! -name '*.map' | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$web" && printf '%s\n' $files | xargs sha256sum | sha256sum | cut -c1-16)
{
    echo "// Made by tools/finish_web.sh for one build of the page."
    echo "const BUILD = 'fourchambers-$version';"
    printf 'const FILES = [\n'
    for f in $files; do printf "  '%s',\n" "$f"; done
    printf '];\n'
    cat "$repo/platform/web/sw.js"
} > "$web/sw.js"

# Precompressed beside each file (a host serves the one the browser accepts).
find "$web" -type f \( -name '*.html' -o -name '*.js' -o -name '*.wasm' -o -name '*.data' \
     -o -name '*.json' -o -name '*.svg' -o -name '*.webmanifest' -o -name '*.css' \
     -o -name '*.txt' \) -print0 |
    while IFS= read -r -d '' f; do
        if [ ! -s "$f.br" ] || [ "$f" -nt "$f.br" ]; then
            brotli -f -q 11 -o "$f.br" "$f"
            gzip -f -9 -k -n "$f"
        fi
    done
echo "web page finished: build $version"
