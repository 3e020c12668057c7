// The tables a fighter's command, event and action-run hooks run on. A family declares once which
// check fills each command slot and which of its design's routines runs each action and event; a
// fighter starts from its family's tables and adds only its own rows (its own routines and the
// rows where it differs). A hook then looks the id up and runs the row: a slot without a check
// proposes nothing, an action or event without a row is an internal error.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "battle/fighter_api.h"

// ---- routine types -------------------------------------------------------------------------------
// The function types of the routines the tables name. A fighter's header declares its routines of
// one type together through them (`ActionFn BexThrowAction, BexSuperAction;`); the tables hold
// pointers to them.

using CommandCheckFn = void(Fighter* fighter, CommandProposal* proposal);
using BattleCommandCheckFn = void(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
using ActionFn = void(Fighter* fighter, ActionBlock* action);
using BattleActionFn = void(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
template <typename Design>
using DesignActionFn = void(Fighter* fighter, ActionBlock* action, const Design& design);
using FlagReactionFn = void(Fighter* fighter, uint8_t flag);
using EventReactionFn = void(Fighter* fighter, int32_t event, uint8_t flag);
using PlainReactionFn = void(Fighter* fighter);
template <typename Design>
using DesignFlagReactionFn = void(Fighter* fighter, uint8_t flag, const Design& design);
template <typename Design>
using DesignEventReactionFn = void(Fighter* fighter, int32_t event, uint8_t flag, const Design& design);
template <typename Design>
using DesignPlainReactionFn = void(Fighter* fighter, const Design& design);

// ---- command slots -----------------------------------------------------------------------------

using CommandCheck = CommandCheckFn*;
using BattleCommandCheck = BattleCommandCheckFn*;

constexpr int32_t COMMAND_SLOT_COUNT = CMD_FOLLOW_UP + 1;

// The check of one slot: one that reads the fighter alone or one that also reads the battle.
struct SlotCheck {
    CommandCheck check = nullptr;
    BattleCommandCheck battleCheck = nullptr;
};

struct SlotRow {
    int32_t slot;
    SlotCheck check;
    constexpr SlotRow(int32_t s, CommandCheck c) : slot(s), check{c, nullptr} {}
    constexpr SlotRow(int32_t s, BattleCommandCheck c) : slot(s), check{nullptr, c} {}
    constexpr SlotRow(int32_t s, std::nullptr_t) : slot(s), check{} {}  // the slot proposes nothing
};

struct CommandChecks {
    SlotCheck slots[COMMAND_SLOT_COUNT];
};

// `base` with `rows` written over it.
constexpr CommandChecks WithSlots(CommandChecks base, std::initializer_list<SlotRow> rows) {
    for (const SlotRow& row : rows) base.slots[row.slot] = row.check;
    return base;
}

// The command hook's body: runs the slot's check; a slot outside 0 to 20 is an internal error.
void RunCommandCheck(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal,
                     const CommandChecks& checks);

// ---- actions ------------------------------------------------------------------------------------

using ActionRoutine = ActionFn*;
// A fighter's own routine that also reads the battle (the round's clock, say).
using BattleActionRoutine = BattleActionFn*;
// A design's routine: it runs an action with the fighter's table of that design.
template <typename Design>
using DesignAction = DesignActionFn<Design>*;

// Rows for actions that run nothing, and for actions a fighter must never run.
ActionFn RunsNothing, NeverRuns;

template <typename Design>
struct ActionEntry {
    ActionRoutine own = nullptr;
    DesignAction<Design> shared = nullptr;
    BattleActionRoutine battleOwn = nullptr;
};

// A special's three strengths, light, heavy and gauge, on every second id from `light`: the air
// version of each sits between them (95, 97, 99 on the ground; 96, 98, 100 in the air).
struct SpecialIds {
    int32_t light;
};
constexpr int32_t STRENGTH_STEP = 2;
inline constexpr SpecialIds SPECIAL_1 = {ACT_SPECIAL1_LIGHT}, SPECIAL_2 = {ACT_SPECIAL2_LIGHT},
                            SPECIAL_3 = {ACT_SPECIAL3_LIGHT}, SPECIAL_1_AIR = {ACT_SPECIAL1_LIGHT_AIR},
                            SPECIAL_2_AIR = {ACT_SPECIAL2_LIGHT_AIR},
                            SPECIAL_3_AIR = {ACT_SPECIAL3_LIGHT_AIR};

// The strength of a special's id (95 to 112, on the ground or in the air): light 0, heavy 1, gauge 2.
constexpr int32_t StrengthOf(int32_t id) {
    return (id - ACT_SPECIAL1_LIGHT) / STRENGTH_STEP % 3;
}

// One row: the action ids first to last (inclusive), every `step`-th of them, and what runs them.
template <typename Design>
struct ActionRow {
    int32_t first;
    int32_t last;
    ActionEntry<Design> entry;
    int32_t step = 1;
    constexpr ActionRow(int32_t id, ActionRoutine r) : first(id), last(id), entry{r, nullptr} {}
    constexpr ActionRow(int32_t from, int32_t to, ActionRoutine r)
        : first(from), last(to), entry{r, nullptr} {}
    constexpr ActionRow(int32_t id, DesignAction<Design> r) : first(id), last(id), entry{nullptr, r} {}
    constexpr ActionRow(int32_t from, int32_t to, DesignAction<Design> r)
        : first(from), last(to), entry{nullptr, r} {}
    constexpr ActionRow(int32_t id, BattleActionRoutine r) : ActionRow(id, id, r) {}
    constexpr ActionRow(int32_t from, int32_t to, BattleActionRoutine r)
        : first(from), last(to), entry{nullptr, nullptr, r} {}
    // The three strengths of one special.
    constexpr ActionRow(SpecialIds s, ActionRoutine r)
        : first(s.light), last(s.light + 2 * STRENGTH_STEP), entry{r, nullptr}, step(STRENGTH_STEP) {}
    constexpr ActionRow(SpecialIds s, BattleActionRoutine r)
        : first(s.light),
          last(s.light + 2 * STRENGTH_STEP),
          entry{nullptr, nullptr, r},
          step(STRENGTH_STEP) {}
};

template <typename Design>
struct ActionTable {
    ActionEntry<Design> ids[ACTION_ID_LIMIT];
};

// `base` with `rows` written over it.
template <typename Design>
constexpr ActionTable<Design> WithActions(
    ActionTable<Design> base, std::initializer_list<ActionRow<std::type_identity_t<Design>>> rows) {
    for (const ActionRow<Design>& row : rows) {
        for (int32_t id = row.first; id <= row.last; id += row.step) base.ids[id] = row.entry;
    }
    return base;
}

// The action-run hook's body: runs the row of the fighter's current action. It always takes the
// battle, so a table whose rows read it cannot be run without it.
template <typename Design>
void RunAction(BattleRecord* battle, Fighter* fighter, const ActionTable<Design>& table,
               const Design& design) {
    ActionBlock* action = &fighter->action;
    const int32_t id = action->current;
    if (id < 0 || id >= ACTION_ID_LIMIT) {
        Unreachable();
        return;
    }
    const ActionEntry<Design>& entry = table.ids[id];
    if (entry.own) {
        entry.own(fighter, action);
    } else if (entry.shared) {
        entry.shared(fighter, action, design);
    } else if (entry.battleOwn) {
        entry.battleOwn(battle, fighter, action);
    } else {
        Unreachable();
    }
}

// ---- events -------------------------------------------------------------------------------------

constexpr int32_t EVENT_ID_LIMIT = EVT_GRAB_51 + 1;

// A reaction as the event hook reaches it: with the event's flag, with the event and its flag, or
// with neither; a design's reactions take the fighter's table of the design besides.
using FlagReaction = FlagReactionFn*;
using EventReaction = EventReactionFn*;
using PlainReaction = PlainReactionFn*;
template <typename Design>
using DesignFlagReaction = DesignFlagReactionFn<Design>*;
template <typename Design>
using DesignEventReaction = DesignEventReactionFn<Design>*;
template <typename Design>
using DesignPlainReaction = DesignPlainReactionFn<Design>*;

// Rows for events a fighter takes without reacting.
PlainReactionFn IgnoresEvent;

template <typename Design>
struct EventEntry {
    FlagReaction flag = nullptr;
    EventReaction event = nullptr;
    PlainReaction plain = nullptr;
    DesignFlagReaction<Design> designFlag = nullptr;
    DesignEventReaction<Design> designEvent = nullptr;
    DesignPlainReaction<Design> designPlain = nullptr;
};

template <typename Design>
struct EventRow {
    int32_t first;
    int32_t last;
    EventEntry<Design> entry;
    constexpr EventRow(int32_t from, int32_t to, EventEntry<Design> e) : first(from), last(to), entry(e) {}
    constexpr EventRow(int32_t id, FlagReaction r) : EventRow(id, id, EventEntry<Design>{.flag = r}) {}
    constexpr EventRow(int32_t from, int32_t to, EventReaction r)
        : EventRow(from, to, EventEntry<Design>{.event = r}) {}
    constexpr EventRow(int32_t id, PlainReaction r) : EventRow(id, id, EventEntry<Design>{.plain = r}) {}
    constexpr EventRow(int32_t id, DesignFlagReaction<Design> r)
        : EventRow(id, id, EventEntry<Design>{.designFlag = r}) {}
    constexpr EventRow(int32_t from, int32_t to, DesignEventReaction<Design> r)
        : EventRow(from, to, EventEntry<Design>{.designEvent = r}) {}
    constexpr EventRow(int32_t id, DesignPlainReaction<Design> r)
        : EventRow(id, id, EventEntry<Design>{.designPlain = r}) {}
};

template <typename Design>
struct EventTable {
    EventEntry<Design> ids[EVENT_ID_LIMIT];
};

// `base` with `rows` written over it.
template <typename Design>
constexpr EventTable<Design> WithEvents(EventTable<Design> base,
                                        std::initializer_list<EventRow<std::type_identity_t<Design>>> rows) {
    for (const EventRow<Design>& row : rows) {
        for (int32_t id = row.first; id <= row.last; ++id) base.ids[id] = row.entry;
    }
    return base;
}

// The event hook's body: runs the event's row.
template <typename Design>
void RunEvent(Fighter* fighter, int32_t event, uint8_t flag, const EventTable<Design>& table,
              const Design& design) {
    if (event < 0 || event >= EVENT_ID_LIMIT) {
        Unreachable();
        return;
    }
    const EventEntry<Design>& e = table.ids[event];
    if (e.flag) {
        e.flag(fighter, flag);
    } else if (e.event) {
        e.event(fighter, event, flag);
    } else if (e.plain) {
        e.plain(fighter);
    } else if (e.designFlag) {
        e.designFlag(fighter, flag, design);
    } else if (e.designEvent) {
        e.designEvent(fighter, event, flag, design);
    } else if (e.designPlain) {
        e.designPlain(fighter, design);
    } else {
        Unreachable();
    }
}
