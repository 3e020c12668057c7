// Yol's specials: the flying dash that the player redirects in eight directions (95, 97, 99), the
// summons of one object each (101, 103, 105) and the projectiles with the rising ring (107, 109,
// 111). Their objects run in yol_objects.cpp.
#include "fighters/toolkit/gauge_moves.h"
#include "fighters/yol/yol.h"

namespace {

constexpr int32_t PRIORITY = 6;
constexpr int32_t GAUGE_PRIORITY = 7;
constexpr int32_t AFTERIMAGE = 4;
constexpr int32_t NO_AFTERIMAGE = 0;

constexpr GaugeFlash FLASH = MoveFlash(FlashMove::GAUGE_SPECIAL, YOL_GAUGE_SPECIAL_COST, YOL_CUT_IN, 960);

void Open(Fighter* fighter, const ActionBlock* action, const SpecialOpening& opening) {
    OpenSpecial(fighter, action, opening, GUARD_POINT_PARRIES);
}

// The end of a special that may finish in the air: standing, the free window and the stand;
// airborne, no stock left, the air window and the air state's fall (row 3).
void EndInTheAirOrStand(Fighter* fighter, ActionBlock* action, bool standing) {
    if (standing) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
        return;
    }
    SetStocks(fighter, 0, 0, 0, 0);
    WindowAir(fighter);
    action->variant = VARIANT_FALL;
    RequestActionB(ACT_AIRBORNE, fighter);
}

// ---- the flying dash ---------------------------------------------------------------------------------

constexpr ScriptStep DASH_START[] = {{5, 16, 263}, {5, 17, 264}, {5, 160, 265}};
constexpr ScriptStep DASH_END[] = {{5, 160, 300}, {5, 17, 301}, {5, 16, 302}};
constexpr int32_t SEGMENT_STEPS = 10;
constexpr int32_t SEGMENT_MOVES_FROM = 2;
constexpr int32_t SEGMENT_FRAMES[SEGMENT_STEPS] = {5, 5, 3, 3, 3, 3, 3, 3, 3, 3};
constexpr int32_t SECOND_HIT_STEP = 6;

// Each direction: its four sprites from the first, its box base, its move a frame.
struct Direction {
    uint16_t sprite;
    uint16_t box;
    int16_t dx;  // along the facing
    int16_t dy;
};
constexpr Direction DIRECTIONS[9] = {{},
                                     {161, 266, 200, 0},
                                     {165, 270, 200, -200},
                                     {169, 274, 0, -200},
                                     {173, 278, -200, -200},
                                     {177, 282, -200, 0},
                                     {181, 286, -200, 200},
                                     {185, 290, 0, 200},
                                     {189, 294, 200, 200}};

constexpr std::array<ScriptStep, SEGMENT_STEPS> SegmentSteps(const Direction& d) {
    std::array<ScriptStep, SEGMENT_STEPS> steps{};
    steps[0] = {5, 193, 298};
    steps[1] = {5, 194, 299};
    for (int i = SEGMENT_MOVES_FROM; i < SEGMENT_STEPS; ++i) {
        const int k = (i - SEGMENT_MOVES_FROM) % 4;
        steps[static_cast<size_t>(i)] = {3, static_cast<uint16_t>(d.sprite + k),
                                         static_cast<uint16_t>(d.box + k)};
    }
    return steps;
}
constexpr std::array<std::array<ScriptStep, SEGMENT_STEPS>, 9> SEGMENTS = {
    SegmentSteps(DIRECTIONS[0]), SegmentSteps(DIRECTIONS[1]), SegmentSteps(DIRECTIONS[2]),
    SegmentSteps(DIRECTIONS[3]), SegmentSteps(DIRECTIONS[4]), SegmentSteps(DIRECTIONS[5]),
    SegmentSteps(DIRECTIONS[6]), SegmentSteps(DIRECTIONS[7]), SegmentSteps(DIRECTIONS[8])};

struct FlyingDash {
    bool gauge;
    SpecialOpening opening;
    int32_t redirects;
    int32_t firstOnFloor;  // the first segment started on the floor line, and in the air
    int32_t firstInAir;
    Attack attack;
    int16_t startStrikeProof;
    int32_t redirectSlot;
};
constexpr Attack DASH_HIT = {.attackClass = ATTACK_SPECIAL,
                             .damage = 400,
                             .level = 4,
                             .spark = 14,
                             .reactions = AllThree({14, 4, 4, 2}),
                             .cancels = OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER, CMD_BURST})};
constexpr FlyingDash DASH_LIGHT = {.gauge = false,
                                   .opening = {.gauge = 25, .voice = Voice(3, 43, 1, 100)},
                                   .redirects = 2,
                                   .firstOnFloor = YOL_DASH_FORWARD,
                                   .firstInAir = YOL_DASH_FORWARD,
                                   .attack = DASH_HIT,
                                   .startStrikeProof = 0,
                                   .redirectSlot = CMD_SPECIAL};
constexpr FlyingDash DASH_HEAVY = {.gauge = false,
                                   .opening = {.gauge = 25, .voice = Voice(3, 44, 2, 100)},
                                   .redirects = 2,
                                   .firstOnFloor = YOL_DASH_UP_FORWARD,
                                   .firstInAir = YOL_DASH_DOWN_FORWARD,
                                   .attack = DASH_HIT,
                                   .startStrikeProof = 0,
                                   .redirectSlot = CMD_SPECIAL};
constexpr FlyingDash DASH_GAUGE = {
    .gauge = true,
    .opening = {.voice = Voice(4, 46, 2, 100), .afterimage = AFTERIMAGE},
    .redirects = 9,
    .firstOnFloor = YOL_DASH_FORWARD,
    .firstInAir = YOL_DASH_FORWARD,
    .attack = {.attackClass = ATTACK_GAUGE,
               .damage = 600,
               .level = 4,
               .spark = 14,
               .reactions = AllThree({14, 4, 4, 2}),
               .cancels = OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER, CMD_BURST})},
    .startStrikeProof = 1,
    .redirectSlot = CMD_GAUGE_SPECIAL};
// By strength: light, heavy, gauge.
constexpr const FlyingDash* DASHES[] = {&DASH_LIGHT, &DASH_HEAVY, &DASH_GAUGE};

void DashStart(Fighter* fighter, ActionBlock* action, const FlyingDash& dash, int32_t priority) {
    const FrameScript start = MakeScript(DASH_START);
    if (FirstFrame(action)) {
        Open(fighter, action, dash.opening);
        SetStocks(fighter, 0, 0, 0, 1);
        fighter->knockbackX = dash.redirects;
    }
    // StartsStep fires only on the first tick of step 2, the last start step, so the gauge dash
    // declares its flash once per dash.
    if (dash.gauge && StartsStep(ScriptPlace{action->step, action->tick}, 2))
        DeclareGaugeFlash(fighter, FLASH);
    DeclareStop(fighter);
    PostureAirborne(fighter);
    ShowStep(fighter, start, action->step, priority);
    WindowClosed(fighter);
    SetAttackFlags(fighter, 0);
    // Only in the start do two defense values follow startStrikeProof; the segments and the end
    // pass 0 in those places for every strength.
    SetDefense(fighter, dash.startStrikeProof, 1, dash.startStrikeProof, 1, 0, 0);
    if (OnLastTick(start, action->step, action->tick)) {
        // A y at or past STAGE_FLOOR counts as the floor line, so a dash begun there takes
        // firstOnFloor, and one begun higher takes firstInAir.
        action->variant = fighter->y >= STAGE_FLOOR ? dash.firstOnFloor : dash.firstInAir;
        // The first segment is entered at step 2, skipping its two still steps, so on the next
        // frame it already faces the opponent, attacks and moves.
        action->step = SEGMENT_MOVES_FROM;
        action->tick = 0;
    } else {
        AdvanceScript(start, &action->step, &action->tick);
    }
}

// Runs one direction segment: two still steps, then eight moving steps at the direction's speed.
// After its last tick the dash goes to the end phase.
void DashSegment(Fighter* fighter, ActionBlock* action, const FlyingDash& dash, int32_t priority) {
    const int32_t variant = action->variant;
    const FrameScript segment = MakeScript(SEGMENTS[static_cast<size_t>(variant)]);
    const int32_t step = action->step;
    // Only the first tick of step 2 turns to the opponent, declares the hit and plays sound 7. A
    // segment entered from the start meets this on its first frame.
    if (action->tick == 0 && step == SEGMENT_MOVES_FROM) {
        FaceOpponent(fighter);
        DeclareAttack(fighter, dash.attack);
        PlayBattleSound(7);
    }
    if (action->tick == 0 && step == SECOND_HIT_STEP) DeclareAttack(fighter, dash.attack);
    if (step < SEGMENT_MOVES_FROM) {
        DeclareStop(fighter);
    } else {
        const Direction& d = DIRECTIONS[variant];
        // dx is multiplied by facing, so forward follows the way yol faces. A forward segment
        // moves for 24 frames at 200 a frame, per the Direction table.
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * d.dx), d.dy, 1, 0, MOTION_STEP);
    }
    PostureAirborne(fighter);
    ShowStep(fighter, segment, step, priority);
    // The redirect slot stays open on every segment tick, the two still steps included.
    SetCancelWindow(&fighter->cancelWindow, OpenSlots({dash.redirectSlot}));
    // The strike flags cover the steps from each DeclareAttack tick through the two steps after
    // it. Steps 0, 1, 5 and 9 carry none.
    const bool striking = (step >= 2 && step <= 4) || (step >= 6 && step <= 8);
    SetAttackFlags(fighter, striking ? HITS_ANY_GUARD : 0);
    SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    if (OnLastTick(segment, step, action->tick)) {
        action->variant = YOL_DASH_END;
        action->step = 0;
        action->tick = 0;
    } else {
        AdvanceScript(segment, &action->step, &action->tick);
    }
}

// Holds still through the three end steps. On the last tick it sets a ballistic motion and passes
// standing = false, so the dash always ends in the air state's fall, even on the floor line.
void DashEnd(Fighter* fighter, ActionBlock* action, const FlyingDash& dash, int32_t priority) {
    const FrameScript end = MakeScript(DASH_END);
    const bool last = OnLastTick(end, action->step, action->tick);
    if (last) {
        SetMotion(fighter, 0, 0, 0, 8, MOTION_BALLISTIC);
    } else {
        DeclareStop(fighter);
    }
    PostureAirborne(fighter);
    ShowStep(fighter, end, action->step, priority);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    if (last) {
        // The gauge dash opened with AFTERIMAGE, so it resets to NO_AFTERIMAGE as it ends.
        if (dash.gauge) SetAfterimage(fighter, NO_AFTERIMAGE, 255);
        EndInTheAirOrStand(fighter, action, false);
    } else {
        WindowClosed(fighter);
        AdvanceScript(end, &action->step, &action->tick);
    }
}

}  // namespace

// Dispatches each frame on the variant: start, one of the eight segments, or end. The strength (0
// light, 1 heavy, 2 gauge) picks the dash data and its draw priority.
void YolFlyingDashAction(Fighter* fighter, ActionBlock* action) {
    const FlyingDash& dash = *DASHES[StrengthOf(action->current)];
    const int32_t priority = dash.gauge ? GAUGE_PRIORITY : PRIORITY;
    const int32_t variant = action->variant;
    if (variant == YOL_DASH_START) {
        DashStart(fighter, action, dash, priority);
    } else if (variant >= YOL_DASH_FORWARD && variant <= YOL_DASH_DOWN_FORWARD) {
        DashSegment(fighter, action, dash, priority);
    } else if (variant == YOL_DASH_END) {
        DashEnd(fighter, action, dash, priority);
    } else {
        // If Unreachable returns, an unknown variant still gets a complete frame: still, airborne,
        // showing the end's first step, with the window closed and no strike flags.
        Unreachable();
        DeclareStop(fighter);
        PostureAirborne(fighter);
        ShowStep(fighter, MakeScript(DASH_END), 0, priority);
        WindowClosed(fighter);
        SetAttackFlags(fighter, 0);
        SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    }
}

namespace {

// ---- the summons -------------------------------------------------------------------------------------

constexpr ScriptStep SUMMON[] = {{6, 84, 303},  {6, 85, 304},  {3, 195, 305}, {3, 196, 306},
                                 {3, 197, 307}, {3, 198, 308}, {3, 90, 309},  {10, 91, 310}};
// The object appears on the first tick of step 3. Steps 0-2 last 6 + 6 + 3 ticks, so that is frame
// 15 counting from 0.
constexpr int32_t SUMMON_STEP = 3;

enum SummonPlace : uint8_t {
    AHEAD_AND_ABOVE,  // 400 ahead, 2000 up
    FAR_AHEAD,        // 800 ahead on the floor line
    BEHIND_THE_VIEW,  // 4000 behind the middle of the view, on yol's back side
};

// One strength of the summon: its opening, the object kind it spawns, the char var that marks that
// object live, and where it appears.
struct Summon {
    bool gauge;
    SpecialOpening opening;
    int32_t kind;
    int charVar;
    SummonPlace place;
};
constexpr Summon SUMMON_LIGHT = {false,
                                 {.gauge = 25, .voice = Voice(3, 48, 1, 100)},
                                 YOL_OBJECT_FALLER,
                                 YOL_VAR_SUMMON_LIGHT,
                                 AHEAD_AND_ABOVE};
constexpr Summon SUMMON_HEAVY = {
    false, {.gauge = 25, .voice = Voice(3, 49, 2, 100)}, YOL_OBJECT_RISER, YOL_VAR_SUMMON_HEAVY, FAR_AHEAD};
constexpr Summon SUMMON_GAUGE = {true,
                                 {.voice = Voice(4, 51, 2, 100), .afterimage = AFTERIMAGE},
                                 YOL_OBJECT_RUNNER,
                                 YOL_VAR_SUMMON_GAUGE,
                                 BEHIND_THE_VIEW};
// By strength: light, heavy, gauge.
constexpr const Summon* SUMMONS[] = {&SUMMON_LIGHT, &SUMMON_HEAVY, &SUMMON_GAUGE};

// Half the view's width in fighter units. cameraX * 10 is the view's left edge, so adding this
// gives the middle that BEHIND_THE_VIEW measures from.
constexpr int32_t HALF_VIEW = 3200;

// Places the summon relative to yol, or to the view for the gauge summon. It spawns the summon
// with yol's facing and player index.
void SpawnSummon(const BattleRecord* battle, Fighter* fighter, const Summon& summon) {
    int16_t x = fighter->x;
    int16_t y = fighter->y;
    switch (summon.place) {
        case AHEAD_AND_ABOVE:
            x = Ahead(fighter, 400);
            y = Above(fighter, 2000);
            break;
        case FAR_AHEAD:
            x = Ahead(fighter, 800);
            break;
        case BEHIND_THE_VIEW:
            // Example: cameraX 100 gives a middle of 1000 + 3200 = 4200. Facing 1 puts the object
            // at 200; facing -1 puts it at 8200.
            x = static_cast<int16_t>(battle->cameraX * 10 + HALF_VIEW - fighter->facing * 4000);
            break;
    }
    // The byte marks a live summon, so it is set only when the pool had room for it: a skipped
    // spawn has no object to clear it again.
    if (SpawnObject(fighter, summon.kind, 0, 0, 7, x, y, fighter->facing, fighter->slot->playerIndex) !=
        nullptr) {
        fighter->charVars[summon.charVar] = 1;
    }
}

}  // namespace

// Runs the 8-step, 37-frame summon standing still. It spawns the object at the start of step 3 and
// ends through EndOrClose on the last tick.
void YolSummonAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    const Summon& summon = *SUMMONS[StrengthOf(action->current)];
    const FrameScript script = MakeScript(SUMMON);
    const int32_t step = action->step;
    if (FirstFrame(action)) Open(fighter, action, summon.opening);
    if (summon.gauge && StartsStep(ScriptPlace{step, action->tick}, 1)) DeclareGaugeFlash(fighter, FLASH);
    if (StartsStep(ScriptPlace{step, action->tick}, SUMMON_STEP)) SpawnSummon(battle, fighter, summon);
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, script, step, summon.gauge ? GAUGE_PRIORITY : PRIORITY);
    SetAttackFlags(fighter, 0);
    // Counter-hit is on through step 3, the spawn step, and off for steps 4 to 7.
    const int16_t counterHit = step <= SUMMON_STEP ? 1 : 0;
    // Only the gauge summon, and only before its spawn (steps 0-2), sets the first two defense
    // values. Every strength passes 1 as the third.
    if (summon.gauge && step <= 2) {
        SetDefense(fighter, 1, 1, 1, counterHit, 0, 0);
    } else {
        SetDefense(fighter, 0, 0, 1, counterHit, 0, 0);
    }
    const bool last = OnLastTick(script, step, action->tick);
    // The gauge summon opened with AFTERIMAGE, so it clears it on its last tick.
    if (last && summon.gauge) SetAfterimage(fighter, NO_AFTERIMAGE, 255);
    EndOrClose(fighter, last);
    AdvanceScript(script, &action->step, &action->tick);
}

namespace {

// ---- the projectiles and the ring ----------------------------------------------------------------------

constexpr ScriptStep SHOT_LIGHT[] = {{4, 84, 362},  {4, 85, 363},  {4, 92, 364}, {5, 100, 365},
                                     {3, 199, 366}, {3, 200, 367}, {20, 99, 368}};
// One step longer than the light shot: a repeated step 3, a 10-tick step 4 and a 35-tick recovery.
constexpr ScriptStep SHOT_HEAVY[] = {{4, 84, 373},   {4, 85, 374},  {4, 92, 375},  {4, 85, 376},
                                     {10, 100, 377}, {3, 199, 378}, {3, 200, 379}, {35, 99, 380}};

// A spawn fires only on one exact step and tick of the script.
struct ShotSpawn {
    int8_t step;
    int8_t tick;
    int32_t kind;
};
// steps and count describe one array each: 7 for SHOT_LIGHT and 8 for SHOT_HEAVY.
struct Projectile {
    const ScriptStep* steps;
    int32_t count;
    FixedList<ShotSpawn, 2> shots;
    // Slots 17 and 18 open on this step, on its ticks up to openLastTick.
    int8_t openStep;
    // The light shot's 127 covers all 5 ticks of its step 3. The heavy shot's 4 keeps only ticks
    // 0-4 of its 10-tick step 4 open.
    int8_t openLastTick;
    // Counter-hit applies below this step: steps 0-5 for light and 0-6 for heavy, so only the last
    // recovery step is free of it.
    int8_t counterHitBelow;
};
// By strength: light, heavy (the gauge shot is the ring, of its own).
constexpr Projectile PROJECTILES[] = {
    {SHOT_LIGHT, 7, {{3, 0, YOL_OBJECT_SHOT}}, 3, 127, 6},
    {SHOT_HEAVY, 8, {{4, 0, YOL_OBJECT_TWIN_SHOT}, {4, 5, YOL_OBJECT_TRAILER}}, 4, 4, 7}};
// Opened during the shot's window step and during the ring's first two round steps.
constexpr SlotValues GAUGE_MOVES = OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER});
constexpr SpecialOpening SHOT_OPENING = {.gauge = 25, .voice = Voice(3, 53, 2, 100)};

// Offsets are measured from yol: ahead along the facing, and dy added to y. Both the projectiles
// (400, -750) and every ring shot spawn through here.
void SpawnShot(Fighter* fighter, int32_t kind, int16_t ahead, int16_t dy) {
    SpawnObject(fighter, kind, 0, 0, 1, Ahead(fighter, ahead), static_cast<int16_t>(fighter->y + dy),
                fighter->facing, fighter->slot->playerIndex);
}

}  // namespace

// Spawns the strength's shots on their exact step and tick and opens the gauge and super slots on
// the window step. On the last tick it stands or falls, depending on how it began.
void YolProjectileAction(Fighter* fighter, ActionBlock* action) {
    const Projectile& shot = PROJECTILES[StrengthOf(action->current)];
    const FrameScript script = {shot.steps, shot.count};
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (FirstFrame(action)) Open(fighter, action, SHOT_OPENING);
    for (const ShotSpawn& s : shot.shots) {
        // step and tick are read before this frame's AdvanceScript. So the heavy trailer, at step
        // 4 tick 5, comes 5 frames after the twin shot.
        if (s.step == step && s.tick == tick) SpawnShot(fighter, s.kind, 400, -750);
    }
    // Started in the air, the move keeps the flight's motion and stays airborne.
    const bool standing = fighter->motion.kind == MOTION_UNSET;
    if (standing) {
        DeclareStop(fighter);
        PostureStanding(fighter);
    } else {
        PostureAirborne(fighter);
    }
    ShowStep(fighter, script, step, PRIORITY);
    SetAttackFlags(fighter, 0);
    // Standing passes 0 then 1 as the second and third defense values; airborne passes 1 then 0.
    SetDefense(fighter, 0, standing ? 0 : 1, standing ? 1 : 0, step < shot.counterHitBelow ? 1 : 0, 0, 0);
    // The last tick ends the move before the window check, so the gauge window is never opened on
    // that tick.
    if (OnLastTick(script, step, tick)) {
        EndInTheAirOrStand(fighter, action, standing);
    } else if (step == shot.openStep && tick <= shot.openLastTick) {
        SetCancelWindow(&fighter->cancelWindow, GAUGE_MOVES);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(script, &action->step, &action->tick);
}

namespace {

// Six intro steps, then 18 steps repeating ROUND: six rounds of 2 + 3 + 3 = 8 ticks each. The ring
// lasts 5 × 2 + 5 + 6 × 8 = 63 frames.
constexpr std::array<ScriptStep, 24> RingSteps() {
    std::array<ScriptStep, 24> steps = {
        {{2, 22, 385}, {2, 201, 386}, {2, 202, 387}, {2, 203, 388}, {2, 204, 389}, {5, 201, 390}}};
    constexpr ScriptStep ROUND[3] = {{2, 201, 391}, {3, 205, 392}, {3, 206, 393}};
    for (size_t i = 6; i < steps.size(); ++i) steps[i] = ROUND[(i - 6) % 3];
    return steps;
}
constexpr auto RING = RingSteps();
// The flash comes on the 5-tick last intro step; the shots start on the step after it.
constexpr int32_t RING_FLASH_STEP = 5;
constexpr int32_t RING_FIRST_STEP = 6;
constexpr int16_t RING_RISES_BELOW = 5801;  // yol rises while lower than this (y at least this)

// The eight offsets lie around a point 750 above yol: (0, 0) and (0, -1500) are 750 below and
// above it, and (400, -750) and (-400, -750) are beside it. Kinds 151 to 158 appear in turn.
struct RingShot {
    int8_t tick;
    int32_t kind;
    int16_t dx;  // along the facing
    int16_t dy;
};
// The eight shots of a round, by the step of the round and its tick.
constexpr RingShot RING_ROUND[3][3] = {
    {{0, 151, 400, -750}, {1, 152, 300, -500}, {-1, 0, 0, 0}},
    {{0, 153, 0, 0}, {1, 154, -300, -500}, {2, 155, -400, -750}},
    {{0, 156, -300, -1250}, {1, 157, 0, -1500}, {2, 158, 300, -1250}},
};

}  // namespace

// The ring's script, read by the ring action on every frame for showing, advancing and the
// last-tick check.
const FrameScript YOL_RING = MakeScript(RING);

// The super's grab announces itself through here on its first frame, with the same guard-point
// parry setting the specials open with.
void YolReversalNotice(Fighter* fighter, const ActionBlock* action) {
    ReversalNotice(fighter, action, GUARD_POINT_PARRIES);
}

// The ring: yol rises (hovering once high enough) while six rounds of eight shots appear around it.
void YolSpecial3GaugeAction(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    if (FirstFrame(action)) Open(fighter, action, {.voice = Voice(4, 55, 3, 100), .afterimage = AFTERIMAGE});
    if (StartsStep(ScriptPlace{step, tick}, RING_FLASH_STEP)) DeclareGaugeFlash(fighter, FLASH);
    if (step >= RING_FIRST_STEP) {
        // (step - 6) % 3 picks the round step. With durations 2, 3, 3, each tick of a round spawns
        // one shot; the padding entry's tick -1 never matches.
        for (const RingShot& shot : RING_ROUND[(step - RING_FIRST_STEP) % 3]) {
            if (shot.tick == tick) SpawnShot(fighter, shot.kind, shot.dx, shot.dy);
        }
    }
    const bool last = OnLastTick(YOL_RING, step, tick);
    if (last) {
        SetMotion(fighter, 0, 0, 0, 8, MOTION_BALLISTIC);
    } else if (fighter->y >= RING_RISES_BELOW) {
        SetMotion(fighter, 0, -180, 1, 0, MOTION_STEP);
    } else {
        DeclareStop(fighter);
    }
    PostureAirborne(fighter);
    ShowStep(fighter, YOL_RING, step, GAUGE_PRIORITY);
    SetAttackFlags(fighter, 0);
    // Intro steps 0-5 pass 1 as the first and third defense values; from the first shot step they
    // pass 0.
    const int16_t opening = step < RING_FIRST_STEP ? 1 : 0;
    SetDefense(fighter, opening, 1, opening, 1, 0, 0);
    if (last) {
        SetAfterimage(fighter, NO_AFTERIMAGE, 255);
        EndInTheAirOrStand(fighter, action, false);
    } else if (step == RING_FIRST_STEP || step == RING_FIRST_STEP + 1) {
        SetCancelWindow(&fighter->cancelWindow, GAUGE_MOVES);
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(YOL_RING, &action->step, &action->tick);
}
