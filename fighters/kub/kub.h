// Fighter kub (roster slot 0; slot 12 shows the same data with no code): its routines, by the file
// that defines them. The hooks themselves are declared with every fighter's in battle/fighter_hooks.h.
// kub follows the tap-defence design (fighters/families/tap_defence/): its movement, reactions,
// move, jump and follow-up checks are the family's routines run over kub's tables (KUB_TAP_DEFENCE).
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/tap_defence/tap_defence_hooks.h"
#include "fighters/kub/kub_scripts.h"
#include "fighters/toolkit/hook_tables.h"

struct NormalMove;

// kub's flag in the first fighter byte: an ally of the 236 family or of the D special is out, so
// neither can be called again until it has left.
inline uint8_t& KubObjectOut(Fighter* fighter) {
    return fighter->charVars[0];
}
inline bool KubObjectIsOut(const Fighter* fighter) {
    return fighter->charVars[0] != 0;
}

// kub_commands.cpp: the checks of slots 8 to 10 and 15 to 18.
CommandCheckFn KubForwardBCommand, KubDownForwardBCommand, KubAirDownCCommand, KubDSpecialCommand,
    KubSpecialCommand, KubGaugeSpecialCommand, KubSuperCommand;

// kub_system.cpp: kub's own movement and system actions; the air dash no check of kub asks for.
ActionFn KubIntro, KubAirDash, KubAirDashFall, KubWinPose;
// What the air state (and every air action) does on the frame its flight has landed.
void KubLandFromAir(Fighter* fighter);

// The row of the shared normal table of an action id (75-84, 86-91), or nullptr.
const NormalMove* KubNormalFor(int32_t action);

// kub_throws.cpp: the throw and its connect.
ActionFn KubThrow;
PlainReactionFn KubThrowConnect;

// kub_specials.cpp: the specials.
BattleActionFn KubSpecial1;
ActionFn KubSpecial2, KubSpecial3;

// kub_super.cpp: the super.
ActionFn KubSuper;

// kub_burst.cpp: the D special with its follow-up.
ActionFn KubDSpecial, KubDSpecialFollow;

// kub's values and pictures for the family's reactions (events 5-7, 13-38 and 41; actions 33-35
// and 52-74), and its tables of the family's designs.
extern const TapDefenceReactions KUB_REACTIONS;
extern const TapDefenceFighter KUB_TAP_DEFENCE;
extern const TapDefenceNormals KUB_NORMALS;

// The reach of the ground throw stand C tries with a direction held.
constexpr int16_t KUB_THROW_RANGE = 360;
// The cut-in of kub's gauge moves and super.
constexpr int32_t KUB_CUT_IN = 2;
// The ally of the 236 family enters this far behind kub from the screen's middle.
constexpr int16_t KUB_ALLY_ENTRY_BEHIND = 4000;
