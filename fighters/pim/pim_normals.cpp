// Pim's normal attacks: standing, crouching and air A, B and C, the dash attacks and the four
// command normals, all run from one table.
#include "fighters/pim/pim_normals.h"

namespace {

constexpr int32_t PRIORITY = 5;
constexpr int32_t ATTACK_CLASS = 2;
constexpr int32_t HITSTOP_KIND = 3;
constexpr int32_t TINT_KIND = 1;
constexpr int32_t VOICE_PRIORITY = 2;
constexpr int16_t THROW_RANGE = 360;

constexpr int32_t MID = ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH;
constexpr int32_t LOW = ATTACKF_GUARD_CROUCH;
constexpr int32_t OVERHEAD = ATTACKF_GUARD_STAND;
constexpr int32_t AIR = ATTACKF_GUARD_STAND | ATTACKF_GUARD_AIR;

constexpr PimReaction R(uint8_t kind, uint8_t level, uint8_t knockY, uint8_t length) {
    return PimReaction{kind, level, knockY, length};
}

// The usual light reactions of a hit level: stagger standing, stun crouching, launch in the air.
constexpr PimHit Usual(int8_t step, uint16_t damage, uint8_t level, uint8_t spark, SlotValues cancels,
                       uint8_t standKind = 8, uint8_t airKnockY = 4) {
    return PimHit{step,
                  damage,
                  level,
                  spark,
                  R(standKind, level, level, 2),
                  R(10, level, level, 2),
                  R(14, level, airKnockY, 2),
                  cancels};
}
// One reaction for all three postures.
constexpr PimHit Same(int8_t step, uint16_t damage, uint8_t level, uint8_t spark, PimReaction all,
                      SlotValues cancels) {
    return PimHit{step, damage, level, spark, all, all, all, cancels};
}

constexpr SlotValues CANCELS_LIGHT = JoinSlots(OpenSlotRange(1, 9), OpenSlotRange(13, 19));
constexpr SlotValues CANCELS_16_19 = OpenSlotRange(16, 19);
constexpr SlotValues CANCELS_STAND_C = JoinSlots(OpenSlots({7, 9}), OpenSlotRange(13, 19));
constexpr SlotValues CANCELS_CROUCH_B = JoinSlots(OpenSlotRange(7, 10), OpenSlotRange(12, 19));
constexpr SlotValues CANCELS_CROUCH_C = JoinSlots(OpenSlots({1, 9}), OpenSlotRange(13, 19));
constexpr SlotValues CANCELS_AIR_B = JoinSlots(OpenSlots({1, 4, 11}), CANCELS_16_19);

// clang-format off
// Per normal: action, script; hits (step, damage, level, spark, reactions, hit cancels) and their
// count; active steps and flags; counter-hit below step; gauge; voice, choices, chance, step;
// sounds (step, id); motion, its steps, dx, dy, accel, slide percent; posture; end action.
constexpr PimNormal NORMALS[] = {
    {ACT_STAND_A, &PIM_STAND_A, {Usual(0, 225, 2, 13, CANCELS_LIGHT)}, 1,
     {{2, 3, MID}}, 1, 4, 5, 41, 1, 50, 0, {{1, 16}, {-1, 0}},
     NORMAL_STEP, {3, -1}, 15, 0, 0, 0, NORMAL_STANDING, ACT_STAND},
    {ACT_STAND_B, &PIM_STAND_B,
     {Usual(3, 420, 4, 14, JoinSlots(OpenSlots({4, 6, 7, 9}), OpenSlotRange(13, 19))),
      Usual(9, 420, 4, 14, JoinSlots(OpenSlots({4, 7, 9}), OpenSlotRange(13, 19)))}, 2,
     {{4, 4, MID}, {10, 12, MID}}, 2, 13, 10, 42, 2, 50, 0, {{3, 17}, {9, 17}},
     NORMAL_SLIDE, {0, 7}, 120, 0, 0, 90, NORMAL_STANDING, ACT_STAND},
    {ACT_STAND_C, &PIM_STAND_C,
     {Usual(1, 450, 4, 14, CANCELS_STAND_C),
      PimHit{3, 750, 6, 15, R(8, 6, 6, 2), R(10, 6, 6, 2), R(14, 6, 4, 2), CANCELS_STAND_C}}, 2,
     {{2, 2, MID}, {4, 4, MID}}, 2, 7, 15, 44, 2, 50, 0, {{1, 17}, {3, 18}},
     NORMAL_STEP, {6, -1}, 40, 0, 0, 0, NORMAL_STANDING, ACT_STAND},
    {ACT_CROUCH_A, &PIM_CROUCH_A, {Usual(0, 165, 2, 13, CANCELS_LIGHT, 9)}, 1,
     {{2, 2, LOW}}, 1, 3, 5, 46, 1, 50, 0, {{1, 16}, {-1, 0}},
     NORMAL_STOP, {-1, -1}, 0, 0, 0, 0, NORMAL_CROUCHING, ACT_CROUCH},
    {ACT_CROUCH_B, &PIM_CROUCH_B,
     {PimHit{4, 250, 3, 14, R(12, 3, 3, 2), R(13, 3, 3, 2), R(14, 3, 4, 2), CANCELS_CROUCH_B},
      PimHit{5, 250, 3, 14, R(12, 3, 3, 2), R(13, 3, 3, 2), R(14, 3, 4, 2), CANCELS_CROUCH_B},
      PimHit{6, 250, 3, 14, R(9, 3, 3, 2), R(10, 3, 3, 2), R(14, 3, 4, 2), CANCELS_CROUCH_B},
      PimHit{7, 250, 3, 14, R(9, 3, 3, 2), R(10, 3, 3, 2), R(14, 3, 4, 2), CANCELS_CROUCH_B}}, 4,
     {{4, 7, MID}}, 1, 9, 10, 47, 1, 50, 0, {{1, 17}, {-1, 0}},
     NORMAL_STOP, {-1, -1}, 0, 0, 0, 0, NORMAL_CROUCHING, ACT_CROUCH},
    {ACT_CROUCH_C, &PIM_CROUCH_C,
     {Same(1, 600, 6, 15, R(27, 6, 4, 2), JoinSlots(OpenSlots({1, 9, 13, 14}), CANCELS_16_19)),
      Same(4, 280, 6, 15, R(14, 6, 4, 2), CANCELS_CROUCH_C), Same(5, 280, 6, 15, R(14, 6, 4, 2), CANCELS_CROUCH_C),
      Same(6, 280, 6, 15, R(14, 6, 4, 2), CANCELS_CROUCH_C), Same(7, 280, 6, 15, R(14, 6, 4, 2), CANCELS_CROUCH_C),
      Same(8, 280, 6, 15, R(14, 6, 4, 2), CANCELS_CROUCH_C)}, 6,
     {{1, 2, LOW}, {4, 8, MID}}, 2, 11, 15, 48, 1, 50, 0, {{1, 18}, {-1, 0}},
     NORMAL_STOP, {-1, -1}, 0, 0, 0, 0, NORMAL_CROUCHING, ACT_CROUCH},
    {ACT_AIR_A, &PIM_AIR_A, {Usual(0, 400, 2, 13, JoinSlots(OpenSlots({1, 3, 4, 11}), CANCELS_16_19))}, 1,
     {{2, 2, AIR}}, 1, 3, 5, 49, 1, 50, 0, {{0, 16}, {-1, 0}},
     NORMAL_FLIGHT, {-1, -1}, 0, 0, 0, 0, NORMAL_AIRBORNE, ACT_AIRBORNE},
    {ACT_AIR_B, &PIM_AIR_B,
     {Usual(3, 250, 4, 14, CANCELS_AIR_B), Usual(4, 250, 4, 14, CANCELS_AIR_B),
      Usual(5, 250, 4, 14, CANCELS_AIR_B), Usual(6, 250, 4, 14, CANCELS_AIR_B)}, 4,
     {{3, 6, AIR}}, 1, 7, 10, 50, 1, 50, 0, {{2, 17}, {-1, 0}},
     NORMAL_FLIGHT, {-1, -1}, 0, 0, 0, 0, NORMAL_AIRBORNE, ACT_AIRBORNE},
    {ACT_AIR_C, &PIM_AIR_C, {Usual(0, 800, 4, 14, JoinSlots(OpenSlots({1, 11}), CANCELS_16_19))}, 1,
     {{2, 3, AIR}}, 1, 5, 15, 51, 1, 50, 0, {{2, 17}, {-1, 0}},
     NORMAL_FLIGHT, {-1, -1}, 0, 0, 0, 0, NORMAL_AIRBORNE, ACT_AIRBORNE},
    {ACT_DASH_A, &PIM_DASH_A, {Usual(0, 400, 4, 14, JoinSlots(OpenSlots({2, 3, 4, 11}), CANCELS_16_19))}, 1,
     {{2, 2, OVERHEAD}}, 1, 3, 5, 52, 1, 100, 0, {{2, 16}, {-1, 0}},
     NORMAL_HOP, {-1, -1}, 40, -110, 8, 0, NORMAL_HOPPING, ACT_STAND},
    {ACT_DASH_B, &PIM_DASH_B,
     {Same(0, 680, 6, 15, R(14, 6, 4, 2), JoinSlots(OpenSlots({1, 8, 9, 10, 14}), CANCELS_16_19))}, 1,
     {{5, 5, MID}}, 1, 6, 10, 53, 2, 100, 0, {{3, 18}, {-1, 0}},
     NORMAL_SLIDE, {0, -1}, 150, 0, 0, 90, NORMAL_CROUCHING, ACT_STAND},
    {ACT_DASH_C, &PIM_DASH_C, {Same(0, 1580, 6, 15, R(14, 6, 6, 2), JoinSlots(OpenSlots({8, 9}), CANCELS_16_19))}, 1,
     {{2, 3, MID}}, 1, 6, 15, 55, 1, 100, 0, {{2, 18}, {-1, 0}},
     NORMAL_SLIDE, {0, -1}, 200, 0, 0, 90, NORMAL_STANDING, ACT_STAND},
    {ACT_COMMAND_NORMAL_1, &PIM_FORWARD_A, {Same(0, 1600, 6, 15, R(19, 6, 4, 3), CANCELS_16_19)}, 1,
     {{3, 7, MID}}, 1, 8, 5, -1, 1, 100, 0, {{1, 18}, {-1, 0}},
     NORMAL_STOP, {-1, -1}, 0, 0, 0, 0, NORMAL_STANDING, ACT_STAND},
    {ACT_COMMAND_NORMAL_2, &PIM_DOWN_FORWARD_C,
     {Same(0, 1800, 4, 14, R(26, 4, 4, 2), JoinSlots(OpenSlots({1}), CANCELS_16_19))}, 1,
     {{3, 7, MID}}, 1, 8, 15, -1, 1, 100, 0, {{2, 17}, {-1, 0}},
     NORMAL_STEP, {3, -1}, 15, 0, 0, 0, NORMAL_STANDING, ACT_STAND},
    {ACT_COMMAND_NORMAL_3, &PIM_FORWARD_B, {Usual(0, 750, 4, 14, CANCELS_16_19)}, 1,
     {{4, 5, MID}}, 1, 8, 10, -1, 1, 100, 0, {{1, 17}, {-1, 0}},
     NORMAL_STOP, {-1, -1}, 0, 0, 0, 0, NORMAL_STANDING, ACT_STAND},
    {ACT_COMMAND_NORMAL_4, &PIM_AIR_DOWN_B, {Usual(0, 560, 4, 14, CANCELS_16_19)}, 1,
     {{2, 2, AIR}}, 1, 3, 10, 50, 1, 50, 1, {{1, 17}, {-1, 0}},
     NORMAL_FLIGHT_HOP, {-1, -1}, 10, -32, 8, 0, NORMAL_AIRBORNE, ACT_LAND},
};
// clang-format on

void DeclareHit(Fighter* fighter, const PimHit& hit) {
    SetAttack(fighter, ATTACK_CLASS, 1, hit.damage, hit.level, HITSTOP_KIND, hit.spark, TINT_KIND);
    PimSetReactions(fighter, hit.stand, hit.crouch, hit.air);
    SetHitCancels(fighter, hit.cancels);
}

// The cues of tick 0: gauge on the first frame, the hits, the voice and the sounds of the step.
void DeclareCues(Fighter* fighter, const ActionBlock* action, const PimNormal& n) {
    const int32_t step = action->step;
    if (step == 0) AddSuperGauge(fighter, n.gauge);
    for (int i = 0; i < n.hitCount; ++i) {
        if (n.hits[i].step == step) DeclareHit(fighter, n.hits[i]);
    }
    if (n.voice >= 0 && n.voiceStep == step) {
        const int32_t choice = n.voiceChoices > 1 ? GameRandom() % n.voiceChoices : 0;
        RequestVoice(fighter, VOICE_PRIORITY, n.voice + choice, n.voicePercent);
    }
    for (const PimCue& sound : n.sounds) {
        if (sound.step == step) PlayBattleSound(sound.id);
    }
    if (step == 0 && n.action == ACT_STAND_C_DIR) {
        SetThrow(fighter, THROW_RANGE, 0, EVT_THROW);  // the throw is tried on this one frame only
    }
    if (step == 0 && n.action == ACT_DASH_A) {
        SetStocks(fighter, 0, 0, 1, 1);
    }
}

void DeclareMotion(Fighter* fighter, const ActionBlock* action, const PimNormal& n) {
    const bool first = action->step == 0 && action->tick == 0;
    const int16_t dx = static_cast<int16_t>(fighter->facing * n.dx);
    switch (n.motion) {
        case NORMAL_STOP:
            DeclareStop(fighter);
            break;
        case NORMAL_STEP:
            if (action->step <= n.motionSteps[0]) {
                SetMotion(fighter, dx, 0, 1, 0, MOTION_STEP);
            } else {
                DeclareStop(fighter);
            }
            break;
        case NORMAL_SLIDE:
            if (action->tick == 0 && (action->step == n.motionSteps[0] || action->step == n.motionSteps[1])) {
                SetMotion(fighter, dx, 0, n.slidePercent, 0, MOTION_SLIDE);
            } else if (!MotionRuns(fighter)) {
                DeclareStop(fighter);
            }
            break;
        case NORMAL_HOP:
            if (first) {
                SetMotion(fighter, dx, n.dy, 0, n.accel, MOTION_BALLISTIC);
            } else if (!MotionRuns(fighter)) {
                DeclareStop(fighter);
            }
            break;
        case NORMAL_FLIGHT_HOP:
            if (first) {
                SetMotion(fighter, dx, n.dy, 0, n.accel, MOTION_BALLISTIC);
                break;
            }
            [[fallthrough]];
        case NORMAL_FLIGHT: {
            const int32_t kind = fighter->motion.kind;
            FatalCheck(kind != MOTION_BALLISTIC && kind != MOTION_BALLISTIC_PUSH);
            break;
        }
    }
}

void DeclarePosture(Fighter* fighter, const ActionBlock* action, const PimNormal& n) {
    switch (n.posture) {
        case NORMAL_STANDING:
            PostureStanding(fighter);
            break;
        case NORMAL_CROUCHING:
            PostureCrouching(fighter);
            break;
        case NORMAL_AIRBORNE:
            PostureAirborne(fighter);
            break;
        case NORMAL_HOPPING:
            if (fighter->motion.kind == MOTION_BALLISTIC) {
                PostureAirborne(fighter);
            } else if (action->step == 5) {
                PostureCrouching(fighter);
            } else {
                PostureStanding(fighter);
            }
            break;
    }
}

int32_t ActiveFlags(const ActionBlock* action, const PimNormal& n) {
    for (int i = 0; i < n.activeCount; ++i) {
        if (action->step >= n.active[i].first && action->step <= n.active[i].last) return n.active[i].flags;
    }
    return 0;
}

void RunNormal(Fighter* fighter, ActionBlock* action, const PimNormal& n) {
    const bool air = n.posture == NORMAL_AIRBORNE;
    if (air && !MotionRuns(fighter)) {
        PimLandFromAir(fighter);
        return;
    }
    if (action->tick == 0) DeclareCues(fighter, action, n);
    DeclareMotion(fighter, action, n);
    DeclarePosture(fighter, action, n);
    const ScriptStep& step = ScriptStepAt(*n.script, action->step);
    SetSprite(fighter, 0, step.sprite, PRIORITY, step.box);
    SetAttackFlags(fighter, ActiveFlags(action, n));
    const int16_t counterHit = action->step < n.counterHitBelow ? 1 : 0;
    if (air) {
        SetDefense(fighter, 0, 1, 0, counterHit, 0, 0);
    } else {
        SetDefense(fighter, 0, 0, 1, counterHit, 0, 0);
    }
    if (OnLastTick(*n.script, action->step, action->tick)) {
        if (n.endAction == ACT_AIRBORNE) {
            WindowAir(fighter);
            RequestActionB(ACT_AIRBORNE, fighter);
        } else {
            WindowAll(fighter);
            RequestAction(n.endAction, fighter);
        }
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(*n.script, &action->step, &action->tick);
}

void RunNormalOf(Fighter* fighter, ActionBlock* action) {
    const PimNormal* n = PimNormalFor(action->current);
    if (n == nullptr) {
        FatalCheck(1);
        return;
    }
    RunNormal(fighter, action, *n);
}

// 78 is stand C with a throw on its first frame.
constexpr PimNormal StandCWithThrow() {
    PimNormal n = NORMALS[2];
    n.action = ACT_STAND_C_DIR;
    return n;
}
constexpr PimNormal STAND_C_DIR = StandCWithThrow();

}  // namespace

void PimSetReactions(Fighter* fighter, PimReaction stand, PimReaction crouch, PimReaction air) {
    SetAttackReactions(fighter, stand.kind, stand.knockX, stand.knockY, stand.length, crouch.kind,
                       crouch.knockX, crouch.knockY, crouch.length, air.kind, air.knockX, air.knockY,
                       air.length);
}

const PimNormal* PimNormalFor(int32_t action) {
    if (action == ACT_STAND_C_DIR) return &STAND_C_DIR;
    for (const PimNormal& n : NORMALS) {
        if (n.action == action) return &n;
    }
    return nullptr;
}

void PimStandA(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimStandB(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimStandC(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimCrouchA(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimCrouchB(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimCrouchC(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimAirA(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimAirB(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimAirC(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimDashA(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimDashB(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimDashC(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimForwardA(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimDownForwardC(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimForwardB(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
void PimAirDownB(Fighter* fighter, ActionBlock* action) {
    RunNormalOf(fighter, action);
}
