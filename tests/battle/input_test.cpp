// Pad keys into a fighter's input: press edges and buffers, the derived keys, the clears of the
// round intro and the round end, and replay words.
#include <cstring>
#include <vector>

#include "app/game_state.h"
#include "battle/engine.h"
#include "input_rig.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/fighter_rig.h"

namespace {

using InputTest = InputRigTest;

// A key held for four frames is pressed only on the first frame. Its press buffer starts at 3 and
// falls by one each further frame while held, reaching 0.
TEST_F(InputTest, HeldButtonPressesOnceAndBuffersThreeTwoOne) {
    const int expectedPressed[] = {1, 0, 0, 0};
    const int expectedBuffer[] = {3, 2, 1, 0};
    for (int frame = 0; frame < 4; ++frame) {
        PadFrame(Key(KEY_C));
        EXPECT_EQ(P1().input.held[KEY_C], 1) << frame;
        EXPECT_EQ(P1().input.pressed[KEY_C], expectedPressed[frame]) << frame;
        EXPECT_EQ(P1().input.pressBuffer[KEY_C], expectedBuffer[frame]) << frame;
    }
    // On release, held drops to 0 and prevHeld keeps the last frame's 1.
    PadFrame(0);
    EXPECT_EQ(P1().input.held[KEY_C], 0);
    EXPECT_EQ(P1().input.prevHeld[KEY_C], 1);
}

// The first key is tapped for one frame, the second pressed `gap` frames later.
struct PairCase {
    int first;
    int second;
    // The index of the derived pair key that the two presses should produce.
    int pair;
    int gap;
    bool expected;
};

void PrintTo(const PairCase& c, std::ostream* os) {
    *os << "keys_" << c.first << "_then_" << c.second << "_after_" << c.gap
        << (c.expected ? "_pair" : "_apart");
}

class PairTest : public InputRigTest, public ::testing::WithParamInterface<PairCase> {};

// A gap of 0 presses both keys together. Otherwise the first key is tapped, gap - 1 empty frames
// follow, and then the second key comes. For a gap of 2 that is first, empty, second. A pair's
// buffer starts at 1, not at a single key's 3.
TEST_P(PairTest, PartnerWithinTwoFramesMakesThePair) {
    const PairCase& c = GetParam();
    if (c.gap == 0) {
        PadFrame(Key(c.first) | Key(c.second));
    } else {
        PadFrame(Key(c.first));
        for (int i = 1; i < c.gap; ++i) PadFrame(0);
        PadFrame(Key(c.second));
    }
    EXPECT_EQ(P1().input.pressed[c.pair], c.expected ? 1 : 0);
    EXPECT_EQ(P1().input.pressBuffer[c.pair], c.expected ? 1 : 0);
    PadFrame(Key(c.second));  // the pair's press lasts one frame
    EXPECT_EQ(P1().input.pressed[c.pair], 0);
}

// A with B makes KEY_D and B with C makes KEY_BC, in either order. A gap of 2 still pairs; a gap
// of 3 does not.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PairTest,
    ::testing::Values(PairCase{KEY_A, KEY_B, KEY_D, 0, true}, PairCase{KEY_A, KEY_B, KEY_D, 1, true},
                      PairCase{KEY_A, KEY_B, KEY_D, 2, true}, PairCase{KEY_A, KEY_B, KEY_D, 3, false},
                      PairCase{KEY_B, KEY_A, KEY_D, 2, true}, PairCase{KEY_B, KEY_C, KEY_BC, 0, true},
                      PairCase{KEY_C, KEY_B, KEY_BC, 2, true}, PairCase{KEY_B, KEY_C, KEY_BC, 3, false}),
    rig::PrintedName{});

// Held pairs need both partners held. Keeping only A drops KEY_D and KEY_BC together on that
// frame.
TEST_F(InputTest, BothHeldHoldThePairs) {
    PadFrame(Key(KEY_A) | Key(KEY_B) | Key(KEY_C));
    PadFrame(Key(KEY_A) | Key(KEY_B) | Key(KEY_C));
    EXPECT_EQ(P1().input.held[KEY_D], 1);
    EXPECT_EQ(P1().input.held[KEY_BC], 1);
    PadFrame(Key(KEY_A));
    EXPECT_EQ(P1().input.held[KEY_D], 0);
    EXPECT_EQ(P1().input.held[KEY_BC], 0);
}

struct SideCase {
    int8_t opponentDir;
    int key;
    int forwardHeld;
    int backHeld;
};

void PrintTo(const SideCase& c, std::ostream* os) {
    *os << "facing_" << (c.opponentDir > 0 ? "right" : "left") << "_key_" << c.key;
}

class SideTest : public InputRigTest, public ::testing::WithParamInterface<SideCase> {};

// With opponentDir 1, right is forward and left is back; with -1 they swap. The derived directions
// are pressed on their first frame like held keys, but never get a press buffer. Neutral is 0
// while either direction is held.
TEST_P(SideTest, ForwardAndBackFollowTheOpponentsSide) {
    const SideCase& c = GetParam();
    P1().opponentDir = c.opponentDir;
    P1().x = P2().x;  // at equal x the side is whatever opponentDir kept
    PadFrame(Key(c.key));
    EXPECT_EQ(P1().input.held[KEY_FORWARD], c.forwardHeld);
    EXPECT_EQ(P1().input.pressed[KEY_FORWARD], c.forwardHeld);
    EXPECT_EQ(P1().input.held[KEY_BACK], c.backHeld);
    EXPECT_EQ(P1().input.pressed[KEY_BACK], c.backHeld);
    EXPECT_EQ(P1().input.pressBuffer[KEY_FORWARD], 0);
    EXPECT_EQ(P1().input.pressBuffer[KEY_BACK], 0);
    EXPECT_EQ(P1().input.held[KEY_NEUTRAL], 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, SideTest,
                         ::testing::Values(SideCase{1, KEY_RIGHT, 1, 0}, SideCase{1, KEY_LEFT, 0, 1},
                                           SideCase{-1, KEY_RIGHT, 0, 1}, SideCase{-1, KEY_LEFT, 1, 0}),
                         rig::PrintedName{});

// A button alone still counts as neutral: held and pressed on the first frame. Up clears both.
TEST_F(InputTest, NeutralReadsDirections) {
    PadFrame(Key(KEY_A));
    EXPECT_EQ(P1().input.held[KEY_NEUTRAL], 1);
    EXPECT_EQ(P1().input.pressed[KEY_NEUTRAL], 1);
    PadFrame(Key(KEY_UP));
    EXPECT_EQ(P1().input.held[KEY_NEUTRAL], 0);
    EXPECT_EQ(P1().input.pressed[KEY_NEUTRAL], 0);
    PadFrame(Key(KEY_UP));  // held, not pressed again
    EXPECT_EQ(P1().input.held[KEY_NEUTRAL], 0);
    EXPECT_EQ(P1().input.pressed[KEY_NEUTRAL], 1);
}

// A running intro clock clears B, C and their pair KEY_BC in held, pressed and buffer alike. LEFT,
// its derived BACK, and START survive. With the clock at -1 the clear leaves C held.
TEST_F(InputTest, IntroClearsButtonsButNotDirections) {
    g_battle.roundIntroClock = 40;
    PadFrame(Key(KEY_B) | Key(KEY_C) | Key(KEY_LEFT) | Key(KEY_START));
    ClearButtonsDuringIntro(&g_battle);
    const InputState& in = P1().input;
    for (int k : {int{KEY_B}, int{KEY_C}, int{KEY_BC}}) {
        EXPECT_EQ(in.held[k], 0) << k;
        EXPECT_EQ(in.pressed[k], 0) << k;
        EXPECT_EQ(in.pressBuffer[k], 0) << k;
    }
    EXPECT_EQ(in.held[KEY_LEFT], 1);
    EXPECT_EQ(in.held[KEY_BACK], 1);
    EXPECT_EQ(in.held[KEY_START], 1);

    g_battle.roundIntroClock = -1;
    PadFrame(Key(KEY_C));
    ClearButtonsDuringIntro(&g_battle);
    EXPECT_EQ(P1().input.held[KEY_C], 1);
}

// Once a winner is set, the play keys and the derived directions are cleared. START stays held,
// and prevHeld still shows the right key held on the frame before.
TEST_F(InputTest, DecidedRoundClearsPlayKeysAndKeepsNeutralTrue) {
    PadFrame(Key(KEY_RIGHT));
    g_battle.roundWinner = WINNER_P2;
    PadFrame(Key(KEY_RIGHT) | Key(KEY_A) | Key(KEY_START));
    ClearInputsAfterRound(&g_battle);
    const InputState& in = P1().input;
    for (int k : {int{KEY_RIGHT}, int{KEY_A}, int{KEY_FORWARD}, int{KEY_BACK}}) {
        EXPECT_EQ(in.held[k], 0) << k;
        EXPECT_EQ(in.pressed[k], 0) << k;
    }
    EXPECT_EQ(in.held[KEY_NEUTRAL], 0);  // a direction is still physically held
    EXPECT_EQ(in.held[KEY_START], 1);
    EXPECT_EQ(in.prevHeld[KEY_RIGHT], 1);
}

// A CPU-controlled side is skipped by the pad read, so a key set by hand survives a frame of empty
// keys.
TEST_F(InputTest, CpuSidesAreNotRead) {
    g_game.players[0].cpuControlled = 1;
    P1().input.held[KEY_A] = 1;
    PadFrame(0);
    EXPECT_EQ(P1().input.held[KEY_A], 1);
}

// The recorded words hold logical keys, so a replay rebuilt with other key assignments reads
// the same keys.
TEST_F(InputTest, ReplayReadsTheSameKeysUnderOtherAssignments) {
    const std::vector<uint16_t> words = {Key(KEY_DOWN),
                                         Key(KEY_DOWN) | Key(KEY_RIGHT),
                                         Key(KEY_RIGHT) | Key(KEY_A),
                                         Key(KEY_B) | Key(KEY_C),
                                         0,
                                         Key(KEY_A) | Key(KEY_B)};
    // Each run restores the fixture's records and masks before assigning rotated masks.
    auto play = [&](uint32_t maskShift) {
        SetUp();
        // Key k takes bit (k + maskShift) % 32, so a shift of 7 moves every key to another bit and
        // wraps within 32 bits.
        for (int k = 0; k < PAD_KEY_COUNT; ++k)
            g_game.settings.pads[0].keyMask[k] = 1u << ((k + maskShift) % 32);
        std::vector<InputState> states;
        for (uint16_t w : words) {
            PadFrame(w);
            states.push_back(P1().input);
        }
        return states;
    };
    const auto a = play(0);
    const auto b = play(7);
    ASSERT_EQ(a.size(), b.size());
    // Whole states are compared byte for byte, so every buffer and derived key must match under
    // both assignments.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(InputState)), 0) << i;
}

// While playing and recording at once, the words already in frame 5 stay as they were. Side 2's
// LEFT reads as forward, because its opponent is on its left.
TEST_F(InputTest, RecordingOrsTheKeysIntoTheFrameWord) {
    g_game.gameMode = MODE_REPLAY;
    g_game.replayRecordSlot = 3;
    g_game.replayPlaySlot = 0;  // playing and recording at once records the rebuilt keys
    g_game.replayFrame = 5;
    g_game.replay.p1Input[5] = Key(KEY_A) | Key(KEY_EXTRA5);
    g_game.replay.p2Input[5] = Key(KEY_LEFT);
    ReadPadInput(&g_game, &g_battle);
    EXPECT_EQ(g_game.replay.p1Input[5], Key(KEY_A) | Key(KEY_EXTRA5));
    EXPECT_EQ(g_game.replay.p2Input[5], Key(KEY_LEFT));
    EXPECT_EQ(P2().input.held[KEY_BACK], 0);
    EXPECT_EQ(P2().input.held[KEY_FORWARD], 1);
}

// A person's device through its key masks; while recording, the frame's word gets the keys.
TEST_F(InputTest, DeviceBitsThroughTheMasksAreReadAndRecorded) {
    headless::Install();
    DxLib_Init();
    SetDefaultSettings(&g_game);
    g_game.settings.pads[0].device = DX_INPUT_PAD1;
    g_game.settings.pads[1].device = DX_INPUT_PAD2;
    g_game.gameMode = MODE_REPLAY;
    g_game.replayRecordSlot = 0;
    g_game.replayFrame = 2;
    headless::SetPadBits(DX_INPUT_PAD1, PAD_INPUT_LEFT | PAD_INPUT_1);
    headless::SetPadBits(DX_INPUT_PAD2, PAD_INPUT_DOWN);
    ProcessMessage();
    ReadPadInput(&g_game, &g_battle);
    uint16_t expected1 = 0;
    uint16_t expected2 = 0;
    // The expected word has bit k for each key k whose mask shares a bit with the device bits, as
    // the masks from SetDefaultSettings assign them.
    for (int k = 0; k < PAD_KEY_COUNT; ++k) {
        if (g_game.settings.pads[0].keyMask[k] & (PAD_INPUT_LEFT | PAD_INPUT_1)) expected1 |= Key(k);
        if (g_game.settings.pads[1].keyMask[k] & PAD_INPUT_DOWN) expected2 |= Key(k);
    }
    EXPECT_EQ(g_game.replay.p1Input[2], expected1);
    EXPECT_EQ(g_game.replay.p2Input[2], expected2);
    EXPECT_EQ(P1().input.held[KEY_LEFT], 1);
    EXPECT_EQ(P1().input.held[KEY_BACK], 1);
    EXPECT_EQ(P2().input.held[KEY_DOWN], 1);
    // Only frame 2's words are written; frames 1 and 3 stay zero.
    EXPECT_EQ(g_game.replay.p1Input[1] | g_game.replay.p1Input[3], 0);
    DxLib_End();
}

// REPLAY_MAX_FRAMES is one past the last word, so the read is a failed check and the key words are
// not taken.
TEST_F(InputTest, ReplayIndexPastTheRecordFailsWithoutReading) {
    g_game.gameMode = MODE_REPLAY;
    g_game.replayPlaySlot = 0;
    g_game.replayFrame = REPLAY_MAX_FRAMES;
    ReadPadInput(&g_game, &g_battle);
    EXPECT_TRUE(Failed());
    EXPECT_EQ(P1().input.held[KEY_NEUTRAL], 1);
}

}  // namespace
