// Fighter wep (roster slot 13), the computer-only variant of zor: its tables and its own routines.
// Wep runs on the design it shares with zor (fighters/zor_wep/zor_wep.h, whose hook tables it
// starts from), on the back-defend family's defences (fighters/families/back_defend/) and the
// tap-defence family's reactions (fighters/families/tap_defence/); its hooks are declared with
// every fighter's in battle/fighter_hooks.h.
#pragma once

#include "fighters/toolkit/hook_tables.h"
#include "fighters/zor_wep/zor_wep.h"
#include "fighters/zor_wep/zor_wep_specials.h"

// Wep's tables.
extern const ZorWepTable WEP_TABLE;
extern const ZorWepSpecialTable WEP_SPECIALS;
extern const ZorWepObjectTable WEP_OBJECTS;

// wep_specials.cpp: its own air moves 102, 104 and 106; the other specials are zor's with wep's
// table.
ActionFn WepAirHopAction;

// wep_super.cpp: slot 18's check, the rush and hold, and the hold's start when the strike lands.
CommandCheckFn WepSuperCommand;
ActionFn WepSuper;
PlainReactionFn WepSuperGrabReaction;
