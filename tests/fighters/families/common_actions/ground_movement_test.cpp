// The ground movement design, a row per fighter: how long each timed action lasts and what it
// hands over to, when its window opens, how the walks and runs move and where the dust flies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "fighters/families/common_actions/common_test.h"

namespace familytest {
namespace {

using rig::PrintTo;

constexpr uint8_t AWAY = 1;  // nav's item away

struct TimedCase {
    const char* name;
    int32_t character;
    int32_t action;
    int frames;      // frames the action runs
    int32_t next;    // the action that follows
    int windowFrom;  // the first frame whose window opens slot 0 (0: never)
    uint8_t form = 0;
};

const TimedCase TIMED[] = {
    {"dov_intro", ROSTER_DOV, ACT_INTRO, 180, ACT_STAND, 180},
    {"dov_turn", ROSTER_DOV, ACT_TURN, 5, ACT_STAND, 1},
    {"dov_crouch_turn", ROSTER_DOV, ACT_CROUCH_TURN, 5, ACT_CROUCH, 1},
    {"dov_crouch_down", ROSTER_DOV, ACT_CROUCH_DOWN, 9, ACT_CROUCH, 1},
    {"dov_stand_up", ROSTER_DOV, ACT_STAND_UP, 9, ACT_STAND, 1},
    {"dov_dash_stop", ROSTER_DOV, ACT_DASH_STOP, 8, ACT_STAND, 8},
    {"dov_land", ROSTER_DOV, ACT_LAND, 5, ACT_STAND, 1},
    {"dov_jump_start", ROSTER_DOV, ACT_JUMP_START_UP, 2, ACT_JUMP_LAUNCH, 0},
    // nav advances first: the intro's first step shows a frame less
    {"nav_intro", ROSTER_NAV, ACT_INTRO, 189, ACT_STAND, 189},
    {"nav_turn", ROSTER_NAV, ACT_TURN, 5, ACT_STAND, 1},
    {"nav_crouch_turn_away", ROSTER_NAV, ACT_CROUCH_TURN, 5, ACT_CROUCH, 1, AWAY},
    {"nav_crouch_down", ROSTER_NAV, ACT_CROUCH_DOWN, 5, ACT_CROUCH, 1},
    {"nav_stand_up_away", ROSTER_NAV, ACT_STAND_UP, 5, ACT_STAND, 1, AWAY},
    {"nav_dash_stop", ROSTER_NAV, ACT_DASH_STOP, 8, ACT_STAND, 8},
    {"nav_land", ROSTER_NAV, ACT_LAND, 5, ACT_STAND, 1},
    {"nav_jump_start", ROSTER_NAV, ACT_JUMP_START_UP, 2, ACT_JUMP_LAUNCH, 0},
    // 14 frames of flight, then 4 landed
    {"nav_back_hop", ROSTER_NAV, ACT_BACKDASH, 18, ACT_STAND, 18},
    {"nav_back_hop_away", ROSTER_NAV, ACT_BACKDASH, 18, ACT_STAND, 18, AWAY},
    // gak advances first: its intro's first step shows one frame less
    {"gak_intro", ROSTER_GAK, ACT_INTRO, 179, ACT_STAND, 179},
    {"gak_turn", ROSTER_GAK, ACT_TURN, 5, ACT_STAND, 1},
    {"gak_crouch_turn", ROSTER_GAK, ACT_CROUCH_TURN, 5, ACT_CROUCH, 1},
    {"gak_crouch_down", ROSTER_GAK, ACT_CROUCH_DOWN, 5, ACT_CROUCH, 1},
    {"gak_stand_up", ROSTER_GAK, ACT_STAND_UP, 5, ACT_STAND, 1},
    {"gak_dash_stop", ROSTER_GAK, ACT_DASH_STOP, 8, ACT_STAND, 8},
    {"gak_land", ROSTER_GAK, ACT_LAND, 5, ACT_STAND, 1},
    {"gak_jump_start", ROSTER_GAK, ACT_JUMP_START_UP, 3, ACT_JUMP_LAUNCH, 0},
    // fid's two intro scripts last alike
    {"fid_intro", ROSTER_FID, ACT_INTRO, 195, ACT_STAND, 195},
    {"fid_turn", ROSTER_FID, ACT_TURN, 5, ACT_STAND, 1},
    {"fid_crouch_turn", ROSTER_FID, ACT_CROUCH_TURN, 5, ACT_CROUCH, 1},
    {"fid_crouch_down", ROSTER_FID, ACT_CROUCH_DOWN, 6, ACT_CROUCH, 1},
    {"fid_stand_up", ROSTER_FID, ACT_STAND_UP, 6, ACT_STAND, 1},
    {"fid_dash_stop", ROSTER_FID, ACT_DASH_STOP, 8, ACT_STAND, 8},
    // hox advances first: its intro's first step shows a frame less
    {"hox_intro", ROSTER_HOX, ACT_INTRO, 169, ACT_STAND, 169},
    {"hox_turn", ROSTER_HOX, ACT_TURN, 5, ACT_STAND, 1},
    {"hox_crouch_turn", ROSTER_HOX, ACT_CROUCH_TURN, 5, ACT_CROUCH, 1},
    {"hox_crouch_down", ROSTER_HOX, ACT_CROUCH_DOWN, 5, ACT_CROUCH, 1},
    {"hox_stand_up", ROSTER_HOX, ACT_STAND_UP, 5, ACT_STAND, 1},
    {"hox_dash_stop", ROSTER_HOX, ACT_DASH_STOP, 8, ACT_STAND, 8},
    {"hox_land", ROSTER_HOX, ACT_LAND, 9, ACT_STAND, 1},
    {"hox_jump_start", ROSTER_HOX, ACT_JUMP_START_UP, 4, ACT_JUMP_LAUNCH, 0},
    // bex advances last: forty pictures of 5 frames, turns and crouching of 6, a landing of 6
    {"bex_intro", ROSTER_BEX, ACT_INTRO, 200, ACT_STAND, 200},
    {"bex_turn", ROSTER_BEX, ACT_TURN, 6, ACT_STAND, 1},
    {"bex_crouch_turn", ROSTER_BEX, ACT_CROUCH_TURN, 6, ACT_CROUCH, 1},
    {"bex_crouch_down", ROSTER_BEX, ACT_CROUCH_DOWN, 6, ACT_CROUCH, 1},
    {"bex_stand_up", ROSTER_BEX, ACT_STAND_UP, 6, ACT_STAND, 1},
    {"bex_dash_stop", ROSTER_BEX, ACT_DASH_STOP, 8, ACT_STAND, 8},
    {"bex_land", ROSTER_BEX, ACT_LAND, 6, ACT_STAND, 1},
    {"bex_jump_start", ROSTER_BEX, ACT_JUMP_START_UP, 3, ACT_JUMP_LAUNCH, 0},
    {"yol_intro", ROSTER_YOL, ACT_INTRO, 195, ACT_STAND, 195},
    {"yol_turn", ROSTER_YOL, ACT_TURN, 6, ACT_STAND, 1},
    {"yol_crouch_turn", ROSTER_YOL, ACT_CROUCH_TURN, 6, ACT_CROUCH, 1},
    {"yol_crouch_down", ROSTER_YOL, ACT_CROUCH_DOWN, 6, ACT_CROUCH, 1},
    {"yol_stand_up", ROSTER_YOL, ACT_STAND_UP, 6, ACT_STAND, 1},
    {"yol_dash_stop", ROSTER_YOL, ACT_DASH_STOP, 8, ACT_STAND, 8},
    {"yol_land", ROSTER_YOL, ACT_LAND, 6, ACT_STAND, 1},
    {"yol_jump_start", ROSTER_YOL, ACT_JUMP_START_UP, 3, ACT_JUMP_LAUNCH, 0},
    // yol's dash and backdash are scripts of 36 frames that stand by themselves; the dash opens the
    // move check in its last 6 frames, the backdash in its last frame only
    {"yol_dash", ROSTER_YOL, ACT_DASH, 36, ACT_STAND, 31},
    {"yol_backdash", ROSTER_YOL, ACT_BACKDASH, 36, ACT_STAND, 36},
};

class TimedGroundTest : public ::testing::TestWithParam<TimedCase> {};

TEST_P(TimedGroundTest, LastsItsFramesThenHandsOver) {
    const TimedCase& c = GetParam();
    Fighter* f = StartOn(c.character, c.action, c.form);
    int windowFrom = 0;
    const int frames = FramesIn(c.action, 400, [&](int frame) {
        if (windowFrom == 0 && f->cancelWindow.slots[CMD_MOVE] != 0) windowFrom = frame;
    });
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(f->action.current, c.next);
    EXPECT_EQ(windowFrom, c.windowFrom);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, TimedGroundTest, ::testing::ValuesIn(TIMED), CaseName());

struct MoveCase {
    const char* name;
    int32_t character;
    int32_t action;
    std::vector<int> movedEachFrame;  // x after the frame minus x before, facing right
    uint8_t form = 0;
};

const MoveCase MOVES[] = {
    {"dov_walk_forward", ROSTER_DOV, ACT_WALK_FORWARD, {30, 30, 30}},
    {"dov_walk_back", ROSTER_DOV, ACT_WALK_BACK, {-23, -23, -23}},
    // a slide at 90 % declared anew every frame
    {"dov_dash", ROSTER_DOV, ACT_DASH, {139, 139, 139}},
    {"dov_run_back", ROSTER_DOV, ACT_BACKDASH, {-110, -110, -110}},
    {"nav_walk_forward", ROSTER_NAV, ACT_WALK_FORWARD, {51, 51, 51}},
    {"nav_walk_back_away", ROSTER_NAV, ACT_WALK_BACK, {-34, -34, -34}, AWAY},
    {"nav_dash", ROSTER_NAV, ACT_DASH, {134, 134, 134}},
    {"nav_dash_away", ROSTER_NAV, ACT_DASH, {144, 144, 144}, AWAY},
    {"gak_walk_forward", ROSTER_GAK, ACT_WALK_FORWARD, {41, 41, 41}},
    {"gak_walk_back", ROSTER_GAK, ACT_WALK_BACK, {-33, -33, -33}},
    {"gak_dash", ROSTER_GAK, ACT_DASH, {110, 110, 110}},
    {"fid_walk_forward", ROSTER_FID, ACT_WALK_FORWARD, {49, 49, 49}},
    {"fid_walk_back", ROSTER_FID, ACT_WALK_BACK, {-33, -33, -33}},
    {"fid_dash", ROSTER_FID, ACT_DASH, {132, 132, 132}},
    {"hox_walk_forward", ROSTER_HOX, ACT_WALK_FORWARD, {30, 30, 30}},
    {"hox_walk_back", ROSTER_HOX, ACT_WALK_BACK, {-26, -26, -26}},
    {"hox_dash", ROSTER_HOX, ACT_DASH, {91, 91, 91}},
    {"hox_run_back", ROSTER_HOX, ACT_BACKDASH, {-91, -91, -91}},
    {"bex_walk_forward", ROSTER_BEX, ACT_WALK_FORWARD, {30, 30, 30}},
    {"bex_walk_back", ROSTER_BEX, ACT_WALK_BACK, {-30, -30, -30}},
    {"bex_dash", ROSTER_BEX, ACT_DASH, {81, 81, 81}},
    {"bex_run_back", ROSTER_BEX, ACT_BACKDASH, {-83, -83, -83}},
    {"yol_walk_forward", ROSTER_YOL, ACT_WALK_FORWARD, {49, 49, 49}},
    {"yol_walk_back", ROSTER_YOL, ACT_WALK_BACK, {-33, -33, -33}},
    // the dash stands still for its first 6 frames
    {"yol_dash", ROSTER_YOL, ACT_DASH, {0, 0, 0, 0, 0, 0, 128, 128}},
    {"yol_backdash", ROSTER_YOL, ACT_BACKDASH, {0, 0, 0, 0, 0, 0, -115, -115}},
};

class GroundMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(GroundMoveTest, MovesAsFarEachFrame) {
    const MoveCase& c = GetParam();
    Fighter* f = StartOn(c.character, c.action, c.form);
    for (int expected : c.movedEachFrame) {
        const int16_t before = f->x;
        RunActionFrame();
        EXPECT_EQ(f->x - before, expected);
    }
    EXPECT_EQ(f->action.current, c.action);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, GroundMoveTest, ::testing::ValuesIn(MOVES), CaseName());

struct HopCase {
    const char* name;
    int32_t character;
    int dx;  // along the facing, each flying frame
    int32_t flightSprite;
    int flightSprites;  // shown in turn, three frames each
    int32_t landingSprite;
};

const HopCase HOPS[] = {{"gak", ROSTER_GAK, -93, 51, 3, 50}};

class BackHopTest : public ::testing::TestWithParam<HopCase> {};

// The hop back flies with the window closed and its pictures in turn, then stands on its fourth
// landing frame, whose window opens.
TEST_P(BackHopTest, FliesThenStandsOnItsFourthLandingFrame) {
    const HopCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_BACKDASH);
    const int16_t startX = f->x;
    int flying = 0;
    int landed = 0;
    int windowFrom = 0;
    FramesIn(ACT_BACKDASH, 100, [&](int frame) {
        if (f->cancelWindow.slots[CMD_MOVE] != 0 && windowFrom == 0) windowFrom = frame;
        if (f->airborne == 1) {
            EXPECT_EQ(f->sprite, c.flightSprite + (flying / 3) % c.flightSprites) << "frame " << frame;
            ++flying;
        } else {
            EXPECT_EQ(f->sprite, c.landingSprite) << "frame " << frame;
            ++landed;
        }
    });
    EXPECT_GT(flying, 10);
    EXPECT_EQ(landed, 4);
    EXPECT_EQ(windowFrom, flying + 4);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_EQ(f->x - startX, c.dx * f->facing * flying);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, BackHopTest, ::testing::ValuesIn(HOPS), CaseName());

struct DustCase {
    const char* name;
    int32_t character;
    int32_t action;
    std::vector<int> dustFrames;  // frames 1 to `frames` that raise a cloud
    int dustX;                    // the cloud's x from the fighter's, facing right
    int8_t dustDir;
    int frames = 20;
};

const DustCase DUST[] = {
    {"dov_dash", ROSTER_DOV, ACT_DASH, {1, 9, 17}, -640, 1},
    {"dov_run_back", ROSTER_DOV, ACT_BACKDASH, {}, 0, 0},
    {"nav_dash", ROSTER_NAV, ACT_DASH, {10, 20}, -640, 1},
    // gak raises one cloud a dash
    {"gak_dash", ROSTER_GAK, ACT_DASH, {1}, -640, 1},
    // fid's images count 0 to 23, then 6 to 23 again: a cloud at 0, 10 and 20 of each pass
    {"fid_dash", ROSTER_FID, ACT_DASH, {1, 11, 21, 29, 39, 47, 57}, -640, 1, 60},
    {"hox_dash", ROSTER_HOX, ACT_DASH, {}, 0, 0},
    {"hox_run_back", ROSTER_HOX, ACT_BACKDASH, {}, 0, 0},
    // bex raises a cloud every 9th frame; running back, in front of it and turned back
    {"bex_dash", ROSTER_BEX, ACT_DASH, {1, 10, 19}, -640, 1},
    {"bex_run_back", ROSTER_BEX, ACT_BACKDASH, {1, 10, 19}, 640, -1},
};

class RunDustTest : public ::testing::TestWithParam<DustCase> {};

TEST_P(RunDustTest, RaisesDustOnItsFrames) {
    const DustCase& c = GetParam();
    Fighter* f = StartOn(c.character, c.action);
    std::vector<int> dustFrames;
    for (int frame = 1; frame <= c.frames; ++frame) {
        const uint8_t before = effectRingIndex;
        const int16_t x = f->x;
        RunActionFrame();
        for (int32_t kind : EffectsSince(before)) {
            if (kind != 1) continue;
            dustFrames.push_back(frame);
            const EffectSlot& dust = g_battle.effects[before];
            EXPECT_EQ(dust.x - x, c.dustX);
            EXPECT_EQ(dust.dir, c.dustDir);
        }
    }
    EXPECT_EQ(dustFrames, c.dustFrames);
}

INSTANTIATE_TEST_SUITE_P(CommonActions, RunDustTest, ::testing::ValuesIn(DUST), CaseName());

struct PostureCase {
    const char* name;
    int32_t character;
    int32_t action;
    uint8_t crouching;
};

const PostureCase POSTURES[] = {
    {"dov_stand_up_stays_crouched", ROSTER_DOV, ACT_STAND_UP, 1},
    {"dov_crouch_down", ROSTER_DOV, ACT_CROUCH_DOWN, 1},
    {"dov_turn", ROSTER_DOV, ACT_TURN, 0},
    {"nav_stand_up_stands", ROSTER_NAV, ACT_STAND_UP, 0},
    {"gak_stand_up_stands", ROSTER_GAK, ACT_STAND_UP, 0},
    {"fid_stand_up_stands", ROSTER_FID, ACT_STAND_UP, 0},
    {"hox_stand_up_stands", ROSTER_HOX, ACT_STAND_UP, 0},
    {"hox_crouch_turn", ROSTER_HOX, ACT_CROUCH_TURN, 1},
    {"bex_stand_up_stands", ROSTER_BEX, ACT_STAND_UP, 0},
    {"bex_crouch", ROSTER_BEX, ACT_CROUCH, 1},
    {"yol_stand_up_stands", ROSTER_YOL, ACT_STAND_UP, 0},
    // the standing turn's picture, crouched
    {"yol_crouch_turn", ROSTER_YOL, ACT_CROUCH_TURN, 1},
};

class GroundPostureTest : public ::testing::TestWithParam<PostureCase> {};

TEST_P(GroundPostureTest, KeepsItsPostureThroughout) {
    const PostureCase& c = GetParam();
    Fighter* f = StartOn(c.character, c.action);
    const int frames = FramesIn(c.action, 100, [&](int) { EXPECT_EQ(f->crouching, c.crouching); });
    EXPECT_GT(frames, 0);
}

INSTANTIATE_TEST_SUITE_P(CommonActions, GroundPostureTest, ::testing::ValuesIn(POSTURES), CaseName());

struct WinCase {
    const char* name;
    int32_t character;
    uint16_t life;
    std::vector<int32_t> sprites;  // the pictures of the first frames
    int32_t held;                  // the last picture, held to the round's end
    uint8_t form = 0;
    uint8_t roundsWon = 0;  // one round to win: 1 has won the match
    bool invulnerable = false;
};

const WinCase WINS[] = {
    {"dov_full_life", ROSTER_DOV, 10000, {292, 292, 292, 292, 292, 292, 292, 292, 292, 292, 293, 293}, 293},
    {"dov_low_life", ROSTER_DOV, 2499, {294, 294, 294, 294, 294, 294, 294, 294, 294, 294, 295}, 298},
    {"dov_other_life", ROSTER_DOV, 2500, {289, 289, 289, 289, 289, 289, 289, 289, 289, 289, 290}, 291},
    {"nav_round_won",
     ROSTER_NAV,
     10000,
     {147, 147, 147, 147, 147, 147, 147, 147, 147, 276, 276},
     301,
     0,
     0,
     true},
    {"nav_match_won",
     ROSTER_NAV,
     10000,
     {296, 296, 296, 296, 296, 296, 296, 296, 296, 297, 297},
     299,
     0,
     1,
     true},
    {"nav_item_away",
     ROSTER_NAV,
     10000,
     {302, 302, 302, 302, 302, 302, 302, 302, 302, 303, 303},
     305,
     AWAY,
     1,
     true},
    {"gak", ROSTER_GAK, 5000, {247, 247, 247, 247, 247, 247, 247, 247, 247, 248, 248}, 252},
    {"fid_high_life", ROSTER_FID, 7501, {43, 43, 43, 43, 43, 276, 276}, 281},
    {"fid_low_life", ROSTER_FID, 7500, {267, 267, 267, 267, 267, 268, 268}, 275},
    // advancing first, the first picture shows 9 frames
    {"hox", ROSTER_HOX, 4000, {59, 59, 59, 59, 59, 59, 59, 59, 59, 118}, 119},
    {"bex", ROSTER_BEX, 4000, {328, 328, 328, 328, 328, 328, 328, 328, 328, 328, 329}, 337},
};

class WinPoseTest : public ::testing::TestWithParam<WinCase> {};

TEST_P(WinPoseTest, PicksItsScriptByLifeAndHoldsTheLastPicture) {
    const WinCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_WIN_POSE, c.form);
    f->life = c.life;
    f->roundsWon = c.roundsWon;
    std::vector<int32_t> sprites;
    for (size_t frame = 0; frame < c.sprites.size(); ++frame) {
        RunActionFrame();
        sprites.push_back(f->sprite);
        EXPECT_EQ(f->cameraFocus, 1);
        EXPECT_EQ(f->strikeInvuln > 0 && f->throwInvuln > 0, c.invulnerable);
    }
    EXPECT_EQ(sprites, c.sprites);
    for (int frame = 0; frame < 300; ++frame) RunActionFrame();
    EXPECT_EQ(f->action.current, ACT_WIN_POSE);
    EXPECT_EQ(f->sprite, c.held);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, WinPoseTest, ::testing::ValuesIn(WINS), CaseName());

struct FlourishCase {
    const char* name;
    int32_t character;
    uint8_t form;
    int32_t sprite;  // shown at the flourish step of every third pass only
    int32_t usual;   // shown at that step otherwise
    int passFrames;
};

const FlourishCase FLOURISHES[] = {
    {"nav", ROSTER_NAV, 0, 13, 12, 60},
    {"nav_away", ROSTER_NAV, AWAY, 19, 18, 60},
};

class StandFlourishTest : public ::testing::TestWithParam<FlourishCase> {};

TEST_P(StandFlourishTest, ShowsTheFlourishOnEveryThirdPass) {
    const FlourishCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_STAND, c.form);
    std::vector<int> flourishes;  // the passes (from 0) showing the flourish
    std::vector<int> usual;
    for (int frame = 0; frame < 6 * c.passFrames; ++frame) {
        RunActionFrame();
        const int pass = frame / c.passFrames;
        if (f->sprite == c.sprite && (flourishes.empty() || flourishes.back() != pass))
            flourishes.push_back(pass);
        if (f->sprite == c.usual && (usual.empty() || usual.back() != pass)) usual.push_back(pass);
    }
    EXPECT_EQ(flourishes, (std::vector<int>{2, 5}));
    EXPECT_EQ(usual, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, StandFlourishTest, ::testing::ValuesIn(FLOURISHES), CaseName());

// The hop back of the fighters that hop is throw-proof from the ground, landed frames included.
TEST(BackHopTest, StaysThrowProofFromTheGround) {
    for (uint8_t form : {uint8_t{0}, AWAY}) {
        Fighter* f = StartOn(ROSTER_NAV, ACT_BACKDASH, form);
        const int frames = FramesIn(ACT_BACKDASH, 100, [&](int) {
            EXPECT_GT(f->throwInvuln, 0);
            EXPECT_EQ(f->airThrowInvuln, 0);
        });
        EXPECT_GT(frames, 4);
    }
}

struct DrawnStandCase {
    const char* name;
    int32_t character;
    int32_t lastStep;
    int32_t loopStep;  // where the loop goes on after the last step
    int shortest;      // frames the last step may last
    int longest;
};

const DrawnStandCase DRAWN_STANDS[] = {{"gak", ROSTER_GAK, 5, 2, 61, 180}};

class DrawnStandTest : public ::testing::TestWithParam<DrawnStandCase> {};

TEST_P(DrawnStandTest, HoldsItsLastStepByAFreshDrawEachPass) {
    const DrawnStandCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_STAND);
    std::set<int> spans;
    for (int pass = 0; pass < 8 && !Failed(); ++pass) {
        for (int frame = 0; frame < 400 && f->action.step != c.lastStep; ++frame) RunActionFrame();
        int span = 0;
        while (f->action.step == c.lastStep && span <= c.longest) {
            RunActionFrame();
            ++span;
        }
        EXPECT_GE(span, c.shortest) << "pass " << pass;
        EXPECT_LE(span, c.longest) << "pass " << pass;
        EXPECT_EQ(f->action.step, c.loopStep) << "pass " << pass;
        spans.insert(span);
    }
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_GT(spans.size(), 1u);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, DrawnStandTest, ::testing::ValuesIn(DRAWN_STANDS), CaseName());

struct IntroVoiceCase {
    const char* name;
    int32_t character;
    int32_t opponent;
    int frame;  // the intro's frame that asks for the voice
    int32_t lowest;
    int32_t highest;
};

// A voice at step k fires in the frame that starts at step k, tick 0: advancing first, gak shows
// its step 3 from frame 155 and starts a frame there at 156.
const IntroVoiceCase INTRO_VOICES[] = {
    {"gak_against_kub", ROSTER_GAK, ROSTER_KUB, 156, 2, 2},
    {"gak_against_dov", ROSTER_GAK, ROSTER_DOV, 156, 0, 1},
    // fid: script A (voice 2 at its step 1, frame 161) against kub, jem, hox, gak and bex, script
    // B (a voice of two at frame 131) against the others, fid itself included
    {"fid_against_kub", ROSTER_FID, ROSTER_KUB, 161, 2, 2},
    {"fid_against_jem", ROSTER_FID, 2, 161, 2, 2},
    {"fid_against_hox", ROSTER_FID, 6, 161, 2, 2},
    {"fid_against_gak", ROSTER_FID, ROSTER_GAK, 161, 2, 2},
    {"fid_against_bex", ROSTER_FID, 9, 161, 2, 2},
    {"fid_against_dov", ROSTER_FID, ROSTER_DOV, 131, 0, 1},
    {"fid_against_wox", ROSTER_FID, 3, 131, 0, 1},
    {"fid_against_nav", ROSTER_FID, 4, 131, 0, 1},
    {"fid_against_pim", ROSTER_FID, 5, 131, 0, 1},
    {"fid_against_fid", ROSTER_FID, ROSTER_FID, 131, 0, 1},
    {"fid_against_yol", ROSTER_FID, 11, 131, 0, 1},
};

class IntroVoiceTest : public ::testing::TestWithParam<IntroVoiceCase> {};

TEST_P(IntroVoiceTest, AsksForItsVoiceByTheOpponent) {
    const IntroVoiceCase& c = GetParam();
    ResetFighters(c.character, c.opponent);
    Fighter* f = &g_battle.fighters[0];
    f->action.requestA = ACT_INTRO;
    f->voiceRequestPriority = 0;
    int frame = 0;
    while (f->voiceRequestPriority == 0 && frame < 400) {
        RunActionFrame();
        ++frame;
    }
    EXPECT_EQ(frame, c.frame);
    EXPECT_GE(f->voiceRequest, c.lowest);
    EXPECT_LE(f->voiceRequest, c.highest);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, IntroVoiceTest, ::testing::ValuesIn(INTRO_VOICES), CaseName());

}  // namespace
}  // namespace familytest
