// The fighters' pictures, drawn from the same templates as their boxes: one image pixel is one
// geometry unit (the battle draws sprites at twice their geometry), so the body, the limbs and
// the attack's swing lie where the boxes are. Sprites carry no text: the game mirrors them.
#include "battle/fighter_data.h"
#include "fighters/toolkit/art_generator.h"
#include "tools/standin/figure.h"
#include "tools/standin/standin.h"

void DrawFighterPicture(int slot, int sprite, Canvas* c) {
    const ArtRange art = SpriteArtRange(slot, sprite);
    if (art.posture == POSTURE_PORTRAIT) {
        // The super cut-in: drawn mirrored when the fighter faces left.
        CanvasInit(c, 512, 320, 0);
        DrawFighterCard(0, 0, c->width, c->height, FighterSpriteInks(), c);
        DrawFighterBust(slot, 0, 0, c->width, c->height, FighterSpriteInks(), c);
        return;
    }
    const SpriteGeometry& g = *FighterSpriteGeometry(slot, sprite);
    CanvasInit(c, g.width, g.height, 0);
    DrawFighterFigure(slot, art.posture, art.reach, FigurePlace{-g.offsetX, -g.offsetY, 4},
                      FighterSpriteInks(), c);
}
