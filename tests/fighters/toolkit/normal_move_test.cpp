// The shared normal runner with what pim's rows do not use: a voice on a later tick, two stepping
// segments, a step taken once a step, an air throw's reach, the stocks of the first frame, the
// defence by flight, another picture on some ticks of a step, steps that pass through the
// opponent, invulnerability from the first frame through a given one and a trail on the first frame.
#include "fighters/toolkit/normal_move.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fighter_rig.h"

namespace {

constexpr ScriptStep STEPS[] = {{2, 111, 152}, {2, 112, 153}, {2, 113, 154}, {2, 114, 156}};
const FrameScript SCRIPT = MakeScript(STEPS);

struct NoDesign {};
void NoLanding(Fighter*, const NoDesign&) {}
constexpr NormalStyle<NoDesign> STYLE = {.frame = {.priority = 5}, .landFromAir = NoLanding};

constexpr NormalMove STEPPING = {
    .action = ACT_STAND_C,
    .script = &SCRIPT,
    .voice = {.first = 44, .percent = 100, .tick = 1, .priority = 4},
    .tickPictures = {{2, 1, 1, {120, 155}}},
    .motion = {{.kind = MOVE_STEP, .first = 0, .last = 1, .dx = 15},
               {.kind = MOVE_STEP, .first = 3, .last = 3, .dx = 60}},
    .unpushable = StepSpan{1, 2},
    .strikeInvulnerable = {1, 0},
    .throwInvulnerable = {0, 1},
    .afterimage = 4,
    .throwReach = {.rangeX = 900, .rangeY = 600, .event = EVT_AIR_THROW},
    .stocks = Stocks{0, 0, 1, 0},
};

constexpr NormalMove HOPPING = {
    .action = ACT_DASH_B,
    .script = &SCRIPT,
    .motion = {{.kind = MOVE_HOP, .dx = 10, .dy = -36, .accel = 2}},
    .posture = NORMAL_HOPPING,
    .defence = DEFENCE_BY_FLIGHT,
};

struct Frame {
    int32_t motionKind;
    int16_t dx;
    int32_t throwEvent;
    int32_t voice;
    int32_t sprite;
    uint8_t pushable;
    uint16_t strikeInvuln;
    uint16_t throwInvuln;
    int32_t voicePriority;
    int32_t afterimage;
};

class NormalMoveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rig::ResetFighters(ROSTER_PIM, ROSTER_PIM);  // pim for its art and voices
        f_ = &g_battle.fighters[0];
        f_->facing = 1;
    }
    Frame Run(const NormalMove& move) {
        rig::ResetDeclarations();
        f_->voiceRequest = -1;
        RunNormalMove(f_, &f_->action, move, STYLE, NoDesign{});
        EXPECT_FALSE(rig::Failed());
        return {
            f_->motion.kind, f_->motion.dx,    f_->throwEvent,  f_->voiceRequest,         f_->sprite,
            f_->pushable,    f_->strikeInvuln, f_->throwInvuln, f_->voiceRequestPriority, f_->afterimageKind};
    }
    Fighter* f_ = nullptr;
};

TEST_F(NormalMoveTest, StepsInTwoSegmentsAndCuesOnTheirTicks) {
    std::vector<Frame> frames;
    for (int i = 0; i < 8; ++i) frames.push_back(Run(STEPPING));
    // Steps 0-1 step 15 a frame, step 2 stops, step 3 steps 60; steps 1-2 pass through.
    const int16_t dx[8] = {15, 15, 15, 15, 0, 0, 60, 60};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(frames[i].dx, dx[i]) << "frame " << i;
        EXPECT_EQ(frames[i].motionKind, dx[i] != 0 ? MOTION_STEP : MOTION_STOP) << "frame " << i;
        EXPECT_EQ(frames[i].throwEvent, i == 0 ? EVT_AIR_THROW : 0) << "frame " << i;
        EXPECT_EQ(frames[i].voice, i == 1 ? 44 : -1) << "frame " << i;
        EXPECT_EQ(frames[i].sprite, i == 5 ? 120 : STEPS[i / 2].sprite) << "frame " << i;
        EXPECT_EQ(frames[i].pushable, i / 2 == 1 || i / 2 == 2 ? 0 : 1) << "frame " << i;
        EXPECT_EQ(frames[i].strikeInvuln, i <= 2 ? 1 : 0) << "frame " << i;
        EXPECT_EQ(frames[i].throwInvuln, i <= 1 ? 1 : 0) << "frame " << i;
    }
    EXPECT_EQ(frames[1].voicePriority, 4);
    EXPECT_EQ(frames[0].afterimage, 4);  // on from the first frame to the last
    EXPECT_EQ(frames[6].afterimage, 4);
    EXPECT_EQ(frames[7].afterimage, 0);
    EXPECT_EQ(f_->stocks[0], 0);
    EXPECT_EQ(f_->stocks[2], 1);
    EXPECT_EQ(f_->action.requestA, ACT_STAND);
}

// A step taken once at the start of each of its steps, a stop on every other frame.
TEST_F(NormalMoveTest, AStepOnceMovesOnTheFirstTickOfItsStepsOnly) {
    constexpr NormalMove LUNGING = {.action = ACT_DASH_A,
                                    .script = &SCRIPT,
                                    .motion = {{.kind = MOVE_STEP_ONCE, .first = 1, .last = 2, .dx = 350}}};
    const int16_t dx[8] = {0, 0, 350, 0, 350, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        const Frame frame = Run(LUNGING);
        EXPECT_EQ(frame.dx, dx[i]) << "frame " << i;
        EXPECT_EQ(frame.motionKind, dx[i] != 0 ? MOTION_STEP : MOTION_STOP) << "frame " << i;
    }
}

TEST_F(NormalMoveTest, TheThrowReachIsDeclaredWithBothRanges) {
    Run(STEPPING);
    EXPECT_EQ(f_->throwRangeX, 900);
    EXPECT_EQ(f_->throwRangeY, 600);
}

TEST_F(NormalMoveTest, AHopIsThrowInvulnerableWhileItFlies) {
    Run(HOPPING);
    EXPECT_EQ(f_->motion.kind, MOTION_BALLISTIC);
    EXPECT_EQ(f_->airborne, 1);
    EXPECT_EQ(f_->throwInvuln, 1);
    EXPECT_EQ(f_->airThrowInvuln, 0);
    f_->motion.kind = MOTION_UNSET;  // landed
    Run(HOPPING);
    EXPECT_EQ(f_->motion.kind, MOTION_STOP);
    EXPECT_EQ(f_->airborne, 0);
    EXPECT_EQ(f_->throwInvuln, 0);
    EXPECT_EQ(f_->airThrowInvuln, 1);
}

// An object's attack is declared from the same record as a fighter's.
TEST(AttackTest, AnObjectTakesTheAttackAndItsReactionsFromTheRecord) {
    constexpr Attack SHOT = {.attackClass = ATTACK_SPECIAL,
                             .damage = 700,
                             .level = 4,
                             .spark = 14,
                             .reactions = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 6, 3}}};
    BattleObject object{};
    DeclareObjectAttack(&object, SHOT);
    EXPECT_EQ(object.attack.attackClass, ATTACK_SPECIAL);
    EXPECT_EQ(object.attack.hits, 1);
    EXPECT_EQ(object.attack.damage, 700);
    EXPECT_EQ(object.attack.hitLevel, 4);
    EXPECT_EQ(object.attack.hitstopKind, 3);
    EXPECT_EQ(object.attack.sparkKind, 14);
    EXPECT_EQ(object.attack.tintKind, 1);
    EXPECT_EQ(object.attack.standing.kind, 8u);
    EXPECT_EQ(object.attack.crouching.kind, 10u);
    EXPECT_EQ(object.attack.air.kind, 14u);
    EXPECT_EQ(object.attack.air.knockY, 6);
    EXPECT_EQ(object.attack.air.length, 3u);
}

// A row's lists are as long as what they list.
static_assert(STEPPING.motion.size() == 2);
static_assert(HOPPING.hits.empty());

}  // namespace
