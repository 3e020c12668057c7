// The back-defend family's defences: the back-defend and guard reactions, the stances and guard
// stuns they lead into, and the guard actions. A stun or stance lasts |kx| x 4 / 100 + 2 frames
// whatever the switches between standing and crouching: the counter lives in the reaction block,
// which a request B keeps.
#include <cstdlib>

#include "fighters/families/back_defend/back_defend_family.h"
#include "fighters/families/back_defend/back_defend_hooks.h"
#include "fighters/toolkit/gauge_moves.h"

namespace {

// Priority for every picture shown through ShowDefence and for the guard actions' script steps;
// the landing frames use 3 instead.
constexpr int32_t PICTURE_PRIORITY = 4;
constexpr int32_t VOICE_PRIORITY = 7;
// Third motion argument of the ground knock-back, handed to MOTION_DECAY_PUSH together with the
// push flag.
constexpr int16_t GROUND_PUSH_PERCENT = 90;
constexpr int16_t AIR_GRAVITY = 5;
constexpr int16_t DRIFT = 10;
// Passed twice to SetDefense on every stance and stun frame, beside the posture's guard flags.
constexpr uint16_t THROW_GUARD = 20;

// Indexed by DefendPosture (standing 0, crouching 1, air 2, the order GuardFlags relies on): the
// action each reaction sets, the stance it requests next, and the guard stun.
constexpr int32_t STARTS[DEFEND_POSTURES] = {ACT_BACK_DEFEND_STAND_START, ACT_BACK_DEFEND_CROUCH_START,
                                             ACT_BACK_DEFEND_AIR_START};
constexpr int32_t STANCES[DEFEND_POSTURES] = {ACT_BACK_DEFEND_STAND, ACT_BACK_DEFEND_CROUCH,
                                              ACT_BACK_DEFEND_AIR};
constexpr int32_t STUNS[DEFEND_POSTURES] = {ACT_GUARD_STAND_STUN, ACT_GUARD_CROUCH_STUN, ACT_GUARD_AIR_STUN};
// Only standing and crouching index this, since the air posture never reaches GroundStun.
constexpr int32_t RESTING[2] = {ACT_STAND, ACT_CROUCH};

// The length of a guard stun or back-defend stance: |kx| x 4 / 100 + 2 frames.
int32_t DefendStunLength(const Fighter* fighter) {
    // Integer arithmetic on the absolute knock-back: kx -750 gives 750 x 4 / 100 + 2 = 32 frames,
    // and any kx below 25 gives the minimum of 2.
    return std::abs(fighter->knockbackX) * 4 / 100 + 2;
}

// The voice chance of a reaction by its knock-back: 60, 30 or 15 percent.
uint16_t KnockbackVoiceChance(const Fighter* fighter) {
    // Strict comparisons: kx 501 gives 60, exactly 500 gives 30, exactly 300 gives 15.
    const int32_t kx = std::abs(fighter->knockbackX);
    if (kx > 500) return 60;
    if (kx > 300) return 30;
    return 15;
}

// Guard flags 1 standing, 2 crouching, 3 in the air.
uint32_t GuardFlags(DefendPosture posture) {
    return static_cast<uint32_t>(posture) + 1;
}

void DeclarePosture(Fighter* fighter, DefendPosture posture) {
    // Airborne only for DEFEND_AIR and crouching only for DEFEND_CROUCHING, so standing sets
    // neither.
    SetPosture(fighter, posture == DEFEND_AIR ? 1 : 0, posture == DEFEND_CROUCHING ? 1 : 0, 1);
}

void ShowDefence(Fighter* fighter, Picture picture) {
    ShowPicture(fighter, picture, PICTURE_PRIORITY);
}

void DeclareStunDefence(Fighter* fighter, DefendPosture posture) {
    SetDefense(fighter, 0, THROW_GUARD, THROW_GUARD, 0, GuardFlags(posture), 1);
}

// The knock-back of a defended hit: a decaying push on the ground, a short arc in the air.
void KnockbackMotion(Fighter* fighter, const BackDefendStyle& style, DefendPosture posture, uint8_t flag) {
    // push is 1 only when flag is 0, and it fills a different motion argument in each branch. kx
    // 400 starts the air arc at 40 a frame and the ground push at 100; only the air branch resets
    // the stocks to the style's airStocks.
    const int16_t push = flag == 0 ? 1 : 0;
    if (posture == DEFEND_AIR) {
        DeclareStocks(fighter, style.airStocks);
        SetMotion(fighter, static_cast<int16_t>(fighter->knockbackX * 10 / 100), style.airRise, push,
                  AIR_GRAVITY, MOTION_BALLISTIC_PUSH);
    } else {
        SetMotion(fighter, static_cast<int16_t>(fighter->knockbackX * 25 / 100), 0, GROUND_PUSH_PERCENT, push,
                  MOTION_DECAY_PUSH);
    }
}

// The first frame of a defence, declared by its event.
void DeclareReactionFrame(Fighter* fighter, const BackDefendStyle& style, DefendPosture posture, uint8_t flag,
                          Picture picture, const SlotValues& window) {
    // The reaction's whole first frame: knock-back motion, posture, first picture, then the given
    // window written after WindowCleared so only its slots stay open, attacks cleared and the stun
    // defence declared.
    KnockbackMotion(fighter, style, posture, flag);
    DeclarePosture(fighter, posture);
    ShowDefence(fighter, picture);
    WindowCleared(fighter);
    SetCancelWindow(&fighter->cancelWindow, window);
    SetAttackFlags(fighter, 0);
    DeclareStunDefence(fighter, posture);
}

Picture CountedPicture(const Picture (&pictures)[STANCE_PICTURES], int32_t counter, int32_t length) {
    // The index grows in proportion to the share of the length that has passed, so the
    // STANCE_PICTURES pictures split the length evenly; counter 16 of length 32 picks
    // STANCE_PICTURES / 2. The clamps hold a counter past the length on the last picture and a
    // negative one on the first, and a non-positive length shows the first.
    int32_t index = length > 0 ? counter * STANCE_PICTURES / length : 0;
    if (index < 0) index = 0;
    if (index >= STANCE_PICTURES) index = STANCE_PICTURES - 1;
    return pictures[index];
}

// A stance or stun on the ground: drifts once the push has ended, and hands back after its length.
void GroundStun(Fighter* fighter, DefendPosture posture, const Picture (&pictures)[STANCE_PICTURES],
                int32_t* counter, const SlotValues& freeWindow) {
    // Recomputed every frame from the current knock-back, so the length follows any change to
    // knockbackX while the counter runs.
    const int32_t length = DefendStunLength(fighter);
    // Once the knock-back push has finished, the fighter keeps stepping at DRIFT along the
    // knock-back's sign until the stun ends.
    if (!MotionRuns(fighter)) {
        SetMotion(fighter, static_cast<int16_t>(Sign(fighter->knockbackX) * DRIFT), 0, 1, 0, MOTION_STEP);
    }
    DeclarePosture(fighter, posture);
    ShowDefence(fighter, CountedPicture(pictures, *counter, length));
    SetAttackFlags(fighter, 0);
    DeclareStunDefence(fighter, posture);
    *counter += 1;
    // With length 32 and a counter starting at 0, the 32nd frame ends it: neutral, stopped, free
    // window, and the resting action of the same posture.
    if (*counter >= length) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
        SetCancelWindow(&fighter->cancelWindow, freeWindow);
        RequestAction(RESTING[posture], fighter);
    } else {
        WindowFollowUp(fighter);
    }
}

// A stance or stun in the air: the knock-back's arc runs on; after its length the air state
// takes over, and a landing ends it at once.
void AirStun(Fighter* fighter, ActionBlock* action, const BackDefendStyle& style,
             const Picture (&pictures)[STANCE_PICTURES]) {
    // The air counter is the action block's tick, not a reaction-block counter.
    const int32_t length = DefendStunLength(fighter);
    ShowDefence(fighter, CountedPicture(pictures, action->tick, length));
    SetAttackFlags(fighter, 0);
    DeclareStunDefence(fighter, DEFEND_AIR);
    // A finished motion in the air means the arc has reached the floor: the stun ends at once with
    // dust, sound and a landing whatever the counter, and the tick is not raised.
    if (!MotionRuns(fighter)) {
        SetNeutral(fighter, 1);
        SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(4);
        DeclareStop(fighter);
        PostureStanding(fighter);
        SetCancelWindow(&fighter->cancelWindow, style.freeWindow);
        RequestAction(ACT_LAND, fighter);
        return;
    }
    action->tick += 1;
    PostureAirborne(fighter);
    // After its length the arc keeps running under the airborne action: the air window opens and
    // variant 2 is written before request B of ACT_AIRBORNE.
    if (action->tick >= length) {
        SetNeutral(fighter, 1);
        SetCancelWindow(&fighter->cancelWindow, style.airWindow);
        action->variant = 2;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowClosed(fighter);
    }
}

}  // namespace

// Landing from a guard action's flight: dust, sound, a stop, standing posture, the landing picture
// at priority 3, attacks cleared, the given window, and a request of the land action.
void LandFromFlight(Fighter* fighter, Picture landing, const SlotValues& window) {
    SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
    PlayBattleSound(4);
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowPicture(fighter, landing, 3);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    SetCancelWindow(&fighter->cancelWindow, window);
    RequestAction(ACT_LAND, fighter);
}

// A negative defendVoice plays nothing; otherwise one of two consecutive voices is chosen at
// random, with the chance KnockbackVoiceChance gives.
void BackDefendReaction(Fighter* fighter, const BackDefendStyle& style, DefendPosture posture, uint8_t flag) {
    if (style.defendVoice >= 0) {
        RequestVoice(fighter, VOICE_PRIORITY, style.defendVoice + GameRandom() % 2,
                     KnockbackVoiceChance(fighter));
    }
    // A special, gauge special or super may follow at once; on the ground the stance may switch.
    SlotValues window = OpenSlots({CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER});
    // Only a grounded stance opens the follow-up slot.
    if (posture != DEFEND_AIR) window[CMD_FOLLOW_UP] = 1;
    DeclareReactionFrame(fighter, style, posture, flag, style.stances[posture][0], window);
    // The start id is current for this frame while the stance comes by request B; BackDefendMarks
    // treats a previous action of a start id apart from the stances.
    SetAction(STARTS[posture], fighter);
    RequestActionB(STANCES[posture], fighter);
}

void BackDefendGuardReaction(Fighter* fighter, const BackDefendStyle& style, DefendPosture posture,
                             uint8_t flag) {
    // The guard reaction has no start step: it sets the stun action directly, with the window
    // closed in the air and the follow-up window on the ground.
    const SlotValues window = posture == DEFEND_AIR ? WINDOW_CLOSED : WINDOW_FOLLOW_UP;
    DeclareReactionFrame(fighter, style, posture, flag, style.stuns[posture][0], window);
    SetAction(STUNS[posture], fighter);
}

// Grounded stances count in reactionWork[1], air stances in the action tick.
void BackDefendStance(Fighter* fighter, ActionBlock* action, const BackDefendStyle& style,
                      DefendPosture posture) {
    if (posture == DEFEND_AIR) {
        AirStun(fighter, action, style, style.stances[DEFEND_AIR]);
    } else {
        GroundStun(fighter, posture, style.stances[posture], &fighter->reactionWork[1], style.freeWindow);
    }
}

void BackDefendGuardStun(Fighter* fighter, ActionBlock* action, const BackDefendStyle& style,
                         DefendPosture posture) {
    FatalCheck(fighter->tapDefendGuard != 255);  // the family never opens a tap-defend window
    if (posture == DEFEND_AIR) {
        AirStun(fighter, action, style, style.stuns[DEFEND_AIR]);
    } else {
        // Guard stuns count in reactionFrames, a counter apart from the stance's reactionWork[1].
        GroundStun(fighter, posture, style.stuns[posture], &fighter->reactionFrames, style.freeWindow);
    }
}

void BackDefendGuardAction(Fighter* fighter, ActionBlock* action, const BackDefendStyle& style,
                           DefendPosture posture) {
    // The guard script is chosen by posture; an air guard whose motion has ended lands before any
    // guard frame is shown.
    const FrameScript& script = *style.guards[posture];
    if (posture == DEFEND_AIR && !MotionRuns(fighter)) {
        LandFromFlight(fighter, style.landing, style.freeWindow);
        return;
    }
    ShowStep(fighter, script, action->step, PICTURE_PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclarePosture(fighter, posture);
    // In the air no stop is declared, so the jump's motion keeps running; the two branches set
    // different windows and SetDefense arguments.
    if (posture == DEFEND_AIR) {
        // The jump's flight runs on.
        SetCancelWindow(&fighter->cancelWindow, style.airWindow);
        SetDefense(fighter, 0, 1, 0, 0, GuardFlags(posture), 0);
    } else {
        DeclareStop(fighter);
        SetCancelWindow(&fighter->cancelWindow, style.freeWindow);
        SetDefense(fighter, 0, 0, 1, 0, GuardFlags(posture), 0);
    }
    // Advanced after the frame is shown, so the next call shows the step AdvanceLoop leaves, with
    // style.guardLoopStep as its loop step.
    AdvanceLoop(script, &action->step, &action->tick, style.guardLoopStep);
}

void RollTech(Fighter* fighter, ActionBlock* action, const FrameScript& script, int16_t speed,
              const VoiceRoll& voice, const SlotValues& freeWindow) {
    // Only the very first frame, step 0 and tick 0, spawns the ten sparks, posts notice 3 and
    // rolls the voice.
    if (action->step == 0 && action->tick == 0) {
        for (int i = 0; i < 10; ++i) SpawnEffect(19, fighter->facing, fighter->x, fighter->y);
        PushNotice(fighter, 3);
        RequestVoiceRoll(fighter, voice);
    }
    // The roll moves facing x speed every frame, so a negative speed rolls against the facing.
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * speed), 0, 1, 0, MOTION_STEP);
    PostureCrouching(fighter, 0);
    ShowStep(fighter, script, action->step, 1);
    SetAttackFlags(fighter, 0);
    // The first SetDefense argument is 1 for steps 0 to 4 and 0 for the rest of the script.
    SetDefense(fighter, action->step <= 4 ? 1 : 0, 0, 1, 0, 0, 0);
    // The last-tick check reads this frame's step and tick, before AdvanceScript moves them.
    EndOrClear(fighter, OnLastTick(script, action->step, action->tick), ACT_STAND, freeWindow);
    AdvanceScript(script, &action->step, &action->tick);
}

void HopRecoveryAction(Fighter* fighter, ActionBlock* action, const HopRecovery& hop, const VoiceRoll& voice,
                       const SlotValues& freeWindow) {
    // Three phases choose the defence triple: the launch frame at step 0 uses startDefence, the
    // ballistic flight flightDefence, and any other motion kind counts as landed and uses
    // landedDefence.
    const uint16_t* defence = hop.flightDefence;
    if (action->step == 0) {
        if (hop.sparks) {
            for (int i = 0; i < 10; ++i) SpawnEffect(19, fighter->facing, fighter->x, fighter->y);
        }
        PushNotice(fighter, 3);
        RequestVoiceRoll(fighter, voice);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * hop.dx), hop.dy, 0, hop.gravity,
                  MOTION_BALLISTIC);
        PostureAirborne(fighter);
        ShowPicture(fighter, hop.start, 3);
        WindowCleared(fighter);
        defence = hop.startDefence;
        // Step 1 marks the launch as done, so later frames branch on the motion kind.
        action->step = 1;
    } else if (fighter->motion.kind == MOTION_BALLISTIC) {
        PostureAirborne(fighter);
        // Flight pictures alternate every 5 ticks: ticks 0 to 4 show flight[0], 5 to 9 flight[1],
        // 10 flight[0] again.
        ShowPicture(fighter, hop.flight[action->tick / 5 % 2], 3);
        WindowCleared(fighter);
        action->tick += 1;
    } else {
        // locals[0] counts landed frames; dust and sound play only on the first, and with
        // landedFrames 3 the third landed frame reaches the end.
        int32_t& landed = action->locals[0];
        if (landed == 0) {
            SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
            PlayBattleSound(4);
        }
        landed += 1;
        DeclareStop(fighter);
        PostureStanding(fighter);
        ShowPicture(fighter, hop.landed, 3);
        defence = hop.landedDefence;
        EndOrClear(fighter, landed >= hop.landedFrames, ACT_STAND, freeWindow);
    }
    SetAttackFlags(fighter, 0);
    // Only the first three values come from the chosen table; the other three SetDefense arguments
    // are always 0.
    SetDefense(fighter, defence[0], defence[1], defence[2], 0, 0, 0);
}

// A burst's frame: 1000 super gauge spent, gauge gain locked with 240, an afterimage, effect 79
// above the fighter, sound 59 and notice 7, the window cleared and the first three SetDefense
// arguments set to 1.
void BurstFrame(Fighter* fighter) {
    SpendSuperGauge(fighter, 1000);
    LockGaugeGain(fighter, 240);
    SetAfterimage(fighter, 2, 60);
    SpawnEffect(79, fighter->facing, fighter->x, Above(fighter, 640));
    PlayBattleSound(59);
    PushNotice(fighter, 7);
    WindowCleared(fighter);
    SetDefense(fighter, 1, 1, 1, 0, 0, 0);
    SetAttackFlags(fighter, 0);
}

void BackDefendMarks(Fighter* fighter, const ActionBlock* action, bool trail) {
    const int32_t previous = action->previous;
    // A previous start id means the move came straight out of a back-defend start: notice 1 and,
    // with trail, an afterimage, and the reversal notice is skipped.
    if (previous == ACT_BACK_DEFEND_STAND_START || previous == ACT_BACK_DEFEND_CROUCH_START ||
        previous == ACT_BACK_DEFEND_AIR_START) {
        PushNotice(fighter, 1);
        if (trail) SetAfterimage(fighter, 1, 255);
        return;
    }
    // Any other previous action goes to ReversalNotice with the three stance ids.
    ReversalNotice(fighter, action, {ACT_BACK_DEFEND_STAND, ACT_BACK_DEFEND_CROUCH, ACT_BACK_DEFEND_AIR});
}

void BackDefendSpecialStart(Fighter* fighter, const ActionBlock* action, bool gauge) {
    // The gauge version shows afterimage 4 and passes no trail; the plain version adds 25 super
    // gauge and passes trail, so only it can get the start mark's afterimage.
    if (gauge) {
        SetAfterimage(fighter, 4, 255);
    } else {
        AddSuperGauge(fighter, 25);
    }
    BackDefendMarks(fighter, action, !gauge);
}

void BackDefendTechA(Fighter* fighter, ActionBlock* action, const BackDefendFighter& design) {
    RollTech(fighter, action, *design.techA.script, design.techA.speed, design.reactions->recovery.voice,
             design.defence->freeWindow);
}

void BackDefendTechB(Fighter* fighter, ActionBlock* action, const BackDefendFighter& design) {
    // The B tech and the throw escape share HopRecoveryAction with their own hop tables; all three
    // recoveries use the recovery voice and the defence's free window.
    HopRecoveryAction(fighter, action, design.techB, design.reactions->recovery.voice,
                      design.defence->freeWindow);
}

void BackDefendThrowEscape(Fighter* fighter, ActionBlock* action, const BackDefendFighter& design) {
    HopRecoveryAction(fighter, action, design.throwEscape, design.reactions->recovery.voice,
                      design.defence->freeWindow);
}
