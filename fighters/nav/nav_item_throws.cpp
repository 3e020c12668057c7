// Nav's 236 family, with its item in hand only, on the ground or in the air: a leap, then the item
// thrown (object 34, 35, or 36 for the gauge throw), which leaves nav in form 1; and the flight of
// the thrown and tossed item (34-37) until it lands and lies as object 39.
#include "fighters/nav/nav.h"

namespace {

// Draw priority of the leaping throw and of the gauge throw's floor wind-up; the gauge throw's
// airborne pictures use PRIORITY_GAUGE instead.
constexpr int32_t PRIORITY = 6;
constexpr int32_t PRIORITY_GAUGE = 7;
constexpr uint32_t ITEM_OBJECT_FLAGS = 7;
constexpr int16_t ON_THE_FLOOR = 7598;  // below this line the fighter is in the air
// y grows downward. A flying item whose y passes 7190 lands and is set to 7600, which is below
// ON_THE_FLOOR, so it counts as on the floor.
constexpr int16_t ITEM_LANDS_BELOW = 7190;
constexpr int16_t ITEM_LYING_Y = 7600;

// Kept in action->step. A floor start goes to THROW_LEAP and an air start straight to THROW_THROW,
// and every step from THROW_THROW on is run by ThrowingFrame.
enum ThrowPhase : int32_t { THROW_START, THROW_LEAP, THROW_THROW };

// One of the two leaping throws: its leaps from the floor and in the air, its leap pictures, the
// speed at which the leap turns into the throw, the throwing script and the step that lets go of
// the item.
struct LeapingThrow {
    // Sideways speed of the floor leap. airDx is the speed of the short hop when the move starts
    // in the air, and airStart is that hop's picture.
    int16_t leapDx;
    int16_t airDx;
    Picture airStart;
    bool leapTumbles;  // the leap's pictures by its frames, else by its vertical speed
    // The leap turns into the throw on the frame its vertical speed exceeds this value. For
    // example, 0 waits until the leap falls, while -60 throws while it is still rising.
    int16_t throwAbove;
    const FrameScript* script;
    // The script step on whose first tick the item is spawned.
    int32_t releaseStep;
    // The first of two voices rolled on the throw's first frame.
    int32_t voice;
    // Object kind spawned on release; itemAhead is its distance ahead of nav.
    int32_t item;
    int16_t itemAhead;
    int16_t itemHeight;  // above nav (negative: below)
    int32_t variant;     // handed on to the air state
};

// 3 + 3 + 3 + 9 = 18 frames, releasing at step 2 after 6 frames. The heavy script runs 21 frames
// and releases at step 3 after 9.
constexpr ScriptStep LIGHT_THROW[] = {{3, 262, 485}, {3, 263, 486}, {3, 264, 487}, {9, 265, 488}};
constexpr ScriptStep HEAVY_THROW[] = {
    {3, 266, 499}, {3, 267, 500}, {3, 268, 501}, {3, 269, 502}, {9, 270, 503}};
constexpr FrameScript LIGHT_THROW_SCRIPT = MakeScript(LIGHT_THROW);
constexpr FrameScript HEAVY_THROW_SCRIPT = MakeScript(HEAVY_THROW);

constexpr LeapingThrow LIGHT = {.leapDx = -41,
                                .airDx = -41,
                                .airStart = {262, 485},
                                .leapTumbles = true,
                                .throwAbove = 0,
                                .script = &LIGHT_THROW_SCRIPT,
                                .releaseStep = 2,
                                .voice = 51,
                                .item = NAV_ITEM_THROWN_LIGHT,
                                .itemAhead = 500,
                                .itemHeight = 1000,
                                .variant = 2};
constexpr LeapingThrow HEAVY = {.leapDx = 160,
                                .airDx = 41,
                                .airStart = {266, 499},
                                .leapTumbles = false,
                                .throwAbove = -60,
                                .script = &HEAVY_THROW_SCRIPT,
                                .releaseStep = 3,
                                .voice = 53,
                                .item = NAV_ITEM_THROWN_HEAVY,
                                .itemAhead = 0,
                                .itemHeight = -1000,
                                .variant = 1};
// By strength: light, heavy.
constexpr const LeapingThrow* LEAPS[] = {&LIGHT, &HEAVY};

// A larger y is lower, so true means nav is below the floor line.
bool OnTheFloor(const Fighter* fighter) {
    return fighter->y > ON_THE_FLOOR;
}
// Only the sideways speed is mirrored by facing; a negative dy rises whichever way nav faces.
void Ballistic(Fighter* fighter, int16_t dx, int16_t dy, int16_t accel) {
    SetMotion(fighter, static_cast<int16_t>(dx * fighter->facing), dy, 0, accel, MOTION_BALLISTIC);
}
// Resetting tick lets the new phase's tick-0 checks fire on its first frame.
void ToPhase(ActionBlock* action, int32_t phase) {
    action->step = phase;
    action->tick = 0;
}

// When tumbling, the sprite runs from 53 down to 50 and the box set from 481 up to 484, changing
// every 5 ticks; tick 12 gives k = 2 and {51, 483}. Otherwise the picture follows dy: -150 shows
// {42, 496}, -100 shows {50, 497} and -60 shows {51, 498}.
Picture LeapPicture(const LeapingThrow& move, int32_t tick, int16_t dy) {
    if (move.leapTumbles) {
        const auto k = static_cast<uint16_t>(tick / 5 % 4);
        return Picture{static_cast<uint16_t>(53 - k), static_cast<uint16_t>(481 + k)};
    }
    if (dy <= -120) return {42, 496};
    if (dy <= -90) return {50, 497};
    return {51, 498};
}

// The step lives in locals[0] and tick counts within it; ToPhase zeroes tick on entry. The item
// spawns once, on the release step's first tick. If NavThrowItem cannot spawn it, nav keeps the
// item and the script still plays out. On the last tick the move hands nav to ACT_AIRBORNE with
// its variant.
void ThrowingFrame(Fighter* fighter, ActionBlock* action, const LeapingThrow& move) {
    const FrameScript& script = *move.script;
    int32_t& step = action->locals[0];
    if (step == 0 && action->tick == 0) {
        RequestVoiceRoll(fighter, {.priority = 3, .first = move.voice, .choices = 2, .percent = 100});
        PlayBattleSound(15);
    }
    if (step == move.releaseStep && action->tick == 0) {
        NavThrowItem(fighter, move.item, 0, Ahead(fighter, move.itemAhead), Above(fighter, move.itemHeight));
    }
    if (!MotionRuns(fighter)) DeclareStop(fighter);
    PostureAirborne(fighter);
    ShowStep(fighter, script, step, PRIORITY);
    SetAttackFlags(fighter, 0);
    // The fourth defence flag is set through step 2 and cleared from step 3, which is the last
    // light step and the fourth heavy one.
    SetDefense(fighter, 0, 1, 0, step < 3 ? 1 : 0, 0, 0);
    if (OnLastTick(script, step, action->tick)) {
        WindowAir(fighter);
        action->variant = move.variant;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        WindowClosed(fighter);
    }
    // Advanced only after this frame's step is shown, so the release and last-tick checks above
    // test the step being shown.
    AdvanceScript(script, &step, &action->tick);
}

}  // namespace

// LEAPS is indexed by StrengthOf, which must give 0 or 1. THROW_START lasts one frame and adds 25
// gauge.
void NavLeapingThrowAction(Fighter* fighter, ActionBlock* action) {
    const LeapingThrow& move = *LEAPS[StrengthOf(action->current)];
    // Checked before the switch, so the frame on which dy passes throwAbove already runs the
    // throw.
    if (action->step == THROW_LEAP && fighter->motion.dy > move.throwAbove) ToPhase(action, THROW_THROW);
    switch (action->step) {
        case THROW_START:
            AddSuperGauge(fighter, 25);
            NavReversalNotice(fighter, action);
            PostureAirborne(fighter);
            SetAttackFlags(fighter, 0);
            WindowClosed(fighter);
            // From the floor: the same rise as a jump (-198 with 8) and the jump-start picture,
            // followed by the leap phase.
            if (OnTheFloor(fighter)) {
                Ballistic(fighter, move.leapDx, -198, 8);
                ShowPicture(fighter, {34, 222}, PRIORITY);
                SetDefense(fighter, 0, 0, 1, 1, 0, 0);
                ToPhase(action, THROW_LEAP);
            } else {
                // In the air: stocks are cleared, nav makes a short hop of -68 with 6, and the
                // throw starts at once with no leap.
                SetStocks(fighter, 0, 0, 0, 0);
                Ballistic(fighter, move.airDx, -68, 6);
                ShowPicture(fighter, move.airStart, PRIORITY);
                SetDefense(fighter, 0, 1, 0, 1, 0, 0);
                ToPhase(action, THROW_THROW);
            }
            break;
        case THROW_LEAP:
            PostureAirborne(fighter);
            ShowPicture(fighter, LeapPicture(move, action->tick, fighter->motion.dy), PRIORITY);
            SetAttackFlags(fighter, 0);
            SetDefense(fighter, 0, 1, 0, 1, 0, 0);
            WindowClosed(fighter);
            // Counts the leap's frames for the tumble pictures; ToPhase resets it when the throw
            // begins.
            action->tick += 1;
            break;
        default:
            ThrowingFrame(fighter, action, move);
            break;
    }
}

namespace {

// Wind-up on the spot, then one frame that sets the jump, then the rise, then one release frame.
enum GaugeThrowPhase : int32_t { GAUGE_WIND_UP, GAUGE_JUMP, GAUGE_RISE, GAUGE_RELEASE };
constexpr int32_t GAUGE_WIND_UP_FRAMES = 5;
// Tick 4 is the last of the five wind-up ticks (0 to 4).
constexpr int32_t GAUGE_FLASH_FRAME = 4;

// The item flies along its row every run: x along its direction and y down.
struct ItemFlight {
    // Matched against the object's action to find its row.
    int32_t kind;
    Attack attack;
    // Added on every run: dx multiplied by the object's direction, and dy as it is.
    int16_t dx;
    int16_t dy;
    uint16_t sprite;
    uint16_t box;
};

// Every item hit shares level 6, hitstop 5, spark 11 and a closed cancel window, and uses one
// reaction for all three cases.
constexpr Attack ItemHit(int32_t attackClass, uint16_t damage, int32_t tint, Reaction reaction) {
    return Attack{.attackClass = attackClass,
                  .damage = damage,
                  .level = 6,
                  .hitstop = 5,
                  .spark = 11,
                  .tint = tint,
                  .reactions = AllThree(reaction),
                  .cancels = WINDOW_CLOSED};
}

// Light moves 420 ahead and 240 down each run, heavy goes straight down at 560, and gauge moves
// 320 ahead and 800 down. The heavy item's sprites 317 to 320 and box sets 510 to 513 are also
// those of the dropped item.
constexpr ItemFlight FLIGHTS[] = {
    {NAV_ITEM_THROWN_LIGHT, ItemHit(ATTACK_SPECIAL, 1600, 1, {14, 6, 4, 3}), 420, 240, 313, 492},
    {NAV_ITEM_THROWN_HEAVY, ItemHit(ATTACK_SPECIAL, 2000, 1, {14, 6, 4, 3}), 0, 560, 317, 510},
    {NAV_ITEM_THROWN_GAUGE, ItemHit(ATTACK_GAUGE, 3500, 4, {24, 6, 4, 4}), 320, 800, 321, 530},
};
constexpr Attack TOSSED_HIT = ItemHit(ATTACK_SUPER, 1600, 1, {14, 6, 4, 3});
// After run n (counting from 0), fallSpeed is -125 + 4(n + 1), so the tossed item rises until run
// 31, the first run with a positive speed of 3.
constexpr int32_t TOSS_FALL_SPEED = -125;
constexpr int32_t TOSS_GRAVITY = 4;
constexpr int32_t TOSS_DRIFT = 5;
constexpr int32_t TOSS_HARMLESS_RUNS = 9;  // the tossed item hits once its count is past this

int16_t ClampToStage(int32_t x) {
    return static_cast<int16_t>(x < STAGE_LEFT ? STAGE_LEFT : x > STAGE_RIGHT ? STAGE_RIGHT : x);
}

// What every flying item does at the end of its run: stays on the stage, lands and lies, counts
// its runs and tells nav where it is.
void EndFlightRun(Fighter* owner, BattleObject* object, int32_t& count) {
    object->x = ClampToStage(object->x);
    if (object->y > ITEM_LANDS_BELOW) {
        object->y = ITEM_LYING_Y;
        SetObjectAction(object, NAV_ITEM_LYING);
    }
    count += 1;
    SetNavItemPosition(owner, object->x, object->y);
}

}  // namespace

// Returns false with the form unchanged when the spawn fails; only a spawned item moves nav to
// NAV_ITEM_AWAY.
bool NavThrowItem(Fighter* fighter, int32_t kind, uint8_t exemptFrames, int16_t x, int16_t y) {
    // The item leaves the hand only when its object could be made: a full pool keeps it.
    if (SpawnObject(fighter, kind, exemptFrames, 0, ITEM_OBJECT_FLAGS, x, y, fighter->facing,
                    fighter->slot->playerIndex) == nullptr) {
        return false;
    }
    SetNavForm(fighter, NAV_ITEM_AWAY);
    return true;
}

// Up high behind a wind-up, then the item thrown down at the opponent.
void NavSpecial3GaugeAction(Fighter* fighter, ActionBlock* action) {
    // Read before the rise check, and used only by the wind-up.
    const bool first = action->tick == 0;
    // Checked before the switch, so once the jump's dy of -750 slows to -299 or more, this same
    // frame releases the item.
    if (action->step == GAUGE_RISE && fighter->motion.dy >= -299) ToPhase(action, GAUGE_RELEASE);
    SetAttackFlags(fighter, 0);
    switch (action->step) {
        case GAUGE_WIND_UP:
            if (first) {
                SetAfterimage(fighter, 4, 255);
                RequestVoiceRoll(fighter, {.priority = 4, .first = 55, .choices = 2, .percent = 100});
                NavReversalNotice(fighter, action);
            }
            // On the flash frame the stocks are cleared as well.
            if (action->tick == GAUGE_FLASH_FRAME) {
                NavGaugeFlash(fighter, 0, 640);
                SetStocks(fighter, 0, 0, 0, 0);
            }
            DeclareStop(fighter);
            if (OnTheFloor(fighter)) {
                PostureStanding(fighter);
                // Ticks 0 to 3 show {271, 514} and tick 4 shows {272, 515}.
                ShowPicture(fighter, action->tick < GAUGE_FLASH_FRAME ? Picture{271, 514} : Picture{272, 515},
                            PRIORITY);
            } else {
                PostureAirborne(fighter);
                ShowPicture(fighter, {42, 223}, PRIORITY_GAUGE);
            }
            SetDefense(fighter, 1, 1, 1, 1, 0, 0);
            WindowClosed(fighter);
            action->tick += 1;
            // After five runs the wind-up ends, and ToPhase zeroes tick for the jump.
            if (action->tick == GAUGE_WIND_UP_FRAMES) ToPhase(action, GAUGE_JUMP);
            break;
        case GAUGE_JUMP:
            // Runs once: it sets the jump's motion and moves on to the rise.
            Ballistic(fighter, -41, -750, 20);
            PostureAirborne(fighter);
            ShowPicture(fighter, {273, 516}, PRIORITY_GAUGE);
            SetDefense(fighter, 1, 0, 1, 1, 0, 0);
            WindowClosed(fighter);
            ToPhase(action, GAUGE_RISE);
            break;
        case GAUGE_RISE:
            PostureAirborne(fighter);
            // The first rise picture holds while dy is below -729, just after the -750 launch.
            ShowPicture(fighter, fighter->motion.dy < -729 ? Picture{274, 517} : Picture{275, 518},
                        PRIORITY_GAUGE);
            SetDefense(fighter, 1, 1, 0, 1, 0, 0);
            WindowClosed(fighter);
            break;
        default:
            SetAfterimage(fighter, 0, 255);
            PlayBattleSound(15);
            // Spawned 500 ahead and 1000 above, like the light throw's item, and variant 2 matches
            // LIGHT's.
            NavThrowItem(fighter, NAV_ITEM_THROWN_GAUGE, 0, Ahead(fighter, 500), Above(fighter, 1000));
            PostureAirborne(fighter);
            ShowPicture(fighter, {275, 518}, PRIORITY_GAUGE);
            SetDefense(fighter, 1, 1, 0, 1, 0, 0);
            WindowAir(fighter);
            action->variant = 2;
            RequestActionB(ACT_AIRBORNE, fighter);
            break;
    }
}

// c cycles through four frames, changing every three runs: counts 0 to 2 give 0, counts 9 to 11
// give 3, and count 12 gives 0 again.
void NavFlyingItem(Fighter* owner, BattleObject* object) {
    int32_t& count = object->locals[0];
    const int32_t c = count / 3 % 4;
    // Tossed items fall with gravity and drift back against their direction, while thrown items
    // move at the fixed speeds in FLIGHTS.
    if (object->action == NAV_ITEM_TOSSED) {
        // Caught by the super: the item is in hand again.
        if (NavFormOf(owner) == NAV_ITEM_IN_HAND) {
            ReleaseObject(object);
            return;
        }
        int32_t& fallSpeed = object->locals[1];
        if (count == 0) {
            DeclareObjectAttack(object, TOSSED_HIT);
            fallSpeed = TOSS_FALL_SPEED;
        }
        object->x = static_cast<int16_t>(object->x - TOSS_DRIFT * object->dir);
        fallSpeed += TOSS_GRAVITY;
        object->y = static_cast<int16_t>(object->y + fallSpeed);
        // The flags stay 0 for counts 0 to 9 and become HITS_ANY_GUARD from count 10 on.
        object->attack.flags = count > TOSS_HARMLESS_RUNS ? HITS_ANY_GUARD : 0;
        SetObjectSprite(object, 317 + c, 1, 1, 0, 255, 100, static_cast<uint16_t>(510 + c));
        EndFlightRun(owner, object, count);
        return;
    }
    FatalCheck(NavFormOf(owner) == NAV_ITEM_IN_HAND);
    // An action with no row in FLIGHTS flies as the light throw; the loop keeps the last matching
    // row.
    const ItemFlight* flight = &FLIGHTS[0];
    for (const ItemFlight& f : FLIGHTS) {
        if (f.kind == object->action) flight = &f;
    }
    // The attack is declared only on the first run, while the guard flags are set again on every
    // run.
    if (count == 0) DeclareObjectAttack(object, flight->attack);
    object->x = static_cast<int16_t>(object->x + flight->dx * object->dir);
    object->y = static_cast<int16_t>(object->y + flight->dy);
    object->attack.flags = HITS_ANY_GUARD;
    SetObjectSprite(object, flight->sprite + c, 1, 1, 0, 255, 100, static_cast<uint16_t>(flight->box + c));
    EndFlightRun(owner, object, count);
}
