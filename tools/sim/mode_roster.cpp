// Mode "roster": the roster's fighters as the tools see them (which players can pick) and, on
// request, the action ids each fighter's action-run hook has a routine for, found by running the
// hook itself on every id.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/pipeline.h"
#include "battle/roster.h"
#include "battle/state_hash.h"
#include "platform/platform.h"
#include "tools/sim/fight_start.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {

constexpr unsigned PROBE_SECONDS = 10;

struct RosterOptions {
    std::string dataDir = ".";
    bool routines = false;
};

// What an action-run hook does with an id.
enum RunKind { RUN_ROUTINE, RUN_NOTHING, RUN_REFUSED };

// A check failing in one of these functions is a hook turning an id away, not a routine failing.
struct Refusals {
    FailedCheckSite hook;        // where the hook refuses id 0
    FailedCheckSite notAllowed;  // ActionNotAllowed, the hook tables' "not allowed"
};

bool SameFunction(const FailedCheckSite& a, const FailedCheckSite& b) {
    return a.function != nullptr && b.function != nullptr && std::strcmp(a.function, b.function) == 0 &&
           std::strcmp(a.file, b.file) == 0;
}

// Side 1 is given the id as request A and runs one frame of it through the engine's steps up to
// its action, as a frame of the fight would: start hook, the frame's resets, then the run hook.
RunKind ProbeId(int32_t id, const Refusals& refusals) {
    RestoreFightStart();
    Fighter* fighter = &g_battle.fighters[0];
    fighter->action.requestA = id;
    fighter->action.requestB = 0;
    StartRequestedAction(&g_battle);
    // A start hook may turn away an id its run hook still serves (reached through request B).
    g_game.exitStatus = EXIT_RUNNING;
    ResetFrameDeclarations(&g_battle);
    const uint64_t before = BattleStateHash(&g_game, &g_battle);
    CallActionRunHook(&g_battle, fighter);
    if (g_game.exitStatus == EXIT_FATAL_CHECK) {
        const FailedCheckSite site = LastFailedCheckSite();
        const bool refused = SameFunction(site, refusals.hook) || SameFunction(site, refusals.notAllowed);
        return refused ? RUN_REFUSED : RUN_ROUTINE;
    }
    return BattleStateHash(&g_game, &g_battle) == before ? RUN_NOTHING : RUN_ROUTINE;
}

// Each id is tried in a process of its own. A routine entered without the set-up its action
// gets in a fight (a reaction's knock-back, a throw's victim) may break down; it still ran.
// Returns false when no process could be made for it.
bool ProbeIdApart(int32_t id, const Refusals& refusals, RunKind* kind) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        alarm(PROBE_SECONDS);
        _exit(ProbeId(id, refusals));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    const bool classed = WIFEXITED(status) && WEXITSTATUS(status) <= RUN_REFUSED;
    *kind = classed ? static_cast<RunKind>(WEXITSTATUS(status)) : RUN_ROUTINE;
    return true;
}

Refusals FindRefusals() {
    Refusals refusals{};
    RestoreFightStart();
    g_battle.fighters[0].action.current = ACT_NONE;
    CallActionRunHook(&g_battle, &g_battle.fighters[0]);
    if (g_game.exitStatus == EXIT_FATAL_CHECK) refusals.hook = LastFailedCheckSite();
    g_game.exitStatus = EXIT_RUNNING;
    ActionNotAllowed();
    refusals.notAllowed = LastFailedCheckSite();
    return refusals;
}

void PrintIds(const char* name, const std::vector<int32_t>& ids) {
    std::printf(" %s=", name);
    for (size_t i = 0; i < ids.size(); ++i) std::printf(i == 0 ? "%d" : ",%d", ids[i]);
}

// " routines=... nothing=... refused=..." for a fighter; false (with the reason on stderr) when
// they could not be found.
bool PrintRunKinds(int32_t character) {
    std::vector<int32_t> ids[3];
    const char* failure = nullptr;
    {
        QuietStderr quiet;
        if (ReachFight(character)) {
            const Refusals refusals = FindRefusals();
            RestoreFightStart();
            for (int32_t id = 1; id < ACTION_ID_LIMIT && failure == nullptr; ++id) {
                RunKind kind;
                if (ProbeIdApart(id, refusals, &kind)) {
                    ids[kind].push_back(id);
                } else {
                    failure = "could not start a process to try an id in";
                }
            }
        } else {
            failure = "its match never reached the fight";
        }
    }
    if (failure != nullptr) {
        std::fprintf(stderr, "quelvar-sim roster: %s: %s\n", RosterEntryFor(character)->code, failure);
        return false;
    }
    PrintIds("routines", ids[RUN_ROUTINE]);
    PrintIds("nothing", ids[RUN_NOTHING]);
    PrintIds("refused", ids[RUN_REFUSED]);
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
        if (!StartProbeHeadless("roster", options.dataDir)) return 2;
    }
    int status = 0;
    for (int32_t slot = 0; slot < ROSTER_SIZE; ++slot) {
        if (!IsFighterSlot(slot)) continue;
        std::printf("fighter=%s slot=%d pickable=%d", RosterEntryFor(slot)->code, slot,
                    FighterPickable(slot) ? 1 : 0);
        if (options.routines && !PrintRunKinds(slot)) status = 1;
        std::printf("\n");
    }
    if (options.routines) DxLib_End();
    return status;
}

}  // namespace sim
