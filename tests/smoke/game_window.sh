#!/usr/bin/env bash
# The real game in a virtual X display, started in an empty folder: it says on stderr which data
# is missing and how to get it, runs until it first needs an archive, and ends by itself through
# its failed-check path with exit code 3, leaving the default settings file and one exit-log
# line behind.
# Usage: game_window.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build_dir=$(cd "$1" && pwd)
game="$build_dir/quelvar"

for tool in xvfb-run od; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "game_window: '$tool' is missing; 'make deps' installs it" >&2
        exit 1
    fi
done
if [ ! -x "$game" ]; then
    echo "game_window: $game has not been built" >&2
    exit 1
fi

work=$(cd "$(mktemp -d)" && pwd -P)  # as the game sees it, links resolved
trap 'rm -rf "$work"' EXIT
cd "$work"

# No sound card on a test machine; the game reads no variable itself, SDL does.
export SDL_AUDIODRIVER=dummy

# Inside the display: start the game and wait, at most 60 seconds, for it to end by itself.
driver='
game=$1
status=0
timeout 60 "$game" >game.out 2>&1 || status=$?
echo $status >game.status
'
status=0
timeout 120 xvfb-run -a bash -c "$driver" driver "$game" || status=$?
game_status=$(cat game.status 2>/dev/null || echo none)
if [ $status -ne 0 ] || [ "$game_status" != 3 ]; then
    echo "game_window: the run failed (display $status, game $game_status); game output:" >&2
    cat game.out >&2 || true
    exit 1
fi
expect_said() {
    grep -qF -- "$1" game.out || { echo "game_window: the game did not say '$1'; it said:" >&2; cat game.out >&2; exit 1; }
}
expect_said "quelvar: the game's data is not in this folder ($work): missing dat/ and 2 more."
expect_said "\`make play\` builds the game, writes the data into play/ and starts it there, and \`quelvar-standin DIR\`"
expect_said "quelvar: dat/tit.bin cannot be read (No such file or directory); run \`make play\` again to write the game's data afresh"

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

# One line: "YYYY/MM/DD hh:mm:ss" and a full-width '>' in Shift JIS, then the failed-check message.
digit='3[0-9]'
stamp="$digit $digit $digit $digit 2f $digit $digit 2f $digit $digit 20 $digit $digit 3a $digit $digit 3a $digit $digit 81 84"
fatal="97 5c 91 7a 8a 4f 82 cc 8f 88 97 9d 82 aa 8d 73 82 ed 82 ea 82 e6 82 a4 82 c6 82 b5 82 dc 82 b5 82 bd 81 42 0a"
if [ ! -f Quelvar.log ] || ! [[ "$(hex Quelvar.log)" =~ ^$stamp\ $fatal$ ]]; then
    echo "game_window: Quelvar.log does not hold the failed-check line" >&2
    [ -f Quelvar.log ] && hex Quelvar.log >&2
    exit 1
fi
echo "game_window: ok"
