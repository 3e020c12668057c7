#!/usr/bin/env bash
# The real game in a virtual X display, started in an empty folder: Escape ends it, and the
# default settings file and one exit-log line are left behind.
# Usage: game_window.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build_dir=$(cd "$1" && pwd)
game="$build_dir/quelvar"

for tool in xvfb-run xdotool od; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "game_window: '$tool' is missing; 'make deps' installs it" >&2
        exit 1
    fi
done
if [ ! -x "$game" ]; then
    echo "game_window: $game has not been built" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# No sound card on a test machine; the game reads no variable itself, SDL does.
export SDL_AUDIODRIVER=dummy

# Inside the display: start the game, then hold Escape for a moment, again and again, until it
# has ended or 60 seconds have passed.
driver='
game=$1
"$game" >game.out 2>&1 &
pid=$!
deadline=$((SECONDS + 60))
while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
    sleep 1
    window=$(xdotool search --name "^Quelvar$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] || continue
    xdotool windowfocus "$window" 2>/dev/null || true
    xdotool keydown Escape; sleep 0.2; xdotool keyup Escape
done
if kill -0 "$pid" 2>/dev/null; then
    echo "game_window: the game did not end within 60 s" >&2
    kill "$pid"
    exit 1
fi
wait "$pid"
'
status=0
timeout 120 xvfb-run -a bash -c "$driver" driver "$game" || status=$?
if [ $status -ne 0 ]; then
    echo "game_window: the run failed with status $status; game output:" >&2
    cat game.out >&2 || true
    exit 1
fi

hex() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# The default settings file, 166 bytes.
masks="08 00 00 00 01 00 00 00 02 00 00 00 04 00 00 00 10 00 00 00 20 00 00 00 40 00 00 00 80 00 00 00"
masks="$masks 00 01 00 00 00 02 00 00 00 04 00 00 00 08 00 00 00 10 00 00 00 20 00 00"
expected_ini="01 00 01 01 01 01 00 00 01 00 01 01 01 01 01 01 01 01 01 01"
expected_ini="$expected_ini 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
expected_ini="$expected_ini 01 01 01 01 0a 00 00 00 00 10 00 00 $masks 01 00 00 00 $masks"
if [ ! -f Quelvar.ini ] || [ "$(hex Quelvar.ini)" != "$expected_ini" ]; then
    echo "game_window: Quelvar.ini is not the default settings file" >&2
    [ -f Quelvar.ini ] && hex Quelvar.ini >&2
    exit 1
fi

# One line: "YYYY/MM/DD hh:mm:ss" and a full-width '>' in Shift JIS, then the forced-end message.
digit='3[0-9]'
stamp="$digit $digit $digit $digit 2f $digit $digit 2f $digit $digit 20 $digit $digit 3a $digit $digit 3a $digit $digit 81 84"
forced="8b ad 90 a7 8f 49 97 b9 82 b5 82 dc 82 b5 82 bd 81 42 0a"
if [ ! -f Quelvar.log ] || ! [[ "$(hex Quelvar.log)" =~ ^$stamp\ $forced$ ]]; then
    echo "game_window: Quelvar.log does not hold the forced-end line" >&2
    [ -f Quelvar.log ] && hex Quelvar.log >&2
    exit 1
fi
echo "game_window: ok"
