// The CPU driver: key edges from holds and taps, the intro and round-end clears, the pairs, the
// idle slot and the chance test.
#include <functional>

#include "app/random.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "cpu_script.h"
#include "input_rig.h"
#include "support/fighter_rig.h"

namespace {

// These tests drive UpdateCpuInput for side 2, which SetUp makes CPU-controlled as roster slot
// ROSTER_KUB with the scripted hook group installed. Frame hands that slot's CPU routine a lambda
// for one frame, so each test scripts the keys and commands the routine asks for and then reads
// the edges, held keys and command flags on P2. The cases cover hold and tap edges, facing, the
// intro and decided-round clears, key pairs, one-frame commands, roster slots, training mode, bad
// indices, the human side and CpuChance.
class CpuDriverTest : public InputRigTest {
  protected:
    void SetUp() override {
        InputRigTest::SetUp();
        g_game.players[1].cpuControlled = 1;
        g_game.players[1].character = ROSTER_KUB;
        scripted::Install(ROSTER_KUB);
    }
    void TearDown() override { scripted::Uninstall(ROSTER_KUB); }

    // One frame of the driver for side 2 with `routine` as its CPU routine.
    void Frame(std::function<void(Fighter*)> routine) {
        // An empty std::function would make the scripted hook fall back to the test fighter's own
        // routine, so a null routine becomes a lambda that does nothing.
        scripted::CurrentCpuScript() = routine ? routine : [](Fighter*) {};  // null: holds nothing
        UpdateCpuInput(&g_game, &g_battle);
    }
};

TEST_F(CpuDriverTest, HoldGivesOneEdgeThenAHeldKey) {
    // A hold presses only on its first frame; the key then stays held with no new edge.
    const int expectedPressed[] = {1, 0, 0};
    for (int frame = 0; frame < 3; ++frame) {
        Frame([](Fighter* f) { CpuHoldInput(f, KEY_A); });
        EXPECT_EQ(P2().input.held[KEY_A], 1);
        EXPECT_EQ(P2().input.pressed[KEY_A], expectedPressed[frame]) << frame;
        EXPECT_EQ(P2().input.pressBuffer[KEY_A], 5);  // a CPU side's buffer does not count down
    }
    // Once the routine stops holding A, the key is released on the next frame.
    Frame(nullptr);
    EXPECT_EQ(P2().input.held[KEY_A], 0);
}

TEST_F(CpuDriverTest, TapEveryFramePressesEveryOtherFrame) {
    for (int frame = 0; frame < 6; ++frame) {
        Frame([](Fighter* f) { CpuTapInput(f, KEY_C); });
        // A tap on a frame right after a tapped frame gives nothing, so tapping every frame
        // presses and holds on frames 0, 2 and 4 only.
        const int expected = frame % 2 == 0 ? 1 : 0;
        EXPECT_EQ(P2().input.pressed[KEY_C], expected) << frame;
        EXPECT_EQ(P2().input.held[KEY_C], expected) << frame;
    }
}

// Side 2 faces left: the routine's 2 is back (right on screen) and 3 forward (left).
TEST_F(CpuDriverTest, TwoMeansBackAndThreeForward) {
    // In the rig, side 2 starts facing left, so the routine's right hold lands on the screen's
    // left key and also counts as forward.
    Frame([](Fighter* f) { CpuHoldInput(f, KEY_RIGHT); });
    EXPECT_EQ(P2().input.held[KEY_LEFT], 1);
    EXPECT_EQ(P2().input.held[KEY_FORWARD], 1);
    EXPECT_EQ(P2().input.held[KEY_NEUTRAL], 0);
    // Turning side 2 to face right makes the same hold land on the screen's right key, still as
    // forward.
    P2().opponentDir = 1;
    Frame([](Fighter* f) { CpuHoldInput(f, KEY_RIGHT); });
    EXPECT_EQ(P2().input.held[KEY_RIGHT], 1);
    EXPECT_EQ(P2().input.held[KEY_FORWARD], 1);
}

// One round phase: introClock -1 means the intro is over; moves and attacks say whether movement
// or attack input should survive.
struct PhaseCase {
    int16_t introClock;
    uint8_t winner;
    bool moves;
    bool attacks;
};

void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << "intro_clock_" << c.introClock << "_winner_" << int{c.winner};
}

class CpuPhaseTest : public CpuDriverTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(CpuPhaseTest, IntroAllowsMovingNotAttackingAndADecidedRoundNeither) {
    const PhaseCase& c = GetParam();
    g_battle.roundIntroClock = c.introClock;
    g_battle.roundWinner = c.winner;
    // The routine asks for movement (up, right), attacks (tap B, hold C) and two forced commands,
    // so one frame shows which kinds the phase lets through.
    Frame([](Fighter* f) {
        CpuHoldInput(f, KEY_UP);
        CpuHoldInput(f, KEY_RIGHT);
        CpuTapInput(f, KEY_B);
        CpuHoldInput(f, KEY_C);
        CpuForceCommand(f, 6);
        CpuForceCommand(f, 0);
    });
    EXPECT_EQ(P2().input.held[KEY_UP], c.moves ? 1 : 0);
    EXPECT_EQ(P2().input.held[KEY_FORWARD], c.moves ? 1 : 0);
    EXPECT_EQ(P2().input.pressed[KEY_B], 0);  // taken by the B+C pair, or cleared
    EXPECT_EQ(P2().input.pressed[KEY_BC], c.attacks ? 1 : 0);
    EXPECT_EQ(P2().input.held[KEY_C], c.attacks ? 1 : 0);
    EXPECT_EQ(P2().commands[6].ready, c.attacks ? 1 : 0);
    EXPECT_EQ(P2().commands[0].ready, c.attacks ? 1 : 0);
    // Neutral counts as held only when no movement key survives.
    EXPECT_EQ(P2().input.held[KEY_NEUTRAL], c.moves ? 0 : 1);
}

// Three phases: a live round keeps everything, an intro clock of 100 keeps movement only, and a
// round P1 has won clears both.
INSTANTIATE_TEST_SUITE_P(Phases, CpuPhaseTest,
                         ::testing::Values(PhaseCase{-1, WINNER_NONE, true, true},
                                           PhaseCase{100, WINNER_NONE, true, false},
                                           PhaseCase{-1, WINNER_P1, false, false}),
                         rig::PrintedName{});

// The first frame only sets up B as already held, so the second frame's A tap is what completes
// the pair.
TEST_F(CpuDriverTest, APlusBWithBHeldGivesDAndTakesTheSinglePresses) {
    Frame([](Fighter* f) { CpuHoldInput(f, KEY_B); });
    EXPECT_EQ(P2().input.pressed[KEY_B], 1);
    EXPECT_EQ(P2().input.pressed[KEY_D], 0);
    Frame([](Fighter* f) {
        CpuHoldInput(f, KEY_B);
        CpuTapInput(f, KEY_A);
    });
    // Tapping A while B is held yields D as both pressed and held, and the single A and B presses
    // are taken away.
    EXPECT_EQ(P2().input.pressed[KEY_D], 1);
    EXPECT_EQ(P2().input.held[KEY_D], 1);
    EXPECT_EQ(P2().input.pressed[KEY_A], 0);
    EXPECT_EQ(P2().input.pressed[KEY_B], 0);
}

TEST_F(CpuDriverTest, RecognisedCommandsLastOneFrame) {
    // A ready count of 4 on command 20 is set up to show the driver clears commands it did not
    // force this frame.
    P2().commands[20].ready = 4;  // left over from the recogniser: dropped
    Frame([](Fighter* f) { CpuForceCommand(f, 12); });
    EXPECT_EQ(P2().commands[20].ready, 0);
    // A forced command is ready for exactly one frame with a step timer of 1, and it is gone after
    // the next frame.
    EXPECT_EQ(P2().commands[12].ready, 1);
    EXPECT_EQ(P2().commands[12].stepTimer, 1);
    Frame(nullptr);
    EXPECT_EQ(P2().commands[12].ready, 0);
}

TEST_F(CpuDriverTest, SlotTwelveStandsIdle) {
    g_game.players[1].character = ROSTER_KUB_DATA;
    // The script is set directly here because this slot does not use the scripted hooks; whatever
    // the script asks for, the slot stays neutral with A unheld and raises no failure.
    scripted::CurrentCpuScript() = [](Fighter* f) { CpuHoldInput(f, KEY_A); };
    UpdateCpuInput(&g_game, &g_battle);
    EXPECT_EQ(P2().input.held[KEY_A], 0);
    EXPECT_EQ(P2().input.held[KEY_NEUTRAL], 1);
    EXPECT_FALSE(Failed());
    // Character 14 is not accepted: the driver marks the run as failed.
    g_game.players[1].character = 14;
    UpdateCpuInput(&g_game, &g_battle);
    EXPECT_TRUE(Failed());
}

// In training the computer side is the dummy, unless the training values give it its routine.
TEST_F(CpuDriverTest, TrainingDummyUnlessTheCpuIsSwitchedOn) {
    g_game.gameMode = MODE_TRAINING;
    int routineRuns = 0;
    const auto routine = [&routineRuns](Fighter*) { ++routineRuns; };
    // In training the routine does not run while training[TRAIN_CPU] is 0, and it runs once per
    // frame after that value is set to 1.
    Frame(routine);
    EXPECT_EQ(routineRuns, 0);
    g_battle.training[TRAIN_CPU] = 1;
    Frame(routine);
    EXPECT_EQ(routineRuns, 1);
}

TEST_F(CpuDriverTest, BadKeysAndCommandsFailAndAreSkipped) {
    // Key indices INPUT_KEY_COUNT and -1 and command index COMMAND_COUNT are out of range; each
    // one marks the run as failed and the frame still completes.
    Frame([](Fighter* f) {
        CpuHoldInput(f, INPUT_KEY_COUNT);
        CpuTapInput(f, -1);
        CpuForceCommand(f, COMMAND_COUNT);
    });
    EXPECT_TRUE(Failed());
}

TEST_F(CpuDriverTest, HumanSidesAreLeftAlone) {
    // Values set on the human side 1 come through the driver's frame unchanged.
    P1().input.held[KEY_A] = 1;
    P1().commands[6].ready = 3;
    Frame(nullptr);
    EXPECT_EQ(P1().input.held[KEY_A], 1);
    EXPECT_EQ(P1().commands[6].ready, 3);
}

// One CpuChance(n) case at CPU level `level`: the call should succeed about once in expectedOneIn
// draws.
struct ChanceCase {
    uint8_t level;
    int n;
    int expectedOneIn;
};

void PrintTo(const ChanceCase& c, std::ostream* os) {
    *os << "level_" << int{c.level} << "_n_" << c.n << "_one_in_" << c.expectedOneIn;
}

class CpuChanceTest : public InputRigTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(CpuChanceTest, ScaledByLevel) {
    const ChanceCase& c = GetParam();
    g_game.settings.cpuLevel = c.level;
    // The fixed seed makes the hit count the same on every run, so the 10 % band cannot fail at
    // random.
    GameSeedRandom(12345);
    constexpr int draws = 60000;
    int hits = 0;
    for (int i = 0; i < draws; ++i) hits += CpuChance(c.n) ? 1 : 0;
    // For example, level 1 with n 4 is one in 12: 60000 / 12 gives 5000 expected hits, with 500
    // either way allowed.
    const double expected = static_cast<double>(draws) / c.expectedOneIn;
    EXPECT_NEAR(hits, expected, expected * 0.1);
    EXPECT_FALSE(Failed());
}

// The table implies one in 6n at level 0, one in 3n at level 1 and one in n at level 2.
INSTANTIATE_TEST_SUITE_P(Levels, CpuChanceTest,
                         ::testing::Values(ChanceCase{0, 1, 6}, ChanceCase{1, 1, 3}, ChanceCase{2, 1, 1},
                                           ChanceCase{0, 4, 24}, ChanceCase{1, 4, 12}, ChanceCase{2, 4, 4}),
                         rig::PrintedName{});

TEST_F(CpuDriverTest, ChanceZeroDrawsNothingAndABadLevelFails) {
    GameSeedRandom(7);
    // CpuChance(0) succeeds without touching the random state, which is still the seed 7.
    EXPECT_TRUE(CpuChance(0));
    EXPECT_EQ(GameRandomState(), 7u);
    EXPECT_TRUE(CpuChance(1));  // level 2: one in one, but a draw all the same
    EXPECT_NE(GameRandomState(), 7u);
    // Level 3 is outside the table: the call returns false and marks the run as failed.
    g_game.settings.cpuLevel = 3;
    EXPECT_FALSE(CpuChance(1));
    EXPECT_TRUE(Failed());
}

}  // namespace
