#!/usr/bin/env bash
# quelvar-sim roster: one line per fighter, and with --routines 1 what each fighter's action-run
# hook does with every id, found by running it. Pim's hook is the reference: routines for the
# actions it has, nothing for the thrown fighter (the thrower moves it), a refusal for the air
# dash it lacks (not allowed), for the back defence and for the even special ids.
# Usage: sim_roster.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

sim="$(cd "$1" && pwd)/quelvar-sim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "sim_roster: $*" >&2; exit 1; }

"$sim" roster >"$work/list"
# The lines are the roster table's: slots 0 to 11 are the fighters players pick; slot 12 holds
# slot 0's data and is no fighter; the fighter of slot 13 fights only under the computer's control.
grep -qvE '^fighter=[a-z]{3} slot=[0-9]+ pickable=[01]$' "$work/list" &&
    fail "a roster line out of form: $(cat "$work/list")"
slots=$(sed 's/.* slot=\([0-9]*\) pickable=\([01]\)$/\1:\2/' "$work/list" | tr '\n' ' ')
[ "$slots" = "0:1 1:1 2:1 3:1 4:1 5:1 6:1 7:1 8:1 9:1 10:1 11:1 13:0 " ] ||
    fail "the roster lines are not pickable slots 0 to 11 and computer-only slot 13: $(cat "$work/list")"
[ -z "$(sed 's/^fighter=\([a-z]*\) .*/\1/' "$work/list" | sort | uniq -d)" ] ||
    fail "two slots share a code: $(cat "$work/list")"

"$(cd "$1" && pwd)/quelvar-standin" "$work/game" >/dev/null
"$sim" roster --routines 1 --data "$work/game" >"$work/routines" 2>"$work/err" || fail "status $?: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "the probe wrote to stderr: $(head -n 3 "$work/err")"
pim=$(grep '^fighter=pim ' "$work/routines") || fail "no line for pim"
ids() { sed -n "s/.* $1=\([0-9,]*\).*/,\1,/p" <<<"$pim"; }
for id in 1 2 33 59 65 75 93 95 113 119; do
    [[ "$(ids routines)" == *",$id,"* ]] || fail "pim has a routine for $id: $pim"
done
[ "$(ids nothing)" = ",73," ] || fail "pim runs only 73 as nothing: $pim"
for id in 24 27 32 51 85 94 96 114; do
    [[ "$(ids refused)" == *",$id,"* ]] || fail "pim refuses $id: $pim"
done
total=$(( $(ids routines | tr -cd , | wc -c) + $(ids nothing | tr -cd , | wc -c) + $(ids refused | tr -cd , | wc -c) - 3 ))
[ "$total" -eq 119 ] || fail "ids 1 to 119 are each classed once, not $total times: $pim"
# Every fighter's hook is probed: each line has its routines, and the lines are the list's.
[ "$(sed 's/ routines=.*//' "$work/routines")" = "$(cat "$work/list")" ] || fail "the probe's fighters differ from the list"
while read -r line; do
    [[ "$line" == *" routines="[0-9]* ]] || fail "a fighter without routines: $line"
done <"$work/routines"
echo "sim_roster: ok"
