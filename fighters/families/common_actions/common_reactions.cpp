/*
 * Turns the engine's guard, hit, launch, throw and throw-clash events into the first frame of each
 * reaction. Every routine reads the ReactionTable of the fighter's current form, requests a voice,
 * sets the knock-back motion, posture and pose, and ends through Close, which clears the cancel
 * window, may open the follow-up slot, drops attack flags, sets defence and switches action. The
 * throw instead hands its declarations to StartThrow. Hit and launch events carry their variant in
 * the event number and store it in action.variant.
 */
#include "fighters/families/common_actions/common_reactions.h"

#include <cstdlib>

#include "fighters/families/common_actions/launch_recovery.h"
#include "fighters/toolkit/throws.h"

// Rows are indexed by event - EVT_LAUNCH_0, one for each of the 17 launch events LaunchReaction
// accepts.
const LaunchShape LAUNCH_SHAPES[17] = {
    {4, 10, -22, 5, LAUNCH_A},  {2, 5, -17, 5, LAUNCH_A},  {3, 2, -22, 7, LAUNCH_B},
    {16, 2, -7, 1, LAUNCH_C},   {4, 40, -18, 5, LAUNCH_D}, {4, 40, -18, 5, LAUNCH_D},
    {4, -10, -22, 5, LAUNCH_A}, {12, 5, -11, 5, LAUNCH_E}, {16, 0, 0, 0, LAUNCH_C},
    {4, 10, 55, 5, LAUNCH_F},   {4, 10, 55, 5, LAUNCH_F},  {4, 2, 110, 5, LAUNCH_F},
    {12, 3, -50, 5, LAUNCH_A},  {4, 0, -22, 5, LAUNCH_A},  {20, 1, -110, 5, LAUNCH_A},
    {4, 0, -22, 5, LAUNCH_A},   {99, 0, -11, 1, LAUNCH_A},
};

namespace {

constexpr int32_t GUARD_PRIORITY = 4;
constexpr int32_t HIT_PRIORITY = 2;
constexpr int32_t THROW_PRIORITY = 3;
// Launch variants handled apart: 6 never pushes at a stage edge, 8 stops instead of flying, and 15
// shows its pose with camera focus 1.
constexpr int32_t VARIANT_NO_PUSH = 6;
constexpr int32_t VARIANT_HANG = 8;
constexpr int32_t VARIANT_FOLLOWED = 15;
constexpr int32_t VICTIM_DISTANCE = 450;

// The entry for the current form is dereferenced without a check, so it must be set.
const ReactionTable& Table(const Fighter* fighter, const CommonFighter& design) {
    return *design.reactions[FormOf(fighter, design)];
}

// Computed in 32 bits, then narrowed; the division truncates toward zero, so 150 at 25 percent
// gives 37 and -150 gives -37.
int16_t Scaled(int32_t value, int32_t factor) {
    return static_cast<int16_t>(value * factor / 100);
}

// Knock-back 300 gives band 0, 301 to 500 band 1, and 501 and up band 2, an index into the three
// voices of each band array.
int KnockBand(int32_t magnitude) {
    if (magnitude <= 300) return 0;
    return magnitude <= 500 ? 1 : 2;
}

// A knock-back from a fighter's blow pushes at a stage edge; one from an object never does.
int16_t WallPush(uint8_t flag) {
    return flag == 0 ? 1 : 0;
}

void ShowPose(Fighter* fighter, Picture pose, int32_t priority, uint8_t cameraFocus = 0) {
    ShowPicture(fighter, pose, priority, cameraFocus);
}

// The closing declarations of every reaction, with slot 20 open for one frame where asked.
void Close(Fighter* fighter, bool followUp, uint16_t strike, uint16_t throwFrames, uint32_t guardFlags,
           uint8_t tapDefend, int32_t action) {
    WindowCleared(fighter);
    if (followUp) WindowFollowUp(fighter);
    SetAttackFlags(fighter, 0);
    // Every caller passes strike 0 and throw value 20, which fills both throw arguments.
    SetDefense(fighter, strike, throwFrames, throwFrames, 0, guardFlags, tapDefend);
    SetAction(action, fighter);
}

void GroundGuard(Fighter* fighter, uint8_t flag, const ReactionTable& table, bool crouching) {
    RequestVoiceRoll(fighter, table.guardVoice);
    // A decaying push of a quarter of the knock-back: knockbackX 400 gives 100 at decay 90.
    SetMotion(fighter, Scaled(fighter->knockbackX, 25), 0, 90, WallPush(flag), MOTION_DECAY_PUSH);
    SetPosture(fighter, 0, crouching ? 1 : 0, 1);
    ShowPose(fighter, crouching ? table.guardCrouch : table.guardStand, GUARD_PRIORITY);
    Close(fighter, true, 0, 20, crouching ? GUARDF_CROUCH : GUARDF_STAND, 1,
          crouching ? ACT_GUARD_CROUCH_STUN : ACT_GUARD_STAND_STUN);
}

}  // namespace

void GuardStandReaction(Fighter* fighter, uint8_t flag, const CommonFighter& design) {
    GroundGuard(fighter, flag, Table(fighter, design), false);
}

void GuardCrouchReaction(Fighter* fighter, uint8_t flag, const CommonFighter& design) {
    GroundGuard(fighter, flag, Table(fighter, design), true);
}

void GuardAirReaction(Fighter* fighter, uint8_t flag, const CommonFighter& design) {
    const ReactionTable& table = Table(fighter, design);
    const uint8_t* stocks = table.airGuardStocks;
    SetStocks(fighter, stocks[0], stocks[1], stocks[2], stocks[3]);
    RequestVoiceRoll(fighter, table.airGuardVoice);
    // A ballistic flight of a tenth of the knock-back sideways (400 gives 40), plus the table's
    // rise.
    SetMotion(fighter, Scaled(fighter->knockbackX, 10), table.airGuardRise, WallPush(flag), 5,
              MOTION_BALLISTIC_PUSH);
    SetPosture(fighter, 1, 0, 1);
    ShowPose(fighter, table.guardAir, GUARD_PRIORITY);
    Close(fighter, table.airGuardOpensFollowUp, 0, 20, GUARDF_STAND | GUARDF_CROUCH, 1, ACT_GUARD_AIR_STUN);
}

void HitReaction(Fighter* fighter, int32_t event, uint8_t flag, const CommonFighter& design) {
    const ReactionTable& table = Table(fighter, design);
    if (event < EVT_HIT_0 || event > EVT_HIT_5) {
        Unreachable();
        return;
    }
    const int32_t kx = fighter->knockbackX;
    RequestVoiceRoll(fighter, table.hitVoices[KnockBand(std::abs(kx))]);
    const int32_t variant = event - EVT_HIT_0;
    fighter->action.variant = variant;
    // Variants 0-2 push away from the attacker, 3 stays put, 4 and 5 pull toward it.
    int32_t factor = 25;
    int16_t decay = 90;
    int16_t push = WallPush(flag);
    int pose = variant == 1 ? 1 : 0;
    // Variant 3 keeps 2 percent with no decay (400 gives 8); variants 4 and 5 use -15 percent
    // without a wall push (400 gives -60).
    if (variant == 3) {
        factor = 2;
        decay = 0;
    } else if (variant >= 4) {
        factor = -15;
        push = 0;
    }
    // Variants 2 and 5 crouch and show pose H2; variant 1 shows H1, and the rest show H0.
    const bool crouching = variant == 2 || variant == 5;
    if (crouching) pose = 2;
    SetMotion(fighter, Scaled(kx, factor), 0, decay, push, MOTION_DECAY_PUSH);
    SetPosture(fighter, 0, crouching ? 1 : 0, 1);
    ShowPose(fighter, table.hitPoses[pose], HIT_PRIORITY);
    Close(fighter, false, 0, 20, 0, 0, ACT_HIT_STUN);
}

void LaunchReaction(Fighter* fighter, int32_t event, uint8_t flag, const CommonFighter& design) {
    const ReactionTable& table = Table(fighter, design);
    if (event < EVT_LAUNCH_0 || event > EVT_LAUNCH_16) {
        Unreachable();
        return;
    }
    const bool knockedOut = fighter->koState == 1;
    const int32_t mx = std::abs(fighter->knockbackX);
    const int32_t ky = fighter->knockbackY;
    RequestVoiceRoll(fighter, knockedOut ? table.knockOutVoice : table.launchVoices[KnockBand(mx)]);
    const int32_t variant = event - EVT_LAUNCH_0;
    const LaunchShape& shape = LAUNCH_SHAPES[variant];
    fighter->action.variant = variant;
    // The lock grows with the sideways strength: variant 0 (factor 4) at knock-back 400 gives
    // 400*4/100+3 = 19.
    fighter->reactionWork[LOCK] = mx * shape.lockFactor / 100 + 3;
    if (variant == VARIANT_HANG) {
        DeclareStop(fighter);
    } else {
        // A table's launchDy replaces the shape's vertical factor; with knockbackY 200, variant 0
        // gets 200*10/100 = 20 and 200*-22/100 = -44.
        const int16_t dy = table.launchDy != nullptr ? table.launchDy[variant] : shape.dyFactor;
        const int16_t push = variant == VARIANT_NO_PUSH ? 0 : WallPush(flag);
        SetMotion(fighter, Scaled(ky, shape.dxFactor), Scaled(std::abs(ky), dy), push, shape.accel,
                  MOTION_BALLISTIC_PUSH);
    }
    ShowPose(fighter, table.launchPoses[shape.pose], HIT_PRIORITY, variant == VARIANT_FOLLOWED ? 1 : 0);
    SetPosture(fighter, 1, 0, 1);
    // A knock-out keeps the follow-up slot shut and has its own voice.
    Close(fighter, !knockedOut, 0, 20, 0, 0, ACT_LAUNCHED);
}

void ThrowReaction(Fighter* fighter, const CommonFighter& design) {
    const ReactionTable& table = Table(fighter, design);
    RequestVoiceRoll(fighter, table.throwVoice);
    // No Close here: StartThrow gets the wall limit, the thrower image, the action and the victim
    // placed 450 ahead.
    StartThrow(fighter, ThrowStart{.wallLimit = THROW_WALL_LIMIT,
                                   .picture = table.thrower,
                                   .priority = THROW_PRIORITY,
                                   .action = ACT_THROW,
                                   .escapable = true,
                                   .victim = {.ahead = VICTIM_DISTANCE, .airborne = table.victimAirborne}});
}

void ThrowClashReaction(Fighter* fighter, const CommonFighter& design) {
    const ReactionTable& table = Table(fighter, design);
    DeclareStop(fighter);
    SetPosture(fighter, 1, 0, 1);
    ShowPose(fighter, table.throwClash, THROW_PRIORITY);
    Close(fighter, false, 0, 20, 0, 0, ACT_THROW_ESCAPE);
}
