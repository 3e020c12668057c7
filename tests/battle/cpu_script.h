// A hook group whose command hook and CPU routine a test scripts; the rest, and whatever is not
// scripted, is the test fighter's.
#pragma once

#include <functional>

#include "battle/dispatch.h"
#include "support/test_fighter.h"

namespace scripted {

using CommandScript = std::function<void(int32_t slot, CommandProposal* proposal)>;
using CpuScript = std::function<void(Fighter* fighter)>;

inline CommandScript& CurrentCommandScript() {
    static CommandScript script;
    return script;
}
inline CpuScript& CurrentCpuScript() {
    static CpuScript script;
    return script;
}
inline int& PostCommandCalls() {
    static int calls = 0;
    return calls;
}

// Without a script the test fighter's own hook runs.
inline void CommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    if (CurrentCommandScript()) {
        CurrentCommandScript()(slot, proposal);
    } else {
        testfighter::Hooks()->command(battle, fighter, slot, proposal);
    }
}
inline void PostCommandHook(BattleRecord*, Fighter*) {
    ++PostCommandCalls();
}
inline void CpuRoutine(BattleRecord* battle, Fighter* fighter) {
    if (CurrentCpuScript()) {
        CurrentCpuScript()(fighter);
    } else {
        testfighter::Hooks()->cpuRoutine(battle, fighter);
    }
}

// Roster slot `character` runs the scripted hooks until Uninstall.
inline void Install(int32_t character) {
    static HookGroup group;
    group = *testfighter::Hooks();
    group.command = CommandHook;
    group.postCommand = PostCommandHook;
    group.cpuRoutine = CpuRoutine;
    SetTestHookGroup(character, &group);
    CurrentCommandScript() = nullptr;
    CurrentCpuScript() = nullptr;
    PostCommandCalls() = 0;
}
inline void Uninstall(int32_t character) {
    SetTestHookGroup(character, nullptr);
    CurrentCommandScript() = nullptr;
    CurrentCpuScript() = nullptr;
}

}  // namespace scripted
