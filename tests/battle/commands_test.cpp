// Special-move recognition, the command clears, the press level and the hit cancels.
#include "battle/commands.h"

#include <string>
#include <vector>

#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "input_rig.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

// Short direction masks for the test frames: N holds no bits, and DF holds down and forward
// together in one mask.
constexpr uint8_t N = 0;
constexpr uint8_t U = INPUT_UP;
constexpr uint8_t D = INPUT_DOWN;
constexpr uint8_t F = INPUT_FORWARD;
constexpr uint8_t DF = INPUT_DOWN | INPUT_FORWARD;

// One frame of side 1 given as an input mask: direction bits held, button bits pressed.
void Feed(Fighter* fighter, uint8_t mask) {
    // The harness writes the mask into the fighter's input, and one ParseCommands call follows, so
    // each Feed call is one frame for the recognizers.
    harness::SetInputMask(fighter, mask);
    ParseCommands(&g_battle, fighter);
}

using CommandTableTest = ::testing::Test;

// Every row must mark exactly one step as last. Steps up to it hold only direction bits, and every
// step after it is 0xFF. readyFrames must be 1 for the rows in quickRows and 5 for every other
// row.
TEST_F(CommandTableTest, RowsAreWellFormed) {
    // These rows read ready for a single frame; every other row must hold 5.
    const int quickRows[] = {0, 1, 2, 3, 4, 5, 19, 20, 52, 53};
    for (int row = 0; row < COMMAND_COUNT; ++row) {
        const CommandSequence& seq = CommandTable[row];
        int lastCount = 0;
        // If no step is marked last, lastIndex stays -1, every step is checked as unused 0xFF, and
        // the count check below fails the row.
        int lastIndex = -1;
        for (int i = 0; i < COMMAND_STEP_COUNT; ++i) {
            if (seq.steps[i].last) {
                ++lastCount;
                lastIndex = i;
            }
        }
        for (int i = 0; i < COMMAND_STEP_COUNT; ++i) {
            // For a row whose last step is index 2, steps 0 to 2 must have a clear high nibble and
            // steps 3 onward must have all four high bits set. The check below then pins their
            // whole mask at 0xFF.
            const uint8_t expectedBits = i <= lastIndex ? 0 : 0xF0;  // only directions; unused steps 0xFF
            EXPECT_EQ(seq.steps[i].mask & 0xF0, expectedBits) << row;
            if (i > lastIndex) {
                EXPECT_EQ(seq.steps[i].mask, 0xFF) << row;
            }
        }
        // A second marked step would go unseen by the mask checks, because lastIndex keeps only
        // the later one; this count catches it.
        EXPECT_EQ(lastCount, 1) << row;
        bool quick = false;
        for (int q : quickRows) quick = quick || q == row;
        EXPECT_EQ(seq.readyFrames, quick ? 1 : 5) << row;
    }
}

// A few rows spelled out: the table must hold them exactly.
TEST_F(CommandTableTest, SpotRows) {
    // Holds the expected masks in step order and the buttons the row wants with its last step;
    // steps past the listed ones are not compared here.
    struct Spot {
        int row;
        std::vector<uint8_t> steps;
        uint8_t buttons;
    };
    const Spot spots[] = {
        {0, {F, N, F}, 0},
        {5, {D, N, D}, INPUT_D},
        {12, {D, INPUT_DOWN | INPUT_BACK, INPUT_BACK}, INPUT_D},
        {21, {U, F, D, INPUT_BACK}, INPUT_A},
        {36, {F, U, INPUT_BACK, D}, INPUT_B},
        {44, {F, U, INPUT_BACK, D}, INPUT_C},
        {49, {D, DF, F, INPUT_UP | INPUT_FORWARD, U}, INPUT_C},
        {51, {F, DF, D, INPUT_DOWN | INPUT_BACK, INPUT_BACK, F}, INPUT_C},
        {53, {N, D}, 0},
    };
    for (const Spot& s : spots) {
        const CommandSequence& seq = CommandTable[s.row];
        for (size_t i = 0; i < s.steps.size(); ++i) EXPECT_EQ(seq.steps[i].mask, s.steps[i]) << s.row;
        // The final listed step must carry the last mark, so a table row with extra live steps
        // after the listed ones fails. Every steps vector must be non-empty for this index.
        EXPECT_EQ(seq.steps[s.steps.size() - 1].last, 1) << s.row;
        EXPECT_EQ(seq.buttons, s.buttons) << s.row;
    }
}

using ParseTest = InputRigTest;

// Down, down-forward, forward + A: each direction held `gap` frames before the next.
struct QuarterCase {
    // Frames down is held before down-forward, then frames down-forward is held before forward
    // with A; recognised is whether row 6 should read ready.
    int firstGap;
    int secondGap;
    bool recognised;
};

// Names each case from its numbers, for example gaps_11_10_missed.
void PrintTo(const QuarterCase& c, std::ostream* os) {
    *os << "gaps_" << c.firstGap << "_" << c.secondGap << (c.recognised ? "_recognised" : "_missed");
}

class QuarterCircleTest : public InputRigTest, public ::testing::WithParamInterface<QuarterCase> {};

TEST_P(QuarterCircleTest, StepsMustComeWithinTenFrames) {
    const QuarterCase& c = GetParam();
    for (int i = 0; i < c.firstGap; ++i) Feed(&P1(), D);
    for (int i = 0; i < c.secondGap; ++i) Feed(&P1(), DF);
    Feed(&P1(), F | INPUT_A);
    // 5 is the readyFrames that RowsAreWellFormed requires of every row outside the quick list.
    EXPECT_EQ(P1().commands[6].ready, c.recognised ? 5 : 0);
}

// The 10 and 11 frame boundary is tried on each gap separately, so both steps are shown to have
// their own limit.
INSTANTIATE_TEST_SUITE_P(Gaps, QuarterCircleTest,
                         ::testing::Values(QuarterCase{1, 1, true}, QuarterCase{10, 10, true},
                                           QuarterCase{11, 10, false}, QuarterCase{10, 11, false}),
                         rig::PrintedName{});

TEST_F(ParseTest, ButtonsMayFollowTheLastStepWithinTenFrames) {
    for (int wait : {0, 10, 11}) {
        // SetUp is called again on each pass, so every wait value starts from a fresh battle
        // instead of the previous pass's recognizer state.
        SetUp();
        Feed(&P1(), D);
        Feed(&P1(), DF);
        for (int i = 0; i < wait; ++i) Feed(&P1(), F);
        // Forward stays held while the wait runs, so only the button timing changes. With wait 10,
        // C comes ten frames after the last step and row 8 reads 5; with wait 11 it reads 0.
        Feed(&P1(), F | INPUT_C);  // `wait` frames after the last step
        EXPECT_EQ(P1().commands[8].ready, wait <= 10 ? 5 : 0) << wait;
    }
}

struct ReadyCase {
    int row;
    // One input mask is fed per frame, in order.
    std::vector<uint8_t> frames;
    int readyFrames;  // frames in which the row reads ready, from the last input frame on
};

void PrintTo(const ReadyCase& c, std::ostream* os) {
    *os << "row_" << c.row;
    for (uint8_t frame : c.frames) *os << "_" << int{frame};
}

class ReadyTest : public InputRigTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(ReadyTest, ReadyForItsFrames) {
    const ReadyCase& c = GetParam();
    for (uint8_t mask : c.frames) Feed(&P1(), mask);
    int ready = 0;
    // The frame of the last input counts first, so a readyFrames of 1 means the row drops to 0 on
    // the first neutral frame. The cap of 8 ends the loop if the countdown never reaches 0.
    for (int i = 0; i < 8 && P1().commands[c.row].ready > 0; ++i) {
        ++ready;
        Feed(&P1(), N);
    }
    EXPECT_EQ(ready, c.readyFrames);
}

// Row 0 (F, N, F) is quick and reads ready for 1 frame. Row 6 reads ready for 5 frames, even with
// an extra forward frame before the press. DF never stands in for F, and an extra up bit spoils
// the DF step. Row 50 needs two quarter circles before C.
INSTANTIATE_TEST_SUITE_P(Rows, ReadyTest,
                         ::testing::Values(ReadyCase{0, {F, N, F}, 1}, ReadyCase{6, {D, DF, F | INPUT_A}, 5},
                                           ReadyCase{6, {D, DF, F, F | INPUT_A}, 5},
                                           // direction bits must be equal, not merely included
                                           ReadyCase{0, {DF, N, DF}, 0}, ReadyCase{52, {N, DF}, 0},
                                           ReadyCase{52, {N, F}, 1},
                                           ReadyCase{6, {D, DF | INPUT_UP, F | INPUT_A}, 0},
                                           ReadyCase{50, {D, DF, F, D, DF, F | INPUT_C}, 5}),
                         rig::PrintedName{});

// The same stick motion is a forward or a back quarter circle by the opponent's side.
TEST_F(ParseTest, PadKeysReadRelativeToTheOpponent) {
    // opponentDir 1 and -1 each get a fresh battle, so the first pass leaves nothing behind for
    // the second.
    for (int8_t dir : {1, -1}) {
        SetUp();
        P1().opponentDir = dir;
        // Raw pad keys go through PadFrame rather than Feed, so the turn from key to direction
        // depends on opponentDir. The keys are down, down plus right, then right plus A.
        for (uint16_t keys : {Key(KEY_DOWN), static_cast<uint16_t>(Key(KEY_DOWN) | Key(KEY_RIGHT)),
                              static_cast<uint16_t>(Key(KEY_RIGHT) | Key(KEY_A))}) {
            PadFrame(keys);
            ParseCommands(&g_battle, &P1());
        }
        // With the opponent on the right, right reads as forward and row 6 is recognised. With the
        // opponent on the left, the same keys make row 9 ready instead.
        EXPECT_EQ(P1().commands[6].ready, dir == 1 ? 5 : 0) << int{dir};
        EXPECT_EQ(P1().commands[9].ready, dir == 1 ? 0 : 5) << int{dir};
    }
}

TEST_F(ParseTest, ResetCommandConsumesAndChecksTheRow) {
    // F, N, F completes row 0, a quick row, so it reads ready for exactly 1 frame.
    Feed(&P1(), F);
    Feed(&P1(), N);
    Feed(&P1(), F);
    ASSERT_EQ(P1().commands[0].ready, 1);
    // The reset clears ready and step and sets stepTimer to 1.
    ResetCommand(&P1(), 0);
    EXPECT_EQ(P1().commands[0].ready, 0);
    EXPECT_EQ(P1().commands[0].step, 0);
    EXPECT_EQ(P1().commands[0].stepTimer, 1);
    EXPECT_FALSE(Failed());
    // COMMAND_COUNT is one past the last row, so the call must raise the fatal check that Failed
    // reads.
    ResetCommand(&P1(), COMMAND_COUNT);
    EXPECT_TRUE(Failed());
}

TEST_F(ParseTest, IntroKeepsOnlyTheMovementCommands) {
    for (Fighter& f : g_battle.fighters) {
        // Every recognizer on both sides is set to 3, so any clear shows up as a 0.
        for (CommandRecognizer& r : f.commands) r.ready = 3;
    }
    ClearCommandsDuringIntro(&g_battle);  // the intro clock is idle: nothing changes
    EXPECT_EQ(P2().commands[6].ready, 3);
    // With the clock at 0, the next call zeroes every row except 0, 4, 52 and 53 on both sides.
    g_battle.roundIntroClock = 0;
    ClearCommandsDuringIntro(&g_battle);
    for (const Fighter& f : g_battle.fighters) {
        for (int row = 0; row < COMMAND_COUNT; ++row) {
            const bool kept = row == 0 || row == 4 || row == 52 || row == 53;
            EXPECT_EQ(f.commands[row].ready, kept ? 3 : 0) << row;
        }
    }
    // Once a round winner is set, here a draw, ClearCommandsAfterRound zeroes every row on both
    // fighters.
    g_battle.roundWinner = WINNER_DRAW;
    ClearCommandsAfterRound(&g_battle);
    for (const Fighter& f : g_battle.fighters) {
        for (const CommandRecognizer& r : f.commands) EXPECT_EQ(r.ready, 0);
    }
}

struct PressLevelCase {
    // Keys flagged in input.pressed this frame; bufferOne lists keys flagged in input.pressBuffer,
    // and level is the expected pressLevel.
    std::vector<int> pressed;
    std::vector<int> bufferOne;
    int level;
};

void PrintTo(const PressLevelCase& c, std::ostream* os) {
    *os << "pressed";
    for (int key : c.pressed) *os << "_" << key;
    *os << "_buffered";
    for (int key : c.bufferOne) *os << "_" << key;
    *os << "_level_" << c.level;
}

class PressLevelTest : public InputRigTest, public ::testing::WithParamInterface<PressLevelCase> {};

TEST_P(PressLevelTest, FromThisFrameAndTwoFramesBefore) {
    const PressLevelCase& c = GetParam();
    // The flags are written straight into the input arrays, so no frames are fed.
    for (int k : c.pressed) P1().input.pressed[k] = 1;
    for (int k : c.bufferOne) P1().input.pressBuffer[k] = 1;
    P1().input.pressBuffer[KEY_D] = 1;  // D plays no part
    P1().input.pressed[KEY_D] = 1;
    UpdatePressLevel(&P1());
    EXPECT_EQ(P1().pressLevel, c.level);
}

// A pressed alone gives 3, A with C gives 2, and B with C buffered gives 2. A found only in the
// buffer gives 1, and no keys give 0. D is set in both arrays in every case and never changes the
// result.
INSTANTIATE_TEST_SUITE_P(Levels, PressLevelTest,
                         ::testing::Values(PressLevelCase{{KEY_A}, {}, 3},
                                           PressLevelCase{{KEY_A, KEY_C}, {}, 2},
                                           PressLevelCase{{KEY_B}, {KEY_C}, 2},
                                           PressLevelCase{{}, {KEY_A}, 1}, PressLevelCase{{}, {}, 0}),
                         rig::PrintedName{});

using HitCancelTest = InputRigTest;

void DeclareReactions(Fighter* f, uint8_t knockX) {
    // All three reaction records get the same knockX, the value the hit-cancel declarations are
    // checked against.
    for (ReactionRecord* r : {&f->attack.standing, &f->attack.crouching, &f->attack.air}) r->knockX = knockX;
}

// With hitLevel 4, each declared slot opens for 4 + 6 = 10 frames; every other slot is closed.
TEST_F(HitCancelTest, OpenForHitLevelPlusSixFrames) {
    DeclareReactions(&P1(), 4);
    P1().attack.hitLevel = 4;
    SlotValues values{};
    values[CMD_SPECIAL] = 1;
    values[CMD_SUPER] = 1;
    SetHitCancels(&P1(), values);
    EXPECT_FALSE(Failed());
    // The slots are filled with 3 first, so the test shows undeclared slots being reset to 0
    // rather than left alone.
    for (uint8_t& s : P1().cancelWindow.slots) s = 3;
    OpenHitCancels(&P1());
    for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
        const bool open = slot == CMD_SPECIAL || slot == CMD_SUPER;
        EXPECT_EQ(P1().cancelWindow.slots[slot], open ? 10 : 0) << slot;
    }
    EXPECT_FALSE(Failed());
}

struct BadHitCancelCase {
    // The name is only the test case's name.
    std::string name;
    uint8_t knockX;
    uint8_t value;
};

class BadHitCancelTest : public InputRigTest, public ::testing::WithParamInterface<BadHitCancelCase> {};

// Each case must fail: knockX 255 with reactions undeclared, knockX 7 above six, and a slot value
// of 2 above one.
TEST_P(BadHitCancelTest, Fails) {
    const BadHitCancelCase& c = GetParam();
    DeclareReactions(&P1(), c.knockX);
    SlotValues values{};
    values[CMD_A] = c.value;
    SetHitCancels(&P1(), values);
    EXPECT_TRUE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Declarations, BadHitCancelTest,
                         ::testing::Values(BadHitCancelCase{"ReactionsUndeclared", 255, 1},
                                           BadHitCancelCase{"KnockAboveSix", 7, 1},
                                           BadHitCancelCase{"ValueAboveOne", 3, 2}),
                         rig::CaseName{});

// A hitLevel of 255 fails the check, and slot 0 keeps its earlier 2, so nothing is opened or
// cleared.
TEST_F(HitCancelTest, UndeclaredHitLevelFailsAndOpensNothing) {
    P1().attack.hitLevel = 255;
    for (uint8_t& s : P1().cancelWindow.slots) s = 2;
    OpenHitCancels(&P1());
    EXPECT_TRUE(Failed());
    EXPECT_EQ(P1().cancelWindow.slots[0], 2);
}

TEST_F(HitCancelTest, UndeclaredHitCancelFails) {
    P1().attack.hitLevel = 1;
    // 255 in a hit-cancel slot fails the check, and that slot stays closed at 0.
    P1().attack.hitCancel[CMD_B] = 255;
    OpenHitCancels(&P1());
    EXPECT_TRUE(Failed());
    EXPECT_EQ(P1().cancelWindow.slots[CMD_B], 0);
}

}  // namespace
