// The sound wrappers and the music track table.
#include "app/game_state.h"
#include "app/wrappers.h"
#include "assets/game_data.h"
#include "platform/platform.h"

namespace {

// A piece's file and how it plays; entry 0 has neither.
struct MusicTrackEntry {
    const char* file;
    int playType;
};

// LOOP repeats the piece; ONCE plays it a single time in the background.
constexpr int LOOP = DX_PLAYTYPE_LOOP;
constexpr int ONCE = DX_PLAYTYPE_BACK;

// Counting entries: 0 stop, 1 title, 2 select, fight pieces 3 to 16, win 17 to 30, last 31 to 44,
// then continue, gameover, end, end2 and vosel at 45 to 49.
constexpr MusicTrackEntry MUSIC_TRACKS[MUSIC_TRACK_COUNT] = {
    {nullptr, 0},  // MUSIC_STOP
    {"music\\title.dat", LOOP},
    {"music\\select.dat", LOOP},
    // MUSIC_FIGHT + roster slot
    {"music\\fight00.dat", LOOP},
    {"music\\fight01.dat", LOOP},
    {"music\\fight02.dat", LOOP},
    {"music\\fight03.dat", LOOP},
    {"music\\fight04.dat", LOOP},
    {"music\\fight05.dat", LOOP},
    {"music\\fight06.dat", LOOP},
    {"music\\fight07.dat", LOOP},
    {"music\\fight08.dat", LOOP},
    {"music\\fight09.dat", LOOP},
    {"music\\fight10.dat", LOOP},
    {"music\\fight11.dat", LOOP},
    {"music\\fight12.dat", LOOP},
    {"music\\fight13.dat", LOOP},
    // MUSIC_WIN + roster slot
    {"music\\WIN00.dat", LOOP},
    {"music\\WIN01.dat", LOOP},
    {"music\\WIN02.dat", LOOP},
    {"music\\WIN03.dat", LOOP},
    {"music\\WIN04.dat", LOOP},
    {"music\\WIN05.dat", LOOP},
    {"music\\WIN06.dat", LOOP},
    {"music\\WIN07.dat", LOOP},
    {"music\\WIN08.dat", LOOP},
    {"music\\WIN09.dat", LOOP},
    {"music\\WIN10.dat", LOOP},
    {"music\\WIN11.dat", LOOP},
    {"music\\WIN12.dat", LOOP},
    {"music\\WIN13.dat", LOOP},
    // MUSIC_LAST + roster slot
    {"music\\last00.dat", LOOP},
    {"music\\last01.dat", LOOP},
    {"music\\last02.dat", LOOP},
    {"music\\last03.dat", LOOP},
    {"music\\last04.dat", LOOP},
    {"music\\last05.dat", LOOP},
    {"music\\last06.dat", LOOP},
    {"music\\last07.dat", LOOP},
    {"music\\last08.dat", LOOP},
    {"music\\last09.dat", LOOP},
    {"music\\last10.dat", LOOP},
    {"music\\last11.dat", LOOP},
    {"music\\last12.dat", LOOP},
    {"music\\last13.dat", LOOP},
    {"music\\continue.dat", LOOP},
    {"music\\gameover.dat", ONCE},
    {"music\\end.dat", ONCE},
    {"music\\end2.dat", ONCE},
    {"music\\vosel.dat", LOOP},
};

// Excludes MUSIC_STOP, negatives and anything past the table, so the lookups below never index
// outside it.
bool IsMusicPiece(int track) {
    return track > MUSIC_STOP && track < MUSIC_TRACK_COUNT;
}

}  // namespace

// nullptr for MUSIC_STOP or an out-of-range track.
const char* MusicTrackFile(int track) {
    return IsMusicPiece(track) ? MUSIC_TRACKS[track].file : nullptr;
}

int MusicTrackPlayType(int track) {
    return IsMusicPiece(track) ? MUSIC_TRACKS[track].playType : 0;
}

void PlayMusicTrack(int track) {
    // With music off, even MUSIC_STOP is ignored, so a piece already playing keeps playing.
    if (g_game.musicEnabled != 1) {
        return;
    }
    if (track == MUSIC_STOP) {
        StopMusic();
    } else if (IsMusicPiece(track)) {
        // A missing piece leaves the game silent and running.
        PlayMusic(MUSIC_TRACKS[track].file, MUSIC_TRACKS[track].playType);
    }
}

// With sound off, nothing is stopped or played.
void PlaySoundEffect(int handle) {
    if (g_game.soundEnabled != 1) {
        return;
    }
    // Stopping first makes a sound that is still playing start again from its beginning.
    const int stopped = StopSoundMem(handle);
    const int played = PlaySoundMem(handle, DX_PLAYTYPE_BACK);
    // With a handle of -1 the player message replaces the generic check, so stderr gets the line
    // naming what to do.
    if (handle == -1) {
        // The load that gave -1 has named its archive already.
        FatalCheckTellPlayer(1,
                             "a sound that did not load was played, so the game ends (its archive is "
                             "named above); %s",
                             REBUILD_DATA_ADVICE);
        return;
    }
    // Ends the run after this frame when either call returned -1 for a loaded handle.
    FatalCheck(stopped == -1 || played == -1);
}

void StopSoundEffect(int handle) {
    // A failed stop ends the run like a failed play.
    FatalCheck(StopSoundMem(handle) == -1);
}
