#!/bin/bash
# quelvar-sim match: refuses unknown fighter codes and input scripts for the computer-only wep,
# and gives the same per-frame state hashes for the same match in two separate runs.
set -u
build="$1"
sim="$build/quelvar-sim"
work=$(cd "$(mktemp -d)" && pwd -P)  # as the tool sees it, links resolved
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

"$sim" match --p1 nosuch --p2 kub > /dev/null 2> "$work/err"
[ $? -eq 2 ] || fail "an unknown code must be refused with status 2"
grep -q "no fighter has the code 'nosuch'" "$work/err" || fail "no clear message for an unknown code"

# Wep fights only under the computer's control: no input script plays it.
echo 0 > "$work/still.txt"
"$sim" match --p1 wep --p2 wep --p2-inputs "$work/still.txt" > /dev/null 2> "$work/err"
[ $? -eq 2 ] || fail "an input script for wep must be refused with status 2"
grep -q "fighter 'wep' fights only under the computer's control; --p2-inputs cannot play it" "$work/err" \
    || fail "no clear message for an input script for wep: $(cat "$work/err")"

data="$build/game"
fighter=pim
# Where no archives are, the run says so and fails instead of reporting a failed check.
"$sim" match --p1 "$fighter" --p2 "$fighter" --data "$work" > "$work/out" 2> "$work/err"
status=$?
[ $status -ne 0 ] || fail "a run without archives ended with status 0"
grep -qF "the game's data is not in this folder ($work): missing dat/, wav/ and music/." "$work/err" || fail "no clear message without archives: $(cat "$work/err")"
grep -q "quelvar-standin DIR" "$work/err" || fail "the message does not say how to get the data"
[ ! -s "$work/out" ] || fail "a run without archives printed results: $(cat "$work/out")"

if [ ! -d "$data/dat" ]; then
    echo "no stand-in asset set in $data: determinism run skipped"
    exit 0
fi

for run in 1 2; do
    "$sim" match --p1 "$fighter" --p2 "$fighter" --seed 11 --matches 2 --max-frames 4000 \
        --data "$data" --hash "$work/hash$run" > "$work/out$run" || fail "run $run: status $? ($(cat "$work/out$run"))"
done
cmp -s "$work/hash1" "$work/hash2" || fail "per-frame hashes differ between two runs"
# Under the computer's control wep fights like any other fighter.
"$sim" match --p1 wep --p2 "$fighter" --max-frames 600 --data "$data" > "$work/wep" 2> "$work/err" ||
    fail "wep under the computer: status $? ($(cat "$work/err"))"
grep -q '^winner=[a-z0-9]* rounds=[0-9]* frames=600 exit=0 ' "$work/wep" || fail "wep's match: $(cat "$work/wep")"
cmp -s "$work/out1" "$work/out2" || fail "result lines differ between two runs"
[ "$(wc -l < "$work/out1")" -eq 2 ] || fail "expected one line per match"
grep -q '^winner=[a-z0-9]* rounds=[0-9]* frames=[0-9]* exit=0 hash=[0-9a-f]*$' "$work/out1" || fail "bad result line"
"$sim" match --p1 "$fighter" --p2 "$fighter" --max-frames 60 --data "$data" --timings > "$work/timed" ||
    fail "timed run: status $?"
grep -q '^load-ms=[0-9.]* frame-us=[0-9.]*$' "$work/timed" || fail "no timings line after the match"
cmp -s <(head -1 "$work/timed") <("$sim" match --p1 "$fighter" --p2 "$fighter" --max-frames 60 --data "$data") ||
    fail "--timings changed the match"
echo "ok: $fighter against $fighter, $(wc -l < "$work/hash1") frames hashed alike"
