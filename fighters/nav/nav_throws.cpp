// Nav's ground throw (93), started by the throw reaction once stand C with a direction catches
// the opponent: a hold of 15 frames in which the victim may escape, then one throwing hit with the
// item in hand, or two with the item away. The phases are the steps of a script per form; each
// phase says where the held victim is shown and what happens on its first frame.
#include "fighters/nav/nav.h"
#include "fighters/toolkit/fixed_list.h"

namespace {

constexpr int32_t PRIORITY = 5;
constexpr int32_t HOLD_PHASE = 0;
constexpr int32_t HOLD_FRAMES = 15;
constexpr int32_t ESCAPE_FRAMES = 3;  // the victim's slot 20 opens on the hold's first frames
constexpr int16_t NO_WALL = 0;

// A phase: its wall limit (0: none), whether the victim is held and where, and what its first frame
// declares: an attack, the flags of its hit, a burst of effects with sound 45.
struct ThrowPhase {
    int16_t wallLimit = NO_WALL;
    bool holds = true;
    bool holdsFirstFrameOnly = false;
    HeldAt victim = {.ahead = 450};
    const Attack* attack = nullptr;
    int32_t hitFlags = 0;
    bool hitOnEveryFrame = false;  // the flags stay for the whole phase
    bool burst = false;
};

struct ThrowForm {
    FrameScript script;
    FixedList<ThrowPhase, 9> phases;
};

constexpr Attack THROW_IN_HAND = {.damage = 1440,
                                  .level = 6,
                                  .hitstop = 1,
                                  .spark = 1,
                                  .reactions = AllThree({14, 6, 4, 2}),
                                  .cancels = WINDOW_CLOSED};
constexpr Attack THROW_AWAY_FIRST = {.damage = 600,
                                     .level = 4,
                                     .hitstop = 1,
                                     .spark = 1,
                                     .reactions = UsualReactions(9, 4),
                                     .cancels = WINDOW_CLOSED};
constexpr Attack THROW_AWAY_LAST = {.damage = 700,
                                    .level = 6,
                                    .hitstop = 1,
                                    .spark = 1,
                                    .reactions = AllThree({19, 6, 4, 2}),
                                    .cancels = WINDOW_CLOSED};

constexpr ScriptStep IN_HAND_STEPS[] = {{HOLD_FRAMES, 147, 432}, {3, 148, 433}, {3, 149, 434},
                                        {5, 150, 435},           {8, 151, 436}, {8, 152, 437}};
constexpr ScriptStep AWAY_STEPS[] = {{HOLD_FRAMES, 231, 159}, {8, 164, 160}, {3, 232, 161},
                                     {5, 233, 162},           {8, 168, 163}, {3, 154, 164},
                                     {5, 155, 165},           {8, 156, 166}, {8, 157, 167}};

// clang-format off
const ThrowForm IN_HAND = {MakeScript(IN_HAND_STEPS), {
    {.wallLimit = 7050, .attack = &THROW_IN_HAND},
    {.wallLimit = 6000, .victim = {.ahead = 1500, .dy = -150, .airborne = true}},
    {.wallLimit = 5750, .holdsFirstFrameOnly = true, .victim = {.ahead = 1750, .dy = -300, .airborne = true, .pose = 8},
     .hitFlags = HITS_THROWN},
    {.holds = false}, {.holds = false}, {.holds = false}}};

const ThrowForm AWAY = {MakeScript(AWAY_STEPS), {
    {.wallLimit = 7050, .attack = &THROW_AWAY_FIRST},
    {.victim = {.ahead = 450, .airborne = true}},
    {.wallLimit = 6500, .victim = {.ahead = 1000, .airborne = true}},
    {.victim = {.ahead = 1000, .airborne = true}, .hitFlags = HITS_HELD, .hitOnEveryFrame = true, .burst = true},
    {.victim = {.ahead = 1000, .airborne = true}},
    {.victim = {.ahead = 1000, .airborne = true}},
    {.holdsFirstFrameOnly = true, .victim = {.ahead = 1000, .airborne = true}, .attack = &THROW_AWAY_LAST,
     .hitFlags = HITS_THROWN, .burst = true},
    {.holds = false}, {.holds = false}}};
// clang-format on

}  // namespace

void NavThrowAction(Fighter* fighter, ActionBlock* action) {
    const ThrowForm& form = NavFormOf(fighter) == NAV_ITEM_AWAY ? AWAY : IN_HAND;
    const int32_t phaseIndex = action->step < form.phases.size() ? action->step : form.phases.size() - 1;
    const ThrowPhase& phase = form.phases[phaseIndex];
    const bool first = action->tick == 0;

    if (first && phase.attack != nullptr) DeclareAttack(fighter, *phase.attack);
    if (first && phase.wallLimit != NO_WALL) {
        KeepOffWall(fighter, phase.wallLimit, false);
    } else {
        DeclareStop(fighter);
    }
    if (first && phase.burst) {
        SpawnHitBurst(fighter, 1000, 750, 31, 36);
        PlayBattleSound(45);
    }
    SetPosture(fighter, 0, 0, 0);
    ShowStep(fighter, form.script, action->step, PRIORITY);
    SetAttackFlags(fighter, first || phase.hitOnEveryFrame ? phase.hitFlags : 0);
    DeclareInvulnerable(fighter);

    // The hold's last frame finds out whether the victim escaped.
    const bool escaped =
        action->step == HOLD_PHASE && action->tick == HOLD_FRAMES - 1 && !VictimHeld(fighter);
    EndOrClose(fighter, escaped || OnLastTick(form.script, action->step, action->tick));

    const bool holds = phase.holds && (first || !phase.holdsFirstFrameOnly);
    if (holds && VictimHeld(fighter)) {
        HoldVictim(fighter, phase.victim);
        const bool escapable = action->step == HOLD_PHASE && action->tick < ESCAPE_FRAMES;
        SetCancelWindow(&fighter->opponent->cancelWindow, escapable ? WINDOW_FOLLOW_UP : WINDOW_CLOSED);
    }
    AdvanceScript(form.script, &action->step, &action->tick);
}
