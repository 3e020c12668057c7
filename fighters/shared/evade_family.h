// What the evade family (dov and nav) shares: the slot-20 follow-up check with its guard-stun
// swaps, guard cancels, recoveries and throw escape, and the action-B validity hook (declared
// with the hook groups in battle/fighter_hooks.h).
#pragma once

#include "battle/fighter_api.h"

// The super gauge a guard cancel costs.
constexpr uint16_t GUARD_CANCEL_COST = 1000;

void DovFollowUpCommand(Fighter* fighter, CommandProposal* proposal);
