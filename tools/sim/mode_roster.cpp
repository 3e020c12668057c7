// Mode "roster": the roster's fighters as the tools see them (which players can pick) and, on
// request, the action ids each fighter's action-run hook has a routine for, found by running the
// hook itself on every id.
#include <cstdio>
#include <string>
#include <vector>

#include "battle/roster.h"
#include "platform/platform.h"
#include "tools/runs/fight_start.h"
#include "tools/runs/routines.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {

struct RosterOptions {
    std::string dataDir = ".";
    bool routines = false;
};

void PrintIds(const char* name, const std::vector<int32_t>& ids) {
    std::printf(" %s=", name);
    for (size_t i = 0; i < ids.size(); ++i) std::printf(i == 0 ? "%d" : ",%d", ids[i]);
}

// " routines=... nothing=... refused=..." for a fighter; false (with the reason on stderr) when
// they could not be found.
bool PrintRunKinds(int32_t character) {
    runs::HookRuns kinds;
    std::string failure;
    if (!runs::ProbeActionRunHook(character, &kinds, &failure)) {
        std::fprintf(stderr, "quelvar-sim roster: %s: %s\n", RosterEntryFor(character)->code,
                     failure.c_str());
        return false;
    }
    PrintIds("routines", kinds.ids[runs::RUN_ROUTINE]);
    PrintIds("nothing", kinds.ids[runs::RUN_NOTHING]);
    PrintIds("refused", kinds.ids[runs::RUN_REFUSED]);
    return true;
}

bool ParseRosterOptions(const std::vector<std::string>& args, RosterOptions* options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string value = hasValue ? args[++i] : "";
        if (flag == "--data" && hasValue) {
            options->dataDir = value;
        } else if (flag == "--routines" && (value == "0" || value == "1")) {
            options->routines = value == "1";
        } else {
            std::fprintf(stderr, "quelvar-sim roster: bad option '%s %s'\n", flag.c_str(), value.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int RunRosterMode(const std::vector<std::string>& args) {
    RosterOptions options;
    if (!ParseRosterOptions(args, &options)) {
        return 2;
    }
    if (options.routines) {
        if (!runs::StartProbeHeadless("roster", options.dataDir)) return 2;
    }
    int status = 0;
    for (int32_t slot = 0; slot < ROSTER_SIZE; ++slot) {
        if (!runs::IsFighterSlot(slot)) continue;
        std::printf("fighter=%s slot=%d pickable=%d", RosterEntryFor(slot)->code, slot,
                    FighterPickable(slot) ? 1 : 0);
        if (options.routines && !PrintRunKinds(slot)) status = 1;
        std::printf("\n");
    }
    if (options.routines) DxLib_End();
    return status;
}

}  // namespace sim
