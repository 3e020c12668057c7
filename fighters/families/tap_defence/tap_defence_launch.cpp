// The tap-defence family launched: the reaction to events 22-38 and the flight that follows
// (actions 59-65), with its stagger, wall rebound, ground bounces, techs and air recoveries.
#include <cstdlib>

#include "fighters/families/tap_defence/tap_defence_reactions.h"
#include "fighters/toolkit/launch_techs.h"

namespace {

// A knock-out that gives the opponent the round it needed to win the match.
bool KnockOutDecidesMatch(const Fighter* fighter) {
    // Compares the opponent's won rounds with the setting's rounds-to-win minus one. For example,
    // with that setting at 1, an opponent holding one win makes this true.
    return fighter->opponent->roundsWon == g_game.settings.roundsToWinMinusOne;
}

// The sprite priority of every picture in the launch, used by both SetSprite and ShowPicture.
constexpr int32_t PRIORITY = 2;
// The variants (event - 22) the flight treats apart: the first, which the stagger and the
// bounces fly on as; the rebound off a wall and the variant it flies on as; the one that never
// pushes at a wall; the one that lands on its feet; the stagger; the two that bounce again.
enum LaunchVariant : int32_t { VARIANT_FIRST = 0, VARIANT_AFTER_REBOUND = 2, VARIANT_WALL_REBOUND = 5 };
enum LaunchVariantLanding : int32_t { VARIANT_NO_WALL_PUSH = 6, VARIANT_FEET = 7, VARIANT_STAGGER = 8 };
enum LaunchVariantBounce : int32_t { VARIANT_SECOND_BOUNCE = 10, VARIANT_HIGH_BOUNCE = 11 };

// Indexes a row's pictures.sprites and pictures.boxes arrays, so this order must match the order
// in the tables.
enum LaunchPicture { RISING, APEX, FALLING_A, FALLING_B, GROUND_BOUNCE };

// Only 0 to 16 are valid, one per launch event. Any other variant calls Unreachable and falls back
// to row 0, so the caller still gets a reference to a real row.
const TapLaunchRow& RowOf(const TapLaunchTable& launch, int32_t variant) {
    if (variant < 0 || variant > 16) {
        Unreachable();
        return launch.rows[0];
    }
    return launch.rows[variant];
}

// The sprite and its box come from the same picture index.
void ShowRow(Fighter* fighter, const TapLaunchRow& row, LaunchPicture which) {
    SetSprite(fighter, row.cameraFocus, row.pictures.sprites[which], PRIORITY, row.pictures.boxes[which]);
}

// Both speeds are percentages of knockbackY. The horizontal one keeps its sign, while the vertical
// one uses its absolute value, so height does not depend on direction. The 0 where LaunchReaction
// passes its wall-push flag means a re-launch from here never pushes.
void Ballistic(Fighter* fighter, int32_t xPercent, int32_t yPercent, int16_t accel) {
    SetMotion(fighter, PercentOf(fighter->knockbackY, xPercent),
              PercentOf(std::abs(fighter->knockbackY), yPercent), 0, accel, MOTION_BALLISTIC);
}

// Every launch step calls this on each frame it runs, so the defence values are set for the whole
// flight.
void DeclareDefence(Fighter* fighter) {
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
}

// A knock-out picks the larger screen shake and the other sound; the effect spawns either way.
void LandingCues(Fighter* fighter) {
    const bool knockedOut = IsKnockedOut(fighter);
    SetShakeY(knockedOut ? 20 : 2);
    SpawnEffect(6, fighter->facing, fighter->x, fighter->y);
    PlayBattleSound(knockedOut ? 11 : 10);
}

// True at either stage edge or when the fighters are at least FIGHTER_MAX_DISTANCE apart.
bool AtRebound(const Fighter* fighter) {
    return fighter->x <= STAGE_LEFT || fighter->x >= STAGE_RIGHT ||
           std::abs(fighter->x - fighter->opponent->x) >= FIGHTER_MAX_DISTANCE;
}

// Variant 8 holds the fighter jittering in place, then launches it as event 22 does.
void Stagger(Fighter* fighter, ActionBlock* action, const TapLaunchTable& launch) {
    // The counter was set by LaunchReaction, and Launched lowers it before each call, so the
    // jitter lasts until it reaches 0 or the fighter is knocked out.
    SetTint(fighter, 1, 1);
    PostureAirborne(fighter);
    WindowFollowUp(fighter);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter);
    int32_t& counter = fighter->reactionWork[0];
    if (counter > 0 && !IsKnockedOut(fighter)) {
        DeclareStop(fighter);
        ShowRow(fighter, RowOf(launch, VARIANT_STAGGER), RISING);
        return;
    }
    const TapLaunchRow& first = launch.rows[VARIANT_FIRST];
    action->variant = VARIANT_FIRST;
    // Resets the counter for the flight: knockbackX of -250 gives 250*4/100+3 = 13.
    counter = std::abs(fighter->knockbackX) * 4 / 100 + 3;
    Ballistic(fighter, first.xPercent, first.yPercent, first.accel);
    ShowRow(fighter, first, RISING);
}

void Flight(Fighter* fighter, ActionBlock* action, const TapLaunchTable& launch) {
    const int32_t current = action->current;
    bool openFollowUp = true;
    bool reboundAllowed = true;
    // Ids from ACT_LAUNCHED_RECOVER_FORWARD up are the recovery variants that the action table
    // also routes through Launched.
    const bool recovery = current >= ACT_LAUNCHED_RECOVER_FORWARD;
    // Freedom needs a launched id other than the plain one, the counter at 0 and reactionFrames
    // equal to AIR_RECOVERY_CLASS. Outside recovery, it also needs a techWait other than
    // TECH_WAITS_LAUNCHED.
    if (current != ACT_LAUNCHED && (recovery || launch.techWait != TECH_WAITS_LAUNCHED) &&
        fighter->reactionWork[0] == 0 && fighter->reactionFrames == AIR_RECOVERY_CLASS) {
        // Free in the air: the attacker's combo ends while a tech waits for the ground.
        SetNeutral(fighter, 1);
        if (recovery || launch.techWait == TECH_WAITS_FREE) reboundAllowed = false;
        if (!recovery && launch.techWait == TECH_WAITS_NEUTRAL) WindowCleared(fighter);
        if (recovery) {
            openFollowUp = false;
            WindowCleared(fighter);
            // Recovery ids switch to their matching air recovery, and the follow-up window stays
            // shut.
            RequestAction(AirRecoveryFor(current), fighter);
        }
    }
    // The rebound fires at most once, because it switches the variant to VARIANT_AFTER_REBOUND.
    // Freedom in a recovery id or under TECH_WAITS_FREE blocks it.
    if (reboundAllowed && action->variant == VARIANT_WALL_REBOUND && AtRebound(fighter)) {
        // Off the wall as event 22 launches, but back toward the attacker.
        const TapLaunchRow& first = launch.rows[VARIANT_FIRST];
        // Shakes against the fighter's facing, matching the reversed horizontal speed below.
        SetShakeX(static_cast<int8_t>(fighter->facing * -5));
        PlayBattleSound(55);
        action->variant = VARIANT_AFTER_REBOUND;
        Ballistic(fighter, -first.xPercent, first.yPercent, first.accel);
    }
    if (openFollowUp) WindowFollowUp(fighter);
    DeclareDefence(fighter);
    const int16_t dy = fighter->motion.dy;
    LaunchPicture picture = APEX;
    // Below risingBelow shows rising, from fallingFrom up shows falling, and anything between
    // shows the apex. Falling alternates on the falling counter: with fallingEvery 4, counter 7
    // gives 7/4=1, which is odd, so B; counter 3 gives 0, so A.
    if (dy < launch.risingBelow) {
        picture = RISING;
    } else if (dy >= launch.fallingFrom) {
        picture = fighter->reactionWork[0] / launch.fallingEvery % 2 == 0 ? FALLING_A : FALLING_B;
    }
    ShowRow(fighter, RowOf(launch, action->variant), picture);
    PostureAirborne(fighter);
    SetAttackFlags(fighter, 0);
}

// Runs on the first frame of step 0 whose motion has stopped.
void Landed(Fighter* fighter, ActionBlock* action, const TapLaunchTable& launch) {
    LandingCues(fighter);
    const TapLaunchRow& row = RowOf(launch, action->variant);
    PostureAirborne(fighter);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter);
    ShowRow(fighter, row, GROUND_BOUNCE);
    // A feet landing moves to step 2, so OnFeet runs the frames after. A knocked-out fighter
    // bounces instead.
    if (action->variant == VARIANT_FEET && !IsKnockedOut(fighter)) {
        action->step = 2;
        DeclareStop(fighter);
        return;
    }
    // Re-launches with the table's second or high rebounce and resets the variant to the first, so
    // the next landing takes the ordinary bounce.
    if (action->variant == VARIANT_SECOND_BOUNCE || action->variant == VARIANT_HIGH_BOUNCE) {
        const Rebounce& bounce = action->variant == VARIANT_SECOND_BOUNCE ? launch.second : launch.high;
        action->variant = VARIANT_FIRST;
        Ballistic(fighter, bounce.xPercent, bounce.yPercent, bounce.accel);
        return;
    }
    // A tech taken on landing leaves the step at 0.
    if (TechOnLanding(fighter)) return;
    // Step 1 hands the next frames to AfterBounce, with the row's bounce speeds.
    action->step = 1;
    fighter->bounced = 1;
    Ballistic(fighter, row.bounceDx, row.bounceDy, 5);
}

// Holds the after-bounce picture, framed by the variant row's camera focus, until the motion ends.
// Then it plays the landing cues and moves to the knockdown.
void AfterBounce(Fighter* fighter, ActionBlock* action, const TapLaunchTable& launch) {
    PostureAirborne(fighter);
    ShowPicture(fighter, launch.afterBounce, PRIORITY, RowOf(launch, action->variant).cameraFocus);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter);
    if (!MotionRuns(fighter)) {
        LandingCues(fighter);
        DeclareStop(fighter);
        RequestAction(ACT_KNOCKDOWN, fighter);
    }
}

void OnFeet(Fighter* fighter, ActionBlock* action, const TapLaunchTable& launch,
            const SlotValues& freeWindow) {
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowRow(fighter, RowOf(launch, action->variant), launch.liesAfterLanding ? GROUND_BOUNCE : RISING);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter);
    // The counter counts down the standing wait. It has been lowered during the flight and is not
    // lowered by Launched in step 2, so a counter of 3 gives ranOut on the third frame, and a
    // counter already at 0 ends at once.
    int32_t& counter = fighter->reactionWork[0];
    const bool ranOut = counter <= 1;
    if (counter > 0) counter -= 1;
    if (ranOut) SetNeutral(fighter, 1);
    EndOrClear(fighter, ranOut, ACT_STAND, freeWindow);
}

}  // namespace

// Picks the voice in order: the deciding or plain knock-out voice, then the swept voice for the
// third launch event when the table has one, then pain by |knockbackX|. Above 500 is heavy, above
// 300 is medium, and the rest is light; for example, 400 gives medium.
void LaunchReaction(Fighter* fighter, const TapDefenceReactions& table, int32_t event, uint8_t flag) {
    if (event < EVT_LAUNCH_0 || event > EVT_LAUNCH_16) {
        Unreachable();
        return;
    }
    const TapLaunchTable& launch = table.launch;
    if (IsKnockedOut(fighter)) {
        const bool deciding = launch.decidingKnockOut && KnockOutDecidesMatch(fighter);
        RequestVoiceRoll(fighter, deciding ? *launch.decidingKnockOut : launch.knockedOut);
    } else if (event == EVT_LAUNCH_0 + 2 && launch.swept) {
        RequestVoiceRoll(fighter, *launch.swept);
    } else {
        const HitTable& hit = table.hit;
        const int32_t kx = std::abs(fighter->knockbackX);
        RequestVoiceRoll(fighter, kx > 500 ? hit.heavyPain : (kx > 300 ? hit.mediumPain : hit.lightPain));
    }
    // The range check above keeps the variant within 0 to 16, so rows is indexed directly.
    const int32_t variant = event - EVT_LAUNCH_0;
    const TapLaunchRow& row = launch.rows[variant];
    fighter->action.variant = variant;
    // One counter drives the stagger length, the falling picture phase and the standing wait. For
    // example, knockbackX 300 with downFactor 10 gives 300*10/100+3 = 33.
    fighter->reactionWork[0] = std::abs(fighter->knockbackX) * row.downFactor / 100 + 3;
    if (variant == VARIANT_STAGGER) {
        DeclareStop(fighter);
    } else {
        // A wall push only happens for a zero flag, and never for the no-wall-push variant.
        const bool wallPush = variant != VARIANT_NO_WALL_PUSH && flag == 0;
        SetMotion(fighter, PercentOf(fighter->knockbackY, row.xPercent),
                  PercentOf(std::abs(fighter->knockbackY), row.yPercent), wallPush ? 1 : 0, row.accel,
                  MOTION_BALLISTIC_PUSH);
    }
    ShowPicture(fighter, row.first, PRIORITY, row.cameraFocus);
    PostureAirborne(fighter);
    SetAttackFlags(fighter, 0);
    // Clears the windows first, then reopens the follow-up window only for a fighter still
    // standing in the round.
    WindowCleared(fighter);
    if (!IsKnockedOut(fighter)) WindowFollowUp(fighter);
    DeclareDefence(fighter);
    SetAction(ACT_LAUNCHED, fighter);
}

// Step 1 is the after-bounce, step 2 is the feet wait, and any other step is the flight itself.
void Launched(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table) {
    const TapLaunchTable& launch = table.launch;
    if (action->step == 1) {
        AfterBounce(fighter, action, launch);
        return;
    }
    if (action->step == 2) {
        OnFeet(fighter, action, launch, table.freeWindow);
        return;
    }
    if (IsKnockedOut(fighter)) {
        // The knocked-out flight moves only every other frame.
        SetFreezeTimers(fighter, 0, 1, 1, 0, 1, 1);
    }
    // The counter stops at 0, which Flight's freedom test and Stagger's launch rely on.
    if (fighter->reactionWork[0] > 0) fighter->reactionWork[0] -= 1;
    if (action->variant == VARIANT_STAGGER) {
        Stagger(fighter, action, launch);
    } else if (MotionRuns(fighter)) {
        Flight(fighter, action, launch);
    } else {
        Landed(fighter, action, launch);
    }
}
