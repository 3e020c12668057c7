#!/usr/bin/env bash
# Every fighter players can pick, on either side of a replay: a replay-mode match of seeded
# random keys, recorded and played back, gives the same state hash in every frame. Each fighter
# records against the next one in the roster (the last against the first) on the next one's
# stage, so each plays side 1 in one recording and side 2 in another.
# Usage: replays.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

sim="$(cd "$1" && pwd)/quelvar-sim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(cd "$1" && pwd)/quelvar-standin" "$work/game" >/dev/null

fighters=()
slots=()
while read -r line; do
    [[ "$line" == *" pickable=1"* ]] || continue
    fighters+=("$(sed -n 's/^fighter=\([a-z]*\) .*/\1/p' <<<"$line")")
    slots+=("$(sed -n 's/.* slot=\([0-9]*\) .*/\1/p' <<<"$line")")
done < <("$sim" roster)
if [ "${#fighters[@]}" -ne 12 ]; then
    echo "replays: players pick the twelve fighters of slots 0 to 11, not: ${fighters[*]}" >&2
    exit 1
fi

failed=0
printf '%-6s %-6s %5s %6s  %s\n' side1 side2 stage frames playback
for i in "${!fighters[@]}"; do
    next=$(((i + 1) % ${#fighters[@]}))
    p1=${fighters[i]} p2=${fighters[next]} stage=${slots[next]}
    rep="$work/$p1-$p2.rep"
    result=same
    if ! "$sim" record --p1 "$p1" --p2 "$p2" --seed $((i + 1)) --stage "$stage" --inputs random --out "$rep" \
        --data "$work/game" >"$work/recorded.txt" 2>"$work/err"; then
        result="recording failed: $(head -n 1 "$work/err")"
    elif ! "$sim" replay "$rep" --data "$work/game" >"$work/played.txt" 2>"$work/err"; then
        result="playback failed: $(head -n 1 "$work/err")"
    elif [ ! -s "$work/recorded.txt" ]; then
        result="no frames recorded"
    elif ! cmp -s "$work/recorded.txt" "$work/played.txt"; then
        result="differs from frame $(cmp "$work/recorded.txt" "$work/played.txt" | sed -n 's/.* line \([0-9]*\).*/\1/p')"
    fi
    [ "$result" = same ] || failed=1
    printf '%-6s %-6s %5d %6d  %s\n' "$p1" "$p2" "$stage" "$(wc -l <"$work/recorded.txt")" "$result"
done
if [ "$failed" -ne 0 ]; then
    echo "replays: FAILED"
    exit 1
fi
echo "replays: ok"
