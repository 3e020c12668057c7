#!/usr/bin/env bash
# Story and arcade runs with the real roster, through the headless runner, for every fighter
# players can pick: each run meets its opponents in the select screen's order
# (story: eight fights against slot 0, or slot 4 for slot 0's fighter; arcade: the twelve drawn
# opponents, slot 13 in place of a last slot 8) on their stages, then reaches the ending and
# its unlocks. Fights are cut after a short bout (the soak plays them out).
# Usage: story_arcade_runs.sh BUILD_DIR SOURCE_DIR [FIGHT_FRAMES]
set -euo pipefail

build=$(cd "$1" && pwd)
source "$(cd "$2" && pwd)/tests/smoke/lib/settings_file.sh"
fight_frames=${3:-900}
sim="$build/quelvar-sim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/quelvar-standin" "$work/data" >/dev/null

"$sim" roster >"$work/roster.txt"
code_of=()          # by roster slot
declare -A slot_of  # by code
picks=()            # the fighters that can be picked, in roster order
slot_list=""
while read -r line; do
    code=$(sed -n 's/^fighter=\([a-z]*\) .*/\1/p' <<<"$line")
    slot=$(sed -n 's/.* slot=\([0-9]*\) .*/\1/p' <<<"$line")
    code_of[slot]=$code
    slot_of[$code]=$slot
    slot_list="$slot_list $code=$slot"
    if [[ "$line" == *" pickable=1"* ]]; then picks+=("$code"); fi
done <"$work/roster.txt"
if [ "${#picks[@]}" -ne 12 ]; then
    echo "story_arcade_runs: players pick the twelve fighters of slots 0 to 11, not: ${picks[*]}" >&2
    exit 1
fi

# Title: story is the first item, arcade the second. Select: side 1 decides on frame 400; in
# arcade side 1's keys then decide side 2's pick. Confirm every 50 frames outside battles.
story_keys=(--press 310:z --press 400:z)
arcade_keys=(--press 300:down --press 310:z --press 400:z --press 430:z)
common=(--cpu1 on --tap 700:50:z --fight-frames "$fight_frames" --one-run on)

# Runs the game in a fresh folder: run_game NAME AVAILABLE ARCADE_UNLOCKED ARGS...
run_game() {
    local name=$1 available=$2 arcade=$3
    shift 3
    rm -rf "$work/$name"
    cp -r "$work/data" "$work/$name"
    write_settings "$work/$name/Quelvar.ini" "$arcade" 0 "$available"
    "$sim" game --data "$work/$name" "$@" >"$work/$name.out" 2>"$work/$name.err"
}

# Checks a run's lines against its expected opponents (codes, in order) and unlock line;
# prints what the fights came to, or what went wrong.
check_run() {
    local out=$1 expected_order=$2 expected_unlocks=$3
    awk -v order="$expected_order" -v unlocks="$expected_unlocks" -v slots="$slot_list" '
        BEGIN {
            n = split(order, want, ",")
            m = split(slots, pairs, " ")
            for (i = 1; i <= m; i++) { split(pairs[i], kv, "="); slot[kv[1]] = kv[2] }
            k = 1
        }
        /^run / { run = $0; sub(/.*order=/, "", run) }
        /^fight / {
            for (i = 2; i <= NF; i++) { split($i, kv, "="); f[kv[1]] = kv[2] }
            if (k > n) { print "a fight after the last opponent: " $0; bad = 1; exit }
            if (f["number"] != k || f["p2"] != want[k] || f["stage"] != slot[want[k]]) {
                print "fight " k " should be against " want[k] " on stage " slot[want[k]] ": " $0; bad = 1; exit
            }
            if (f["result"] == "p1" || f["result"] == "cut") k++
            else lost++
            fights++
            if (f["result"] == "p1") won++
            if (f["result"] == "cut") cut++
        }
        /^unlock / { seen = $0 }
        /^exit=/ { last = $0 }
        END {
            if (bad) exit 1
            if (run != order) { print "drawn order " run ", expected " order; exit 1 }
            if (k != n + 1) { print "the run ended after " k - 1 " of " n " opponents (" last ")"; exit 1 }
            if (last !~ /^exit=0 scene=3 /) { print "the run did not end at the title: " last; exit 1 }
            if (seen != unlocks) { print "unlocks " seen ", expected " unlocks; exit 1 }
            printf "ok: %d fights, %d won, %d cut, %d lost\n", fights, won, cut, lost
        }' "$out"
}

# The arcade order a seed draws, read off the run's first line before any fight.
drawn_order() {
    local name=$1 side1=$2 side2=$3 seed=$4
    run_game "$name" 11111111111100 1 --frames 700 --seed "$seed" --pick "$side1,$side2" "${arcade_keys[@]}"
    sed -n 's/^run mode=arcade .* order=//p' "$work/$name.out"
}

# A drawn arcade order must be slots 0 to 11 shuffled, side 2's pick first, with 13 for a last 8.
check_drawn_order() {
    local order=$1 first=$2 entries
    IFS=, read -r -a entries <<<"$order"
    [ "${#entries[@]}" -eq 12 ] || return 1
    [ "${entries[0]}" = "$first" ] || return 1
    local want sorted
    want=$(for s in 0 1 2 3 4 5 6 7 8 9 10 11; do echo "${code_of[s]}"; done | sort | tr '\n' ' ')
    local last=${entries[11]}
    [ "$last" != "${code_of[8]}" ] || return 1
    if [ "$last" = "${code_of[13]}" ]; then entries[11]=${code_of[8]}; fi
    sorted=$(printf '%s\n' "${entries[@]}" | sort | tr '\n' ' ')
    [ "$sorted" = "$want" ]
}

failed=0
printf '%-6s %-6s %-47s %s\n' fighter mode opponents result
for index in "${!picks[@]}"; do
    c=${picks[index]}
    s=${slot_of[$c]}

    # Story: slots 0 to 9 and the fighter's own can be picked, the arcade item is locked.
    available=$(printf '%s' 11111111110000 | sed "s/./1/$((s + 1))")
    opponent=${code_of[0]}
    if [ "$s" -eq 0 ]; then opponent=${code_of[4]}; fi
    order=$(printf "$opponent,%.0s" 1 2 3 4 5 6 7 8)
    order=${order%,}
    titles=1011111010
    fighters_after=$available
    gallery=$(printf '%s' 00000000000000 | sed "s/./1/$((s + 1))")
    case "$s" in
        9) fighters_after=$(sed 's/./1/12' <<<"$available") ;;
        10) titles=1111111010 ;;
        11) fighters_after=$(sed 's/./1/11' <<<"$available") ;;
    esac
    run_game "story-$c" "$available" 0 --frames 300000 --seed $((index + 1)) --pick "$c" "${story_keys[@]}" "${common[@]}"
    result=$(check_run "$work/story-$c.out" "$order" "unlock titles=$titles fighters=$fighters_after gallery=$gallery") ||
        failed=1
    printf '%-6s %-6s %-47s %s\n' "$c" story "8 x $opponent" "$result"

    # Arcade: every fighter can be picked; side 2 picks the next pickable fighter other than
    # slot 8's (side 2's pick is drawn first, and only a last slot 8 gives way to slot 13). The
    # seed is the first from the fighter's own on whose draw slot 13 takes a last slot 8's place.
    side2=""
    for step in $(seq "${#picks[@]}"); do
        side2=${picks[$(((index + step) % ${#picks[@]}))]}
        [ "$side2" = "${code_of[8]}" ] || break
    done
    seed=$((100 * (index + 1)))
    for try in $(seq 60); do
        [ "$try" -eq 1 ] || seed=$((seed + 1))
        order=$(drawn_order "draw-$c" "$c" "$side2" "$seed")
        if ! check_drawn_order "$order" "$side2"; then
            echo "story_arcade_runs: seed $seed draws '$order' for $c (side 2 $side2)" >&2
            failed=1
            break
        fi
        [ "${order##*,}" != "${code_of[13]}" ] && [ "$side2" != "${code_of[8]}" ] || break
    done
    run_game "arcade-$c" 11111111111100 1 --frames 400000 --seed "$seed" --pick "$c,$side2" "${arcade_keys[@]}" \
        "${common[@]}"
    result=$(check_run "$work/arcade-$c.out" "$order" \
        "unlock titles=1111110110 fighters=11111111111100 gallery=00000000000000") || failed=1
    printf '%-6s %-6s %-47s %s\n' "$c" arcade "$order" "$result"
done
if [ "$failed" -ne 0 ]; then
    for file in "$work"/*.err; do
        [ -s "$file" ] && { echo "== $(basename "$file")"; head -n 5 "$file"; }
    done
    echo "story_arcade_runs: FAILED"
    exit 1
fi
echo "story_arcade_runs: ok"
