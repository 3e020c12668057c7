// The fighters' generated art data: complete tables for every roster slot, and no box set that
// would trip the engine's box checks.
#include "battle/fighter_data.h"

#include <gtest/gtest.h>

#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/fighter_art.h"

namespace {

// Zero half-sizes mark an unused box slot.
bool Present(const HitBox& box) {
    return box.halfWidth > 0 && box.halfHeight > 0;
}

TEST(FighterData, CountsFollowTheRoster) {
    const int32_t images[ROSTER_SIZE] = {312, 318, 254, 281, 326, 342, 145,
                                         298, 368, 374, 306, 306, 312, 374};
    // Image counts per roster slot, in slot order.
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) EXPECT_EQ(FighterImageCounts[slot], images[slot]);
    // Box-set counts the fighters' own data fixes; pim uses ids up to 450.
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_DOV], 324);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_WOX], 401);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_NAV], 603);
    // Pim only needs at least 451 sets, since it uses ids up to 450.
    EXPECT_GE(FighterFrameBoxCounts[ROSTER_PIM], 451);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_HOX], 343);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_GAK], 371);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_ZOR], 642);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_BEX], 450);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_FID], 453);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_YOL], 437);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_WEP], 642);
    EXPECT_GE(FighterFrameBoxCounts[ROSTER_KUB], 304);
    // KUB_DATA points at KUB's very box and geometry tables, which is why its set count must match
    // too.
    EXPECT_EQ(ROSTER[ROSTER_KUB_DATA].art->boxSets, ROSTER[ROSTER_KUB].art->boxSets);
    EXPECT_EQ(ROSTER[ROSTER_KUB_DATA].art->geometry, ROSTER[ROSTER_KUB].art->geometry);
    EXPECT_EQ(FighterFrameBoxCounts[ROSTER_KUB_DATA], FighterFrameBoxCounts[ROSTER_KUB]);
    // One-past-the-end lookups and slot 14 return nullptr rather than reading out of range.
    EXPECT_EQ(FighterFrameBoxes(ROSTER_PIM, FighterFrameBoxCounts[ROSTER_PIM]), nullptr);
    EXPECT_EQ(FighterSpriteGeometry(ROSTER_PIM, 342), nullptr);
    EXPECT_EQ(FighterFrameBoxes(14, 0), nullptr);
}

// Every set must have non-negative half-sizes. Apart from the listed exceptions, every set needs
// push and body boxes, and all sets except dov's given ones and show-only sets need an attack box.
TEST(FighterData, EverySetCarriesTheBoxesTheEngineReads) {
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
        for (int id = 0; id < FighterFrameBoxCounts[slot]; ++id) {
            const FrameBoxes& set = *FighterFrameBoxes(slot, id);
            for (const HitBox& box : set.boxes) {
                ASSERT_GE(box.halfWidth, 0) << slot << " set " << id;
                ASSERT_GE(box.halfHeight, 0) << slot << " set " << id;
            }
            if (slot == ROSTER_YOL && id == 436)
                continue;  // yol's set for objects that only show: no box at all
            if ((slot == ROSTER_ZOR || slot == ROSTER_WEP) && id == 640)
                continue;  // zor's and wep's likewise
            ASSERT_TRUE(Present(set.boxes[BOX_PUSH])) << slot << " set " << id;
            ASSERT_TRUE(Present(set.boxes[BOX_BODY_FIRST])) << slot << " set " << id;
            if (slot == ROSTER_DOV && (id == 0 || id == 323)) continue;  // dov's two given standing sets
            // objects' sets that only show (yol's running summon outside its striking steps)
            if (BoxSetArtRange(slot, id).reach == REACH_SHOW_ONLY) continue;
            ASSERT_TRUE(Present(set.boxes[BOX_ATTACK_FIRST])) << slot << " set " << id;
        }
    }
    // Confirms that yol's set 436 really is empty, not just exempt from the checks above.
    const FrameBoxes& empty = *FighterFrameBoxes(ROSTER_YOL, 436);
    for (const HitBox& box : empty.boxes) EXPECT_FALSE(Present(box));
}

// Dov's sets 0 and 323 hold exactly these push and body boxes and no other present box.
TEST(FighterData, GivenSetsKeepTheirValues) {
    for (int id : {0, 323}) {
        const FrameBoxes& set = *FighterFrameBoxes(ROSTER_DOV, id);
        const HitBox& push = set.boxes[BOX_PUSH];
        const HitBox& body = set.boxes[BOX_BODY_FIRST];
        EXPECT_EQ(push.x, -2);
        EXPECT_EQ(push.y, -37);
        EXPECT_EQ(push.halfWidth, 10);
        EXPECT_EQ(push.halfHeight, 36);
        EXPECT_EQ(body.x, -2);
        EXPECT_EQ(body.y, -40);
        EXPECT_EQ(body.halfWidth, 14);
        EXPECT_EQ(body.halfHeight, 39);
        for (int b = 0; b < FRAME_BOX_COUNT; ++b) {
            if (b != BOX_PUSH && b != BOX_BODY_FIRST) {
                EXPECT_FALSE(Present(set.boxes[b])) << id << " box " << b;
            }
        }
    }
}

// Every sprite must have a positive size, and every present box of its posture and reach template
// must lie within offset to offset + size on both axes. Portraits carry no boxes, so they are
// skipped.
TEST(FighterData, EverySpriteHasASizeThatHoldsItsBoxes) {
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
        for (int sprite = 0; sprite < FighterImageCounts[slot]; ++sprite) {
            const SpriteGeometry& g = *FighterSpriteGeometry(slot, sprite);
            ASSERT_GT(g.width, 0) << slot << " sprite " << sprite;
            ASSERT_GT(g.height, 0) << slot << " sprite " << sprite;
            const ArtRange art = SpriteArtRange(slot, sprite);
            if (art.posture == POSTURE_PORTRAIT) continue;
            const FrameBoxes set = TemplateBoxes(art.posture, art.reach);
            for (const HitBox& box : set.boxes) {
                if (!Present(box)) continue;
                ASSERT_GE(box.x - box.halfWidth, g.offsetX) << slot << " sprite " << sprite;
                ASSERT_LE(box.x + box.halfWidth, g.offsetX + g.width) << slot << " sprite " << sprite;
                ASSERT_GE(box.y - box.halfHeight, g.offsetY) << slot << " sprite " << sprite;
                ASSERT_LE(box.y + box.halfHeight, g.offsetY + g.height) << slot << " sprite " << sprite;
            }
        }
        // The last image is the cut-in portrait.
        EXPECT_EQ(SpriteArtRange(slot, FighterImageCounts[slot] - 1).posture, POSTURE_PORTRAIT);
    }
}

// For each striking reach, the attack box must reach past the body's right edge and a limb box
// must be present. REACH_NONE has no limb box.
TEST(FighterData, AttackSetsReachBeyondTheBody) {
    for (ArtReach reach : {REACH_SHORT, REACH_MID, REACH_LONG, REACH_LOW, REACH_GRAB}) {
        const FrameBoxes set = TemplateBoxes(POSTURE_STAND, reach);
        const HitBox& fist = set.boxes[BOX_ATTACK_FIRST];
        const HitBox& body = set.boxes[BOX_BODY_FIRST];
        EXPECT_GT(fist.x + fist.halfWidth, body.x + body.halfWidth) << reach;
        EXPECT_TRUE(Present(set.boxes[BOX_LIMB_FIRST])) << reach;
    }
    EXPECT_FALSE(Present(TemplateBoxes(POSTURE_STAND, REACH_NONE).boxes[BOX_LIMB_FIRST]));
}

// An object's set that only shows has its push and body boxes and nothing to strike with; the
// well-formedness check takes such sets, and refuses one that carries a box 1 all the same.
TEST(FighterData, SetsThatOnlyShowCannotStrike) {
    // Template for show-only objects: push and body boxes but neither an attack nor a limb box.
    const FrameBoxes shows = TemplateBoxes(POSTURE_OBJECT, REACH_SHOW_ONLY);
    EXPECT_TRUE(Present(shows.boxes[BOX_PUSH]));
    EXPECT_TRUE(Present(shows.boxes[BOX_BODY_FIRST]));
    EXPECT_FALSE(Present(shows.boxes[BOX_ATTACK_FIRST]));
    EXPECT_FALSE(Present(shows.boxes[BOX_LIMB_FIRST]));
    constexpr ArtRange sprites[] = {{0, 2, POSTURE_OBJECT, REACH_NONE}};
    constexpr ArtRange sets[] = {{1, 1, POSTURE_OBJECT, REACH_SHOW_ONLY}};
    const FighterArtSource source = {sprites, 1, sets, 1, nullptr, 0};
    FighterArt<3, 2> art = GenerateFighterArt<3, 2>(source);
    EXPECT_TRUE(ArtIsWellFormed(art, source));
    // Putting an attack box into the show-only set 1 makes ArtIsWellFormed refuse the same art it
    // accepted just before.
    art.boxSets[1].boxes[BOX_ATTACK_FIRST] = MakeBox(0, 0, 4, 4);
    EXPECT_FALSE(ArtIsWellFormed(art, source));
}

}  // namespace
