/*
 * Tests the pause menu as PauseMenuInput and PauseRowOpen see it. Each call to PauseMenuInput
 * reads one frame of keys from either side, moves the cursor over PAUSE_ROW_COUNT rows, steps the
 * training counter or switch under the cursor when that row is open, and returns a code: 0 on
 * start, 1 and 2 from the two exit rows, PAUSE_STAY otherwise. Which rows are open follows the
 * game mode, the replay record slot and the CPU switch. The label tests look up picture
 * descriptions in the PRM archive to check what a player reads on each row.
 */
#include <cstring>
#include <iterator>
#include <string>

#include "assets/asset_table.h"
#include "battle/training.h"
#include "battle/training_rig.h"

namespace {

class PauseMenuTest : public TrainingRigTest {
  protected:
    // Versus is the default here because in it only the two exit rows are open, so a test that
    // sets no mode cannot change a training value by accident.
    void SetUp() override {
        TrainingRigTest::SetUp();
        g_game.gameMode = MODE_VERSUS;
    }

    // One menu frame with the keys pressed on side 1 (side 2 when side2).
    int Press(std::initializer_list<int> keys, bool side2 = false) {
        PlayerSlot& slot = g_game.players[side2 ? 1 : 0];
        std::memset(slot.pressed, 0, sizeof slot.pressed);
        for (int key : keys) slot.pressed[key] = 1;
        const int code = PauseMenuInput(&g_game, &g_battle);
        std::memset(slot.pressed, 0, sizeof slot.pressed);
        return code;
    }
};

// One row of the lock table: a label for failure messages, then the mode, record slot and CPU
// switch to set, and the expected open rows.
struct LockCase {
    const char* what;
    int32_t mode;
    uint8_t recordSlot;
    uint8_t cpu;
    const char* open;  // one character per row 0 to 10: 'o' open, '-' locked
};

// In story, arcade, versus and replay playback only rows 9 and 10 (the exits) are open. Training
// opens every row, but the CPU switch on locks rows 3 to 6. Recording a replay (record slot 12
// here) also opens rows 0 and 1.
TEST_F(PauseMenuTest, RowsAreLockedByModeAndByTheCpuRow) {
    const LockCase table[] = {
        {"story", MODE_STORY, 255, 0, "---------oo"},
        {"arcade", MODE_ARCADE, 255, 0, "---------oo"},
        {"versus", MODE_VERSUS, 255, 0, "---------oo"},
        {"training", MODE_TRAINING, 255, 0, "ooooooooooo"},
        {"training, dummy on its CPU routine", MODE_TRAINING, 255, 1, "ooo----oooo"},
        {"replay recording", MODE_REPLAY, 12, 0, "oo-------oo"},
        {"replay playing", MODE_REPLAY, 255, 0, "---------oo"},
    };
    for (const LockCase& c : table) {
        g_game.gameMode = c.mode;
        g_game.replayRecordSlot = c.recordSlot;
        g_battle.training[TRAIN_CPU] = c.cpu;
        for (int row = 0; row < PAUSE_ROW_COUNT; ++row) {
            EXPECT_EQ(PauseRowOpen(&g_game, &g_battle, row), c.open[row] == 'o') << c.what << ", row " << row;
            // A locked row does not react to the keys; an open counter or switch does.
            if (row < TRAINING_VALUE_COUNT) {
                const uint8_t before = g_battle.training[row];
                g_battle.pauseCursor = static_cast<uint8_t>(row);
                // Right from 0 and left from anything above 0 always has room to move, so an open
                // row must change and a locked one must not; the value is put back afterwards so
                // every case starts from the same state.
                Press({before == 0 ? KEY_RIGHT : KEY_LEFT});
                EXPECT_EQ(g_battle.training[row] != before, c.open[row] == 'o') << c.what << ", row " << row;
                g_battle.training[row] = before;
            }
        }
    }
}

// With the CPU switch on, the recovery row is locked: left returns PAUSE_STAY and keeps 3.
// Switching CPU off with left opens the row again, so the same left now lowers 3 to 2.
TEST_F(PauseMenuTest, TheDummyRowsKeepTheirValuesWhileLocked) {
    g_game.gameMode = MODE_TRAINING;
    g_battle.training[TRAIN_RECOVERY] = 3;
    g_battle.training[TRAIN_CPU] = 1;
    g_battle.pauseCursor = TRAIN_RECOVERY;
    EXPECT_EQ(Press({KEY_LEFT}), PAUSE_STAY);
    EXPECT_EQ(g_battle.training[TRAIN_RECOVERY], 3);
    g_battle.pauseCursor = TRAIN_CPU;
    Press({KEY_LEFT});
    EXPECT_EQ(g_battle.training[TRAIN_CPU], 0);
    g_battle.pauseCursor = TRAIN_RECOVERY;
    Press({KEY_LEFT});
    EXPECT_EQ(g_battle.training[TRAIN_RECOVERY], 2);
}

// Up from row 0 wraps to row 10 and down from row 10 wraps to row 0; that press comes from side 2,
// so either side drives the cursor. Down then walks every row one at a time, even though versus
// locks rows 0 to 8.
TEST_F(PauseMenuTest, TheCursorWrapsAndMovesOverEveryRowInEveryMode) {
    g_game.gameMode = MODE_VERSUS;
    EXPECT_EQ(Press({KEY_UP}), PAUSE_STAY);
    EXPECT_EQ(g_battle.pauseCursor, 10);
    Press({KEY_DOWN}, true);
    EXPECT_EQ(g_battle.pauseCursor, 0);
    for (int row = 1; row <= 10; ++row) {
        Press({KEY_DOWN});
        EXPECT_EQ(g_battle.pauseCursor, row);
    }
    Press({KEY_UP, KEY_DOWN});  // up wins
    EXPECT_EQ(g_battle.pauseCursor, 9);
}

TEST_F(PauseMenuTest, CountersAndSwitchesStopAtTheirLimits) {
    g_game.gameMode = MODE_TRAINING;
    // The top value of each row; 15 presses exceed all of them, so the value must stop at its
    // maximum and then at 0 on the way down.
    const int maxima[TRAINING_VALUE_COUNT] = {10, 9, 1, 4, 2, 1, 3, 1, 1};
    for (int row = 0; row < TRAINING_VALUE_COUNT; ++row) {
        if (row == TRAIN_CPU) continue;  // switching it on locks rows 3 to 6
        g_battle.pauseCursor = static_cast<uint8_t>(row);
        for (int i = 0; i < 15; ++i) Press({KEY_RIGHT});
        EXPECT_EQ(g_battle.training[row], maxima[row]) << "row " << row;
        for (int i = 0; i < 15; ++i) Press({KEY_LEFT});
        EXPECT_EQ(g_battle.training[row], 0) << "row " << row;
        Press({KEY_RIGHT, KEY_LEFT});  // left cannot go below 0, so right applies
        EXPECT_EQ(g_battle.training[row], 1) << "row " << row;
        g_battle.training[row] = 0;
    }
}

// Start on side 2 returns 0 even in story mode with the cursor on an ordinary row. On row 9, B
// does nothing while A, or C on side 2, returns 1; row 10 with A returns 2. The last press shows
// the cursor moves before A is read, and the menu only returns codes while exitStatus stays
// EXIT_RUNNING.
TEST_F(PauseMenuTest, StartResumesAndTheExitsReturnTheirCodes) {
    g_game.gameMode = MODE_STORY;
    g_battle.pauseCursor = 4;
    EXPECT_EQ(Press({KEY_START}, true), 0);
    g_battle.pauseCursor = TRAIN_TO_SELECT;
    EXPECT_EQ(Press({KEY_B}), PAUSE_STAY);
    EXPECT_EQ(Press({KEY_A}), 1);
    EXPECT_EQ(Press({KEY_C}, true), 1);
    g_battle.pauseCursor = TRAIN_TO_TITLE;
    EXPECT_EQ(Press({KEY_A}), 2);
    // The cursor moves first: down from row 9 with A lands on row 10.
    g_battle.pauseCursor = TRAIN_TO_SELECT;
    EXPECT_EQ(Press({KEY_DOWN, KEY_A}), 2);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

// The stand-in set's row labels: a player reads the menu by them, so each must name its own row.
TEST(PauseMenuLabelsTest, EachRowLabelNamesItsRow) {
    // Row r's label is archive entry HUD_PAUSE_LABEL + r; the static_assert keeps this table as
    // long as the row count.
    const struct {
        int row;
        const char* label;
    } rows[] = {{TRAIN_LIFE, "LIFE"},           {TRAIN_GAUGE, "GAUGE"},       {TRAIN_CPU, "CPU"},
                {TRAIN_RECOVERY, "RECOVERY"},   {TRAIN_REVERSAL, "REVERSAL"}, {TRAIN_AUTO_GUARD, "GUARD"},
                {TRAIN_STANCE, "STANCE"},       {TRAIN_DAMAGE, "DAMAGE"},     {TRAIN_INPUT, "INPUT"},
                {TRAIN_TO_SELECT, "TO SELECT"}, {TRAIN_TO_TITLE, "TO TITLE"}};
    static_assert(std::size(rows) == PAUSE_ROW_COUNT);
    for (const auto& r : rows) {
        ImageEntryInfo info;
        ASSERT_TRUE(DescribeImageEntry(ARCHIVE_PRM, HUD_PAUSE_LABEL + r.row, &info));
        EXPECT_EQ(std::string(info.label), r.label) << "row " << r.row;
    }
}

// The value pictures are shared between rows: each must read right in every row that shows it.
// (The jumping stance's picture is also numbered for a history entry without a direction, which
// draws nothing.)
TEST(PauseMenuLabelsTest, SharedValuePicturesReadRightInEveryUse) {
    const struct {
        const char* use;
        int picture;
        const char* word;
    } uses[] = {
        {"life suffix", HUD_PAUSE_LIFE_SUFFIX, "%"},
        {"recovery up", HUD_PAUSE_OFF + 1, "UP"},
        {"recovery forward", HUD_PAUSE_OFF + 2, "FWD"},
        {"recovery none", HUD_PAUSE_OFF + 3, "NEUT"},
        {"recovery back", HUD_PAUSE_OFF + 4, "BACK"},
        {"reversal 1", HUD_PAUSE_OFF + 2, "FWD\nTECH"},
        {"reversal 2", HUD_PAUSE_OFF + 4, "BACK\nTECH"},
        {"stance free", HUD_PAUSE_STANCE + 0, "FREE"},
        {"stance standing", HUD_PAUSE_STANCE + 1, "STAND"},
        {"stance crouching", HUD_PAUSE_STANCE + 2, "DUCK"},
        {"stance jumping", HUD_PAUSE_STANCE + 3, "JUMP"},
    };
    // Only a substring match is required, so one picture can serve several rows: entry
    // HUD_PAUSE_OFF + 2 must contain both FWD and FWD followed by TECH on a new line.
    for (const auto& u : uses) {
        ImageEntryInfo info;
        ASSERT_TRUE(DescribeImageEntry(ARCHIVE_PRM, u.picture, &info));
        const std::string label = info.label;
        EXPECT_NE(label.find(u.word), std::string::npos) << u.use << ": " << label;
    }
}

}  // namespace
