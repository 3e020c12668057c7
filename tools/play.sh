#!/usr/bin/env bash
# The last step of `make play`: the game's data written afresh into the run folder, then the game
# started there. The run folder lies outside the build folders, so what the player's runs leave
# in it (Quelvar.ini with the unlocks and keys, Quelvar.log, replay/) survives `make clean`.
# Usage: play.sh BUILD_DIR RUN_DIR; the game's exit code is this script's.
set -euo pipefail

build=$(cd "$1" && pwd)
run=$2
mkdir -p "$run"

# The player's files of the time when the game ran inside the build folder come along once, and
# only into a run folder with none of its own, never over a file. The mark lies beside the old
# files: it goes with them at `make clean`, and stays when the run folder is deleted to start afresh.
old="$build/game"
mark="$old/.taken-into-play"
# One old file or folder into the run folder. A link there is the player's: it stays as it is and
# nothing is copied through it, as its target may not be there or may not be meant for these
# files. What is not taken stays beside the mark, and the game starts all the same.
take() {
    local name=$1 what=$2 flags=$3 gone=""
    if [ -L "$run/$name" ]; then
        [ -e "$run/$name" ] || gone=", which is not there"
        echo "play: $run/$name links to $(readlink "$run/$name")$gone; $what stays in $old," \
            "as nothing is copied through a link" >&2
    elif ! cp "$flags" "$old/$name" "$run/"; then
        echo "play: $what was not taken (above); it stays in $old" >&2
    fi
}
if [ -f "$old/Quelvar.ini" ] && [ ! -e "$mark" ]; then
    if [ -e "$run/Quelvar.ini" ] || [ -L "$run/Quelvar.ini" ] || [ -e "$run/Quelvar.log" ] ||
        [ -n "$(ls -A "$run/replay" 2>/dev/null)" ]; then
        echo "play: $run has player files of its own; the old ones stay in $old"
    else
        echo "play: taking Quelvar.ini, Quelvar.log and replay/ from $old into $run"
        take Quelvar.ini "the old settings file" -pn
        [ ! -f "$old/Quelvar.log" ] || take Quelvar.log "the old log" -pn
        [ ! -d "$old/replay" ] || take replay "the old replay folder" -Rpn
    fi
    echo "$run" >"$mark" || true
fi
if [ -L "$run/Quelvar.ini" ] && [ ! -e "$run/Quelvar.ini" ]; then
    echo "play: $run/Quelvar.ini links to $(readlink "$run/Quelvar.ini"), which is not there;" \
        "the game starts from the default settings" >&2
fi

# Half a second; it also mends data a crash or a hand has damaged. A file the tool may not
# replace keeps what it held, and the game checks every file it loads, so the game starts anyway.
"$build/quelvar-standin" "$run" >/dev/null ||
    echo "play: some of the data was not written (above); the game starts with what is there" >&2
cd "$run"
exec "$build/quelvar"
