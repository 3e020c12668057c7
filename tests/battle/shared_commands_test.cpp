// The command checks most fighters share: what each proposes, and what it consumes.
#include <functional>
#include <string>
#include <vector>

#include "battle/fighter_api.h"
#include "input_rig.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

// One table row. setUp prepares the fighter, check is the command function under test, and
// expected is the proposal it must leave. consumedRow is the command row whose ready must read 0
// afterwards.
struct CheckCase {
    std::string name;
    std::function<void(Fighter*)> setUp;
    std::function<void(Fighter*, CommandProposal*)> check;
    CommandProposal expected;
    int consumedRow;  // -1: none
};

// A pressed key is also held, so both arrays are set.
void Press(Fighter* f, int key) {
    f->input.pressed[key] = 1;
    f->input.held[key] = 1;
}
void Hold(Fighter* f, int key) {
    f->input.held[key] = 1;
}
// The airborne flag and y are set together, so checks that read either one see the fighter in the
// air.
void Air(Fighter* f) {
    f->airborne = 1;
    f->y = 6000;
}

// Builds a setUp that presses the first keys and holds the second ones.
std::function<void(Fighter*)> Keys(std::initializer_list<int> pressedKeys,
                                   std::initializer_list<int> heldKeys = {}) {
    // Copies: an initializer list's elements die with the expression that made it.
    const std::vector<int> pressed(pressedKeys);
    const std::vector<int> held(heldKeys);
    return [=](Fighter* f) {
        for (int k : pressed) Press(f, k);
        for (int k : held) Hold(f, k);
    };
}
// The air stock goes into stocks[2] and defaults to 1. AirANeedsStock passes 0 to show the air
// normal is refused without it.
std::function<void(Fighter*)> AirKeys(std::initializer_list<int> pressed,
                                      std::initializer_list<int> held = {}, int stock = 1) {
    auto keys = Keys(pressed, held);
    return [=](Fighter* f) {
        keys(f);
        Air(f);
        f->stocks[2] = static_cast<uint8_t>(stock);
    };
}
// Runs a then b in that order, so b can override what a set. For example, AirKeys after Ready
// lifts a ready dash into the air.
std::function<void(Fighter*)> Then(std::function<void(Fighter*)> a, std::function<void(Fighter*)> b) {
    return [=](Fighter* f) {
        a(f);
        b(f);
    };
}
// Marks a command row as ready. The consumed cases check that the check resets it to 0.
std::function<void(Fighter*)> Ready(int row) {
    return [=](Fighter* f) { f->commands[row].ready = 3; };
}
std::function<void(Fighter*)> Action(int32_t id) {
    return [=](Fighter* f) { f->action.current = id; };
}
std::function<void(Fighter*)> Gauge(uint16_t gauge) {
    return [=](Fighter* f) { f->superGauge = gauge; };
}
// Adapts CmdGaugeMove, which also takes the battle record, to the two-argument check signature.
std::function<void(Fighter*, CommandProposal*)> Gauged() {
    return [](Fighter* f, CommandProposal* p) { CmdGaugeMove(&g_battle, f, p); };
}

// A proposal of all zeros, meaning nothing was proposed.
const CommandProposal NONE{0, 0, 0};

class SharedCheckTest : public InputRigTest, public ::testing::WithParamInterface<CheckCase> {};

// stocks[2] is cleared before setUp, so only AirKeys rows have an air stock. The proposal starts
// zeroed, so fields the check leaves alone compare as 0. Failed() must stay false, since valid
// input must never trip a check.
TEST_P(SharedCheckTest, Proposes) {
    const CheckCase& c = GetParam();
    Fighter* f = &P1();
    f->stocks[2] = 0;
    c.setUp(f);
    CommandProposal proposal{0, 0, 0};
    c.check(f, &proposal);
    EXPECT_EQ(proposal.actionA, c.expected.actionA);
    EXPECT_EQ(proposal.actionB, c.expected.actionB);
    EXPECT_EQ(proposal.flags, c.expected.flags);
    if (c.consumedRow >= 0) {
        EXPECT_EQ(f->commands[c.consumedRow].ready, 0);
    }
    EXPECT_FALSE(Failed());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Checks, SharedCheckTest, ::testing::Values(
    CheckCase{"StandA", Keys({KEY_A}), CmdButtonA, {ACT_STAND_A, 0, 13}, -1},
    CheckCase{"StandANotWithDown", Keys({KEY_A}, {KEY_DOWN}), CmdButtonA, NONE, -1},
    CheckCase{"AirAWithStock", AirKeys({KEY_A}), CmdButtonA, {0, ACT_AIR_A, 1}, -1},
    CheckCase{"AirANeedsStock", AirKeys({KEY_A}, {}, 0), CmdButtonA, NONE, -1},
    CheckCase{"StandB", Keys({KEY_B}), CmdButtonB, {ACT_STAND_B, 0, 13}, -1},
    CheckCase{"AirB", AirKeys({KEY_B}), CmdButtonB, {0, ACT_AIR_B, 1}, -1},
    CheckCase{"StandC", Keys({KEY_C}), CmdButtonC, {ACT_STAND_C, 0, 13}, -1},
    CheckCase{"StandCBack", Keys({KEY_C}, {KEY_BACK}), CmdButtonC, {ACT_STAND_C_DIR, 0, 13}, -1},
    CheckCase{"StandCForward", Keys({KEY_C}, {KEY_FORWARD}), CmdButtonC, {ACT_STAND_C_DIR, 0, 13}, -1},
    CheckCase{"StandCBackUp", Keys({KEY_C}, {KEY_BACK, KEY_UP}), CmdButtonC, {ACT_STAND_C, 0, 13}, -1},
    CheckCase{"AirCIgnoresDirection", AirKeys({KEY_C}, {KEY_FORWARD}), CmdButtonC, {0, ACT_AIR_C, 1}, -1},
    CheckCase{"AirCDir", AirKeys({KEY_C}, {KEY_BACK}), CmdButtonCDir, {0, ACT_AIR_C_DIR, 1}, -1},
    CheckCase{"AirCDirNeutral", AirKeys({KEY_C}), CmdButtonCDir, {0, ACT_AIR_C, 1}, -1},
    CheckCase{"AirCDirNeedsStock", AirKeys({KEY_C}, {KEY_BACK}, 0), CmdButtonCDir, NONE, -1},
    CheckCase{"GroundCDir", Keys({KEY_C}, {KEY_FORWARD}), CmdButtonCDir, {ACT_STAND_C_DIR, 0, 13}, -1},
    CheckCase{"CrouchA", Keys({KEY_A}, {KEY_DOWN}), CmdCrouchA, {ACT_CROUCH_A, 0, 13}, -1},
    CheckCase{"CrouchB", Keys({KEY_B}, {KEY_DOWN}), CmdCrouchB, {ACT_CROUCH_B, 0, 13}, -1},
    CheckCase{"CrouchC", Keys({KEY_C}, {KEY_DOWN}), CmdCrouchC, {ACT_CROUCH_C, 0, 13}, -1},
    CheckCase{"CrouchNeedsDown", Keys({KEY_A}), CmdCrouchA, NONE, -1},
    CheckCase{"CrouchNotInAir", AirKeys({KEY_A}, {KEY_DOWN}), CmdCrouchA, NONE, -1},
    CheckCase{"DashAFromCommand", Ready(1), CmdDashA, {ACT_DASH_A, 0, 13}, 1},
    CheckCase{"DashBFromCommand", Ready(2), CmdDashB, {ACT_DASH_B, 0, 13}, 2},
    CheckCase{"DashCFromCommand", Ready(3), CmdDashC, {ACT_DASH_C, 0, 13}, 3},
    CheckCase{"DashAWhileRunning", Then(Keys({KEY_A}, {KEY_FORWARD}), Action(ACT_DASH)), CmdDashA,
              {ACT_DASH_A, 0, 13}, -1},
    CheckCase{"DashANotWithUp", Then(Keys({KEY_A}, {KEY_FORWARD, KEY_UP}), Action(ACT_DASH)), CmdDashA, NONE, -1},
    CheckCase{"DashANotWithDown", Then(Keys({KEY_A}, {KEY_FORWARD, KEY_DOWN}), Action(ACT_DASH)), CmdDashA, NONE,
              -1},
    CheckCase{"DashANeedsForward", Then(Keys({KEY_A}), Action(ACT_DASH)), CmdDashA, NONE, -1},
    CheckCase{"DashANeedsRun", Then(Keys({KEY_A}, {KEY_FORWARD}), Action(ACT_WALK_FORWARD)), CmdDashA, NONE, -1},
    CheckCase{"DashANotInAir", Then(Ready(1), AirKeys({})), CmdDashA, NONE, -1},
    CheckCase{"DSpecial", Keys({KEY_D}), CmdNeutralD, {ACT_D_SPECIAL, 0, 11}, -1},
    CheckCase{"DSpecialFollowKeepsFacing", Then(Keys({KEY_D}), Action(ACT_D_SPECIAL)), CmdNeutralD,
              {0, ACT_D_SPECIAL_FOLLOW, 3}, -1},
    CheckCase{"DSpecialNeedsNoDirection", Keys({KEY_D}, {KEY_LEFT}), CmdNeutralD, NONE, -1},
    CheckCase{"DSpecialNotInAir", AirKeys({KEY_D}), CmdNeutralD, NONE, -1},
    CheckCase{"BurstFromBC", Then(Keys({KEY_BC}), Gauge(1000)), Gauged(), {ACT_BURST, 0, 11}, -1},
    CheckCase{"AirBurst", Then(AirKeys({KEY_BC}), Gauge(1000)), Gauged(), {ACT_BURST_AIR, 0, 11}, -1},
    CheckCase{"BurstFromCommand", Then(Ready(5), Gauge(9000)), Gauged(), {ACT_BURST, 0, 11}, 5},
    CheckCase{"NoBurstBelowOneGauge", Then(Keys({KEY_BC}), Gauge(999)), Gauged(), NONE, -1},
    CheckCase{"NoBurstFromCommandBelowOneGauge", Then(Ready(5), Gauge(999)), Gauged(), NONE, -1}),
    rig::CaseName{});
// clang-format on

using SharedCheckFailureTest = InputRigTest;

// The fighter is not flagged airborne yet sits one unit above STAGE_FLOOR. CmdNeutralD must report
// this mismatch through Failed().
TEST_F(SharedCheckFailureTest, DSpecialFromAGroundedPostureAboveTheFloorFails) {
    Press(&P1(), KEY_D);
    P1().y = STAGE_FLOOR - 1;
    CommandProposal proposal{0, 0, 0};
    CmdNeutralD(&P1(), &proposal);
    EXPECT_TRUE(Failed());
}

// NoOp must leave Failed() false, while ActionNotAllowed must set it.
TEST_F(SharedCheckFailureTest, ActionNotAllowedFails) {
    NoOp();
    EXPECT_FALSE(Failed());
    ActionNotAllowed();
    EXPECT_TRUE(Failed());
}

}  // namespace
