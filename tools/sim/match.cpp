// Mode "match": computer-against-computer matches headless, by fighter codes, with one result
// line per match and optionally a state hash per battle frame.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "battle/match_setup.h"
#include "battle/roster.h"
#include "battle/state_hash.h"
#include "platform/headless/headless.h"
#include "tools/runs/battle_runs.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {

// Frame cap per match when --max-frames is absent; it is passed on to runs::RunCpuMatch.
constexpr int DEFAULT_MAX_FRAMES = 30000;
// LAST_STAGE and LAST_CPU_LEVEL are inclusive upper bounds for ParseRanged, so stages 0 to 13 and
// CPU levels 0 to 2 are accepted.
constexpr int LAST_STAGE = 13;
constexpr int LAST_CPU_LEVEL = 2;

// codes and inputScript are indexed by side, 0 for --p1 and 1 for --p2. An empty inputScript
// leaves that side under CPU control.
struct MatchOptions {
    std::string dataDir = ".";
    std::string codes[2];
    int cpuLevel = 1;
    int stage = 0;
    int seed = 1;
    int matches = 1;
    int maxFrames = DEFAULT_MAX_FRAMES;
    std::string hashPath;
    TraceOptions trace;
    std::string inputScript[2];
    bool visits = false;
    bool timings = false;
};

// Always returns false, so parsers can write "ok = Parse(...) || Fail(...)" and report in one
// expression.
bool Fail(const char* what, const std::string& value) {
    std::fprintf(stderr, "quelvar-sim match: bad %s '%s'\n", what, value.c_str());
    return false;
}

// Both bounds are inclusive: with low 0 and high 13, "13" passes and "14" fails. On failure *out
// may already hold the parsed number, but every caller aborts parsing then.
bool ParseRanged(const std::string& value, int low, int high, const char* what, int* out) {
    if (!ParseInt(value, out) || *out < low || *out > high) {
        return Fail(what, value);
    }
    return true;
}

// Each argument is first offered to ParseTraceOption, which may advance i past its value: negative
// means an error, positive means consumed. Every remaining flag except --timings takes a value.
bool ParseMatchOptions(const std::vector<std::string>& args, MatchOptions* options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const int traced = ParseTraceOption(args, &i, &options->trace);
        if (traced < 0) {
            return false;
        }
        if (traced > 0) {
            continue;
        }
        const std::string& flag = args[i];
        if (flag == "--timings") {
            options->timings = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            return Fail("option (missing its value)", flag);
        }
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--p1" || flag == "--p2") {
            options->codes[flag == "--p1" ? 0 : 1] = value;
        } else if (flag == "--data") {
            options->dataDir = value;
        } else if (flag == "--cpu-level") {
            ok = ParseRanged(value, 0, LAST_CPU_LEVEL, "CPU level", &options->cpuLevel);
        } else if (flag == "--stage") {
            ok = ParseRanged(value, 0, LAST_STAGE, "stage", &options->stage);
        } else if (flag == "--seed") {
            // Any int is accepted here; RunMatchMode casts it to uint32_t, so a negative seed
            // wraps rather than failing.
            ok = ParseInt(value, &options->seed) || Fail("seed", value);
        } else if (flag == "--matches") {
            ok = ParseRanged(value, 1, 1000000, "match count", &options->matches);
        } else if (flag == "--max-frames") {
            ok = ParseRanged(value, 1, 100000000, "frame limit", &options->maxFrames);
        } else if (flag == "--hash") {
            options->hashPath = value;
        } else if (flag == "--p1-inputs" || flag == "--p2-inputs") {
            options->inputScript[flag == "--p1-inputs" ? 0 : 1] = value;
        } else if (flag == "--visits") {
            // visits is set before the value is checked, but anything other than "0" or "1" fails
            // the whole parse.
            options->visits = value == "1";
            ok = value == "0" || value == "1" || Fail("visits switch (0 or 1)", value);
        } else {
            ok = Fail("option", flag);
        }
        if (!ok) {
            return false;
        }
    }
    // Only the two fighter codes are mandatory; every other option has a default.
    if (options->codes[0].empty() || options->codes[1].empty()) {
        return Fail("options", "--p1 CODE and --p2 CODE are required");
    }
    return true;
}

// The roster slot of a fighter's code, or -1 with the reason on stderr. No code names slot 12,
// which holds slot 0's data.
int32_t FighterSlot(const std::string& code) {
    const int32_t slot = RosterSlotByCode(code.c_str());
    if (slot < 0) {
        std::fprintf(stderr, "quelvar-sim match: no fighter has the code '%s'\n", code.c_str());
    }
    return slot;
}

// The action ids 1 to 119 a side never ran in a fight frame, on one line per side.
void PrintUnvisited(const runs::ActionIds visited[2], const std::string codes[2]) {
    for (int side = 0; side < 2; ++side) {
        std::printf("unvisited p%d (%s):", side + 1, codes[side].c_str());
        // visited is indexed directly by action id, and id 0 is never listed.
        for (int action = 1; action < ACTION_ID_LIMIT; ++action) {
            if (!visited[side][action]) std::printf(" %d", action);
        }
        std::printf("\n");
    }
}

// Wall time of a match's frames, by the tool's own clock: the battle never reads it.
struct FrameTimings {
    // Frames that start in BATTLE_LOAD add to loadMs, and all others add to frameUsTotal and
    // frames, which gives the mean per frame. loading and start carry one frame's state from the
    // before hook to the after hook.
    double loadMs = 0;
    double frameUsTotal = 0;
    int frames = 0;
    bool loading = false;
    std::chrono::steady_clock::time_point start;
};

}  // namespace

int RunMatchMode(const std::vector<std::string>& args) {
    MatchOptions options;
    if (!ParseMatchOptions(args, &options)) {
        return 2;
    }
    int32_t slots[2];
    std::vector<int> script[2];
    for (int side = 0; side < 2; ++side) {
        slots[side] = FighterSlot(options.codes[side]);
        if (slots[side] < 0) {
            return 2;
        }
        // A scripted side must be pickable. This is checked, and the script read, before any file
        // is opened, so these errors leave nothing to close.
        if (!options.inputScript[side].empty() && !FighterPickable(slots[side])) {
            std::fprintf(stderr,
                         "quelvar-sim match: fighter '%s' fights only under the computer's control; "
                         "--p%d-inputs cannot play it\n",
                         options.codes[side].c_str(), side + 1);
            return 2;
        }
        if (!options.inputScript[side].empty() && !ReadPadScript(options.inputScript[side], &script[side])) {
            return 2;
        }
    }

    // The hash file is opened before runs::EnterDataFolder is called, so a relative --hash path is
    // taken from the starting directory.
    FILE* hashFile = nullptr;
    if (!options.hashPath.empty()) {
        hashFile = std::fopen(options.hashPath.c_str(), "w");
        if (hashFile == nullptr) {
            std::perror(("quelvar-sim match: " + options.hashPath).c_str());
            return 2;
        }
    }
    BattleTrace trace;
    bool ready = OpenTrace(options.trace, &trace);
    // If either the trace or the data folder fails, both the trace and the hash file are closed
    // before returning 2.
    if (ready && !runs::EnterDataFolder(options.dataDir, "quelvar-sim")) ready = false;
    if (!ready) {
        CloseBattleTrace(&trace);
        if (hashFile != nullptr) {
            std::fclose(hashFile);
        }
        return 2;
    }
    // The CPU matches are seeded once for the whole series, not once per match.
    runs::StartCpuMatches(static_cast<uint32_t>(options.seed));
    MatchSetup setup = runs::CpuMatchSetup(slots[0], slots[1], options.cpuLevel, options.stage);
    for (int side = 0; side < 2; ++side) {
        // A scripted side is played from joypad 1 (side 1) or 2 (side 2); the others by the CPU.
        setup.cpuControlled[side] = script[side].empty() ? 1 : 0;
    }
    int scriptFrame = 0;
    // Each frame, both pads are set from their scripts at scriptFrame. The after hook advances
    // scriptFrame to frame + 1, and it is reset to 0 at the start of each match, so a script
    // restarts with every match.
    headless::SetFrameHook([&script, &scriptFrame](int) {
        headless::SetPadBits(PAD_DEVICE_1, PadScriptBits(script[0], scriptFrame));
        headless::SetPadBits(PAD_DEVICE_2, PadScriptBits(script[1], scriptFrame));
    });

    bool anyFatal = false;
    runs::ActionIds visited[2];
    for (int match = 0; match < options.matches; ++match) {
        scriptFrame = 0;
        FrameTimings timings;
        BeginTracedMatch(&trace, match);
        runs::MatchFrameHooks hooks;
        // Whether the frame is a load frame is sampled before it runs, since the frame itself may
        // move subState out of BATTLE_LOAD.
        hooks.before = [&timings] {
            timings.loading = g_game.subState == BATTLE_LOAD;
            timings.start = std::chrono::steady_clock::now();
        };
        // Runs after every frame: it closes the frame's timing, then traces, notes visited
        // actions, writes the hash line, and moves the script on to the next frame.
        hooks.after = [&](int frame) {
            const std::chrono::duration<double, std::micro> took =
                std::chrono::steady_clock::now() - timings.start;
            if (timings.loading) {
                timings.loadMs += took.count() / 1000;
            } else {
                timings.frameUsTotal += took.count();
                ++timings.frames;
            }
            TraceBattleFrame(&trace, &g_game, &g_battle);
            runs::NoteVisitedActions(visited);
            if (hashFile != nullptr) {
                // One line per frame: match index, frame number, and the state hash as 16 hex
                // digits.
                std::fprintf(hashFile, "%d %d %016llx\n", match, frame,
                             static_cast<unsigned long long>(BattleStateHash(&g_game, &g_battle)));
            }
            scriptFrame = frame + 1;
        };
        const runs::MatchResult result = runs::RunCpuMatch(setup, options.maxFrames, hooks);
        std::printf("%s\n", runs::MatchResultLine(result).c_str());
        if (options.timings) {
            std::printf("load-ms=%.1f frame-us=%.1f\n", timings.loadMs,
                        timings.frames > 0 ? timings.frameUsTotal / timings.frames : 0.0);
        }
        std::fflush(stdout);
        // A fatal check does not stop the series; the remaining matches still run, and the status
        // becomes 1 at the end.
        anyFatal = anyFatal || result.exitStatus == EXIT_FATAL_CHECK;
    }
    // The hook captures this function's locals, so it is cleared before they go out of scope.
    headless::SetFrameHook(nullptr);
    if (options.visits) PrintUnvisited(visited, options.codes);
    // Shutdown happens once, after all matches, before the trace and hash file are closed.
    DxLib_End();
    CloseBattleTrace(&trace);
    if (hashFile != nullptr) {
        std::fclose(hashFile);
    }
    return anyFatal ? 1 : 0;
}

}  // namespace sim
