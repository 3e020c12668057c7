// Pim's guard and hit reactions and the actions that follow them: guards, guard stuns, hit stun,
// knock-down, air recoveries, techs and the throw escape.
#include "fighters/pim/pim_reactions.h"

#include <algorithm>
#include <cstdlib>

#include "fighters/pim/pim.h"

namespace {

constexpr int32_t GUARD_PRIORITY = 4;
constexpr int32_t REACTION_PRIORITY = 2;
constexpr uint32_t GUARD_BOTH = GUARDF_STAND | GUARDF_CROUCH;
constexpr int32_t GUARD_SHOW_FIRST_TICKS = 5;
constexpr int32_t KNOCKDOWN_LYING_FRAMES = 25;
constexpr int32_t KNOCKDOWN_INVULNERABLE_AFTER = 20;
constexpr int32_t ESCAPE_GROUND_FRAMES = 5;

// The guard stuns' and hit stun's bound on their counter, from the knock-back.
int32_t GuardStunBound(const Fighter* fighter) {
    return std::abs(fighter->knockbackX) * 4 / 100 + 1;
}

void DeclareReactionDefence(Fighter* fighter) {
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
}

struct HitRow {
    uint8_t stunFactor;
    uint8_t crouching;
    uint16_t sprites[5];  // first, middle, last, and two pim never shows
    uint16_t boxes[5];
    int16_t knockPercent;
    int16_t param;
    bool wallPush;
};
constexpr HitRow HIT_ROWS[6] = {
    {4, 0, {79, 80, 81, 82, 83}, {85, 86, 87, 88, 89}, 25, 90, true},
    {4, 0, {84, 85, 86, 87, 88}, {90, 91, 92, 93, 94}, 25, 90, true},
    {4, 1, {89, 90, 91, 92, 93}, {95, 96, 97, 98, 99}, 25, 90, true},
    {16, 0, {79, 80, 81, 82, 83}, {85, 86, 87, 88, 89}, 2, 0, true},
    {4, 0, {79, 80, 81, 82, 83}, {85, 86, 87, 88, 89}, -15, 90, false},
    {4, 1, {89, 90, 91, 92, 93}, {95, 96, 97, 98, 99}, -15, 90, false},
};

const HitRow* HitRowOf(int32_t variant) {
    if (variant < 0 || variant > 5) {
        FatalCheck(1);
        return nullptr;
    }
    return &HIT_ROWS[variant];
}

void GuardStun(Fighter* fighter, bool crouching, PimPicture picture, uint32_t guard, int32_t next) {
    if (!MotionRuns(fighter)) {
        // Once the slide ends the defender keeps drifting back a pixel a frame.
        SetMotion(fighter, static_cast<int16_t>(10 * Sign(fighter->knockbackX)), 0, 1, 0, MOTION_STEP);
    }
    fighter->reactionFrames += 1;
    SetPosture(fighter, 0, crouching ? 1 : 0, 1);
    SetSprite(fighter, 0, picture.sprite, GUARD_PRIORITY, picture.box);
    SetAttackFlags(fighter, 0);
    const bool tapped = fighter->reactionWork[0] != 0;
    SetDefense(fighter, 0, 20, 20, 0, tapped ? 0 : guard, 1);
    if (fighter->reactionFrames > GuardStunBound(fighter)) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
        WindowAll(fighter);
        RequestAction(next, fighter);
    } else {
        WindowFollowUp(fighter);
    }
}

void GuardAction(Fighter* fighter, ActionBlock* action, bool crouching, PimPicture early, PimPicture later,
                 uint32_t guard) {
    DeclareStop(fighter);
    SetPosture(fighter, 0, crouching ? 1 : 0, 1);
    WindowAll(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, guard, 0);
    const PimPicture picture = action->tick <= GUARD_SHOW_FIRST_TICKS ? early : later;
    SetSprite(fighter, 0, picture.sprite, GUARD_PRIORITY, picture.box);
    action->tick += 1;
}

void GuardReaction(Fighter* fighter, uint8_t flag, bool crouching, PimPicture picture, uint32_t guard,
                   int32_t next) {
    SetMotion(fighter, PimPercentOf(fighter->knockbackX, 25), 0, 90, flag == 0 ? 1 : 0, MOTION_DECAY_PUSH);
    SetPosture(fighter, 0, crouching ? 1 : 0, 1);
    SetSprite(fighter, 0, picture.sprite, GUARD_PRIORITY, picture.box);
    SetAttackFlags(fighter, 0);
    WindowCleared(fighter);
    WindowFollowUp(fighter);
    SetDefense(fighter, 0, 20, 20, 0, guard, 1);
    SetAction(next, fighter);
}

void Tech(Fighter* fighter, ActionBlock* action, int16_t speed, bool forward) {
    if (action->tick == 0) {
        for (int i = 0; i < 10; ++i) SpawnEffect(19, fighter->facing, fighter->x, fighter->y);
        PushNotice(fighter, 3);
        PimRecoveryVoice(fighter);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * speed), 0, 20, 0, MOTION_STEPS);
        SetDefense(fighter, 15, 0, 1, 0, 0, 0);
    } else {
        SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    }
    action->tick += 1;
    PostureCrouching(fighter, 0);
    const int32_t term = action->tick / 3 % 8;
    const int32_t sprite = forward ? 103 + term : 110 - term;
    const int32_t box = (forward ? 114 : 124) + term;
    SetSprite(fighter, 0, static_cast<uint32_t>(sprite), 1, static_cast<uint16_t>(box));
    SetAttackFlags(fighter, 0);
    if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowCleared(fighter);
    }
}

struct AirRecoverRow {
    int16_t dx;
    int16_t dy;
    int16_t accel;
    PimPicture picture;
};
constexpr AirRecoverRow AIR_RECOVER_ROWS[4] = {
    {0, -228, 9, {42, 32}}, {46, -228, 9, {42, 39}}, {-46, -228, 9, {42, 52}}, {0, -114, 9, {45, 34}}};

}  // namespace

int16_t PimPercentOf(int32_t value, int32_t percent) {
    return static_cast<int16_t>(std::clamp<int32_t>(value * percent / 100, INT16_MIN, INT16_MAX));
}

void PimRecoveryVoice(Fighter* fighter) {
    RequestVoice(fighter, 6, 26 + GameRandom() % 3, 50);
}

void PimHitVoice(Fighter* fighter) {
    const int32_t kx = std::abs(fighter->knockbackX);
    int32_t voice;
    if (kx > 500) {
        voice = 23 + GameRandom() % 3;
    } else if (kx > 300) {
        voice = 18 + GameRandom() % 5;
    } else {
        voice = 16 + GameRandom() % 2;
    }
    RequestVoice(fighter, 9, voice, 50);
}

void PimGuardStandReaction(Fighter* fighter, uint8_t flag) {
    GuardReaction(fighter, flag, false, {74, 80}, GUARDF_STAND, ACT_GUARD_STAND_STUN);
}

void PimGuardCrouchReaction(Fighter* fighter, uint8_t flag) {
    GuardReaction(fighter, flag, true, {76, 82}, GUARDF_CROUCH, ACT_GUARD_CROUCH_STUN);
}

void PimGuardAirReaction(Fighter* fighter, uint8_t flag) {
    SetStocks(fighter, 2, 0, 1, 1);
    SetMotion(fighter, PimPercentOf(fighter->knockbackX, 10), -88, flag == 0 ? 1 : 0, 5,
              MOTION_BALLISTIC_PUSH);
    PostureAirborne(fighter);
    SetSprite(fighter, 0, 78, GUARD_PRIORITY, 84);
    SetAttackFlags(fighter, 0);
    WindowCleared(fighter);
    SetDefense(fighter, 0, 20, 20, 0, GUARD_BOTH, 1);
    SetAction(ACT_GUARD_AIR_STUN, fighter);
}

void PimGuardStand(Fighter* fighter, ActionBlock* action) {
    GuardAction(fighter, action, false, {72, 78}, {73, 79}, GUARDF_STAND);
}

void PimGuardCrouch(Fighter* fighter, ActionBlock* action) {
    GuardAction(fighter, action, true, {75, 81}, {76, 82}, GUARDF_CROUCH);
}

void PimGuardAir(Fighter* fighter, ActionBlock* action) {
    if (!MotionRuns(fighter)) {
        PimLandFromAir(fighter);
        return;
    }
    PostureAirborne(fighter);
    SetSprite(fighter, 0, 78, GUARD_PRIORITY, 84);
    WindowAir(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 1, 0, 0, GUARD_BOTH, 0);
}

void PimGuardStandStun(Fighter* fighter, ActionBlock* action) {
    GuardStun(fighter, false, {74, 80}, GUARDF_STAND, ACT_STAND);
}

void PimGuardCrouchStun(Fighter* fighter, ActionBlock* action) {
    GuardStun(fighter, true, {77, 83}, GUARDF_CROUCH, ACT_CROUCH);
}

void PimGuardAirStun(Fighter* fighter, ActionBlock* action) {
    action->tick += 1;
    SetSprite(fighter, 0, 78, GUARD_PRIORITY, 84);
    SetAttackFlags(fighter, 0);
    const bool tapped = fighter->reactionWork[0] != 0;
    SetDefense(fighter, 0, 20, 20, 0, tapped ? 0 : GUARD_BOTH, 1);
    if (!MotionRuns(fighter)) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
        PostureStanding(fighter);
        WindowAll(fighter);
        RequestAction(ACT_LAND, fighter);
        return;
    }
    PostureAirborne(fighter);
    if (action->tick > GuardStunBound(fighter)) {
        SetNeutral(fighter, 1);
        WindowAir(fighter);
        action->variant = 2;  // the air state's backward flip
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowClosed(fighter);
    }
}

void PimHitReaction(Fighter* fighter, int32_t event, uint8_t flag) {
    const int32_t variant = event - EVT_HIT_0;
    const HitRow* row = HitRowOf(variant);
    if (row == nullptr) return;
    PimHitVoice(fighter);
    fighter->action.variant = variant;
    const bool wallPush = row->wallPush && flag == 0;
    SetMotion(fighter, PimPercentOf(fighter->knockbackX, row->knockPercent), 0, row->param, wallPush ? 1 : 0,
              MOTION_DECAY_PUSH);
    SetPosture(fighter, 0, row->crouching, 1);
    SetSprite(fighter, 0, row->sprites[0], REACTION_PRIORITY, row->boxes[0]);
    SetAttackFlags(fighter, 0);
    WindowCleared(fighter);
    DeclareReactionDefence(fighter);
    SetAction(ACT_HIT_STUN, fighter);
}

void PimHitStun(Fighter* fighter, ActionBlock* action) {
    const HitRow* row = HitRowOf(action->variant);
    if (row == nullptr) row = &HIT_ROWS[0];
    if (!MotionRuns(fighter)) {
        SetMotion(fighter, static_cast<int16_t>(Sign(fighter->knockbackX)), 0, 1, 0, MOTION_STEP);
    }
    int32_t& frames = action->locals[0];
    frames += 1;
    SetPosture(fighter, 0, row->crouching, 1);
    SetAttackFlags(fighter, 0);
    const int32_t k = std::abs(fighter->knockbackX) * row->stunFactor;
    int sprite = 2;
    int box = 4;
    if (frames < k / 500 + 2) {
        sprite = 0;
        box = 0;
    } else if (frames < k / 400 + 2) {
        sprite = 0;
        box = 1;
    } else if (frames < k / 300 + 2) {
        sprite = 0;
        box = 2;
    } else if (frames < k / 100 + 2) {
        sprite = 1;
        box = 3;
    }
    SetSprite(fighter, 0, row->sprites[sprite], REACTION_PRIORITY, row->boxes[box]);
    DeclareReactionDefence(fighter);
    if (frames > k / 100 + 2) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
        WindowAll(fighter);
        RequestAction(row->crouching ? ACT_CROUCH : ACT_STAND, fighter);
    } else {
        WindowCleared(fighter);
    }
}

void PimKnockdown(Fighter* fighter, ActionBlock* action) {
    DeclareStop(fighter);
    SetAttackFlags(fighter, 0);
    if (action->step == 0) {
        action->tick += 1;
        PostureAirborne(fighter);
        SetSprite(fighter, 0, 99, REACTION_PRIORITY, 109);
        WindowCleared(fighter);
        SetDefense(fighter, action->tick > KNOCKDOWN_INVULNERABLE_AFTER ? 1 : 0, 20, 20, 0, 0, 0);
        if (!IsKnockedOut(fighter) && action->tick == KNOCKDOWN_LYING_FRAMES) {
            action->step = 1;
            action->tick = 0;
            SetNeutral(fighter, 1);
        }
        return;
    }
    static constexpr PimPicture GETTING_UP[3] = {{100, 110}, {39, 111}, {40, 112}};
    static constexpr ScriptStep GETTING_UP_STEPS[3] = {{5, 100, 110}, {5, 39, 111}, {5, 40, 112}};
    static constexpr FrameScript GETTING_UP_SCRIPT = MakeScript(GETTING_UP_STEPS);
    int32_t& subStep = action->locals[0];
    PostureStanding(fighter);
    const PimPicture picture = GETTING_UP[std::clamp<int32_t>(subStep, 0, 2)];
    SetSprite(fighter, 0, picture.sprite, REACTION_PRIORITY, picture.box);
    SetDefense(fighter, 1, 20, 20, 0, 0, 0);
    if (OnLastTick(GETTING_UP_SCRIPT, subStep, action->tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowCleared(fighter);
    }
    AdvanceScript(GETTING_UP_SCRIPT, &subStep, &action->tick);
}

void PimAirRecover(Fighter* fighter, ActionBlock* action) {
    if (action->variant < 0 || action->variant > 3) {
        FatalCheck(1);
        return;
    }
    const AirRecoverRow& row = AIR_RECOVER_ROWS[action->variant];
    SetStocks(fighter, 2, 0, 1, 1);
    for (int i = 0; i < 10; ++i) SpawnEffect(18, fighter->facing, fighter->x, Above(fighter, 640));
    PushNotice(fighter, 3);
    PimRecoveryVoice(fighter);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * row.dx), row.dy, 0, row.accel,
              MOTION_BALLISTIC);
    PostureAirborne(fighter);
    SetSprite(fighter, 0, row.picture.sprite, 3, row.picture.box);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 15, 20, 20, 0, 0, 0);
    RequestActionB(ACT_AIRBORNE, fighter);  // keeps the variant: the matching flip
}

void PimTechA(Fighter* fighter, ActionBlock* action) {
    Tech(fighter, action, 125, true);
}

void PimTechB(Fighter* fighter, ActionBlock* action) {
    Tech(fighter, action, -70, false);
}

void PimThrowClashReaction(Fighter* fighter) {
    DeclareStop(fighter);
    PostureAirborne(fighter);
    SetSprite(fighter, 0, 63, 3, 73);
    SetAttackFlags(fighter, 0);
    WindowCleared(fighter);
    DeclareReactionDefence(fighter);
    SetAction(ACT_THROW_ESCAPE, fighter);
}

void PimThrowEscape(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 0) {
        PushNotice(fighter, 3);
        PimRecoveryVoice(fighter);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -59), -30, 0, 3, MOTION_BALLISTIC);
    }
    const bool hopping = MotionRuns(fighter);
    if (hopping) {
        SetSprite(fighter, 0, 63, 1, 134);
        WindowCleared(fighter);
    } else {
        int32_t& groundFrames = action->locals[0];
        groundFrames += 1;
        DeclareStop(fighter);
        SetSprite(fighter, 0, 40, 3, 135);
        if (groundFrames == ESCAPE_GROUND_FRAMES) {
            WindowAll(fighter);
            RequestAction(ACT_STAND, fighter);
        } else {
            WindowCleared(fighter);
        }
    }
    action->tick += 1;
    SetPosture(fighter, hopping ? 1 : 0, 0, 1);
    SetAttackFlags(fighter, 0);
    DeclareReactionDefence(fighter);
}
