/*
 * Checks the training HUD's damage counter and input history by what lands on a headless screen.
 * Every HUD picture is replaced by a 4 x 4 square of its own colour, so a pixel read at a known
 * spot names the picture drawn there, and 0 means nothing was drawn. The fixture brings the
 * headless platform and DxLib up before each test and ends DxLib after it. The damage and input
 * rows of the training menu are switched on.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "battle/training.h"
#include "battle/training_rig.h"
#include "platform/platform_fixture.h"

namespace {

// Each HUD picture is a small flat square of its own colour, so a pixel tells which was drawn.
uint16_t PictureColour(int picture) {
    // Offsetting by 0x0800 keeps every colour non-zero, so no picture matches an empty pixel.
    return static_cast<uint16_t>(0x0800 + picture);
}

class TrainingDrawTest : public TrainingRigTest {
  protected:
    void SetUp() override {
        TrainingRigTest::SetUp();
        headless::Install();
        ASSERT_EQ(DxLib_Init(), 0);
        for (int picture = 0; picture < HUD_IMAGE_COUNT; ++picture) {
            g_battle.hudImages[picture] =
                MakeImage(4, 4, [picture](int, int) { return PictureColour(picture); });
        }
        g_battle.training[TRAIN_DAMAGE] = 1;
        g_battle.training[TRAIN_INPUT] = 1;
    }
    void TearDown() override { DxLib_End(); }

    // Digits sit on row 140, 16 pixels apart: x 60, 76 and 92, with the suffix at 108.
    static uint16_t DamageDigitAt(int x) { return headless::PixelAt(x, 140); }
    static uint16_t Digit(int d) { return PictureColour(HUD_DAMAGE_DIGIT + d); }
};

// Damage is comboStartLife minus life, shown from the hundreds up. 1234 draws 1 and 2, 99 draws a
// lone 0, and the ten-thousands digit appears only at 10000.
TEST_F(TrainingDrawTest, DamageShowsFromTheHundredsUp) {
    struct Case {
        int damage;
        int tenThousands, thousands, hundreds;  // -1: not drawn
    } table[] = {{99, -1, -1, 0}, {1234, -1, 1, 2}, {9999, -1, 9, 9}, {10000, 1, 0, 0}};
    for (const Case& c : table) {
        ClearDrawScreen();
        Dummy().comboStartLife = 10000;
        Dummy().life = static_cast<uint16_t>(10000 - c.damage);
        DrawDamageDisplay(&g_game, &g_battle);
        EXPECT_EQ(DamageDigitAt(60), c.tenThousands < 0 ? 0 : Digit(c.tenThousands)) << c.damage;
        EXPECT_EQ(DamageDigitAt(76), c.thousands < 0 ? 0 : Digit(c.thousands)) << c.damage;
        EXPECT_EQ(DamageDigitAt(92), Digit(c.hundreds)) << c.damage;
        EXPECT_EQ(DamageDigitAt(108), PictureColour(HUD_DAMAGE_SUFFIX)) << c.damage;
    }
}

TEST_F(TrainingDrawTest, NoDamageShowsWithoutAComboOrOutsideTraining) {
    Dummy().comboStartLife = Dummy().life = 4000;
    DrawDamageDisplay(&g_game, &g_battle);
    Dummy().life = 3000;
    Player().life = 10;  // side 1's damage is never shown
    g_battle.training[TRAIN_DAMAGE] = 0;
    DrawDamageDisplay(&g_game, &g_battle);
    g_battle.training[TRAIN_DAMAGE] = 1;
    g_game.gameMode = MODE_VERSUS;
    DrawDamageDisplay(&g_game, &g_battle);
    // None of the three calls may draw: no damage has been taken since the combo began, then the
    // damage row is off, then the mode is versus.
    EXPECT_EQ(CountPixels(0), 640 * 480);
}

// Entry i fills the 32-pixel cell at x = 32 i. Directions go in the row from y 384 and buttons in
// the row above at 352. Button bit 8 (D) maps to picture +3 and bit 2 (B) to +1.
TEST_F(TrainingDrawTest, HistoryDrawsDirectionsAndButtonsInTheirCells) {
    g_battle.historyDirs[19] = 3;
    g_battle.historyButtons[19] = 1 | 8;  // A and D share the cell; D is drawn last
    g_battle.historyDirs[0] = 9;          // a direction that does not exist
    DrawInputHistory(&g_game, &g_battle);
    EXPECT_EQ(headless::PixelAt(608, 384), PictureColour(HUD_HISTORY_DIRECTION + 3));
    EXPECT_EQ(headless::PixelAt(639, 415), PictureColour(HUD_HISTORY_DIRECTION + 3));
    EXPECT_EQ(headless::PixelAt(608, 352), PictureColour(HUD_HISTORY_BUTTON + 3));
    g_battle.historyButtons[18] = 2;  // B pressed alone: no direction drawn under it
    DrawInputHistory(&g_game, &g_battle);
    EXPECT_EQ(headless::PixelAt(576, 352), PictureColour(HUD_HISTORY_BUTTON + 1));
    EXPECT_EQ(headless::PixelAt(576, 384), 0) << "an entry without a direction";
    EXPECT_EQ(headless::PixelAt(0, 384), 0) << "the bad direction is not drawn";
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
}

}  // namespace
