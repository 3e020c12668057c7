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

# Inputs larger than an archive can hold are refused before they are read (a sparse file of
# 10 MB reads in no time either way; an endless one never ends), and so is anything that is no
# regular file: the tool must neither wait on a FIFO nor read a device without end.
refused() {  # refused WHAT MESSAGE COMMAND...: the command fails at once and says MESSAGE
    local what=$1 message=$2
    shift 2
    local status=0
    timeout 10 "$@" > /dev/null 2> "$work/err" || status=$?
    [ $status -ne 0 ] || fail "$what was accepted"
    [ $status -ne 124 ] || fail "$what made the tool wait"
    grep -q "$message" "$work/err" || fail "$what: no clear message ($(cat "$work/err"))"
}
truncate -s 10000001 "$work/huge.bmp"
refused "a picture past an entry's size" "huge.bmp is larger than the game's archives take" \
    "$pack" image "$work/huge" "$work/huge.bmp"
truncate -s 20000000 "$work/huge.wav"
refused "a sound past the data file's size" "huge.wav is larger than the game's archives take" \
    "$pack" sound "$work/huge" "$work/huge.wav"
truncate -s 12800 "$work/huge.pal"
refused "a palette file of 12,800 bytes" "huge.pal is larger than the game's archives take" \
    "$pack" image "$work/huge" --palettes "$work/huge.pal" "$work/tit/0000.bmp"
refused "an endless device" "/dev/zero (a device, not a regular file)" "$pack" sound "$work/z" /dev/zero
mkfifo "$work/fifo.wav"
refused "a FIFO" "fifo.wav (a FIFO, not a regular file)" "$pack" sound "$work/f" "$work/fifo.wav"
cp "$work/re.dat" "$work/big.dat"
cp "$work/re.pal" "$work/big.pal"
truncate -s 48000000 "$work/big.bin"
refused "an image data file of 48,000,000 bytes" "big.bin is larger than the game's archives take" \
    "$pack" list "$work/big"

# An entry whose runs expand but make no picture: list names it, and the listing fails.
python3 - "$2/assets/scramble.h" "$work/odd" <<'PY'
import re, struct, sys
keys = dict(re.findall(r'(Image\w+Key) = (0x[0-9A-Fa-f]+)u?;', open(sys.argv[1]).read()))
key = lambda name: int(keys[name], 16)
swap = lambda b: ((b << 4) | (b >> 4)) & 0xFF
count = (swap(99) + key('ImageByteKey')) & 0xFF  # the value 100 times in all
value = swap(0x20) ^ key('ImageByteKey')
open(sys.argv[2] + '.bin', 'wb').write(bytes([count, value]))
open(sys.argv[2] + '.dat', 'wb').write(struct.pack('<III', 0, 1 ^ key('ImageCountsKey'), 1 ^ key('ImageRunsKey')))
open(sys.argv[2] + '.pal', 'wb').write(bytes(1024))
PY
if "$pack" list "$work/odd" > "$work/odd.txt"; then fail "list accepted an entry that does not decode"; fi
grep -q "expands to 100 bytes but does not decode as a picture" "$work/odd.txt" ||
    fail "list does not say the entry expands but does not decode ($(cat "$work/odd.txt"))"
exit 0
