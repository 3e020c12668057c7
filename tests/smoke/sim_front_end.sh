#!/usr/bin/env bash
# quelvar-sim game through the front end: boot, title, versus with pim against pim on the select
# screen (both sides on the keyboard), the duel screen, a fight the computer plays for side 1,
# the winner's quote and back to the select screen; a picture of every scene.
# Usage: sim_front_end.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build_dir=$(cd "$1" && pwd)
source "$(cd "$2" && pwd)/tests/smoke/lib/settings_file.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build_dir/quelvar-standin" "$work" >/dev/null
write_settings "$work/Quelvar.ini" 0 1

# Title: down twice to versus. Select: down, left, up, down brings both cursors (from slots 0
# and 1) to slot 5; z picks for both. Then z every 50 frames outside battles.
out=$("$build_dir/quelvar-sim" game --data "$work" --frames 16000 --seed 5 --scene-shots "$work/shots" \
    --press 300:down --press 304:down --press 310:z \
    --press 400:down --press 404:left --press 408:up --press 412:down --press 416:z \
    --cpu1 on --tap 700:50:z)
last=$(printf '%s\n' "$out" | tail -n 1)
[[ "$last" == "exit=0 "* ]] || { echo "sim_front_end: unexpected end '$last'" >&2; exit 1; }
scenes=$(ls "$work/shots" | sed 's/^[0-9]*-//; s/-[0-9]*\.png$//' | uniq | tr '\n' ' ')
case "$scenes" in
    "boot title select pre-fight battle after-match select pre-fight "*) ;;
    *) echo "sim_front_end: scenes seen: $scenes" >&2; exit 1 ;;
esac
echo "sim_front_end: ok"
