#!/usr/bin/env bash
# The real game in a virtual X display, played with the keyboard: boot, title, versus on the
# select screen (both sides on the keyboard, so one key press picks for both), the duel screen
# and the first seconds of a fight, with a picture of each; Escape ends it.
# Usage: frontend_window.sh BUILD_DIR SOURCE_DIR [SHOT_DIR]
set -euo pipefail

build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
game="$build_dir/quelvar"
standin="$build_dir/quelvar-standin"
for tool in Xvfb xdpyinfo xdotool python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "frontend_window: '$tool' is missing; 'make deps' installs it" >&2
        exit 1
    fi
done
for exe in "$game" "$standin"; do
    [ -x "$exe" ] || { echo "frontend_window: $exe has not been built" >&2; exit 1; }
done

source "$source_dir/tests/smoke/lib/game_window.sh"

work=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$work"' EXIT
shots=${3:-$work/shots}
mkdir -p "$shots" "$work/fb"
"$standin" "$work" >/dev/null
cd "$work"

# The default settings with side 2 on the keyboard too.
source "$source_dir/tests/smoke/lib/settings_file.sh"
write_settings Quelvar.ini 0 1 || { echo "frontend_window: bad settings file" >&2; exit 1; }

export SDL_AUDIODRIVER=dummy

# Xvfb keeps its screen in an XWD file; this turns a copy of it into a PNG.
cat >xwd2png.py <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
f = struct.unpack('>25I', data[:100])
header, depth, width, height, bpp, stride, ncolors = f[0], f[3], f[4], f[5], f[11], f[12], f[19]
if depth != 24 or bpp != 32:
    sys.exit('unexpected screen format %d/%d' % (depth, bpp))
pixels = data[header + 12 * ncolors:]
rows = b''.join(b'\0' + bytes(v for x in range(width) for v in
                              (pixels[y * stride + 4 * x + 2], pixels[y * stride + 4 * x + 1],
                               pixels[y * stride + 4 * x])) for y in range(height))
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')
open(sys.argv[2], 'wb').write(png)
# Whether the picture shows more than two colours (the boot screen may still be black), and
# the box that holds every pixel that is not black.
kind = 'colourful' if len(set(pixels[:stride * height])) > 3 else 'plain'
lit = lambda x, y: any(pixels[y * stride + 4 * x + c] > 8 for c in range(3))
cols = [x for x in range(width) if any(lit(x, y) for y in range(0, height, 4))]
rows = [y for y in range(height) if any(lit(x, y) for x in range(0, width, 4))]
box = (cols[0], rows[0], cols[-1], rows[-1]) if cols and rows else (0, 0, -1, -1)
print(kind, *box)
PY

# Whether a screen shows a whole scene: more than a few colours, and something lit on each
# edge of the picture's place (a fade between scenes leaves the edges black for a while).
cat >scene_lit.py <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
f = struct.unpack('>25I', data[:100])
header, width, height, stride, ncolors = f[0], f[4], f[5], f[12], f[19]
pixels = data[header + 12 * ncolors:]
lit = lambda x, y: any(pixels[y * stride + 4 * x + c] > 8 for c in range(3))
whole = (len(set(pixels[-1000000:])) >= 4 and
         any(lit(x, 0) for x in range(160, 1120, 4)) and any(lit(x, height - 1) for x in range(160, 1120, 4)) and
         any(lit(160, y) for y in range(0, height, 4)) and any(lit(1119, y) for y in range(0, height, 4)))
sys.exit(0 if whole else 1)
PY

fail() {
    echo "frontend_window: $1; the game said:" >&2
    cat game.out >&2 || true
    describe_virtual_display >&2
    exit 1
}
# A bare X server (no window manager) larger than the picture and of another shape: the
# game gets no full-screen window from it and must still show the whole picture, scaled up
# with its aspect kept: 960 x 720 in the middle of the 1280 x 720 screen.
start_virtual_display -screen 0 1280x720x24 -fbdir "$work/fb" ||
    { echo "frontend_window: no virtual display" >&2; exit 1; }

# A key or a picture that goes astray is no failure of its own: the pictures are judged below.
set +e
"$game" >game.out 2>&1 &
pid=$!
shot() { cp "$work/fb/Xvfb_screen0" "$shots/$1.xwd"; }
# A picture of a scene, not of the black of a fade between scenes: on a slow machine (the
# sanitizer build) the scene may come a little later than the sleeps allow for.
lit() { python3 scene_lit.py "$1"; }
shot_lit() {
    for i in $(seq 1 40); do
        shot "$1"
        lit "$shots/$1.xwd" && return 0
        sleep 0.2
    done
}
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.15; }
window=$(wait_for_window)
[ -n "$window" ] || { kill $pid; wait $pid; fail "no game window"; }
xdotool windowfocus "$window" 2>/dev/null || true
sleep 1; shot 1-boot
sleep 5; shot_lit 2-title
key Down; key Down; key z            # versus
sleep 1.5; shot_lit 3-select
key Down; key Left; key Up; key Down; key z   # both cursors (from slots 0 and 1) to slot 5, one pick
sleep 2; shot_lit 4-select-picked
sleep 3; shot_lit 5-versus-screen
sleep 3; shot_lit 6-fight
sleep 2; shot_lit 7-fight
escape_until_ended $pid || { kill $pid; wait $pid; fail "the game did not end after Escape"; }
wait $pid
status=$?
set -e
[ $status -eq 0 ] || fail "exit code $status after Escape, not 0"
stop_virtual_display
for xwd in "$shots"/*.xwd; do
    read -r kind box < <(python3 xwd2png.py "$xwd" "${xwd%.xwd}.png") ||
        { echo "frontend_window: $xwd: bad picture" >&2; exit 1; }
    rm "$xwd"
    case "$xwd" in
        *-boot.xwd) ;;
        *)
            [ "$kind" = colourful ] || { echo "frontend_window: ${xwd%.xwd}.png shows nothing" >&2; exit 1; }
            [ "$box" = "160 0 1119 719" ] ||
                { echo "frontend_window: ${xwd%.xwd}.png shows the picture at $box, not whole at 160 0 1119 719" >&2; exit 1; }
            ;;
    esac
done
# The forced end is the last line of the log.
tail -c 19 Quelvar.log | od -An -tx1 | tr -s ' \n' ' ' | grep -q '8b ad 90 a7 8f 49 97 b9 82 b5 82 dc 82 b5 82 bd 81 42 0a' ||
    { echo "frontend_window: no forced-end line in Quelvar.log" >&2; exit 1; }
echo "frontend_window: ok ($(ls "$shots" | wc -l) pictures in $shots)"
