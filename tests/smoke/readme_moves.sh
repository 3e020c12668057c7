#!/usr/bin/env bash
# The README's move list is what `quelvar-sim moves` finds in the fighters' command checks and
# sees each move do in a fight, and when each fighter's burst comes out and what it does: a change
# to a fighter's commands, moves or cancel windows that leaves the README behind fails here, with
# the difference. The tool finds the burst by asking the command walk on a copy of the fighter;
# two of the lines are then played through the whole game's input path, as a player would: for
# fighters whose line names 5B, B and C pressed together just after the standing B lands start
# the burst (action 115) and spend a level of the gauge (1000); pressed together from standing
# they start no burst and spend nothing.
# Usage: readme_moves.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build_dir=$(cd "$1" && pwd)
readme="$2/README.md"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build_dir/quelvar-standin" "$work/game" >/dev/null
"$build_dir/quelvar-sim" moves --data "$work/game" >"$work/tool" 2>"$work/err" ||
    { echo "readme_moves: quelvar-sim moves failed: $(cat "$work/err")" >&2; exit 1; }
[ ! -s "$work/err" ] || { echo "readme_moves: the tool wrote to stderr: $(head -n 3 "$work/err")" >&2; exit 1; }
# Every pickable fighter has a table, with at least one special and a super or gauge special.
[ "$(grep -c '^#### ' "$work/tool")" = 12 ] || { echo "readme_moves: not twelve fighters" >&2; exit 1; }
# ... and under each table the moves its burst cuts short.
[ "$(grep -c '^Burst, ' "$work/tool")" = 12 ] || { echo "readme_moves: not twelve fighters' bursts" >&2; exit 1; }

sed -n '/^<!-- moves: begin -->$/,/^<!-- moves: end -->$/p' "$readme" | sed '1d;$d' >"$work/readme"
# The tool's output ends in a blank line, which the README's block leaves out.
sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$work/tool" >"$work/tool.trimmed"
if ! diff -u "$work/readme" "$work/tool.trimmed" >"$work/diff"; then
    echo "readme_moves: the README's move list differs from \`quelvar-sim moves\` (- README, + tool);" >&2
    echo "readme_moves: put the tool's output between the README's moves markers" >&2
    cat "$work/diff" >&2
    exit 1
fi

# Pad bits a line a frame (0x4 right, 0x20 B, 0x40 C). Past the round's intro, walk in and land C
# after C until the gauge holds more than a level, then stand still.
lines() { for _ in $(seq "$2"); do echo "$1"; done; }
{
    lines 0 320
    lines 4 80
    for _ in $(seq 250); do
        echo 40
        lines 0 39
    done
    lines 4 30
    lines 0 60
} >"$work/lead"
lead=$(wc -l <"$work/lead")
# B and C together from standing; once that is over, a step in and a standing B with B and C on
# every other frame while it lands.
{
    cat "$work/lead"
    echo 60
    lines 0 90
    lines 4 30
    lines 0 30
    echo 20
    for _ in $(seq 15); do
        echo 0
        echo 60
    done
    lines 0 100
} >"$work/keys"
echo 0 >"$work/still"

for fighter in kub wox; do
    # The fighter's burst line in the README names the standing B.
    line=$(sed -n "/^#### $fighter\$/,/^#### /p" "$readme" | grep '^Burst, ' || true)
    [[ "$line" == *" 5B,"* ]] || { echo "readme_moves: $fighter: the README's burst line names no 5B" >&2; exit 1; }
    "$build_dir/quelvar-sim" match --p1 "$fighter" --p2 dov --p1-inputs "$work/keys" --p2-inputs "$work/still" \
        --max-frames $((lead + 320)) --trace "$work/trace.csv" --trace-from "$lead" --data "$work/game" >/dev/null
    # Side 1's action and gauge, frame by frame: the first action after standing, then the gauge
    # the first burst after the standing B spent.
    found=$(awk -F, 'NR > 1 && $4 == 0 {
            if (first == "" && $6 != 2) first = $6
            if ($6 == 76) b = 1
            if (b && $6 == 115 && spent == "") spent = gauge - $17
            gauge = $17
        } END {print first, spent}' "$work/trace.csv")
    [ "$found" = "77 1000" ] || {
        echo "readme_moves: $fighter: B and C from standing should give the standing C (77) and, just" >&2
        echo "readme_moves: after a landed standing B, a burst spending 1000; seen: '$found'" >&2
        exit 1
    }
done
echo "readme_moves: ok"
