#!/usr/bin/env bash
# tools/play.sh on play folders holding the player's files, with the player files of an old run
# in the build folder and a stub game: nothing of the player's changes but the data and the old
# files taken in, links in the data folders are replaced and links to player files left as they
# are, nothing is written through a link, and the game starts every time.
# Usage: play_folder.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
play_sh="$2/tools/play.sh"
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT
fail() { echo "play_folder: $case: $*" >&2; exit 1; }
[ -f "$build/game/music/title.dat" ] || { echo "play_folder: no stand-in set in $build/game" >&2; exit 1; }

# Every player file and folder of the play folder and outside it, data folders left out: kind,
# link, md5.
snapshot() {
    (cd "$work" && find play outside \( -path play/dat -o -path play/wav -o -path play/music \) -prune \
        -o -print | sort | while read -r f; do
        if [ -L "$f" ]; then
            echo "$f -> $(readlink "$f")"
        elif [ -f "$f" ]; then
            echo "$f $(md5sum <"$f")"
        elif [ -d "$f" ]; then
            echo "$f/"
        fi
    done)
}
run_play() { bash "$play_sh" "$work/build" "$work/play" >"$work/said" 2>&1 || fail "play.sh failed: $(cat "$work/said")"; }

# case      | play folder before the measured run                            | what the run says
cases=(
    "newer     | a newer recording in slot 00 and a log, no Quelvar.ini        | has player files of its own"
    "again     | the old files taken by a first run, then deleted by the player | "
    "dangling  | Quelvar.ini a link to a folder that is not there               | which is not there"
    "linked    | data and music names linked to the player's own files          | was a link: replaced"
    "protected | a write-protected piece and a folder in a data file's place    | write-protected"
    "deadlog   | Quelvar.log a link to a folder that is not there               | the old log stays in"
    "linkedrec | replay a link to an empty folder                               | the old replay folder stays in"
)
for row in "${cases[@]}"; do
    IFS='|' read -r case _ said <<<"$row"
    case=${case// /}
    taken=""  # the old files the run takes into the play folder
    said=$(echo "$said" | sed 's/^ *//; s/ *$//')
    rm -rf "$work/build" "$work/play" "$work/outside" "$work/started"
    mkdir -p "$work/build/game/replay" "$work/play/replay" "$work/play/dat" "$work/play/music" "$work/outside"
    ln -s "$build/quelvar-standin" "$work/build/quelvar-standin"
    printf '#!/bin/sh\npwd -P >"%s"\n' "$work/started" >"$work/build/quelvar"
    chmod +x "$work/build/quelvar"
    echo old-settings >"$work/build/game/Quelvar.ini"
    echo old-log >"$work/build/game/Quelvar.log"
    echo old-00 >"$work/build/game/replay/data00.rep"
    echo old-05 >"$work/build/game/replay/data05.rep"

    case $case in
        newer)
            echo new-00 >"$work/play/replay/data00.rep"
            echo new-log >"$work/play/Quelvar.log"
            ;;
        again)
            run_play
            [ "$(cat "$work/play/Quelvar.ini")" = old-settings ] || fail "the first run did not take the old files"
            rm -r "$work/play/Quelvar.ini" "$work/play/Quelvar.log" "$work/play/replay"/*
            ;;
        dangling) ln -s "$work/outside/gone/Quelvar.ini" "$work/play/Quelvar.ini" ;;
        linked)
            echo settings >"$work/play/Quelvar.ini"
            echo rec-01 >"$work/play/replay/data01.rep"
            echo my-piece >"$work/outside/mine.mid"
            ln -s "$work/outside/mine.mid" "$work/play/music/title.dat"
            ln -s ../Quelvar.ini "$work/play/dat/kub.bin"
            ln -s ../replay/data01.rep "$work/play/music/end.dat"
            ;;
        protected)
            echo settings >"$work/play/Quelvar.ini"
            echo my-piece >"$work/play/music/title.dat"
            chmod 444 "$work/play/music/title.dat"
            mkdir "$work/play/dat/sel.pal"
            ;;
        deadlog)
            ln -s ../outside/gone/Quelvar.log "$work/play/Quelvar.log"
            taken="Quelvar.ini replay/data00.rep replay/data05.rep"
            ;;
        linkedrec)
            mkdir "$work/outside/empty"
            rmdir "$work/play/replay"
            ln -s ../outside/empty "$work/play/replay"
            taken="Quelvar.ini Quelvar.log"
            ;;
    esac
    expected=$(
        snapshot
        for f in $taken; do echo "play/$f $(md5sum <"$work/build/game/$f")"; done
    )
    run_play
    [ "$(snapshot | sort)" = "$(echo "$expected" | sort)" ] ||
        fail "player files changed: $(diff <(echo "$expected" | sort) <(snapshot | sort) || true)"
    [ "$(cat "$work/started" 2>/dev/null)" = "$work/play" ] || fail "the game was not started in the play folder"
    [ -z "$said" ] || grep -qF "$said" "$work/said" || fail "it did not say '$said': $(cat "$work/said")"
    [ -e "$work/build/game/.taken-into-play" ] || fail "no mark left beside the old files"
    # The data written afresh, except what the tool may not replace.
    for f in dat/kub.bin music/title.dat music/end.dat dat/tit.bin wav/tit.bin; do
        if [ "$case/$f" = protected/music/title.dat ]; then
            [ "$(cat "$work/play/$f")" = my-piece ] || fail "the protected $f was replaced"
        elif [ -L "$work/play/$f" ] || ! cmp -s "$build/game/$f" "$work/play/$f"; then
            fail "$f is not the stand-in file"
        fi
    done
done
echo "play_folder: ok"
