// Gak's specials, super and D special on the real pipeline: each one's length, the objects it
// puts down (the fighter itself never strikes), its gauge, the frames a stronger move may follow,
// the air 623's hang and the D special's heal or follow-up.
#include <gtest/gtest.h>

#include <vector>

#include "fighters/families/common_actions/common_test.h"
#include "fighters/gak/gak_test.h"

namespace gaktest {
namespace {

using rig::PrintTo;

struct Spawned {
    int frame;  // of the move, counted from 1 over the frames it runs
    int32_t kind;
    int dx;  // from gak, along its facing
    int dy;

    bool operator==(const Spawned&) const = default;
};

struct SpecialCase {
    const char* name;
    int32_t action;
    int frames;
    std::vector<Spawned> spawns;
    int gaugeFrame;  // the frame the gauge changes on
    int gaugeChange;
    std::vector<int> cancelFrames;  // frames that open slot 17 (and 18 on the ground specials)
};

std::vector<int> Range(int first, int last) {
    std::vector<int> frames;
    for (int f = first; f <= last; ++f) frames.push_back(f);
    return frames;
}

const SpecialCase CASES[] = {
    {"236A", 95, 68, {{6, 64, 300, -850}}, 1, 25, Range(16, 20)},
    {"236B", 97, 68, {{6, 66, 300, -850}}, 1, 25, Range(26, 30)},
    {"236C gauge", 99, 71, {{7, 71, 300, -850}}, 6, -1000, Range(17, 21)},
    {"623A", 101, 25, {{16, 73, 2000, -1500}}, 1, 25, Range(16, 20)},
    {"623B", 103, 25, {{16, 73, 4000, -1500}}, 1, 25, Range(16, 20)},
    {"623C gauge",
     105,
     76,
     {{17, 74, 4000, -1500}, {37, 74, 3000, -3000}, {57, 74, 2000, -1500}},
     6,
     -1000,
     Range(17, 21)},
    {"214A", 107, 34, {{6, 75, 500, 0}}, 1, 25, Range(6, 9)},
    {"214B", 109, 55, {{6, 76, 500, 0}}, 1, 25, Range(6, 10)},
    {"214C gauge", 111, 51, {{7, 77, 500, 0}}, 6, -1000, Range(7, 11)},
    {"super", 113, 238, {{84, 78, 500, 0}}, 17, -3000, {}},
};

class GakSpecialTest : public GakMatch, public ::testing::WithParamInterface<SpecialCase> {};

// Frames in which the routine ran: the frozen ones (the gauge moves' flash) do not count.
TEST_P(GakSpecialTest, PutsDownItsObjectsSpendsItsGaugeAndOpensTheStrongerMoves) {
    const SpecialCase& c = GetParam();
    Place(0, 3000);
    Place(1, 8900);
    Fighter& f = P1();
    f.superGauge = 5000;
    Start(0, c.action);
    std::vector<Spawned> spawns;
    std::vector<int> cancelFrames;
    int frame = 0;
    int gaugeFrame = 0;
    int objectsBefore = 0;
    int32_t endRequest = 0;
    while (frame < c.frames + 3) {
        const int32_t step = f.action.step, tick = f.action.tick;
        const uint16_t gauge = f.superGauge;
        harness::RunFrames(1);
        if (f.action.current != c.action) break;
        if (f.action.step == step && f.action.tick == tick && frame > 0) continue;  // frozen
        ++frame;
        endRequest = f.action.requestA;
        if (f.superGauge != gauge) {
            EXPECT_EQ(gaugeFrame, 0) << "gauge changed twice";
            gaugeFrame = frame;
            EXPECT_EQ(f.superGauge - gauge, c.gaugeChange);
        }
        EXPECT_EQ(f.attack.flags, 0) << "frame " << frame;
        const bool ground = c.action != ACT_SUPER;
        const uint8_t* slots = f.cancelWindow.slots;
        if (slots[CMD_GAUGE_SPECIAL] == 1 && frame < c.frames) {
            cancelFrames.push_back(frame);
            EXPECT_EQ(slots[CMD_SUPER], ground ? 1 : 0);
            EXPECT_EQ(slots[CMD_SPECIAL], 0);
        }
        int objects = 0;
        for (const BattleObject& o : harness::Battle().objects) {
            // The move's own objects: launchers' spots and flashes come from objects.
            const bool own = o.action == 62 || o.action == 64 || o.action == 66 || o.action == 71 ||
                             (o.action >= 73 && o.action <= 78);
            if (o.owner != 0 || !own) continue;
            if (++objects > objectsBefore) {
                spawns.push_back({frame, o.action, (o.x - f.x) * f.facing, o.y - f.y});
            }
        }
        objectsBefore = objects;
    }
    EXPECT_EQ(frame, c.frames);
    EXPECT_EQ(spawns, c.spawns);
    EXPECT_EQ(gaugeFrame, c.gaugeFrame);
    EXPECT_EQ(cancelFrames, c.cancelFrames);
    EXPECT_EQ(endRequest, ACT_STAND);
}

INSTANTIATE_TEST_SUITE_P(Gak, GakSpecialTest, ::testing::ValuesIn(CASES), CaseName{});

using GakSpecialMatch = GakMatch;

// The super's flash freezes everything but gak for 68 frames; its object runs ahead of gak,
// which slides back, and goes with the super.
TEST_F(GakSpecialMatch, TheSuperFreezesAllButGakAndItsObjectGoesWithIt) {
    Place(0, 4000);
    Place(1, 9000);
    Fighter& f = P1();
    Fighter& o = P2();
    f.superGauge = 3000;
    Start(0, ACT_SUPER);
    harness::RunFrames(17);
    EXPECT_EQ(f.superGauge, 0);
    int opponentFrozen = 0;
    for (int i = 0; i < 80; ++i) {
        const int32_t step = f.action.step, tick = f.action.tick;
        harness::RunFrames(1);
        if (o.hitstop > 0) ++opponentFrozen;
        EXPECT_TRUE(f.action.tick != tick || f.action.step != step) << "gak stood still in frame " << 18 + i;
    }
    EXPECT_EQ(opponentFrozen, 67);  // the last freeze frame counts the timer down to 0
    const BattleObject* object = nullptr;
    for (const BattleObject& b : harness::Battle().objects) {
        if (b.owner == 0 && b.action == 78) object = &b;
    }
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->x, f.x + 500);
    EXPECT_LT(f.x, 4000);  // the slide back
    Start(0, ACT_STAND);
    harness::RunFrames(1);
    EXPECT_EQ(object->action, 0);
}

// The 623s in the air hang where they are for 47 frames, put their object below gak, and fall
// with every stock gone.
TEST_F(GakSpecialMatch, TheAir623HangsThenFallsWithNoStockLeft) {
    Place(0, 2000);
    Place(1, 12000);
    Fighter& f = P1();
    Airborne(0, 5000, -20, 5);
    Start(0, ACT_SPECIAL2_LIGHT);
    std::vector<int16_t> heights;
    int spawnFrame = 0;
    for (int frame = 1; frame <= 47; ++frame) {
        harness::RunFrames(1);
        ASSERT_EQ(f.action.current, ACT_SPECIAL2_LIGHT) << "frame " << frame;
        heights.push_back(f.y);
        for (const BattleObject& b : harness::Battle().objects) {
            if (b.owner == 0 && b.action == 73 && spawnFrame == 0) {
                spawnFrame = frame;
                EXPECT_EQ(b.x - f.x, 2000);
                EXPECT_EQ(b.y - f.y, 1000);
            }
        }
    }
    EXPECT_EQ(spawnFrame, 14);
    EXPECT_EQ(heights.front(), heights[45]);  // hung to its last frame
    EXPECT_EQ(f.motion.kind, MOTION_BALLISTIC);
    EXPECT_EQ(f.action.requestB, ACT_AIRBORNE);
    EXPECT_EQ(f.action.variant, 3);
    for (uint8_t stock : f.stocks) EXPECT_EQ(stock, 0);
}

// The D special heals 2000 at frame 80 after its voice at frame 71; D read by the walk in frames
// 7 to 11 (slot 15 opens in step 1) gives the follow-up, which heals nothing.
TEST_F(GakSpecialMatch, TheDSpecialHealsAtFrame80UnlessDComesAgainInItsSecondStep) {
    for (int pressFrame : {0, 6, 7, 11, 12}) {
        Place(0, 2000);
        Place(1, 12000);
        Fighter& f = P1();
        f.life = 5000;
        Start(0, ACT_D_SPECIAL);
        int healFrame = 0;
        int voiceFrame = 0;
        bool followed = false;
        for (int frame = 1; frame <= 80 && !followed; ++frame) {
            harness::SetKeys(
                0, frame == pressFrame ? std::initializer_list<int>{KEY_D} : std::initializer_list<int>{});
            harness::RunFrames(1);
            followed = f.action.current == ACT_D_SPECIAL_FOLLOW;
            if (f.voiceRequest == 41 && voiceFrame == 0) voiceFrame = frame;
            if (f.life == 7000 && healFrame == 0) healFrame = frame;
        }
        const bool follows = pressFrame >= 7 && pressFrame <= 11;
        EXPECT_EQ(followed, follows) << "D in frame " << pressFrame;
        if (follows) {
            const int frames = FramesIn(0, ACT_D_SPECIAL_FOLLOW, 20);
            EXPECT_EQ(frames + 1, 15 - (pressFrame - 1)) << "D in frame " << pressFrame;
            EXPECT_EQ(f.life, 5000);
        } else {
            EXPECT_EQ(voiceFrame, 71);
            EXPECT_EQ(healFrame, 80);
            EXPECT_EQ(FramesIn(0, ACT_D_SPECIAL, 30), 96 - 80);
        }
        harness::SetKeys(0, {});
        harness::RunFrames(10);
    }
}

// The bursts: gauge spent and locked, invulnerable, the flash 79, and the motion carried in going
// on through the burst's frame.
struct BurstCase {
    const char* name;
    int32_t action;
    int16_t height;  // above the floor
    bool moving;     // a motion of 60 along and 10 down, gathering 5, runs into the burst
    int16_t dx;      // the burst frame's move
    int16_t dy;
    int32_t requestA;
    int32_t requestB;
    int32_t variant;
    uint8_t stocks[4];  // after the frame, from 2, 1, 1, 1
};

const BurstCase BURSTS[] = {
    {"ground_still", ACT_BURST, 0, false, 0, 0, ACT_STAND, 0, 0, {2, 1, 1, 1}},
    {"ground_carrying", ACT_BURST, 0, true, 60, 0, ACT_STAND, 0, 0, {2, 1, 1, 1}},
    {"air", ACT_BURST_AIR, 2000, true, 60, 15, 0, ACT_AIRBORNE, 4, {1, 1, 1, 1}},
};

class GakBurstTest : public ::testing::TestWithParam<BurstCase> {};

TEST_P(GakBurstTest, SpendsLocksFlashesAndCarriesTheMotionOn) {
    const BurstCase& c = GetParam();
    ResetGaks();
    Fighter* f = &g_battle.fighters[0];
    f->superGauge = 3000;
    f->y = static_cast<int16_t>(STAGE_FLOOR - c.height);
    f->airborne = c.height > 0 ? 1 : 0;
    SetStocks(f, 2, 1, 1, 1);
    f->action.requestA = c.action;
    if (c.moving) {
        SetMotion(f, 60, 10, c.height > 0 ? 0 : 3, 5, c.height > 0 ? MOTION_BALLISTIC : MOTION_STEPS);
    }
    const int16_t x = f->x;
    const int16_t y = f->y;
    const uint8_t before = effectRingIndex;
    RunActionFrame();
    EXPECT_EQ(f->superGauge, 2000);
    EXPECT_EQ(f->gaugeLock, 240);
    EXPECT_EQ(f->strikeInvuln, 1);
    EXPECT_EQ(familytest::EffectsSince(before), std::vector<int32_t>{79});
    EXPECT_EQ(f->x - x, c.dx);
    EXPECT_EQ(f->y - y, c.dy);
    EXPECT_EQ(f->action.requestA, c.requestA);
    EXPECT_EQ(f->action.requestB, c.requestB);
    EXPECT_EQ(f->action.variant, c.variant);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(f->stocks[s], c.stocks[s]);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Gak, GakBurstTest, ::testing::ValuesIn(BURSTS), CaseName());

}  // namespace
}  // namespace gaktest
