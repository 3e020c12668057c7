// The gauge guard of gak and fid on bare records, a row per fighter: the reactions to a
// gauge-guarded hit, the stuns' lengths and counts, the guards' declarations and pictures.
#include "fighters/families/gauge_guard/gauge_guard.h"

#include <gtest/gtest.h>

#include "fighters/fid/fid.h"
#include "fighters/gak/gak.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

using ReactionFn = void (*)(Fighter*, uint8_t, const CommonFighter&);
using ActionFn = void (*)(Fighter*, ActionBlock*, const CommonFighter&);

// The gauge guard's routines of each posture: standing, crouching, airborne.
constexpr ReactionFn REACTIONS[3] = {GaugeGuardStandReaction, GaugeGuardCrouchReaction,
                                     GaugeGuardAirReaction};
constexpr ActionFn GUARDS[3] = {GaugeGuardStandAction, GaugeGuardCrouchAction,
                                GaugeGuardAirAction};  // 36, 38, 40
constexpr ActionFn STUNS[3] = {GaugeGuardStandStunAction, GaugeGuardCrouchStunAction,
                               GaugeGuardAirStunAction};  // 37, 39, 41

struct GaugeGuardFighter {
    const char* name;
    int32_t character;
    const CommonFighter* design;
};

const GaugeGuardFighter FIGHTERS[] = {
    {"gak", ROSTER_GAK, &GAK_COMMON}, {"fid", ROSTER_FID, &FID_COMMON},  // fid shows one picture per action
};

class GaugeGuardTest : public ::testing::TestWithParam<GaugeGuardFighter> {
  protected:
    void SetUp() override {
        rig::ResetFighters(GetParam().character, GetParam().character);
        f_ = &g_battle.fighters[0];
        f_->superGauge = 1000;
    }
    void Airborne() {
        f_->y = 5000;
        f_->airborne = 1;
        f_->motion = MotionRecord{0, -20, 0, 5, 0, MOTION_BALLISTIC};
    }
    Picture Shown() const { return Picture{static_cast<uint16_t>(f_->sprite), f_->frameBox}; }
    // The picture the fighter cycles through from `base` at `counter`.
    Picture Cycled(Picture base, int32_t counter) const {
        const int8_t cycle = GetParam().design->gaugeGuard->cycle;
        const int32_t k = cycle > 1 ? (counter / 5) % cycle : 0;
        return Picture{static_cast<uint16_t>(base.sprite + k), static_cast<uint16_t>(base.box + k)};
    }
    void Run(ActionFn action) {
        rig::ResetDeclarations();
        action(f_, &f_->action, *GetParam().design);
    }
    Fighter* f_ = nullptr;
};

bool operator==(Picture a, Picture b) {
    return a.sprite == b.sprite && a.box == b.box;
}

// Each reaction puts the fighter into the plain guard stun of its posture at once, with slot
// 20 open for the next frame, and pays a blow back by pushing its attacker half the knock-back.
TEST_P(GaugeGuardTest, TheReactionsSwitchToThePlainStunAndPushTheAttacker) {
    const GaugeGuardTable& t = *GetParam().design->gaugeGuard;
    const Picture pictures[3] = {t.standStun, t.crouchStun, t.airStun};
    const int32_t stuns[3] = {ACT_GUARD_STAND_STUN, ACT_GUARD_CROUCH_STUN, ACT_GUARD_AIR_STUN};
    const uint32_t guards[3] = {13, 14, 15};
    for (int posture = 0; posture < 3; ++posture) {
        for (uint8_t flag : {0, 1}) {
            SetUp();
            if (posture == 2) Airborne();
            f_->stocks[0] = 0;
            f_->knockbackX = -500;
            f_->opponent->heldMotion = MotionRecord{};
            rig::ResetDeclarations();
            REACTIONS[posture](f_, flag, *GetParam().design);
            EXPECT_EQ(f_->action.current, stuns[posture]);
            EXPECT_TRUE(Shown() == pictures[posture]);
            EXPECT_EQ(f_->guardFlags, guards[posture]);
            EXPECT_EQ(f_->strikeInvuln, 0);
            EXPECT_EQ(f_->throwInvuln, 20);
            EXPECT_EQ(f_->airThrowInvuln, 20);
            EXPECT_EQ(f_->airborne, posture == 2 ? 1 : 0);
            EXPECT_EQ(f_->crouching, posture == 1 ? 1 : 0);
            for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
                EXPECT_EQ(f_->cancelWindow.slots[slot], slot == CMD_FOLLOW_UP ? 1 : 0);
            }
            const MotionRecord& held = f_->opponent->heldMotion;
            if (flag == 0) {
                EXPECT_EQ(held.kind, MOTION_DECAY_PUSH);
                EXPECT_EQ(held.dx, 250);
                EXPECT_EQ(held.param, 90);
                EXPECT_EQ(held.accel, 1);
            } else {
                EXPECT_EQ(held.kind, MOTION_UNSET);  // a projectile pushes nobody
            }
            if (posture == 2) {
                EXPECT_EQ(f_->motion.kind, MOTION_BALLISTIC);
                EXPECT_EQ(f_->motion.dy, -88);
                EXPECT_EQ(f_->motion.accel, 5);
                EXPECT_EQ(f_->stocks[0], 1);  // all four refilled
            } else {
                EXPECT_EQ(f_->motion.kind, MOTION_STOP);
            }
            EXPECT_FALSE(rig::Failed());
        }
    }
}

// The ground stuns run on Fighter.reactionFrames, so a stun swapped in goes on with the count;
// they end when it reaches |knock-back| x 4 / 100 + 2.
TEST_P(GaugeGuardTest, TheGroundStunsEndOnTheSharedCount) {
    const GaugeGuardTable& t = *GetParam().design->gaugeGuard;
    struct Case {
        int posture;
        int32_t knockback;
        int32_t countBefore;
        int frames;
    };
    for (const Case& c :
         {Case{0, 500, 0, 22}, Case{1, -1000, 0, 42}, Case{0, 500, 10, 12}, Case{1, 400, 17, 1}}) {
        SetUp();
        f_->knockbackX = c.knockback;
        f_->reactionFrames = c.countBefore;
        f_->action.current = c.posture == 0 ? ACT_GAUGE_GUARD_STAND_STUN : ACT_GAUGE_GUARD_CROUCH_STUN;
        const Picture base = c.posture == 0 ? t.standStun : t.crouchStun;
        int frames = 0;
        while (f_->action.requestA == 0 && frames < 100) {
            const int32_t count = f_->reactionFrames;
            Run(STUNS[c.posture]);
            ++frames;
            EXPECT_TRUE(Shown() == Cycled(base, count)) << "frame " << frames;
            EXPECT_EQ(f_->guardFlags, c.posture == 0 ? 13u : 14u);
            EXPECT_EQ(f_->cancelWindow.slots[CMD_FOLLOW_UP], f_->action.requestA == 0 ? 1 : 0);
        }
        EXPECT_EQ(frames, c.frames) << "knock-back " << c.knockback << " from " << c.countBefore;
        EXPECT_EQ(f_->action.requestA, c.posture == 0 ? ACT_STAND : ACT_CROUCH);
        EXPECT_EQ(f_->cancelWindow.slots[CMD_A], 1);
        EXPECT_EQ(f_->neutral, 1);
        EXPECT_FALSE(rig::Failed());
    }
}

// The air stun counts its own ticks from 0: in the air it ends on the tick equal to the stun
// length, into the air state; a landing ends it at once.
TEST_P(GaugeGuardTest, TheAirStunCountsAnewAndEndsInTheAirOrOnLanding) {
    SetUp();
    Airborne();
    f_->knockbackX = 500;
    f_->reactionFrames = 15;  // a ground count plays no part
    f_->action.current = ACT_GAUGE_GUARD_AIR_STUN;
    int frames = 0;
    while (f_->action.requestB == 0 && frames < 100) {
        Run(STUNS[2]);
        ++frames;
        EXPECT_EQ(f_->cancelWindow.slots[CMD_FOLLOW_UP], 0);
    }
    EXPECT_EQ(frames, 23);
    EXPECT_EQ(f_->action.requestB, ACT_AIRBORNE);
    EXPECT_EQ(f_->action.variant, 2);
    EXPECT_EQ(f_->cancelWindow.slots[CMD_JUMP], 1);

    SetUp();
    f_->knockbackX = 500;
    f_->action.current = ACT_GAUGE_GUARD_AIR_STUN;
    f_->motion.kind = MOTION_UNSET;  // landed
    Run(STUNS[2]);
    EXPECT_EQ(f_->action.requestA, ACT_LAND);
    EXPECT_EQ(f_->airborne, 0);
    EXPECT_FALSE(rig::Failed());
}

// The guards keep every slot open each frame, declare the gauge guard's flags and cycle their
// pictures every five frames; the air guard lands into the landing.
TEST_P(GaugeGuardTest, TheGuardsDeclareTheGaugeGuardEveryFrame) {
    const GaugeGuardTable& t = *GetParam().design->gaugeGuard;
    const Picture bases[3] = {t.stand, t.crouch, t.air};
    const uint32_t guards[3] = {13, 14, 15};
    for (int posture = 0; posture < 3; ++posture) {
        SetUp();
        if (posture == 2) Airborne();
        for (int frame = 0; frame < 16; ++frame) {
            Run(GUARDS[posture]);
            EXPECT_TRUE(Shown() == Cycled(bases[posture], frame))
                << "posture " << posture << " frame " << frame;
            EXPECT_EQ(f_->guardFlags, guards[posture]);
            EXPECT_EQ(f_->cancelWindow.slots[CMD_MOVE], posture == 2 ? 0 : 1);
            EXPECT_EQ(f_->cancelWindow.slots[CMD_JUMP], 1);
        }
        EXPECT_FALSE(rig::Failed());
    }
    f_->motion.kind = MOTION_UNSET;
    Run(GUARDS[2]);
    EXPECT_EQ(f_->action.requestA, ACT_LAND);
    EXPECT_TRUE(Shown() == t.landing);

    SetUp();
    f_->superGauge = 99;  // no gauge guard runs below 100
    Run(GUARDS[0]);
    EXPECT_TRUE(rig::Failed());
}

INSTANTIATE_TEST_SUITE_P(Fighters, GaugeGuardTest, ::testing::ValuesIn(FIGHTERS), rig::CaseName{});

}  // namespace
