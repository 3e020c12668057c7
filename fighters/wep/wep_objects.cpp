// Wep's object script. Wep throws its objects only with its specials and super.
#include "fighters/wep/wep.h"

void WepObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    FatalCheck(1);  // no kind is spawned yet
}
