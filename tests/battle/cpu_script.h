// A CPU routine the test scripts frame by frame.
#pragma once

#include <functional>

#include "battle/battle_record.h"

extern std::function<void(BattleRecord*, Fighter*)> g_scratchCpu;

inline void SetCpuScript(std::function<void(Fighter*)> routine) {
    if (routine) {
        g_scratchCpu = [routine](BattleRecord*, Fighter* f) { routine(f); };
    } else {
        g_scratchCpu = nullptr;
    }
}
inline void UseScriptedCpu(PlayerSlot* slot) {
    slot->character = 0;
}

extern std::function<void(BattleRecord*, Fighter*, int32_t, CommandProposal*)> g_scratchCommandHook;

// A command hook the test scripts: called with the slot and the proposal.
inline void SetCommandScript(std::function<void(int32_t, CommandProposal*)> hook) {
    if (hook) {
        g_scratchCommandHook = [hook](BattleRecord*, Fighter*, int32_t slot, CommandProposal* p) {
            hook(slot, p);
        };
    } else {
        g_scratchCommandHook = nullptr;
    }
}
