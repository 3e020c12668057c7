// Gak's throws on the real pipeline: the reaches hidden in 78 and 85, the air throw's connect,
// the ground throw's wall rule, the escapes and the thrown hit; and the standing C's shot.
#include <gtest/gtest.h>

#include "fighters/gak/gak_test.h"

namespace gaktest {
namespace {

using GakThrowMatch = GakMatch;

// 78 and 85 try their throw on their first frame only; 77 and 84 never.
TEST_F(GakThrowMatch, TheDirectedCsReachForAThrowOnTheirFirstFrameOnly) {
    struct Case {
        int32_t action;
        bool air;
        bool reaches;
    };
    for (const Case& c :
         {Case{77, false, false}, Case{78, false, true}, Case{84, true, false}, Case{85, true, true}}) {
        Place(0, 2000);
        Place(1, 8000);
        Fighter& f = P1();
        if (c.air) {
            Airborne(0, 2000, -50, 1, c.action);
        } else {
            Start(0, c.action);
        }
        for (int frame = 1; frame <= 5; ++frame) {
            harness::RunFrames(1);
            // A reach that found nobody is left spent (event 1) for the rest of its frame.
            const bool reach = frame == 1 && c.reaches;
            EXPECT_EQ(f.throwEvent, reach ? 1 : 0) << "action " << c.action << " frame " << frame;
        }
        harness::RunUntil([&] { return f.action.current == ACT_STAND; }, 100);
    }
}

// The standing C throws its shot at frame 12, and specials, gauge specials and the super may
// follow on every frame of that step without a hit.
TEST_F(GakThrowMatch, TheStandingCThrowsItsShotAndLetsTheSpecialsFollow) {
    for (int32_t action : {ACT_STAND_C, ACT_STAND_C_DIR}) {
        Place(0, 2000);
        Place(1, 8000);
        Fighter& f = P1();
        Start(0, action);
        for (int frame = 1; frame <= 56; ++frame) {
            harness::RunFrames(1);
            bool shot = false;
            for (const BattleObject& o : harness::Battle().objects) {
                if (o.owner == 0 && o.action == 62) {
                    shot = true;
                    if (frame == 12) {
                        EXPECT_EQ(o.x, f.x + 1000 + 100);  // it has run once, 100 on
                        EXPECT_EQ(o.y, f.y - 1000);
                    }
                }
            }
            EXPECT_EQ(shot, frame >= 12) << "frame " << frame;
            const bool open = frame >= 12 && frame <= 16;
            for (int slot : {CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER}) {
                EXPECT_EQ(f.cancelWindow.slots[slot], open || frame == 56 ? 1 : 0) << "frame " << frame;
            }
            EXPECT_EQ(f.cancelWindow.slots[CMD_A], frame == 56 ? 1 : 0) << "frame " << frame;
        }
        harness::RunFrames(60);
    }
}

// An air C with a direction that reaches an airborne opponent on its first frame: both switch
// at once, gak to its air throw and the victim to being held.
TEST_F(GakThrowMatch, TheAirThrowSwitchesBothAtOnceAndHitsAtItsFifthStep) {
    Place(0, 4000);
    Place(1, 4600);
    Airborne(0, 5000, -10, 1, ACT_AIR_C_DIR);
    Airborne(1, 5000, -10, 1);
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.current, ACT_AIR_THROW);
    EXPECT_EQ(P2().action.current, ACT_THROWN);
    EXPECT_EQ(P2().x, P1().x + 450);
    const uint16_t life = P2().life;
    // The hold (15 frames), then four steps of five: the hit on the throw's 36th frame shows
    // on the next.
    harness::RunFrames(35);
    EXPECT_EQ(P2().life, life);
    harness::RunFrames(1);
    EXPECT_LT(P2().life, life);
    EXPECT_EQ(P2().action.current, ACT_LAUNCHED);
}

// A victim that escapes in the hold's first three frames leaves the air thrower to fall at the
// hold's end with every stock back.
TEST_F(GakThrowMatch, AnEscapedAirThrowFallsWithItsStocksRefilled) {
    Place(0, 4000);
    Place(1, 4600);
    Airborne(0, 5000, -10, 1, ACT_AIR_C_DIR);
    Airborne(1, 5000, -10, 1);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_AIR_THROW);
    harness::SetKeys(1, {KEY_LEFT, KEY_C});  // pim faces left: forward and C
    harness::RunFrames(1);
    EXPECT_EQ(P2().action.current, ACT_THROW_ESCAPE);
    harness::SetKeys(1, {});
    const int16_t y = P1().y;
    harness::RunFrames(14);  // the hold's 15th frame
    EXPECT_EQ(P1().motion.kind, MOTION_BALLISTIC);
    EXPECT_EQ(P1().motion.accel, 8);
    EXPECT_EQ(P1().action.requestB, ACT_AIRBORNE);
    EXPECT_EQ(P1().action.variant, 3);
    EXPECT_GT(P1().y, y);
    for (uint8_t stock : P1().stocks) EXPECT_EQ(stock, 1);
}

// Facing the near wall, the ground thrower keeps 7050 from the stage centre for the hold and
// 6500 for the throw proper; facing away it is not moved.
TEST_F(GakThrowMatch, TheGroundThrowKeepsOffTheWallItFaces) {
    struct Case {
        int16_t thrower;
        int16_t victim;
        int16_t hold;
        int16_t thrown;
    };
    for (const Case& c : {Case{15200, 15499, 15050, 14500}, Case{15200, 14700, 15200, 15200},
                          Case{15051, 15499, 15050, 14500}, Case{15050, 15499, 15050, 14500}}) {
        Place(0, c.thrower);
        Place(1, c.victim);
        Start(0, ACT_THROW);
        Start(1, ACT_THROWN);
        harness::RunFrames(1);
        EXPECT_EQ(P1().x, c.hold) << "from " << c.thrower;
        harness::RunFrames(15);
        EXPECT_EQ(P1().x, c.thrown) << "from " << c.thrower;
        harness::RunUntil([&] { return P1().action.current == ACT_STAND; }, 100);
        harness::RunFrames(60);
    }
}

}  // namespace
}  // namespace gaktest
