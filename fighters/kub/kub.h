// Fighter kub (roster slot 0; slot 12 shows the same data with no code): its routines as its hook
// group reaches them. The hooks themselves are declared with every fighter's in battle/fighter_hooks.h.
// kub follows the tap-defence design (fighters/families/tap_defence/): its movement, reactions,
// move, jump and follow-up checks are the family's routines run over kub's tables (KUB_TAP_DEFENCE).
#pragma once

#include "battle/fighter_hooks.h"
#include "fighters/families/tap_defence/tap_defence_hooks.h"
#include "fighters/kub/kub_scripts.h"

struct NormalMove;

// kub's flag in the first fighter byte: an ally of the 236 family or of the D special is out, so
// neither can be called again until it has left.
inline uint8_t& KubObjectOut(Fighter* fighter) {
    return fighter->charVars[0];
}
inline bool KubObjectIsOut(const Fighter* fighter) {
    return fighter->charVars[0] != 0;
}

// Command checks of slots 8 to 10 and 15 to 18.
void KubForwardBCommand(Fighter* fighter, CommandProposal* proposal);
void KubDownForwardBCommand(Fighter* fighter, CommandProposal* proposal);
void KubAirDownCCommand(Fighter* fighter, CommandProposal* proposal);
void KubDSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void KubSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void KubGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal);
void KubSuperCommand(Fighter* fighter, CommandProposal* proposal);

// kub's own movement and system actions (kub_system.cpp): the air dash no check of kub asks for.
void KubIntro(Fighter* fighter, ActionBlock* action);
void KubAirDash(Fighter* fighter, ActionBlock* action);
void KubAirDashFall(Fighter* fighter, ActionBlock* action);
void KubWinPose(Fighter* fighter, ActionBlock* action);
// What the air state (and every air action) does on the frame its flight has landed.
void KubLandFromAir(Fighter* fighter);

// Normals and the throw.
void KubStandA(Fighter* fighter, ActionBlock* action);
void KubStandB(Fighter* fighter, ActionBlock* action);
void KubStandC(Fighter* fighter, ActionBlock* action);
void KubCrouchA(Fighter* fighter, ActionBlock* action);
void KubCrouchB(Fighter* fighter, ActionBlock* action);
void KubCrouchC(Fighter* fighter, ActionBlock* action);
void KubAirA(Fighter* fighter, ActionBlock* action);
void KubAirB(Fighter* fighter, ActionBlock* action);
void KubAirC(Fighter* fighter, ActionBlock* action);
void KubDashA(Fighter* fighter, ActionBlock* action);
void KubDashB(Fighter* fighter, ActionBlock* action);
void KubDashC(Fighter* fighter, ActionBlock* action);
void KubForwardB(Fighter* fighter, ActionBlock* action);
void KubDownForwardB(Fighter* fighter, ActionBlock* action);
void KubAirDownC(Fighter* fighter, ActionBlock* action);
void KubThrow(Fighter* fighter, ActionBlock* action);
// The row of the shared normal table of an action id (75-84, 86-91), or nullptr.
const NormalMove* KubNormalFor(int32_t action);

// The throw's connect.
void KubThrowConnect(Fighter* fighter);

// Specials (kub_specials.cpp), the super (kub_super.cpp) and the D special (kub_burst.cpp).
void KubSpecial1Light(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void KubSpecial1Heavy(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void KubSpecial1Gauge(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void KubSpecial2(Fighter* fighter, ActionBlock* action);
void KubSpecial3(Fighter* fighter, ActionBlock* action);
void KubSuper(Fighter* fighter, ActionBlock* action);
void KubDSpecial(Fighter* fighter, ActionBlock* action);
void KubDSpecialFollow(Fighter* fighter, ActionBlock* action);

// kub's values and pictures for the family's reactions (events 5-7, 13-38 and 41; actions 33-35
// and 52-74), and its tables of the family's designs.
extern const TapDefenceReactions KUB_REACTIONS;
extern const TapDefenceFighter KUB_TAP_DEFENCE;

// The reach of the ground throw stand C tries with a direction held.
constexpr int16_t KUB_THROW_RANGE = 360;
// The cut-in of kub's gauge moves and super.
constexpr int32_t KUB_CUT_IN = 2;
// The ally of the 236 family enters this far behind kub from the screen's middle.
constexpr int16_t KUB_ALLY_ENTRY_BEHIND = 4000;
