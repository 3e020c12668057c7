#!/usr/bin/env bash
# quelvar-sim game through the title into the replay menu: a versus match of pim against pim is
# recorded into slot 5 and the game comes back to the replay menu; a second run finds slot 5
# listed with its two fighters and plays it back to its end, back in the replay menu again. Both
# sides are on the keyboard (a prepared settings file), so both pick with the same keys.
# Usage: sim_replay_menu.sh BUILD_DIR SOURCE_DIR [PICTURE_DIR]
set -euo pipefail

sim="$(cd "$1" && pwd)/quelvar-sim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots="${3:-$work/shots}"
mkdir -p "$shots"
shots="$(cd "$shots" && pwd)"
"$(cd "$1" && pwd)/quelvar-standin" "$work" >/dev/null

fail() { echo "sim_replay_menu: $*" >&2; exit 1; }
run() {
    local expected="$1"; shift
    local line
    line=$("$sim" game --data "$work" --seed 7 "$@" | grep '^exit=' | sed 's/ frames=.*//')
    [ "$line" = "$expected" ] || fail "unexpected '$line' (wanted '$expected')"
}
settings() {
    python3 - "$work/Quelvar.ini" <<'PY'
import struct, sys
data = bytes([1, 0, 1, 1, 1, 1, 0, 0, 1, 0] + [1] * 10 + [0] * 18) + bytes([1, 1, 1, 1, 10, 0, 0, 0])
masks = [0x8, 0x1, 0x2, 0x4] + [0x10 << n for n in range(10)]
for device in (0x1000, 0x1000):
    data += struct.pack('<i', device) + b''.join(struct.pack('<I', m) for m in masks)
open(sys.argv[1], 'wb').write(data)
PY
}

# Title item 4; record mode; slot 5. On the select screen side 1 starts on fighter 0 and side 2
# on fighter 1: down brings side 2 to pim (5), who takes it; left brings side 1 from 4 to pim.
# A few moves and attacks, then the recording runs to its end.
settings
run "exit=0 scene=4" --frames 16000 \
    --press 200:down --press 202:down --press 204:down --press 206:down --shot 207:"$shots/title-replay.png" \
    --press 208:z --shot 265:"$shots/replay-menu.png" --press 270:z \
    --press 272:down --press 274:down --press 276:down --press 278:down --press 280:down \
    --shot 281:"$shots/replay-record-slots.png" --press 282:z \
    --press 350:down --press 352:z --press 354:left --press 356:z --shot 360:"$shots/replay-select.png" \
    --hold 900-1100:right --press 1105:z --press 1125:x --press 1145:c --press 1165:z --hold 1200-1300:left \
    --shot 1170:"$shots/replay-recording.png"
[ "$(stat -c %s "$work/replay/data05.rep")" -eq 43220 ] || fail "slot 5 was not written whole"
header=$(od -An -tx1 -N10 "$work/replay/data05.rep" | tr -d ' \n')
[ "$header" = "05000000050000000100" ] || fail "slot 5 holds '$header', not pim (colour 1) against pim (colour 0)"

# Play mode; slot 5, listed with its two fighters; played to its end.
settings
run "exit=0 scene=4" --frames 16000 \
    --press 200:down --press 202:down --press 204:down --press 206:down --press 208:z \
    --press 270:down --press 272:z --press 274:down --press 276:down --press 278:down --press 280:down \
    --press 282:down --shot 283:"$shots/replay-play-slots.png" --press 284:z --shot 1170:"$shots/replay-playback.png" \
    --scene-shots "$work/scenes"
# The scenes of the second run, in order: the playback went through the pre-fight scene and the
# battle and came back to the replay menu.
order=$(ls "$work/scenes" | sed -E 's/^[0-9]+-([a-z-]+)-[0-9]+\.png$/\1/' | uniq | tr '\n' ' ')
[ "$order" = "boot title replay-menu pre-fight battle replay-menu " ] || fail "scenes of the playback: $order"

for shot in title-replay replay-menu replay-record-slots replay-select replay-recording replay-play-slots \
    replay-playback; do
    [ -s "$shots/$shot.png" ] || fail "$shot.png was not written"
done
echo "sim_replay_menu: ok"
