// Mode "record": a replay-mode match driven by seeded random pad bits on both sides, written
// as a replay file, with the battle's state hash printed per frame.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "battle/replay_file.h"
#include "tools/runs/battle_runs.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {

// Filled only by ParseRecordOptions; dataDir may stay empty, while p1, p2, inputs and out must all
// be set for parsing to succeed.
struct RecordOptions {
    std::string dataDir;
    std::string p1;
    std::string p2;
    int seed = 0;
    int stage = 0;
    std::string inputs;
    std::string out;
    TraceOptions trace;
};

// Returns false, after a message on stderr, at the first bad argument. Trace options go to
// ParseTraceOption; every other flag takes the next argument as its value, so a flag at the very
// end fails with "has no value" even when the flag itself is unknown.
bool ParseRecordOptions(const std::vector<std::string>& args, RecordOptions* o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const int traced = ParseTraceOption(args, &i, &o->trace);
        if (traced < 0) {
            return false;
        }
        if (traced > 0) {
            continue;
        }
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "quelvar-sim record: option '%s' has no value\n", flag.c_str());
            return false;
        }
        // Advances past the value so that the loop's ++i lands on the next flag.
        const std::string& value = args[++i];
        bool ok = true;
        if (flag == "--data") {
            o->dataDir = value;
        } else if (flag == "--p1") {
            o->p1 = value;
        } else if (flag == "--p2") {
            o->p2 = value;
        } else if (flag == "--seed") {
            ok = ParseInt(value, &o->seed);
        } else if (flag == "--stage") {
            // The stage must lie in 0..REPLAY_MAX_STAGE, both ends included.
            ok = ParseInt(value, &o->stage) && o->stage >= 0 && o->stage <= REPLAY_MAX_STAGE;
        } else if (flag == "--inputs") {
            o->inputs = value;
            // "random" is the only accepted input source; the string is still kept so the
            // required-option check below can tell that it was given.
            ok = value == "random";
        } else if (flag == "--out") {
            // Resolved against the current folder at parse time, before StartReplayHeadless enters
            // the data folder.
            o->out = std::filesystem::absolute(value).string();
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "quelvar-sim record: bad option '%s %s'\n", flag.c_str(), value.c_str());
            return false;
        }
    }
    if (o->p1.empty() || o->p2.empty() || o->inputs.empty() || o->out.empty()) {
        std::fprintf(stderr, "quelvar-sim record: --p1, --p2, --inputs random and --out are required\n");
        return false;
    }
    return true;
}

}  // namespace

int RunRecordMode(const std::vector<std::string>& args) {
    RecordOptions options;
    if (!ParseRecordOptions(args, &options)) {
        // Exit code 2 marks bad arguments or a failed setup; 1 marks a failed match or a failed
        // write.
        return 2;
    }
    const int32_t p1 = ReplayFighterSlot("side 1", options.p1);
    const int32_t p2 = ReplayFighterSlot("side 2", options.p2);
    if (p1 < 0 || p2 < 0) {
        return 2;
    }
    BattleTrace trace;
    if (!OpenTrace(options.trace, &trace)) {
        return 2;
    }
    if (!StartReplayHeadless(options.dataDir)) {
        CloseBattleTrace(&trace);
        return 2;
    }
    runs::PrepareRecording(p1, p2, options.stage);
    // A negative seed wraps in the cast, e.g. -1 becomes 4294967295.
    const int result = RunReplayMatch(runs::RandomKeys(static_cast<uint32_t>(options.seed)), &trace);
    // Once opened, the trace is closed on every path, and before the header is filled and the file
    // written.
    CloseBattleTrace(&trace);
    if (result != 0) {
        return result;
    }
    // The header is filled only after the match has ended with status 0, from the state the match
    // left in g_game.
    FillReplayHeader(&g_game, g_battle.training);
    FileFailure failure;
    if (!WriteReplayRecordFile(options.out.c_str(), &g_game.replay, &failure)) {
        std::fprintf(stderr, "quelvar-sim record: %s\n", RecordingNotSavedText(failure).c_str());
        return 1;
    }
    return 0;
}

}  // namespace sim
