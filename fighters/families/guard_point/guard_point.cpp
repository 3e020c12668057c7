#include "fighters/families/guard_point/guard_point.h"

namespace {

constexpr int32_t STANCE_PRIORITY = 4;
constexpr int32_t LANDING_PRIORITY = 3;
constexpr int32_t STANCE_SOUND = 35;
constexpr int32_t LANDING_DUST = 3;
constexpr int16_t PARRY_SLIDE = 50;  // 5 pixels a frame, slowed to 90 % each frame
constexpr int16_t PARRY_SLIDE_DECAY = 90;
constexpr int16_t PARRY_DRIFT = 10;  // a pixel a frame once the slide has ended
constexpr int16_t AIR_PARRY_DRIFT = 5;
constexpr int16_t AIR_PARRY_GRAVITY = 5;
constexpr uint16_t PARRY_THROW_PROOF = 20;
constexpr int32_t VARIANT_FALL = 2;
// The parry ends once its count (the absorbed attack's reaction length, then one a frame)
// reaches this.
constexpr int32_t PARRY_END = 26;
// The landing of 44 lasts this many frames.
constexpr int32_t GUARD_POINT_LANDING_FRAMES = 20;

// Only the specials, gauge specials and super may cut a parry short.
constexpr SlotValues WINDOW_PARRY = OpenSlots({CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER});

void ParryWindow(Fighter* fighter) {
    SetCancelWindow(&fighter->cancelWindow, WINDOW_PARRY);
}

// A wall stops the parry's slide; only a hit from the attacker's own body pushes it back there.
int16_t PushOnlyForABody(uint8_t flag) {
    return flag == 0 ? 1 : 0;
}

int16_t AwayFromTheBlow(const Fighter* fighter, int16_t speed) {
    return static_cast<int16_t>(Sign(fighter->knockbackX) * speed);
}

// The stance's guard: absorbing up to its last guard step, then open to counter hits. Air throws
// always miss; ground throws take it.
void DeclareStanceDefence(Fighter* fighter, const ActionBlock* action, const GuardPointTable& table) {
    const bool guards = action->step <= table.lastGuardStep;
    SetDefense(fighter, 0, 0, 1, guards ? 0 : 1, guards ? static_cast<uint32_t>(GUARDF_POINT) : 0u, 0);
}

// The parries keep the guard point on and cannot be thrown.
void DeclareParryDefence(Fighter* fighter) {
    SetDefense(fighter, 0, PARRY_THROW_PROOF, PARRY_THROW_PROOF, 0, GUARDF_POINT, 1);
}

void StanceCues(Fighter* fighter, const ActionBlock* action, const GuardPointTable& table) {
    if (action->step == 0 && action->tick == 0) {
        RequestVoiceRoll(fighter, table.stanceVoice);
        PlayBattleSound(STANCE_SOUND);
    }
}

// The frame an absorbed blow shows, as the parry starts at once: its count is the blow's reaction
// length, which the engine left in reactionFrames.
void StartParry(Fighter* fighter, Picture picture, int32_t parry) {
    ShowPicture(fighter, picture, STANCE_PRIORITY);
    ParryWindow(fighter);
    SetAttackFlags(fighter, 0);
    DeclareParryDefence(fighter);
    SetAction(parry, fighter);
}

// A parry's frame: its picture by the count, the guard point still on, throw-proof; then the
// count goes on, and the window stays open for the specials until it reaches PARRY_END (a count
// that starts beyond it ends the parry at once rather than never). True when the parry ends.
bool ParryFrame(Fighter* fighter, const CycleImage& picture) {
    ShowPicture(fighter, CycleAt(picture, fighter->reactionFrames), STANCE_PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareParryDefence(fighter);
    fighter->reactionFrames += 1;
    const bool ends = fighter->reactionFrames >= PARRY_END;
    if (!ends) ParryWindow(fighter);
    return ends;
}

}  // namespace

void GuardPointAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GuardPointTable& table = *design.guardPoint;
    StanceCues(fighter, action, table);
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, table.stance, action->step, STANCE_PRIORITY);
    EndOrClear(fighter, OnLastTick(table.stance, action->step, action->tick));
    SetAttackFlags(fighter, 0);
    DeclareStanceDefence(fighter, action, table);
    AdvanceScript(table.stance, &action->step, &action->tick);
}

// In flight the jump's arc goes on; on the floor the landing counts its frames in locals[0] and
// shows the picture of the stance's tick as it was when the fighter landed.
void GuardPointAirAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GuardPointTable& table = *design.guardPoint;
    if (MotionRuns(fighter)) {
        StanceCues(fighter, action, table);
        PostureAirborne(fighter);
        ShowStep(fighter, table.airStance, action->step, STANCE_PRIORITY);
        WindowCleared(fighter);
        SetAttackFlags(fighter, 0);
        DeclareStanceDefence(fighter, action, table);
        AdvanceScript(table.airStance, &action->step, &action->tick);
        return;
    }
    int32_t& landing = action->locals[0];
    if (landing == 0) {
        SpawnEffect(LANDING_DUST, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(table.airLandingSound);
    }
    DeclareStill(fighter, false, CycleAt(table.airLanding, action->tick), FREE, LANDING_PRIORITY);
    landing += 1;
    EndOrClear(fighter, landing == GUARD_POINT_LANDING_FRAMES);
}

void GuardPointReaction(Fighter* fighter, uint8_t flag, const CommonFighter& design) {
    const GuardPointTable& table = *design.guardPoint;
    SetMotion(fighter, AwayFromTheBlow(fighter, PARRY_SLIDE), 0, PARRY_SLIDE_DECAY, PushOnlyForABody(flag),
              MOTION_DECAY_PUSH);
    PostureStanding(fighter);
    StartParry(fighter, table.absorb, ACT_GUARD_POINT_PARRY);
}

void GuardPointParryAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GuardPointTable& table = *design.guardPoint;
    if (!MotionRuns(fighter)) SetMotion(fighter, AwayFromTheBlow(fighter, PARRY_DRIFT), 0, 1, 0, MOTION_STEP);
    PostureStanding(fighter);
    if (ParryFrame(fighter, table.parry)) {
        DeclareStop(fighter);
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    }
}

void GuardPointAirReaction(Fighter* fighter, uint8_t flag, const CommonFighter& design) {
    const GuardPointTable& table = *design.guardPoint;
    DeclareStocks(fighter, table.airAbsorbStocks);
    SetMotion(fighter, AwayFromTheBlow(fighter, AIR_PARRY_DRIFT), table.airAbsorbRise, PushOnlyForABody(flag),
              AIR_PARRY_GRAVITY, MOTION_BALLISTIC_PUSH);
    PostureAirborne(fighter);
    StartParry(fighter, table.airAbsorb, ACT_GUARD_POINT_AIR_PARRY);
}

// The landing ends the air parry at once, whatever its count.
void GuardPointAirParryAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const GuardPointTable& table = *design.guardPoint;
    if (!MotionRuns(fighter)) {
        DeclareStill(fighter, false, table.airParryLanding, FREE, LANDING_PRIORITY);
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
        return;
    }
    PostureAirborne(fighter);
    if (ParryFrame(fighter, table.airParry)) {
        WindowAir(fighter);
        action->variant = VARIANT_FALL;
        RequestActionB(ACT_AIRBORNE, fighter);
    }
}
