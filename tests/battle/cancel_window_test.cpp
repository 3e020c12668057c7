// The cancel window's merge, count-down, closing and end check.
#include <gtest/gtest.h>

#include "app/game_state.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "support/battle_harness.h"

namespace {

class CancelWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { harness::ResetRecords(); }
    Fighter& p1 = g_battle.fighters[0];
    // slot3 refers to side 1's window slot 3, so it reads the live count after each call.
    uint8_t& slot3 = g_battle.fighters[0].cancelWindow.slots[3];
    bool Failed() const { return g_game.exitStatus == EXIT_FATAL_CHECK; }
    // Slot3 builds a declaration with only slot 3 set and every other slot declared 0.
    static SlotValues Slot3(uint8_t count) {
        SlotValues v{};
        v[3] = count;
        return v;
    }
};

TEST_F(CancelWindowTest, ACountDeclaredOnceRunsOnAndThenMustBeDeclaredAgain) {
    // Declared 3, then 1: 3, 2, 1, 0 -> undeclared on the third tick.
    SetCancelWindow(&p1.cancelWindow, Slot3(3));
    TickCancelWindows(&g_battle);
    SetCancelWindow(&p1.cancelWindow, Slot3(1));
    // Declaring 1 over an open count of 2 keeps the larger 2.
    EXPECT_EQ(slot3, 2);
    TickCancelWindows(&g_battle);
    EXPECT_EQ(slot3, 1);
    TickCancelWindows(&g_battle);
    // With no new declaration, the count that reaches zero turns into 255, the undeclared marker.
    EXPECT_EQ(slot3, 255);
    CheckCancelWindows(&g_battle);
    EXPECT_TRUE(Failed());
    // The end check fails on the undeclared slot and sets it back to 0.
    EXPECT_EQ(slot3, 0);
}

TEST_F(CancelWindowTest, WindowFreezeHoldsTheCounts) {
    SetCancelWindow(&p1.cancelWindow, Slot3(4));
    p1.windowFreeze = 2;
    TickCancelWindows(&g_battle);
    // While windowFreeze is set, the open count holds at 4 and closed slot 0 stays 0 instead of
    // becoming undeclared.
    EXPECT_EQ(slot3, 4);
    EXPECT_EQ(p1.cancelWindow.slots[0], 0);  // closed slots stay declared too
    p1.windowFreeze = 0;
    TickCancelWindows(&g_battle);
    EXPECT_EQ(slot3, 3);
    // With the freeze over, the count drops from 4 to 3, and closed slot 0 turns undeclared like
    // any closed slot after a tick.
    EXPECT_EQ(p1.cancelWindow.slots[0], 255);
}

TEST_F(CancelWindowTest, FrozenFighterKeepsItsClosedSlotsDeclared) {
    p1.hitstop = 1;
    SetCancelWindow(&p1.cancelWindow, Slot3(1));
    TickCancelWindows(&g_battle);
    // Hitstop does not hold the count, which runs from 1 to 0. It does keep every closed slot at
    // 0, while unfrozen side 2's slot 0 turns 255.
    EXPECT_EQ(slot3, 0);
    for (uint8_t s : p1.cancelWindow.slots) {
        EXPECT_EQ(s, 0);
    }
    EXPECT_EQ(g_battle.fighters[1].cancelWindow.slots[0], 255);
}

TEST_F(CancelWindowTest, DeclaringZeroKeepsAnOpenSlotWhileClearingEndsIt) {
    slot3 = 9;
    SetCancelWindow(&p1.cancelWindow, Slot3(0));
    // Declaring 0 over an open slot leaves its count of 9 running.
    EXPECT_EQ(slot3, 9);
    slot3 = 255;
    SetCancelWindow(&p1.cancelWindow, Slot3(0));
    // Declaring 0 over an undeclared 255 makes the slot a closed 0.
    EXPECT_EQ(slot3, 0);
    slot3 = 9;
    ClearCancelWindow(&p1.cancelWindow);
    for (uint8_t s : p1.cancelWindow.slots) {
        EXPECT_EQ(s, 0);
    }
}

TEST_F(CancelWindowTest, UndeclaredSlotNeverCountsDownIntoAnOpenOne) {
    slot3 = 255;
    TickCancelWindows(&g_battle);
    // A tick leaves 255 as it is, so an undeclared slot never counts down to 254 and opens.
    EXPECT_EQ(slot3, 255);
}

}  // namespace
