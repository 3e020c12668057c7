// Nav's 623 family, a move of each form: with the item away a jumping double hit (95, 97) and a
// leaping grab (99) that starts a 21-step combination; with the item in hand a hop back and a
// rising hit (95), a long low dash (97) and a rising multi-hit (99).
#include "fighters/nav/nav.h"

namespace {

// PRIORITY is used by the non-gauge moves: the double hit, the hop back and rise, and the low
// dash. PRIORITY_GAUGE is used by the grab, its combination and the rising multi-hit.
constexpr int32_t PRIORITY = 6;
constexpr int32_t PRIORITY_GAUGE = 7;
// The level-6 reaction set shared by the double hit's first hit, RISING_HIT and every combination
// hit except the final one.
constexpr Reactions STANDARD = UsualReactions(8, 6);
// Every cancelling attack in this file opens only slots 17-19. The grab and combination hits use
// WINDOW_CLOSED instead.
constexpr SlotValues CANCELS = OpenSlotRange(17, 19);
// This value is set on every striking frame of the hop-and-rise attack and the low dash.
constexpr int32_t HITS_ANY = HITS_ANY_GUARD;  // 7
// The grab's touch: no reaction, cannot knock out, guarded standing or in the air.
constexpr int32_t HITS_GRAB = ATTACKF_NO_KO | ATTACKF_NO_REACTION | ATTACKF_GUARD_AIR | ATTACKF_GUARD_STAND;

// This is true only while the motion is ballistic. MOTION_STEPS and placed motions count as
// grounded here, so the rising multi-hit sets its airborne posture directly.
bool Airborne(const Fighter* fighter) {
    return fighter->motion.kind == MOTION_BALLISTIC;
}
// The declared attack's hit count has run down to 0, meaning its hit was spent.
bool HitUsed(const Fighter* fighter) {
    return fighter->attack.hits == 0;
}
// Leaves a running motion alone and stops nav only once the motion has finished.
void StopOnceLanded(Fighter* fighter) {
    if (!MotionRuns(fighter)) DeclareStop(fighter);
}
// Only dx is mirrored by facing. A negative dy goes up, as the -138 leaps and the dive's +108 fall
// show.
void Hop(Fighter* fighter, int16_t dx, int16_t dy, int16_t param, int16_t accel) {
    SetMotion(fighter, static_cast<int16_t>(dx * fighter->facing), dy, param, accel, MOTION_BALLISTIC);
}
// One more frame of a phase: its tick, and at `frames` the next phase.
void NextPhaseAfter(ActionBlock* action, int32_t frames, int32_t next) {
    // The tick is counted before the comparison. With frames = 5, ticks 0-4 run in the phase, and
    // the fifth call moves on with tick reset to 0.
    action->tick += 1;
    if (action->tick >= frames) {
        action->step = next;
        action->tick = 0;
    }
}
// Resetting the tick makes the new phase's tick-0 setup (hops, attacks, motions) run on its next
// frame.
void ToPhase(ActionBlock* action, int32_t phase) {
    action->step = phase;
    action->tick = 0;
}
// The picture that cycles every 5 frames through four of the phase's: base + tick / 5 % 4.
Picture Cycling(uint16_t sprite, uint16_t box, int32_t tick) {
    // Ticks 0-4 give k = 0, ticks 5-9 give k = 1, and tick 20 wraps back to 0. For example,
    // Cycling(234, 471, 12) gives {236, 473}.
    const auto k = static_cast<uint16_t>(tick / 5 % 4);
    return Picture{static_cast<uint16_t>(sprite + k), static_cast<uint16_t>(box + k)};
}
void Opening(Fighter* fighter, const ActionBlock* action, int32_t voice, int32_t voicePriority) {
    // Every move in this file except the combination calls this on its first frame. The calls come
    // in this order: stock set, voice with a 100 chance, then the reversal notice.
    SetStocks(fighter, 0, 0, 0, 1);
    RequestVoice(fighter, voicePriority, voice, 100);
    NavReversalNotice(fighter, action);
}

// ---- the item away: the jumping double hit and the grab ----------------------------------------------

struct JumpingHit {
    // This script is also the one that DoubleHit passes to JumpingFrame and EndOrClose.
    const FrameScript* script;
    int16_t leap;  // forward speed of the jump
    // The voice requested by Opening on the first frame, at voice priority 3.
    int32_t voice;
    // Both hits of the double hit declare this same damage, so the light version can deal up to
    // 960 and the heavy up to 1040.
    uint16_t damage;
};

// The light and heavy scripts differ only in their third fields and in the last step, which lasts
// 15 frames here and 20 in the heavy.
constexpr ScriptStep DOUBLE_LIGHT[] = {{5, 240, 168}, {5, 241, 169}, {10, 242, 170}, {7, 243, 171},
                                       {7, 244, 172}, {4, 56, 173},  {8, 57, 174},   {15, 39, 14}};
constexpr ScriptStep DOUBLE_HEAVY[] = {{5, 240, 175}, {5, 241, 176}, {10, 242, 177}, {7, 243, 178},
                                       {7, 244, 179}, {4, 56, 180},  {8, 57, 181},   {20, 39, 14}};
// This script has the light double hit's first seven steps and third fields, but a 30-frame last
// step.
constexpr ScriptStep GRAB[] = {{5, 240, 168}, {5, 241, 169}, {10, 242, 170}, {7, 243, 171},
                               {7, 244, 172}, {4, 56, 173},  {8, 57, 174},   {30, 39, 175}};
constexpr FrameScript DOUBLE_LIGHT_SCRIPT = MakeScript(DOUBLE_LIGHT);
constexpr FrameScript DOUBLE_HEAVY_SCRIPT = MakeScript(DOUBLE_HEAVY);
constexpr FrameScript GRAB_SCRIPT = MakeScript(GRAB);
// Steps 0-1 take 10 frames before the leap. Each hit step (3 and 4) then lasts 7 frames.
constexpr int32_t LEAP_STEP = 2;
constexpr int32_t FIRST_HIT_STEP = 3;
constexpr int32_t SECOND_HIT_STEP = 4;

// Leap 98, voice 39, damage 480. The heavy version leaps farther (138) and uses voice 41.
constexpr JumpingHit DOUBLE_HIT_LIGHT = {&DOUBLE_LIGHT_SCRIPT, 98, 39, 480};
constexpr JumpingHit DOUBLE_HIT_HEAVY = {&DOUBLE_HEAVY_SCRIPT, 138, 41, 520};

// What the jumping moves share every frame: the landing stop, airborne while the jump flies,
// passing through once both hits are out and used.
void JumpingFrame(Fighter* fighter, const ActionBlock* action, const FrameScript& script, int32_t priority) {
    StopOnceLanded(fighter);
    // Nav stays pushable until step 4, and after that only while the second hit is unspent. At
    // step 5 with attack.hits at 0, nav passes through the opponent.
    const bool pushable = action->step < SECOND_HIT_STEP || !HitUsed(fighter);
    // The first posture argument follows whether the jump is still ballistic. The third argument
    // carries the pushable result.
    SetPosture(fighter, Airborne(fighter) ? 1 : 0, 0, pushable ? 1 : 0);
    ShowStep(fighter, script, action->step, priority);
}

void DoubleHit(Fighter* fighter, ActionBlock* action, const JumpingHit& move) {
    // Only the move's first frame adds 25 gauge and plays the opening.
    const bool first = action->step == 0 && action->tick == 0;
    if (first) {
        AddSuperGauge(fighter, 25);
        Opening(fighter, action, move.voice, 3);
        PlayBattleSound(15);
    }
    // The first hit is declared at the start of step 3 and the second at the start of step 4. The
    // second replaces the first with the harder reaction set.
    if (action->tick == 0 && action->step == FIRST_HIT_STEP) {
        DeclareAttack(fighter, {.attackClass = ATTACK_SPECIAL,
                                .damage = move.damage,
                                .level = 6,
                                .spark = 12,
                                .reactions = STANDARD,
                                .cancels = CANCELS});
    }
    if (action->tick == 0 && action->step == SECOND_HIT_STEP) {
        DeclareAttack(fighter, {.attackClass = ATTACK_SPECIAL,
                                .damage = move.damage,
                                .level = 6,
                                .spark = 12,
                                .reactions = AllThree({23, 6, 4, 4}),
                                .cancels = CANCELS});
    }
    // The leap starts at the start of step 2 with dy -138 and accel 8. Only dx differs between the
    // light and heavy versions.
    if (action->tick == 0 && action->step == LEAP_STEP) {
        Hop(fighter, move.leap, -138, 0, 8);
    }
    // JumpingFrame runs before the flags, so posture and picture are set from this frame's step.
    JumpingFrame(fighter, action, *move.script, PRIORITY);
    const bool active = action->step == FIRST_HIT_STEP || action->step == SECOND_HIT_STEP;
    // Hit flags are on only for steps 3 and 4, which is 14 frames.
    SetAttackFlags(fighter, active ? HITS_AIR : 0);
    const uint16_t air = Airborne(fighter) ? 1 : 0;
    // The second and third defence arguments swap as nav leaves and regains the floor. The fourth
    // stays on through step 4.
    SetDefense(fighter, 0, air, 1 - air, action->step < 5 ? 1 : 0, 0, 0);
    // EndOrClose sees this frame's step and tick, before AdvanceScript moves them on.
    EndOrClose(fighter, *move.script, action->step, action->tick);
    AdvanceScript(*move.script, &action->step, &action->tick);
}

// The grab's attempt (variant 0): damage 0 and no reaction; its hit raises event 44.
void GrabAttempt(Fighter* fighter, ActionBlock* action) {
    // The first frame declares a 0-damage gauge attack with WINDOW_CLOSED cancels and tags its hit
    // with EVT_GRAB_44. NavGrab44Reaction below switches the action to variant 1.
    if (action->step == 0 && action->tick == 0) {
        Opening(fighter, action, 42, 4);
        SetAfterimage(fighter, 4, 255);
        DeclareAttack(fighter, {.attackClass = ATTACK_GAUGE,
                                .damage = 0,
                                .level = 6,
                                .spark = 12,
                                .reactions = AllThree({23, 6, 4, 4}),
                                .cancels = WINDOW_CLOSED});
        SetOnHitEvent(fighter, EVT_GRAB_44);
    }
    // Step 0 lasts 5 frames, so the gauge flash falls on frame 5, with a height of 960.
    if (action->step == 1 && action->tick == 0) NavGaugeFlash(fighter, 0, 960);
    if (action->step == LEAP_STEP && action->tick == 0) {
        PlayBattleSound(15);
        // The grab always leaps 138, the same as the heavy double hit.
        Hop(fighter, 138, -138, 0, 8);
    }
    JumpingFrame(fighter, action, GRAB_SCRIPT, PRIORITY_GAUGE);
    const bool active = action->step == FIRST_HIT_STEP || action->step == SECOND_HIT_STEP;
    // Steps 3 and 4 carry the grab's touch flags instead of a hit.
    SetAttackFlags(fighter, active ? HITS_GRAB : 0);
    // During steps 0-1 the first two defence arguments are on. The third turns off only when nav
    // is airborne after step 1. The fourth stays on through step 4.
    const bool early = action->step < 2;
    const bool air = Airborne(fighter);
    SetDefense(fighter, early ? 1 : 0, early || air ? 1 : 0, !(action->step > 1 && air) ? 1 : 0,
               action->step < 5 ? 1 : 0, 0, 0);
    // The grab passes true as an extra argument to EndOrClose, which DoubleHit does not.
    EndOrClose(fighter, GRAB_SCRIPT, action->step, action->tick, true);
    AdvanceScript(GRAB_SCRIPT, &action->step, &action->tick);
}

// The combination after the grab (variant 1): a row per step.
struct ComboStep {
    // Each step lasts this many frames before Combination moves on.
    uint16_t frames;
    // This is shown together with the box 186 + step.
    uint16_t sprite;
    int16_t rise;     // nav's height above the floor, placed on the step's first frame
    uint16_t damage;  // 0: no hit on this step
    // The height passed to SpawnHitBurst on the step's hit.
    int16_t burstHeight;
    int8_t victimPose;  // -1: the victim is no longer held
};
// These negative rise values are never placed. PlaceForComboStep runs only for steps below 16, and
// a rise of 0 or less does not force the airborne posture.
constexpr int16_t JUMP = -1;  // the step the combination jumps
constexpr int16_t FLYING = -2;

// The table has 21 rows with hits on steps 1, 4, 5, 8, 11, 14, 16 and 18, for a total of 5200
// damage. Only step 5 lifts nav, by 320. The victim's pose cycles through 0-3 until step 19, where
// it is released.
constexpr ComboStep COMBO[] = {
    {3, 165, 0, 0, 0, 0},           {5, 166, 0, 500, 640, 0},     {5, 167, 0, 0, 0, 0},
    {3, 178, 0, 0, 0, 1},           {5, 179, 0, 400, 0, 2},       {5, 193, 320, 100, 640, 0},
    {3, 217, 0, 0, 0, 0},           {2, 145, 0, 0, 0, 1},         {5, 146, 0, 500, 960, 2},
    {5, 164, 0, 0, 0, 2},           {3, 210, 0, 0, 0, 3},         {5, 211, 0, 700, 960, 0},
    {5, 167, 0, 0, 0, 0},           {3, 154, 0, 0, 0, 1},         {5, 155, 0, 600, 960, 2},
    {8, 240, 0, 0, 0, 2},           {7, 244, JUMP, 1200, 960, 0}, {7, 245, FLYING, 0, 0, 0},
    {7, 244, FLYING, 1200, 960, 0}, {4, 56, FLYING, 0, 0, -1},    {12, 57, FLYING, 0, 0, -1},
};
// This count serves both to clamp the step index and to find the last frame (step 20).
constexpr int32_t COMBO_STEPS = static_cast<int32_t>(std::size(COMBO));
// This must match the JUMP row, where the combination hops. Step 18 is the FLYING row with the
// final 1200 hit.
constexpr int32_t COMBO_JUMP_STEP = 16;
constexpr int32_t COMBO_FINAL_STEP = 18;
// This limit is a distance from STAGE_CENTRE. Nav is only pulled back to it when facing the wall
// it is past.
constexpr int16_t COMBO_WALL_LIMIT = 6500;
// The victim is placed this far ahead, and it matches the HoldVictim call in NavGrab44Reaction.
constexpr int16_t COMBO_VICTIM_AHEAD = 1000;

// Placed on the floor line (raised by the step's rise), kept off the wall it faces.
void PlaceForComboStep(Fighter* fighter, int16_t rise) {
    // Example: with offset +7000 and facing +1, x becomes STAGE_CENTRE + 6500. With facing -1, x
    // stays where it is.
    const int32_t offset = fighter->x - STAGE_CENTRE;
    const int32_t side = Sign(offset);
    int32_t x = fighter->x;
    if ((offset > COMBO_WALL_LIMIT || offset < -COMBO_WALL_LIMIT) && fighter->facing == side) {
        x = STAGE_CENTRE + COMBO_WALL_LIMIT * side;
    }
    // This places nav at an absolute position. At step 5, y is STAGE_FLOOR - 320.
    SetMotion(fighter, static_cast<int16_t>(x), static_cast<int16_t>(STAGE_FLOOR - rise), 0, 0, MOTION_PLACE);
}

void ComboHit(Fighter* fighter, int32_t step, const ComboStep& s) {
    // The final hit bursts at nav (ahead 0), takes no hitstop, and uses HITS_THROWN, the flag set
    // for the launched victim.
    if (step == COMBO_FINAL_STEP) {
        SpawnHitBurst(fighter, 0, s.burstHeight, 21, 29);
        PlayBattleSound(42);
        DeclareAttack(fighter, {.attackClass = ATTACK_GAUGE,
                                .damage = s.damage,
                                .level = 6,
                                .spark = 1,
                                .reactions = AllThree({23, 6, 4, 4}),
                                .cancels = WINDOW_CLOSED});
        SetAttackFlags(fighter, HITS_THROWN);
        return;
    }
    // Earlier hits burst where the held victim stands, 1000 ahead, with hitstop 1 and HITS_HELD.
    SpawnHitBurst(fighter, COMBO_VICTIM_AHEAD, s.burstHeight, 31, 36);
    PlayBattleSound(45);
    DeclareAttack(fighter, {.attackClass = ATTACK_GAUGE,
                            .damage = s.damage,
                            .level = 6,
                            .hitstop = 1,
                            .spark = 1,
                            .reactions = STANDARD,
                            .cancels = WINDOW_CLOSED});
    SetAttackFlags(fighter, HITS_HELD);
}

void HoldComboVictim(Fighter* fighter, const ActionBlock* action, const ComboStep& s) {
    // The victim is placed 1000 ahead only on the combination's very first frame. On every later
    // frame it is stopped where it is.
    Fighter* victim = fighter->opponent;
    if (action->step == 0 && action->tick == 0) {
        SetMotion(victim, static_cast<int16_t>(fighter->facing * COMBO_VICTIM_AHEAD), 0, 0, 0,
                  MOTION_PLACE_OPPONENT);
    } else {
        DeclareStop(victim);
    }
    SetPosture(victim, 0, 0, 1);
    // The victim's picture comes from the step's victimPose.
    SetSprite(victim, 0, static_cast<uint32_t>(PoseSprite(victim, s.victimPose)), 2,
              static_cast<uint16_t>(PoseFrameBox(victim, s.victimPose)));
    WindowCleared(victim);
    SetAttackFlags(victim, 0);
    // The victim is made invulnerable on every held frame, as nav is in Combination.
    DeclareInvulnerable(victim);
}

void Combination(Fighter* fighter, ActionBlock* action) {
    // The step keeps counting past the table after the last frame, so it is clamped. Step 21 reads
    // row 20.
    const int32_t step = action->step < COMBO_STEPS ? action->step : COMBO_STEPS - 1;
    const ComboStep& s = COMBO[step];
    const bool stepStart = action->tick == 0;
    // Steps 0-15 are placed on their first frame, and step 16 hops. All other frames let the jump
    // fly and stop nav once it has landed.
    if (stepStart && step < COMBO_JUMP_STEP) {
        PlaceForComboStep(fighter, s.rise);
    } else if (stepStart && step == COMBO_JUMP_STEP) {
        Hop(fighter, 98, -138, 0, 8);
    } else {
        StopOnceLanded(fighter);
    }
    // The hit comes only on the first frame of a damaging step. ComboHit sets its own flags, and
    // every other frame clears them.
    if (stepStart && s.damage > 0) {
        ComboHit(fighter, step, s);
    } else {
        SetAttackFlags(fighter, 0);
    }
    // Nav is airborne on step 5 (rise 320), while the hop is ballistic, and on the jump's first
    // frame.
    SetPosture(fighter, s.rise > 0 || Airborne(fighter) || (stepStart && step == COMBO_JUMP_STEP) ? 1 : 0, 0,
               0);
    // Step 0 uses box 186 and step 20 uses box 206.
    ShowPicture(fighter, {s.sprite, static_cast<uint16_t>(186 + step)}, PRIORITY_GAUGE);
    DeclareInvulnerable(fighter);
    // The last frame is tick 11 of step 20. It clears the afterimage and ends the move through
    // EndOrClose.
    const bool last = step == COMBO_STEPS - 1 && action->tick == s.frames - 1;
    if (last) SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, last);
    // The victim is held up to the final hit's frame, which launches it.
    const bool holds = step < COMBO_FINAL_STEP || (step == COMBO_FINAL_STEP && stepStart);
    // The victim is held through step 17 and on the first frame of step 18, and only while
    // VictimHeld still reports it held.
    if (holds && VictimHeld(fighter)) HoldComboVictim(fighter, action, s);
    // Unlike the script-driven moves, the combination counts its own tick and step from the
    // table's frames.
    action->tick += 1;
    if (action->tick >= s.frames) {
        action->tick = 0;
        action->step += 1;
    }
}

// ---- the item in hand: the hop back and rising hit, the low dash, the rising multi-hit --------------

enum RisingPhase : int32_t {
    // These are stored in action->step. From RISING_START on, AttackPhases counts relative to it:
    // START 0, FLIGHT 1, RECOVERY 2, REBOUND 3.
    RISING_HOP_START,
    RISING_HOP,
    RISING_CROUCH,
    RISING_START,
    RISING_FLIGHT,
    RISING_RECOVERY,
    RISING_REBOUND,
};
// These map the same way: DASH_START to DASH_REBOUND are offsets 0-3 for AttackPhases. Both
// wind-up phases go through Poised.
enum DashPhase : int32_t { DASH_WIND_UP, DASH_CROUCH, DASH_START, DASH_TRAVEL, DASH_RECOVERY, DASH_REBOUND };

// The recovery and every Poised phase both last 5 frames.
constexpr int32_t RECOVERY_FRAMES = 5;
// The rebound's last frame, tick 19, hands over to the airborne action.
constexpr int32_t REBOUND_FRAMES = 20;
// This picture is shown on the touchdown frame and on every recovery frame.
constexpr Picture STANDING = {147, 448};
// Both AttackMoves declare this hit, so the low dash also deals 1200.
constexpr Attack RISING_HIT = {.attackClass = ATTACK_SPECIAL,
                               .damage = 1200,
                               .level = 6,
                               .spark = 10,
                               .reactions = STANDARD,
                               .cancels = CANCELS};

// The hop back's picture by its vertical speed.
Picture HopPicture(int16_t dy) {
    // The hop starts at dy -59, so a faster rise stops here. The bands are: down to -30 gives {53,
    // 438}, -29 to -1 gives {52, 439}, 0 to 29 gives {51, 440}, and 30 or more gives {50, 441}.
    FatalCheck(dy < -59);
    if (dy <= -30) return {53, 438};
    if (dy <= -1) return {52, 439};
    if (dy <= 29) return {51, 440};
    return {50, 441};
}

// Back on its feet after the attack: a stop, then the free window.
void Recovery(Fighter* fighter, ActionBlock* action) {
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowPicture(fighter, STANDING, PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    // ToPhase reset the tick, so the recovery ends through EndOrClose on tick 4.
    EndOrClose(fighter, action->tick == RECOVERY_FRAMES - 1);
    action->tick += 1;
}

// The rebound after a used hit: up and back into the air state.
void Rebound(Fighter* fighter, ActionBlock* action, uint16_t box) {
    // On its first frame the rebound hops back 61 and up 168.
    if (action->tick == 0) Hop(fighter, -61, -168, 0, 8);
    PostureAirborne(fighter);
    ShowPicture(fighter, Cycling(234, box, action->tick), PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 1, 0, 0, 0, 0);
    // On tick 19 the rebound sets the stocks, opens the air window, sets variant 2 and hands over
    // to ACT_AIRBORNE. Its earlier frames keep the window closed.
    if (action->tick == REBOUND_FRAMES - 1) {
        SetStocks(fighter, 1, 0, 1, 1);
        WindowAir(fighter);
        action->variant = 2;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowClosed(fighter);
    }
    action->tick += 1;
}

// The attack under way: airborne posture, the cycling picture, the attack out.
void Striking(Fighter* fighter, const ActionBlock* action, uint16_t box) {
    PostureAirborne(fighter);
    ShowPicture(fighter, Cycling(234, box, action->tick), PRIORITY);
    // The strike flags stay on through the whole flight or travel until the motion ends or the hit
    // is used.
    SetAttackFlags(fighter, HITS_ANY);
    SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    WindowClosed(fighter);
}

// The frame that ends a flight or a travel: back on the floor before the recovery.
void Touchdown(Fighter* fighter) {
    // The touchdown is shown for a single frame before AttackPhases moves to the recovery.
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowPicture(fighter, STANDING, PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    WindowClosed(fighter);
}

// A still frame before the attack, standing or crouching, counted toward the `next` phase.
void Poised(Fighter* fighter, ActionBlock* action, Picture picture, bool crouching, int32_t next) {
    DeclareStop(fighter);
    if (crouching) {
        PostureCrouching(fighter);
    } else {
        PostureStanding(fighter);
    }
    ShowPicture(fighter, picture, PRIORITY);
    SetAttackFlags(fighter, 0);
    // This matches the grounded defence of Touchdown and Recovery, plus the fourth argument.
    SetDefense(fighter, 0, 0, 1, 1, 0, 0);
    WindowClosed(fighter);
    NextPhaseAfter(action, RECOVERY_FRAMES, next);
}

// The attack of the hop back and rise and of the low dash: its motion (dx times the facing) and
// the box sets of its strike and of its rebound.
struct AttackMove {
    // dx is mirrored by facing when the motion is set. dy, param, accel and kind pass straight to
    // SetMotion.
    int16_t dx;
    int16_t dy;
    int16_t param;
    int16_t accel;
    int32_t kind;
    uint16_t strikeBox;
    uint16_t reboundBox;
};
// This is a ballistic jump forward 123 and up 168.
constexpr AttackMove RISING_ATTACK = {123, -168, 0, 8, MOTION_BALLISTIC, 445, 444};
// A MOTION_STEPS run forward 246 with param 24 and no vertical speed.
constexpr AttackMove DASH_ATTACK = {246, 0, 24, 0, MOTION_STEPS, 458, 463};

// The phases from the attack's `start` on: the hit and motion declared, the flight striking while
// the motion runs, the touchdown, the recovery, and the rebound after a used hit.
void AttackPhases(Fighter* fighter, ActionBlock* action, int32_t start, const AttackMove& move) {
    // Offset 0 is the one-frame start, 1 the flight, 2 the recovery, and 3 the rebound. HopAndRise
    // and LowDash jump to the rebound before the switch.
    switch (action->step - start) {
        case 0:
            // The strike picture is shown on the start frame itself, and the flight phase begins
            // at tick 0.
            DeclareAttack(fighter, RISING_HIT);
            PlayBattleSound(15);
            SetMotion(fighter, static_cast<int16_t>(move.dx * fighter->facing), move.dy, move.param,
                      move.accel, move.kind);
            Striking(fighter, action, move.strikeBox);
            ToPhase(action, start + 1);
            break;
        case 1:
            // The tick keeps counting through the flight only to drive Cycling.
            if (MotionRuns(fighter)) {
                Striking(fighter, action, move.strikeBox);
                action->tick += 1;
            } else {
                Touchdown(fighter);
                ToPhase(action, start + 2);
            }
            break;
        case 2:
            Recovery(fighter, action);
            break;
        default:
            Rebound(fighter, action, move.reboundBox);
            break;
    }
}

void HopAndRise(Fighter* fighter, ActionBlock* action) {
    // This check runs before the switch, so a used hit starts the rebound on the same frame, from
    // tick 0, where Rebound's hop fires.
    if (action->step == RISING_FLIGHT && HitUsed(fighter)) ToPhase(action, RISING_REBOUND);
    switch (action->step) {
        case RISING_HOP_START:
            AddSuperGauge(fighter, 25);
            Opening(fighter, action, 38, 3);
            // Back 41 and up 59: the same -59 that HopPicture's FatalCheck allows.
            Hop(fighter, -41, -59, 0, 8);
            PostureAirborne(fighter);
            ShowPicture(fighter, {53, 237}, PRIORITY);
            SetAttackFlags(fighter, 0);
            SetDefense(fighter, 0, 0, 0, 1, 0, 0);
            WindowClosed(fighter);
            ToPhase(action, RISING_HOP);
            break;
        case RISING_HOP:
            SetAttackFlags(fighter, 0);
            WindowClosed(fighter);
            // While the hop flies, its picture follows the vertical speed. On landing, a crouching
            // frame is shown and the RISING_CROUCH phase begins.
            if (MotionRuns(fighter)) {
                PostureAirborne(fighter);
                ShowPicture(fighter, HopPicture(fighter->motion.dy), PRIORITY);
                SetDefense(fighter, 1, 1, 0, 1, 0, 0);
            } else {
                DeclareStop(fighter);
                PostureCrouching(fighter);
                ShowPicture(fighter, {34, 442}, PRIORITY);
                SetDefense(fighter, 0, 0, 1, 1, 0, 0);
                ToPhase(action, RISING_CROUCH);
            }
            break;
        case RISING_CROUCH:
            // After 5 crouching frames, the attack starts at RISING_START.
            Poised(fighter, action, {204, 443}, true, RISING_START);
            break;
        default:
            AttackPhases(fighter, action, RISING_START, RISING_ATTACK);
            break;
    }
}

void LowDash(Fighter* fighter, ActionBlock* action) {
    // As in HopAndRise, a used hit during travel cuts straight to the rebound.
    if (action->step == DASH_TRAVEL && HitUsed(fighter)) ToPhase(action, DASH_REBOUND);
    switch (action->step) {
        case DASH_WIND_UP:
        case DASH_CROUCH: {
            // Only the first wind-up frame adds gauge and plays the opening.
            if (action->step == DASH_WIND_UP && action->tick == 0) {
                AddSuperGauge(fighter, 25);
                Opening(fighter, action, 40, 3);
            }
            // Both wind-up phases stand, since the crouching argument is false. Each lasts 5
            // frames, so the dash starts after 10.
            Poised(fighter, action, action->step == DASH_WIND_UP ? Picture{151, 457} : Picture{204, 458},
                   false, action->step + 1);
            break;
        }
        default:
            AttackPhases(fighter, action, DASH_START, DASH_ATTACK);
            break;
    }
}

enum MultiHitPhase : int32_t {
    // These phases are stored in action->step. The landing's own script step lives in locals[0].
    MULTI_WIND_UP,
    MULTI_RISE,
    MULTI_SINK,
    MULTI_DROP_START,
    MULTI_DROP,
    MULTI_LANDING
};
constexpr int32_t MULTI_WIND_UP_FRAMES = 6;
constexpr int32_t MULTI_FLASH_TICK = 5;  // the wind-up's last frame, counted from 0
constexpr int32_t MULTI_RISE_FRAMES = 40;
constexpr int32_t MULTI_SINK_FRAMES = 15;
// The landing runs 3+5+9+5+5 = 27 frames before EndOrClose ends the move.
constexpr ScriptStep MULTI_LANDING_STEPS[] = {
    {3, 239, 476}, {5, 76, 477}, {9, 111, 478}, {5, 76, 479}, {5, 147, 480}};
constexpr FrameScript MULTI_LANDING_SCRIPT = MakeScript(MULTI_LANDING_STEPS);

// Rising and sinking: a touch every fifth frame.
void MultiHitting(Fighter* fighter, ActionBlock* action, int32_t frames, int32_t next) {
    PostureAirborne(fighter);
    ShowPicture(fighter, Cycling(234, 471, action->tick), PRIORITY_GAUGE);
    // Flags are on at ticks 0, 5, 10 and so on. The 40-frame rise gives 8 touches, the same as the
    // declared hits = 8, and the 15-frame sink gives 3 more.
    SetAttackFlags(fighter, action->tick % 5 == 0 ? HITS_MID : 0);
    SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    WindowClosed(fighter);
    NextPhaseAfter(action, frames, next);
}

void Dropping(Fighter* fighter) {
    PostureAirborne(fighter);
    ShowPicture(fighter, {238, 475}, PRIORITY_GAUGE);
    SetAttackFlags(fighter, HITS_MID);
    SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    WindowClosed(fighter);
}

void RisingMultiHit(Fighter* fighter, ActionBlock* action) {
    switch (action->step) {
        case MULTI_WIND_UP:
            if (action->tick == 0) {
                Opening(fighter, action, 43, 4);
                SetAfterimage(fighter, 4, 255);
            }
            // The flash falls on tick 5 (the wind-up's 6th frame), ahead 0 and height 960, like
            // the grab's.
            if (action->tick == MULTI_FLASH_TICK) NavGaugeFlash(fighter, 0, 960);
            DeclareStop(fighter);
            PostureStanding(fighter);
            ShowPicture(fighter, {204, 470}, PRIORITY_GAUGE);
            SetAttackFlags(fighter, 0);
            // All four of the first defence arguments are on only during this wind-up.
            SetDefense(fighter, 1, 1, 1, 1, 0, 0);
            WindowClosed(fighter);
            NextPhaseAfter(action, MULTI_WIND_UP_FRAMES, MULTI_RISE);
            break;
        case MULTI_RISE:
            if (action->tick == 0) {
                // Eight hits of 320 can add up to 2560 damage.
                DeclareAttack(fighter, {.attackClass = ATTACK_GAUGE,
                                        .hits = 8,
                                        .damage = 320,
                                        .level = 6,
                                        .hitstop = 2,
                                        .spark = 10,
                                        .reactions = AllThree({14, 6, 2, 2}),
                                        .cancels = CANCELS});
                PlayBattleSound(15);
                // Over 40 frames the rise goes forward 122 (mirrored by facing) and up 75. The
                // sink then goes down 147 over 15 frames with no horizontal movement.
                SetMotion(fighter, static_cast<int16_t>(122 * fighter->facing), -75, MULTI_RISE_FRAMES, 0,
                          MOTION_STEPS);
            }
            MultiHitting(fighter, action, MULTI_RISE_FRAMES, MULTI_SINK);
            break;
        case MULTI_SINK:
            if (action->tick == 0) SetMotion(fighter, 0, 147, MULTI_SINK_FRAMES, 0, MOTION_STEPS);
            MultiHitting(fighter, action, MULTI_SINK_FRAMES, MULTI_DROP_START);
            break;
        case MULTI_DROP_START:
            // This fresh attack replaces the multi-hit before the straight fall, which uses dy 98
            // and accel 1, as the dive does.
            DeclareAttack(fighter, {.attackClass = ATTACK_GAUGE,
                                    .damage = 1600,
                                    .level = 6,
                                    .spark = 10,
                                    .reactions = AllThree({23, 6, 4, 4}),
                                    .cancels = CANCELS});
            SetMotion(fighter, 0, 98, 0, 1, MOTION_BALLISTIC);
            Dropping(fighter);
            ToPhase(action, MULTI_DROP);
            break;
        case MULTI_DROP:
            // The falling frame keeps striking while the motion runs. The frame it stops shows
            // {239, 476} and moves to MULTI_LANDING.
            if (MotionRuns(fighter)) {
                Dropping(fighter);
                break;
            }
            DeclareStop(fighter);
            PostureStanding(fighter);
            ShowPicture(fighter, {239, 476}, PRIORITY_GAUGE);
            SetAttackFlags(fighter, 0);
            SetDefense(fighter, 0, 0, 1, 0, 0, 0);
            WindowClosed(fighter);
            ToPhase(action, MULTI_LANDING);
            break;
        default: {
            // action->step still holds MULTI_LANDING, so the landing script's step is kept in
            // locals[0] and the tick is shared with it.
            int32_t& landingStep = action->locals[0];
            DeclareStop(fighter);
            PostureStanding(fighter);
            ShowStep(fighter, MULTI_LANDING_SCRIPT, landingStep, PRIORITY_GAUGE);
            SetAttackFlags(fighter, 0);
            SetDefense(fighter, 0, 0, 1, 0, 0, 0);
            EndOrClose(fighter, MULTI_LANDING_SCRIPT, landingStep, action->tick, true);
            AdvanceScript(MULTI_LANDING_SCRIPT, &landingStep, &action->tick);
            break;
        }
    }
}

}  // namespace

// The three guard-cancel actions are passed to ReversalNotice from each move's Opening.
void NavReversalNotice(Fighter* fighter, const ActionBlock* action) {
    ReversalNotice(fighter, action, {ACT_GUARD_CANCEL_FORWARD, ACT_GUARD_CANCEL_BACK, ACT_GUARD_CANCEL_AIR});
}

// Both callers pass ahead 0 and height 960. The flash costs 1000 and freezes for 60.
void NavGaugeFlash(Fighter* fighter, int16_t ahead, int16_t height) {
    DeclareGaugeFlash(fighter, {.cost = 1000,
                                .freeze = FreezeTimes::All(60),
                                .effect = 76,
                                .sound = 56,
                                .notice = 5,
                                .cutIn = NAV_CUT_IN,
                                .ahead = ahead,
                                .height = height});
}

// The form is checked on every frame. The away form runs the light double hit, and any other form
// runs the hop back and rise.
void NavSpecial1LightAction(Fighter* fighter, ActionBlock* action) {
    if (NavFormOf(fighter) == NAV_ITEM_AWAY) {
        DoubleHit(fighter, action, DOUBLE_HIT_LIGHT);
    } else {
        HopAndRise(fighter, action);
    }
}

// The away form runs the heavy double hit, and any other form runs the low dash.
void NavSpecial1HeavyAction(Fighter* fighter, ActionBlock* action) {
    if (NavFormOf(fighter) == NAV_ITEM_AWAY) {
        DoubleHit(fighter, action, DOUBLE_HIT_HEAVY);
    } else {
        LowDash(fighter, action);
    }
}

// With the item in hand this is the rising multi-hit. Otherwise variant 1, set by
// NavGrab44Reaction, runs the combination, and any other variant runs the grab attempt.
void NavSpecial1GaugeAction(Fighter* fighter, ActionBlock* action) {
    if (NavFormOf(fighter) == NAV_ITEM_IN_HAND) {
        RisingMultiHit(fighter, action);
    } else if (action->variant == 1) {
        Combination(fighter, action);
    } else {
        GrabAttempt(fighter, action);
    }
}

// The grab's touch connected: nav and its victim start the combination in place.
void NavGrab44Reaction(Fighter* fighter) {
    // The grab exists only with the item away, so this reaction must never run in the in-hand
    // form.
    FatalCheck(NavFormOf(fighter) == NAV_ITEM_IN_HAND);
    DeclareStop(fighter);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    // The variant is set before SetAction so that NavSpecial1GaugeAction takes the combination
    // branch.
    fighter->action.variant = 1;
    SetAction(ACT_SPECIAL1_GAUGE, fighter);
    Fighter* victim = fighter->opponent;
    // The victim is held 1000 ahead, the same distance HoldComboVictim places it on the
    // combination's first frame.
    HoldVictim(fighter, {.ahead = COMBO_VICTIM_AHEAD, .airborne = true, .pose = 8});
    WindowCleared(victim);
    // The victim's window is cleared and it is put in ACT_THROWN. Combination's HoldComboVictim
    // then keeps it in place.
    SetAction(ACT_THROWN, victim);
}
