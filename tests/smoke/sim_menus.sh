#!/usr/bin/env bash
# quelvar-sim game through the title into the menu scenes, with pictures: the options (CPU level,
# rounds and side 1's B changed, then the game left through the title's exit item: the settings
# file holds the new values); the gallery and the extras scene (everything unlocked by a prepared
# settings file); the replay menu (a pim against pim match recorded into slot 5, then listed and
# played back in a second run).
# Usage: sim_menus.sh BUILD_DIR SOURCE_DIR [PICTURE_DIR]
set -euo pipefail

sim="$(cd "$1" && pwd)/quelvar-sim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots="${3:-$work/shots}"
mkdir -p "$shots"
shots="$(cd "$shots" && pwd)"
"$(cd "$1" && pwd)/quelvar-standin" "$work" >/dev/null

fail() { echo "sim_menus: $*" >&2; exit 1; }
# Runs the game; the "exit=" line must be the one given.
run() {
    local expected="$1"; shift
    local line
    line=$("$sim" game --data "$work" --seed 7 "$@" | grep '^exit=' | sed "s/ frames=.*//")
    [ "$line" = "$expected" ] || fail "unexpected '$line' (wanted '$expected')"
}
# A settings file: title items, fighters and gallery flags, then the default options with side 1
# on the keyboard and side 2 on the device given (1 joypad 1, 4096 the keyboard).
settings() {
    python3 - "$work/Quelvar.ini" "$1" "$2" "$3" "$4" <<'PY'
import struct, sys
path, titles, fighters, gallery, side2 = sys.argv[1:]
data = bytes(int(c) for c in titles + fighters + gallery) + bytes([1, 1, 1, 1, 10, 0, 0, 0])
masks = [0x8, 0x1, 0x2, 0x4] + [0x10 << n for n in range(10)]
for device in (0x1000, int(side2)):
    data += struct.pack('<i', device) + b''.join(struct.pack('<I', m) for m in masks)
assert len(data) == 166
open(path, 'wb').write(data)
PY
}

# The title menu takes input from frame 200 on; each scene change fades out and in again.
# Options: item 5. Settings: CPU level right (1 -> 2), rounds left (1 -> 0). Keys: row 2 (1P B)
# takes S (button 4, 0x100); up three times to the exit row; the menu's exit item; the title's
# exit item (up from item 0).
rm -f "$work/Quelvar.ini"
run "exit=5 scene=3" --frames 500 \
    --press 200:down --press 202:down --press 204:down --press 206:down --press 208:down \
    --shot 209:"$shots/title-options.png" --press 210:z --shot 275:"$shots/options-menu.png" \
    --press 280:z --press 282:right --press 284:down --press 286:left --shot 288:"$shots/options-settings.png" \
    --press 290:x --press 292:down --press 294:z --press 296:down --press 298:down --hold 300-302:s \
    --shot 303:"$shots/options-keys.png" --press 304:up --press 306:up --press 308:up --press 310:z \
    --press 312:down --press 314:z --press 380:up --press 382:z
ini=$(od -An -tx1 -v "$work/Quelvar.ini" | tr -d ' \n')
[ "${#ini}" -eq 332 ] || fail "Quelvar.ini is not 166 bytes"
[ "${ini:76:4}" = "0200" ] || fail "CPU level and rounds are '${ini:76:4}', not 02 00"
# Side 1's key B mask: bytes 38 + 8 + 4 + 4 * 5 = 70 to 73.
[ "${ini:140:8}" = "00010000" ] || fail "side 1's B is '${ini:140:8}', not 0x100"

# Gallery (item 6) with every picture unlocked: grid, full view, the next picture, back.
settings 1111111110 11111111111100 11111111111111 1
run "exit=4 scene=3" --frames 420 \
    --press 200:down --press 202:down --press 204:down --press 206:down --press 208:down --press 210:down \
    --press 212:z --shot 279:"$shots/gallery-grid.png" --press 280:right --press 282:down \
    --shot 283:"$shots/gallery-cell5.png" --press 284:z --shot 285:"$shots/gallery-full5.png" \
    --press 286:right --shot 287:"$shots/gallery-full6.png" --press 288:x --press 290:x --press 400:escape

# Extras (item 7, up twice): the slides, the music room with entry 5's commentary, picture list
# A, list B, the single picture, and back through the last item's page to the title.
settings 1111111110 11111111111100 11111111111111 1
run "exit=4 scene=3" --frames 420 \
    --press 200:up --press 202:up --press 204:z --shot 270:"$shots/extras-intro.png" \
    --press 272:z --press 274:z --press 276:z --press 278:z --press 280:z --shot 283:"$shots/extras-menu.png" \
    --press 284:down --press 286:z --shot 287:"$shots/extras-page.png" --press 288:z \
    --press 290:down --press 292:down --press 294:down --press 296:down --press 298:down \
    --press 300:z --shot 301:"$shots/extras-music-room.png" --press 302:x --press 304:x \
    --press 306:up --press 308:z --press 310:z --press 312:z --shot 313:"$shots/extras-list-a.png" \
    --press 314:z --shot 315:"$shots/extras-picture-a.png" --press 316:x --press 318:x \
    --press 320:down --press 322:down --press 324:z --press 326:z --shot 327:"$shots/extras-list-b.png" \
    --press 328:x --press 330:down --press 332:z --press 334:z --shot 335:"$shots/extras-picture.png" \
    --press 336:x --press 338:down --press 340:z --press 342:z --shot 370:"$shots/extras-left.png" \
    --press 400:escape

# Replay: both sides on the keyboard, so both pick with the same keys. Title item 4; record mode;
# slot 5. On the select screen side 1 starts on fighter 0 and side 2 on fighter 1, and the keys
# move both: down, left, up and down bring both to pim (5), whichever fighters can be picked on the
# way, and both take it.
# A few moves and attacks, then the recording runs to its end.
settings 1011110010 11111111110000 00000000000000 4096
run "exit=0 scene=4" --frames 16000 \
    --press 200:down --press 202:down --press 204:down --press 206:down --shot 207:"$shots/title-replay.png" \
    --press 208:z --shot 265:"$shots/replay-menu.png" --press 270:z \
    --press 272:down --press 274:down --press 276:down --press 278:down --press 280:down \
    --shot 281:"$shots/replay-record-slots.png" --press 282:z \
    --press 350:down --press 352:left --press 354:up --press 356:down --press 358:z --shot 360:"$shots/replay-select.png" \
    --hold 900-1100:right --press 1105:z --press 1125:x --press 1145:c --press 1165:z --hold 1200-1300:left \
    --shot 1170:"$shots/replay-recording.png"
[ "$(stat -c %s "$work/replay/data05.rep")" -eq 43220 ] || fail "slot 5 was not written whole"
header=$(od -An -tx1 -N10 "$work/replay/data05.rep" | tr -d ' \n')
[ "$header" = "05000000050000000100" ] || fail "slot 5 holds '$header', not pim (colour 1) against pim (colour 0)"

# Play mode; slot 5, listed with its two fighters; played to its end.
settings 1011110010 11111111110000 00000000000000 4096
run "exit=0 scene=4" --frames 16000 \
    --press 200:down --press 202:down --press 204:down --press 206:down --press 208:z \
    --press 270:down --press 272:z --press 274:down --press 276:down --press 278:down --press 280:down \
    --press 282:down --shot 283:"$shots/replay-play-slots.png" --press 284:z --shot 1170:"$shots/replay-playback.png" \
    --scene-shots "$work/scenes"
# The scenes of the second run, in order: the playback went through the pre-fight scene and the
# battle and came back to the replay menu.
order=$(ls "$work/scenes" | sed -E 's/^[0-9]+-([a-z-]+)-[0-9]+\.png$/\1/' | uniq | tr '\n' ' ')
[ "$order" = "boot title replay-menu pre-fight battle replay-menu " ] || fail "scenes of the playback: $order"

for shot in title-options options-menu options-settings options-keys gallery-grid gallery-cell5 \
    gallery-full5 gallery-full6 extras-intro extras-menu extras-page extras-music-room extras-list-a \
    extras-picture-a extras-list-b extras-picture extras-left title-replay replay-menu replay-record-slots \
    replay-select replay-recording replay-play-slots replay-playback; do
    [ -s "$shots/$shot.png" ] || fail "$shot.png was not written"
done
echo "sim_menus: ok"
