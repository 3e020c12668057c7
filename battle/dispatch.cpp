#include "battle/dispatch.h"

#include "app/game_state.h"
#include "battle/fighter_hooks.h"

namespace {

constexpr HookGroup KUB = {
    .command = KubCommandHook,
    .postCommand = KubPostCommandHook,
    .event = KubEventHook,
    .actionStart = KubActionStartHook,
    .actionValid = PimActionValidHook,
    .actionRun = KubActionRunHook,
    .objectScript = KubObjectScript,
    .cpuRoutine = KubCpuRoutine,
};
constexpr HookGroup DOV = {
    .command = DovCommandHook,
    .postCommand = nullptr,
    .event = DovEventHook,
    .actionStart = DovActionStartHook,
    .actionValid = NavActionValidHook,
    .actionRun = DovActionRunHook,
    .objectScript = DovObjectScript,
    .cpuRoutine = DovCpuRoutine,
};
constexpr HookGroup JEM = {
    .command = JemCommandHook,
    .postCommand = KubPostCommandHook,
    .event = JemEventHook,
    .actionStart = JemActionStartHook,
    .actionValid = JemActionValidHook,
    .actionRun = JemActionRunHook,
    .objectScript = nullptr,
    .cpuRoutine = JemCpuRoutine,
};
constexpr HookGroup WOX = {
    .command = WoxCommandHook,
    .postCommand = ZorPostCommandHook,
    .event = WoxEventHook,
    .actionStart = WoxActionStartHook,
    .actionValid = WoxActionValidHook,
    .actionRun = WoxActionRunHook,
    .objectScript = WoxObjectScript,
    .cpuRoutine = WoxCpuRoutine,
};
constexpr HookGroup NAV = {
    .command = NavCommandHook,
    .postCommand = nullptr,
    .event = NavEventHook,
    .actionStart = NavActionStartHook,
    .actionValid = NavActionValidHook,
    .actionRun = NavActionRunHook,
    .objectScript = NavObjectScript,
    .cpuRoutine = NavCpuRoutine,
};
constexpr HookGroup PIM = {
    .command = PimCommandHook,
    .postCommand = KubPostCommandHook,
    .event = PimEventHook,
    .actionStart = PimActionStartHook,
    .actionValid = PimActionValidHook,
    .actionRun = PimActionRunHook,
    .objectScript = PimObjectScript,
    .cpuRoutine = PimCpuRoutine,
};
constexpr HookGroup HOX = {
    .command = HoxCommandHook,
    .postCommand = nullptr,
    .event = HoxEventHook,
    .actionStart = HoxActionStartHook,
    .actionValid = BexActionValidHook,
    .actionRun = HoxActionRunHook,
    .objectScript = HoxObjectScript,
    .cpuRoutine = HoxCpuRoutine,
};
constexpr HookGroup GAK = {
    .command = GakCommandHook,
    .postCommand = nullptr,
    .event = GakEventHook,
    .actionStart = GakActionStartHook,
    .actionValid = GakActionValidHook,
    .actionRun = GakActionRunHook,
    .objectScript = GakObjectScript,
    .cpuRoutine = GakCpuRoutine,
};
constexpr HookGroup ZOR = {
    .command = ZorCommandHook,
    .postCommand = ZorPostCommandHook,
    .event = ZorEventHook,
    .actionStart = ZorActionStartHook,
    .actionValid = WepActionValidHook,
    .actionRun = ZorActionRunHook,
    .objectScript = ZorObjectScript,
    .cpuRoutine = ZorCpuRoutine,
};
constexpr HookGroup BEX = {
    .command = BexCommandHook,
    .postCommand = nullptr,
    .event = BexEventHook,
    .actionStart = BexActionStartHook,
    .actionValid = BexActionValidHook,
    .actionRun = BexActionRunHook,
    .objectScript = BexObjectScript,
    .cpuRoutine = BexCpuRoutine,
};
constexpr HookGroup FID = {
    .command = FidCommandHook,
    .postCommand = nullptr,
    .event = FidEventHook,
    .actionStart = FidActionStartHook,
    .actionValid = FidActionValidHook,
    .actionRun = FidActionRunHook,
    .objectScript = FidObjectScript,
    .cpuRoutine = FidCpuRoutine,
};
constexpr HookGroup YOL = {
    .command = YolCommandHook,
    .postCommand = nullptr,
    .event = YolEventHook,
    .actionStart = YolActionStartHook,
    .actionValid = YolActionValidHook,
    .actionRun = YolActionRunHook,
    .objectScript = YolObjectScript,
    .cpuRoutine = YolCpuRoutine,
};
constexpr HookGroup WEP = {
    .command = WepCommandHook,
    .postCommand = ZorPostCommandHook,
    .event = WepEventHook,
    .actionStart = WepActionStartHook,
    .actionValid = WepActionValidHook,
    .actionRun = WepActionRunHook,
    .objectScript = WepObjectScript,
    .cpuRoutine = WepCpuRoutine,
};

const HookGroup* g_testGroups[ROSTER_SIZE] = {};

const HookGroup* FighterHooks(const Fighter* fighter) {
    if (fighter->slot == nullptr) {
        FatalCheck(1);
        return nullptr;
    }
    return HookGroupFor(fighter->slot->character);
}

}  // namespace

const HookGroup* HookGroupFor(int32_t character) {
    if (character >= 0 && character < ROSTER_SIZE && character != ROSTER_KUB_DATA &&
        g_testGroups[character]) {
        return g_testGroups[character];
    }
    switch (character) {
        case ROSTER_KUB:
            return &KUB;
        case ROSTER_DOV:
            return &DOV;
        case ROSTER_JEM:
            return &JEM;
        case ROSTER_WOX:
            return &WOX;
        case ROSTER_NAV:
            return &NAV;
        case ROSTER_PIM:
            return &PIM;
        case ROSTER_HOX:
            return &HOX;
        case ROSTER_GAK:
            return &GAK;
        case ROSTER_ZOR:
            return &ZOR;
        case ROSTER_BEX:
            return &BEX;
        case ROSTER_FID:
            return &FID;
        case ROSTER_YOL:
            return &YOL;
        case ROSTER_WEP:
            return &WEP;
        default:  // ROSTER_KUB_DATA has data but no code
            FatalCheck(1);
            return nullptr;
    }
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
    const HookGroup* hooks = FighterHooks(&battle->fighters[object->imageFighter]);
    if (hooks != nullptr && hooks->objectScript != nullptr) {
        hooks->objectScript(battle, owner, object);
    }
}

void CallCpuRoutine(BattleRecord* battle, Fighter* fighter) {
    if (fighter->slot != nullptr && fighter->slot->character == ROSTER_KUB_DATA) {
        return;
    }
    if (const HookGroup* hooks = FighterHooks(fighter)) {
        hooks->cpuRoutine(battle, fighter);
    }
}

void SetTestHookGroup(int32_t character, const HookGroup* group) {
    if (character < 0 || character >= ROSTER_SIZE || character == ROSTER_KUB_DATA) {
        FatalCheck(1);
        return;
    }
    g_testGroups[character] = group;
}
