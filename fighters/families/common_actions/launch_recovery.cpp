/*
 * Plays a launched fighter frame by frame from the LaunchTable of its current form, with
 * action->step choosing flight, ground bounce or stagger, and action->variant holding the launch
 * kind. The kind can change mid-flight: a released hold and a second or high bounce become kind 0,
 * and a wall bounce becomes kind 2. The recovery lock in reactionWork[LOCK] counts down on flight
 * and stagger frames, and an air recovery or tech request is only honoured once it reaches 0.
 * Knockdown lies for a fixed count and then steps through get-up phases in locals[0]. Air
 * recoveries, techs and the throw escape set their motion on their first frame and run until it
 * stops or lands.
 */
#include "fighters/families/common_actions/launch_recovery.h"

#include <cstdlib>

#include "fighters/toolkit/launch_techs.h"

namespace {

constexpr int32_t PRIORITY = 2;
constexpr int32_t ROLL_PRIORITY = 1;
constexpr int32_t LANDED_PRIORITY = 3;
constexpr int32_t KIND_WALL_BOUNCE = 5;
constexpr int32_t KIND_STAGGER = 7;
constexpr int32_t KIND_HOLD = 8;
constexpr int32_t KIND_SECOND_BOUNCE = 10;
constexpr int32_t KIND_HIGH_BOUNCE = 11;
constexpr int32_t KIND_BOUNCED_BACK = 2;
constexpr int32_t STEP_FLIGHT = 0;
constexpr int32_t STEP_BOUNCE = 1;
constexpr int32_t STEP_STAGGER = 2;
constexpr int32_t STEP_GETTING_UP = 1;
constexpr int32_t LOCAL_PHASE = 0;
constexpr int32_t ROLL_FRAMES = 20;
constexpr int32_t TECH_B_LANDING_FRAMES = 5;
constexpr int32_t ESCAPE_LANDING_FRAMES = 4;
constexpr int16_t ESCAPE_DX = -59;
constexpr int16_t ESCAPE_DY = -35;
constexpr int16_t ESCAPE_ACCEL = 3;
constexpr int32_t RECOVERY_EFFECTS = 10;

// The design keeps one table pointer per form, and it is dereferenced without a check, so every
// form FormOf can return needs a launch table.
const LaunchTable& Table(const Fighter* fighter, const CommonFighter& design) {
    return *design.launch[FormOf(fighter, design)];
}

bool KnockedOut(const Fighter* fighter) {
    return fighter->koState == 1;
}

// Integer division truncates toward zero before narrowing to 16 bits; for example Scaled(-250, 3)
// is -750 / 100 = -7.
int16_t Scaled(int32_t value, int32_t factor, int32_t divisor = 100) {
    return static_cast<int16_t>(value * factor / divisor);
}

// dx follows the sign of knockbackY, while dy uses its magnitude, so only the factor sets dy's
// direction; with kY = -200, dxFactor 10 and dyFactor -22 this gives dx -20 and dy -44.
void Ballistic(Fighter* fighter, int32_t dxFactor, int32_t dyFactor, int16_t accel, int32_t divisor = 100) {
    const int32_t ky = fighter->knockbackY;
    SetMotion(fighter, Scaled(ky, dxFactor, divisor), Scaled(std::abs(ky), dyFactor, divisor), 0, accel,
              MOTION_BALLISTIC);
}

// A launch kind as the routines read it: its bounce and the fighter's poses.
struct FlightKind {
    LaunchBounce bounce;
    const Picture* poses;
};

// An out-of-range variant is reported and read as kind 0, so the table reads stay inside the 17
// kinds.
FlightKind KindOf(const LaunchTable& table, int32_t variant) {
    if (variant < 0 || variant >= LAUNCH_KINDS) {
        Unreachable();
        variant = 0;
    }
    return {table.bounces[variant], table.kinds[variant].poses};
}

void ShowPose(Fighter* fighter, const FlightKind& kind, Picture pose) {
    ShowPicture(fighter, pose, PRIORITY, kind.bounce.cameraFocus);
}

// The common hurt frame of these routines: no attack flags, and the strike value (0 unless given)
// as the first defense field, with 20 and 20 after it.
void DeclareHurtFrame(Fighter* fighter, uint8_t airborne, uint8_t crouching, uint16_t strike = 0) {
    SetPosture(fighter, airborne, crouching, 1);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, strike, 20, 20, 0, 0, 0);
}

// A knocked-out landing shakes harder and plays another sound: shake 20 and sound 11, against 2
// and 10.
void LandingCues(Fighter* fighter) {
    const bool knockedOut = KnockedOut(fighter);
    SetShakeY(static_cast<int8_t>(knockedOut ? 20 : 2));
    SpawnEffect(6, fighter->facing, fighter->x, fighter->y);
    PlayBattleSound(knockedOut ? 11 : 10);
}

// RECOVERY_EFFECTS copies of the effect are spawned at the fighter's x and the given y, followed
// by notice 3.
void RecoveryEffects(Fighter* fighter, int32_t kind, int16_t y) {
    for (int32_t i = 0; i < RECOVERY_EFFECTS; ++i) SpawnEffect(kind, fighter->facing, fighter->x, y);
    PushNotice(fighter, 3);
}

// Either stage edge counts, as does the fighters standing FIGHTER_MAX_DISTANCE or more apart.
bool AtWallBounce(const Fighter* fighter) {
    return fighter->x <= STAGE_LEFT || fighter->x >= STAGE_RIGHT ||
           std::abs(fighter->x - fighter->opponent->x) >= FIGHTER_MAX_DISTANCE;
}

// Kind 8: the fighter hangs, shaking, until its lock runs out; then it flies as kind 0.
void Hold(Fighter* fighter, ActionBlock* action, const LaunchTable& table) {
    int32_t& lock = fighter->reactionWork[LOCK];
    SetTint(fighter, 1, 1);
    DeclareHurtFrame(fighter, 1, 0);
    WindowFollowUp(fighter);
    // A knockout releases the hold at once. On release the lock is reloaded from knockbackX: with
    // kX = 500 it becomes 500 * 4 / 100 + 3 = 23 frames before an air recovery is allowed.
    if (lock == 0 || KnockedOut(fighter)) {
        action->variant = 0;
        action->step = STEP_FLIGHT;
        lock = std::abs(fighter->knockbackX) * 4 / 100 + 3;
        Ballistic(fighter, 10, table.relaunchDy, 5);
    } else {
        DeclareStop(fighter);
    }
    // The kind is read after the possible release, so the release frame already shows kind 0's
    // rising pose.
    const FlightKind kind = KindOf(table, action->variant);
    ShowPose(fighter, kind, kind.poses[POSE_RISING]);
}

void FlightLanded(Fighter* fighter, ActionBlock* action, const LaunchTable& table) {
    LandingCues(fighter);
    const int32_t variant = action->variant;
    const FlightKind kind = KindOf(table, variant);
    // A knocked-out fighter of the stagger kind does not stagger; it falls through to the usual
    // bounce branch.
    if (variant == KIND_STAGGER && !KnockedOut(fighter)) {
        action->step = STEP_STAGGER;
        DeclareStop(fighter);
        ShowPose(fighter, kind, kind.poses[POSE_LANDING]);
    } else if (variant == KIND_SECOND_BOUNCE || variant == KIND_HIGH_BOUNCE) {
        const bool high = variant == KIND_HIGH_BOUNCE;
        action->variant = 0;
        if (high) {
            Ballistic(fighter, 1, table.highBounceDy, 10);
        } else {
            Ballistic(fighter, 5, table.secondBounceDy, 5);
        }
        const FlightKind first = KindOf(table, 0);
        ShowPose(fighter, first, first.poses[POSE_LANDING]);
    } else {
        ShowPose(fighter, kind, kind.poses[POSE_LANDING]);
        // When TechOnLanding returns true, no bounce motion is set and the step stays flight.
        if (!TechOnLanding(fighter)) {
            action->step = STEP_BOUNCE;
            fighter->bounced = 1;
            // The bounce comes from the kind's entry in the table; kind 0's {3, -7} with kY = 200
            // gives dx 6 and dy -14.
            Ballistic(fighter, kind.bounce.dx, kind.bounce.dy, 5);
        }
    }
    DeclareHurtFrame(fighter, 1, 0);
    WindowCleared(fighter);
}

// If until is 0, every counter gives `then`.
Picture StagedAt(const StagedImage& image, int32_t counter) {
    return counter < image.until ? CycleAt(image.first, counter) : CycleAt(image.then, counter);
}

// The flight pose of a launch kind for the vertical speed and the lock.
Picture LaunchFlightPose(const FlightKind& kind, int16_t dy, int32_t lock) {
    // For example, dy -50 shows rising, -20 rising slow, 10 falling slow, and 60 one of the two
    // falling poses, which swap every 3 lock frames: lock 0-2 gives A and 3-5 gives B.
    if (dy < -39) return kind.poses[POSE_RISING];
    if (dy < 0) return kind.poses[POSE_RISING_SLOW];
    if (dy < 40) return kind.poses[POSE_FALLING_SLOW];
    return kind.poses[(lock / 3) % 2 == 0 ? POSE_FALLING_A : POSE_FALLING_B];
}

void InFlight(Fighter* fighter, ActionBlock* action, const LaunchTable& table) {
    const int32_t lock = fighter->reactionWork[LOCK];
    const int32_t current = action->current;
    // The recover and tech request actions also run through this routine. A request takes effect
    // only in one of them, once the lock is 0 and reactionFrames is AIR_RECOVERY_CLASS; the plain
    // launch never does.
    if (current != ACT_LAUNCHED && lock == 0 && fighter->reactionFrames == AIR_RECOVERY_CLASS) {
        SetNeutral(fighter, 1);
        switch (current) {
            case ACT_LAUNCHED_RECOVER_FORWARD:
            case ACT_LAUNCHED_RECOVER_BACK:
            case ACT_LAUNCHED_RECOVER_UP:
            case ACT_LAUNCHED_RECOVER_NEUTRAL:
                // The four recover requests hand over to their air recovery. The two tech requests
                // keep flying with the follow-up window open.
                RequestAction(AirRecoveryFor(current), fighter);
                WindowCleared(fighter);
                break;
            case ACT_LAUNCHED_TECH_A:
            case ACT_LAUNCHED_TECH_B:
                WindowFollowUp(fighter);
                break;
            default:
                Unreachable();
                WindowCleared(fighter);
                break;
        }
    } else {
        // The wall bounce fires only once, because the kind becomes 2. The shake is signed against
        // the facing, and the new flight reverses dx with factor -10.
        if (action->variant == KIND_WALL_BOUNCE && AtWallBounce(fighter)) {
            SetShakeX(static_cast<int8_t>(fighter->facing * -5));
            PlayBattleSound(55);
            action->variant = KIND_BOUNCED_BACK;
            Ballistic(fighter, -10, table.relaunchDy, 5);
        }
        WindowFollowUp(fighter);
    }
    const FlightKind kind = KindOf(table, action->variant);
    ShowPose(fighter, kind, LaunchFlightPose(kind, fighter->motion.dy, fighter->reactionWork[LOCK]));
    DeclareHurtFrame(fighter, 1, 0);
}

void Flight(Fighter* fighter, ActionBlock* action, const LaunchTable& table) {
    if (KnockedOut(fighter)) SetFreezeTimers(fighter, 0, 1, 1, 0, 1, 1);
    int32_t& lock = fighter->reactionWork[LOCK];
    // The lock loses one frame per flight frame and stops at 0.
    if (lock > 0) lock -= 1;
    // The hold is checked first, so a held fighter never takes the landing branch.
    if (action->variant == KIND_HOLD) {
        Hold(fighter, action, table);
    } else if (fighter->motion.kind == MOTION_UNSET) {
        FlightLanded(fighter, action, table);
    } else {
        InFlight(fighter, action, table);
    }
}

// On landing the bounce hands over to the knockdown action; the bounce pose shows on every frame
// of this step.
void GroundBounce(Fighter* fighter, ActionBlock* action, const LaunchTable& table) {
    if (fighter->motion.kind == MOTION_UNSET) {
        LandingCues(fighter);
        DeclareStop(fighter);
        RequestAction(ACT_KNOCKDOWN, fighter);
    }
    const FlightKind kind = KindOf(table, action->variant);
    ShowPose(fighter, kind, table.bouncePose);
    DeclareHurtFrame(fighter, 1, 0);
    WindowCleared(fighter);
}

// The stagger stands still in kind 7's rising pose while the lock counts down; on the frame it
// reaches 0 the fighter goes neutral and the action ends.
void Stagger(Fighter* fighter, ActionBlock* action, const LaunchTable& table) {
    int32_t& lock = fighter->reactionWork[LOCK];
    const FlightKind kind = KindOf(table, KIND_STAGGER);
    DeclareStop(fighter);
    ShowPose(fighter, kind, kind.poses[POSE_RISING]);
    DeclareHurtFrame(fighter, 0, 0);
    if (lock > 0) lock -= 1;
    if (lock == 0) SetNeutral(fighter, 1);
    EndOrClear(fighter, lock == 0);
}

// The landing frames of the hops of tech B and the throw escape.
int32_t& LandingCount(ActionBlock* action, const LaunchTable& table) {
    // This is a reference, so the caller's increment lands in whichever counter the table chose.
    return table.landingCountInLocal ? action->locals[0] : action->step;
}

// A hop back: the air pose while the hop flies, then `landingFrames` landed frames and a stand.
void HopBack(Fighter* fighter, ActionBlock* action, const LaunchTable& table, Picture airPose,
             Picture landing, int32_t landingFrames) {
    // Landed frames are counted from the first frame the ballistic motion is over; with
    // landingFrames 5, HopLandingFrame gets true on the fifth landed frame.
    const bool flying = fighter->motion.kind == MOTION_BALLISTIC;
    if (flying) {
        ShowPicture(fighter, airPose, ROLL_PRIORITY);
        WindowCleared(fighter);
    } else {
        const int32_t landed = ++LandingCount(action, table);
        HopLandingFrame(fighter, landing, LANDED_PRIORITY, landed >= landingFrames);
    }
    action->tick += 1;
    SetPosture(fighter, flying ? 1 : 0, 0, 1);
    SetAttackFlags(fighter, 0);
}

// A roll along the floor: 20 frames of steps, strike-invulnerable for the first 15; the stand
// on the first frame after them.
void Roll(Fighter* fighter, ActionBlock* action, const LaunchTable& table, int16_t speed, Picture pose,
          const uint8_t posture[3]) {
    // The first frame starts a 20-frame step motion along the facing, with 15 as the first defense
    // field; every later frame sets that field to 0.
    if (action->tick == 0) {
        RecoveryEffects(fighter, 19, fighter->y);
        RequestVoiceRoll(fighter, table.recoveryVoice);
        SetMotion(fighter, static_cast<int16_t>(speed * fighter->facing), 0, ROLL_FRAMES, 0, MOTION_STEPS);
        SetDefense(fighter, 15, 0, 1, 0, 0, 0);
    } else {
        SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    }
    action->tick += 1;
    SetPosture(fighter, posture[0], posture[1], posture[2]);
    ShowPicture(fighter, pose, ROLL_PRIORITY);
    SetAttackFlags(fighter, 0);
    // The roll ends on the frame its step motion has run out.
    const bool stopped = fighter->motion.kind == MOTION_UNSET;
    if (stopped) DeclareStop(fighter);
    EndOrClear(fighter, stopped);
}

}  // namespace

void LaunchedAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const LaunchTable& table = Table(fighter, design);
    switch (action->step) {
        case STEP_FLIGHT:
            Flight(fighter, action, table);
            break;
        case STEP_BOUNCE:
            GroundBounce(fighter, action, table);
            break;
        case STEP_STAGGER:
            Stagger(fighter, action, table);
            break;
        // An unknown step is reported and reset to flight, so the fighter is never left without a
        // routine.
        default:
            Unreachable();
            action->step = STEP_FLIGHT;
            Flight(fighter, action, table);
            break;
    }
}

void KnockdownAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const LaunchTable& table = Table(fighter, design);
    DeclareStop(fighter);
    SetAttackFlags(fighter, 0);
    // Lying frames count from 1. At t == lyingFrames (25 usually) a fighter that is not knocked
    // out starts getting up; a knocked-out one keeps lying, since t passes that value and never
    // matches again.
    if (action->step != STEP_GETTING_UP) {
        const int32_t t = ++action->tick;
        SetPosture(fighter, 1, 0, 1);
        ShowPicture(fighter, table.lyingPose, PRIORITY);
        SetDefense(fighter, t > table.hittableFrames ? 1 : 0, 20, 20, 0, 0, 0);
        WindowCleared(fighter);
        if (!KnockedOut(fighter) && t == table.lyingFrames) {
            action->step = STEP_GETTING_UP;
            action->tick = 0;
            SetNeutral(fighter, 1);
        }
        return;
    }
    int32_t& phase = action->locals[LOCAL_PHASE];
    // Advances the tick and, every getUpFrames ticks, wraps it to 0 and moves on one phase.
    const auto moveOn = [&] {
        action->tick += 1;
        if (action->tick >= table.getUpFrames) {
            action->tick = 0;
            phase += 1;
        }
    };
    if (table.getUpCountsFirst) moveOn();
    // Phases past the last keep showing the last pose.
    const int32_t shown = phase < table.getUpPhases ? phase : table.getUpPhases - 1;
    const Picture pose = table.getUpPoses[shown];
    SetPosture(fighter, 0, 0, 1);
    ShowPicture(fighter, pose, PRIORITY);
    SetDefense(fighter, 1, 20, 20, 0, 0, 0);
    // For example, with 2 phases of 4 frames the get-up ends on its 8th frame, or on its 7th when
    // the table counts first, since the tick then already stands one ahead when it is tested.
    EndOrClear(fighter, phase >= table.getUpPhases - 1 && action->tick >= table.getUpFrames - 1);
    if (!table.getUpCountsFirst) moveOn();
}

// An air recovery lasts one frame: it sets the motion and poses, then hands over to the airborne
// action through request B.
void AirRecoverAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const LaunchTable& table = Table(fighter, design);
    int32_t variant = action->variant;
    // Only rows 0-3 exist, so any other variant is reported and read as row 0.
    if (variant < 0 || variant > 3) {
        Unreachable();
        variant = 0;
    }
    const AirRecoveryRow& row = table.airRecovery[variant];
    SetStocks(fighter, 1, table.airRecoveryDashes, 1, 1);
    RecoveryEffects(fighter, 18, static_cast<int16_t>(fighter->y - 640));
    RequestVoiceRoll(fighter, table.recoveryVoice);
    // dx is given along the facing, so it is multiplied by facing; dy and accel are used as
    // stored.
    SetMotion(fighter, static_cast<int16_t>(row.dx * fighter->facing), row.dy, 0, row.accel,
              MOTION_BALLISTIC);
    SetPosture(fighter, 1, 0, 1);
    ShowPicture(fighter, row.pose, LANDED_PRIORITY);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 15, 20, 20, 0, 0, 0);
    RequestActionB(ACT_AIRBORNE, fighter);
}

void TechAAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const LaunchTable& table = Table(fighter, design);
    // Counting first shows the pose one frame ahead, since the tick is only advanced inside Roll.
    const int32_t counter = table.techAPoseCountsFirst ? action->tick + 1 : action->tick;
    static constexpr uint8_t ROLLING[3] = {0, 1, 0};
    Roll(fighter, action, table, table.techASpeed, CycleAt(table.techAPose, counter), ROLLING);
}

void TechBAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const LaunchTable& table = Table(fighter, design);
    const int32_t t = action->tick;
    // The roll form of tech B reuses Roll with the speed negated, so it moves against the facing.
    if (table.techB == TECH_B_ROLL) {
        Roll(fighter, action, table, static_cast<int16_t>(-table.techBSpeed), CycleAt(table.techBPose, t),
             table.techBRollPosture);
        return;
    }
    if (t == 0) {
        RecoveryEffects(fighter, 19, fighter->y);
        RequestVoiceRoll(fighter, table.recoveryVoice);
        SetMotion(fighter, static_cast<int16_t>(-table.techBSpeed * fighter->facing), table.techBRise, 0, 5,
                  MOTION_BALLISTIC);
    }
    const bool flying = fighter->motion.kind == MOTION_BALLISTIC;
    // While flying, the first two defense fields are 1 and the third 0; once landed they swap.
    SetDefense(fighter, flying ? 1 : 0, flying ? 1 : 0, flying ? 0 : 1, 0, 0, 0);
    HopBack(fighter, action, table, CycleAt(table.techBPose, t), table.techBLanding, TECH_B_LANDING_FRAMES);
}

void ThrowEscapeAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const LaunchTable& table = Table(fighter, design);
    const int32_t t = action->tick;
    // The escape's first frame pushes notice 3 and starts a fixed hop back, with -59 along the
    // facing.
    if (t == 0) {
        PushNotice(fighter, 3);
        SetMotion(fighter, static_cast<int16_t>(ESCAPE_DX * fighter->facing), ESCAPE_DY, 0, ESCAPE_ACCEL,
                  MOTION_BALLISTIC);
        RequestVoiceRoll(fighter, table.recoveryVoice);
    }
    // The throw escape keeps the same defense on every frame, flying or landed.
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
    HopBack(fighter, action, table, StagedAt(table.escapeAirPose, t), table.escapeLanding,
            ESCAPE_LANDING_FRAMES);
}
