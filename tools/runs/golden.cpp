#include "tools/runs/golden.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "app/game_state.h"
#include "battle/replay_file.h"
#include "battle/roster.h"
#include "battle/state_hash.h"
#include "platform/platform.h"
#include "tools/runs/battle_runs.h"

namespace runs {

namespace {

// Roster order; wep fights only under the computer's control, so it is last and in no recording.
constexpr const char* CODES[] = {"kub", "dov", "jem", "wox", "nav", "pim", "hox",
                                 "gak", "zor", "bex", "fid", "yol", "wep"};
constexpr int FIGHTERS = sizeof CODES / sizeof CODES[0];
constexpr int PICKABLE = FIGHTERS - 1;
constexpr int CPU_LEVELS = 3;
constexpr int STAGES = 14;
// A computer match is cut off here: the intro, most of a round and its exchanges. Whole matches
// to their end come from the recordings.
constexpr int MATCH_FRAMES = 3000;

int32_t SlotOf(const std::string& code) {
    const int32_t slot = RosterSlotByCode(code.c_str());
    if (slot < 0) std::fprintf(stderr, "golden battles: no fighter has the code '%s'\n", code.c_str());
    return slot;
}

std::vector<GoldenLine> PlayCpuMatch(const GoldenRun& run) {
    const int32_t p1 = SlotOf(run.codes[0]);
    const int32_t p2 = SlotOf(run.codes[1]);
    if (p1 < 0 || p2 < 0) return {};
    StartCpuMatches(run.seed);
    uint64_t digest = GOLDEN_DIGEST_START;
    MatchFrameHooks hooks;
    hooks.after = [&digest](int) { digest = GoldenDigestStep(digest, BattleStateHash(&g_game, &g_battle)); };
    const MatchResult result =
        RunCpuMatch(CpuMatchSetup(p1, p2, run.cpuLevel, run.stage), MATCH_FRAMES, hooks);
    DxLib_End();
    return {{run.name, digest, MatchResultLine(result)}};
}

// One replay-mode match: its digest over the shown frames and its result line.
GoldenLine PlayReplayMatch(const std::string& name, const PadSource& pads) {
    GoldenLine line{name, GOLDEN_DIGEST_START, ""};
    const ReplayResult result = RunReplayMatch(pads, [&line](bool shown) {
        if (shown) line.digest = GoldenDigestStep(line.digest, BattleStateHash(&g_game, &g_battle));
    });
    line.result = ReplayResultLine(result);
    return line;
}

// The recording, then the playback of the file image it wrote.
std::vector<GoldenLine> PlayRecording(const GoldenRun& run) {
    const int32_t p1 = SlotOf(run.codes[0]);
    const int32_t p2 = SlotOf(run.codes[1]);
    if (p1 < 0 || p2 < 0) return {};
    if (!StartReplayHeadless()) return {};
    PrepareRecording(p1, p2, run.stage);
    std::vector<GoldenLine> lines;
    lines.push_back(PlayReplayMatch(run.name, RandomKeys(run.seed)));
    FillReplayHeader(&g_game, g_battle.training);
    std::vector<uint8_t> image(REPLAY_FILE_SIZE);
    EncodeReplayRecord(&g_game.replay, image.data());
    DxLib_End();

    auto record = std::make_unique<ReplayRecord>();
    const bool read = DecodeReplayRecord(image.data(), image.size(), record.get());
    if (!StartReplayHeadless()) return {};
    // A record that does not read back plays nothing: its line says so by its empty digest.
    std::string playName = "play" + run.name.substr(run.name.find('-'));
    if (read) {
        PreparePlayback(*record);
        lines.push_back(PlayReplayMatch(playName, [](int) { return std::pair<int, int>(0, 0); }));
    } else {
        lines.push_back({playName, GOLDEN_DIGEST_START, "unreadable record"});
    }
    DxLib_End();
    return lines;
}

}  // namespace

std::vector<GoldenRun> GoldenRuns() {
    std::vector<GoldenRun> runs;
    for (int i = 0; i < FIGHTERS; ++i) {
        for (int level = 0; level < CPU_LEVELS; ++level) {
            const int n = i * CPU_LEVELS + level;
            const std::string code = CODES[i];
            const std::string suffix = "-L" + std::to_string(level);
            runs.push_back({"mirror-" + code + suffix,
                            GOLDEN_CPU_MATCH,
                            {code, code},
                            level,
                            n % STAGES,
                            static_cast<uint32_t>(1 + n),
                            false});
            // A different opponent at each level.
            const std::string other = CODES[(i + 1 + level) % FIGHTERS];
            runs.push_back({"pair-" + code + "-" + other + suffix,
                            GOLDEN_CPU_MATCH,
                            {code, other},
                            level,
                            (n + 7) % STAGES,
                            static_cast<uint32_t>(101 + n),
                            level == 1});
        }
    }
    for (int i = 0; i < PICKABLE; ++i) {
        const std::string code = CODES[i];
        const std::string other = CODES[(i + 1) % PICKABLE];
        runs.push_back({"rec-" + code + "-" + other,
                        GOLDEN_RECORDING,
                        {code, other},
                        0,
                        (i * 5) % STAGES,
                        static_cast<uint32_t>(3 + i),
                        i % 4 == 0});
    }
    return runs;
}

uint64_t GoldenDigestStep(uint64_t digest, uint64_t frameHash) {
    for (int i = 0; i < 8; ++i) {
        digest ^= static_cast<uint8_t>(frameHash >> (8 * i));
        digest *= 1099511628211ull;
    }
    return digest;
}

std::vector<GoldenLine> PlayGoldenRun(const GoldenRun& run) {
    return run.kind == GOLDEN_CPU_MATCH ? PlayCpuMatch(run) : PlayRecording(run);
}

std::string GoldenLineText(const GoldenLine& line) {
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, line.digest);
    return line.name + " " + digest + " " + line.result;
}

bool ParseGoldenLine(const std::string& text, GoldenLine* line) {
    std::istringstream in(text);
    std::string digest;
    if (!(in >> line->name >> digest) || line->name[0] == '#' || digest.size() != 16) return false;
    char* end = nullptr;
    line->digest = std::strtoull(digest.c_str(), &end, 16);
    if (end != digest.c_str() + digest.size()) return false;
    std::getline(in >> std::ws, line->result);
    return true;
}

std::string GoldenFixtureHeader() {
    return "# Golden battles: NAME DIGEST RESULT, one line per computer match, recording (rec-) and\n"
           "# playback of its record (play-). The digest is of every frame's state hash.\n"
           "# Written by `make golden`; rewrite it only for a change meant to alter battles, and say\n"
           "# why in the commit message.\n";
}

}  // namespace runs
