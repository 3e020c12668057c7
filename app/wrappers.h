// Drawing and sound wrappers every scene and the battle use.
#pragma once

#include <cstdint>

enum MusicTrack : int {
    MUSIC_STOP = 0,
    MUSIC_TITLE = 1,
    MUSIC_SELECT = 2,
    MUSIC_FIGHT = 3,  // + roster slot
    MUSIC_WIN = 17,   // + roster slot
    MUSIC_LAST = 31,  // + roster slot
    MUSIC_CONTINUE = 45,
    MUSIC_GAMEOVER = 46,
    MUSIC_END = 47,
    MUSIC_END2 = 48,
    MUSIC_EXTRAS = 49,
};
constexpr int MUSIC_TRACK_COUNT = 50;

int Sign(int v);
void DrawLineInclusive(int x1, int y1, int x2, int y2, unsigned int colour);
void DrawBoxInclusive(int x1, int y1, int x2, int y2, unsigned int colour, int fill);
void SetBlend(int mode, int value);
void SetBright(int r, int g, int b);
void DrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int handle,
                   int transparent);
void PlayMusicTrack(int track);
void PlaySoundEffect(int handle);
void StopSoundEffect(int handle);

// The music file of a track ("music\title.dat"), or nullptr for 0 and unknown tracks.
const char* MusicTrackFile(int track);
int MusicTrackPlayType(int track);
