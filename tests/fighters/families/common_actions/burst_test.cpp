// The bursts of the fighters whose burst is one frame that hands over to a dash, a jump or the
// burst launch, pressed as B + C with gauge where a landed hit opened the burst's slot, on the
// real pipeline: what the frame spends, locks,
// refills and spawns, and the action it becomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fighters/families/common_actions/common_hooks.h"
#include "fighters/families/common_actions/common_test.h"
#include "support/fighter_rig.h"

namespace rig {
namespace {

using rig::PrintTo;

using familytest::EffectsSince;

struct BurstRow {
    const char* name;
    int32_t character;
    bool air;
    int32_t effect;
    bool refills;       // the burst sets the stocks below
    uint8_t stocks[4];  // air jumps, air dashes, air attacks, air specials
    int32_t next;
};

const BurstRow BURSTS[] = {
    {"nav_ground", ROSTER_NAV, false, 80, false, {}, ACT_DASH},
    {"nav_air", ROSTER_NAV, true, 81, true, {2, 0, 1, 1}, ACT_LAUNCH_BURST},
    {"fid_ground", ROSTER_FID, false, 80, false, {}, ACT_DASH},
    {"fid_air", ROSTER_FID, true, 81, true, {2, 0, 1, 1}, ACT_LAUNCH_BURST},
    {"yol_ground", ROSTER_YOL, false, 82, true, {2, 2, 1, 1}, ACT_AIR_JUMP_FORWARD},
    {"yol_air", ROSTER_YOL, true, 82, true, {2, 2, 1, 1}, ACT_LAUNCH_BURST},
    {"jem_ground", ROSTER_JEM, false, 80, false, {}, ACT_DASH},
    {"pim_air", ROSTER_PIM, true, 82, true, {3, 0, 1, 1}, ACT_LAUNCH_BURST},
    {"hox_ground", ROSTER_HOX, false, 80, false, {}, ACT_DASH},
    {"hox_air", ROSTER_HOX, true, 81, true, {2, 0, 1, 1}, ACT_LAUNCH_BURST},
    {"dov_ground", ROSTER_DOV, false, 82, true, {2, 1, 1, 1}, ACT_AIR_JUMP_FORWARD},
    {"dov_air", ROSTER_DOV, true, 82, true, {2, 1, 1, 1}, ACT_LAUNCH_BURST},
};

class BurstMatch : public FighterMatch, public ::testing::WithParamInterface<BurstRow> {
  protected:
    BurstMatch() : FighterMatch(GetParam().character) {}

    // Side 1 far from side 2 with `gauge`, on the floor or in the air state, its burst slot open
    // as a landed hit opens it.
    void Ready(uint16_t gauge) {
        Place(0, 3000);
        Place(1, 9000);
        P1().superGauge = gauge;
        if (GetParam().air) {
            Airborne(0, 5000, 0, 1);
            harness::RunFrames(1);
            ASSERT_EQ(P1().action.current, ACT_AIRBORNE);
        }
        P1().cancelWindow.slots[CMD_BURST] = 1;
    }
};

TEST_P(BurstMatch, BAndCWithGaugeBurstsForOneFrameAndHandsOver) {
    const BurstRow& c = GetParam();
    Ready(1500);
    const uint8_t stocksBefore[4] = {P1().stocks[0], P1().stocks[1], P1().stocks[2], P1().stocks[3]};
    const uint8_t ring = effectRingIndex;
    harness::SetKeys(0, {KEY_B, KEY_C});
    harness::RunFrames(1);
    harness::SetKeys(0, {});
    ASSERT_EQ(P1().action.current, c.air ? ACT_BURST_AIR : ACT_BURST);
    EXPECT_EQ(P1().superGauge, 500);
    EXPECT_EQ(P1().gaugeLock, 240);
    EXPECT_EQ(P1().afterimageKind, 2);
    EXPECT_EQ(P1().strikeInvuln, 1);
    EXPECT_EQ(P1().attack.flags, 0);
    EXPECT_EQ(P1().airborne, c.air ? 1 : 0);
    const std::vector<int32_t> effects = EffectsSince(ring);
    EXPECT_NE(std::find(effects.begin(), effects.end(), c.effect), effects.end());
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(P1().stocks[s], c.refills ? c.stocks[s] : stocksBefore[s]) << "stock " << s;
    }
    EXPECT_EQ(P1().action.requestA, c.next);
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.current, c.next);
    EXPECT_EQ(P1().superGauge, 500);  // nothing gained under the lock
    EXPECT_FALSE(Fatal());
}

// 999 gauge is short: B + C bursts nothing and spends nothing.
TEST_P(BurstMatch, ShortOfAThousandNothingBursts) {
    const BurstRow& c = GetParam();
    Ready(999);
    harness::SetKeys(0, {KEY_B, KEY_C});
    harness::RunFrames(1);
    EXPECT_NE(P1().action.current, c.air ? ACT_BURST_AIR : ACT_BURST);
    EXPECT_GE(P1().superGauge, 999);  // what B or C gains may come on top
}

INSTANTIATE_TEST_SUITE_P(Roster, BurstMatch, ::testing::ValuesIn(BURSTS), CaseName());

// A fighter with no burst frames or healing stance in its table runs rows of its own for 115 to
// 118: the family's routines reached without the values are an internal error, not a read of
// nothing.
TEST(CommonBurstRows, WithoutTheFightersValuesAreAnInternalError) {
    using Routine = void(Fighter*, ActionBlock*, const CommonFighter&);
    Routine* const routines[] = {BurstAction, BurstAirAction, DSpecialAction, DSpecialFollowAction};
    const CommonFighter none{};
    for (Routine* routine : routines) {
        harness::ResetRecords();
        Fighter* f = &g_battle.fighters[0];
        routine(f, &f->action, none);
        EXPECT_EQ(harness::ExitStatus(), EXIT_FATAL_CHECK);
    }
}

}  // namespace
}  // namespace rig
