// Zor's and wep's defences and reactions: the back-defend family's stances, guards and stuns, the
// hit stun, the launch flight and its bounces, the knock-down, the air recoveries, the techs and
// the throw escape. The two fighters differ only in their voices.
#include "fighters/zor_wep/zor_wep.h"

namespace {

// This is passed as guardLoopStep. Step 2 is the first of the six 6-tick steps, after the two
// 2-tick ones.
constexpr int32_t GUARD_LOOP_STEP = 2;
// This is the speed passed to RollTech for tech A.
constexpr int16_t TECH_ROLL_SPEED = 105;
// The knock-down shows its steps at priority 2; tech B shows at 1.
constexpr int32_t KNOCKDOWN_PRIORITY = 2;
constexpr int32_t KNOCKDOWN_LYING_STEP = 1;
// The lying step lasts 21 ticks, so ticks 17 to 20 are its invulnerable end.
constexpr int32_t KNOCKDOWN_INVULNERABLE_TICK = 17;  // of the lying step, and on after it
// Tech B's steps 0 to 3 are the hop, lasting 5 + 5 + 5 + 2 = 17 ticks. Step 4 is the 5-tick
// landing.
constexpr int32_t TECH_HOP_LANDING_STEP = 4;

constexpr TimedSteps<8> GUARD_STAND({2, 2, 6, 6, 6, 6, 6, 6}, ZW_GUARD_STAND);
constexpr TimedSteps<8> GUARD_CROUCH({2, 2, 6, 6, 6, 6, 6, 6}, ZW_GUARD_CROUCH);
constexpr TimedSteps<8> GUARD_AIR({2, 2, 6, 6, 6, 6, 6, 6}, ZW_GUARD_AIR);
// Step 1 is the lying step, and at 21 ticks it is the longest.
constexpr TimedSteps<4> KNOCKDOWN({4, 21, 8, 4}, ZW_KNOCKDOWN);
constexpr TimedSteps<8> TECH_ROLL({3, 3, 3, 3, 3, 3, 3, 3}, ZW_TECH_ROLL);
constexpr TimedSteps<5> TECH_HOP({5, 5, 5, 2, 5}, ZW_TECH_HOP);

// Both defences share every table; only the defend voice passed in differs. The stance and
// guard-stun tables are copied element by element from the 3 × 3 art tables.
constexpr BackDefendStyle DefenceWith(int32_t defendVoice) {
    return {.defendVoice = defendVoice,
            .airStocks = {1, 1, 1, 1},
            .airRise = -88,
            .stances = {{ZW_STANCES[0][0], ZW_STANCES[0][1], ZW_STANCES[0][2]},
                        {ZW_STANCES[1][0], ZW_STANCES[1][1], ZW_STANCES[1][2]},
                        {ZW_STANCES[2][0], ZW_STANCES[2][1], ZW_STANCES[2][2]}},
            .stuns = {{ZW_GUARD_STUNS[0][0], ZW_GUARD_STUNS[0][1], ZW_GUARD_STUNS[0][2]},
                      {ZW_GUARD_STUNS[1][0], ZW_GUARD_STUNS[1][1], ZW_GUARD_STUNS[1][2]},
                      {ZW_GUARD_STUNS[2][0], ZW_GUARD_STUNS[2][1], ZW_GUARD_STUNS[2][2]}},
            .guards = {&SCRIPT_OF<GUARD_STAND>, &SCRIPT_OF<GUARD_CROUCH>, &SCRIPT_OF<GUARD_AIR>},
            .guardLoopStep = GUARD_LOOP_STEP,
            .landing = ZW_LANDING,
            .freeWindow = ZOR_WEP_FREE_WINDOW,
            .airWindow = ZOR_WEP_AIR_WINDOW};
}

constexpr PictureRow RowOf(const Picture (&p)[5]) {
    // The five pictures are split into a sprite row and a box row, in the same order.
    return {{p[0].sprite, p[1].sprite, p[2].sprite, p[3].sprite, p[4].sprite},
            {p[0].box, p[1].box, p[2].box, p[3].box, p[4].box}};
}
constexpr PictureRow HitRow(const Picture (&p)[3]) {
    return ThirdsRow(p[0], p[1], p[2]);
}
constexpr PictureRow PLAIN = RowOf(ZW_LAUNCH_PLAIN);
constexpr PictureRow STAGGER = RowOf(ZW_LAUNCH_STAGGER);
constexpr PictureRow SPIN = RowOf(ZW_LAUNCH_SPIN);

constexpr TapLaunchRow Launch(int16_t downFactor, int16_t xPercent, int16_t yPercent, int16_t accel,
                              int8_t bounceDx, int8_t bounceDy, PictureRow pictures = PLAIN) {
    // Launch rows use the plain launch pictures unless others are passed.
    return LaunchRowWith(downFactor, xPercent, yPercent, accel, bounceDx, bounceDy, pictures);
}

// What the two fighters cry: the three pains by knock-back, the knock-out (one deciding the match
// apart), the sweep of event 24 and the recoveries.
struct Voices {
    int32_t heavy;  // two choices
    int32_t medium;
    int32_t mediumChoices;
    int32_t light;  // two choices
    VoiceRoll knockedOut;
    VoiceRoll decidingKnockOut;
    VoiceRoll swept;
    VoiceRoll recovery;
};
// Zor's heavy, medium and light pains start at 10, 7 and 5, with two, three and two choices.
constexpr Voices ZOR_VOICES = {
    .heavy = 10,
    .medium = 7,
    .mediumChoices = 3,
    .light = 5,
    .knockedOut = {.priority = 10, .first = 15, .percent = 100},
    .decidingKnockOut = {.priority = 10, .first = 16, .choices = 2, .percent = 100},
    .swept = {.priority = 9, .first = 12, .choices = 3, .percent = 100},
    .recovery = {.priority = 6, .first = 18, .choices = 2, .percent = 50}};
// Wep's light pain starts at 0, and its deciding knock-out roll has first 0 and percent 0. Its
// recovery roll is empty, and the techs and the throw escape pass that empty roll on.
constexpr Voices WEP_VOICES = {.heavy = 5,
                               .medium = 2,
                               .mediumChoices = 3,
                               .light = 0,
                               .knockedOut = {.priority = 10, .first = 10, .percent = 100},
                               .decidingKnockOut = {.priority = 10, .first = 0, .percent = 0},
                               .swept = {.priority = 9, .first = 7, .choices = 3, .percent = 100},
                               .recovery = {}};

// clang-format off
constexpr TapDefenceReactions ReactionsWith(const Voices& v) {
    // Only the voice rolls come from v; the rows, flights, recoveries and windows are the same for
    // both fighters. The six hit rows repeat high, low and crouching twice. The pain chances are
    // 60, 30 and 15 percent, all at priority 9.
    return {
        .tap = {},
        .guard = {},
        .hit = {
            .heavyPain = {.priority = 9, .first = v.heavy, .choices = 2, .percent = 60},
            .mediumPain = {.priority = 9, .first = v.medium, .choices = v.mediumChoices, .percent = 30},
            .lightPain = {.priority = 9, .first = v.light, .choices = 2, .percent = 15},
            .rows = {HitRow(ZW_HIT_HIGH), HitRow(ZW_HIT_LOW), HitRow(ZW_HIT_CROUCHING),
                     HitRow(ZW_HIT_HIGH), HitRow(ZW_HIT_LOW), HitRow(ZW_HIT_CROUCHING)},
            .stages = {},
            .lastSprite = 2,
            .lastBox = 2,
            .inThirds = true,
        },
        .launch = {
            .knockedOut = v.knockedOut,
            .rows = {
                Launch(4, 10, -22, 5, 3, -7),
                Launch(2, 5, -17, 5, 2, -4),
                // The sweep falls on its back at once.
                [] { TapLaunchRow row = Launch(3, 2, -22, 7, 0, -4); row.first = ZW_LAUNCH_PLAIN[1]; return row; }(),
                Launch(16, 2, -7, 1, 3, -7),
                Launch(4, 40, -18, 5, 15, -4),
                Launch(4, 40, -18, 5, 15, -4),
                Launch(4, -10, -22, 5, -3, -7),
                Launch(12, 5, -11, 5, 3, -7),
                Launch(16, 0, 0, 0, 3, -7, STAGGER),
                Launch(4, 10, 55, 5, 0, -4),
                Launch(4, 10, 55, 5, 3, -7),
                Launch(4, 2, 110, 5, 1, -30, SPIN),
                Launch(12, 3, -50, 5, 1, -15),
                Launch(4, 0, -22, 5, 0, -7),
                Launch(20, 1, -110, 5, 0, -30, SPIN),
                LaunchRowWith(4, 0, -22, 5, 0, -7, PLAIN, 1),
                Launch(99, 0, -11, 1, 3, -4),
            },
            .fallingEvery = 3,
            .second = {.xPercent = 5, .yPercent = -33, .accel = 5},
            .high = {.xPercent = 1, .yPercent = -110, .accel = 10},
            .afterBounce = ZW_AFTER_BOUNCE,
            .decidingKnockOut = v.decidingKnockOut,
            .swept = v.swept,
            .risingBelow = 1,
            .fallingFrom = 60,
            .techWait = TECH_WAITS_LAUNCHED,
        },
        // The knock-down has its own four steps (ZorWepKnockdown).
        .knockdown = {},
        .recovery = {
            .voice = v.recovery,
            .airStocks = {1, 1, 1, 1},
            .airRecover = {{.dx = 0, .dy = -148, .accel = 7, .picture = ZW_AIR_RECOVER[0]},
                           {.dx = 41, .dy = -148, .accel = 7, .picture = ZW_AIR_RECOVER[1]},
                           {.dx = -41, .dy = -148, .accel = 7, .picture = ZW_AIR_RECOVER[2]},
                           {.dx = 0, .dy = -74, .accel = 7, .picture = ZW_AIR_RECOVER[3]}},
            .techA = {},
            .techB = {},
            .escape = {.clash = ZW_THROW_CLASH,
                       .flight = {.rising = {ZW_ESCAPE_FLIGHT[0]}, .falling = {ZW_ESCAPE_FLIGHT[1]}},
                       .landed = ZW_ESCAPE_LANDED,
                       .landedFrames = 5},
        },
        .landFromAir = ZorWepLandFromAir,
        .freeWindow = ZOR_WEP_FREE_WINDOW,
    };
}
// clang-format on

constexpr HopRecovery ESCAPE_HOP =
    ThrowEscapeHop(ZW_ESCAPE_START, ZW_ESCAPE_FLIGHT[0], ZW_ESCAPE_FLIGHT[1], ZW_ESCAPE_LANDED);

}  // namespace

// Zor's and wep's defences differ only in the defend voice, 3 against −1.
const BackDefendStyle ZOR_DEFENCE = DefenceWith(3);
const BackDefendStyle WEP_DEFENCE = DefenceWith(-1);
// The two reaction tables differ only in their voices.
const TapDefenceReactions ZOR_REACTIONS = ReactionsWith(ZOR_VOICES);
const TapDefenceReactions WEP_REACTIONS = ReactionsWith(WEP_VOICES);

void ZorGuardStand(Fighter* fighter, uint8_t flag) {
    // These three guard reactions use ZOR_DEFENCE directly rather than a fighter's table.
    BackDefendGuardReaction(fighter, ZOR_DEFENCE, DEFEND_STANDING, flag);
}

void ZorGuardCrouch(Fighter* fighter, uint8_t flag) {
    BackDefendGuardReaction(fighter, ZOR_DEFENCE, DEFEND_CROUCHING, flag);
}

void ZorGuardAir(Fighter* fighter, uint8_t flag) {
    BackDefendGuardReaction(fighter, ZOR_DEFENCE, DEFEND_AIR, flag);
}

void ZorWepBackDefendStance(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // Back-defend actions come in pairs per posture, so halving the offset gives the posture. Both
    // ACT_BACK_DEFEND_STAND + 2 and + 3 give posture 1.
    const auto posture = static_cast<DefendPosture>((action->current - ACT_BACK_DEFEND_STAND) / 2);
    BackDefendStance(fighter, action, *design.defence, posture);
}

void ZorWepGuardAction(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // Guard actions use the same pairing per posture as the stance actions.
    const auto posture = static_cast<DefendPosture>((action->current - ACT_GUARD_STAND) / 2);
    BackDefendGuardAction(fighter, action, *design.defence, posture);
}

void ZorWepGuardStun(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // Guard stuns are paired per posture in the same way.
    const auto posture = static_cast<DefendPosture>((action->current - ACT_GUARD_STAND_STUN) / 2);
    BackDefendGuardStun(fighter, action, *design.defence, posture);
}

void ZorWepHitStun(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // Hit stun, launch and air recovery each take the fighter's own reaction table, so the voices
    // follow the fighter.
    HitStun(fighter, action, *design.reactions);
}

void ZorWepLaunched(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    Launched(fighter, action, *design.reactions);
}

void ZorWepAirRecover(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    AirRecover(fighter, action, *design.reactions);
}

void ZorWepBackDefendReaction(Fighter* fighter, int32_t event, uint8_t flag, const ZorWepTable& design) {
    // Back-defend events are one per posture, so the offset is used unhalved, unlike the actions.
    BackDefendReaction(fighter, *design.defence, static_cast<DefendPosture>(event - EVT_BACK_DEFEND_STAND),
                       flag);
}

void ZorWepHitReaction(Fighter* fighter, int32_t event, uint8_t flag, const ZorWepTable& design) {
    HitReaction(fighter, *design.reactions, event, flag);
}

void ZorWepLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag, const ZorWepTable& design) {
    LaunchReaction(fighter, *design.reactions, event, flag);
}

void WepThrowClash(Fighter* fighter) {
    // The name says wep but ZOR_REACTIONS is passed; the two tables differ only in voices.
    ThrowClashReaction(fighter, ZOR_REACTIONS);
}

void ZorWepKnockdown(Fighter* fighter, ActionBlock* action) {
    const FrameScript script = KNOCKDOWN.Script();
    // Everything below is shown for the step as it stood before AdvanceScript, and step keeps that
    // old value for the last test.
    const int32_t step = action->step;
    DeclareStop(fighter);
    // The fighter lies through steps 0 and 1 and stands from step 2.
    SetPosture(fighter, step <= KNOCKDOWN_LYING_STEP ? 1 : 0, 0, 1);
    ShowStep(fighter, script, step, KNOCKDOWN_PRIORITY);
    SetAttackFlags(fighter, 0);
    const bool invulnerable = step > KNOCKDOWN_LYING_STEP ||
                              (step == KNOCKDOWN_LYING_STEP && action->tick >= KNOCKDOWN_INVULNERABLE_TICK);
    // The fighter is invulnerable from tick 17 of the lying step through steps 2 and 3.
    SetDefense(fighter, invulnerable ? 1 : 0, 20, 20, 0, 0, 0);
    const bool up = OnLastTick(script, step, action->tick);
    // On the last tick the fighter becomes neutral, and EndOrClear moves it to ACT_STAND.
    if (up) SetNeutral(fighter, 1);
    EndOrClear(fighter, up, ACT_STAND, ZOR_WEP_FREE_WINDOW);
    // A knocked-out fighter stays lying on the last frame of step 1.
    const bool lies = step == KNOCKDOWN_LYING_STEP && IsKnockedOut(fighter) &&
                      action->tick == ScriptStepAt(script, step).frames - 1;
    // Returning before AdvanceScript holds tick 20 of the 21-tick lying step for as long as the
    // fighter stays knocked out.
    if (lies) return;
    AdvanceScript(script, &action->step, &action->tick);
    // Leaving the lying step also makes the fighter neutral; the test compares the step read
    // before advancing.
    if (step == KNOCKDOWN_LYING_STEP && action->step != step) SetNeutral(fighter, 1);
}

void ZorWepTechA(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // Tech A rolls through eight 3-tick steps at speed 105, with the reaction table's recovery
    // voice.
    RollTech(fighter, action, TECH_ROLL.Script(), TECH_ROLL_SPEED, design.reactions->recovery.voice,
             ZOR_WEP_FREE_WINDOW);
}

void ZorWepTechB(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    const FrameScript script = TECH_HOP.Script();
    const int32_t step = action->step;
    const bool hopping = step < TECH_HOP_LANDING_STEP;
    // On the very first tick only, tech B spawns ten effect-19s and pushes notice 3. It also rolls
    // the recovery voice and starts a ballistic hop backwards: −79 × facing in x and −43 in y.
    if (step == 0 && action->tick == 0) {
        for (int i = 0; i < 10; ++i) SpawnEffect(19, fighter->facing, fighter->x, fighter->y);
        PushNotice(fighter, 3);
        RequestVoiceRoll(fighter, design.reactions->recovery.voice);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -79), -43, 0, 5, MOTION_BALLISTIC);
    } else if (!hopping) {
        DeclareStop(fighter);  // the hop lands as this step starts
        // The landing effect 3 and sound 4 play once, on the landing step's first tick.
        if (action->tick == 0) {
            SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
            PlayBattleSound(4);
        }
    }
    SetPosture(fighter, hopping ? 1 : 0, 0, 1);
    ShowStep(fighter, script, step, 1);
    SetAttackFlags(fighter, 0);
    // The hop steps pass defence values 1, 1 and 0; the landing step passes 0, 0 and 1.
    SetDefense(fighter, hopping ? 1 : 0, hopping ? 1 : 0, hopping ? 0 : 1, 0, 0, 0);
    // As in the knock-down, EndOrClear sees the last tick before AdvanceScript runs.
    EndOrClear(fighter, OnLastTick(script, step, action->tick), ACT_STAND, ZOR_WEP_FREE_WINDOW);
    AdvanceScript(script, &action->step, &action->tick);
}

void ZorWepThrowEscape(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // The escape hop is built from the start, the two flight pictures and the landed picture, and
    // it plays the recovery voice.
    HopRecoveryAction(fighter, action, ESCAPE_HOP, design.reactions->recovery.voice, ZOR_WEP_FREE_WINDOW);
}
