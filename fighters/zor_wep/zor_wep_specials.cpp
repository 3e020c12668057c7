// Zor's and wep's special moves 95 to 112: the thrown objects of family 1, the chain, air throws
// and gauge strikes of family 2, the rising strikes of family 3. Each fighter's table gives the
// durations and what else differs; wep's own air moves of family 2 reach only the pieces at the end.
#include "fighters/zor_wep/zor_wep_specials.h"

#include <cstdlib>

#include "fighters/toolkit/gauge_moves.h"
#include "fighters/zor_wep/zor_wep_chain_scripts.h"

namespace {

// Passed to ShowStep as the last argument: every gauge version here uses 7 and every other special
// uses 6.
constexpr int32_t PRIORITY_SPECIAL = 6;
constexpr int32_t PRIORITY_GAUGE = 7;
// The cost handed to MoveFlash on each gauge flash, for every gauge move in this file.
constexpr uint16_t GAUGE_COST = 1000;
// Spawn flags: the thrown objects of family 1 use TRADES_AND_REFLECTS, while the hop-back bursts
// and the ring use NEITHER.
constexpr uint32_t TRADES_AND_REFLECTS = 1;
constexpr uint32_t NEITHER = 7;
// The third SetMotion argument for every Slide, so both the chain slide and the gauge slide run
// out the same way.
constexpr int32_t SLIDE_DECAY = 90;
// Dust effects are placed at Ahead(fighter, -640), which is 640 on the far side of the fighter
// from where it faces.
constexpr int32_t DUST_BEHIND = 640;

// Opened on the frames right after a throw or a successful ring, when a gauge special or a super
// may cancel the move.
constexpr SlotValues SUPER_CANCEL = OpenSlots({CMD_GAUGE_SPECIAL, CMD_SUPER});
// Chain phases hold this window open until their recovery, with only the special slot open.
constexpr SlotValues CHAIN_WINDOW = OpenSlots({CMD_SPECIAL});
// Every attack declared in this file carries slots 17 to 19 as its cancels on hit.
constexpr SlotValues HIT_CANCELS = OpenSlotRange(17, 19);

// The offset of an action from ACT_SPECIAL1_LIGHT, used to index the script table. Halved, it
// picks a strength row, because each air move's id is its ground move's id + 1. For example, 97
// gives 2 and 98 gives 3, and both halve to row 1 (heavy).
int32_t Index(int32_t action) {
    return action - ACT_SPECIAL1_LIGHT;
}

// True on only one frame of each pass through a step, so the events it gates (spawns, strikes,
// sounds) fire once.
bool At(const ActionBlock* action, int32_t step, int32_t tick) {
    return action->step == step && action->tick == tick;
}

// Stops the fighter only after the current motion has ended, so a slide or hop started earlier
// runs its course.
void StopWhenStill(Fighter* fighter) {
    if (!MotionRuns(fighter)) DeclareStop(fighter);
}

// Does nothing for tables that are not voiced. Otherwise it requests a roll at 100 percent, over
// `choices` voices starting at `first`.
void Voice(Fighter* fighter, const ZorWepSpecialTable& table, int32_t priority, int32_t first,
           int32_t choices) {
    if (table.voiced)
        RequestVoiceRoll(fighter, {.priority = priority, .first = first, .choices = choices, .percent = 100});
}

// The object kind is shifted by the table's kindOffset, so each fighter spawns its own objects.
// The object appears `ahead` in front of the fighter, at the fighter's y plus `below`, with the
// fighter's facing and player index.
void Spawn(Fighter* fighter, const ZorWepSpecialTable& table, int32_t kind, int32_t ahead, int32_t below,
           uint32_t flags) {
    SpawnObject(fighter, kind + table.kindOffset, 0, 0, flags, Ahead(fighter, ahead),
                static_cast<int16_t>(fighter->y + below), fighter->facing, fighter->slot->playerIndex);
}

// The horizontal speed takes its sign from facing, and there is no vertical speed or gravity.
void Slide(Fighter* fighter, int32_t speed) {
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * speed), 0, SLIDE_DECAY, 0, MOTION_SLIDE);
}

// dx is multiplied by facing, so the negative values used here (-10, -30) carry the fighter
// backwards. dy and gravity are used unchanged.
void Hop(Fighter* fighter, int32_t dx, int32_t dy, int32_t gravity) {
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * dx), static_cast<int16_t>(dy), 0,
              static_cast<int16_t>(gravity), MOTION_BALLISTIC);
}

// Only tables with setsStocks touch the stocks.
void Stocks0001(Fighter* fighter, const ZorWepSpecialTable& table) {
    if (table.setsStocks) SetStocks(fighter, 0, 0, 0, 1);
}

// Looks up the script by Index(action). A table that lacks steps for an action it runs trips
// FatalCheck.
const FrameScript& ScriptOf(const ZorWepSpecialTable& table, int32_t action) {
    const FrameScript& script = table.scripts->byAction[Index(action)];
    FatalCheck(script.steps == nullptr);
    return script;
}

// The last tick of a ground move hands back to standing; every other frame declares `window`.
void GroundEnd(Fighter* fighter, const FrameScript& script, const ActionBlock* action,
               const SlotValues& window) {
    // Called before AdvanceScript, so "last tick" refers to the frame now being shown. On that
    // tick the afterimage is cleared, the free window opens and a stand is requested.
    if (OnLastTick(script, action->step, action->tick)) {
        SetAfterimage(fighter, 0, 255);
        SetCancelWindow(&fighter->cancelWindow, ZOR_WEP_FREE_WINDOW);
        RequestAction(ACT_STAND, fighter);
    } else {
        SetCancelWindow(&fighter->cancelWindow, window);
    }
}

// The last tick of an air move hands back to the air state; every other frame declares `window`.
void AirEnd(Fighter* fighter, const FrameScript& script, ActionBlock* action, const SlotValues& window,
            bool restock) {
    // restock adds one more stock before the return to the air state. The variant is zeroed
    // because the chain uses it as its phase.
    if (OnLastTick(script, action->step, action->tick)) {
        if (restock) SetStocks(fighter, 0, 0, 1, 1);
        SetAfterimage(fighter, 0, 255);
        SetCancelWindow(&fighter->cancelWindow, ZOR_WEP_AIR_WINDOW);
        action->variant = 0;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else {
        SetCancelWindow(&fighter->cancelWindow, window);
    }
}

// ---- family 1: a thrown object -----------------------------------------------------------------------

struct ObjectThrow {
    // The object kind before kindOffset is added, and the step on whose tick 0 the object appears.
    int32_t kind;
    int32_t step;
};

struct GroundThrowMove {
    // Only the first throwCount entries of throws and heights are read. heights[i] is the y offset
    // for throws[i].
    bool gauge;
    ObjectThrow throws[4];
    int32_t throwCount;
    int32_t heights[4];
};

// By strength: light (95), heavy (97), gauge (99).
constexpr GroundThrowMove GROUND_THROWS[3] = {
    {false, {{82, 3}}, 1, {-960}},
    {false, {{83, 3}}, 1, {-960}},
    {true, {{84, 3}, {85, 7}, {86, 11}, {87, 15}}, 4, {-960, -960, -640, -960}}};

// Every strength throws its first object on step 3, tick 0, at 960 ahead. The gauge version adds
// objects on steps 7, 11 and 15, with the third spawned higher (-640 rather than -960). Light and
// heavy voice each throw, while the gauge version voices once, at its flash on step 1.
void GroundThrowSpecial(Fighter* fighter, ActionBlock* action, const ZorWepSpecialTable& table) {
    // Rows 0, 1 and 2 are light, heavy and gauge. Index/2 maps 95, 97 and 99 onto them.
    const GroundThrowMove& move = GROUND_THROWS[Index(action->current) / 2];
    const FrameScript& script = ScriptOf(table, action->current);
    const int32_t step = action->step;
    if (FirstFrame(action)) BackDefendSpecialStart(fighter, action, move.gauge);
    if (move.gauge && At(action, 1, 0)) {
        ZorWepGaugeFlash(fighter, table);
        Voice(fighter, table, 4, 34, 2);
    }
    for (int32_t i = 0; i < move.throwCount; ++i) {
        if (!At(action, move.throws[i].step, 0)) continue;
        Spawn(fighter, table, move.throws[i].kind, 960, move.heights[i], TRADES_AND_REFLECTS);
        if (!move.gauge) Voice(fighter, table, 3, 31, 3);
    }
    // A ground throw never moves, so a stop is declared on every frame.
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, script, step, move.gauge ? PRIORITY_GAUGE : PRIORITY_SPECIAL);
    SetAttackFlags(fighter, 0);
    if (move.gauge) {
        // The gauge version holds the first two defence flags through step 3 and the fourth
        // through step 15. The others hold only the fourth, through step 3.
        SetDefense(fighter, step < 4, step < 4, 1, step < 16, 0, 0);
    } else {
        SetDefense(fighter, 0, 0, 1, step < 4, 0, 0);
    }
    // Step 3 is the first throw for all three strengths, so it is the only step with the
    // super-cancel window.
    GroundEnd(fighter, script, action, step == 3 ? SUPER_CANCEL : WINDOW_CLOSED);
    // The step is advanced last, so every check above sees the step being shown on this frame.
    AdvanceScript(script, &action->step, &action->tick);
}

struct AirThrowSpecial {
    bool gauge;
    int32_t kind;
    int16_t dx;
    int16_t gravity;
};

// By strength: light (96), heavy (98), gauge (100).
constexpr AirThrowSpecial AIR_THROWS[3] = {{false, 89, -10, 5}, {false, 90, -10, 5}, {true, 91, -4, 2}};

// Starts its own hop on the first frame. It lands through ZorWepSpecialLanding as soon as the
// motion has stopped, skipping the rest of that frame. The object spawns on step 2, tick 0, at 960
// ahead and -320, and step 2 is also the only step with the cancel window.
void AirThrowFrame(Fighter* fighter, ActionBlock* action, const ZorWepSpecialTable& table) {
    const AirThrowSpecial& move = AIR_THROWS[Index(action->current) / 2];
    const FrameScript& script = ScriptOf(table, action->current);
    if (FirstFrame(action)) {
        BackDefendSpecialStart(fighter, action, move.gauge);
        Stocks0001(fighter, table);
        Hop(fighter, move.dx, table.airHopRise, move.gravity);
    }
    if (!MotionRuns(fighter)) {
        ZorWepSpecialLanding(fighter);
        return;
    }
    const int32_t step = action->step;
    // The air gauge flash comes on step 0 at a tick set by each fighter's table, not at a fixed
    // step.
    if (move.gauge && At(action, 0, table.gaugeAirFlashTick)) {
        ZorWepGaugeFlash(fighter, table);
        Voice(fighter, table, 4, 34, 2);
    }
    if (At(action, 2, 0)) {
        Spawn(fighter, table, move.kind, 960, -320, TRADES_AND_REFLECTS);
        if (!move.gauge) Voice(fighter, table, 3, 31, 3);
    }
    PostureAirborne(fighter);
    ShowStep(fighter, script, step, move.gauge ? PRIORITY_GAUGE : PRIORITY_SPECIAL);
    SetAttackFlags(fighter, 0);
    if (move.gauge) {
        SetDefense(fighter, step < 3, 1, step < 3, step < 3, 0, 0);
    } else {
        SetDefense(fighter, 0, 1, 0, step < 3, 0, 0);
    }
    AirEnd(fighter, script, action, step == 2 ? SUPER_CANCEL : WINDOW_CLOSED, table.setsStocks);
    AdvanceScript(script, &action->step, &action->tick);
}

// ---- family 2, 101 and 103: the chain ------------------------------------------------------------------

Attack ChainStrike(int32_t spark, Reactions reactions) {
    // Every chain strike shares damage 272, level 4 and the special class. Only the spark and the
    // reactions differ by phase.
    return {.attackClass = ATTACK_SPECIAL,
            .damage = 272,
            .level = 4,
            .spark = spark,
            .reactions = reactions,
            .cancels = HIT_CANCELS};
}

// The slide passes voice=false because it already voiced when the slide began. Both launchers
// voice on their strike.
void ChainStrikeNow(Fighter* fighter, const ZorWepSpecialTable& table, int32_t spark, Reactions reactions,
                    bool voice) {
    DeclareAttack(fighter, ChainStrike(spark, reactions));
    PlayBattleSound(14);
    if (voice) Voice(fighter, table, 3, 36, 2);
}

// LOW_LAUNCH goes with the low launchers and HIGH_LAUNCH with the overhead launchers, in both the
// standing and the dash-through phases.
constexpr Reactions LOW_LAUNCH = AllThree({27, 4, 3, 2});
constexpr Reactions HIGH_LAUNCH = AllThree({24, 4, 3, 2});

// What a phase declares in its frame; returns the window and its switch steps.
struct PhaseFrame {
    // A phase that sets nothing leaves the window closed and has no switch steps. -1 never matches
    // a real step.
    SlotValues window = WINDOW_CLOSED;
    int32_t switchSteps[2] = {-1, -1};
};

// Voices, kicks up dust and starts the slide on step 3, tick 0. It holds still before that and in
// recovery: light from step 10, heavy from step 10 tick 7. In between, the slide runs out. The
// strike comes on step 4 (light) or 5 (heavy), with the mid flag on the following step.
PhaseFrame SlidePhase(Fighter* fighter, const ActionBlock* action, const ZorWepSpecialTable& table,
                      bool heavy) {
    const int32_t step = action->step;
    const int32_t strikeStep = heavy ? 5 : 4;
    if (At(action, 3, 0)) {
        Voice(fighter, table, 3, 36, 2);
        SpawnEffect(5, fighter->facing, Ahead(fighter, -DUST_BEHIND), fighter->y);
        PlayBattleSound(8);
        Slide(fighter, table.chainSlide[heavy ? 1 : 0]);
    } else if (step < 3 || (!heavy && step >= 10) ||
               (heavy && (step >= 11 || (step == 10 && action->tick >= 7)))) {
        DeclareStop(fighter);
    } else {
        StopWhenStill(fighter);
    }
    if (At(action, strikeStep, 0)) ChainStrikeNow(fighter, table, 9, ZorWepUsualReactions(4), false);
    PostureStanding(fighter);
    SetAttackFlags(fighter, step == strikeStep + 1 ? HITS_MID : 0);
    SetDefense(fighter, 0, 0, 1, step < (heavy ? 10 : 9), 0, 0);
    PhaseFrame frame;
    // Light keeps the chain window through step 9, heavy through step 10.
    if (heavy ? step <= 10 : step < 10) frame.window = CHAIN_WINDOW;
    // For example, for light, a follow-up chosen while step 7 or 8 runs takes over as soon as that
    // step ends.
    frame.switchSteps[0] = heavy ? 8 : 7;
    frame.switchSteps[1] = heavy ? 9 : 8;
    return frame;
}

// Phases 1 and 2: a launching strike where it stands.
PhaseFrame LauncherPhase(Fighter* fighter, const ActionBlock* action, const ZorWepSpecialTable& table,
                         bool overhead) {
    // Phases 1 and 2 never move. The low launcher strikes on step 1 and flags low on step 2. The
    // overhead launcher strikes and flags on step 3.
    const int32_t step = action->step;
    const int32_t strikeStep = overhead ? 3 : 1;
    if (At(action, strikeStep, 0)) {
        ChainStrikeNow(fighter, table, overhead ? 10 : 9, overhead ? HIGH_LAUNCH : LOW_LAUNCH, true);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    if (overhead) {
        SetAttackFlags(fighter, step == 3 ? HITS_OVERHEAD : 0);
    } else {
        SetAttackFlags(fighter, step == 2 ? HITS_LOW : 0);
    }
    SetDefense(fighter, 0, 0, 1, step < (overhead ? 6 : 5), 0, 0);
    PhaseFrame frame;
    if (step < 5) frame.window = CHAIN_WINDOW;
    // The one switch point, at the end of step 4, is where ChooseChainPhase can pick the second
    // hop-back throw.
    frame.switchSteps[0] = 4;
    return frame;
}

// Phases 3 and 6: a hop back behind a standing burst.
PhaseFrame HopPhase(Fighter* fighter, const ActionBlock* action, const ZorWepSpecialTable& table, bool heavy,
                    bool again) {
    // Spawns kind 107 or 109 (108 or 110 for the second throw) at 950 ahead on step 0, tick
    // throwTick. It then hops backwards on step 1 and stands again on step 8. This phase sets no
    // switch steps, so the chain ends here.
    const int32_t step = action->step;
    const int32_t throwTick = heavy ? 4 : 2;
    if (At(action, 0, throwTick)) {
        Voice(fighter, table, 3, 38, 2);
        Spawn(fighter, table, (heavy ? 109 : 107) + (again ? 1 : 0), 950, 0, NEITHER);
    }
    if (At(action, 1, 0)) {
        Hop(fighter, -30, heavy ? -101 : -81, 4);
    } else if (step == 0 || step == 8) {
        DeclareStop(fighter);
    } else {
        StopWhenStill(fighter);
    }
    if (step < 8) {
        PostureAirborne(fighter);
    } else {
        PostureStanding(fighter);
    }
    SetAttackFlags(fighter, 0);
    // The first flag lasts through step 2 for heavy but only step 0 for light. The third flag
    // holds while airborne, and the second only on the landing step 8.
    SetDefense(fighter, heavy ? step < 3 : step == 0, step == 8, step < 8, step < 2, 0, 0);
    PhaseFrame frame;
    // The cancel window opens only on step 0 from the throw tick onward.
    if (step == 0 && action->tick >= throwTick) frame.window = SUPER_CANCEL;
    return frame;
}

// Phases 4, 5 and 7: a dash through the opponent and a turn, then (4, 5) a launching strike.
PhaseFrame ThroughPhase(Fighter* fighter, const ActionBlock* action, const ZorWepSpecialTable& table,
                        int32_t phase) {
    // Steps 1 to 4 dash at a speed of 120 in the facing direction, with dust and a sound as the
    // dash begins. The turn comes on step 4, tick 2. Phase 7 (CHAIN_THROUGH) stops there with no
    // strike and no window. Phases 4 and 5 then launch: low on step 6 with its flag on step 7,
    // overhead on step 8 with its flag on step 8.
    const int32_t step = action->step;
    const bool dashing = step >= 1 && step <= 4;
    if (At(action, 1, 0)) {
        SpawnEffect(1, fighter->facing, Ahead(fighter, -DUST_BEHIND), fighter->y);
        PlayBattleSound(1);
    }
    if (At(action, 4, 2)) ForceTurn(fighter);
    if (dashing) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * 120), 0, 0, 0, MOTION_STEP);
    } else {
        DeclareStop(fighter);
    }
    PostureStanding(fighter, dashing ? 0 : 1);
    PhaseFrame frame;
    if (phase == CHAIN_THROUGH) {
        SetAttackFlags(fighter, 0);
        SetDefense(fighter, 0, 0, 1, 0, 0, 0);
        return frame;
    }
    const bool overhead = phase == CHAIN_THROUGH_OVERHEAD;
    const int32_t strikeStep = overhead ? 8 : 6;
    if (At(action, strikeStep, 0)) {
        ChainStrikeNow(fighter, table, overhead ? 10 : 9, overhead ? HIGH_LAUNCH : LOW_LAUNCH, true);
    }
    if (overhead) {
        SetAttackFlags(fighter, step == 8 ? HITS_OVERHEAD : 0);
    } else {
        SetAttackFlags(fighter, step == 7 ? HITS_LOW : 0);
    }
    const int32_t lastCounter = overhead ? 10 : 9;
    // The fourth defence flag covers step 5 through the last window step: 9 for low, 10 for
    // overhead.
    SetDefense(fighter, 0, 0, 1, step >= 5 && step <= lastCounter, 0, 0);
    if (step <= lastCounter) frame.window = CHAIN_WINDOW;
    frame.switchSteps[0] = lastCounter;
    return frame;
}

// The phase is held in action->variant. The slide script comes from the fighter's table, while
// later phases share ZW_CHAIN_LATER_PHASES, so phase 1 reads entry 0. The phase function declares
// the frame, then the step is shown, ended and advanced. A phase switch can only happen after
// that.
void ChainSpecial(Fighter* fighter, ActionBlock* action, const ZorWepSpecialTable& table, bool heavy) {
    const int32_t phase = action->variant;
    if (phase < 0 || phase >= ZOR_WEP_CHAIN_PHASES) {
        Unreachable();
        return;
    }
    const int32_t weight = heavy ? 1 : 0;
    const FrameScript* script =
        phase == CHAIN_SLIDE ? &table.scripts->slides[weight] : &ZW_CHAIN_LATER_PHASES[weight][phase - 1];
    FatalCheck(script == nullptr);
    if (script == nullptr) return;
    // Only the slide starts the move. Later phases reset the step but keep the defence start and
    // stocks from the slide.
    if (phase == CHAIN_SLIDE && FirstFrame(action)) {
        BackDefendSpecialStart(fighter, action, false);
        Stocks0001(fighter, table);
    }
    PhaseFrame frame;
    switch (phase) {
        case CHAIN_SLIDE:
            frame = SlidePhase(fighter, action, table, heavy);
            break;
        case CHAIN_LOW:
        case CHAIN_OVERHEAD:
            frame = LauncherPhase(fighter, action, table, phase == CHAIN_OVERHEAD);
            break;
        case CHAIN_HOP:
        case CHAIN_HOP_AGAIN:
            frame = HopPhase(fighter, action, table, heavy, phase == CHAIN_HOP_AGAIN);
            break;
        default:
            frame = ThroughPhase(fighter, action, table, phase);
            break;
    }
    ShowStep(fighter, *script, action->step, PRIORITY_SPECIAL);
    GroundEnd(fighter, *script, action, frame.window);
    const int32_t ended = action->step;
    AdvanceScript(*script, &action->step, &action->tick);
    // Returns when the step has not changed on this frame, or when the step that just ended is not
    // one of the phase's switch steps.
    if (action->step == ended || (ended != frame.switchSteps[0] && ended != frame.switchSteps[1])) return;
    // A switch point: a next phase chosen in the meantime takes over from the next frame.
    const int32_t next = fighter->knockbackX;
    // A value equal to the running phase, or outside 0 to ZOR_WEP_CHAIN_PHASES - 1, lets the
    // current phase run on. For example, if light slide step 7 ends with CHAIN_HOP stored, the
    // variant becomes CHAIN_HOP at step 0.
    if (next != phase && next >= 0 && next < ZOR_WEP_CHAIN_PHASES) {
        action->variant = next;
        action->step = 0;
    }
}

// ---- family 2, zor's air hop-back throws 102 and 104, and its air gauge move 106 -----------------

constexpr int32_t FALL_LOOP_FIRST = 8;
// Steps 8 and 9 repeat while the hop is still falling. Step 10 is the landing on the ground.
constexpr int32_t FALL_LOOP_LAST = 9;
constexpr int32_t AIR_HOP_LANDING = 10;

// Throws its burst on step 0, then hops back on step 1 with a rise of -81, -101 or -121 by
// strength. It falls through the 8–9 loop and lands on step 10. Because the move ends standing, it
// finishes with GroundEnd rather than AirEnd.
void AirHopSpecial(Fighter* fighter, ActionBlock* action, const ZorWepSpecialTable& table) {
    const int32_t id = action->current;
    const bool heavy = id == ACT_SPECIAL2_HEAVY_AIR;
    const bool gauge = id == ACT_SPECIAL2_GAUGE_AIR;
    const FrameScript& script = ScriptOf(table, id);
    // The falling loop ends on the frame the hop has landed.
    if ((action->step == FALL_LOOP_FIRST || action->step == FALL_LOOP_LAST) && !MotionRuns(fighter)) {
        action->step = AIR_HOP_LANDING;
        action->tick = 0;
    }
    const int32_t step = action->step;
    // The throw happens on tick 2 for light, 4 for heavy and 6 for gauge. The gauge flash comes
    // one tick earlier, on tick 5.
    const int32_t throwTick = gauge ? 6 : (heavy ? 4 : 2);
    if (FirstFrame(action)) {
        BackDefendSpecialStart(fighter, action, gauge);
        Stocks0001(fighter, table);
    }
    if (gauge && At(action, 0, 5)) ZorWepGaugeFlash(fighter, table);
    if (At(action, 0, throwTick)) {
        if (gauge) {
            Voice(fighter, table, 4, 40, 2);
            // Five bursts of kind 121: three in a row at 650, 950 and 1250 ahead, plus two more at
            // 950 ahead, 300 above and 300 below.
            constexpr int32_t BURSTS[5][2] = {{950, -300}, {650, 0}, {1250, 0}, {950, 0}, {950, 300}};
            for (const auto& b : BURSTS) Spawn(fighter, table, 121, b[0], b[1], NEITHER);
        } else {
            Voice(fighter, table, 3, 38, 2);
            Spawn(fighter, table, heavy ? 120 : 119, 950, 0, NEITHER);
        }
    }
    if (At(action, 1, 0)) {
        Hop(fighter, -30, gauge ? -121 : (heavy ? -101 : -81), 4);
    } else if (step == 0 || step == AIR_HOP_LANDING) {
        DeclareStop(fighter);
    } else {
        StopWhenStill(fighter);
    }
    if (step < AIR_HOP_LANDING) {
        PostureAirborne(fighter);
    } else {
        PostureStanding(fighter);
    }
    ShowStep(fighter, script, step, gauge ? PRIORITY_GAUGE : PRIORITY_SPECIAL);
    SetAttackFlags(fighter, 0);
    // The first defence flag covers step 0 for light, steps 0 to 2 for heavy and steps 0 to 1 for
    // gauge.
    const bool strikeProof = gauge ? step < 2 : (heavy ? step < 3 : step == 0);
    SetDefense(fighter, strikeProof, step == AIR_HOP_LANDING, step < AIR_HOP_LANDING, step < 2, 0, 0);
    GroundEnd(fighter, script, action, step == 0 && action->tick >= throwTick ? SUPER_CANCEL : WINDOW_CLOSED);
    AdvanceScript(script, &action->step, &action->tick);
    if (action->step == AIR_HOP_LANDING && step == FALL_LOOP_LAST) action->step = FALL_LOOP_FIRST;
}

// ---- family 2, 105: the gauge slide with its two strikes and the ring -------------------------------

constexpr Attack GAUGE_SLIDE_STRIKE = {.attackClass = ATTACK_GAUGE,
                                       .damage = 272,
                                       .level = 6,
                                       .spark = 9,
                                       .reactions = ZorWepUsualReactions(6),
                                       .cancels = HIT_CANCELS};
// On step 17, tick ringTick, the eight ring objects 111 to 118 (plus kindOffset) appear at the
// opponent's x and the fighter's y.
constexpr int32_t RING_STEP = 17;
constexpr int32_t RING_FIRST = 111;
constexpr int32_t RING_SIZE = 8;

// Needs fighter->attack.hits to be zero and the opponent to be in a launch action. It is re-tested
// on every frame of the cancel window, so the window closes as soon as the condition fails.
bool RingCondition(const Fighter* fighter) {
    return fighter->attack.hits == 0 && InLaunch(fighter->opponent->action.current);
}

// Flashes on step 2, slides at the table's speed on step 3, then slides again at 50 on step 11. It
// holds still before step 3, at step 14 tick 1 and from step 15 on. The strikes land on steps 6
// and 13, the second with its own reactions, with the mid flag on steps 7 and 13.
void GaugeSlideSpecial(Fighter* fighter, ActionBlock* action, const ZorWepSpecialTable& table) {
    const FrameScript& script = ScriptOf(table, ACT_SPECIAL2_GAUGE);
    const int32_t step = action->step;
    if (FirstFrame(action)) BackDefendSpecialStart(fighter, action, true);
    if (At(action, 2, 0)) ZorWepGaugeFlash(fighter, table);
    if (At(action, 3, 0)) {
        Voice(fighter, table, 4, 40, 2);
        SpawnEffect(5, fighter->facing, Ahead(fighter, -DUST_BEHIND), fighter->y);
        PlayBattleSound(8);
        Slide(fighter, table.gaugeSlide);
    } else if (At(action, 11, 0)) {
        Slide(fighter, 50);
    } else if (step < 3 || At(action, 14, 1) || step >= 15) {
        DeclareStop(fighter);
    } else {
        StopWhenStill(fighter);
    }
    if (At(action, 6, 0)) {
        DeclareAttack(fighter, GAUGE_SLIDE_STRIKE);
        PlayBattleSound(15);
    }
    if (At(action, 13, 0)) {
        Attack second = GAUGE_SLIDE_STRIKE;
        second.reactions = AllThree({17, 6, 8, 4});
        DeclareAttack(fighter, second);
        PlayBattleSound(15);
    }
    if (At(action, RING_STEP, table.ringTick) && RingCondition(fighter)) {
        for (int32_t i = 0; i < RING_SIZE; ++i) {
            SpawnObject(fighter, RING_FIRST + i + table.kindOffset, 0, 0, NEITHER, fighter->opponent->x,
                        fighter->y, fighter->facing, fighter->slot->playerIndex);
        }
    }
    PostureStanding(fighter);
    ShowStep(fighter, script, step, PRIORITY_GAUGE);
    SetAttackFlags(fighter, step == 7 || step == 13 ? HITS_MID : 0);
    SetDefense(fighter, step < 3, step < 3, 1, step < 16, 0, 0);
    // The cancel window opens on step 17 from ringCancelTick only while RingCondition still holds.
    const bool cancels = step == RING_STEP && action->tick >= table.ringCancelTick && RingCondition(fighter);
    GroundEnd(fighter, script, action, cancels ? SUPER_CANCEL : WINDOW_CLOSED);
    AdvanceScript(script, &action->step, &action->tick);
}

// ---- family 3: the rising strikes ------------------------------------------------------------------

struct RisingStrike {
    bool gauge;
    bool air;
    int16_t hopDx;
    int16_t hopDy;
    int16_t hopGravity;
    // For example, 111 hops on step 1, tick 0, and 112 on step 0, tick 4. The others hop on step
    // 0, tick 0.
    int32_t hopStep;  // the hop starts on this step's tick `hopTick`
    int32_t hopTick;
    int32_t voicePriority;
    int32_t voice;
    int32_t voiceChoices;
    int32_t firstActive;
    int32_t lastActive;
    // For example, 111 re-declares its attack from step 6 and again from step 10. 107 and 108
    // never re-declare, so they hit only once.
    int32_t rearmSteps[2];  // from these steps, the second and third hits; -1 none
    // Counted in frames with attack.hits at zero since the last declaration.
    int32_t rearmAfter;     // frames the previous hit has been spent, at least
    int32_t lastStep;       // the ground moves stand from here
};

// Both strengths deal 727. The gauge version adds level 6 and tint 8 and uses the gauge class.
constexpr Attack RisingAttack(bool gauge) {
    return gauge ? Attack{.attackClass = ATTACK_GAUGE,
                          .damage = 727,
                          .level = 6,
                          .spark = 9,
                          .tint = 8,
                          .reactions = ZorWepUsualReactions(6),
                          .cancels = HIT_CANCELS}
                 : Attack{.attackClass = ATTACK_SPECIAL,
                          .damage = 727,
                          .level = 4,
                          .spark = 9,
                          .reactions = ZorWepUsualReactions(4),
                          .cancels = HIT_CANCELS};
}

// clang-format off
constexpr RisingStrike RISING[6] = {
    {false, false, 50, -29, 2, 0, 0, 3, 42, 2, 1, 3, {-1, -1}, 0, 5},     // 107
    {false, true, 30, -54, 5, 0, 0, 3, 42, 2, 1, 3, {-1, -1}, 0, 4},      // 108
    {false, false, 70, -41, 2, 0, 0, 3, 44, 1, 1, 7, {5, -1}, 4, 9},      // 109
    {false, true, 40, -81, 5, 0, 0, 3, 44, 1, 1, 7, {5, -1}, 3, 8},       // 110
    {true, false, 90, -48, 2, 1, 0, 4, 45, 1, 2, 12, {6, 10}, 3, 14},     // 111
    {true, true, 50, -124, 5, 0, 4, 4, 45, 1, 1, 11, {5, 9}, 3, 12},      // 112
};
// clang-format on

void Rearm(Fighter* fighter, ActionBlock* action, const RisingStrike& move) {
    // locals[0] counts the spent frames, and locals[1] counts the re-declarations made so far (at
    // most 2).
    int32_t& spent = action->locals[0];
    int32_t& rearmed = action->locals[1];
    if (fighter->attack.hits == 0) spent += 1;
    // Stops after two re-declarations, or at the first -1 entry. For example, 109's {5, -1} allows
    // only one.
    if (rearmed > 1 || move.rearmSteps[rearmed] < 0) return;
    // For example, 109 re-declares once it is at step 5 or later and at least 4 frames have been
    // counted since its first hit.
    if (action->step < move.rearmSteps[rearmed] || spent < move.rearmAfter) return;
    Attack again = RisingAttack(move.gauge);
    if (rearmed == 1) again.reactions = AllThree({19, 6, 4, 2});  // the third hit launches
    DeclareAttack(fighter, again);
    PlayBattleSound(move.gauge ? 15 : 14);
    rearmed += 1;
    spent = 0;
}

// family runs from 0 to 5, with even values for ground moves and odd values for air moves.
// family/2 is the strength that indexes the table's invulnerability steps. Only ground versions
// set stocks, stop on lastStep and stand up. Air versions stay airborne and end through AirEnd
// without restocking. The window stays closed throughout.
void RisingSpecial(Fighter* fighter, ActionBlock* action, const ZorWepSpecialTable& table) {
    const int32_t id = action->current;
    const int32_t family = Index(id) - Index(ACT_SPECIAL3_LIGHT);  // 0 to 5
    const RisingStrike& move = RISING[family];
    const FrameScript& script = ScriptOf(table, id);
    const int32_t step = action->step;
    if (FirstFrame(action)) {
        BackDefendSpecialStart(fighter, action, move.gauge);
        if (!move.air) Stocks0001(fighter, table);
    }
    if (move.gauge && At(action, 0, 4)) ZorWepGaugeFlash(fighter, table);
    if (At(action, move.hopStep, move.hopTick)) {
        Hop(fighter, move.hopDx, move.hopDy, move.hopGravity);
    } else if (!move.air && (step == move.lastStep || (move.gauge && step == 0))) {
        DeclareStop(fighter);
    } else {
        StopWhenStill(fighter);
    }
    // The first hit always comes on step 1, tick 0. Later frames of moves with rearm steps try to
    // re-declare.
    if (At(action, 1, 0)) {
        DeclareAttack(fighter, RisingAttack(move.gauge));
        PlayBattleSound(move.gauge ? 15 : 14);
        Voice(fighter, table, move.voicePriority, move.voice, move.voiceChoices);
    } else if (step >= 1 && move.rearmSteps[0] >= 0) {
        Rearm(fighter, action, move);
    }
    if (move.air || step < move.lastStep) {
        PostureAirborne(fighter);
    } else {
        PostureStanding(fighter);
    }
    ShowStep(fighter, script, step, move.gauge ? PRIORITY_GAUGE : PRIORITY_SPECIAL);
    SetAttackFlags(fighter, step >= move.firstActive && step <= move.lastActive ? HITS_ANY_GUARD : 0);
    const uint16_t strikeProof = step < table.risingStrikeInvulnerable[family / 2];
    switch (family) {
        case 0:
            SetDefense(fighter, strikeProof, step < 5, step == 5, step < 4, 0, 0);
            break;
        case 1:
            SetDefense(fighter, 0, 1, 0, step < 4, 0, 0);
            break;
        case 2:
            SetDefense(fighter, strikeProof, step < 9, step == 9, step < 8, 0, 0);
            break;
        case 3:
            SetDefense(fighter, 0, 1, 0, step < 8, 0, 0);
            break;
        case 4:
            SetDefense(fighter, strikeProof, step < 14, step == 0 || step == 14, step < 13, 0, 0);
            break;
        default:
            // Air gauge (112) uses no table step: its first and third flags hold only on step 0.
            SetDefense(fighter, step == 0, 1, step == 0, step < 12, 0, 0);
            break;
    }
    if (move.air) {
        AirEnd(fighter, script, action, WINDOW_CLOSED, false);
    } else {
        GroundEnd(fighter, script, action, WINDOW_CLOSED);
    }
    AdvanceScript(script, &action->step, &action->tick);
}

}  // namespace

void ZorWepGaugeFlash(Fighter* fighter, const ZorWepSpecialTable& table) {
    // Every gauge flash costs GAUGE_COST and shows the table's cutIn, with 960 as the last
    // argument.
    DeclareGaugeFlash(fighter, MoveFlash(FlashMove::GAUGE_SPECIAL, GAUGE_COST, table.cutIn, 960));
}

void ZorWepSpecialLanding(Fighter* fighter) {
    // The afterimage is cleared first, matching what GroundEnd and AirEnd do on their last tick.
    SetAfterimage(fighter, 0, 255);
    ZorWepLandFromAir(fighter);
}

void ZorWepSpecial(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // Each fighter brings its own specials table. An action outside 95 to 112 hits Unreachable.
    const ZorWepSpecialTable& table = *design.specials;
    switch (action->current) {
        case ACT_SPECIAL1_LIGHT:
        case ACT_SPECIAL1_HEAVY:
        case ACT_SPECIAL1_GAUGE:
            GroundThrowSpecial(fighter, action, table);
            break;
        case ACT_SPECIAL1_LIGHT_AIR:
        case ACT_SPECIAL1_HEAVY_AIR:
        case ACT_SPECIAL1_GAUGE_AIR:
            AirThrowFrame(fighter, action, table);
            break;
        case ACT_SPECIAL2_LIGHT:
            ChainSpecial(fighter, action, table, false);
            break;
        case ACT_SPECIAL2_HEAVY:
            ChainSpecial(fighter, action, table, true);
            break;
        case ACT_SPECIAL2_LIGHT_AIR:
        case ACT_SPECIAL2_HEAVY_AIR:
        case ACT_SPECIAL2_GAUGE_AIR:
            AirHopSpecial(fighter, action, table);
            break;
        case ACT_SPECIAL2_GAUGE:
            GaugeSlideSpecial(fighter, action, table);
            break;
        case ACT_SPECIAL3_LIGHT:
        case ACT_SPECIAL3_LIGHT_AIR:
        case ACT_SPECIAL3_HEAVY:
        case ACT_SPECIAL3_HEAVY_AIR:
        case ACT_SPECIAL3_GAUGE:
        case ACT_SPECIAL3_GAUGE_AIR:
            RisingSpecial(fighter, action, table);
            break;
        default:
            Unreachable();
            break;
    }
}

namespace {

// The super's dash has reached the opponent: within 1280 across and 640 up or down, still ahead.
bool SuperRushConnects(const Fighter* fighter) {
    const Fighter* opponent = fighter->opponent;
    // Both distances are strict, so exactly 1280 across or 640 up or down does not connect. The
    // opponent must also lie in the direction the fighter faces.
    return std::abs(fighter->x - opponent->x) < 1280 && std::abs(fighter->y - opponent->y) < 640 &&
           fighter->opponentDir == fighter->facing;
}

}  // namespace

// Only acts on the dash steps 10 and 11, and only while in reach. It then jumps to step 12 at tick
// 0, sets locals[0] to 1 and returns true. For example, on step 11 with the opponent 900 across,
// 200 below and ahead, it goes straight to step 12.
bool SuperRushSkipToStrike(Fighter* fighter, ActionBlock* action) {
    if ((action->step != 10 && action->step != 11) || !SuperRushConnects(fighter)) return false;
    action->tick = 0;
    action->locals[0] = 1;
    action->step = 12;
    return true;
}
