// Stand-in hook groups for roster fighters whose code is not written yet. Each hook does the
// least its contract allows: it rejects what the contract rejects (FatalCheck), and where the
// fighter would run a routine it declares a plain standing frame, so the engine's checks pass.
// A fighter's own code replaces its stand-in file; these helpers go with the last of them.
#pragma once

#include <cstdint>
#include <span>

#include "battle/fighter_api.h"

// Ids first to last in steps of `step` (2 for "the odd ids 95 to 113").
struct IdRange {
    int32_t first;
    int32_t last;
    int32_t step = 1;
};
using IdSet = std::span<const IdRange>;

bool IdInSet(int32_t id, IdSet set);

// What a fighter's hooks accept, as its contract states it.
struct StandInContract {
    IdSet events;       // events it reacts to; every other event fails FatalCheck
    IdSet startFatal;   // ids its action-start hook rejects (ids outside 1 to 119 always fail)
    IdSet validB;       // ids its action-B validity hook allows
    IdSet runRoutine;   // ids its action-run hook has a routine for
    IdSet runNothing;   // ids its action-run hook does nothing for; the rest fail FatalCheck
    IdSet objectKinds;  // object kinds its script runs; any other fails FatalCheck
};

// The contract of a fighter whose code takes any id, event and request: its own routines check them.
extern const StandInContract OPEN_STAND_IN;

void StandInCommand(int32_t slot, CommandProposal* proposal);
void StandInEvent(const StandInContract* contract, int32_t event);
void StandInActionStart(const StandInContract* contract, ActionBlock* action);
void StandInActionValid(const StandInContract* contract, const ActionBlock* action);
void StandInActionRun(const StandInContract* contract, Fighter* fighter);
void StandInObject(const StandInContract* contract, BattleObject* object);
