// The back-defend family's shared design and the engine's back-defend window it drives: the
// input check, the window's timer, a caught hit and the stances and guard stuns that follow,
// whose length holds whatever the switches between standing and crouching. Each fighter of the
// family takes the cases, with a row of its own where its values differ.
#include "fighters/families/back_defend/back_defend_family.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>

#include "battle/engine.h"
#include "fighters/wox/wox_test.h"
#include "fighters/zor/zor_test.h"

namespace woxtest {
namespace {

using rig::PrintTo;

// ---- the input check and the engine's window ------------------------------------------------

struct WindowCase {
    const char* name;
    int32_t current;
    std::initializer_list<int> held;
    std::initializer_list<int> pressed;
    bool opens;
    bool marksHeld;
};

// Side 1 faces right: left is back.
const WindowCase WINDOW_CASES[] = {
    {"back pressed standing", ACT_STAND, {}, {KEY_LEFT}, true, true},
    {"back pressed guarding", ACT_GUARD_STAND, {}, {KEY_LEFT}, true, true},
    {"back held", ACT_STAND, {KEY_LEFT}, {}, false, true},
    {"forward pressed", ACT_STAND, {}, {KEY_RIGHT}, false, false},
    {"back pressed in the standing guard stun", ACT_GUARD_STAND_STUN, {}, {KEY_LEFT}, false, true},
    {"back pressed in the crouching guard stun", ACT_GUARD_CROUCH_STUN, {}, {KEY_LEFT}, false, true},
    {"back pressed in the air guard stun", ACT_GUARD_AIR_STUN, {}, {KEY_LEFT}, false, true},
};

class BackDefendWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(BackDefendWindowTest, OpensOnABackPressAndMarksBackHeld) {
    const WindowCase& c = GetParam();
    ResetWoxes();
    Fighter* f = &g_battle.fighters[0];
    f->action.current = c.current;
    SetInput(f, c.held, c.pressed);
    ZorPostCommandHook(&g_battle, f);
    EXPECT_EQ(f->backDefendTimer, c.opens ? 7 : 255);
    EXPECT_EQ(f->backDefendFrames, c.opens ? 11 : 255);
    EXPECT_EQ(f->backDefendHeld, c.marksHeld ? 1 : 255);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Wox, BackDefendWindowTest, ::testing::ValuesIn(WINDOW_CASES), CaseName{});

// The window takes attacks for 11 frames (in those of them in which back is held); a press while
// it runs does not open a second one.
TEST(BackDefendWindowTest, RunsElevenFramesAndOpensOnlyOnce) {
    ResetWoxes();
    Fighter* f = &g_battle.fighters[0];
    SetInput(f, {}, {KEY_LEFT});
    ZorPostCommandHook(&g_battle, f);
    int open = f->backDefendTimer != 255 ? 1 : 0;
    for (int frame = 1; frame < 20; ++frame) {
        TickBackDefendWindow(&g_battle);
        EXPECT_EQ(f->backDefendHeld, 255);
        if (frame < 5) {
            SetInput(f, {}, {KEY_LEFT});  // pressed again: the running window runs on
        } else {
            SetInput(f, {KEY_LEFT});
        }
        ZorPostCommandHook(&g_battle, f);
        EXPECT_EQ(f->backDefendHeld, 1);
        if (f->backDefendTimer != 255) ++open;
    }
    EXPECT_EQ(open, 11);
    EXPECT_FALSE(Failed());
}

// ---- reactions -------------------------------------------------------------------------------

struct ReactionCase {
    const char* name;
    int32_t event;
    int32_t action;
    int32_t requestB;
    std::initializer_list<int> slots;
    uint32_t guardFlags;
    uint8_t airborne;
};

const ReactionCase REACTION_CASES[] = {
    {"back defend standing", EVT_BACK_DEFEND_STAND, 27, 28, {16, 17, 18, 20}, 1, 0},
    {"back defend crouching", EVT_BACK_DEFEND_CROUCH, 29, 30, {16, 17, 18, 20}, 2, 0},
    {"back defend in the air", EVT_BACK_DEFEND_AIR, 31, 32, {16, 17, 18}, 3, 1},
    {"guard standing", EVT_GUARD_STAND, 53, 0, {20}, 1, 0},
    {"guard crouching", EVT_GUARD_CROUCH, 55, 0, {20}, 2, 0},
    {"guard in the air", EVT_GUARD_AIR, 57, 0, {}, 3, 1},
};

// What the fighters' defences in the air leave them: wox keeps air attacks, the air guard and air
// specials but neither air jump nor dash; zor and wep keep all four. Each rises at its own speed.
struct AirDefence {
    int32_t character;
    uint8_t dashStock;
    int16_t rise;
};

void PrintTo(const AirDefence& c, std::ostream* os) {
    *os << c.character;
}
constexpr AirDefence AIR_DEFENCES[] = {{ROSTER_WOX, 0, -80}, {ROSTER_ZOR, 1, -88}, {ROSTER_WEP, 1, -88}};

class BackDefendReactionTest : public ::testing::TestWithParam<std::tuple<AirDefence, ReactionCase>> {};

TEST_P(BackDefendReactionTest, SwitchesAtOnceAndOpensItsSlots) {
    const auto& [air, c] = GetParam();
    zortest::ResetSides(air.character);
    Fighter* f = &g_battle.fighters[0];
    f->knockbackX = -600;
    f->cancelWindow.slots[CMD_A] = 5;  // a count a landed hit left: the reaction ends it
    DeliverEvent(f, c.event, 0);
    EXPECT_EQ(f->action.current, c.action);
    EXPECT_EQ(f->action.requestB, c.requestB);
    for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
        bool open = false;
        for (int s : c.slots) open = open || s == slot;
        EXPECT_EQ(f->cancelWindow.slots[slot], open ? 1 : 0) << "slot " << slot;
    }
    EXPECT_EQ(f->guardFlags, c.guardFlags);
    EXPECT_EQ(f->throwInvuln, 20);
    EXPECT_EQ(f->airborne, c.airborne);
    if (c.airborne) {
        EXPECT_EQ(f->stocks[0], 1);
        EXPECT_EQ(f->stocks[1], air.dashStock);
        EXPECT_EQ(f->motion.kind, MOTION_BALLISTIC_PUSH);
        EXPECT_EQ(f->motion.dx, -60);
        EXPECT_EQ(f->motion.dy, air.rise);
    } else {
        EXPECT_EQ(f->motion.kind, MOTION_DECAY_PUSH);
        EXPECT_EQ(f->motion.dx, -150);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(TapDefence, BackDefendReactionTest,
                         ::testing::Combine(::testing::ValuesIn(AIR_DEFENCES),
                                            ::testing::ValuesIn(REACTION_CASES)),
                         [](const ::testing::TestParamInfo<std::tuple<AirDefence, ReactionCase>>& info) {
                             return std::to_string(std::get<0>(info.param).character) + "_" +
                                    CaseName{}(::testing::TestParamInfo<ReactionCase>(std::get<1>(info.param),
                                                                                      info.index));
                         });

// ---- on the real pipeline --------------------------------------------------------------------

using BackDefendMatch = WoxMatch;

// Side 1 holds back as side 2's stand A comes: the hit is caught standing, or crouching with
// down held too. Both freeze for the hit level + 10 frames; the one-frame start action never
// runs, and the stance lasts |kx| x 4 / 100 + 2 frames of the three-quarter knock-back.
TEST_F(BackDefendMatch, CatchesAHitAndHoldsItsStance) {
    for (const bool crouching : {false, true}) {
        Place(0, 7000);
        Place(1, 7600);
        Start(1, ACT_STAND_A);
        harness::SetInputScript([crouching](int) {
            if (crouching) {
                harness::SetKeys(0, {KEY_LEFT, KEY_DOWN});
            } else {
                harness::SetKeys(0, {KEY_LEFT});
            }
        });
        const int32_t start = crouching ? ACT_BACK_DEFEND_CROUCH_START : ACT_BACK_DEFEND_STAND_START;
        const int32_t stance = crouching ? ACT_BACK_DEFEND_CROUCH : ACT_BACK_DEFEND_STAND;
        ASSERT_GE(harness::RunUntil([&] { return P1().action.current == start; }, 20), 0);
        EXPECT_EQ(P1().action.requestB, stance);
        EXPECT_EQ(P1().knockbackX, -150);  // stand A's knock-back 2, times 75 %, toward the left
        EXPECT_EQ(P1().reactionFrames, 2 + 11);
        EXPECT_EQ(P1().backDefendDone, 1);
        // The stance needs nothing held: standing it stays standing, crouching down keeps it.
        harness::SetInputScript(nullptr);
        if (crouching) {
            harness::SetKeys(0, {KEY_DOWN});
        } else {
            harness::SetKeys(0, {});
        }
        int frozen = 0;
        do {
            harness::RunFrames(1);
        } while (P1().action.current == start && ++frozen < 40);
        EXPECT_EQ(frozen, 2 + 10);
        EXPECT_EQ(P1().action.current, stance);
        EXPECT_EQ(P1().action.previous, start);
        EXPECT_EQ(FramesIn(0, stance, 60) + 1, 150 * 4 / 100 + 2);
        EXPECT_EQ(P1().action.current, crouching ? ACT_CROUCH : ACT_STAND);
        harness::SetKeys(0, {});
        harness::RunFrames(40);
    }
}

struct StunCase {
    const char* name;
    int32_t action;
    int32_t knockbackX;
    bool toggleDown;
    int frames;
};

const StunCase STUN_CASES[] = {
    {"stance of 500", ACT_BACK_DEFEND_STAND, 500, false, 22},
    {"stance of 500 toggling down", ACT_BACK_DEFEND_STAND, 500, true, 22},
    {"crouching stance of -500 toggling down", ACT_BACK_DEFEND_CROUCH, -500, true, 22},
    {"guard stun of 250", ACT_GUARD_STAND_STUN, 250, false, 12},
    {"guard stun of 250 toggling down", ACT_GUARD_STAND_STUN, 250, true, 12},
    {"crouching guard stun of -100 toggling down", ACT_GUARD_CROUCH_STUN, -100, true, 6},
    {"guard stun of 100", ACT_GUARD_STAND_STUN, 100, false, 6},
};

// A mirror match of wox or zor (wep fights only under the computer's control).
class StunLengthTest : public FighterMatch,
                       public ::testing::WithParamInterface<std::tuple<int32_t, StunCase>> {
  protected:
    StunLengthTest() : FighterMatch(std::get<0>(GetParam())) {}
};

// The counter lives in the reaction block, which the switches (requests B) keep: toggling down
// every frame neither restarts nor prolongs the stun.
TEST_P(StunLengthTest, LastsItsLengthWhateverTheSwitches) {
    const StunCase& c = std::get<1>(GetParam());
    Fighter& f = P1();
    f.action.requestB = c.action;
    f.knockbackX = c.knockbackX;
    f.reactionFrames = 0;
    f.reactionWork[1] = 0;
    ClearCancelWindow(&f.cancelWindow);
    const bool crouchingFirst = c.action == ACT_BACK_DEFEND_CROUCH || c.action == ACT_GUARD_CROUCH_STUN;
    harness::SetInputScript([&c, crouchingFirst](int frame) {
        const bool down = c.toggleDown ? (frame % 2 == 0) != crouchingFirst : crouchingFirst;
        if (down) {
            harness::SetKeys(0, {KEY_DOWN});
        } else {
            harness::SetKeys(0, {});
        }
    });
    const bool stance = c.action <= ACT_BACK_DEFEND_AIR;
    int frames = 0;
    int switches = 0;
    int32_t last = c.action;
    while (frames < 100) {
        harness::RunFrames(1);
        const int32_t current = f.action.current;
        const bool in = stance ? (current == ACT_BACK_DEFEND_STAND || current == ACT_BACK_DEFEND_CROUCH)
                               : (current == ACT_GUARD_STAND_STUN || current == ACT_GUARD_CROUCH_STUN);
        if (!in) break;
        if (current != last) ++switches;
        last = current;
        ++frames;
    }
    harness::SetInputScript(nullptr);
    EXPECT_EQ(frames, c.frames);
    if (c.toggleDown) {
        EXPECT_GT(switches, c.frames / 2 - 2);
    } else {
        EXPECT_EQ(f.action.current, crouchingFirst ? ACT_CROUCH : ACT_STAND);
    }
}

INSTANTIATE_TEST_SUITE_P(TapDefence, StunLengthTest,
                         ::testing::Combine(::testing::Values(ROSTER_WOX, ROSTER_ZOR),
                                            ::testing::ValuesIn(STUN_CASES)),
                         [](const ::testing::TestParamInfo<std::tuple<int32_t, StunCase>>& info) {
                             return std::to_string(std::get<0>(info.param)) + "_" +
                                    CaseName{}(::testing::TestParamInfo<StunCase>(std::get<1>(info.param),
                                                                                  info.index));
                         });

// ---- a special's first frame -----------------------------------------------------------------

struct SpecialStartCase {
    const char* name;
    int32_t previous;
    bool gauge;
    uint16_t gained;
    int32_t afterimage;
    int32_t notice;  // -1: none
};

const SpecialStartCase SPECIAL_START_CASES[] = {
    {"light from the stand", ACT_STAND, false, 25, 0, -1},
    {"gauge from the stand", ACT_STAND, true, 0, 4, -1},
    {"light after a back defend", ACT_BACK_DEFEND_STAND_START, false, 25, 1, 1},
    {"gauge after a back defend", ACT_BACK_DEFEND_AIR_START, true, 0, 4, 1},
    {"light out of a guard stun", ACT_GUARD_CROUCH_STUN, false, 25, 0, 4},
    {"gauge out of the crouching stance", ACT_BACK_DEFEND_CROUCH, true, 0, 4, 4},
};

class SpecialStartTest : public ::testing::TestWithParam<SpecialStartCase> {};

TEST_P(SpecialStartTest, GainsOrTrailsAndMarksWhereItCameFrom) {
    const SpecialStartCase& c = GetParam();
    ResetFighters(ROSTER_WOX, ROSTER_WOX);
    Fighter& fighter = harness::Side(0);
    fighter.superGauge = 1000;
    fighter.action.previous = c.previous;
    BackDefendSpecialStart(&fighter, &fighter.action, c.gauge);
    EXPECT_EQ(fighter.superGauge, 1000 + c.gained);
    EXPECT_EQ(fighter.afterimageKind, c.afterimage);
    int32_t notice = -1;
    for (const NoticeSlot& slot : fighter.notices) {
        if (slot.age != 0) notice = slot.id;
    }
    EXPECT_EQ(notice, c.notice);
}

INSTANTIATE_TEST_SUITE_P(Wox, SpecialStartTest, ::testing::ValuesIn(SPECIAL_START_CASES), CaseName{});

// ---- what the family's fighters share beyond the defences --------------------------------------

class FamilyMatch : public FighterMatch, public ::testing::WithParamInterface<int32_t> {
  protected:
    FamilyMatch() : FighterMatch(GetParam()) {}
};

// Launched toward a wall by event 27, the flight bounces off it once, as variant 2.
TEST_P(FamilyMatch, Event27BouncesOffTheWallOnce) {
    Place(0, 1500);
    Place(1, 3000);
    P1().knockbackX = -600;
    P1().knockbackY = -600;
    P1().reactionFrames = 4;
    DeliverEvent(&P1(), EVT_LAUNCH_0 + 5, 0);
    ASSERT_EQ(P1().action.variant, 5);
    int bounces = 0;
    int32_t variant = 5;
    for (int frame = 0; frame < 120 && P1().action.current == ACT_LAUNCHED; ++frame) {
        harness::RunFrames(1);
        if (variant == 5 && P1().action.variant == 2) {
            ++bounces;
            EXPECT_GT(P1().motion.dx, 0);  // back off the left wall
        }
        variant = P1().action.variant;
    }
    EXPECT_EQ(bounces, 1);
}

// The victim's escape slot opens on the first 3 hold frames of a ground throw; an escape there
// leaves the thrower holding nothing until the hold's 15th frame, then standing.
TEST_P(FamilyMatch, AnEscapeEndsTheThrowOnItsFifteenthFrame) {
    // Wox's throw is stand C with a direction, zor's forward + C.
    const int32_t attempt = GetParam() == ROSTER_WOX ? ACT_STAND_C_DIR : ACT_COMMAND_NORMAL_3;
    for (const auto& [escapeFrame, escapes] : {std::pair<int, bool>{2, true}, {4, true}, {5, false}}) {
        Place(0, 7000);
        Place(1, 7250);
        Start(0, attempt);
        harness::RunFrames(1);
        ASSERT_EQ(P1().action.current, ACT_THROW);
        harness::RunFrames(escapeFrame - 1);
        harness::SetKeys(1, {KEY_LEFT, KEY_C});
        harness::RunFrames(1);
        harness::SetKeys(1, {});
        EXPECT_EQ(P2().action.current == ACT_THROW_ESCAPE, escapes) << "C on frame " << escapeFrame;
        if (escapes) {
            EXPECT_EQ(FramesIn(0, ACT_THROW, 40) + escapeFrame + 1, 15 + 1);
            EXPECT_EQ(P1().action.current, ACT_STAND);
        }
        harness::RunUntil(
            [this] { return P1().action.current == ACT_STAND && P2().action.current == ACT_STAND; }, 300);
        harness::RunFrames(30);  // the escape's throw invulnerability runs out
    }
}

INSTANTIATE_TEST_SUITE_P(TapDefence, FamilyMatch, ::testing::Values(ROSTER_WOX, ROSTER_ZOR),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return info.param == ROSTER_WOX ? std::string("wox") : std::string("zor");
                         });

}  // namespace
}  // namespace woxtest
