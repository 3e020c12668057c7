// Fid's normals and command normals on the real pipeline: each one's length, active and
// counter-hit frames and the attacks it declares; the chains into the command normals.
#include <gtest/gtest.h>

#include <vector>

#include "battle/engine.h"
#include "fighters/fid/fid_test.h"

namespace fidtest {
namespace {

using rig::PrintTo;

struct Active {
    int first;
    int last;
    int32_t flags;
};

struct NormalTiming {
    int32_t action;
    std::vector<int> durations;
    std::vector<Active> active;
    int counterHitBelow;
    std::vector<uint16_t> damage;  // of each declaration, in order
    uint8_t level;
    bool air;
};

const NormalTiming TIMINGS[] = {
    {75, {5, 5, 4, 3}, {{1, 1, 3}}, 2, {320}, 2, false},
    {76, {7, 3, 3, 3, 3, 20, 3, 3}, {{1, 2, 3}}, 6, {380}, 4, false},
    {77, {3, 3, 6, 3, 3, 3, 3, 15, 6, 6, 6}, {{4, 5, 3}}, 7, {700}, 6, false},
    {78, {3, 3, 6, 3, 3, 3, 3, 15, 6, 6, 6}, {{4, 5, 3}}, 7, {700}, 6, false},
    {79, {4, 5, 7}, {{1, 1, 2}}, 2, {160}, 2, false},
    {80, {7, 20, 15}, {{1, 1, 2}}, 2, {240}, 4, false},
    {81, {3, 10, 3, 3, 3, 20, 3, 3}, {{2, 3, 6}}, 5, {780}, 6, false},
    {82, {5, 3, 3, 6}, {{1, 1, 5}}, 2, {250}, 2, true},
    {83, {3, 6, 3, 3, 3, 15, 4}, {{2, 3, 5}}, 5, {320}, 4, true},
    {84, {3, 3, 6, 3, 3, 3, 20, 4}, {{3, 4, 5}}, 6, {600}, 4, true},
    {86, {7, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 15, 3, 3}, {{1, 2, 3}, {7, 8, 3}}, 11, {240, 320}, 4, false},
    {87, {7, 3, 3, 3, 3, 15, 4}, {{2, 3, 3}}, 6, {720}, 4, false},
    {88, {5, 5, 5, 3, 3, 3, 25, 3, 3}, {{3, 3, 3}}, 7, {600}, 6, false},
    {89, {3, 3, 3, 3, 3, 3, 15, 3, 3}, {{2, 3, 3}}, 5, {400}, 4, false},
    {91, {5, 3, 3, 3, 15, 4}, {{1, 2, 5}}, 4, {320}, 4, true},
};

class FidNormalTest : public FidMatch, public ::testing::WithParamInterface<NormalTiming> {
  protected:
    void Prepare(const NormalTiming& t) {
        Place(0, 2000);
        Place(1, 8000);
        if (t.air) {
            Airborne(0, 2000, -50, 1, t.action);
        } else {
            Start(0, t.action);
        }
    }
};

TEST_P(FidNormalTest, RunsItsScriptWithItsActiveAndCounterHitFrames) {
    const NormalTiming& t = GetParam();
    Prepare(t);
    std::vector<int32_t> expectedFlags;
    std::vector<int16_t> expectedCounterHit;
    for (int step = 0; step < static_cast<int>(t.durations.size()); ++step) {
        int32_t flags = 0;
        for (const Active& a : t.active) {
            if (step >= a.first && step <= a.last) flags = a.flags;
        }
        for (int tick = 0; tick < t.durations[step]; ++tick) {
            expectedFlags.push_back(flags);
            expectedCounterHit.push_back(step < t.counterHitBelow ? 1 : 0);
        }
    }
    std::vector<int32_t> flags;
    std::vector<int16_t> counterHit;
    std::vector<uint16_t> damage;
    Fighter& f = P1();
    int32_t endRequest = 0;
    while (flags.size() < expectedFlags.size() + 5) {
        harness::RunFrames(1);
        if (f.action.current != t.action) break;
        // A declaration gives the attack a new hit; spend it so the next declaration shows.
        if (f.attack.hits == 1) {
            damage.push_back(f.attack.damage);
            EXPECT_EQ(f.attack.hitLevel, t.level);
            EXPECT_EQ(f.attack.attackClass, 2);
            f.attack.hits = 0;
        }
        flags.push_back(f.attack.flags);
        counterHit.push_back(f.counterHitState);
        endRequest = t.air ? f.action.requestB : f.action.requestA;
    }
    EXPECT_EQ(flags, expectedFlags);
    EXPECT_EQ(counterHit, expectedCounterHit);
    EXPECT_EQ(damage, t.damage);
    const bool crouching = t.action >= ACT_CROUCH_A && t.action <= ACT_CROUCH_C;
    EXPECT_EQ(endRequest, t.air ? ACT_AIRBORNE : (crouching ? ACT_CROUCH : ACT_STAND));
}

INSTANTIATE_TEST_SUITE_P(Fid, FidNormalTest, ::testing::ValuesIn(TIMINGS), rig::PrintedName{});

using FidNormalsMatch = FidMatch;

// B again during a standing B that made contact gives 89; one that missed cannot chain.
TEST_F(FidNormalsMatch, OnlyAStandingBThatMadeContactChainsInto89) {
    for (const auto& [opponentAt, chains] : {std::pair<int16_t, bool>{2800, true}, {6000, false}}) {
        Place(0, 2000);
        Place(1, opponentAt);
        Start(0, ACT_STAND_B);
        int frame = 0;
        // B tapped through the move's middle, well before its end.
        harness::SetInputScript([&](int) {
            ++frame;
            const bool tap = frame >= 8 && frame <= 30 && frame % 2 == 0;
            harness::SetKeys(0, tap ? std::initializer_list<int>{KEY_B} : std::initializer_list<int>{});
        });
        const int ran = harness::RunUntil(
            [&] { return P1().action.current == ACT_COMMAND_NORMAL_1 || P1().action.current == ACT_STAND; },
            60);
        harness::SetInputScript({});
        harness::SetKeys(0, {});
        ASSERT_GE(ran, 0);
        EXPECT_EQ(P1().action.current == ACT_COMMAND_NORMAL_1, chains) << "opponent at " << opponentAt;
        harness::RunFrames(80);
    }
}

// The dive holds until it lands and lands with the air moves' landing frame; one that made
// contact lets forward and A dive again.
TEST_F(FidNormalsMatch, TheDiveLastsUntilItLands) {
    Place(0, 2000);
    Place(1, 8000);
    Airborne(0, 3000, -20, 1, ACT_COMMAND_NORMAL_2);
    const int frames = FramesIn(0, ACT_COMMAND_NORMAL_2, 400);
    EXPECT_GT(frames, 5);
    EXPECT_EQ(P1().action.current, ACT_LAND);
    EXPECT_EQ(P1().y, STAGE_FLOOR);
}

// Slot 9 is walked before slot 2: in the air forward and A dive while stock 2 lasts, and without
// it neither the dive nor the air A comes.
TEST_F(FidNormalsMatch, ForwardAInTheAirDivesOnlyWithItsStock) {
    for (const auto& [stock, expected] :
         {std::pair<uint8_t, int32_t>{1, ACT_COMMAND_NORMAL_2}, {0, ACT_AIRBORNE}}) {
        Place(0, 2000);
        Place(1, 8000);
        Airborne(0, 3000, -20, 1);
        harness::RunFrames(1);
        P1().stocks[2] = stock;
        harness::SetKeys(0, {KEY_RIGHT, KEY_A});
        harness::RunFrames(2);
        harness::SetKeys(0, {});
        EXPECT_EQ(P1().action.current, expected) << "stock " << int{stock};
        harness::RunFrames(200);
    }
}

// A dive that made contact opens slot 9 again: forward and A dive anew before landing; one that
// missed keeps diving.
TEST_F(FidNormalsMatch, ADiveThatMadeContactDivesAgain) {
    for (const auto& [opponentAt, again] : {std::pair<int16_t, bool>{7300, true}, {12000, false}}) {
        Place(0, 6500);
        Place(1, opponentAt);
        Airborne(0, 6200, 0, 1, ACT_COMMAND_NORMAL_2);
        int frames = 0;
        while (frames < 40 && P2().action.current == ACT_STAND) {
            harness::RunFrames(1);
            ++frames;
        }
        harness::RunFrames(1);  // the contact's freeze starts
        while (frames < 60 && FighterIsFrozen(&P1())) {
            harness::RunFrames(1);
            ++frames;
        }
        ASSERT_EQ(P1().action.current, ACT_COMMAND_NORMAL_2) << "opponent at " << opponentAt;
        ASSERT_EQ(P1().action.step, 1);
        P1().stocks[2] = 1;
        harness::SetKeys(0, {KEY_RIGHT, KEY_A});
        harness::RunFrames(2);
        harness::SetKeys(0, {});
        EXPECT_EQ(P1().action.current, ACT_COMMAND_NORMAL_2);
        EXPECT_EQ(P1().action.step == 0, again) << "opponent at " << opponentAt;
        harness::RunFrames(200);
    }
}

}  // namespace
}  // namespace fidtest
