// The checks kub, jem and pim share: move, jump and follow-up, the tap-defence input check and
// the action-B validity hook of pim and kub.
#include "fighters/families/tap_defence/tap_defence_family.h"

#include <gtest/gtest.h>

#include "fighters/pim/pim_test.h"

namespace pimtest {
namespace {

using rig::PrintTo;

// Chooses which family check a case runs: MOVE runs KubMoveCommand, JUMP runs KubJumpCommand, and
// FOLLOW_UP runs KubFollowUpCommand, which alone takes no battle record.
enum Check { MOVE, JUMP, FOLLOW_UP };

// One row of the family table: the fighter's state going in (action, airborne flag, height,
// opponent threat, keys, ready command rows) and the proposal the check must return for it.
struct FamilyCase {
    const char* name;
    Check check;
    int32_t current;
    bool airborne;
    int16_t y;
    // Turned into the opponent's attack flags, 3 when true and 0 when false; "back" proposes 5
    // without it and 52 with it.
    bool threat;  // the opponent attacks
    // Held keys go to SetInput as the first list and pressed keys as the second, so "air jump" (UP
    // pressed) proposes 13 while "air jump held, not pressed" proposes nothing.
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    // Command rows marked ready before the check; in "dash", row 0 alone makes a stand with no
    // keys propose 21 with flags 11.
    std::initializer_list<int> rows;
    // The last three fields are the expected actionA, actionB and flags; a case that expects no
    // proposal leaves all three at zero.
    int32_t actionA;
    int32_t actionB;
    int32_t flags;
};

constexpr int16_t FLOOR = STAGE_FLOOR;

// Neighbouring rows differ in one input to pin a boundary: "air jump" at y 6599 proposes 13 with
// flags 9, while the same case at 6600 proposes nothing.
const FamilyCase FAMILY_CASES[] = {
    {"dash", MOVE, ACT_STAND, false, FLOOR, false, {}, {}, {0}, 21, 0, 11},
    {"dash while dashing", MOVE, ACT_DASH, false, FLOOR, false, {KEY_RIGHT}, {}, {0}, 0, 0, 0},
    {"back dash", MOVE, ACT_STAND, false, FLOOR, false, {}, {}, {4}, 23, 0, 11},
    {"down in the dash", MOVE, ACT_DASH, false, FLOOR, false, {KEY_DOWN}, {}, {}, 22, 0, 13},
    {"down-back under threat", MOVE, ACT_STAND, false, FLOOR, true, {KEY_DOWN, KEY_LEFT}, {}, {}, 54, 0, 13},
    {"down-back under threat, guarding",
     MOVE,
     ACT_GUARD_CROUCH,
     false,
     FLOOR,
     true,
     {KEY_DOWN, KEY_LEFT},
     {},
     {},
     0,
     0,
     0},
    {"down", MOVE, ACT_STAND, false, FLOOR, false, {KEY_DOWN}, {}, {}, 6, 0, 13},
    {"down while crouching", MOVE, ACT_CROUCH, false, FLOOR, false, {KEY_DOWN}, {}, {}, 0, 0, 0},
    {"forward", MOVE, ACT_STAND, false, FLOOR, false, {KEY_RIGHT}, {}, {}, 4, 0, 13},
    {"back without threat", MOVE, ACT_STAND, false, FLOOR, false, {KEY_LEFT}, {}, {}, 5, 0, 13},
    {"back under threat", MOVE, ACT_STAND, false, FLOOR, true, {KEY_LEFT}, {}, {}, 52, 0, 13},
    {"back while dashing", MOVE, ACT_DASH, false, FLOOR, false, {KEY_LEFT}, {}, {}, 0, 0, 0},
    {"nothing while crouching", MOVE, ACT_CROUCH, false, FLOOR, false, {}, {}, {}, 8, 0, 13},
    {"nothing while dashing", MOVE, ACT_DASH, false, FLOOR, false, {}, {}, {}, 22, 0, 13},
    {"nothing while landing", MOVE, ACT_LAND, false, FLOOR, false, {KEY_UP}, {}, {}, 0, 0, 0},
    {"nothing while walking", MOVE, ACT_WALK_FORWARD, false, FLOOR, false, {}, {}, {}, 2, 0, 13},
    {"jump up", JUMP, ACT_STAND, false, FLOOR, false, {KEY_UP}, {}, {}, 10, 0, 13},
    {"jump forward", JUMP, ACT_STAND, false, FLOOR, false, {KEY_UP, KEY_RIGHT}, {}, {}, 11, 0, 13},
    {"jump back", JUMP, ACT_STAND, false, FLOOR, false, {KEY_UP, KEY_LEFT}, {}, {}, 12, 0, 13},
    {"air jump", JUMP, ACT_AIRBORNE, true, 6599, false, {}, {KEY_UP}, {}, 13, 0, 9},
    {"air jump too low", JUMP, ACT_AIRBORNE, true, 6600, false, {}, {KEY_UP}, {}, 0, 0, 0},
    {"air jump held, not pressed", JUMP, ACT_AIRBORNE, true, 5000, false, {KEY_UP}, {}, {}, 0, 0, 0},
    {"air guard", JUMP, ACT_AIRBORNE, true, 5000, true, {KEY_LEFT}, {}, {}, 0, 56, 1},
    {"air guard ends", JUMP, ACT_GUARD_AIR, true, 5000, false, {KEY_LEFT}, {}, {}, 0, 19, 1},
    {"air guard goes on", JUMP, ACT_GUARD_AIR, true, 5000, true, {KEY_LEFT}, {}, {}, 0, 0, 0},
    {"standing stun, down",
     FOLLOW_UP,
     ACT_GUARD_STAND_STUN,
     false,
     FLOOR,
     false,
     {KEY_DOWN},
     {},
     {},
     0,
     55,
     1},
    {"crouching stun, down",
     FOLLOW_UP,
     ACT_GUARD_CROUCH_STUN,
     false,
     FLOOR,
     false,
     {KEY_DOWN},
     {},
     {},
     0,
     0,
     0},
    {"crouching stun, let go", FOLLOW_UP, ACT_GUARD_CROUCH_STUN, false, FLOOR, false, {}, {}, {}, 0, 53, 1},
    {"launched, tech A", FOLLOW_UP, ACT_LAUNCHED, true, 5000, false, {}, {KEY_D}, {20, 19}, 0, 60, 1},
    {"launched, tech B", FOLLOW_UP, ACT_LAUNCHED, true, 5000, false, {}, {KEY_D}, {19}, 0, 61, 1},
    {"launched, forward",
     FOLLOW_UP,
     ACT_LAUNCHED_TECH_A,
     true,
     5000,
     false,
     {KEY_RIGHT},
     {KEY_D},
     {},
     0,
     62,
     1},
    {"launched, back", FOLLOW_UP, ACT_LAUNCHED, true, 5000, false, {KEY_LEFT}, {KEY_D}, {}, 0, 63, 1},
    {"launched, up", FOLLOW_UP, ACT_LAUNCHED, true, 5000, false, {KEY_UP}, {KEY_D}, {}, 0, 64, 1},
    {"launched, neutral", FOLLOW_UP, ACT_LAUNCHED, true, 5000, false, {}, {KEY_D}, {}, 0, 65, 1},
    {"launched, no D", FOLLOW_UP, ACT_LAUNCHED, true, 5000, false, {KEY_UP}, {}, {}, 0, 0, 0},
    {"thrown, escape", FOLLOW_UP, ACT_THROWN, false, FLOOR, false, {KEY_LEFT}, {KEY_C}, {}, 74, 0, 11},
    {"thrown, up-forward C",
     FOLLOW_UP,
     ACT_THROWN,
     false,
     FLOOR,
     false,
     {KEY_RIGHT, KEY_UP},
     {KEY_C},
     {},
     0,
     0,
     0},
};

class FamilyCheckTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyCheckTest, ProposesWhatTheInputAndActionAsk) {
    const FamilyCase& c = GetParam();
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = c.current;
    f->airborne = c.airborne ? 1 : 0;
    f->y = c.y;
    // The threat is only whether the opponent's attack flags are non-zero here: 3 or 0.
    f->opponent->attack.flags = c.threat ? 3 : 0;
    SetInput(f, c.held, c.pressed);
    // Only the listed rows get ready set; ResetPims runs first so that rows from an earlier case
    // do not carry over.
    for (int row : c.rows) f->commands[row].ready = 1;
    // Zeroed, so a check that proposes nothing has to leave all three compared fields at zero.
    CommandProposal proposal{};
    switch (c.check) {
        case MOVE:
            KubMoveCommand(&g_battle, f, &proposal);
            break;
        case JUMP:
            KubJumpCommand(&g_battle, f, &proposal);
            break;
        case FOLLOW_UP:
            KubFollowUpCommand(f, &proposal);
            break;
    }
    EXPECT_EQ(proposal.actionA, c.actionA);
    EXPECT_EQ(proposal.actionB, c.actionB);
    EXPECT_EQ(proposal.flags, c.flags);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(TapDefence, FamilyCheckTest, ::testing::ValuesIn(FAMILY_CASES), CaseName{});

// Clock 300 proposes nothing and 301 proposes 119, so the pose needs a clock past 300; 0xFFFF,
// though larger, proposes nothing again.
TEST(FamilyCheckTest, TheWinPoseComesOnlyAfterThreeHundredFrames) {
    for (const auto& [clock, expected] : {std::pair<uint16_t, int32_t>{300, 0}, {301, 119}, {0xFFFF, 0}}) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        g_battle.roundEndClock = clock;
        SetInput(f, {});
        CommandProposal proposal{};
        KubMoveCommand(&g_battle, f, &proposal);
        EXPECT_EQ(proposal.actionA, expected) << "clock " << clock;
    }
}

// Each check must raise the shared failure flag when it is called from a state it does not serve.
TEST(FamilyCheckTest, ChecksCalledWhereTheyCannotBeFail) {
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    CommandProposal proposal{};
    f->y = 7000;
    KubMoveCommand(&g_battle, f, &proposal);  // above the floor
    EXPECT_TRUE(Failed());
    // Reset between the two calls so that the second EXPECT_TRUE depends on the follow-up check
    // alone, not on the failure left by the move check.
    ResetPims();
    f->action.current = ACT_STAND;
    KubFollowUpCommand(f, &proposal);  // the stand never opens slot 20
    EXPECT_TRUE(Failed());
}

// Walks every id from 1 up to ACTION_ID_LIMIT - 1; the hook must fail for exactly the ids missing
// from the 22 listed and accept every listed one.
TEST(FamilyCheckTest, TheValidityHookAcceptsItsListOnly) {
    const int32_t accepted[] = {18, 19, 26, 35, 48, 53, 55, 56, 57, 58, 59,
                                60, 61, 62, 63, 64, 65, 66, 82, 83, 84, 118};
    for (int32_t id = 1; id < ACTION_ID_LIMIT; ++id) {
        ResetPims();
        Fighter* f = &g_battle.fighters[0];
        f->action.current = id;
        // Each id starts from a fresh ResetPims so that one failure cannot mark the ids after it.
        PimActionValidHook(&g_battle, f, &f->action);
        const bool ok = std::find(std::begin(accepted), std::end(accepted), id) != std::end(accepted);
        EXPECT_EQ(Failed(), !ok) << "action " << id;
    }
}

// ---- the tap-defence input check ------------------------------------------------------------------

struct TapCase {
    // One tap: the action and airborne flag it starts from, the command row made ready (52 in the
    // forward cases, 53 in the down ones) and the window the hook must open.
    const char* name;
    int32_t current;
    bool airborne;
    int row;
    // Expected tapDefendGuard: forward gives 5 on the ground and 7 in the air, while down gives 6
    // in both.
    int32_t mask;  // 255: no window
    // Expected tapDefendKind: 1 from a plain state, 2 from a running tap defence and 3 from guard
    // stun, where the timer is also 3 rather than 6.
    int32_t kind;
    uint8_t timer;
};

const TapCase TAP_CASES[] = {
    {"forward on the ground", ACT_STAND, false, 52, 5, 1, 6},
    {"forward in the air", ACT_AIRBORNE, true, 52, 7, 1, 6},
    {"down", ACT_CROUCH, false, 53, 6, 1, 6},
    {"down in the air", ACT_AIRBORNE, true, 53, 6, 1, 6},
    {"forward in guard stun", ACT_GUARD_STAND_STUN, false, 52, 5, 3, 3},
    {"forward in a tap defence", ACT_TAP_DEFEND_STAND, false, 52, 5, 2, 6},
};

class TapCheckTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapCheckTest, OpensTheWindowItsTapAsks) {
    const TapCase& c = GetParam();
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = c.current;
    f->airborne = c.airborne ? 1 : 0;
    f->commands[c.row].ready = 1;
    SetInput(f, {});
    // Besides opening the window, the hook must clear the ready flag of the row it consumed.
    KubPostCommandHook(&g_battle, f);
    EXPECT_EQ(f->tapDefendGuard, c.mask);
    EXPECT_EQ(f->tapDefendKind, c.kind);
    EXPECT_EQ(f->tapDefendTimer, c.timer);
    EXPECT_EQ(f->commands[c.row].ready, 0);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(TapDefence, TapCheckTest, ::testing::ValuesIn(TAP_CASES), CaseName{});

// The first call opens the window; the timer is then set to 2 and row 52 made ready again, and the
// second call must touch neither, so a tap while a window is open is left unconsumed.
TEST(TapCheckTest, AnOpenWindowIsNotOpenedAgainAndKeepsTheTap) {
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    f->commands[52].ready = 1;
    SetInput(f, {KEY_RIGHT});
    KubPostCommandHook(&g_battle, f);
    f->tapDefendTimer = 2;
    f->commands[52].ready = 1;
    KubPostCommandHook(&g_battle, f);
    EXPECT_EQ(f->tapDefendTimer, 2);
    EXPECT_EQ(f->commands[52].ready, 1);
}

TEST(TapCheckTest, NeutralRestartsOnceWhileStillEffective) {
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    f->commands[52].ready = 1;
    SetInput(f, {});
    KubPostCommandHook(&g_battle, f);
    // A timer of 1 with 10 effective frames and neutral input makes the hook restart the window,
    // to timer 5 and 30 frames.
    f->tapDefendTimer = 1;
    f->tapDefendFrames = 10;
    KubPostCommandHook(&g_battle, f);  // neutral: the restart
    EXPECT_EQ(f->tapDefendTimer, 5);
    EXPECT_EQ(f->tapDefendFrames, 30);
    // The same state a second time leaves the timer at 1: one window restarts at most once.
    f->tapDefendTimer = 1;
    KubPostCommandHook(&g_battle, f);  // no second restart
    EXPECT_EQ(f->tapDefendTimer, 1);
    EXPECT_FALSE(Failed());
}

// A kind-3 window, opened in guard stun, keeps timer 2 and stage 0 under neutral input, where a
// kind-1 window would restart.
TEST(TapCheckTest, AWindowOpenedInGuardStunIsNeverRestarted) {
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_GUARD_STAND_STUN;
    f->commands[52].ready = 1;
    SetInput(f, {});
    KubPostCommandHook(&g_battle, f);
    ASSERT_EQ(f->tapDefendKind, 3);
    f->tapDefendTimer = 2;
    KubPostCommandHook(&g_battle, f);
    EXPECT_EQ(f->tapDefendTimer, 2);
    EXPECT_EQ(f->tapDefendStage, 0);
}

// With hitstop at 3, the down tap opens no window (tapDefendGuard stays 255) but still sets
// reactionWork[0] to 1.
TEST(TapCheckTest, AFrozenFighterOpensNothingButMarksItsGuardStunTap) {
    ResetPims();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = ACT_GUARD_CROUCH_STUN;
    f->hitstop = 3;
    f->commands[53].ready = 1;
    SetInput(f, {});
    KubPostCommandHook(&g_battle, f);
    EXPECT_EQ(f->tapDefendGuard, 255);
    EXPECT_EQ(f->reactionWork[0], 1);
}

}  // namespace
}  // namespace pimtest
