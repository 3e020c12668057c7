#!/usr/bin/env bash
# The last step of `make play`: the game's data written afresh into the run folder, then the game
# started there. The run folder lies outside the build folders, so what the player's runs leave
# in it (Quelvar.ini with the unlocks and keys, Quelvar.log, replay/) survives `make clean`.
# Usage: play.sh BUILD_DIR RUN_DIR; the game's exit code is this script's.
set -euo pipefail

build=$(cd "$1" && pwd)
run=$2
mkdir -p "$run"

# The player's files of the time when the game ran inside the build folder come along once.
old="$build/game"
if [ ! -e "$run/Quelvar.ini" ] && [ -f "$old/Quelvar.ini" ]; then
    echo "play: taking Quelvar.ini, Quelvar.log and replay/ from $old into $run"
    cp -p "$old/Quelvar.ini" "$run/"
    [ ! -f "$old/Quelvar.log" ] || cp -p "$old/Quelvar.log" "$run/"
    [ ! -d "$old/replay" ] || cp -Rp "$old/replay" "$run/"
fi

# Half a second; it also mends data a crash or a hand has damaged.
"$build/quelvar-standin" "$run" >/dev/null
cd "$run"
exec "$build/quelvar"
