/*
 * Resolves each hook call through the character id in a fighter's PlayerSlot to a HookGroup,
 * preferring a test override from g_testGroups over the group stored in the roster entry. Every
 * Call function goes through FighterHooks, which fails FatalCheck on a fighter with no slot.
 * HookGroupFor also fails for ids with no roster entry and for rows no fighter plays, and the
 * callers then skip the call. postCommand and objectScript may be nullptr and are checked; the
 * other hook pointers are called unchecked.
 */
#include "battle/dispatch.h"

#include "app/game_state.h"
#include "battle/roster.h"

namespace {

// One override per roster character. nullptr, the starting value, means the roster entry's own
// group is used.
const HookGroup* g_testGroups[ROSTER_SIZE] = {};

// A slot whose row has no fighter (kub's data slot). It is read from the row, never by the slot's
// number, so a fighter that takes such a slot over has its code run, its computer play included.
bool RunsNoCode(int32_t character) {
    const RosterEntry* entry = RosterEntryFor(character);
    return entry != nullptr && entry->player == PLAYED_BY_NOBODY;
}

const HookGroup* FighterHooks(const Fighter* fighter) {
    if (fighter->slot == nullptr) {
        FatalCheck(1);
        return nullptr;
    }
    return HookGroupFor(fighter->slot->character);
}

}  // namespace

const HookGroup* HookGroupFor(int32_t character) {
    const RosterEntry* entry = RosterEntryFor(character);
    if (entry == nullptr || entry->player == PLAYED_BY_NOBODY) {
        FatalCheck(1);
        return nullptr;
    }
    return g_testGroups[character] != nullptr ? g_testGroups[character] : &entry->hooks;
}

void CallCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    if (const HookGroup* hooks = FighterHooks(fighter)) {
        hooks->command(battle, fighter, slot, proposal);
    }
}

void CallPostCommandHook(BattleRecord* battle, Fighter* fighter) {
    const HookGroup* hooks = FighterHooks(fighter);
    if (hooks != nullptr && hooks->postCommand != nullptr) {
        hooks->postCommand(battle, fighter);
    }
}

void CallEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    if (const HookGroup* hooks = FighterHooks(fighter)) {
        hooks->event(battle, fighter, event, flag);
    }
}

void CallActionStartHook(BattleRecord* battle, Fighter* fighter) {
    if (const HookGroup* hooks = FighterHooks(fighter)) {
        hooks->actionStart(battle, fighter, &fighter->action);
    }
}

void CallActionValidHook(BattleRecord* battle, Fighter* fighter) {
    if (const HookGroup* hooks = FighterHooks(fighter)) {
        hooks->actionValid(battle, fighter, &fighter->action);
    }
}

void CallActionRunHook(BattleRecord* battle, Fighter* fighter) {
    if (const HookGroup* hooks = FighterHooks(fighter)) {
        hooks->actionRun(battle, fighter);
    }
}

void CallObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    if (object->imageFighter > 1) {
        FatalCheck(1);
        return;
    }
    // Hooks come from the image fighter (0 or 1) while the owner is passed through unchanged, so
    // the script run need not be the owner's.
    const HookGroup* hooks = FighterHooks(&battle->fighters[object->imageFighter]);
    if (hooks != nullptr && hooks->objectScript != nullptr) {
        hooks->objectScript(battle, owner, object);
    }
}

void CallCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    // Checking the roster row first keeps an idle slot from tripping the FatalCheck in
    // HookGroupFor.
    if (fighter->slot != nullptr && RunsNoCode(fighter->slot->character)) {
        return;
    }
    if (const HookGroup* hooks = FighterHooks(fighter)) {
        hooks->cpuRoutine(battle, fighter);
    }
}

void SetTestHookGroup(int32_t character, const HookGroup* group) {
    if (RosterEntryFor(character) == nullptr || RunsNoCode(character)) {
        FatalCheck(1);
        return;
    }
    g_testGroups[character] = group;
}
