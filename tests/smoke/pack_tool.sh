#!/usr/bin/env bash
# quelvar-pack: takes stand-in archives apart and packs them again; the repacked archives give
# back the same pictures and sounds, list reads them, and a damaged index makes list fail.
# Usage: pack_tool.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build="$(cd "$1" && pwd)"
pack="$build/quelvar-pack"
game="$build/game"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "pack_tool: $*" >&2; exit 1; }

[ -f "$game/dat/tit.bin" ] || fail "no stand-in set in $game"

"$pack" extract "$game/dat/tit" "$work/tit" > /dev/null || fail "extract of dat/tit failed"
"$pack" image "$work/re" "$work"/tit/*.bmp > /dev/null || fail "packing the pictures failed"
"$pack" extract "$work/re" "$work/tit2" > /dev/null || fail "extract of the repacked pictures failed"
for f in "$work"/tit/*.bmp; do
    cmp -s "$f" "$work/tit2/$(basename "$f")" || fail "$(basename "$f") changed in the round trip"
done
[ "$("$pack" list "$work/re" | wc -l)" -eq 10 ] || fail "list does not show 10 pictures"

"$pack" extract "$game/wav/prm" "$work/prm" > /dev/null || fail "extract of wav/prm failed"
"$pack" sound "$work/snd" "$work"/prm/*.wav > /dev/null || fail "packing the sounds failed"
"$pack" list "$work/snd" > /dev/null || fail "list of the repacked sounds failed"
"$pack" extract "$work/snd" "$work/prm2" > /dev/null || fail "extract of the repacked sounds failed"
for f in "$work"/prm/*.wav; do
    cmp -s "$f" "$work/prm2/$(basename "$f")" || fail "$(basename "$f") changed in the round trip"
done

# An index that names more data than the archive holds.
head -c 100 "$work/re.bin" > "$work/cut.bin"
cp "$work/re.dat" "$work/cut.dat"
cp "$work/re.pal" "$work/cut.pal"
if "$pack" list "$work/cut" > /dev/null; then fail "list accepted an index past the data"; fi
if "$pack" extract "$work/cut" "$work/cut" > /dev/null; then fail "extract reported success on a cut archive"; fi

# Input a reader would refuse.
printf 'BMnot really a picture' > "$work/bad.bmp"
if "$pack" image "$work/bad" "$work/bad.bmp" 2> /dev/null; then fail "packed a broken BMP"; fi
exit 0
