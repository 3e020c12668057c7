// The reaction design, a row per fighter: the knock-back each event declares, who pushes at a
// stage edge, the voice's own draw before RequestVoice's, and the throw's placement.
#include <gtest/gtest.h>

#include "app/random.h"
#include "fighters/families/common_actions/common_test.h"

namespace familytest {
namespace {

using rig::PrintTo;

constexpr uint8_t AWAY = 1;  // nav's item away

// One row per fighter, event and source; `kind` picks the motion field that carries `push`:
// `accel` for the decay kind, `param` for the ballistic kind, and nothing for MOTION_STOP rows.
struct PushCase {
    const char* name;
    int32_t character;
    int32_t event;
    uint8_t flag;  // 1: the blow came from an object
    int32_t kind;
    int16_t dx;  // declared, for knock-backs of +400
    int16_t dy;
    int16_t push;  // the wall-push switch (accel of the decays, param of the ballistic kinds)
};

// For the same event, a blow (flag 0) sets the push to 1 and an object (flag 1) leaves it 0, for
// example dov_launch_blow against dov_launch_object. Some events never push whatever the source:
// dov's EVT_LAUNCH_0 + 6 with flag 0 gives push 0.
const PushCase PUSHES[] = {
    {"dov_guard_blow", ROSTER_DOV, EVT_GUARD_STAND, 0, MOTION_DECAY_PUSH, 100, 0, 1},
    {"dov_guard_object", ROSTER_DOV, EVT_GUARD_CROUCH, 1, MOTION_DECAY_PUSH, 100, 0, 0},
    {"dov_hit_blow", ROSTER_DOV, EVT_HIT_0, 0, MOTION_DECAY_PUSH, 100, 0, 1},
    {"dov_hit_object", ROSTER_DOV, EVT_HIT_0 + 1, 1, MOTION_DECAY_PUSH, 100, 0, 0},
    {"dov_hit_stays", ROSTER_DOV, EVT_HIT_0 + 3, 0, MOTION_DECAY_PUSH, 8, 0, 1},
    {"dov_hit_pulled", ROSTER_DOV, EVT_HIT_0 + 4, 0, MOTION_DECAY_PUSH, -60, 0, 0},
    {"dov_launch_blow", ROSTER_DOV, EVT_LAUNCH_0, 0, MOTION_BALLISTIC_PUSH, 40, -88, 1},
    {"dov_launch_object", ROSTER_DOV, EVT_LAUNCH_0, 1, MOTION_BALLISTIC_PUSH, 40, -88, 0},
    {"dov_launch_28_never_pushes", ROSTER_DOV, EVT_LAUNCH_0 + 6, 0, MOTION_BALLISTIC_PUSH, -40, -88, 0},
    {"dov_launch_30_hangs", ROSTER_DOV, EVT_LAUNCH_0 + 8, 0, MOTION_STOP, 0, 0, 0},
    {"nav_guard_blow", ROSTER_NAV, EVT_GUARD_STAND, 0, MOTION_DECAY_PUSH, 100, 0, 1},
    {"nav_launch_object", ROSTER_NAV, EVT_LAUNCH_0, 1, MOTION_BALLISTIC_PUSH, 40, -88, 0},
    {"hox_guard_blow", ROSTER_HOX, EVT_GUARD_STAND, 0, MOTION_DECAY_PUSH, 100, 0, 1},
    // hox is launched lower: dy factor -18 for event 22, -90 for event 36
    {"hox_launch_object", ROSTER_HOX, EVT_LAUNCH_0, 1, MOTION_BALLISTIC_PUSH, 40, -72, 0},
    {"hox_launch_high", ROSTER_HOX, EVT_LAUNCH_0 + 14, 0, MOTION_BALLISTIC_PUSH, 4, -360, 1},
    {"bex_launch_object", ROSTER_BEX, EVT_LAUNCH_0, 1, MOTION_BALLISTIC_PUSH, 40, -88, 0},
    {"bex_air_guard", ROSTER_BEX, EVT_GUARD_AIR, 0, MOTION_BALLISTIC_PUSH, 40, -88, 1},
};

class ReactionPushTest : public ::testing::TestWithParam<PushCase> {};

TEST_P(ReactionPushTest, DeclaresItsKnockBackAndWallPush) {
    const PushCase& c = GetParam();
    // Both knock-backs are 400, so each row's dx and dy hold only for that value. The recovery
    // class keeps React's default of 2, and guard events get 0 reaction frames.
    Fighter* f = React(c.character, c.event, 400, 400, c.flag);
    EXPECT_EQ(f->motion.kind, c.kind);
    EXPECT_EQ(f->motion.dx, c.dx);
    EXPECT_EQ(f->motion.dy, c.dy);
    // MOTION_STOP rows check only dx and dy, which stay 0.
    if (c.kind == MOTION_DECAY_PUSH) {
        EXPECT_EQ(f->motion.accel, c.push);
    } else if (c.kind == MOTION_BALLISTIC_PUSH) {
        EXPECT_EQ(f->motion.param, c.push);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, ReactionPushTest, ::testing::ValuesIn(PUSHES), CaseName());

// The voice index falls in `first` to `first + choices - 1`. `percent` sets the chance
// RequestVoice draws: a request is heard when a draw % (100 / percent) is 0. So 50 means an even
// draw, and 100 always holds but still uses a draw.
struct VoiceCase {
    const char* name;
    int32_t character;
    int32_t event;
    int32_t knockX;
    int32_t koState;
    int32_t first;    // the voice index before the fighter's own draw
    int32_t choices;  // 1: no draw of its own
    int32_t percent;
    uint8_t form = 0;
};

// The index band depends on knockX. For dov, 300 lands on 23 and 501 on 29 for a hit, and 500 on
// 26 for a launch. Knocked-out rows set koState 1, and their chance is 100.
const VoiceCase VOICES[] = {
    {"dov_hit_light", ROSTER_DOV, EVT_HIT_0, 300, -1, 23, 3, 50},
    {"dov_hit_heavy", ROSTER_DOV, EVT_HIT_0, 501, -1, 29, 3, 50},
    {"dov_launch_middle", ROSTER_DOV, EVT_LAUNCH_0, 500, -1, 26, 3, 50},
    {"dov_knocked_out", ROSTER_DOV, EVT_LAUNCH_0, 600, 1, 32, 1, 100},
    {"nav_guard", ROSTER_NAV, EVT_GUARD_CROUCH, 400, -1, 25, 1, 50},
    {"nav_hit_light", ROSTER_NAV, EVT_HIT_0, 300, -1, 27, 1, 50},
    {"nav_launch_light", ROSTER_NAV, EVT_LAUNCH_0, 300, -1, 30, 2, 50},
    {"nav_knocked_out", ROSTER_NAV, EVT_LAUNCH_0, 600, 1, 34, 2, 100},
    {"nav_throw", ROSTER_NAV, EVT_THROW, 400, -1, 23, 1, 100},
    {"nav_away_throw", ROSTER_NAV, EVT_THROW, 400, -1, 24, 1, 100, AWAY},
    {"gak_hit_light", ROSTER_GAK, EVT_HIT_0, 300, -1, 27, 1, 50},
    {"gak_hit_middle", ROSTER_GAK, EVT_HIT_0, 500, -1, 28, 2, 50},
    {"gak_launch_heavy", ROSTER_GAK, EVT_LAUNCH_0, 501, -1, 35, 2, 50},
    {"gak_knocked_out", ROSTER_GAK, EVT_LAUNCH_0, 600, 1, 37, 2, 100},
    {"fid_hit_light", ROSTER_FID, EVT_HIT_0, 300, -1, 27, 3, 50},
    {"fid_hit_middle", ROSTER_FID, EVT_HIT_0, 301, -1, 30, 4, 50},
    {"fid_launch_heavy", ROSTER_FID, EVT_LAUNCH_0, 501, -1, 34, 3, 50},
    {"fid_knocked_out", ROSTER_FID, EVT_LAUNCH_0, 600, 1, 37, 1, 100},
    {"hox_hit_middle", ROSTER_HOX, EVT_HIT_0, 400, -1, 30, 2, 50},
    {"hox_launch_heavy", ROSTER_HOX, EVT_LAUNCH_0, 600, -1, 38, 1, 50},
    {"hox_knocked_out", ROSTER_HOX, EVT_LAUNCH_0, 300, 1, 39, 1, 100},
    // bex calls out on every guard, standing, crouching or in the air
    {"bex_guard_standing", ROSTER_BEX, EVT_GUARD_STAND, 400, -1, 29, 3, 50},
    {"bex_guard_crouching", ROSTER_BEX, EVT_GUARD_CROUCH, 400, -1, 29, 3, 50},
    {"bex_guard_air", ROSTER_BEX, EVT_GUARD_AIR, 400, -1, 29, 3, 50},
    {"bex_hit_middle", ROSTER_BEX, EVT_HIT_0, 400, -1, 34, 3, 50},
    {"bex_hit_heavy", ROSTER_BEX, EVT_HIT_0, 501, -1, 37, 2, 50},
    {"bex_launch_light", ROSTER_BEX, EVT_LAUNCH_0, 300, -1, 39, 1, 50},
    {"bex_knocked_out", ROSTER_BEX, EVT_LAUNCH_0, 300, 1, 43, 3, 100},
};

class ReactionVoiceTest : public ::testing::TestWithParam<VoiceCase> {};

// The index is drawn first, then RequestVoice draws for the chance; over many seeds the request
// holds exactly the index the first draw chose, and only when the second allows it.
TEST_P(ReactionVoiceTest, DrawsTheIndexBeforeTheChance) {
    const VoiceCase& c = GetParam();
    // Forty seeds give both outcomes of a 50 percent chance, so the test sees both the -1 result
    // and a heard index.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GameSeedRandom(seed);
        // With a single choice nothing is drawn here, so the next line's chance takes the first
        // number. For three choices the index is first + r % 3, for example 29 to 31 for
        // dov_hit_heavy.
        const int32_t index = c.first + (c.choices > 1 ? GameRandom() % c.choices : 0);
        const bool heard = GameRandom() % (100 / c.percent) == 0;
        ResetFighters(c.character, c.character);
        Fighter* f = &g_battle.fighters[0];
        f->charVars[1] = c.form;
        f->koState = static_cast<int8_t>(c.koState);
        // -1 marks "no request", so an unheard chance is told apart from any index.
        f->voiceRequest = -1;
        f->knockbackX = f->knockbackY = c.knockX;
        // Reseeding right before the event makes DeliverEvent draw the same numbers the prediction
        // above used, whatever ResetFighters consumed.
        GameSeedRandom(seed);
        DeliverEvent(f, c.event, 0);
        EXPECT_EQ(f->voiceRequest, heard ? index : -1) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(CommonActions, ReactionVoiceTest, ::testing::ValuesIn(VOICES), CaseName());

// facing is +1 for right and -1 for left. The victim starts 300 units ahead of the thrower, facing
// back at it.
struct ThrowCase {
    const char* name;
    int32_t character;
    int16_t x;
    int8_t facing;
    int16_t throwerX;  // after the placement
    int16_t victimX;
};

// Facing the right wall from 15200, the thrower ends at 15050 and the victim at 15499 (it starts
// at 15500). With its back to the wall, the thrower stays at 15200 and the victim moves from 14900
// to 14750. At the left wall, facing left from 800, the thrower moves to 950 and the victim stays
// at 500. A thrower already at 15050 is not moved.
const ThrowCase THROWS[] = {
    {"dov_facing_the_near_wall", ROSTER_DOV, 15200, 1, 15050, 15499},
    {"dov_back_to_the_wall", ROSTER_DOV, 15200, -1, 15200, 14750},
    {"dov_left_wall", ROSTER_DOV, 800, -1, 950, 500},
    {"dov_just_inside", ROSTER_DOV, 15050, 1, 15050, 15499},
    {"nav_facing_the_near_wall", ROSTER_NAV, 15200, 1, 15050, 15499},
    {"gak_facing_the_near_wall", ROSTER_GAK, 15200, 1, 15050, 15499},
    {"fid_left_wall", ROSTER_FID, 800, -1, 950, 500},
    {"hox_facing_the_near_wall", ROSTER_HOX, 15200, 1, 15050, 15499},
    {"bex_left_wall", ROSTER_BEX, 800, -1, 950, 500},
};

class ThrowPlacementTest : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(ThrowPlacementTest, MovesTheThrowerOffTheWallItFaces) {
    const ThrowCase& c = GetParam();
    ResetFighters(c.character, c.character);
    Fighter* f = &g_battle.fighters[0];
    Fighter* victim = &g_battle.fighters[1];
    f->x = c.x;
    f->facing = f->opponentDir = c.facing;
    victim->x = static_cast<int16_t>(c.x + c.facing * 300);
    // opponentDir is set alongside facing so that both sides agree on which way each faces the
    // other.
    victim->facing = victim->opponentDir = static_cast<int8_t>(-c.facing);
    DeliverEvent(f, EVT_THROW, 0);
    EXPECT_EQ(f->action.current, ACT_THROW);
    EXPECT_EQ(victim->action.current, ACT_THROWN);
    // The throw opens the victim's follow-up slot with the value 1.
    EXPECT_EQ(victim->cancelWindow.slots[CMD_FOLLOW_UP], 1);
    // One application of each fighter's own motion is enough for the placement. The x checks hold
    // after this single step, not after running whole frames.
    ApplyOwnMotion(f);
    ApplyOwnMotion(victim);
    EXPECT_EQ(f->x, c.throwerX);
    EXPECT_EQ(victim->x, c.victimX);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, ThrowPlacementTest, ::testing::ValuesIn(THROWS), CaseName());

}  // namespace
}  // namespace familytest
