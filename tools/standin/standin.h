// The stand-in asset set: pictures, sounds and music pieces made up from the asset table, so the
// game can run without any original art, sound or music.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/asset_table.h"
#include "tools/standin/canvas.h"

// Colour tables (256 entries of B, G, R, 0).
constexpr int COLOUR_TABLE_SIZE = 1024;
void SceneColourTable(uint8_t* table);

// Palette indices of the scene colour table.
constexpr uint8_t INK_BLACK = 0;  // transparent where drawn with transparency
constexpr uint8_t INK_WHITE = 1;
constexpr uint8_t INK_DARK = 2;
constexpr uint8_t INK_LIGHT = 3;
constexpr uint8_t INK_GREY = 4;
constexpr int HUE_COUNT = 24;
constexpr int SHADE_COUNT = 8;
uint8_t HueInk(int hue, int shade);  // shade 0 dark to 7 light

// HSV (hue in degrees, saturation and value 0 to 255) to B, G, R.
void HsvToBgr(int hue, int saturation, int value, uint8_t* bgr);

// A deterministic mix of a few numbers, for colours and melodies.
uint32_t StandinHash(uint32_t a, uint32_t b, uint32_t c = 0);

void DrawScenePicture(int archive, int entry, const ImageEntryInfo& info, Canvas* canvas);
// 'T' or 'B': the panel (top or bottom) on which a story line picture of "dmo" or "win" is
// shown; 0 for any other picture.
char StoryLinePanel(int archive, int entry);
void DrawFighterPicture(int slot, int sprite, Canvas* canvas);

// A WAV file image for one sound entry.
void MakeStandinSound(int archive, int entry, const SoundEntryInfo& info, std::vector<uint8_t>* wav);
// A Standard MIDI file for music track 1 to 49.
void MakeMusicPiece(int track, std::vector<uint8_t>* smf);
