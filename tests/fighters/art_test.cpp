// The roster's art against each fighter's tables, one row per fighter: the counts, the portrait
// and the objects' pictures, every picture and box set a script shows, the engine's common poses,
// and the normals' box sets (reach out on their active steps only).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "battle/fighter_data.h"
#include "battle/roster.h"
#include "fighters/bex/bex.h"
#include "fighters/dov/dov.h"
#include "fighters/families/common_actions/common_normals.h"
#include "fighters/fid/fid.h"
#include "fighters/gak/gak.h"
#include "fighters/hox/hox.h"
#include "fighters/jem/jem.h"
#include "fighters/kub/kub.h"
#include "fighters/nav/nav.h"
#include "fighters/pim/pim.h"
#include "fighters/toolkit/art_generator.h"
#include "fighters/toolkit/normal_move.h"
#include "fighters/wox/wox.h"
#include "fighters/yol/yol.h"
#include "support/fighter_rig.h"

namespace rig {
namespace {

using rig::PrintTo;

// A box counts as present only when both half-extents are positive; a zero-sized box stands for
// none.
bool Present(const HitBox& box) {
    return box.halfWidth > 0 && box.halfHeight > 0;
}

// Compared on the last picture, index images - 1: POSTURE checks its art range and WIDE checks its
// width.
enum class Portrait { POSTURE, WIDE, UNCHECKED };  // its art range, or a 256-pixel picture

// A fighter's normal for an action in one of its forms (only nav has two).
using NormalLookup = const NormalMove* (*)(int32_t action, int form);

// One fighter's expectations, with every optional check off by default. Empty lists skip their
// loops, objectFirst above objectLast skips the object range, voices -1 and Portrait::UNCHECKED
// skip theirs, and an empty lastPose skips the pose postures.
struct ArtRow {
    const char* name;
    int32_t character;
    int32_t images;
    int32_t boxes;
    bool boxesAtLeast = false;  // the count covers every named set, and may hold more
    int32_t voices = -1;        // -1: not checked
    Portrait portrait = Portrait::UNCHECKED;
    // Pictures before the portrait that are objects (first > last: none checked).
    int32_t objectFirst = 1;
    int32_t objectLast = 0;
    // Every step of these shows a figure (not the portrait) with push and body boxes, and the
    // fist or reach of box 1 where `attackBoxes`.
    std::vector<const FrameScript*> scripts = {};
    bool attackBoxes = false;
    // The objects' scripts show object pictures, with their box sets where `objectBoxes`.
    std::span<const FrameScript> objectScripts = {};
    bool objectBoxes = false;
    std::span<const uint16_t> overlays = {};  // pictures drawn over a move
    // The common poses: the last pose's posture after four standing, two crouching and six
    // launched ones; and the pictures and box sets the game pins them to.
    std::optional<ArtPosture> lastPose = std::nullopt;
    // Only read when lastPose is set.
    bool posePicturesPosed = false;  // the pictures' art ranges too
    // Thirteen entries, one per pose, compared only when poseSprites is non-empty; poseBoxes is
    // indexed alongside it.
    std::vector<int32_t> poseSprites = {};
    std::vector<int32_t> poseBoxes = {};
    // The normals: each action's move, in each of `forms`; the actions that have none; whether
    // air and crouching normals are drawn so; whether each step's set is checked for its boxes.
    NormalLookup normalFor = nullptr;
    std::vector<int32_t> normals = {};
    std::vector<int32_t> noNormal = {};
    // Only nav sets 2; NavNormal picks its table by this index.
    int forms = 1;
    // Checks that air normals show air box sets and crouching normals show crouching ones; other
    // postures are not checked.
    bool normalPostures = false;
    // Also requires each step's picture to come before the portrait and its box set to hold push
    // and body boxes.
    bool normalBoxes = false;
};

// clang-format off
const std::vector<const FrameScript*> BEX_SCRIPTS = {
    &BEX_THROW, &BEX_SPECIAL2_GAUGE, &BEX_SPECIAL3_LIGHT,
    &BEX_SPECIAL3_HEAVY, &BEX_SPECIAL3_GAUGE, &BEX_SUPER, &BEX_D_SPECIAL, &BEX_GUARD_POINT.stance,
    &BEX_GUARD_POINT.airStance,
};

// Hox's scripts beyond its normals table; WithNormals adds the table's scripts in Rows().
const std::vector<const FrameScript*> HOX_SCRIPTS = {
    &HOX_CROUCH_B, &HOX_THROW, &HOX_SPECIAL1_LIGHT, &HOX_SPECIAL1_HEAVY,
    &HOX_SPECIAL1_GAUGE, &HOX_SPECIAL2_LIGHT, &HOX_SPECIAL2_HEAVY, &HOX_SPECIAL2_GAUGE, &HOX_SPECIAL3_LIGHT,
    &HOX_SPECIAL3_LIGHT_AIR, &HOX_SPECIAL3_HEAVY, &HOX_SPECIAL3_HEAVY_AIR, &HOX_SPECIAL3_GAUGE,
    &HOX_SPECIAL3_GAUGE_AIR, &HOX_SUPER, &HOX_D_SPECIAL, &HOX_D_SPECIAL_FOLLOW, &HOX_GUARD_POINT.stance,
    &HOX_GUARD_POINT.airStance,
};

// The first entry is looked up through YolNormalFor while the vector is initialized, so it is the
// script of yol's command normal 1.
const std::vector<const FrameScript*> YOL_SCRIPTS = {
    YolNormalFor(ACT_COMMAND_NORMAL_1)->script, &YOL_DIVE, &YOL_DIVE_LANDING,
    &YOL_THROW, &YOL_DASH.script, &YOL_GUARD_POINT.stance, &YOL_GUARD_POINT.airStance,
};

// Pim lists its normals here directly rather than through a normals table.
const std::vector<const FrameScript*> PIM_SCRIPTS = {
    &PIM_INTRO_LONG, &PIM_INTRO_SHORT, &PIM_STAND, &PIM_WALK_FORWARD, &PIM_WALK_BACK, &PIM_CROUCH_DOWN, &PIM_DASH,
    &PIM_D_SPECIAL, &PIM_D_SPECIAL_FOLLOW, &PIM_WIN_LOW_LIFE, &PIM_WIN, &PIM_STAND_A, &PIM_STAND_B, &PIM_STAND_C,
    &PIM_CROUCH_A, &PIM_CROUCH_B, &PIM_CROUCH_C, &PIM_AIR_A, &PIM_AIR_B, &PIM_AIR_C, &PIM_DASH_A, &PIM_DASH_B,
    &PIM_DASH_C, &PIM_FORWARD_A, &PIM_DOWN_FORWARD_C, &PIM_FORWARD_B, &PIM_AIR_DOWN_B, &PIM_THROW_HOLD, &PIM_THROW,
    &PIM_STRIKE_LIGHT, &PIM_STRIKE_HEAVY, &PIM_CHARGE_CANCEL, &PIM_GAUGE_STRIKE, &PIM_DIVE_TAKE_OFF,
    &PIM_GAUGE_DIVE_TAKE_OFF, &PIM_DIVE_FLIP, &PIM_DIVE_CLING, &PIM_DIVE_LANDING, &PIM_DIVE_COMBO, &PIM_GRAB_LIGHT,
    &PIM_GRAB_HEAVY, &PIM_GRAB_GAUGE, &PIM_GRAB_HOLD_LIGHT, &PIM_GRAB_HOLD_HEAVY, &PIM_GRAB_HOLD_GAUGE,
    &PIM_SUPER_OPENER, &PIM_SUPER_FOLLOW,
};

// Wox has no portrait check, so these pictures are bounded only by the portrait index images - 1.
const std::vector<const FrameScript*> WOX_SCRIPTS = {
    &WOX_INTRO_LONG, &WOX_INTRO_ZOR, &WOX_INTRO_OTHER, &WOX_STAND, &WOX_WALK_FORWARD, &WOX_WALK_BACK,
    &WOX_CROUCH_DOWN, &WOX_STAND_UP, &WOX_LAND, &WOX_DASH, &WOX_BACKDASH, &WOX_D_SPECIAL, &WOX_D_SPECIAL_FOLLOW,
    &WOX_WIN_PERFECT, &WOX_WIN, &WOX_GUARD_STAND, &WOX_GUARD_CROUCH, &WOX_GUARD_AIR, &WOX_GET_UP, &WOX_TECH_A,
    &WOX_TECH_B, &WOX_STAND_A, &WOX_STAND_B, &WOX_STAND_C, &WOX_CROUCH_A, &WOX_CROUCH_B, &WOX_CROUCH_C, &WOX_AIR_A,
    &WOX_AIR_B, &WOX_AIR_C, &WOX_DASH_A, &WOX_DASH_B, &WOX_DASH_C, &WOX_FORWARD_A, &WOX_FORWARD_B,
    &WOX_DOWN_FORWARD_C, &WOX_THROW_HOLD, &WOX_THROW, &WOX_PROJECTILE_LIGHT, &WOX_PROJECTILE_HEAVY,
    &WOX_PROJECTILE_GAUGE, &WOX_PILLAR_LIGHT, &WOX_PILLAR_HEAVY, &WOX_PILLAR_GAUGE, &WOX_RUSH_LIGHT,
    &WOX_RUSH_HEAVY, &WOX_RUSH_GAUGE, &WOX_STRIKE, &WOX_STRIKE_GAUGE, &WOX_FOLLOW_UP, &WOX_AIR_STRIKE_LIGHT,
    &WOX_AIR_STRIKE_HEAVY, &WOX_AIR_STRIKE_GAUGE, &WOX_SUPER_DIVE, &WOX_SUPER_GRAB,
};

const std::vector<const FrameScript*> KUB_SCRIPTS = {
    &KUB_INTRO_LONG, &KUB_INTRO_SHORT, &KUB_STAND, &KUB_WALK_FORWARD, &KUB_WALK_BACK, &KUB_DASH, &KUB_WIN_OPENING,
    &KUB_WIN_LOOP, &KUB_D_SPECIAL, &KUB_D_SPECIAL_FOLLOW, &KUB_STAND_A, &KUB_STAND_B, &KUB_STAND_C, &KUB_CROUCH_A,
    &KUB_CROUCH_B, &KUB_CROUCH_C, &KUB_AIR_A, &KUB_AIR_B, &KUB_AIR_C, &KUB_DASH_A, &KUB_HOP_KICK, &KUB_DASH_C,
    &KUB_FORWARD_B, &KUB_DOWN_FORWARD_B, &KUB_THROW,
};

// Jem's super stages are appended in Rows() by WithStages.
const std::vector<const FrameScript*> JEM_SCRIPTS = {
    &JEM_INTRO, &JEM_STAND, &JEM_WALK_FORWARD, &JEM_WALK_BACK, &JEM_CROUCH_DOWN, &JEM_STAND_UP, &JEM_DASH,
    &JEM_WIN_HIGH, &JEM_WIN_LOW, &JEM_D_SPECIAL, &JEM_D_SPECIAL_FOLLOW, &JEM_GET_UP, &JEM_STAND_A, &JEM_STAND_B,
    &JEM_STAND_C, &JEM_CROUCH_A, &JEM_CROUCH_B, &JEM_CROUCH_C, &JEM_AIR_A, &JEM_AIR_B, &JEM_AIR_C, &JEM_DASH_A,
    &JEM_DASH_B, &JEM_DASH_C, &JEM_THROW, &JEM_RUSH_LIGHT, &JEM_RUSH_HEAVY, &JEM_RELEASE, &JEM_RELEASE_STRONG,
    &JEM_RISING_LIGHT, &JEM_RISING_HEAVY, &JEM_STANCE, &JEM_COUNTER, &JEM_GRAB_ATTEMPT, &JEM_GRAB_ATTEMPT_GAUGE,
    &JEM_GRAB_HOLD, &JEM_GRAB_HOLD_GAUGE, &JEM_GRAB_RISE, &JEM_GRAB_SPIN,
};
// clang-format on

std::vector<const FrameScript*> WithStages(std::vector<const FrameScript*> scripts,
                                           std::span<const FrameScript> more) {
    // The list arrives by value, so the shared constant it was copied from stays as it was.
    for (const FrameScript& script : more) scripts.push_back(&script);
    return scripts;
}

// The scripts of every row a common-actions fighter's normals table runs.
std::vector<const FrameScript*> WithNormals(std::vector<const FrameScript*> scripts,
                                            const CommonNormals& normals) {
    // Null entries are table rows with no move, and they add nothing.
    for (const NormalMove* move : normals.moves) {
        if (move != nullptr) scripts.push_back(move->script);
    }
    return scripts;
}

// Both ends are inclusive: Actions(75, 88) gives the 14 actions 75 to 88.
std::vector<int32_t> Actions(int32_t first, int32_t last) {
    std::vector<int32_t> actions;
    for (int32_t a = first; a <= last; ++a) actions.push_back(a);
    return actions;
}

// Action 85 is left out of all three lists; the longer lists add 89 to 91, and 92.
const std::vector<int32_t> NORMALS = {75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 86, 87, 88};
const std::vector<int32_t> NORMALS_TO_91 = {75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 86, 87, 88, 89, 90, 91};
const std::vector<int32_t> NORMALS_TO_92 = {75, 76, 77, 78, 79, 80, 81, 82, 83,
                                            84, 86, 87, 88, 89, 90, 91, 92};

// Adapts a one-argument lookup to NormalLookup by ignoring the form.
template <const NormalMove* (*Lookup)(int32_t)>
const NormalMove* OneForm(int32_t action, int) {
    return Lookup(action);
}

// Form 0 or 1 selects nav's table, and NormalRowFor finds the action in it.
const NormalMove* NavNormal(int32_t action, int form) {
    return NormalRowFor(NAV_NORMALS[form], action);
}

// clang-format off
std::vector<ArtRow> Rows() {
    // Fields left out keep ArtRow's defaults, so each row checks only what it names. Nav, for one,
    // has no script or portrait checks and is tested through its normals in two forms, with their
    // box sets.
    return {
        {.name = "bex", .character = ROSTER_BEX, .images = 374, .boxes = 450, .voices = 66,
         .portrait = Portrait::POSTURE, .objectFirst = 372, .objectLast = 372, .scripts = WithNormals(BEX_SCRIPTS, BEX_NORMALS),
         .lastPose = POSTURE_DOWN, .posePicturesPosed = true},
        {.name = "dov", .character = ROSTER_DOV, .images = 318, .boxes = 324,
         .portrait = Portrait::POSTURE, .objectFirst = 316, .objectLast = 316, .lastPose = POSTURE_DOWN},
        {.name = "fid", .character = ROSTER_FID, .images = 306, .boxes = 453,
         .portrait = Portrait::POSTURE, .objectFirst = 282, .objectLast = 304, .lastPose = POSTURE_CROUCH,
         .normalFor = OneForm<FidNormalFor>, .normals = Actions(ACT_STAND_A, ACT_COMMAND_NORMAL_3),
         .noNormal = {ACT_AIR_C_DIR}, .normalPostures = true},
        {.name = "gak", .character = ROSTER_GAK, .images = 298, .boxes = 371,
         .portrait = Portrait::POSTURE, .objectFirst = 253, .objectLast = 296, .lastPose = POSTURE_LAUNCHED,
         .normalFor = OneForm<GakNormalFor>, .normals = Actions(ACT_STAND_A, ACT_DASH_C), .normalPostures = true},
        {.name = "hox", .character = ROSTER_HOX, .images = 145, .boxes = 343, .voices = 63,
         .portrait = Portrait::POSTURE, .objectFirst = 143, .objectLast = 143, .scripts = WithNormals(HOX_SCRIPTS, HOX_NORMALS),
         .lastPose = POSTURE_DOWN},
        {.name = "nav", .character = ROSTER_NAV, .images = 326, .boxes = 603,
         .normalFor = NavNormal, .normals = NORMALS, .forms = 2, .normalBoxes = true},
        {.name = "pim", .character = ROSTER_PIM, .images = 342, .boxes = 451, .boxesAtLeast = true,
         .scripts = PIM_SCRIPTS, .attackBoxes = true, .objectScripts = PIM_OBJECT_SCRIPTS,
         .poseSprites = {79, 80, 84, 85, 89, 90, 101, 102, 94, 95, 96, 97, 98},
         .poseBoxes = {85, 86, 90, 91, 95, 96, 100, 101, 102, 103, 104, 105, 106},
         .normalFor = OneForm<PimNormalFor>, .normals = NORMALS_TO_92},
        {.name = "wox", .character = ROSTER_WOX, .images = 281, .boxes = 401,
         .scripts = WOX_SCRIPTS, .attackBoxes = true, .objectScripts = WOX_OBJECT_SCRIPTS, .objectBoxes = true,
         .overlays = WOX_FOLLOW_UP_OVERLAYS, .normalFor = OneForm<WoxNormalFor>, .normals = NORMALS_TO_91},
        {.name = "yol", .character = ROSTER_YOL, .images = 306, .boxes = 437, .voices = 65,
         .portrait = Portrait::POSTURE, .scripts = WithNormals(YOL_SCRIPTS, YOL_NORMALS), .lastPose = POSTURE_DOWN},
        {.name = "kub", .character = ROSTER_KUB, .images = 312, .boxes = 400, .portrait = Portrait::WIDE,
         .scripts = KUB_SCRIPTS, .attackBoxes = true, .objectScripts = KUB_RUNNER_SCRIPTS,
         .poseSprites = {87, 88, 89, 90, 91, 92, 102, 103, 93, 94, 95, 92, 97},
         .poseBoxes = {83, 84, 85, 86, 87, 88, 98, 99, 89, 90, 91, 92, 93},
         .normalFor = OneForm<KubNormalFor>, .normals = NORMALS_TO_91},
        {.name = "jem", .character = ROSTER_JEM, .images = 254, .boxes = 400, .portrait = Portrait::WIDE,
         .scripts = WithStages(JEM_SCRIPTS, JEM_SUPER_STAGES), .attackBoxes = true,
         .poseSprites = {62, 63, 67, 68, 69, 70, 82, 73, 71, 72, 73, 75, 75},
         .poseBoxes = {65, 66, 68, 69, 71, 72, 75, 78, 76, 77, 78, 80, 80},
         .normalFor = OneForm<JemNormalFor>, .normals = Actions(75, 88)},
    };
}
// clang-format on

class ArtTest : public ::testing::TestWithParam<ArtRow> {};

// Pim's box count is only a minimum, because boxesAtLeast lets it hold more than the named sets.
// The portrait is the last picture, so bex's 374 images make it picture 373. Fid's object range
// 282 to 304 covers 23 pictures.
TEST_P(ArtTest, CountsPortraitAndObjects) {
    const ArtRow& c = GetParam();
    EXPECT_EQ(FighterImageCounts[c.character], c.images);
    if (c.boxesAtLeast) {
        EXPECT_GE(FighterFrameBoxCounts[c.character], c.boxes);
    } else {
        EXPECT_EQ(FighterFrameBoxCounts[c.character], c.boxes);
    }
    if (c.voices >= 0) {
        EXPECT_EQ(RosterVoiceCount(c.character), c.voices);
    }
    const int32_t portrait = c.images - 1;
    if (c.portrait == Portrait::POSTURE) {
        EXPECT_EQ(SpriteArtRange(c.character, portrait).posture, POSTURE_PORTRAIT);
    }
    if (c.portrait == Portrait::WIDE) {
        // WIDE rows check only the portrait's width of 256, not its art range.
        EXPECT_EQ(FighterSpriteGeometry(c.character, portrait)->width, 256);
    }
    for (int32_t sprite = c.objectFirst; sprite <= c.objectLast; ++sprite) {
        EXPECT_EQ(SpriteArtRange(c.character, sprite).posture, POSTURE_OBJECT) << "sprite " << sprite;
    }
}

TEST_P(ArtTest, EveryScriptedPictureAndBoxSetExists) {
    const ArtRow& c = GetParam();
    const int32_t portrait = c.images - 1;
    // For figure scripts, each step's box set must exist and hold a push box and the first body
    // box. Where attackBoxes is set, it must also hold the first attack box.
    for (const FrameScript* script : c.scripts) {
        for (int32_t i = 0; i < script->count; ++i) {
            const ScriptStep& step = script->steps[i];
            // The portrait, picture images - 1, must never appear in a script step.
            EXPECT_LT(step.sprite, portrait);
            const FrameBoxes* set = FighterFrameBoxes(c.character, step.box);
            // ASSERT ends the test here, since the next lines read through set.
            ASSERT_NE(set, nullptr) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_PUSH])) << "box set " << step.box;
            EXPECT_TRUE(Present(set->boxes[BOX_BODY_FIRST])) << "box set " << step.box;
            if (c.attackBoxes) {
                EXPECT_TRUE(Present(set->boxes[BOX_ATTACK_FIRST])) << "box set " << step.box;
            }
        }
    }
    // Object scripts must show pictures whose art range is an object. Their box sets are checked
    // only where objectBoxes is set.
    for (const FrameScript& script : c.objectScripts) {
        for (int32_t i = 0; i < script.count; ++i) {
            EXPECT_LT(script.steps[i].sprite, portrait);
            EXPECT_EQ(SpriteArtRange(c.character, script.steps[i].sprite).posture, POSTURE_OBJECT);
            if (c.objectBoxes) {
                EXPECT_NE(FighterFrameBoxes(c.character, script.steps[i].box), nullptr);
            }
        }
    }
    // Overlay pictures only need to come before the portrait.
    for (uint16_t overlay : c.overlays) EXPECT_LT(overlay, portrait);
}

// The engine's common poses: the held, hit, launched and lying pictures of the reactions.
TEST_P(ArtTest, CommonPosesShowTheReactionsPictures) {
    const ArtRow& c = GetParam();
    // Both sides become the row's character, and the poses are read for side 0.
    ResetFighters(c.character, c.character);
    Fighter* f = &g_battle.fighters[0];
    // Poses run from 0 to 12, matching the thirteen entries of poseSprites and poseBoxes.
    for (int pose = 0; pose < 13; ++pose) {
        const int32_t sprite = PoseSprite(f, pose);
        const int32_t box = PoseFrameBox(f, pose);
        if (!c.poseSprites.empty()) {
            EXPECT_EQ(sprite, c.poseSprites[pose]) << "pose " << pose;
            EXPECT_EQ(box, c.poseBoxes[pose]) << "pose " << pose;
        }
        // These bounds hold for every row, even without pinned values: the picture comes before
        // the portrait, and the box set is a real one that is not an object.
        EXPECT_LT(sprite, c.images - 1) << "pose " << pose;
        EXPECT_LT(box, FighterFrameBoxCounts[c.character]) << "pose " << pose;
        EXPECT_NE(FighterFrameBoxes(c.character, box), nullptr) << "pose " << pose;
        EXPECT_NE(BoxSetArtRange(c.character, box).posture, POSTURE_OBJECT) << "pose " << pose;
        if (c.lastPose) {
            // Poses 0-3 are standing, 4-5 crouching, 6-11 launched, and pose 12 takes the row's
            // lastPose. For gak that last one is POSTURE_LAUNCHED too.
            const ArtPosture posture = pose < 4    ? POSTURE_STAND
                                       : pose < 6  ? POSTURE_CROUCH
                                       : pose < 12 ? POSTURE_LAUNCHED
                                                   : *c.lastPose;
            EXPECT_EQ(BoxSetArtRange(c.character, box).posture, posture) << "pose " << pose;
            // Pictures are held to the same posture only where posePicturesPosed is set, which bex
            // alone does.
            if (c.posePicturesPosed) {
                EXPECT_EQ(SpriteArtRange(c.character, sprite).posture, posture) << "pose " << pose;
            }
        }
    }
}

// Each normal's active steps show box sets that reach out and its other steps do not.
TEST_P(ArtTest, ANormalReachesOutOnItsActiveStepsOnly) {
    const ArtRow& c = GetParam();
    // Actions in noNormal must have no move in form 0, and they are skipped below.
    for (int32_t action : c.noNormal) EXPECT_EQ(c.normalFor(action, 0), nullptr) << "action " << action;
    for (int form = 0; form < c.forms; ++form) {
        for (int32_t action : c.normals) {
            // Skipping them lets a row give its normals as one whole range with gaps.
            if (std::find(c.noNormal.begin(), c.noNormal.end(), action) != c.noNormal.end()) continue;
            const NormalMove* n = c.normalFor(action, form);
            // ASSERT, because the steps are read through n next.
            ASSERT_NE(n, nullptr) << "form " << form << " action " << action;
            for (int32_t step = 0; step < n->script->count; ++step) {
                const ScriptStep& s = n->script->steps[step];
                bool active = false;
                // A step is active when it falls inside any ActiveSteps pair, both ends inclusive;
                // with no pairs, no step is active.
                for (const ActiveSteps& a : n->active) active = active || (step >= a.first && step <= a.last);
                const ArtRange range = BoxSetArtRange(c.character, s.box);
                // Reach must be present on exactly the active steps. A box set with reach on an
                // inactive step fails just as one without reach on an active step does.
                EXPECT_EQ(range.reach != REACH_NONE, active)
                    << "form " << form << " action " << action << " step " << step;
                // Posture is checked on every step of an airborne or crouching normal, not only
                // its active ones.
                if (c.normalPostures && n->posture == NORMAL_AIRBORNE) {
                    EXPECT_EQ(range.posture, POSTURE_AIR) << "action " << action;
                } else if (c.normalPostures && n->posture == NORMAL_CROUCHING) {
                    EXPECT_EQ(range.posture, POSTURE_CROUCH) << "action " << action;
                }
                if (c.normalBoxes) {
                    // The normal's picture must also come before the portrait.
                    EXPECT_LT(s.sprite, c.images - 1);
                    const FrameBoxes* set = FighterFrameBoxes(c.character, s.box);
                    ASSERT_NE(set, nullptr) << "box set " << s.box;
                    EXPECT_TRUE(Present(set->boxes[BOX_PUSH]) && Present(set->boxes[BOX_BODY_FIRST]));
                }
            }
        }
    }
}

// One instance per row of Rows(), named by CaseName.
INSTANTIATE_TEST_SUITE_P(Roster, ArtTest, ::testing::ValuesIn(Rows()), CaseName());

}  // namespace
}  // namespace rig
