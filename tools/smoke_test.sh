#!/usr/bin/env bash
# Smoke test of the real program in an X display (Xvfb): the window opens, the title is
# drawn, a click on the start button like a person's shows the level select, and closing
# the window ends the program with status 0.
# Usage: tools/smoke_test.sh BUILD_DIR
# Needs: xvfb, xdotool, imagemagick, x11-utils (tools/deps.sh --test installs them).
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
repo=$(cd "$(dirname "$0")/.." && pwd)
game=$(cd "$1" && pwd)/fourchambers
[ -x "$game" ] || { echo "smoke test: no program at $game" >&2; exit 1; }
for tool in Xvfb xdotool import convert compare python3; do
    command -v "$tool" >/dev/null || { echo "smoke test: '$tool' is missing" >&2; exit 1; }
done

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
fail() {
    echo "smoke test: FAILED: $*" >&2
    [ -s "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
    exit 1
}

# A free display: Xvfb picks the number and writes it once it accepts clients.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"

# The start button's centre in stage units, from the title screen's content.
read -r start_x start_y < <(python3 - "$repo/content" <<'PY'
import json, re, sys
from pathlib import Path

def strip_comments(text):
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1]); i = j + 1
        elif text.startswith('//', i):
            i = text.find('\n', i) if '\n' in text[i:] else n
        elif text.startswith('/*', i):
            i = text.index('*/', i) + 2
        else:
            out.append(c); i += 1
    return ''.join(out)

content = Path(sys.argv[1])
symbols = {}
for f in sorted((content / 'symbols').glob('*.json')):
    symbols.update(json.loads(strip_comments(f.read_text()))['symbols'])

def size(art):
    head = (content / 'art' / (art + '.svg')).read_text()[:400]
    w = re.search(r'\bwidth="([\d.]+)"', head).group(1)
    h = re.search(r'\bheight="([\d.]+)"', head).group(1)
    return float(w), float(h)

ox = oy = 0.0
for p in symbols['MainGame']['children']:
    if p.get('inline') == 'screen_title':
        ox, oy = p.get('x', 0), p.get('y', 0)
btn = next(p for p in symbols['screen_title']['children'] if p.get('name') == 'startbtn')
pic = next(p for p in symbols[btn['symbol']]['children'] if 'picture' in p)
w, h = size(pic['picture'])
sx = btn.get('scaleX', btn.get('scale', 1)); sy = btn.get('scaleY', btn.get('scale', 1))
cx = ox + btn.get('x', 0) + (pic.get('x', 0) + w / 2) * sx
cy = oy + btn.get('y', 0) + (pic.get('y', 0) + h / 2) * sy
print(round(cx), round(cy))
PY
) || fail "cannot read the start button's place from the content"

# The game, with a fresh home folder so its save goes there.
home="$work/home"
mkdir -p "$home"
HOME="$home" XDG_DATA_HOME="$home/.local/share" "$game" > "$work/game.log" 2>&1 &
game_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Four Chambers$' | head -n1) ||
    fail "the window did not appear within 20 s"
[ -n "$window" ] || fail "the window did not appear within 20 s"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 720 ] || fail "window is ${WIDTH}x${HEIGHT}, not 1280x720"

# Waits up to $1 seconds until the screen satisfies the test named $2; the last shot is $3.
colours() { convert "$1" -format '%k' info:; }
changed_pixels() { compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1 || true; }
title_drawn() { [ "$(colours "$1")" -gt 50 ]; }
level_select_shown() { [ "$(changed_pixels "$work/title.png" "$1" | cut -d' ' -f1)" -gt 46080 ]; }
wait_for_screen() {
    local seconds=$1 test=$2 shot=$3
    for _ in $(seq $((seconds * 5))); do
        kill -0 "$game_pid" 2>/dev/null || fail "the game exited early"
        import -window root "$shot"
        "$test" "$shot" && return 0
        sleep 0.2
    done
    return 1
}

wait_for_screen 10 title_drawn "$work/title.png" ||
    fail "the title is not drawn (only $(colours "$work/title.png") colours on screen)"
echo "title drawn: $(colours "$work/title.png") colours"

xdotool mousemove --sync $((X + start_x)) $((Y + start_y)) click 1
wait_for_screen 10 level_select_shown "$work/levels.png" ||
    fail "the start button at ($start_x, $start_y) did not change the screen" \
        "($(changed_pixels "$work/title.png" "$work/levels.png") pixels changed)"
echo "start button clicked: $(changed_pixels "$work/title.png" "$work/levels.png") pixels changed"

# Fullscreen after shrinking the window, with no window manager on this display: the picture
# must cover the whole screen (the lower right quarter too), not stay at the old size.
xdotool windowsize --sync "$window" 640 360
sleep 0.5
xdotool key --window "$window" F11
quarter_drawn() { [ "$(convert "$1" -crop 640x360+640+360 -format '%k' info:)" -gt 50 ]; }
wait_for_screen 10 quarter_drawn "$work/fullscreen.png" ||
    fail "after F11 the lower right quarter of the screen is not drawn"
echo "fullscreen after a shrink covers the screen"
xdotool key --window "$window" F11
sleep 0.5

# Close the window as a window manager would: WM_DELETE_WINDOW, which SDL turns into a quit.
python3 - "$window" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary('libX11.so.6')
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                         ctypes.c_void_p]
x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                ('message_type', ctypes.c_ulong), ('format', ctypes.c_int),
                ('data', ctypes.c_long * 5), ('pad', ctypes.c_long * 24)]

d = x.XOpenDisplay(None)
if not d:
    sys.exit('cannot open the display')
e = ClientMessage(type=33, window=int(sys.argv[1]), format=32)  # 33: ClientMessage
e.message_type = x.XInternAtom(d, b'WM_PROTOCOLS', 0)
e.data[0] = x.XInternAtom(d, b'WM_DELETE_WINDOW', 0)
x.XSendEvent(d, e.window, 0, 0, ctypes.byref(e))
x.XFlush(d)
x.XCloseDisplay(d)
PY

for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not exit within 10 s of closing its window"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"
echo "window closed: the game exited with status 0"
echo "smoke test passed"
