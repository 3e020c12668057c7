#!/usr/bin/env bash
# quelvar-sim game: a scripted run through the boot screen, ended by Escape.
# Usage: sim_game.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

sim="$(cd "$1" && pwd)/quelvar-sim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The title after the boot screen loads its archives: run on the stand-in set.
"$(cd "$1" && pwd)/quelvar-standin" "$work" >/dev/null

out=$("$sim" game --data "$work" --frames 400 --press 200:escape --shot 150:"$work/boot.bmp" --seed 7)
last=$(printf '%s\n' "$out" | tail -n 1)
# Escape pressed in frame 200 is seen at the start of frame 201, the last one run.
if [ "$last" != "exit=4 scene=3 frames=202" ]; then
    echo "sim_game: unexpected last line '$last'" >&2
    exit 1
fi
for file in Quelvar.ini Quelvar.log boot.bmp; do
    [ -s "$work/$file" ] || { echo "sim_game: $file was not written" >&2; exit 1; }
done
[ "$(stat -c %s "$work/Quelvar.ini")" -eq 166 ] || { echo "sim_game: Quelvar.ini is not 166 bytes" >&2; exit 1; }

# Bad arguments are refused with exit code 2.
if "$sim" game --frames 3 --press 1:nokey >/dev/null 2>&1; then
    echo "sim_game: an unknown key was accepted" >&2
    exit 1
fi
echo "sim_game: ok"
