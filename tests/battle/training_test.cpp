/*
 * Covers the training refill of life and gauge, its replay counterpart, and the input history kept
 * for side 1. A refill takes a level from the training menu or the replay record, giving 1000 life
 * per level and likewise 1000 gauge per level. The fixture leaves both fighters in hit stun at
 * 2500 life and 300 gauge, so any refill shows. Keys() feeds one frame of side 1's keys to
 * RecordInputHistory, and History() prints the non-empty entries.
 */
#include "battle/training.h"

#include <cstring>
#include <string>

#include "battle/training_rig.h"

namespace {

class TrainingTest : public TrainingRigTest {
  protected:
    void SetUp() override {
        TrainingRigTest::SetUp();
        for (Fighter& f : g_battle.fighters) {
            f.action.current = ACT_HIT_STUN;
            f.life = f.comboStartLife = f.lifeBar = 2500;
            f.superGauge = 300;
        }
    }
};

// A refill needs the previous frame's neutral flag on either fighter, or both fighters standing.
// With both in hit stun, nothing changes.
TEST_F(TrainingTest, RefillComesWhenAFighterWasNeutralOrBothStand) {
    g_battle.training[TRAIN_LIFE] = 6;
    g_battle.training[TRAIN_GAUGE] = 9;
    TrainingRefill(&g_game, &g_battle);
    EXPECT_EQ(g_battle.fighters[0].life, 2500) << "not while both are busy";

    g_battle.fighters[1].neutral = 1;  // declared in the frame before
    TrainingRefill(&g_game, &g_battle);
    for (const Fighter& f : g_battle.fighters) {
        EXPECT_EQ(f.life, 6000);
        EXPECT_EQ(f.comboStartLife, 6000);
        EXPECT_EQ(f.lifeBar, 6000);
        EXPECT_EQ(f.superGauge, 9000);
    }

    g_battle.fighters[1].neutral = 0;
    g_battle.fighters[0].life = 100;
    g_battle.fighters[0].action.current = ACT_STAND;
    TrainingRefill(&g_game, &g_battle);
    EXPECT_EQ(g_battle.fighters[0].life, 100) << "one fighter standing is not enough";
    g_battle.fighters[1].action.current = ACT_STAND;
    TrainingRefill(&g_game, &g_battle);
    EXPECT_EQ(g_battle.fighters[0].life, 6000);
}

TEST_F(TrainingTest, LevelZeroLeavesLifeAndGaugeAlone) {
    g_battle.fighters[0].neutral = 1;
    g_battle.fighters[0].life = 0;  // training never knocks out: life stays at 0
    TrainingRefill(&g_game, &g_battle);
    EXPECT_EQ(g_battle.fighters[0].life, 0);
    EXPECT_EQ(g_battle.fighters[0].superGauge, 300);
    // Gauge level 1 gives 1000, while life level 0 still leaves life alone.
    g_battle.training[TRAIN_GAUGE] = 1;
    TrainingRefill(&g_game, &g_battle);
    EXPECT_EQ(g_battle.fighters[0].life, 0);
    EXPECT_EQ(g_battle.fighters[0].superGauge, 1000);
}

// Each refill acts only in its own mode. The replay levels 10 and 2 give 10000 life and 2000
// gauge, and level 11 is refused before anything is written.
TEST_F(TrainingTest, ReplayRefillUsesTheRecordsLevelsOnlyInTheReplayMode) {
    g_battle.fighters[0].neutral = 1;
    g_battle.training[TRAIN_LIFE] = 3;
    g_game.replay.lifeLevel = 10;
    g_game.replay.gaugeLevel = 2;
    ReplayRefill(&g_game, &g_battle);
    EXPECT_EQ(g_battle.fighters[0].life, 2500) << "training mode: the replay refill does nothing";
    g_game.gameMode = MODE_REPLAY;
    TrainingRefill(&g_game, &g_battle);
    EXPECT_EQ(g_battle.fighters[0].life, 2500) << "replay mode: the training refill does nothing";
    ReplayRefill(&g_game, &g_battle);
    EXPECT_EQ(g_battle.fighters[1].life, 10000);
    EXPECT_EQ(g_battle.fighters[1].superGauge, 2000);
    g_game.replay.lifeLevel = 11;  // past the limit: refused, not stored
    g_battle.fighters[1].life = 5;
    ReplayRefill(&g_game, &g_battle);
    EXPECT_EQ(g_battle.fighters[1].life, 5);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
}

// Side 1's keys for one frame: held keys by name, and which of them went down this frame.
void Keys(const std::string& held, const std::string& pressed) {
    InputState& in = g_battle.fighters[0].input;
    std::memset(in.held, 0, sizeof in.held);
    std::memset(in.pressed, 0, sizeof in.pressed);
    // Capital letters are directions, lower-case letters are buttons, and any other character is
    // the extra key.
    auto key = [](char c) {
        switch (c) {
            case 'U':
                return KEY_UP;
            case 'D':
                return KEY_DOWN;
            case 'L':
                return KEY_LEFT;
            case 'R':
                return KEY_RIGHT;
            case 'a':
                return KEY_A;
            case 'b':
                return KEY_B;
            case 'c':
                return KEY_C;
            case 'd':
                return KEY_D;
            default:
                return KEY_EXTRA1;
        }
    };
    for (char c : held) in.held[key(c)] = 1;
    // A pressed key is also held, so pressed keys need not be repeated in the held string.
    for (char c : pressed) in.held[key(c)] = in.pressed[key(c)] = 1;
    RecordInputHistory(&g_game, &g_battle);
}

std::string History() {
    std::string s;
    for (int i = 0; i < INPUT_HISTORY_LENGTH; ++i) {
        // Entries with neither a direction nor buttons are empty and are skipped.
        if (g_battle.historyDirs[i] == 0 && g_battle.historyButtons[i] == 0) continue;
        s += std::to_string(g_battle.historyDirs[i]);
        if (g_battle.historyButtons[i] != 0) s += "/" + std::to_string(g_battle.historyButtons[i]);
        s += ' ';
    }
    return s;
}

// Directions are numbered clockwise: up-right 2, right 3, down-right 4, down 5, down-left 6,
// up-left 8. An entry is made when the held direction changes or a direction key goes down again,
// never on release.
TEST_F(TrainingTest, HistoryEntersAHeldDirectionOnceAndAgainOnARepress) {
    Keys("", "R");
    Keys("R", "");
    Keys("R", "");
    EXPECT_EQ(History(), "3 ");
    Keys("", "");  // releasing enters nothing
    EXPECT_EQ(History(), "3 ");
    Keys("", "R");  // pressed again: entered again
    EXPECT_EQ(History(), "3 3 ");
    Keys("R", "D");  // down-right from the new press
    Keys("D", "");
    Keys("DL", "");
    EXPECT_EQ(History(), "3 3 4 5 6 ");
    Keys("UR", "");
    Keys("U", "L");
    EXPECT_EQ(History(), "3 3 4 5 6 2 8 ");
}

// Buttons are bits: A 1, B 2, C 4, D 8 and the extra key 16, so D with the extra key is 24. A
// direction goes in with them only when it is new that frame; otherwise the direction is 0.
TEST_F(TrainingTest, HistoryEntersButtonsWithTheDirectionOfTheirFrame) {
    Keys("", "a");
    EXPECT_EQ(History(), "0/1 ");
    Keys("a", "");  // a held button enters nothing
    EXPECT_EQ(History(), "0/1 ");
    Keys("R", "dE");  // D and an extra key, with right newly held
    EXPECT_EQ(History(), "0/1 3/24 ");
    Keys("R", "c");  // the same direction still held: only the button
    EXPECT_EQ(History(), "0/1 3/24 0/4 ");
    g_game.gameMode = MODE_VERSUS;
    Keys("", "abcd");
    EXPECT_EQ(History(), "0/1 3/24 0/4 ") << "only the training mode keeps a history";
}

// Twenty-five frames alternate B and A. The newest, B (2), ends in slot 19, and the oldest one
// kept, the sixth frame's A (1), ends in slot 0.
TEST_F(TrainingTest, HistoryKeepsTheLastTwentyEntries) {
    for (int i = 0; i < 25; ++i) Keys("", i % 2 ? "a" : "b");
    EXPECT_EQ(g_battle.historyButtons[19], 2);
    EXPECT_EQ(g_battle.historyButtons[0], 1);
    for (int i = 0; i < INPUT_HISTORY_LENGTH; ++i) EXPECT_NE(g_battle.historyButtons[i], 0) << i;
}

}  // namespace
