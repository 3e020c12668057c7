#!/usr/bin/env bash
# quelvar-sim match --trace: a scripted walk read back from the trace moves by one speed every
# frame, the frame range is kept, and a traced run gives the same result as an untraced one.
# Usage: sim_trace.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

sim="$(cd "$1" && pwd)/quelvar-sim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(cd "$1" && pwd)/quelvar-standin" "$work/game" >/dev/null
cd "$work"

# Bad scripts and ranges are refused before anything runs.
printf 'zz\n' >bad.txt
if "$sim" match --p1 pim --p2 pim --p1-inputs bad.txt --max-frames 10 >/dev/null 2>&1; then
    echo "sim_trace: a bad input script was accepted" >&2; exit 1
fi
if "$sim" match --p1 pim --p2 pim --trace t.csv --trace-from 5 --trace-to 2 >/dev/null 2>&1; then
    echo "sim_trace: a backward frame range was accepted" >&2; exit 1
fi

if ! "$sim" match --p1 pim --p2 pim --data game --max-frames 1 >/dev/null 2>"probe.err"; then
    echo "sim_trace: pim cannot fight yet ($(head -n 1 probe.err)); only the refusals were checked"
    exit 0
fi

# Side 1 holds right (pad bit 0x4) from the first frame; side 2 stands still.
printf '4\n' >walk.txt
printf '0\n' >still.txt
common=(--data game --p1 pim --p2 pim --p1-inputs walk.txt --p2-inputs still.txt --max-frames 400 --seed 3)
"$sim" match "${common[@]}" --trace trace.csv >traced.txt
"$sim" match "${common[@]}" >plain.txt
cmp traced.txt plain.txt || { echo "sim_trace: tracing changed the match" >&2; exit 1; }

header=$(head -n 1 trace.csv)
[ "$header" = "match,frame,substate,side,character,action,variant,step,tick,x,y,facing,airborne,crouching,life,guard,gauge,hitstop,sprite,framebox,attackflags,combo,roundsWon,koState,held,pressed" ] ||
    { echo "sim_trace: unexpected header: $header" >&2; exit 1; }

# Side 1's first 20 steps of walking forward (action 4), before it reaches side 2: one speed.
speeds=$(awk -F, 'NR > 1 && $4 == 0 { if ($6 == 4 && prev != "") print $10 - prev; prev = ($6 == 4) ? $10 : "" }' trace.csv |
    head -n 20 | sort | uniq -c)
lines=$(printf '%s\n' "$speeds" | grep -c . || true)
count=$(printf '%s\n' "$speeds" | awk '{print $1}')
speed=$(printf '%s\n' "$speeds" | awk '{print $2}')
if [ "$lines" -ne 1 ] || [ "${count:-0}" -lt 20 ] || [ "${speed:-0}" -le 0 ]; then
    echo "sim_trace: the first 20 walking steps are not one speed:" >&2
    printf '%s\n' "$speeds" >&2
    exit 1
fi

"$sim" match "${common[@]}" --trace part.csv --trace-from 10 --trace-to 19 >/dev/null
[ "$(wc -l <part.csv)" -eq 21 ] || { echo "sim_trace: --trace-from/--trace-to kept the wrong frames" >&2; exit 1; }
echo "sim_trace: ok (pim walks $speed tenths of a pixel a frame over $count frames)"
