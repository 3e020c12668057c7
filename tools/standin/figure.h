// The fighters' figures: one jointed figure drawn for every sprite, portrait and icon, shaped
// and coloured by a small look per fighter (build, head, headgear, clothes, colours).
#pragma once

#include <cstdint>

#include "fighters/toolkit/art_generator.h"
#include "tools/standin/canvas.h"

// The inks a figure is drawn with: palette indices of the picture being drawn.
struct FigureInks {
    uint8_t outline;
    uint8_t main;       // clothes
    uint8_t mainShade;  // the far limbs, folds
    uint8_t trim;       // gloves, boots, belt, headgear
    uint8_t skin;
    uint8_t hair;
    uint8_t effect;      // an attack's swing and energy
    uint8_t effectCore;  // its brightest part
};

// Where the figure's units land on the canvas: pixel = origin + unit * quarters / 4.
struct FigurePlace {
    int originX;
    int originY;
    int quarters;
};

// The colour table of a fighter's sprites: variant 0 is the fighter's own colours, 1 to 5
// recolour its clothes and trim and keep its skin and hair.
void FighterFigureColours(int slot, int variant, uint8_t* table);
// The inks of FighterFigureColours' tables.
FigureInks FighterSpriteInks();
// The same colours matched to the scene colour table, for portraits and icons in scene archives.
FigureInks FighterSceneInks(int slot);

// The figure in a posture with an attack reach, facing right, feet (or centre, for objects) at
// unit (0, 0).
void DrawFighterFigure(int slot, ArtPosture posture, ArtReach reach, const FigurePlace& place,
                       const FigureInks& inks, Canvas* canvas);
// A portrait's card: diagonal stripes of the fighter's colours in a frame of its trim.
void DrawFighterCard(int x, int y, int w, int h, const FigureInks& inks, Canvas* canvas);
// The standing figure from the chest up (head and shoulders when small), filling the rectangle
// and kept inside it. Portraits carry no text: the game mirrors them.
void DrawFighterBust(int slot, int x, int y, int w, int h, const FigureInks& inks, Canvas* canvas);
