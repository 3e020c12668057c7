#!/usr/bin/env bash
# The real game, in a folder with its data, with no display to open its window on: it says so and
# ends at once as a failed start-up (exit code 1), writing the start-up failure into the exit log
# and no settings file.
# Usage: no_display.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build_dir=$(cd "$1" && pwd)
game="$build_dir/quelvar"
standin="$build_dir/quelvar-standin"
for exe in "$game" "$standin"; do
    [ -x "$exe" ] || { echo "no_display: $exe has not been built" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$standin" "$work" >/dev/null
cd "$work"

status=0
timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$game" \
    >game.out 2>&1 || status=$?
fail() { echo "no_display: $*; the game said:" >&2; cat game.out >&2; exit 1; }
[ "$status" = 1 ] || fail "exit code $status, not 1 (124 is a run that did not end)"
grep -qF "quelvar: no display: the game needs a desktop session (DISPLAY and WAYLAND_DISPLAY are not set)" \
    game.out || fail "no word of the missing display"
[ ! -e Quelvar.ini ] || fail "a settings file was written"
# "ゲームの初期化に失敗しました。" in Shift JIS, after the time stamp.
init_failed=$(printf '\x83\x51\x81\x5B\x83\x80\x82\xCC\x8F\x89\x8A\xFA\x89\xBB\x82\xC9\x8E\xB8\x94\x73\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42')
[ -f Quelvar.log ] && grep -qaF "$init_failed" Quelvar.log || fail "the exit log lacks the start-up failure"
echo "no_display: ok"
