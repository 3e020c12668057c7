#include "support/hook_contract.h"

#include "app/game_state.h"
#include "battle/dispatch.h"
#include "battle/engine.h"
#include "support/battle_harness.h"

namespace hookcontract {

Outcome Call(int32_t character, Hook hook, int32_t id, int32_t current) {
    harness::ResetRecords(character, 0);
    Fighter* f = &g_battle.fighters[0];
    f->action.current = current;
    switch (hook) {
        case EVENT:
            f->knockbackX = f->knockbackY = 400;
            DeliverEvent(f, id, 0);
            break;
        case START:
            f->action.current = id;
            CallActionStartHook(&g_battle, f);
            break;
        case VALID:
            f->action.current = id;
            CallActionValidHook(&g_battle, f);
            break;
        case RUN:
            f->action.current = id;
            CallActionRunHook(&g_battle, f);
            break;
        case OBJECT: {
            BattleObject& o = g_battle.objects[0];
            o.owner = 0;
            o.imageFighter = 0;
            o.action = id;
            CallObjectScript(&g_battle, f, &o);
            break;
        }
        case COMMAND: {
            CommandProposal proposal{};
            CallCommandHook(&g_battle, f, id, &proposal);
            return Outcome{g_game.exitStatus == EXIT_FATAL_CHECK, proposal.flags};
        }
    }
    return Outcome{g_game.exitStatus == EXIT_FATAL_CHECK, 0};
}

}  // namespace hookcontract
