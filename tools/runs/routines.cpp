#include "tools/runs/routines.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app/game_state.h"
#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/pipeline.h"
#include "battle/state_hash.h"
#include "platform/platform.h"
#include "tools/runs/fight_start.h"

namespace runs {

namespace {

constexpr unsigned PROBE_SECONDS = 10;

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

// The ids from `first` on are tried one after another in a process of their own, each from the
// kept fight start. A routine entered without the set-up its action gets in a fight (a
// reaction's knock-back, a throw's victim) may break down and end the process; it still ran, and
// the ids after it go to the next process. Returns the id after the last one classed, or `first`
// when no process could be made.
int32_t ProbeIdsApart(int32_t first, const Refusals& refusals, HookRuns* runs) {
    std::fflush(nullptr);
    int results[2];
    if (pipe(results) != 0) return first;
    const pid_t child = fork();
    if (child == 0) {
        close(results[0]);
        for (int32_t id = first; id < ACTION_ID_LIMIT; ++id) {
            alarm(PROBE_SECONDS);
            const uint8_t kind = static_cast<uint8_t>(ProbeId(id, refusals));
            if (write(results[1], &kind, 1) != 1) _exit(1);
        }
        _exit(0);
    }
    close(results[1]);
    if (child < 0) {
        close(results[0]);
        return first;
    }
    int32_t id = first;
    uint8_t kind = 0;
    while (id < ACTION_ID_LIMIT && read(results[0], &kind, 1) == 1 && kind < RUN_KINDS) {
        runs->ids[kind].push_back(id++);
    }
    close(results[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (id < ACTION_ID_LIMIT) runs->ids[RUN_ROUTINE].push_back(id++);
    return id;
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

}  // namespace

bool ProbeActionRunHook(int32_t character, HookRuns* runs, std::string* failure) {
    *runs = HookRuns{};
    QuietStderr quiet;
    if (!ReachFight(character)) {
        *failure = "its match never reached the fight";
        return false;
    }
    const Refusals refusals = FindRefusals();
    RestoreFightStart();
    for (int32_t id = 1; id < ACTION_ID_LIMIT;) {
        const int32_t next = ProbeIdsApart(id, refusals, runs);
        if (next == id) {
            *failure = "could not start a process to try an id in";
            return false;
        }
        id = next;
    }
    return true;
}

}  // namespace runs
