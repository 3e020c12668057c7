// Fighter zor (roster slot 8): its tables and its own routines. Zor runs on the design it shares
// with wep (fighters/zor_wep/zor_wep.h, whose hook tables it starts from), on the back-defend
// family's defences (fighters/families/back_defend/) and the tap-defence family's reactions
// (fighters/families/tap_defence/); its hooks are declared with every fighter's in
// battle/fighter_hooks.h.
#pragma once

#include "fighters/toolkit/hook_tables.h"
#include "fighters/zor_wep/zor_wep.h"
#include "fighters/zor_wep/zor_wep_specials.h"

// Zor's tables.
extern const ZorWepTable ZOR_TABLE;
extern const ZorWepSpecialTable ZOR_SPECIALS;
extern const ZorWepObjectTable ZOR_OBJECTS;

// zor_super.cpp: slot 18's check (the super, on the ground with 3000 gauge), the super, and event
// 51, the super's strike landed: zor finishes on the far side of its victim.
CommandCheckFn ZorSuperCommand;
ActionFn ZorSuper;
PlainReactionFn ZorSuperGrabReaction;
