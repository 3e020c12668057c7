#!/usr/bin/env bash
# The README's move list is what `quelvar-sim moves` finds in the fighters' command checks and
# sees each move do in a fight: a change to a fighter's commands or moves that leaves the README
# behind fails here, with the difference.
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

sed -n '/^<!-- moves: begin -->$/,/^<!-- moves: end -->$/p' "$readme" | sed '1d;$d' >"$work/readme"
# The tool's output ends in a blank line, which the README's block leaves out.
sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$work/tool" >"$work/tool.trimmed"
if ! diff -u "$work/readme" "$work/tool.trimmed" >"$work/diff"; then
    echo "readme_moves: the README's move list differs from \`quelvar-sim moves\` (- README, + tool);" >&2
    echo "readme_moves: put the tool's output between the README's moves markers" >&2
    cat "$work/diff" >&2
    exit 1
fi
echo "readme_moves: ok"
