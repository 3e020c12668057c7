#!/usr/bin/env bash
# quelvar-sim record and replay: a recording of random keys plays back with the same state
# hash in every frame.
# Usage: sim_replay.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

sim="$(cd "$1" && pwd)/quelvar-sim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(cd "$1" && pwd)/quelvar-standin" "$work/game" >/dev/null

pair=(kub dov)

"$sim" record --p1 "${pair[0]}" --p2 "${pair[1]}" --seed 42 --inputs random --out "$work/match.rep" --data "$work/game" \
    >"$work/recorded.txt"
[ "$(stat -c %s "$work/match.rep")" -eq 43220 ] || { echo "sim_replay: the file is not 43220 bytes" >&2; exit 1; }
"$sim" replay "$work/match.rep" --data "$work/game" >"$work/played.txt"
[ -s "$work/recorded.txt" ] || { echo "sim_replay: no hashes printed" >&2; exit 1; }
cmp "$work/recorded.txt" "$work/played.txt" || { echo "sim_replay: playback differs" >&2; exit 1; }

# Side 2's objects are side 2's: pim's gauge strike on side 2 shows its flashes through pim's
# own object script, not through side 1's (this seed reaches it against dov).
"$sim" record --p1 dov --p2 pim --seed 7 --inputs random --out "$work/sides.rep" --data "$work/game" \
    >"$work/sides.txt" || { echo "sim_replay: side 2's objects ran on side 1's script" >&2; exit 1; }

# A damaged file is refused.
head -c 43219 "$work/match.rep" >"$work/short.rep"
if "$sim" replay "$work/short.rep" --data "$work/game" >/dev/null 2>&1; then
    echo "sim_replay: a short file was played" >&2
    exit 1
fi
# Wep fights only under the computer's control: it is never recorded.
if "$sim" record --p1 "${pair[0]}" --p2 wep --seed 1 --inputs random --out "$work/wep.rep" --data "$work/game" \
    >/dev/null 2>"$work/wep.err"; then
    echo "sim_replay: a recording with wep was made" >&2
    exit 1
fi
grep -q "roster slot 13" "$work/wep.err" || { echo "sim_replay: no clear message for wep: $(cat "$work/wep.err")" >&2; exit 1; }
if "$sim" record --p1 nosuch --p2 "${pair[0]}" --seed 1 --inputs random --out "$work/unknown.rep" --data "$work/game" \
    >/dev/null 2>"$work/unknown.err"; then
    echo "sim_replay: a recording with an unknown fighter was made" >&2
    exit 1
fi
grep -q "no fighter has the code 'nosuch'" "$work/unknown.err" ||
    { echo "sim_replay: no clear message for an unknown code: $(cat "$work/unknown.err")" >&2; exit 1; }
# Each side's objects run as its own: recordings of two different fighters end, side 2's
# objects included (a side-2 object counted as side 1's ran the other fighter's object script).
for seed in 1 2; do
    "$sim" record --p1 "${pair[1]}" --p2 "${pair[0]}" --seed "$seed" --inputs random --out "$work/swap.rep" \
        --data "$work/game" >/dev/null 2>"$work/swap.err" ||
        { echo "sim_replay: ${pair[1]} against ${pair[0]}, seed $seed: $(tail -n 1 "$work/swap.err")" >&2; exit 1; }
done
echo "sim_replay: ok (${pair[0]} against ${pair[1]}, $(wc -l <"$work/recorded.txt") frames)"
