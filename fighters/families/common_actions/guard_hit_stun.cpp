/*
 * Runs the guard, guard-stun, air-guard and hit-stun actions one frame per call, reading the
 * StunTable of the fighter's current form. Each frame sets posture, pose, attack flags, defence
 * and the cancel window, then either holds or ends by requesting the next action. Stun lengths and
 * pose phases all come from the absolute knock-back |kX|, so a harder push stuns longer; once no
 * motion is set, the fighter keeps drifting with the knock-back's sign. The guard stun counts in
 * fighter->reactionFrames, the guards and air stun in the action tick, and the hit stun in the
 * step or in locals[0].
 */
#include "fighters/families/common_actions/guard_hit_stun.h"

#include <cstdlib>

namespace {

constexpr int32_t GUARD_PRIORITY = 4;
constexpr int32_t LANDING_PRIORITY = 3;
constexpr int32_t HIT_PRIORITY = 2;
constexpr int32_t TAP_WINDOW_CLOSED = 255;
// Alternating later poses switch between their own image and the next one every 5 frames.
constexpr int32_t ALTERNATE_EVERY = 5;
constexpr int32_t AIR_STUN_VARIANT = 2;
// Index in action->locals that holds the hit count when hitCountInLocal is set.
constexpr int32_t LOCAL_HIT_COUNT = 0;
// The hit stun's phase limits: |kX| x L / divisor + 2, for three or for five phases.
constexpr int32_t THREE_PHASE_DIVISORS[] = {300, 150};
constexpr int32_t FIVE_PHASE_DIVISORS[] = {500, 400, 300, 200};

const StunTable& Table(const Fighter* fighter, const CommonFighter& design) {
    return *design.stun[FormOf(fighter, design)];
}

// Adds k to both the sprite and the box number, so a single offset picks the matching pair.
Picture Offset(Picture image, int32_t k) {
    return Picture{static_cast<uint16_t>(image.sprite + k), static_cast<uint16_t>(image.box + k)};
}

void ShowPose(Fighter* fighter, Picture image, int32_t priority) {
    ShowPicture(fighter, image, priority);
}

// The later guard pose of gak steps every 5 frames from the frame after the first pose.
Picture GuardPose(Picture first, Picture later, const StunTable& table, int32_t frame) {
    // The frame counts from 1. With guardFirstFrames 2, frames 1 and 2 show first, frames 3 to 5
    // show later, 6 to 10 show later + 1, and from 11 the plain later pose comes back.
    if (frame <= table.guardFirstFrames) return first;
    return table.guardLaterAlternates ? Offset(later, ((frame - 1) / ALTERNATE_EVERY) % 2) : later;
}

void Guard(Fighter* fighter, ActionBlock* action, bool crouching, Picture image, uint32_t guardFlags) {
    // The tick is raised here, after the callers passed tick + 1 to GuardPose, so the pose and the
    // counter agree on the same frame.
    action->tick += 1;
    DeclareStop(fighter);
    SetPosture(fighter, 0, crouching ? 1 : 0, 1);
    ShowPose(fighter, image, GUARD_PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, guardFlags, 0);
    WindowAll(fighter);
}

// After the reaction's knock-back has run out, the fighter drifts on by `step` units a frame.
void DeclareDrift(Fighter* fighter, int32_t step) {
    if (fighter->motion.kind != MOTION_UNSET) return;
    // Only the knock-back's sign is kept: kX -300 with step 10 gives -10 a frame. Nothing is
    // declared while a motion is already set.
    const int32_t dx = fighter->knockbackX * step / std::abs(fighter->knockbackX);
    SetMotion(fighter, static_cast<int16_t>(dx), 0, 1, 0, MOTION_STEP);
}

// The stun lengths by the knock-back: guard D = |kX| x 4 / 100 + 2, hit H = |kX| x L / 100 + 3.
int32_t GuardStunFrames(const Fighter* fighter) {
    // Example: kX 250 gives 250 x 4 / 100 + 2 = 12 frames.
    return std::abs(fighter->knockbackX) * 4 / 100 + 2;
}

int32_t HitStunFrames(const Fighter* fighter, int32_t row) {
    // Row 3 uses factor 16 and the others use 4, so for the same knock-back its proportional part
    // is four times as long.
    return std::abs(fighter->knockbackX) * HIT_STUN_FACTOR[row] / 100 + 3;
}

// The hit stun's phase for the tested count m.
int32_t HitStunPhase(const Fighter* fighter, int32_t row, int32_t phases, int32_t m) {
    // The phase is the first one whose limit scaled / divisor + 2 is above m, otherwise the last.
    // With three phases, kX 300 and factor 4, scaled is 1200 and the limits are 6 and 10: m 0 to 5
    // gives phase 0, 6 to 9 gives phase 1, 10 and on gives phase 2, against H = 15.
    const int32_t* divisors = phases == 5 ? FIVE_PHASE_DIVISORS : THREE_PHASE_DIVISORS;
    const int32_t scaled = std::abs(fighter->knockbackX) * HIT_STUN_FACTOR[row];
    for (int32_t phase = 0; phase < phases - 1; ++phase) {
        if (m < scaled / divisors[phase] + 2) return phase;
    }
    return phases - 1;
}

void GuardStun(Fighter* fighter, bool crouching, Picture base, const StunTable& table, uint32_t guardFlags,
               int32_t next) {
    FatalCheck(fighter->tapDefendGuard != TAP_WINDOW_CLOSED);
    DeclareDrift(fighter, 10);
    // c is raised before use, so the first frame runs with c = 1.
    const int32_t c = ++fighter->reactionFrames;
    const int32_t d = GuardStunFrames(fighter);
    int32_t offset = 0;
    // With D = 12, BY_COUNT gives offset 0 for c 1 to 2, 1 for 3 to 5, 2 for 6 to 8, 3 for 9 to
    // 11, and 4 only at c = 12. BY_COUNT_BEFORE stays between 0 and 3.
    if (table.stunPose == STUN_POSE_BY_COUNT) offset = 4 * c / d;
    if (table.stunPose == STUN_POSE_BY_COUNT_BEFORE) offset = 4 * (c - 1) / d;
    SetPosture(fighter, 0, crouching ? 1 : 0, 1);
    ShowPose(fighter, Offset(base, offset), GUARD_PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 20, 20, 0, guardFlags, 1);
    // On frame D the stun stops, opens every slot and requests `next` (stand or crouch). Before
    // that, only the follow-up window is open.
    if (c >= d) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
        WindowAll(fighter);
        RequestAction(next, fighter);
    } else {
        WindowFollowUp(fighter);
    }
}

}  // namespace

void GuardStandAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const StunTable& table = Table(fighter, design);
    const Picture image = GuardPose(table.guardStandFirst, table.guardStandLater, table, action->tick + 1);
    Guard(fighter, action, false, image, GUARDF_STAND);
}

void GuardCrouchAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const StunTable& table = Table(fighter, design);
    const Picture image = GuardPose(table.guardCrouchFirst, table.guardCrouchLater, table, action->tick + 1);
    Guard(fighter, action, true, image, GUARDF_CROUCH);
}

void GuardStandStunAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const StunTable& table = Table(fighter, design);
    GuardStun(fighter, false, table.guardStandStun, table, GUARDF_STAND, ACT_STAND);
}

void GuardCrouchStunAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const StunTable& table = Table(fighter, design);
    GuardStun(fighter, true, table.guardCrouchStun, table, GUARDF_CROUCH, ACT_CROUCH);
}

void GuardAirAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const StunTable& table = Table(fighter, design);
    const int32_t frame = ++action->tick;
    SetAttackFlags(fighter, 0);
    // A frame with no motion set is taken as the landing: effect, sound and landing pose, then
    // ACT_LAND on that same frame.
    if (fighter->motion.kind == MOTION_UNSET) {
        SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(table.airLandingSound);
        DeclareStop(fighter);
        SetPosture(fighter, 0, 0, 1);
        ShowPose(fighter, table.airLanding, LANDING_PRIORITY);
        SetDefense(fighter, 0, 0, 1, 0, 0, 0);
        WindowAll(fighter);
        RequestAction(ACT_LAND, fighter);
        return;
    }
    Picture image = table.airFirst;
    // airFirstFrames 0 keeps the first pose for the whole guard. Otherwise the later pose
    // alternates in the same way as in GuardPose.
    if (table.airFirstFrames > 0 && frame > table.airFirstFrames) {
        image = table.airLaterAlternates ? Offset(table.airLater, ((frame - 1) / ALTERNATE_EVERY) % 2)
                                         : table.airLater;
    }
    SetPosture(fighter, 1, 0, 1);
    ShowPose(fighter, image, GUARD_PRIORITY);
    SetDefense(fighter, 0, 1, 0, 0, GUARDF_STAND | GUARDF_CROUCH, 0);
    WindowAir(fighter);
}

void GuardAirStunAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const StunTable& table = Table(fighter, design);
    FatalCheck(fighter->tapDefendGuard != TAP_WINDOW_CLOSED);
    const int32_t t = ++action->tick;
    const int32_t d = GuardStunFrames(fighter);
    // Landing ends the stun, yet the pose, attack flags and defence below are still set for this
    // frame.
    if (fighter->motion.kind == MOTION_UNSET) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
        SetPosture(fighter, 0, 0, 1);
        WindowAll(fighter);
        RequestAction(ACT_LAND, fighter);
    } else {
        SetPosture(fighter, 1, 0, 1);
        // At t = D in the air, the block's variant is set to 2 before RequestActionB passes
        // control to ACT_AIRBORNE.
        if (t >= d) {
            SetNeutral(fighter, 1);
            WindowAir(fighter);
            action->variant = AIR_STUN_VARIANT;
            RequestActionB(ACT_AIRBORNE, fighter);
        } else if (table.airStunOpensFollowUp) {
            WindowFollowUp(fighter);
        } else {
            WindowClosed(fighter);
        }
    }
    int32_t offset = 0;
    if (table.airStunPose == AIR_STUN_POSE_BY_COUNT) offset = 4 * t / d;
    // The denominator is D + 1, so for t up to D the offset stays at most 3: D = 12 gives 4 x 12 /
    // 13 = 3.
    if (table.airStunPose == AIR_STUN_POSE_BY_COUNT_SLOW)
        offset = 4 * t / (std::abs(fighter->knockbackX) * 4 / 100 + 3);
    ShowPose(fighter, Offset(table.airStun, offset), GUARD_PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 20, 20, 0, GUARDF_STAND | GUARDF_CROUCH, 1);
}

void HitStunAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const StunTable& table = Table(fighter, design);
    int32_t row = action->variant;
    // An out-of-range variant is reported, then read as row 0 so the row tables are still indexed
    // inside their bounds.
    if (row < 0 || row >= HIT_STUN_ROWS) {
        Unreachable();
        row = 0;
    }
    DeclareDrift(fighter, 1);
    // count is a reference, so raising it updates the step or locals[0] that carries over between
    // frames.
    int32_t& count = table.hitCountInLocal ? action->locals[LOCAL_HIT_COUNT] : action->step;
    int32_t m = count;
    count += 1;
    // m is the count before the raise unless hitCountsFirst is set. n, after the raise, decides
    // the end: with H = 15 the stun is over on the 15th call.
    if (table.hitCountsFirst) m = count;
    const int32_t n = count;
    const uint8_t crouching = HIT_STUN_CROUCHING[row];
    SetPosture(fighter, 0, crouching, 1);
    ShowPose(fighter, table.hitPoses.rows[row][HitStunPhase(fighter, row, table.hitPhases, m)], HIT_PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
    const bool over = n >= HitStunFrames(fighter, row);
    if (over) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
    }
    // Rows marked in HIT_STUN_CROUCHING (2 and 5) go back to the crouch, the others to the stand.
    EndOrClear(fighter, over, crouching ? ACT_CROUCH : ACT_STAND);
}
