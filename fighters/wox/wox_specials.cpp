// Wox's special moves: the projectiles of family 1 (95, 97, 99), the pillars of family 2 (101,
// 103, 105), and the rushes of family 3 (107, 109, 111) with their air forms and the gauge rush's
// follow-up.
#include <cstdlib>

#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/fixed_list.h"
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/wox/wox.h"

namespace {

// Passed to ShowStep, and every gauge form uses the higher value.
constexpr int32_t PRIORITY_SPECIAL = 6;
constexpr int32_t PRIORITY_GAUGE = 7;
// Object flag words handed to SpawnObject: projectiles take 1, pillars 5, and the air strikes'
// picture objects 7.
constexpr uint32_t TRADES_AND_REFLECTS = 1;
constexpr uint32_t TRADES_ONLY = 5;
constexpr uint32_t NEITHER = 7;
// The plain strike rolls three voices starting at 38. The gauge strikes use 42, and the gauge
// rush's flash uses 41.
constexpr int32_t STRIKE_VOICE = 38;
constexpr int32_t GAUGE_STRIKE_VOICE = 42;
constexpr int32_t GAUGE_RUSH_FLASH_VOICE = 41;
// FollowUpFrame picks the single 1176-damage hit when life is above this value, and five
// 388-damage hits at 2500 or below.
constexpr uint16_t FOLLOW_UP_LIFE = 2500;

// The slots opened during a standing special's super-cancel frames.
constexpr SlotValues SUPER_CANCEL = OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER});
// Given as cancels to every attack in this file.
constexpr SlotValues CANCELS_GAUGE = OpenSlotRange(17, 19);

// The flash of a gauge special: 1000 gauge, the cut-in, both fighters frozen for 60 frames, and
// the named voice.
void WoxGaugeFlash(Fighter* fighter, int32_t voice) {
    // Called at one fixed frame per gauge move: frame 5 or 6 of a standing gauge special, tick 4
    // of the gauge rush's wind-up, and the first tick of step 2 in the gauge air strike.
    DeclareGaugeFlash(fighter, MoveFlash(FlashMove::GAUGE_SPECIAL, 1000, 5, 960));
    RequestVoice(fighter, 4, voice, 100);
}

// The last tick ends the trail, opens slots 0-18 and hands back to standing; every other frame
// declares `window` (closed, or the super-cancel slots).
void WoxSpecialEnd(Fighter* fighter, const ActionBlock* action, const FrameScript& script,
                   const SlotValues& window) {
    // Reads step and tick before they move, so every caller runs it ahead of AdvanceScript or
    // AdvanceStrike; run afterwards, it would test the next frame. On the last tick, window is
    // ignored.
    if (OnLastTick(script, action->step, action->tick)) {
        EndOrClose(fighter, script, action->step, action->tick, true);  // the trail ends with the move
    } else {
        SetCancelWindow(&fighter->cancelWindow, window);
    }
}

// ---- families 1 and 2: a pose that throws or raises its objects --------------------------------

struct Spawn {
    // The action frame, counted from 1, on which the object spawns.
    int16_t frame;
    // The object kind. The rows use 18-25, which lie inside WOX_FIRST_OBJECT..WOX_LAST_OBJECT.
    int32_t kind;
    // Handed to Ahead, as height is to Above, to place the spawn.
    int16_t ahead;
    int16_t height;
};

// Frame numbers count from 1 at the action's start; a range of 0 to 0 is empty.
struct StandingSpecial {
    // Compared with action->current to pick the row.
    int32_t action;
    const FrameScript* script;
    bool gauge = false;  // a gauge version: its trail, priority and flash
    // Read only when gauge is set, as flashVoice is.
    int16_t flashFrame = 0;
    int32_t flashVoice = 0;
    int16_t voiceFrame;
    VoiceRoll voice;
    // Up to three objects. Only the gauge pillar uses all three.
    FixedList<Spawn, 3> spawns;
    uint32_t objectFlags;
    // These three fields are inclusive last frames for the first, second and fourth SetDefense
    // flags. A value of 0 never holds, since frames start at 1.
    int16_t strikeInvulnerableTo = 0;
    int16_t throwInvulnerableTo = 0;
    int16_t counterHitTo;
    // An inclusive range of frames that opens SUPER_CANCEL.
    int16_t superCancelFrom;
    int16_t superCancelTo;
};

// clang-format off
constexpr StandingSpecial STANDING_SPECIALS[] = {
    {.action = ACT_SPECIAL1_LIGHT, .script = &WOX_PROJECTILE_LIGHT,
     .voiceFrame = 31, .voice = {.priority = 3, .first = 28, .choices = 3, .percent = 100},
     .spawns = {{31, 18, 640, 1280}}, .objectFlags = TRADES_AND_REFLECTS,
     .counterHitTo = 35, .superCancelFrom = 31, .superCancelTo = 35},
    {.action = ACT_SPECIAL1_HEAVY, .script = &WOX_PROJECTILE_HEAVY,
     .voiceFrame = 21, .voice = {.priority = 3, .first = 28, .choices = 3, .percent = 100},
     .spawns = {{21, 19, 640, 1280}}, .objectFlags = TRADES_AND_REFLECTS,
     .counterHitTo = 50, .superCancelFrom = 21, .superCancelTo = 50},
    {.action = ACT_SPECIAL1_GAUGE, .script = &WOX_PROJECTILE_GAUGE, .gauge = true, .flashFrame = 5, .flashVoice = 31,
     .voiceFrame = 7, .voice = {.priority = 4, .first = 32, .percent = 100},
     .spawns = {{11, 20, 640, 1280}}, .objectFlags = TRADES_AND_REFLECTS,
     .strikeInvulnerableTo = 6, .throwInvulnerableTo = 6, .counterHitTo = 25,
     .superCancelFrom = 11, .superCancelTo = 25},
    {.action = ACT_SPECIAL2_LIGHT, .script = &WOX_PILLAR_LIGHT,
     .voiceFrame = 10, .voice = {.priority = 3, .first = 33, .choices = 3, .percent = 100},
     .spawns = {{10, 21, 1600, 0}}, .objectFlags = TRADES_ONLY,
     .strikeInvulnerableTo = 9, .throwInvulnerableTo = 9, .counterHitTo = 14,
     .superCancelFrom = 10, .superCancelTo = 14},
    {.action = ACT_SPECIAL2_HEAVY, .script = &WOX_PILLAR_HEAVY,
     .voiceFrame = 21, .voice = {.priority = 3, .first = 33, .choices = 3, .percent = 100},
     .spawns = {{21, 22, 1280, 0}}, .objectFlags = TRADES_ONLY,
     .strikeInvulnerableTo = 24, .throwInvulnerableTo = 24, .counterHitTo = 22,
     .superCancelFrom = 21, .superCancelTo = 22},
    {.action = ACT_SPECIAL2_GAUGE, .script = &WOX_PILLAR_GAUGE, .gauge = true, .flashFrame = 6, .flashVoice = 36,
     .voiceFrame = 10, .voice = {.priority = 4, .first = 37, .percent = 100},
     .spawns = {{10, 23, 1280, 0}, {25, 24, 1920, 0}, {58, 25, 2560, 0}}, .objectFlags = TRADES_ONLY,
     .strikeInvulnerableTo = 24, .throwInvulnerableTo = 24, .counterHitTo = 62,
     .superCancelFrom = 10, .superCancelTo = 14},
};
// clang-format on

bool InRange(int32_t frame, int32_t from, int32_t to) {
    // Inclusive at both ends. Because frames start at 1, a 0-0 range is never entered.
    return frame >= from && frame <= to;
}

// ---- family 3: the rush and strike, and its air form ----------------------------------------

enum RushPhase : int32_t { PHASE_RUSH = 0, PHASE_STRIKE = 1, PHASE_AIR = 2 };
// Stored in action->variant. Value 0 must stay the ground rush, because StartedAbove only fires
// while variant is 0.
enum GaugeRushPhase : int32_t { GAUGE_RUSH = 0, GAUGE_STRIKE = 1, GAUGE_FOLLOW_UP = 2, GAUGE_IN_AIR = 3 };

// One strength of the ground rush: its script, attack, slide speed and strike recovery.
struct Rush {
    const FrameScript* rush;
    Attack attack;
    // Multiplied by facing to give the slide's horizontal speed.
    int16_t speed;
    int32_t recoveryBase;  // the strike's recovery is this less 3 a rush frame
    // Played as the strike's active step begins.
    int32_t sound;
};

// The rush turns into the strike within this distance of a faced opponent.
constexpr int16_t RUSH_REACH = 1920;
// Compared strictly with the x distance, so at exactly 2560 the gauge rush keeps sliding.
constexpr int16_t GAUGE_RUSH_REACH = 2560;

// WoxRushSpecial picks this for every strength but 1.
constexpr Rush LIGHT_RUSH = {.rush = &WOX_RUSH_LIGHT,
                             .attack = {.attackClass = ATTACK_SPECIAL,
                                        .damage = 1348,
                                        .level = 4,
                                        .spark = 10,
                                        .reactions = AllThree({18, 4, 4, 2}),
                                        .cancels = CANCELS_GAUGE},
                             .speed = 200,
                             .recoveryBase = 23,
                             .sound = 14};
constexpr Rush HEAVY_RUSH = {.rush = &WOX_RUSH_HEAVY,
                             .attack = {.attackClass = ATTACK_SPECIAL,
                                        .damage = 1963,
                                        .level = 6,
                                        .spark = 10,
                                        .reactions = AllThree({18, 6, 4, 4}),
                                        .cancels = CANCELS_GAUGE},
                             .speed = 350,
                             .recoveryBase = 38,
                             .sound = 15};

// Declared once on the wind-up's first tick, and carried through the gauge strike that follows.
constexpr Attack GAUGE_RUSH_ATTACK = {.attackClass = ATTACK_GAUGE,
                                      .damage = 1224,
                                      .level = 6,
                                      .hitstop = 4,
                                      .spark = 10,
                                      .reactions = AllThree({14, 6, 4, 4}),
                                      .cancels = CANCELS_GAUGE};
// Used by GAUGE_AIR, the form taken when the gauge rush starts off the floor.
constexpr Attack GAUGE_AIR_ATTACK = {.attackClass = ATTACK_GAUGE,
                                     .damage = 1468,
                                     .level = 6,
                                     .spark = 9,
                                     .reactions = AllThree({14, 6, 4, 4}),
                                     .cancels = CANCELS_GAUGE};
// Declared on the follow-up's step 2. FOLLOW_UP_LIFE decides between this and the five-hit form.
constexpr Attack FOLLOW_UP_ONE_HIT = {.attackClass = ATTACK_GAUGE,
                                      .damage = 1176,
                                      .level = 6,
                                      .spark = 11,
                                      .reactions = AllThree({18, 6, 4, 4}),
                                      .cancels = CANCELS_GAUGE};
constexpr Attack FOLLOW_UP_FIVE_HITS = {.attackClass = ATTACK_GAUGE,
                                        .hits = 5,
                                        .damage = 388,
                                        .level = 6,
                                        .hitstop = 2,
                                        .spark = 11,
                                        .reactions = AllThree({18, 6, 4, 4}),
                                        .cancels = CANCELS_GAUGE};

// The one step of WOX_STRIKE that carries HITS_MID, and the step where the voice and sound start.
constexpr int32_t STRIKE_ACTIVE_STEP = 2;
// Frames 9-10 of the gauge strike.
constexpr int32_t GAUGE_STRIKE_ACTIVE_STEP = 4;
// Steps 0-6 last 1 + 1 + 3 + 3 + 2 + 2 + 2 = 14 frames, so tick 2 of this step is frame 17.
constexpr int32_t GAUGE_STRIKE_CHECK_STEP = 7;
// The floor for the strike's recovery. Both strengths reach it exactly when the rush runs its full
// step: 23 − 3 × 5 and 38 − 3 × 10.
constexpr int32_t MIN_RECOVERY = 8;

bool StartedAbove(const Fighter* fighter, const ActionBlock* action) {
    // True only on the first tick of an action still in phase 0 whose fighter is off STAGE_FLOOR.
    // Once it sets another variant it cannot fire again. The zeroed step and tick from NextPhase
    // never retrigger it either, because they always come with a nonzero variant.
    return action->variant == 0 && action->step == 0 && action->tick == 0 && fighter->y != STAGE_FLOOR;
}

// A rush frame in step 1: true when it turns into the strike (close to a faced opponent, or out
// of frames).
bool RushReaches(Fighter* fighter, const ActionBlock* action, const FrameScript& script, int16_t reach) {
    // Close needs both the distance test and the opponent lying in the facing direction, so
    // entering range while facing away does not count.
    const bool close =
        std::abs(fighter->x - fighter->opponent->x) < reach && fighter->opponentDir == fighter->facing;
    // On the step's last tick the rush ends no matter what, so the slide cannot outlast step 1.
    return close || action->tick == ScriptStepAt(script, action->step).frames - 1;
}

void StopWhenStill(Fighter* fighter) {
    // Keeps a running slide alive, and stops the fighter once no motion runs.
    if (!MotionRuns(fighter)) DeclareStop(fighter);
}

// Resets step and tick so the new phase starts its own script at step 0. Locals are left alone,
// which is how locals[2] carries the recovery into the strike.
void NextPhase(ActionBlock* action, int32_t phase) {
    action->variant = phase;
    action->step = 0;
    action->tick = 0;
}

void RushFrame(Fighter* fighter, ActionBlock* action, const Rush& rush) {
    // Counts the frames spent in step 1, with the first counted as 1.
    int32_t& rushFrames = action->locals[1];
    if (action->step == 0 && action->tick == 0) {
        BackDefendSpecialStart(fighter, action, false);
        // Declared once here. The strike phase that follows carries it.
        DeclareAttack(fighter, rush.attack);
    }
    if (action->step == 1 && action->tick == 0) {
        // On the slide's first tick: an effect 640 behind the fighter, sound 8, and a slide at
        // speed × facing.
        SpawnEffect(5, fighter->facing, Ahead(fighter, -640), fighter->y);
        PlayBattleSound(8);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * rush.speed), 0, 95, 0, MOTION_SLIDE);
    }
    StopWhenStill(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, *rush.rush, action->step, PRIORITY_SPECIAL);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 1, 0, 0);
    WindowClosed(fighter);
    if (action->step == 1) {
        rushFrames += 1;
        if (RushReaches(fighter, action, *rush.rush, RUSH_REACH)) {
            // For example, a light rush that closes on its third rush frame leaves 23 − 9 = 14
            // frames of recovery. A heavy rush that closes at once leaves 38 − 3 = 35.
            const int32_t recovery = rush.recoveryBase - 3 * rushFrames;
            action->locals[2] = recovery < MIN_RECOVERY ? MIN_RECOVERY : recovery;
            NextPhase(action, PHASE_STRIKE);
            // Skips AdvanceScript, because NextPhase has already set the strike's first frame for
            // the next call.
            return;
        }
    }
    AdvanceScript(*rush.rush, &action->step, &action->tick);
}

// The strike's script with the recovery the rush left in its step 5.
void AdvanceStrike(ActionBlock* action, int32_t recovery) {
    // Only step WOX_STRIKE_RECOVERY_STEP takes the stored recovery; the other steps use
    // WOX_STRIKE's own lengths. There is no end test here: WoxSpecialEnd ends the move on step 6's
    // last tick, and that step's length is unchanged.
    const int32_t frames =
        action->step == WOX_STRIKE_RECOVERY_STEP ? recovery : ScriptStepAt(WOX_STRIKE, action->step).frames;
    action->tick += 1;
    if (action->tick >= frames) {
        action->tick = 0;
        action->step += 1;
    }
}

void StrikeFrame(Fighter* fighter, ActionBlock* action, const Rush& rush) {
    // Written by RushFrame before the phase change.
    const int32_t recovery = action->locals[2];
    if (action->step == STRIKE_ACTIVE_STEP && action->tick == 0) {
        RequestVoiceRoll(fighter, {.priority = 3, .first = STRIKE_VOICE, .choices = 3, .percent = 100});
        PlayBattleSound(rush.sound);
    }
    StopWhenStill(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, WOX_STRIKE, action->step, PRIORITY_SPECIAL);
    SetAttackFlags(fighter, action->step == STRIKE_ACTIVE_STEP ? HITS_MID : 0);
    // The fourth flag, the one counterHitTo drives in the standing specials, holds through step 4
    // and drops when recovery starts.
    SetDefense(fighter, 0, 0, 1, action->step < 5 ? 1 : 0, 0, 0);
    WoxSpecialEnd(fighter, action, WOX_STRIKE, WINDOW_CLOSED);  // its last step keeps its length
    AdvanceStrike(action, recovery);
}

// The air form: a hop back with a strike beside its picture object; it lands into 20 or ends in
// the air state.
struct AirStrike {
    const FrameScript* script;
    Attack attack;
    int16_t hopRise;
    int16_t hopGravity;
    int32_t strikeStep;
    int32_t kind;  // the strike's picture object
    int16_t ahead;
    int16_t height;
    VoiceRoll voice;
    int32_t sound;
    bool gauge;
};

void AirStrikeFrame(Fighter* fighter, ActionBlock* action, const AirStrike& strike) {
    // Serves the air forms of both the plain rush and the gauge move. The gauge flag switches the
    // flash, the priority and the defense pattern.
    const int32_t step = action->step;
    const bool first = step == 0 && action->tick == 0;
    if (first) {
        BackDefendSpecialStart(fighter, action, strike.gauge);
        SetStocks(fighter, 0, 0, 0, 1);
        DeclareAttack(fighter, strike.attack);
        // The horizontal speed is −30 × facing, so the hop goes against the facing direction.
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -30), strike.hopRise, 0, strike.hopGravity,
                  MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        SetAfterimage(fighter, 0, 255);
        WoxLandFromAir(fighter);
        return;
    }
    if (strike.gauge && step == 2 && action->tick == 0) WoxGaugeFlash(fighter, GAUGE_RUSH_FLASH_VOICE);
    // On the strike step's first tick, the picture object spawns with NEITHER flags.
    if (step == strike.strikeStep && action->tick == 0) {
        RequestVoiceRoll(fighter, strike.voice);
        PlayBattleSound(strike.sound);
        SpawnObject(fighter, strike.kind, 0, 0, NEITHER, Ahead(fighter, strike.ahead),
                    Above(fighter, strike.height), fighter->facing, fighter->slot->playerIndex);
    }
    PostureAirborne(fighter);
    ShowStep(fighter, *strike.script, step, strike.gauge ? PRIORITY_GAUGE : PRIORITY_SPECIAL);
    // Only the strike step hits.
    SetAttackFlags(fighter, step == strike.strikeStep ? HITS_ANY_GUARD : 0);
    if (strike.gauge) {
        // The gauge form keeps the first and third flags through step 3 and the fourth through
        // step 4. The plain form sets the second flag throughout and the fourth through step 3.
        SetDefense(fighter, step < 4 ? 1 : 0, 1, step < 4 ? 1 : 0, step < 5 ? 1 : 0, 0, 0);
    } else {
        SetDefense(fighter, 0, 1, 0, step < 4 ? 1 : 0, 0, 0);
    }
    // Reaching the end of the script in the air hands over to ACT_AIRBORNE with the air window
    // open.
    if (OnLastTick(*strike.script, step, action->tick)) {
        SetStocks(fighter, 0, 0, 1, 1);
        SetAfterimage(fighter, 0, 255);
        WindowAir(fighter);
        action->variant = PHASE_AIR;  // handed on to the air state
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowClosed(fighter);
    }
    // Runs even on the hand-off frame.
    AdvanceScript(*strike.script, &action->step, &action->tick);
}

constexpr VoiceRoll STRIKE_ROLL = {.priority = 3, .first = STRIKE_VOICE, .choices = 3, .percent = 100};
// Kind 26 draws with OBJECT_26. HEAVY_AIR's kind 27 and GAUGE_AIR's kind 28 both draw with
// OBJECT_27.
constexpr AirStrike LIGHT_AIR = {.script = &WOX_AIR_STRIKE_LIGHT,
                                 .attack = {.attackClass = ATTACK_SPECIAL,
                                            .damage = 1080,
                                            .level = 4,
                                            .spark = 9,
                                            .reactions = AllThree({14, 4, 4, 2}),
                                            .cancels = CANCELS_GAUGE},
                                 .hopRise = -75,
                                 .hopGravity = 5,
                                 .strikeStep = 3,
                                 .kind = 26,
                                 .ahead = 920,
                                 .height = 400,
                                 .voice = STRIKE_ROLL,
                                 .sound = 14,
                                 .gauge = false};
constexpr AirStrike HEAVY_AIR = {.script = &WOX_AIR_STRIKE_HEAVY,
                                 .attack = {.attackClass = ATTACK_SPECIAL,
                                            .damage = 1224,
                                            .level = 6,
                                            .spark = 9,
                                            .reactions = AllThree({14, 6, 4, 2}),
                                            .cancels = CANCELS_GAUGE},
                                 .hopRise = -93,
                                 .hopGravity = 4,
                                 .strikeStep = 3,
                                 .kind = 27,
                                 .ahead = 1290,
                                 .height = -290,
                                 .voice = STRIKE_ROLL,
                                 .sound = 15,
                                 .gauge = false};
constexpr AirStrike GAUGE_AIR = {.script = &WOX_AIR_STRIKE_GAUGE,
                                 .attack = GAUGE_AIR_ATTACK,
                                 .hopRise = -69,
                                 .hopGravity = 3,
                                 .strikeStep = 4,
                                 .kind = 28,
                                 .ahead = 1060,
                                 .height = 80,
                                 .voice = {.priority = 4, .first = GAUGE_STRIKE_VOICE, .percent = 100},
                                 .sound = 15,
                                 .gauge = true};

void RushSpecial(Fighter* fighter, ActionBlock* action, const Rush& rush, const AirStrike& air) {
    // A rush begun off the floor skips straight to its air form.
    if (StartedAbove(fighter, action)) action->variant = PHASE_AIR;
    switch (action->variant) {
        case PHASE_RUSH:
            RushFrame(fighter, action, rush);  // the frame that ends the rush is still a rush frame
            break;
        case PHASE_STRIKE:
            StrikeFrame(fighter, action, rush);
            break;
        case PHASE_AIR:
            AirStrikeFrame(fighter, action, air);
            break;
        default:
            Unreachable();
            break;
    }
}

// ---- 111: the gauge rush, its strike and its follow-up ---------------------------------------

void GaugeRushFrame(Fighter* fighter, ActionBlock* action) {
    // Works like RushFrame but counts no rush frames, since the gauge strike keeps a fixed
    // recovery. It slides at 350, reaches at 2560, and fires the flash on the wind-up's fifth
    // frame.
    const int32_t step = action->step;
    if (step == 0 && action->tick == 0) {
        BackDefendSpecialStart(fighter, action, true);
        DeclareAttack(fighter, GAUGE_RUSH_ATTACK);
    }
    if (step == 0 && action->tick == 4) WoxGaugeFlash(fighter, GAUGE_RUSH_FLASH_VOICE);
    const bool rushStart = step == 1 && action->tick == 0;
    if (rushStart) {
        SpawnEffect(5, fighter->facing, Ahead(fighter, -640), fighter->y);
        PlayBattleSound(8);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 350), 0, 95, 0, MOTION_SLIDE);
    }
    StopWhenStill(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, WOX_RUSH_GAUGE, step, PRIORITY_GAUGE);
    SetAttackFlags(fighter, 0);
    // Invulnerable through the wind-up and 9 frames into the rush.
    const uint16_t invulnerable = step == 0 ? 1 : (rushStart ? 9 : 0);
    SetDefense(fighter, invulnerable, invulnerable, 1, 1, 0, 0);
    WindowClosed(fighter);
    // Same test as the plain rush. A switch on the last tick still draws this frame as the rush.
    if (step == 1 && RushReaches(fighter, action, WOX_RUSH_GAUGE, GAUGE_RUSH_REACH)) {
        NextPhase(action, GAUGE_STRIKE);
        return;
    }
    AdvanceScript(WOX_RUSH_GAUGE, &action->step, &action->tick);
}

void GaugeStrikeFrame(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    if (step == GAUGE_STRIKE_ACTIVE_STEP && action->tick == 0) {
        RequestVoice(fighter, 4, GAUGE_STRIKE_VOICE, 100);
        PlayBattleSound(15);
    }
    // Read from attack.hits being 0.
    const bool landed = fighter->attack.hits == 0;
    // On tick 1 of step 4, a landed strike cuts the slide short. Otherwise the slide runs out
    // through StopWhenStill.
    if (step == GAUGE_STRIKE_ACTIVE_STEP && action->tick == 1 && landed) {
        DeclareStop(fighter);  // a landed strike ends the slide at once
    } else {
        StopWhenStill(fighter);
    }
    PostureStanding(fighter);
    ShowStep(fighter, WOX_STRIKE_GAUGE, step, PRIORITY_GAUGE);
    SetAttackFlags(fighter, step == GAUGE_STRIKE_ACTIVE_STEP ? HITS_MID : 0);
    SetDefense(fighter, 0, 0, 1, step < 7 ? 1 : 0, 0, 0);
    // Returns before WoxSpecialEnd and AdvanceScript. The caller then runs FollowUpFrame in the
    // same call, so the follow-up's first frame falls on this one.
    if (step == GAUGE_STRIKE_CHECK_STEP && action->tick == 2 && landed) {
        NextPhase(action, GAUGE_FOLLOW_UP);
        return;
    }
    WoxSpecialEnd(fighter, action, WOX_STRIKE_GAUGE, WINDOW_CLOSED);
    AdvanceScript(WOX_STRIKE_GAUGE, &action->step, &action->tick);
}

void FollowUpFrame(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    if (step == 0 && action->tick == 0) PlayBattleSound(15);
    if (step == 2 && action->tick == 0) {
        // Low on life, the follow-up comes as five lighter hits.
        DeclareAttack(fighter, fighter->life > FOLLOW_UP_LIFE ? FOLLOW_UP_ONE_HIT : FOLLOW_UP_FIVE_HITS);
    }
    // The fighter stays put for the whole follow-up.
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, WOX_FOLLOW_UP, step, PRIORITY_GAUGE);
    // Steps 9 and 10, the final 35 frames, set no overlay.
    if (step < WOX_FOLLOW_UP_OVERLAY_STEPS)
        SetOverlaySprite(fighter, WOX_FOLLOW_UP_OVERLAYS[step], 0, 0, 0, 255);
    // Steps 2-5 cover frames 5-16 of the follow-up.
    SetAttackFlags(fighter, step >= 2 && step <= 5 ? HITS_MID : 0);
    SetDefense(fighter, 0, 0, 1, step < 9 ? 1 : 0, 0, 0);
    WoxSpecialEnd(fighter, action, WOX_FOLLOW_UP, WINDOW_CLOSED);
    AdvanceScript(WOX_FOLLOW_UP, &action->step, &action->tick);
}

}  // namespace

void WoxStandingSpecial(Fighter* fighter, ActionBlock* action) {
    // A linear search over the six rows. With distinct actions, at most one row matches.
    const StandingSpecial* move = nullptr;
    for (const StandingSpecial& m : STANDING_SPECIALS) {
        if (m.action == action->current) move = &m;
    }
    // Any action without a row ends up here.
    if (move == nullptr) {
        Unreachable();
        return;
    }
    int32_t& frames = action->locals[0];
    // Pre-incremented, so the first call sees frame 1, matching the table's 1-based frames. The
    // script advances on its own through step and tick.
    const int32_t frame = ++frames;
    if (frame == 1) BackDefendSpecialStart(fighter, action, move->gauge);
    if (move->gauge && frame == move->flashFrame) WoxGaugeFlash(fighter, move->flashVoice);
    if (frame == move->voiceFrame) RequestVoiceRoll(fighter, move->voice);
    // Each spawn fires on its own frame. The gauge pillar's three go out at frames 10, 25 and 58.
    for (const Spawn& spawn : move->spawns) {
        if (frame == spawn.frame) {
            SpawnObject(fighter, spawn.kind, 0, 0, move->objectFlags, Ahead(fighter, spawn.ahead),
                        Above(fighter, spawn.height), fighter->facing, fighter->slot->playerIndex);
        }
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, *move->script, action->step, move->gauge ? PRIORITY_GAUGE : PRIORITY_SPECIAL);
    SetAttackFlags(fighter, 0);
    // For example, the heavy pillar holds the strike and throw flags through frame 24 and the
    // fourth flag through frame 22.
    SetDefense(fighter, frame <= move->strikeInvulnerableTo ? 1 : 0,
               frame <= move->throwInvulnerableTo ? 1 : 0, 1, frame <= move->counterHitTo ? 1 : 0, 0, 0);
    // For example, the light projectile opens SUPER_CANCEL on frames 31-35 and stays closed
    // elsewhere. The last frame ends the move either way.
    WoxSpecialEnd(fighter, action, *move->script,
                  InRange(frame, move->superCancelFrom, move->superCancelTo) ? SUPER_CANCEL : WINDOW_CLOSED);
    AdvanceScript(*move->script, &action->step, &action->tick);
}

void WoxRushSpecial(Fighter* fighter, ActionBlock* action) {
    // Any strength other than 1 takes the light tables.
    const bool heavy = StrengthOf(action->current) == 1;
    RushSpecial(fighter, action, heavy ? HEAVY_RUSH : LIGHT_RUSH, heavy ? HEAVY_AIR : LIGHT_AIR);
}

void WoxSpecial3Gauge(Fighter* fighter, ActionBlock* action) {
    // Here the air form is phase 3, not 2, because 2 is the follow-up.
    if (StartedAbove(fighter, action)) action->variant = GAUGE_IN_AIR;
    switch (action->variant) {
        case GAUGE_RUSH:
            GaugeRushFrame(fighter, action);
            break;
        case GAUGE_STRIKE:
            GaugeStrikeFrame(fighter, action);
            // A landed strike's follow-up begins on the strike's 17th frame.
            if (action->variant == GAUGE_FOLLOW_UP) FollowUpFrame(fighter, action);
            break;
        case GAUGE_FOLLOW_UP:
            FollowUpFrame(fighter, action);
            break;
        case GAUGE_IN_AIR:
            AirStrikeFrame(fighter, action, GAUGE_AIR);
            break;
        default:
            Unreachable();
            break;
    }
}
