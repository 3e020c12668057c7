#!/usr/bin/env bash
# The round-robin soak: every ordered pair of the roster's fighters fights at each CPU
# level over several seeds, one quelvar-sim process per pair, level and seed, spread over the
# cores (the game's state is global, so matches run in separate processes). Prints one table:
# per pair the matches, each side's wins, draws, matches cut off at the frame limit and matches
# ended by a failed internal check; then, per fighter, the action ids its code has a routine
# for that no match ran. Ends with status 1 when any internal check failed or a run broke off.
set -euo pipefail

usage() {
    cat >&2 <<'EOF'
usage: tools/soak.sh [--build DIR] [--data DIR] [--seeds N] [--matches M] [--max-frames F]
                     [--levels "0 1 2"] [--jobs J] [--fighters "pim kub ..."] [--keep DIR]
  --build DIR       the build folder holding quelvar-sim (default: build)
  --data DIR        the game folder the matches run in (default: BUILD/game)
  --seeds N         seeds 1 to N for every pair and level (default 4)
  --matches M       matches in a row per seed (default 1)
  --max-frames F    a match still going after F battle frames is cut off (default 30000)
  --levels L        the CPU levels (default "0 1 2")
  --jobs J          quelvar-sim processes at once (default: the machine's cores)
  --fighters LIST   only these fighters (default: all thirteen)
  --keep DIR        keep every run's output in DIR
EOF
    exit 2
}

build=build
data=""
seeds=4
matches=1
max_frames=30000
levels="0 1 2"
jobs=$(nproc)
only=""
keep=""
while [ $# -gt 0 ]; do
    [ $# -ge 2 ] || usage
    case "$1" in
        --build) build=$2 ;;
        --data) data=$2 ;;
        --seeds) seeds=$2 ;;
        --matches) matches=$2 ;;
        --max-frames) max_frames=$2 ;;
        --levels) levels=$2 ;;
        --jobs) jobs=$2 ;;
        --fighters) only=$2 ;;
        --keep) keep=$2 ;;
        *) usage ;;
    esac
    shift 2
done
for number in "$seeds" "$matches" "$max_frames" "$jobs"; do
    [[ "$number" =~ ^[1-9][0-9]*$ ]] || usage
done
sim="$(cd "$build" && pwd)/quelvar-sim"
data=$(cd "${data:-$build/game}" && pwd)
[ -x "$sim" ] || { echo "soak: no $sim (make build first)" >&2; exit 2; }

if [ -n "$keep" ]; then
    mkdir -p "$keep"
    work=$(cd "$keep" && pwd)
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/runs"

# The fighters and the ids each one's action-run hook has a routine for, from the fighters' own
# hooks (quelvar-sim roster runs each hook on every id). A fighter whose ids could not be found
# is still soaked: its list below then holds every id no match ran.
if ! "$sim" roster --routines 1 --data "$data" >"$work/roster.txt" 2>"$work/roster.err"; then
    grep -q '^fighter=' "$work/roster.txt" || { cat "$work/roster.err" >&2; exit 2; }
    sed 's/^/soak: /' "$work/roster.err"
fi
fighters=()
while read -r line; do
    code=$(sed -n 's/^fighter=\([a-z]*\) .*/\1/p' <<<"$line")
    [ -n "$code" ] || continue
    if [ -n "$only" ] && [[ " $only " != *" $code "* ]]; then continue; fi
    fighters+=("$code")
done <"$work/roster.txt"
if [ "${#fighters[@]}" -eq 0 ]; then
    echo "soak: no fighter to soak" >&2
    exit 2
fi

for p1 in "${fighters[@]}"; do
    for p2 in "${fighters[@]}"; do
        for level in $levels; do
            for seed in $(seq "$seeds"); do
                echo "$p1 $p2 $level $seed"
            done
        done
    done
done >"$work/jobs.txt"
runs=$(wc -l <"$work/jobs.txt")
echo "soak: ${#fighters[@]} fighters (${fighters[*]}), levels $levels, seeds 1-$seeds, $matches" \
    "match(es) each, at most $max_frames frames: $((runs * matches)) matches in $runs runs on $jobs processes"

# One run: its results, then its exit status, in runs/P1.P2.LEVEL.SEED.out (stderr beside it).
run_one() {
    local out="$work/runs/$1.$2.$3.$4"
    local status=0
    "$sim" match --p1 "$1" --p2 "$2" --cpu-level "$3" --seed "$4" --matches "$matches" \
        --max-frames "$max_frames" --data "$data" --visits 1 >"$out.out" 2>"$out.err" || status=$?
    echo "status $status" >>"$out.out"
}
export -f run_one
export sim data work matches max_frames
xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ <"$work/jobs.txt"

# The table, from every run's lines. Files are named P1.P2.LEVEL.SEED.out.
set +e
awk -v order="${fighters[*]}" -v levels="$levels" -v expected="$matches" -v roster="$work/roster.txt" '
function idlist(text, set,    n, parts, i) {
    n = split(text, parts, /[ ,]+/)
    for (i = 1; i <= n; i++) if (parts[i] != "") set[parts[i]] = 1
}
BEGIN {
    while ((getline line < roster) > 0) {
        if (line !~ /^fighter=/) continue
        code = line; sub(/^fighter=/, "", code); sub(/ .*/, "", code)
        ids = line; if (!sub(/.* routines=/, "", ids)) continue
        sub(/ .*/, "", ids)
        split("", set); idlist(ids, set)
        for (id in set) routine[code, id] = 1
        probed[code] = 1
    }
}
FNR == 1 {
    name = FILENAME; sub(/.*\//, "", name); sub(/\.out$/, "", name)
    split(name, key, ".")
    pair = key[1] " " key[2]; level = key[3]; seen = 0
    run = key[1] " vs " key[2] " level " key[3] " seed " key[4]
}
/^winner=/ {
    split($0, f, /[ =]/)
    winner = f[2]; exitStatus = f[8]
    count[pair]++; total["all"]++; total[level]++; seen++
    if (exitStatus == 3) { bucket = "failed"; failedRun[run] = 1 }
    else if (winner == "p1") bucket = "p1"
    else if (winner == "p2") bucket = "p2"
    else if (winner == "draw") bucket = "draw"
    else bucket = "cut"
    result[pair, bucket]++; result["all", bucket]++; result[level, bucket]++
}
/^unvisited p[12] \(/ {
    code = $3; gsub(/[():]/, "", code)
    records[code]++
    line = $0; sub(/^[^:]*:/, "", line)
    split("", set); idlist(line, set)
    for (id in set) unvisited[code, id]++
}
/^status / {
    if ($2 != 0 && $2 != 1) { broken[run] = "exit code " $2 }
    else if (seen < expected) { broken[run] = seen " of " expected " matches" }
}
END {
    n = split(order, codes, " ")
    printf "%-14s %8s %8s %8s %7s %8s %14s\n", "pair", "matches", "p1 wins", "p2 wins", "draws", "cut off", "checks failed"
    for (i = 1; i <= n; i++) for (j = 1; j <= n; j++) {
        pair = codes[i] " " codes[j]
        printf "%-14s %8d %8d %8d %7d %8d %14d\n", codes[i] " vs " codes[j], count[pair], result[pair, "p1"], \
            result[pair, "p2"], result[pair, "draw"], result[pair, "cut"], result[pair, "failed"]
    }
    m = split(levels, lv, " ")
    for (k = 1; k <= m; k++) {
        printf "%-14s %8d %8d %8d %7d %8d %14d\n", "level " lv[k], total[lv[k]], result[lv[k], "p1"], \
            result[lv[k], "p2"], result[lv[k], "draw"], result[lv[k], "cut"], result[lv[k], "failed"]
    }
    printf "%-14s %8d %8d %8d %7d %8d %14d\n", "all", total["all"], result["all", "p1"], result["all", "p2"], \
        result["all", "draw"], result["all", "cut"], result["all", "failed"]

    print ""
    print "action ids with a routine that no match ran, per fighter:"
    for (i = 1; i <= n; i++) {
        code = codes[i]; line = ""
        for (id = 1; id < 120; id++) {
            if (records[code] == 0 || unvisited[code, id] != records[code]) continue
            if (probed[code] && !((code, id) in routine)) continue
            line = line " " id
        }
        note = probed[code] ? "" : " (routine ids unknown: every id listed)"
        printf "  %s:%s%s\n", code, line == "" ? " none" : line, note
    }

    bad = 0
    for (run in failedRun) { if (!bad) print ""; print "internal check failed: " run; bad = 1 }
    for (run in broken) { if (!bad) print ""; print "run broke off: " run " (" broken[run] ")"; bad = 1 }
    exit bad
}' $(find "$work/runs" -name '*.out' | sort)
status=$?
set -e

if [ "$status" -ne 0 ]; then
    # The first failed check of each failing run, and how to run it again.
    for out in "$work"/runs/*.out; do
        run_status=$(sed -n 's/^status //p' "$out")
        if ! grep -q ' exit=3 ' "$out" && { [ "$run_status" = 0 ] || [ "$run_status" = 1 ]; }; then continue; fi
        IFS=. read -r p1 p2 level seed _ <<<"$(basename "$out")"
        message=$(head -n 1 "${out%.out}.err")
        echo "  $p1 vs $p2 level $level seed $seed: ${message:-exit code $run_status}"
        echo "    again: $sim match --p1 $p1 --p2 $p2 --cpu-level $level --seed $seed --matches $matches" \
            "--max-frames $max_frames --data $data"
    done
    echo "soak: FAILED"
    exit 1
fi
echo "soak: ok"
