// What a fighter's action-run hook does with each action id 1 to 119, found by running the hook
// itself on every id: quelvar-sim's roster listing and the golden battles' coverage both class
// the ids this way.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runs {

// What an action-run hook does with an id.
enum RunKind { RUN_ROUTINE, RUN_NOTHING, RUN_REFUSED, RUN_KINDS };

struct HookRuns {
    std::vector<int32_t> ids[RUN_KINDS];  // by RunKind, each in increasing order
};

// Classes every id for the fighter in a roster slot, from a mirror match's first fight frame.
// Needs the headless platform started in the game data folder (StartProbeHeadless); failed
// checks on the way are expected and kept off stderr. False with the reason in `failure`.
bool ProbeActionRunHook(int32_t character, HookRuns* runs, std::string* failure);

}  // namespace runs
