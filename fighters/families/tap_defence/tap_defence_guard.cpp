// The tap defence and the guard of the tap-defence family: the reactions to a caught attack
// (events 5-7) and to a guarded one (events 13-15), and the actions that follow them (33-35,
// 52-57).
#include <algorithm>
#include <cstdlib>

#include "fighters/families/tap_defence/tap_defence_reactions.h"

namespace {

// This is the picture priority of every guard reaction, guard and guard stun.
constexpr int32_t GUARD_PRIORITY = 4;
constexpr uint32_t GUARD_BOTH = GUARDF_STAND | GUARDF_CROUCH;

// The airborne posture sets the first flag and the crouching posture the second; standing sets
// neither.
void DeclarePosture(Fighter* fighter, TapDefencePosture posture, uint8_t pushable = 1) {
    SetPosture(fighter, posture == TAP_DEFENCE_AIRBORNE ? 1 : 0, posture == TAP_DEFENCE_CROUCHING ? 1 : 0,
               pushable);
}

// ---- tap defence ----------------------------------------------------------------------------------

const FixedList<TimedPicture, 3>& TapPictures(const TapDefenceTable& tap, TapDefencePosture posture) {
    // Any posture that is neither crouching nor airborne uses the standing pictures.
    switch (posture) {
        case TAP_DEFENCE_CROUCHING:
            return tap.crouch;
        case TAP_DEFENCE_AIRBORNE:
            return tap.air;
        default:
            return tap.stand;
    }
}

// Everything but the motion and the window, as the reaction and every frame of the action declare it.
void DeclareTapFrame(Fighter* fighter, const TapDefenceTable& tap, TapDefencePosture posture, int32_t tick) {
    // The reaction passes tick 0, so its first picture matches the action's first frame; the
    // action then passes its own running tick.
    DeclarePosture(fighter, posture);
    ShowPicture(fighter, PictureAt(TapPictures(tap, posture), tick), tap.priority);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 1, 20, 20, 0, 0, 1);
}

// ---- guard ----------------------------------------------------------------------------------------

uint32_t GuardFlags(TapDefencePosture posture) {
    // A standing guard blocks only standing, a crouching guard only crouching, and an airborne
    // guard both.
    switch (posture) {
        case TAP_DEFENCE_STANDING:
            return GUARDF_STAND;
        case TAP_DEFENCE_CROUCHING:
            return GUARDF_CROUCH;
        default:
            return GUARD_BOTH;
    }
}

// The guard stuns' bound on their counter, from the knock-back.
int32_t GuardStunBound(const Fighter* fighter) {
    // For example, knockbackX -1250 gives 1250*4/100+1 = 51, so the stun ends once its counter
    // passes 51. Any knock-back under 25 in size gives a bound of 1.
    return std::abs(fighter->knockbackX) * 4 / 100 + 1;
}

// The guard of the stun: none for the rest of a stun in which a tap was made.
void DeclareStunDefence(Fighter* fighter, TapDefencePosture posture) {
    // reactionWork[0] is set by the tap check in the family's post-command hook; it is only read
    // here.
    const bool tapped = fighter->reactionWork[0] != 0;
    SetDefense(fighter, 0, 20, 20, 0, tapped ? 0 : GuardFlags(posture), 1);
}

// This is the first frame of the air guard stun. A tenth of the knock-back becomes the sideways
// push, with airHopDy as the rise. The wall-push argument is 1 only when flag is 0, and the
// table's air stocks are declared.
void GuardAirReaction(Fighter* fighter, const GuardTable& guard, uint8_t flag) {
    DeclareStocks(fighter, guard.airStocks);
    SetMotion(fighter, PercentOf(fighter->knockbackX, 10), guard.airHopDy, flag == 0 ? 1 : 0, 5,
              MOTION_BALLISTIC_PUSH);
    PostureAirborne(fighter);
    ShowPicture(fighter, guard.airReaction, GUARD_PRIORITY);
    SetAttackFlags(fighter, 0);
    WindowCleared(fighter);
    SetDefense(fighter, 0, 20, 20, 0, GUARD_BOTH, 1);
    SetAction(ACT_GUARD_AIR_STUN, fighter);
}

void GuardAir(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table) {
    // Once the air motion has stopped, the table's landing routine takes over and nothing else
    // runs this frame.
    if (!MotionRuns(fighter)) {
        table.landFromAir(fighter);
        return;
    }
    PostureAirborne(fighter);
    const FixedList<TimedPicture, 3>& pictures = table.guard.air;
    ShowPicture(fighter, PictureAt(pictures, action->tick), GUARD_PRIORITY);
    // Only a guard that changes its picture counts its frames.
    if (pictures.size() > 1) action->tick += 1;
    WindowAir(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 1, 0, 0, GUARD_BOTH, 0);
}

void GuardAirStun(Fighter* fighter, ActionBlock* action, const GuardTable& guard) {
    // The tick is counted first, so on the n-th stun frame it equals n when it is compared with
    // the bound.
    action->tick += 1;
    ShowPicture(fighter, guard.airStun, GUARD_PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareStunDefence(fighter, TAP_DEFENCE_AIRBORNE);
    // Landing wins over the stun bound: a fighter who lands mid-stun goes straight to the landing
    // with every window open.
    if (!MotionRuns(fighter)) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
        PostureStanding(fighter);
        WindowAll(fighter);
        RequestAction(ACT_LAND, fighter);
        return;
    }
    PostureAirborne(fighter);
    // For example, with a bound of 51 the stun holds the window closed for 51 airborne frames, and
    // on frame 52 it returns to the air state.
    if (action->tick > GuardStunBound(fighter)) {
        SetNeutral(fighter, 1);
        WindowAir(fighter);
        action->variant = 2;  // the air state's backward flip
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowClosed(fighter);
    }
}

}  // namespace

// The result is an integer percent, truncated toward zero and clamped to the int16 range. For
// example, 1250 at 25 gives 312, and 1250 at -15 gives -187.
int16_t PercentOf(int32_t value, int32_t percent) {
    return static_cast<int16_t>(std::clamp<int32_t>(value * percent / 100, INT16_MIN, INT16_MAX));
}

// The reaction declares the first frame of a caught attack. The air stocks are declared only in
// the air.
void TapDefendReaction(Fighter* fighter, const TapDefenceReactions& table, TapDefencePosture posture) {
    const TapDefenceTable& tap = table.tap;
    if (posture == TAP_DEFENCE_AIRBORNE) DeclareStocks(fighter, tap.airStocks);
    RequestVoiceRoll(fighter, tap.voice);
    DeclareStop(fighter);
    DeclareTapFrame(fighter, tap, posture, 0);
    // No cancel count of the fighter's earlier attack survives the catch.
    WindowCleared(fighter);
    static constexpr int32_t ACTIONS[3] = {ACT_TAP_DEFEND_STAND, ACT_TAP_DEFEND_CROUCH, ACT_TAP_DEFEND_AIR};
    // The array relies on the posture values running standing, crouching, airborne from 0.
    SetAction(ACTIONS[posture], fighter);
}

// Each frame shows the picture for the tick, then counts it. The window stays cleared until the
// count reaches tap.frames; then a ground tap returns to crouch or stand with every window open,
// and an air tap hops into the air state. For example, with 12 frames an air tap sets its hop on
// tick 11, and after the count reaches 12 it requests the air state.
void TapDefendAction(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table,
                     TapDefencePosture posture) {
    const TapDefenceTable& tap = table.tap;
    const bool air = posture == TAP_DEFENCE_AIRBORNE;
    // In the air the last frame hops on into the air state.
    if (air && action->tick == tap.frames - 1) {
        SetMotion(fighter, 0, tap.hopDy, 0, tap.hopAccel, MOTION_BALLISTIC);
    } else {
        DeclareStop(fighter);
    }
    DeclareTapFrame(fighter, tap, posture, action->tick);
    action->tick += 1;
    if (action->tick != tap.frames) {
        WindowCleared(fighter);
    } else if (air) {
        WindowAir(fighter);
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowAll(fighter);
        RequestAction(posture == TAP_DEFENCE_CROUCHING ? ACT_CROUCH : ACT_STAND, fighter);
    }
}

// The ground reaction uses a quarter of the knock-back as a decaying push, with the wall-push
// argument 1 only when flag is 0. It opens the follow-up window so that the stand and crouch stun
// swaps can be proposed.
void GuardReaction(Fighter* fighter, const TapDefenceReactions& table, TapDefencePosture posture,
                   uint8_t flag) {
    const GuardTable& guard = table.guard;
    if (posture == TAP_DEFENCE_AIRBORNE) {
        GuardAirReaction(fighter, guard, flag);
        return;
    }
    const bool crouching = posture == TAP_DEFENCE_CROUCHING;
    SetMotion(fighter, PercentOf(fighter->knockbackX, 25), 0, 90, flag == 0 ? 1 : 0, MOTION_DECAY_PUSH);
    DeclarePosture(fighter, posture);
    ShowPicture(fighter, crouching ? guard.crouchReaction : guard.standReaction, GUARD_PRIORITY);
    SetAttackFlags(fighter, 0);
    WindowCleared(fighter);
    WindowFollowUp(fighter);
    SetDefense(fighter, 0, 20, 20, 0, GuardFlags(posture), 1);
    SetAction(crouching ? ACT_GUARD_CROUCH_STUN : ACT_GUARD_STAND_STUN, fighter);
}

// The held ground guard opens every window, so any command can leave it; the tick only picks the
// picture.
void GuardAction(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table,
                 TapDefencePosture posture) {
    if (posture == TAP_DEFENCE_AIRBORNE) {
        GuardAir(fighter, action, table);
        return;
    }
    const bool crouching = posture == TAP_DEFENCE_CROUCHING;
    DeclareStop(fighter);
    DeclarePosture(fighter, posture);
    WindowAll(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, GuardFlags(posture), 0);
    const GuardTable& guard = table.guard;
    ShowPicture(fighter, PictureAt(crouching ? guard.crouch : guard.stand, action->tick), GUARD_PRIORITY);
    action->tick += 1;
}

void GuardStun(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table,
               TapDefencePosture posture) {
    const GuardTable& guard = table.guard;
    if (posture == TAP_DEFENCE_AIRBORNE) {
        GuardAirStun(fighter, action, guard);
        return;
    }
    const bool crouching = posture == TAP_DEFENCE_CROUCHING;
    if (!MotionRuns(fighter)) {
        // Once the slide ends the defender keeps drifting back a pixel a frame.
        SetMotion(fighter, static_cast<int16_t>(10 * Sign(fighter->knockbackX)), 0, 1, 0, MOTION_STEP);
    }
    // The count is taken before the bound test. With a bound of 51, the stun returns to stand or
    // crouch on the frame the counter reaches 52; until then only the follow-up window is open.
    fighter->reactionFrames += 1;
    DeclarePosture(fighter, posture);
    ShowPicture(fighter, crouching ? guard.crouchStun : guard.standStun, GUARD_PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareStunDefence(fighter, posture);
    if (fighter->reactionFrames > GuardStunBound(fighter)) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
        WindowAll(fighter);
        RequestAction(crouching ? ACT_CROUCH : ACT_STAND, fighter);
    } else {
        WindowFollowUp(fighter);
    }
}
