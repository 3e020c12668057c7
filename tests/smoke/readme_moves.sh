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
# B and C from standing, three times a second apart; then a standing B with B and C on every
# other frame while it lands.
{ cat "$work/lead"; for _ in 1 2 3; do echo 60; lines 0 59; done; lines 0 100; } >"$work/neutral"
{ cat "$work/lead"; echo 20; for _ in $(seq 15); do echo 0; echo 60; done; lines 0 200; } >"$work/cancel"
echo 0 >"$work/still"

# "action gauge" of side 1 for each traced frame from the lead's end on.
play() {
    "$build_dir/quelvar-sim" match --p1 "$1" --p2 dov --p1-inputs "$work/$2" --p2-inputs "$work/still" \
        --max-frames $((lead + 300)) --trace "$work/trace.csv" --trace-from "$lead" \
        --data "$work/game" >/dev/null
    awk -F, 'NR > 1 && $4 == 0 {print $6, $17}' "$work/trace.csv"
}

for fighter in kub wox; do
    # The fighter's burst line in the README names the standing B.
    line=$(sed -n "/^#### $fighter\$/,/^#### /p" "$readme" | grep '^Burst, ' || true)
    [[ "$line" == *" 5B,"* ]] || { echo "readme_moves: $fighter: the README's burst line names no 5B" >&2; exit 1; }

    play "$fighter" neutral >"$work/neutral.out"
    if grep -Eq '^11[56] ' "$work/neutral.out"; then
        echo "readme_moves: $fighter: B and C from standing started a burst" >&2
        exit 1
    fi
    grep -q '^77 ' "$work/neutral.out" ||
        { echo "readme_moves: $fighter: B and C from standing gave no standing C" >&2; exit 1; }

    play "$fighter" cancel >"$work/cancel.out"
    spent=$(awk '$1 == 115 {print before - $2; exit} {before = $2}' "$work/cancel.out")
    [ "$spent" = 1000 ] ||
        { echo "readme_moves: $fighter: no burst after a landed 5B, or not 1000 spent ('$spent')" >&2; exit 1; }
done
echo "readme_moves: ok"
