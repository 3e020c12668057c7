// Mode "replay": plays a replay file headless and prints the battle's state hash per frame.
// Also the replay-mode match runner that mode "record" shares.
#include "battle/replay.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "battle/replay_file.h"
#include "battle/roster.h"
#include "battle/state_hash.h"
#include "tools/runs/battle_runs.h"
#include "tools/sim/sim.h"

namespace sim {

// Both steps must succeed; the headless start is not tried when entering the data folder fails.
bool StartReplayHeadless(const std::string& dataDir) {
    return runs::EnterDataFolder(dataDir, "quelvar-sim") && runs::StartReplayHeadless();
}

// Returns the slot when the code is known and pickable; an unknown code yields RosterSlotByCode's
// negative result and an unpickable one -1, each after a message naming the side.
int32_t ReplayFighterSlot(const char* side, const std::string& code) {
    const int32_t slot = RosterSlotByCode(code.c_str());
    if (slot < 0) {
        std::fprintf(stderr, "quelvar-sim: no fighter has the code '%s' (%s)\n", code.c_str(), side);
    } else if (!FighterPickable(slot)) {
        std::fprintf(stderr,
                     "quelvar-sim: the %s fighter '%s' (roster slot %d) fights only under the computer's "
                     "control, so it cannot be in a replay\n",
                     side, code.c_str(), static_cast<int>(slot));
        return -1;
    }
    return slot;
}

// The callback runs once per battle frame: every frame is handed to the trace, while the hash is
// printed only for frames flagged as shown.
int RunReplayMatch(const PadSource& pads, BattleTrace* trace) {
    const runs::ReplayResult result = runs::RunReplayMatch(pads, [trace](bool shown) {
        TraceBattleFrame(trace, &g_game, &g_battle);
        if (shown) {
            std::printf("%016llx\n", static_cast<unsigned long long>(BattleStateHash(&g_game, &g_battle)));
        }
    });
    // The result line goes to stderr, so stdout holds only the hashes.
    std::fprintf(stderr, "%s\n", runs::ReplayResultLine(result).c_str());
    // Success needs both the exit status EXIT_RUNNING and a match that ended; any other outcome
    // gives 1.
    return result.exitStatus == EXIT_RUNNING && result.ended ? 0 : 1;
}

int RunReplayMode(const std::vector<std::string>& args) {
    std::string dataDir;
    std::string file;
    TraceOptions traceOptions;
    // Accepts trace options, --data with a value and one file name; a second name, any other flag,
    // or --data with nothing after it is refused with exit code 2.
    for (size_t i = 0; i < args.size(); ++i) {
        const int traced = ParseTraceOption(args, &i, &traceOptions);
        if (traced < 0) {
            return 2;
        }
        if (traced > 0) {
            continue;
        }
        if (args[i] == "--data" && i + 1 < args.size()) {
            dataDir = args[++i];
        } else if (file.empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            std::fprintf(stderr, "quelvar-sim replay: bad option '%s'\n", args[i].c_str());
            return 2;
        }
    }
    if (file.empty()) {
        std::fprintf(stderr, "quelvar-sim replay: a replay file is required\n");
        return 2;
    }
    // The record is allocated on the heap and read whole; any read failure is reported as a wrong
    // size or a bad header.
    auto record = std::make_unique<ReplayRecord>();
    if (!ReadReplayRecordFile(std::filesystem::absolute(file).c_str(), record.get())) {
        std::fprintf(stderr, "quelvar-sim replay: %s is not a replay of %d bytes with a valid header\n",
                     file.c_str(), REPLAY_FILE_SIZE);
        return 1;
    }
    BattleTrace trace;
    if (!OpenTrace(traceOptions, &trace)) {
        return 2;
    }
    if (!StartReplayHeadless(dataDir)) {
        CloseBattleTrace(&trace);
        return 2;
    }
    // The match is set up from the record before it runs; the PadSource passed below ignores the
    // frame and answers (0, 0).
    runs::PreparePlayback(*record);
    // The devices are not read during playback: no keys are given.
    const int result = RunReplayMatch([](int) { return std::pair<int, int>(0, 0); }, &trace);
    CloseBattleTrace(&trace);
    // Returns RunReplayMatch's 0 or 1, after the trace has been closed.
    return result;
}

}  // namespace sim
