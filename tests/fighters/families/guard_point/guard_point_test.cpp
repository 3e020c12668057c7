// The guard point, a row per fighter, through the engine's own outcome chain: what the stance
// absorbs and when, the freeze of both fighters, the parry's length and window, the air parry's
// landing, the slide's wall push, and the throws that take it.
#include <gtest/gtest.h>

#include <vector>

#include "battle/hit_outcome.h"
#include "fighters/families/common_actions/common_test.h"
#include "fighters/toolkit/attack.h"

namespace familytest {
namespace {

using rig::PrintTo;

// Side 2 strikes side 1 with the given flags and a reaction record of that length (a launch kind
// for lengths other than 2, which ground kinds must keep).
void Strike(int32_t flags, uint8_t length = 2, uint8_t flag = 0) {
    Fighter* attacker = &g_battle.fighters[1];
    const Reaction record = length == 2 ? Reaction{8, 2, 2, 2} : Reaction{14, 2, 4, length};
    DeclareAttack(attacker, Attack{.damage = 500,
                                   .level = 2,
                                   .spark = 13,
                                   .reactions = {record, length == 2 ? Reaction{10, 2, 2, 2} : record,
                                                 length == 2 ? Reaction{14, 2, 4, 2} : record}});
    SetAttackFlags(attacker, flags);
    const Fighter* defender = &g_battle.fighters[0];
    ResolveContact(&g_battle, attacker, defender->x, static_cast<int16_t>(defender->y - 500), flag,
                   attacker->facing, &attacker->attack, false);
}

struct StanceCase {
    const char* name;
    int32_t character;
    int absorbing;  // frames of 42 with the guard point on
    int frames;     // all of 42
};

const StanceCase STANCES[] = {
    {"hox", ROSTER_HOX, 57, 82}, {"bex", ROSTER_BEX, 57, 82}, {"yol", ROSTER_YOL, 57, 82}};

class GuardPointStanceTest : public ::testing::TestWithParam<StanceCase> {};

// The guard point covers the first frames, then the stance is open to counter hits; only its last
// frame opens the window.
TEST_P(GuardPointStanceTest, AbsorbsThenRecoversAsACounterHitTarget) {
    const StanceCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_GUARD_POINT);
    std::vector<int> absorbing;
    std::vector<int> open;
    const int frames = FramesIn(ACT_GUARD_POINT, 200, [&](int frame) {
        if (f->guardFlags == GUARDF_POINT) absorbing.push_back(frame);
        EXPECT_EQ(f->counterHitState, frame > c.absorbing ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(f->airThrowInvuln, 1);
        if (f->cancelWindow.slots[CMD_MOVE] != 0) open.push_back(frame);
    });
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(static_cast<int>(absorbing.size()), c.absorbing);
    EXPECT_EQ(absorbing.back(), c.absorbing);
    EXPECT_EQ(open, std::vector<int>{c.frames});
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, GuardPointStanceTest, ::testing::ValuesIn(STANCES), CaseName());

struct AbsorbCase {
    const char* name;
    int32_t character;
    int stanceFrames;  // frames of 42 run before the blow
    int32_t flags;     // the blow's attack flags
    int32_t outcome;   // side 1's action after the blow
};

const AbsorbCase ABSORBS[] = {
    {"hox_first_frame", ROSTER_HOX, 1, HITS_MID, ACT_GUARD_POINT_PARRY},
    {"hox_last_absorbing_frame", ROSTER_HOX, 57, HITS_MID, ACT_GUARD_POINT_PARRY},
    {"hox_a_low", ROSTER_HOX, 20, HITS_LOW, ACT_GUARD_POINT_PARRY},
    {"hox_an_overhead", ROSTER_HOX, 20, HITS_OVERHEAD, ACT_GUARD_POINT_PARRY},
    {"hox_unguardable", ROSTER_HOX, 20, HITS_MID | ATTACKF_UNGUARDABLE, ACT_HIT_STUN},
    {"hox_recovery_is_a_counter_hit", ROSTER_HOX, 58, HITS_MID, ACT_HIT_STUN},
    {"bex_last_absorbing_frame", ROSTER_BEX, 57, HITS_MID, ACT_GUARD_POINT_PARRY},
    {"bex_an_overhead", ROSTER_BEX, 20, HITS_OVERHEAD, ACT_GUARD_POINT_PARRY},
    {"bex_recovery_is_a_counter_hit", ROSTER_BEX, 58, HITS_MID, ACT_HIT_STUN},
    {"yol_first_frame", ROSTER_YOL, 1, HITS_MID, ACT_GUARD_POINT_PARRY},
    {"yol_last_absorbing_frame", ROSTER_YOL, 57, HITS_LOW, ACT_GUARD_POINT_PARRY},
    {"yol_recovery_is_a_counter_hit", ROSTER_YOL, 58, HITS_MID, ACT_HIT_STUN},
};

class GuardPointAbsorbTest : public ::testing::TestWithParam<AbsorbCase> {};

// An absorbed blow does no damage and freezes both fighters for 16 frames; a blow the stance does
// not take hits (a counter hit in the recovery: knock-back x 125 / 100).
TEST_P(GuardPointAbsorbTest, TakesAnyBlowButAnUnguardableOneWhileItsGuardIsOn) {
    const AbsorbCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_GUARD_POINT);
    for (int frame = 0; frame < c.stanceFrames; ++frame) RunActionFrame();
    Strike(c.flags);
    EXPECT_EQ(f->action.current, c.outcome);
    if (c.outcome == ACT_GUARD_POINT_PARRY) {
        EXPECT_EQ(f->life, 10000);
        EXPECT_EQ(f->reactionFrames, 2);
        for (const Fighter& both : g_battle.fighters) EXPECT_EQ(both.hitstopPending, 16);
        EXPECT_EQ(f->cancelWindow.slots[CMD_SPECIAL], 1);
        EXPECT_EQ(f->cancelWindow.slots[CMD_MOVE], 0);
    } else {
        EXPECT_LT(f->life, 10000);
        EXPECT_EQ(f->knockbackX, c.stanceFrames > 57 ? -250 : -200);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, GuardPointAbsorbTest, ::testing::ValuesIn(ABSORBS), CaseName());

struct ParryCase {
    const char* name;
    int32_t character;
    uint8_t length;   // the absorbed blow's reaction length
    int parryFrames;  // frames the parry runs once the freeze is over
};

// 26 - L frames; a length past 26 ends the parry on its first frame instead of never.
const ParryCase PARRIES[] = {
    {"hox_length_2", ROSTER_HOX, 2, 24},  {"hox_length_4", ROSTER_HOX, 4, 22},
    {"hox_length_25", ROSTER_HOX, 25, 1}, {"hox_length_30", ROSTER_HOX, 30, 1},
    {"bex_length_2", ROSTER_BEX, 2, 24},  {"bex_length_30", ROSTER_BEX, 30, 1},
    {"yol_length_2", ROSTER_YOL, 2, 24},
};

class GuardPointParryTest : public ::testing::TestWithParam<ParryCase> {};

TEST_P(GuardPointParryTest, RunsTwentySixLessItsLengthWithItsWindowOpen) {
    const ParryCase& c = GetParam();
    Fighter* f = StartOn(c.character, ACT_GUARD_POINT);
    for (int frame = 0; frame < 10; ++frame) RunActionFrame();
    Strike(HITS_MID, c.length);
    ASSERT_EQ(f->action.current, ACT_GUARD_POINT_PARRY);
    int frozen = 0;
    int running = 0;
    for (int frame = 0; frame < 200 && f->action.current == ACT_GUARD_POINT_PARRY; ++frame) {
        const bool freezing = f->hitstop > 0 || f->hitstopPending > 0;
        RunActionFrame();
        if (f->action.current != ACT_GUARD_POINT_PARRY) break;
        (freezing ? frozen : running) += 1;
        // The specials, gauge specials and super stay open, through the freeze too.
        for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
            const bool parrySlot = slot >= CMD_SPECIAL && slot <= CMD_SUPER;
            const bool last = f->action.requestA == ACT_STAND;
            EXPECT_EQ(f->cancelWindow.slots[slot], parrySlot || (last && slot <= 18) ? 1 : 0)
                << "slot " << slot;
        }
        EXPECT_EQ(f->guardFlags, GUARDF_POINT);
        EXPECT_EQ(f->throwInvuln, 20);
    }
    EXPECT_EQ(frozen, 16);
    EXPECT_EQ(running, c.parryFrames);
    EXPECT_EQ(f->action.current, ACT_STAND);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(CommonActions, GuardPointParryTest, ::testing::ValuesIn(PARRIES), CaseName());

// The parry's slide pushes the attacker back from a wall only when the blow was the attacker's
// own body, never a projectile's.
TEST(GuardPointTest, ASlideAgainstAWallPushesOnlyAFightersBody) {
    for (int32_t character : {ROSTER_HOX, ROSTER_BEX, ROSTER_YOL}) {
        for (uint8_t flag : {0, 1}) {
            Fighter* f = StartOn(character, ACT_GUARD_POINT);
            Fighter* attacker = &g_battle.fighters[1];
            RunActionFrame();
            f->x = STAGE_LEFT;
            attacker->x = 1500;
            f->facing = f->opponentDir = 1;
            attacker->facing = attacker->opponentDir = -1;
            Strike(HITS_MID, 2, flag);
            ASSERT_EQ(f->action.current, ACT_GUARD_POINT_PARRY);
            EXPECT_EQ(f->motion.dx, -50);
            // After the freeze, the slide's first step (50 slowed to 90 %) meets the wall.
            for (int frame = 0; frame < 17; ++frame) RunActionFrame();
            EXPECT_EQ(f->x, STAGE_LEFT);
            EXPECT_EQ(attacker->x, flag == 0 ? 1545 : 1500) << "flag " << int{flag};
            EXPECT_FALSE(Failed());
        }
    }
}

// In the air the blow refills the stocks and hops the fighter back; the landing ends the parry at
// once, whatever its count.
TEST(GuardPointTest, TheAirParryEndsOnLanding) {
    for (int32_t character : {ROSTER_HOX, ROSTER_BEX, ROSTER_YOL}) {
        Fighter* f = StartOn(character, ACT_GUARD_POINT_AIR);
        f->y = STAGE_FLOOR - 300;
        SetStocks(f, 0, 0, 0, 0);
        SetMotion(f, 0, 0, 0, 5, MOTION_BALLISTIC);
        RunActionFrame();
        Strike(HITS_MID);
        ASSERT_EQ(f->action.current, ACT_GUARD_POINT_AIR_PARRY);
        EXPECT_EQ(f->stocks[0], 1);
        EXPECT_EQ(f->stocks[1], character == ROSTER_YOL ? 2 : 0);  // yol gets its two air dashes back
        EXPECT_EQ(f->stocks[2], 1);
        // Nor can a ground throw take it up there.
        Fighter* thrower = &g_battle.fighters[1];
        thrower->x = static_cast<int16_t>(f->x + 400);
        SetThrow(thrower, 450, 0, EVT_THROW);
        ResolveThrows(&g_battle);
        EXPECT_EQ(f->action.current, ACT_GUARD_POINT_AIR_PARRY);
        int frames = 0;
        while (frames < 60 && f->action.current == ACT_GUARD_POINT_AIR_PARRY) {
            RunActionFrame();
            ++frames;
        }
        // 16 frozen, then a short hop: down well before the count of 24 runs out.
        EXPECT_LT(frames, 16 + 24);
        EXPECT_EQ(f->action.current, ACT_STAND);
        EXPECT_EQ(f->y, STAGE_FLOOR);
        EXPECT_FALSE(Failed());
    }
}

// A ground throw takes the stance, but not the parries, which cannot be thrown.
TEST(GuardPointTest, AGroundThrowTakesTheStanceOnly) {
    for (int32_t character : {ROSTER_HOX, ROSTER_BEX, ROSTER_YOL}) {
        for (int32_t action : {ACT_GUARD_POINT, ACT_GUARD_POINT_PARRY}) {
            Fighter* f = StartOn(character, ACT_GUARD_POINT);
            Fighter* thrower = &g_battle.fighters[1];
            thrower->x = static_cast<int16_t>(f->x + 600);
            RunActionFrame();
            if (action == ACT_GUARD_POINT_PARRY) {
                Strike(HITS_MID);
                for (int frame = 0; frame < 17; ++frame) RunActionFrame();
            }
            ASSERT_EQ(f->action.current, action);
            SetThrow(thrower, 450, 0, EVT_THROW);
            ResolveThrows(&g_battle);
            EXPECT_EQ(f->action.current == ACT_THROWN, action == ACT_GUARD_POINT) << "action " << action;
            EXPECT_FALSE(Failed());
        }
    }
}

}  // namespace
}  // namespace familytest
