// Yol's super (113): a grab that, when it lands (event 51), holds the opponent while a weight
// drops onto it, then shows a meter with a moving pointer; C stops the pointer, and where it stops
// on the meter of the round's pattern decides the finishing blow, from a miss to 20000. Its four
// objects (159-162) run here too.
#include <algorithm>
#include <cstdlib>

#include "fighters/toolkit/gauge_moves.h"
#include "fighters/yol/yol.h"

namespace {

// ShowStep priority for every phase of the super. The afterimage of 3 starts on the grab's first
// tick and is cleared on a last tick or when the grab lands.
constexpr int32_t PRIORITY = 8;
constexpr int32_t AFTERIMAGE = 3;
// Index into action->locals. The hold phase counts it from 1 to 50; the meter uses it only as a
// first-frame flag.
constexpr int FRAMES = 0;  // the hold's and the meter's counter (action local 0)

// 16 steps. Steps 0-4 take 3 + 3 + 5 + 3 + 3 = 17 frames before the grab flags come on.
constexpr ScriptStep GRAB[] = {{3, 84, 408},  {3, 85, 409}, {5, 92, 410}, {3, 207, 411},
                               {3, 208, 412}, {5, 92, 413}, {5, 92, 414}, {5, 92, 415},
                               {5, 92, 416},  {5, 92, 417}, {5, 92, 418}, {5, 92, 419},
                               {5, 92, 420},  {5, 92, 421}, {5, 92, 422}, {5, 93, 423}};
constexpr ScriptStep FINISH[] = {{5, 100, 424}, {5, 199, 425}, {5, 200, 426}, {20, 99, 427}};
constexpr Picture HOLDING = {153, 262};
constexpr int32_t FLASH_STEP = 2;
constexpr int32_t RISE_STEP = 5;
constexpr int32_t GRAB_FIRST_STEP = 5;
// The grab flags cover steps 5 to 14: ten steps of 5 ticks, so 50 frames in which the grab can
// land.
constexpr int32_t GRAB_LAST_STEP = 14;
constexpr int32_t HOLD_FRAMES = 50;
constexpr int32_t METER_POSITIONS = 180;
// The pointer moves 2 positions a frame and wraps at 180. From 0 it only ever reaches even
// positions, 0 to 178, and returns to 0 after 90 frames.
constexpr int32_t POINTER_SPEED = 2;
constexpr GaugeFlash FLASH = MoveFlash(FlashMove::SUPER, YOL_SUPER_COST, YOL_CUT_IN, 960);
constexpr Attack GRAB_ATTACK = {.attackClass = ATTACK_SUPER,
                                .damage = 0,
                                .level = 6,
                                .hitstop = 1,
                                .spark = 15,
                                .reactions = AllThree({14, 6, 4, 4}),
                                .cancels = WINDOW_CLOSED};
constexpr int32_t GRAB_FLAGS = ATTACKF_UNGUARDABLE | ATTACKF_NO_REACTION | ATTACKF_NO_KO;
constexpr HeldAt HELD = {.ahead = 450, .airborne = true};
constexpr SlotValues SUPER_SLOT = OpenSlots({CMD_SUPER});

// The four outcomes of a stop.
enum Outcome : uint8_t { MISS, HEAVY, HEAVIER, HEAVIEST };
// Indexed by Outcome. A miss deals 100 with no sound or burst; HEAVY, HEAVIER and HEAVIEST deal
// 8000, 10000 and 20000.
struct Blow {
    uint16_t damage;
    int32_t hitstop;
    uint8_t knockY;
    int32_t voice;
    int32_t sound;  // -1: none
    int32_t burst;  // -1: none; else once, then `sparks` ten times
    int32_t sparks;
};
constexpr Blow BLOWS[4] = {{100, 3, 2, 58, -1, -1, -1},
                           {8000, 4, 8, 59, 46, 32, 38},
                           {10000, 4, 8, 60, 46, 32, 38},
                           {20000, 4, 10, 61, 53, 71, 72}};

// A zone of pointer positions (inclusive) and what a stop there gives; positions in no zone miss.
struct Zone {
    int16_t first;
    int16_t last;
    Outcome outcome;
};
// One list per meter pattern, and the first zone holding the position wins. Example: pattern 0 at
// 110 lands in 109-118, HEAVIER, for 10000; at 40 no zone holds it, so it misses. Since the
// pointer is even, each two-wide HEAVIEST zone has one reachable position.
constexpr FixedList<Zone, 5> ZONES[5] = {
    {{64, 108, HEAVY}, {121, 142, HEAVY}, {109, 118, HEAVIER}, {119, 120, HEAVIEST}},
    {{47, 56, HEAVY}, {64, 87, HEAVY}, {57, 63, HEAVIER}, {127, 128, HEAVIEST}},
    {{90, 110, HEAVY}, {121, 142, HEAVY}, {111, 120, HEAVIER}, {143, 144, HEAVIEST}},
    {{109, 124, HEAVY}, {127, 142, HEAVY}, {125, 126, HEAVIEST}},
    {{73, 158, HEAVIEST}},
};

// Runs on every held frame: it places the victim at HELD and clears the victim's cancel window.
void Hold(Fighter* fighter) {
    HoldVictim(fighter, HELD);
    WindowCleared(fighter->opponent);
}

// The super's own frame while it holds: still, not pushable, invulnerable, slot 18 open.
void HoldingFrame(Fighter* fighter, int32_t flags) {
    PostureStanding(fighter, 0);
    ShowPicture(fighter, HOLDING, PRIORITY);
    SetCancelWindow(&fighter->cancelWindow, SUPER_SLOT);
    SetAttackFlags(fighter, flags);
    DeclareInvulnerable(fighter);
}

// Plays the 16-step grab. Its first tick resets the meter state, picks the pattern and arms event
// 51, so a hit in steps 5-14 passes control to YolGrab51Reaction.
void Grab(Fighter* fighter, ActionBlock* action) {
    const FrameScript script = MakeScript(GRAB);
    const int32_t step = action->step;
    const ScriptPlace place = {step, action->tick};
    if (StartsStep(place, 0)) {
        // The pattern is fixed from both fighters' state on the grab's first tick, before the grab
        // can land.
        fighter->charVars[YOL_VAR_METER_PATTERN] = static_cast<uint8_t>(YolMeterPattern(fighter));
        fighter->charVars[YOL_VAR_METER_POINTER] = 0;
        fighter->charVars[YOL_VAR_METER_STOP] = 0;
        SetAfterimage(fighter, AFTERIMAGE, 255);
        DeclareAttack(fighter, GRAB_ATTACK);
        SetOnHitEvent(fighter, EVT_GRAB_51);
        YolReversalNotice(fighter, action);
    }
    if (StartsStep(place, FLASH_STEP)) DeclareGaugeFlash(fighter, FLASH);
    // The rising object appears 100 ahead and 1000 above at the start of step 5, the same step the
    // grab flags come on.
    if (StartsStep(place, RISE_STEP)) {
        SpawnObject(fighter, YOL_OBJECT_SUPER_RISE, 0, 0, 7, Ahead(fighter, 100), Above(fighter, 1000),
                    fighter->facing, fighter->slot->playerIndex);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, script, step, PRIORITY);
    SetAttackFlags(fighter, step >= GRAB_FIRST_STEP && step <= GRAB_LAST_STEP ? GRAB_FLAGS : 0);
    // Steps 0-9 pass 1 as the first two defense values. Counter-hit stays on through step 14, the
    // last grab step.
    const int16_t early = step <= 9 ? 1 : 0;
    SetDefense(fighter, early, early, 1, step <= GRAB_LAST_STEP ? 1 : 0, 0, 0);
    const bool last = OnLastTick(script, step, action->tick);
    if (last) SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, last);
    AdvanceScript(script, &action->step, &action->tick);
}

// Counts 50 held frames. The first spawns the drop and keeps yol off the wall; the 50th switches
// to the meter and resets the counter to 0, so the meter's first frame spawns its parts.
void HoldPhase(Fighter* fighter, ActionBlock* action) {
    int32_t& frames = action->locals[FRAMES];
    if (frames == 0) {
        // The drop is spawned with facing 1, while its place still uses yol's own Ahead.
        SpawnObject(fighter, YOL_OBJECT_SUPER_DROP, 0, 0, 7, Ahead(fighter, 450), Above(fighter, 2000), 1,
                    fighter->slot->playerIndex);
        KeepOffWall(fighter, THROW_WALL_LIMIT, false);
    } else {
        DeclareStop(fighter);
    }
    HoldingFrame(fighter, 0);
    Hold(fighter);
    frames += 1;
    if (frames == HOLD_FRAMES) {
        action->variant = YOL_SUPER_METER;
        frames = 0;
    }
}

// Builds the finishing hit from a blow. All three reaction sets share the blow's vertical knock;
// voice 5 uses the blow's number, and sound and burst play when they are not -1.
void Strike(Fighter* fighter, const Blow& blow) {
    SetAttack(fighter, ATTACK_SUPER, 1, blow.damage, 6, blow.hitstop, 1, 1);
    SetAttackReactions(fighter, 14, 6, blow.knockY, 4, 14, 6, blow.knockY, 4, 14, 6, blow.knockY, 4);
    SetHitCancels(fighter, WINDOW_CLOSED);
    RequestVoiceRoll(fighter, Voice(5, blow.voice, 1, 100));
    if (blow.sound >= 0) PlayBattleSound(blow.sound);
    if (blow.burst >= 0) SpawnHitBurst(fighter, 450, 640, blow.burst, blow.sparks);
}

// Each frame checks the stop before moving the pointer, so the outcome reads the pointer as it
// stood before this frame's advance.
void Meter(Fighter* fighter, ActionBlock* action) {
    int32_t& frames = action->locals[FRAMES];
    const bool stopped = fighter->charVars[YOL_VAR_METER_STOP] == 1;
    if (stopped) {
        const int32_t pattern = fighter->charVars[YOL_VAR_METER_PATTERN];
        Strike(fighter, BLOWS[YolMeterOutcome(pattern, fighter->charVars[YOL_VAR_METER_POINTER])]);
    }
    // The first meter frame spawns the meter and the pointer, both 450 ahead and 2000 up, and
    // leaves the pointer at 0; later frames advance it.
    if (frames == 0) {
        for (int32_t kind : {YOL_OBJECT_METER, YOL_OBJECT_POINTER}) {
            SpawnObject(fighter, kind, 0, 0, 7, Ahead(fighter, 450), Above(fighter, 2000), 1,
                        fighter->slot->playerIndex);
        }
    } else {
        uint8_t& pointer = fighter->charVars[YOL_VAR_METER_POINTER];
        pointer = static_cast<uint8_t>((pointer + POINTER_SPEED) % METER_POSITIONS);
    }
    DeclareStop(fighter);
    // On the stop frame, the holding frame carries HITS_THROWN alongside the strike Strike just
    // set.
    HoldingFrame(fighter, stopped ? HITS_THROWN : 0);
    if (stopped) {
        action->variant = YOL_SUPER_FINISH;
        action->step = 0;
        action->tick = 0;
    }
    Hold(fighter);
    // Set to 1 every frame and never counted further; only its 0 on entry matters.
    frames = 1;
}

// Four steps, 35 frames, standing still with no strike flags. It ends through EndOrClose on the
// last tick.
void Finish(Fighter* fighter, ActionBlock* action) {
    const FrameScript script = MakeScript(FINISH);
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, script, action->step, PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    const bool last = OnLastTick(script, action->step, action->tick);
    if (last) SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, last);
    AdvanceScript(script, &action->step, &action->tick);
}

// ---- the super's objects ----------------------------------------------------------------------------

constexpr ScriptStep RISE[] = {{3, 288, 436}, {3, 289, 436}, {3, 290, 436}, {3, 291, 436}, {3, 289, 436},
                               {3, 290, 436}, {3, 291, 436}, {3, 289, 436}, {3, 290, 436}, {3, 291, 436},
                               {3, 289, 436}, {3, 290, 436}, {3, 291, 436}, {3, 289, 436}, {3, 290, 436},
                               {3, 291, 436}, {3, 302, 436}, {3, 303, 436}, {3, 304, 436}};
// Step 0 fades in over 10 ticks and step 1 shows for 40. Step 2 waits until the stop moves the
// drop to step 3, which fades out over 10.
constexpr ScriptStep DROP[] = {{10, 292, 436}, {40, 292, 436}, {HOLD_STEP, 293, 436}, {10, 292, 436}};
constexpr int32_t DROP_FADE_IN = 0;
constexpr int32_t DROP_WAITS = 2;
constexpr int32_t DROP_FADE_OUT = 3;
constexpr int16_t METER_TOP = 3200;
// The pointer's y is METER_TOP + 20 × position: 3200 at position 0 and 6760 at 178.
constexpr int16_t POSITION_HEIGHT = 20;
constexpr int32_t HALF_VIEW = 3200;
constexpr int32_t VIEW_RIGHT_MOST = 9600;

// The view's left edge: the fighters' midpoint minus half the view, clamped to 0-9600. Example:
// fighters at 2000 and 4000 give 3000 - 3200 = -200, clamped to 0.
int16_t ViewLeft(const Fighter* owner) {
    const int32_t middle = (owner->x + owner->opponent->x) / 2;
    return static_cast<int16_t>(std::clamp(middle - HALF_VIEW, 0, VIEW_RIGHT_MOST));
}

// Moves up 50 a frame through 19 steps of 3 ticks, 2850 in all, glowing and with no attack, then
// releases itself.
void Rise(BattleObject* object) {
    const FrameScript script = MakeScript(RISE);
    object->y = static_cast<int16_t>(object->y - 50);
    ShowObjectStep(object, script, GLOWING);
    object->attack.flags = 0;
    if (AdvanceObjectScript(object, script)) ReleaseObject(object);
}

// Fades in while it comes down onto the held opponent, waits until the meter stops, fades out.
void Drop(Fighter* owner, BattleObject* object) {
    const FrameScript script = MakeScript(DROP);
    int32_t& step = ObjectStep(object);
    int32_t& tick = ObjectTick(object);
    // The jump to the fade-out is taken only from the waiting step 2.
    if (step == DROP_WAITS && owner->charVars[YOL_VAR_METER_STOP] == 1) {
        step = DROP_FADE_OUT;
        tick = 0;
    }
    if (step == DROP_FADE_IN) {
        // 10 ticks at 200 a frame bring it down 2000, the height it was spawned above yol. Alpha
        // climbs 0, 25, … 225.
        object->y = static_cast<int16_t>(object->y + 200);
        ShowObjectStep(object, script, {1, 0, 1, static_cast<uint8_t>(tick * 25)});
    } else if (step == DROP_FADE_OUT) {
        // Alpha falls from 255 to 30 over the 10 ticks before release.
        ShowObjectStep(object, script, {1, 0, 1, static_cast<uint8_t>(255 - tick * 25)});
    } else {
        ShowObjectStep(object, script, {1, 1, 0, 255});
    }
    object->attack.flags = 0;
    if (AdvanceObjectScript(object, script)) ReleaseObject(object);
}

// The meter of the pattern and its pointer at the left of the view, until the stop.
void MeterPart(Fighter* owner, BattleObject* object, bool pointer) {
    // Both parts release themselves on the first frame they see the stop.
    if (owner->charVars[YOL_VAR_METER_STOP] == 1) {
        ReleaseObject(object);
        return;
    }
    object->x = ViewLeft(owner);
    const int32_t position = owner->charVars[YOL_VAR_METER_POINTER];
    object->y = static_cast<int16_t>(pointer ? METER_TOP + POSITION_HEIGHT * position : METER_TOP);
    // The meter's sprite is 209 plus the pattern, so 209 to 213; the pointer's is 214.
    const int32_t sprite = pointer ? 214 : 209 + owner->charVars[YOL_VAR_METER_PATTERN];
    SetObjectSprite(object, sprite, 1, 0, 0, 255, 100, 436);
    object->attack.flags = 0;
}

}  // namespace

const FrameScript YOL_SUPER = MakeScript(GRAB);

// The sum of both fighters' places and lives decides the meter's pattern; its remainder by 11 is
// taken non-negative, so a sum below 0 (an opponent far above the floor) still gives one of 0-4.
int32_t YolMeterPattern(const Fighter* fighter) {
    const Fighter* opponent = fighter->opponent;
    const int64_t sum =
        int64_t{opponent->y} + opponent->x + opponent->life + fighter->y + fighter->x + fighter->life;
    // Remainders 0-2, 3-5 and 6-8 give patterns 0-2; 9 gives 3 and 10 gives 4. Example: a sum of
    // -3 gives -3 % 11 = -3, then (-3 + 11) % 11 = 8, so pattern 2.
    const int32_t r = static_cast<int32_t>(((sum % 11) + 11) % 11);
    if (r <= 2) return 0;
    if (r <= 5) return 1;
    if (r <= 8) return 2;
    return r == 9 ? 3 : 4;
}

// Returns the Outcome that indexes BLOWS. A pattern outside 0-4 reports Unreachable and misses.
int32_t YolMeterOutcome(int32_t pattern, int32_t position) {
    if (pattern < 0 || pattern > 4) {
        Unreachable();
        return MISS;
    }
    for (const Zone& zone : ZONES[pattern]) {
        if (position >= zone.first && position <= zone.last) return zone.outcome;
    }
    return MISS;
}

// Runs the phase the variant names. Any variant other than grab, hold and meter runs the finish.
void YolSuperAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    switch (action->variant) {
        case YOL_SUPER_GRAB:
            Grab(fighter, action);
            break;
        case YOL_SUPER_HOLD:
            HoldPhase(fighter, action);
            break;
        case YOL_SUPER_METER:
            Meter(fighter, action);
            break;
        default:
            Finish(fighter, action);
            break;
    }
}

// The grab has landed: yol holds the opponent in front and the super goes on in its hold. The
// trail of the grab ends here (the landed hit clears only the defender's).
void YolGrab51Reaction(Fighter* fighter) {
    // The variant is set to the hold before SetAction. The victim is held before it is put into
    // ACT_THROWN.
    DeclareStop(fighter);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    DeclareInvulnerable(fighter);
    SetAfterimage(fighter, 0, 255);
    fighter->action.variant = YOL_SUPER_HOLD;
    SetAction(ACT_SUPER, fighter);
    Hold(fighter);
    SetAction(ACT_THROWN, fighter->opponent);
}

// Dispatches each of the super's four objects on its action. Any kind not listed draws as the
// pointer.
void YolSuperObject(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    switch (object->action) {
        case YOL_OBJECT_SUPER_RISE:
            Rise(object);
            break;
        case YOL_OBJECT_SUPER_DROP:
            Drop(owner, object);
            break;
        case YOL_OBJECT_METER:
            MeterPart(owner, object, false);
            break;
        default:
            MeterPart(owner, object, true);
            break;
    }
}
