#!/usr/bin/env bash
# The real game in a virtual X display. Started in an empty folder, it says once where the data
# should be and how to get it, and ends as a failed start-up (exit code 1) before its window
# opens, writing nothing into that folder. Started in a folder with the data and no settings
# file, it runs until Escape and leaves the default settings file and one exit-log line behind.
# Usage: game_window.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build_dir=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
game="$build_dir/quelvar"
standin="$build_dir/quelvar-standin"

for tool in Xvfb xdpyinfo xdotool od; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "game_window: '$tool' is missing; 'make deps' installs it" >&2
        exit 1
    fi
done
for exe in "$game" "$standin"; do
    [ -x "$exe" ] || { echo "game_window: $exe has not been built" >&2; exit 1; }
done
source "$source_dir/tests/smoke/lib/game_window.sh"

scratch=$(mktemp -d)
trap 'stop_virtual_display; rm -rf "$scratch"' EXIT
empty=$(cd "$scratch" && mkdir empty && cd empty && pwd -P)  # as the game sees it, links resolved
data="$scratch/data"
mkdir "$data"
"$standin" "$data" >/dev/null

# No sound card on a test machine; the game reads no variable itself, SDL does.
export SDL_AUDIODRIVER=dummy

fail() {
    echo "game_window: $1; the game said:" >&2
    cat "$scratch/$2.out" >&2 || true
    describe_virtual_display >&2
    exit 1
}
start_virtual_display -screen 0 1280x1024x24 || { echo "game_window: no virtual display" >&2; exit 1; }

# The game in the empty folder, then in the data folder until Escape.
status=0
(cd "$empty" && timeout 60 "$game") >"$scratch/empty.out" 2>&1 || status=$?
echo $status >"$scratch/empty.status"
(cd "$data" && exec "$game") >"$scratch/data.out" 2>&1 &
pid=$!
data_end=""
if [ -z "$(wait_for_window)" ]; then
    data_end="its window did not open"
else
    sleep 2
    if escape_until_ended $pid; then
        status=0
        wait $pid || status=$?
        [ $status -eq 0 ] || data_end="exit code $status after Escape, not 0"
    else
        data_end="it still ran after Escape"
    fi
fi
if [ -n "$data_end" ]; then
    kill $pid 2>/dev/null || true
    wait $pid || true
fi

# The empty folder: exit code 1, the two lines of one message, and nothing written.
[ "$(cat "$scratch/empty.status")" = 1 ] || fail "exit code $(cat "$scratch/empty.status") in an empty folder, not 1" empty
said=$(cat "$scratch/empty.out")
expected="quelvar: the game's data is not in this folder ($empty): missing dat/, wav/ and music/.
quelvar: start it in the folder that holds dat/, wav/ and music/; \`make play\` builds the game, writes the data into play/ and starts it there, and \`quelvar-standin DIR\` writes a stand-in data set into DIR."
[ "$said" = "$expected" ] || fail "not the one message about the missing data" empty
[ -z "$(ls -A "$empty")" ] || fail "the empty folder got $(ls -A "$empty" | tr '\n' ' ')" empty

# The data folder: Escape ends the run (exit code 0).
[ -z "$data_end" ] || fail "$data_end" data

hex() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# The default settings file, 166 bytes.
masks="08 00 00 00 01 00 00 00 02 00 00 00 04 00 00 00 10 00 00 00 20 00 00 00 40 00 00 00 80 00 00 00"
masks="$masks 00 01 00 00 00 02 00 00 00 04 00 00 00 08 00 00 00 10 00 00 00 20 00 00"
expected_ini="01 00 01 01 01 01 00 00 01 00 01 01 01 01 01 01 01 01 01 01"
expected_ini="$expected_ini 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
expected_ini="$expected_ini 01 01 01 01 0a 00 00 00 00 10 00 00 $masks 01 00 00 00 $masks"
if [ ! -f "$data/Quelvar.ini" ] || [ "$(hex "$data/Quelvar.ini")" != "$expected_ini" ]; then
    echo "game_window: Quelvar.ini is not the default settings file" >&2
    [ -f "$data/Quelvar.ini" ] && hex "$data/Quelvar.ini" >&2
    exit 1
fi

# One line: "YYYY/MM/DD hh:mm:ss" and a full-width '>' in Shift JIS, then the forced-end message.
digit='3[0-9]'
stamp="$digit $digit $digit $digit 2f $digit $digit 2f $digit $digit 20 $digit $digit 3a $digit $digit 3a $digit $digit 81 84"
forced="8b ad 90 a7 8f 49 97 b9 82 b5 82 dc 82 b5 82 bd 81 42 0a"
if [ ! -f "$data/Quelvar.log" ] || ! [[ "$(hex "$data/Quelvar.log")" =~ ^$stamp\ $forced$ ]]; then
    echo "game_window: Quelvar.log does not hold the forced-end line" >&2
    [ -f "$data/Quelvar.log" ] && hex "$data/Quelvar.log" >&2
    exit 1
fi
echo "game_window: ok"
