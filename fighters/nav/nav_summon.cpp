// Nav's D special (117): with the item away it picks the item up; with the item in hand it
// summons a healing figure (objects 40-42) that restores 3300 life once if nav keeps its pose
// near it. D again early in the summon dismisses the figure (118). A move of its own, with its
// objects, so it keeps this file rather than sharing nav_burst.cpp with the bursts.
#include <cstdlib>

#include "fighters/nav/nav.h"

namespace {

constexpr int32_t PRIORITY = 3;

// ---- the pick-up -----------------------------------------------------------------------------------------

constexpr int32_t PICK_UP = 1;  // the variant that keeps 117 a pick-up after the form changed
constexpr ScriptStep PICK_UP_STEPS[] = {{5, 4, 332}, {5, 5, 333}, {5, 6, 334}, {5, 7, 335}, {5, 147, 336}};
constexpr FrameScript PICK_UP_SCRIPT = MakeScript(PICK_UP_STEPS);
constexpr int32_t PICK_UP_GUARDED_FROM = 2;  // strike-invulnerable from this step on

void PickUp(Fighter* fighter, ActionBlock* action) {
    if (action->step == 0 && action->tick == 0) {
        action->variant = PICK_UP;
        SetNavForm(fighter, NAV_ITEM_IN_HAND);
        RequestVoice(fighter, 1, 37, 50);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, PICK_UP_SCRIPT, action->step, PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, action->step >= PICK_UP_GUARDED_FROM ? 1 : 0, 0, 1, 0, 0, 0);
    EndOrClose(fighter, PICK_UP_SCRIPT, action->step, action->tick);
    AdvanceScript(PICK_UP_SCRIPT, &action->step, &action->tick);
}

// ---- the summon ------------------------------------------------------------------------------------------

// The summoning pose, 100 frames; its count lives in the reaction block (knock-back x the tick, y
// the step), which the dismissal, started as a B request, keeps.
constexpr ScriptStep SUMMON_STEPS[] = {{25, 147, 362}, {5, 253, 317}, {5, 254, 318}, {5, 255, 319},
                                       {5, 256, 320},  {5, 257, 321}, {5, 256, 322}, {5, 258, 323},
                                       {5, 259, 324},  {5, 260, 325}, {5, 261, 326}, {5, 259, 327},
                                       {5, 260, 328},  {5, 254, 329}, {10, 253, 330}};
constexpr FrameScript SUMMON_SCRIPT = MakeScript(SUMMON_STEPS);
constexpr int16_t FIGURE_AHEAD = 1800;
constexpr int16_t FIGURE_HEIGHT = 2100;
constexpr int32_t DISMISS_FIRST_TICK = 5;  // slot 15 opens on ticks 5-9 of the first step
constexpr int32_t DISMISS_LAST_TICK = 9;
constexpr int32_t DISMISSAL_ENDS = 15;

void Summon(Fighter* fighter) {
    int32_t& tick = fighter->knockbackX;
    int32_t& step = fighter->knockbackY;
    if (step == 0 && tick == 0) {
        SpawnObject(fighter, NAV_FIGURE_APPEARING, 0, 0, 0, Ahead(fighter, FIGURE_AHEAD),
                    Above(fighter, FIGURE_HEIGHT), fighter->facing, fighter->slot->playerIndex);
    }
    if (step == 1 && tick == 0) RequestVoice(fighter, 1, 37, 100);
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, SUMMON_SCRIPT, step, PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    if (OnLastTick(SUMMON_SCRIPT, step, tick)) {
        EndOrClose(fighter, true);
    } else if (step == 0 && tick >= DISMISS_FIRST_TICK && tick <= DISMISS_LAST_TICK) {
        SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_D_SPECIAL}));
    } else {
        WindowClosed(fighter);
    }
    AdvanceScript(SUMMON_SCRIPT, &step, &tick);
}

// ---- the figure
// --------------------------------------------------------------------------------------------

constexpr int32_t FIGURE_FADE_RUNS = 16;
constexpr int16_t FIGURE_DESCENT = 140;
constexpr int16_t FIGURE_STANDS_AT = 7600;
constexpr int32_t FIGURE_REACH = 2100;
constexpr uint16_t HEAL = 3300;
constexpr int32_t HEAL_STEP = 1;
constexpr ScriptStep FIGURE_STEPS[] = {{45, 306, 309}, {5, 307, 310}, {5, 308, 311}, {5, 306, 312},
                                       {5, 307, 313},  {5, 309, 314}, {5, 310, 315}, {3, 311, 316}};
constexpr FrameScript FIGURE_SCRIPT = MakeScript(FIGURE_STEPS);

// The figure is made for the item in hand: once nav's item is away it fades out, healing nothing.
bool FadesForTheForm(const Fighter* owner, BattleObject* object) {
    if (NavFormOf(owner) == NAV_ITEM_IN_HAND) return false;
    object->locals[0] = 0;
    object->locals[1] = 0;
    SetObjectAction(object, NAV_FIGURE_FADING);
    return true;
}

}  // namespace

void NavDSpecialAction(Fighter* fighter, ActionBlock* action) {
    if (action->variant == PICK_UP || NavFormOf(fighter) == NAV_ITEM_AWAY) {
        PickUp(fighter, action);
    } else {
        Summon(fighter);
    }
}

// The dismissal: nav keeps its stance while the summon's first step runs out.
void NavDSpecialFollowAction(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 0) SpawnEffect(84, fighter->facing, fighter->x, Above(fighter, 960));
    action->tick += 1;
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowPicture(fighter, {147, 362}, PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    fighter->knockbackX += 1;
    EndOrClose(fighter, fighter->knockbackX >= DISMISSAL_ENDS);
}

void NavFigureAppearing(Fighter* owner, BattleObject* object) {
    if (FadesForTheForm(owner, object)) return;
    int32_t& tick = object->locals[0];
    object->y = static_cast<int16_t>(object->y + FIGURE_DESCENT);
    SetObjectSprite(object, 306, 0, 0, 1, static_cast<uint8_t>(tick * 16 + 15), 100, 309);
    tick += 1;
    if (tick == FIGURE_FADE_RUNS) {
        object->y = FIGURE_STANDS_AT;
        tick = 0;
        SetObjectAction(object, NAV_FIGURE_PRESENT);
    }
}

void NavFigurePresent(Fighter* owner, BattleObject* object) {
    if (FadesForTheForm(owner, object)) return;
    int32_t& tick = object->locals[0];
    int32_t& step = object->locals[1];
    // The heal comes on the run that starts the second step.
    const bool healRun = step == HEAL_STEP && tick == 0;
    const ScriptStep& shown = ScriptStepAt(FIGURE_SCRIPT, step);
    SetObjectSprite(object, shown.sprite, 0, 1, 0, 255, 100, shown.box);
    AdvanceScript(FIGURE_SCRIPT, &step, &tick);
    if (std::abs(owner->x - object->x) > FIGURE_REACH || owner->action.current != ACT_D_SPECIAL) {
        tick = 0;
        step = 0;
        SetObjectAction(object, NAV_FIGURE_FADING);
        return;
    }
    if (healRun) {
        RecoverLife(owner, HEAL);
        SpawnEffect(83, owner->facing, owner->x, Above(owner, 960));
        PlayBattleSound(60);
    }
    if (step == FIGURE_SCRIPT.count && tick == 0) ReleaseObject(object);
}

void NavFigureFading(Fighter* owner, BattleObject* object) {
    int32_t& tick = object->locals[0];
    SetObjectSprite(object, 306, 0, 0, 1, static_cast<uint8_t>(((tick + 1) * 240) % 256), 100, 309);
    tick += 1;
    if (tick == FIGURE_FADE_RUNS) ReleaseObject(object);
}
