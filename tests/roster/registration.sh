#!/usr/bin/env bash
# Where a fighter is registered outside its own folder. Every source file that names each of the
# roster's fighters, or holds a value for each roster slot, is one that a new fighter may have to
# touch, so the worked example of docs/fighters.md (its section 4) must name it; and every source
# file the example names must exist.
# Usage: registration.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

cd "$2"
fail() { echo "registration: $*" >&2; exit 1; }

codes=$(sed -n 's/^ *{\.code = "\([a-z]*\)".*/\1/p' battle/roster.h)
[ "$(wc -w <<<"$codes")" -eq 13 ] || fail "battle/roster.h does not give thirteen codes: $codes"
folders=(app assets battle fighters platform scenes tools)

# The files outside a fighter's folder that name it: its slot, archive, hooks, art, or file code.
names_of() {
    local c=$1 C=${1^} U=${1^^}
    grep -rlE --include='*.h' --include='*.cpp' \
        "\b(ROSTER|ARCHIVE)_$U\b|\b$C[A-Za-z]*(Hook|Script|Routine|ArtTables)\b|\"$c\"|\bk$C\b" "${folders[@]}" |
        grep -v "^fighters/$c/" || true
}
named_by_all=$(for c in $codes; do names_of "$c"; done | sort | uniq -c | awk -v n="$(wc -w <<<"$codes")" '$1 == n {print $2}')
# The files with a table of a value for each slot.
per_slot=$(grep -rlE --include='*.h' --include='*.cpp' '\[ROSTER_SIZE\] = \{($|[^}])' "${folders[@]}" || true)

example=$(sed -n '/^## 4\./,/^## 5\./p' docs/fighters.md)
[ -n "$example" ] || fail "docs/fighters.md has no section 4"
missing=""
for file in $(printf '%s\n' $named_by_all $per_slot | sort -u); do
    grep -qF "$file" <<<"$example" || missing+=" $file"
done
[ -z "$missing" ] || fail "files that register every fighter, not named in docs/fighters.md section 4:$missing"
for file in $(grep -oE '\b(app|assets|battle|fighters|platform|scenes|tools|tests)/[A-Za-z0-9_/.]+\.(h|cpp|sh)\b' <<<"$example" |
    grep -v '/qux' | sort -u); do
    [ -e "$file" ] || fail "docs/fighters.md section 4 names $file, which does not exist"
done
echo "registration: ok"
