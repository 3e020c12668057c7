// The command-slot walk: which slots it asks, where it stops, and what a taken proposal does.
#include <vector>

#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "cpu_script.h"
#include "input_rig.h"
#include "support/fighter_rig.h"

namespace {

class CommandWalkTest : public InputRigTest {
  protected:
    // Side 1 is Kub with scripted hooks. The window is cleared so that only the slots a test opens
    // are asked.
    void SetUp() override {
        InputRigTest::SetUp();
        g_game.players[0].character = ROSTER_KUB;
        scripted::Install(ROSTER_KUB);
        ClearCancelWindow(&P1().cancelWindow);
    }
    void TearDown() override { scripted::Uninstall(ROSTER_KUB); }

    // Walks side 1 with a hook that records the slots asked and proposes `proposal` at `at`.
    std::vector<int> Walk(int at, CommandProposal proposal) {
        // The script captures `asked` by reference, so it is valid only during this call to
        // SelectCommandMove. An `at` of -1 matches no slot, so nothing is proposed.
        std::vector<int> asked;
        scripted::CurrentCommandScript() = [&asked, at, proposal](int32_t slot, CommandProposal* p) {
            asked.push_back(slot);
            if (slot == at) *p = proposal;
        };
        SelectCommandMove(&g_battle, &P1());
        return asked;
    }
};

TEST_F(CommandWalkTest, AsksOpenSlotsFromTheTopAndStopsAtTheFirstTakenProposal) {
    for (int slot : {0, 2, 5, 16, 20}) P1().cancelWindow.slots[slot] = 1;
    // Open slots are asked from the highest down: 20, 16, then 5. The proposal at 5 is taken and
    // the walk stops, so 2 and 0 are never asked.
    EXPECT_EQ(Walk(5, {ACT_CROUCH_A, 0, 13}), (std::vector<int>{20, 16, 5}));
    EXPECT_EQ(P1().action.requestA, ACT_CROUCH_A);
}

TEST_F(CommandWalkTest, AProposalWithoutFlagsDoesNotStopTheWalk) {
    for (int slot : {3, 16}) P1().cancelWindow.slots[slot] = 2;
    // With flags 0 the proposal is ignored. The walk goes on to slot 3, nothing is requested and
    // slot 3 keeps its count.
    EXPECT_EQ(Walk(16, {ACT_SPECIAL1_LIGHT, 0, 0}), (std::vector<int>{16, 3}));
    EXPECT_EQ(P1().action.requestA, 0);
    EXPECT_EQ(P1().cancelWindow.slots[3], 2);
}

TEST_F(CommandWalkTest, FlagsWithoutAnActionFailAndRequestNothing) {
    P1().cancelWindow.slots[CMD_A] = 1;
    P1().action.requestA = ACT_STAND;
    Walk(CMD_A, {0, 0, 13});
    EXPECT_TRUE(Failed());
    // The proposal has flags but no action. That fails and leaves the earlier request untouched.
    EXPECT_EQ(P1().action.requestA, ACT_STAND);
}

TEST_F(CommandWalkTest, UndeclaredSlotFailsAndIsNotAsked) {
    P1().cancelWindow.slots[CMD_C] = 255;
    P1().cancelWindow.slots[CMD_B] = 1;
    // The undeclared slot fails but is skipped, and the walk still asks the open slot.
    EXPECT_EQ(Walk(-1, {}), (std::vector<int>{CMD_B}));
    EXPECT_TRUE(Failed());
}

// Each case pairs a proposal with what taking it should do: the pending A and B requests, a turn
// request, what happens to the carried motion, and whether the move slot is closed.
struct TakeCase {
    CommandProposal proposal;
    int requestA;
    int requestB;
    bool turns;
    bool carries;
    bool clearsCarried;
    bool closesWindow;
};

void PrintTo(const TakeCase& c, std::ostream* os) {
    *os << "a_" << c.proposal.actionA << "_b_" << c.proposal.actionB << "_flags_" << c.proposal.flags;
}

class TakeTest : public CommandWalkTest, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(TakeTest, FlagsDecideTheSideEffects) {
    const TakeCase& c = GetParam();
    P1().cancelWindow.slots[CMD_SPECIAL] = 4;
    P1().cancelWindow.slots[CMD_MOVE] = 4;
    // The fighter faces away, its own motion has dx 30 and its carried motion dx -20.
    P1().facing = -1;  // facing away: a turn is due
    P1().motion = MotionRecord{30, 0, 5, 0, 0, MOTION_STEPS};
    P1().carriedMotion = MotionRecord{-20, 0, 3, 0, 0, MOTION_STEPS};
    Walk(CMD_SPECIAL, c.proposal);
    EXPECT_FALSE(Failed());
    EXPECT_EQ(P1().action.requestA, c.requestA);
    EXPECT_EQ(P1().action.requestB, c.requestB);
    EXPECT_EQ(P1().turnRequest, c.turns ? 1 : 0);
    // The carried dx tells the cases apart: 30 when the own motion is carried, 0 when it is
    // cleared, and -20 when it is left alone.
    const int16_t expectedCarried = c.carries ? 30 : (c.clearsCarried ? 0 : -20);
    EXPECT_EQ(P1().carriedMotion.dx, expectedCarried);
    EXPECT_EQ(P1().cancelWindow.slots[CMD_MOVE], c.closesWindow ? 0 : 4);
}

// In the last case, which both clears and carries, carrying wins with 30. The keep-window case
// leaves the move slot at 4 and requests only A, although it also names a B action.
INSTANTIATE_TEST_SUITE_P(
    Flags, TakeTest,
    ::testing::Values(TakeCase{{ACT_STAND_A, 0, 13}, ACT_STAND_A, 0, true, true, false, true},
                      TakeCase{{ACT_SPECIAL1_LIGHT, 0, 11}, ACT_SPECIAL1_LIGHT, 0, true, false, true, true},
                      TakeCase{
                          {0, ACT_D_SPECIAL_FOLLOW, 3}, 0, ACT_D_SPECIAL_FOLLOW, false, false, true, true},
                      TakeCase{{0, ACT_AIR_A, 1}, 0, ACT_AIR_A, false, false, false, true},
                      TakeCase{{ACT_STAND_B, ACT_AIR_B, CMDF_TAKE | CMDF_KEEP_WINDOW},
                               ACT_STAND_B,
                               0,
                               false,
                               false,
                               false,
                               false},
                      // clearing first, then carrying: the own motion ends up carried
                      TakeCase{{ACT_DASH_A, 0, 15}, ACT_DASH_A, 0, true, true, true, true}),
    rig::PrintedName{});

TEST_F(CommandWalkTest, PressLevelAndThePostCommandHookRunWithOrWithoutAMove) {
    P1().input.pressed[KEY_B] = 1;
    Walk(-1, {});
    // A pressed B sets press level 3 even though no move is taken.
    EXPECT_EQ(P1().pressLevel, 3);
    // The post-command hook runs once per walk, whether or not a proposal was taken.
    EXPECT_EQ(scripted::PostCommandCalls(), 1);
    P1().cancelWindow.slots[CMD_B] = 1;
    Walk(CMD_B, {ACT_STAND_B, 0, 13});
    EXPECT_EQ(scripted::PostCommandCalls(), 2);
}

// The window's counts as the walk sees them: declared 3, then 1 (the larger 2 stays), then 0
// each frame, which keeps an open count, until the count runs out and the slot is undeclared.
TEST_F(CommandWalkTest, SlotCountsRunDownAndNeedRedeclaring) {
    SlotValues three{};
    three[CMD_SUPER] = 3;
    SlotValues one{};
    one[CMD_SUPER] = 1;
    const SlotValues none{};
    SetCancelWindow(&P1().cancelWindow, three);
    const int expectedAfterTick[] = {2, 1, 255};
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Walk(-1, {}), (std::vector<int>{CMD_SUPER})) << frame;
        TickCancelWindows(&g_battle);
        EXPECT_EQ(P1().cancelWindow.slots[CMD_SUPER], expectedAfterTick[frame]) << frame;
        // CMD_A is never declared, so each tick turns it undeclared.
        EXPECT_EQ(P1().cancelWindow.slots[CMD_A], 255) << frame;
        // The SetCancelWindow that follows declares it 0 again before the next walk, which is why
        // it is never asked and never fails.
        SetCancelWindow(&P1().cancelWindow, frame == 0 ? one : none);
    }
    // The last all-zero declaration turned CMD_SUPER's 255 into a closed 0. The final walk
    // therefore asks nothing and does not fail.
    EXPECT_TRUE(Walk(-1, {}).empty());
    EXPECT_FALSE(Failed());
}

}  // namespace
