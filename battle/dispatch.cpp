#include "battle/dispatch.h"

#include "app/game_state.h"
#include "battle/fighter_hooks.h"

namespace {

constexpr HookGroup KUB = {KubCommandHook,     KubPostCommandHook, KubEventHook,    KubActionStartHook,
                           PimActionValidHook, KubActionRunHook,   KubObjectScript, KubCpuRoutine};
constexpr HookGroup DOV = {DovCommandHook,     nullptr,          DovEventHook,    DovActionStartHook,
                           NavActionValidHook, DovActionRunHook, DovObjectScript, DovCpuRoutine};
constexpr HookGroup JEM = {JemCommandHook,     KubPostCommandHook, JemEventHook, JemActionStartHook,
                           JemActionValidHook, JemActionRunHook,   nullptr,      JemCpuRoutine};
constexpr HookGroup WOX = {WoxCommandHook,     ZorPostCommandHook, WoxEventHook,    WoxActionStartHook,
                           WoxActionValidHook, WoxActionRunHook,   WoxObjectScript, WoxCpuRoutine};
constexpr HookGroup NAV = {NavCommandHook,     nullptr,          NavEventHook,    NavActionStartHook,
                           NavActionValidHook, NavActionRunHook, NavObjectScript, NavCpuRoutine};
constexpr HookGroup PIM = {PimCommandHook,     KubPostCommandHook, PimEventHook,    PimActionStartHook,
                           PimActionValidHook, PimActionRunHook,   PimObjectScript, PimCpuRoutine};
constexpr HookGroup HOX = {HoxCommandHook,     nullptr,          HoxEventHook,    HoxActionStartHook,
                           BexActionValidHook, HoxActionRunHook, HoxObjectScript, HoxCpuRoutine};
constexpr HookGroup GAK = {GakCommandHook,     nullptr,          GakEventHook,    GakActionStartHook,
                           GakActionValidHook, GakActionRunHook, GakObjectScript, GakCpuRoutine};
constexpr HookGroup ZOR = {ZorCommandHook,     ZorPostCommandHook, ZorEventHook,    ZorActionStartHook,
                           WepActionValidHook, ZorActionRunHook,   ZorObjectScript, ZorCpuRoutine};
constexpr HookGroup BEX = {BexCommandHook,     nullptr,          BexEventHook,    BexActionStartHook,
                           BexActionValidHook, BexActionRunHook, BexObjectScript, BexCpuRoutine};
constexpr HookGroup FID = {FidCommandHook,     nullptr,          FidEventHook,    FidActionStartHook,
                           FidActionValidHook, FidActionRunHook, FidObjectScript, FidCpuRoutine};
constexpr HookGroup YOL = {YolCommandHook,     nullptr,          YolEventHook,    YolActionStartHook,
                           YolActionValidHook, YolActionRunHook, YolObjectScript, YolCpuRoutine};
constexpr HookGroup WEP = {WepCommandHook,     ZorPostCommandHook, WepEventHook,    WepActionStartHook,
                           WepActionValidHook, WepActionRunHook,   WepObjectScript, WepCpuRoutine};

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
