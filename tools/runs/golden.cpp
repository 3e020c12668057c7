#include "tools/runs/golden.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>

#include "app/game_state.h"
#include "battle/replay_file.h"
#include "battle/roster.h"
#include "battle/state_hash.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "tools/runs/battle_runs.h"
#include "tools/runs/drill.h"
#include "tools/runs/fight_start.h"
#include "tools/runs/routines.h"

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

// Adds to a match's set-up and frame hooks before it runs.
using MatchPlan = std::function<void(MatchSetup* setup, MatchFrameHooks* hooks)>;

// A match of the run's fighters from a fresh process's records, its digest over every frame; the
// plan makes it the run's kind of match.
std::vector<GoldenLine> PlayMatch(const GoldenRun& run, ActionIds visited[2], int maxFrames,
                                  const MatchPlan& plan) {
    const int32_t p1 = SlotOf(run.codes[0]);
    const int32_t p2 = SlotOf(run.codes[1]);
    if (p1 < 0 || p2 < 0) return {};
    StartCpuMatches(run.seed);
    MatchSetup setup = CpuMatchSetup(p1, p2, run.cpuLevel, run.stage);
    MatchFrameHooks hooks;
    if (plan) plan(&setup, &hooks);
    uint64_t digest = GOLDEN_DIGEST_START;
    hooks.after = [&digest, visited](int) {
        digest = GoldenDigestStep(digest, BattleStateHash(&g_game, &g_battle));
        NoteVisitedActions(visited);
    };
    const MatchResult result = RunCpuMatch(setup, maxFrames, hooks);
    DxLib_End();
    return {{run.name, digest, MatchResultLine(result)}};
}

std::vector<GoldenLine> PlayCpuMatch(const GoldenRun& run, ActionIds visited[2]) {
    return PlayMatch(run, visited, MATCH_FRAMES, nullptr);
}

// After each frame of a replay-mode match: a shown frame's hash into the line's digest, and what
// the sides ran into `visited`.
std::function<void(bool shown)> NoteReplayFrame(GoldenLine* line, ActionIds visited[2]) {
    return [line, visited](bool shown) {
        if (shown) line->digest = GoldenDigestStep(line->digest, BattleStateHash(&g_game, &g_battle));
        NoteVisitedActions(visited);
    };
}

// One replay-mode match: its digest over the shown frames and its result line.
GoldenLine PlayReplayMatch(const std::string& name, const PadSource& pads, ActionIds visited[2]) {
    GoldenLine line{name, GOLDEN_DIGEST_START, ""};
    line.result = ReplayResultLine(RunReplayMatch(pads, NoteReplayFrame(&line, visited)));
    return line;
}

// The recording, then the playback of the file image it wrote (the same battle, so what it
// visits is not noted again).
std::vector<GoldenLine> PlayRecording(const GoldenRun& run, ActionIds visited[2]) {
    const int32_t p1 = SlotOf(run.codes[0]);
    const int32_t p2 = SlotOf(run.codes[1]);
    if (p1 < 0 || p2 < 0) return {};
    if (!StartReplayHeadless()) return {};
    PrepareRecording(p1, p2, run.stage);
    std::vector<GoldenLine> lines;
    lines.push_back(PlayReplayMatch(run.name, RandomKeys(run.seed), visited));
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
        ActionIds again[2];
        lines.push_back(PlayReplayMatch(
            playName, [](int) { return std::pair<int, int>(0, 0); }, again));
    } else {
        lines.push_back({playName, GOLDEN_DIGEST_START, "unreadable record"});
    }
    DxLib_End();
    return lines;
}

constexpr int DRILL_FRAME_LIMIT = 40000;
constexpr int KNOCKOUT_FRAME_LIMIT = 20000;
constexpr int GAUGE_MATCH_FRAMES = 6000;
constexpr int16_t INTRO_OVER = -1;  // the round intro's clock once it has run

// A training match: side 1 goes through the drill, side 2 is the computer's dummy.
std::vector<GoldenLine> PlayDrill(const GoldenRun& run, ActionIds visited[2]) {
    DrillPlayer drill(FighterDrill());
    return PlayMatch(run, visited, DRILL_FRAME_LIMIT, [&drill](MatchSetup* setup, MatchFrameHooks* hooks) {
        setup->gameMode = MODE_TRAINING;
        setup->cpuControlled[0] = 0;
        hooks->before = [&drill] {
            int bits = 0;
            // The training values as a pause at the fight's first frame sets them; the drill
            // once the round's intro has let the keys through.
            if (g_game.subState == BATTLE_FIGHT) drill.SetTraining(g_battle.training, g_battle.fighters[1]);
            if (g_game.subState == BATTLE_FIGHT && g_battle.roundIntroClock == INTRO_OVER) {
                bits = drill.NextPadBits(g_battle.fighters[0], g_game.settings.pads[0]);
            }
            headless::SetPadBits(PAD_DEVICE_1, bits);
        };
        hooks->finished = [&drill] { return drill.Done(); };
    });
}

// A training match of two computer sides, as the pause menu sets it: the dummy plays its
// fighter's computer routine, and life and gauge are refilled to full.
std::vector<GoldenLine> PlayGaugeMatch(const GoldenRun& run, ActionIds visited[2]) {
    return PlayMatch(run, visited, run.frames, [](MatchSetup* setup, MatchFrameHooks* hooks) {
        setup->gameMode = MODE_TRAINING;
        hooks->before = [] {
            if (g_game.subState != BATTLE_FIGHT) return;
            g_battle.training[TRAIN_LIFE] = 10;
            g_battle.training[TRAIN_GAUGE] = 9;
            g_battle.training[TRAIN_CPU] = 1;
        };
    });
}

// A versus match of one round against a side whose pad is never touched: side 1 knocks it out
// (from its pad, or wep under the computer's control) and takes its win pose.
std::vector<GoldenLine> PlayKnockout(const GoldenRun& run, ActionIds visited[2]) {
    DrillPlayer drill(KnockoutDrill());
    return PlayMatch(run, visited, run.frames, [&drill](MatchSetup* setup, MatchFrameHooks* hooks) {
        setup->roundsToWinMinusOne = 0;
        setup->cpuControlled[0] = FighterPickable(setup->character[0]) ? 0 : 1;
        setup->cpuControlled[1] = 0;
        hooks->before = [&drill] {
            const bool fighting = g_game.subState == BATTLE_FIGHT && g_battle.roundWinner == WINNER_NONE;
            headless::SetPadBits(
                PAD_DEVICE_1,
                fighting ? drill.NextPadBits(g_battle.fighters[0], g_game.settings.pads[0]) : 0);
            headless::SetPadBits(PAD_DEVICE_2, 0);
        };
    });
}

// A replay of two sides sparring, from a record with life and gauge refilled to full: side 2
// throws blows, side 1 answers each (the record is written by the two scripts as it plays).
std::vector<GoldenLine> PlaySpar(const GoldenRun& run, ActionIds visited[2]) {
    const int32_t p1 = SlotOf(run.codes[0]);
    const int32_t p2 = SlotOf(run.codes[1]);
    if (p1 < 0 || p2 < 0) return {};
    if (!StartReplayHeadless()) return {};
    auto record = std::make_unique<ReplayRecord>();
    record->p1Character = p1;
    record->p2Character = p2;
    record->p1Colour = 0;
    record->p2Colour = 1;
    record->stage = run.stage;
    record->lifeLevel = 10;
    record->gaugeLevel = 9;
    record->frameCount = REPLAY_MAX_FRAMES;
    PreparePlayback(*record);
    Spar spar = SparDrill();
    DrillPlayer defence(std::move(spar.answers));
    DrillPlayer attack(std::move(spar.blows));
    GoldenLine line{run.name, GOLDEN_DIGEST_START, ""};
    const KeyWordSource keys = [&defence, &attack] {
        if (g_battle.roundIntroClock != INTRO_OVER) return std::pair<uint16_t, uint16_t>(0, 0);
        // A blow waits for its answer's turn: the two sides keep to the same exchange.
        const uint16_t blow = attack.Move() <= defence.Move() ? attack.NextKeyWord(g_battle.fighters[1]) : 0;
        return std::pair(defence.NextKeyWord(g_battle.fighters[0]), blow);
    };
    const ReplayResult result =
        RunScriptedPlayback(keys, NoteReplayFrame(&line, visited), [&defence] { return defence.Done(); });
    line.result = ReplayResultLine(result);
    DxLib_End();
    return {line};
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
    // Every fighter's moves and answers: a drill, a spar and a knock-out each (wep, which only
    // the computer plays, is the dummy of a drill and plays a training match with full gauge).
    for (int i = 0; i < PICKABLE; ++i) {
        const std::string code = CODES[i];
        runs.push_back({"drill-" + code,
                        GOLDEN_DRILL,
                        {code, code},
                        1,
                        (i * 3) % STAGES,
                        static_cast<uint32_t>(201 + i),
                        code == "jem"});
        runs.push_back({"spar-" + code, GOLDEN_SPAR, {code, code}, 0, (i * 6) % STAGES, 0, i == 0});
    }
    runs.push_back({"drill-kub-wep", GOLDEN_DRILL, {"kub", "wep"}, 2, 5, 251, false});
    runs.push_back(
        {"gauge-wep-zor", GOLDEN_GAUGE_MATCH, {"wep", "zor"}, 2, 3, 303, true, GAUGE_MATCH_FRAMES});
    for (int i = 0; i < FIGHTERS; ++i) {
        const std::string code = CODES[i];
        runs.push_back({"knockout-" + code,
                        GOLDEN_KNOCKOUT,
                        {code, CODES[(i + 5) % PICKABLE]},
                        2,
                        (i * 4) % STAGES,
                        static_cast<uint32_t>(401 + i),
                        i == 0,
                        KNOCKOUT_FRAME_LIMIT});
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

std::vector<GoldenLine> PlayGoldenRun(const GoldenRun& run, GoldenVisits* visits) {
    ActionIds visited[2];
    std::vector<GoldenLine> lines;
    switch (run.kind) {
        case GOLDEN_CPU_MATCH:
            lines = PlayCpuMatch(run, visited);
            break;
        case GOLDEN_RECORDING:
            lines = PlayRecording(run, visited);
            break;
        case GOLDEN_DRILL:
            lines = PlayDrill(run, visited);
            break;
        case GOLDEN_GAUGE_MATCH:
            lines = PlayGaugeMatch(run, visited);
            break;
        case GOLDEN_KNOCKOUT:
            lines = PlayKnockout(run, visited);
            break;
        case GOLDEN_SPAR:
            lines = PlaySpar(run, visited);
            break;
    }
    if (visits != nullptr && !lines.empty()) {
        for (int side = 0; side < 2; ++side) (*visits)[run.codes[side]] |= visited[side];
    }
    return lines;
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

std::string GoldenVisitsHeader() {
    return "# What each golden run visits: NAME CODE ID..., the action ids the fighter ran in the\n"
           "# run's shown frames. Written by `make golden` with battles.txt; the golden test checks\n"
           "# every routine a match can reach is among them.\n";
}

std::string GoldenVisitsText(const std::string& run, const GoldenVisits& visits) {
    std::string text;
    for (const auto& [code, ids] : visits) {
        text += run + " " + code;
        for (int32_t id = 1; id < ACTION_ID_LIMIT; ++id) {
            if (ids.test(id)) text += " " + std::to_string(id);
        }
        text += "\n";
    }
    return text;
}

bool ParseGoldenVisitsLine(const std::string& text, std::map<std::string, GoldenVisits>* visits) {
    std::istringstream in(text);
    std::string run, code;
    if (!(in >> run >> code) || run[0] == '#') return false;
    ActionIds ids;
    int32_t id = 0;
    while (in >> id) {
        if (id <= 0 || id >= ACTION_ID_LIMIT) return false;
        ids.set(id);
    }
    if (!in.eof()) return false;
    (*visits)[run][code] |= ids;
    return true;
}

bool GoldenReach(const GoldenVisits& visits, std::vector<FighterReach>* reach) {
    reach->clear();
    if (!StartProbeHeadless("golden", ".")) return false;
    bool probed = true;
    for (int32_t slot = 0; slot < ROSTER_SIZE && probed; ++slot) {
        if (!IsFighterSlot(slot)) continue;
        FighterReach fighter{RosterEntryFor(slot)->code, {}, {}};
        HookRuns kinds;
        std::string failure;
        probed = ProbeActionRunHook(slot, &kinds, &failure);
        if (!probed) {
            std::fprintf(stderr, "golden battles: %s: %s\n", fighter.code.c_str(), failure.c_str());
            break;
        }
        const auto visited = visits.find(fighter.code);
        fighter.routines = kinds.ids[RUN_ROUTINE];
        for (int32_t id : fighter.routines) {
            if (visited == visits.end() || !visited->second.test(id)) fighter.unreached.push_back(id);
        }
        reach->push_back(fighter);
    }
    DxLib_End();
    return probed;
}

std::string GoldenReachLine(const FighterReach& reach) {
    std::string line = reach.code + " reached " +
                       std::to_string(reach.routines.size() - reach.unreached.size()) + " of " +
                       std::to_string(reach.routines.size()) + " unreached";
    for (int32_t id : reach.unreached) line += " " + std::to_string(id);
    return reach.unreached.empty() ? line + " none" : line;
}

const std::vector<UnreachableRoutine>& UnreachableRoutines() {
    static const std::vector<UnreachableRoutine> ROUTINES = [] {
        std::vector<UnreachableRoutine> routines;
        for (const char* code : CODES) {
            routines.push_back(
                {code, ACT_LAUNCH_16, "never requested: nothing asks for the launch of variant 3"});
        }
        for (const char* code : {"wox", "gak", "zor", "bex", "wep"}) {
            routines.push_back(
                {code, ACT_LAUNCH_BURST, "never requested: its air burst ends in the air state"});
        }
        const std::vector<UnreachableRoutine> own = {
            {"kub", ACT_AIR_DASH_FORWARD, "never requested: kub's jump check offers no air dash"},
            {"kub", ACT_AIR_DASH_BACK, "never requested: kub's jump check offers no air dash"},
            {"kub", ACT_AIR_DASH_FALL, "follows only the air dash, never requested"},
            {"kub", ACT_D_SPECIAL_FOLLOW,
             "never requested: kub's D-special check offers nothing in the D special"},
            {"zor", ACT_COMMAND_NORMAL_4, "never requested: no command check of zor's offers it"},
            {"wep", ACT_COMMAND_NORMAL_4, "never requested: no command check of wep's offers it"},
            {"wep", ACT_SUPER_AIR,
             "never requested: no check offers it (it runs nothing but wep's gauge gain)"},
            {"wep", ACT_WALK_BACK, "its computer holds back only against an attack (the guard) or to jump"},
            {"wep", ACT_STAND_C_DIR,
             "its computer presses C sideways only with forward (the command normal)"},
            {"wep", ACT_COMMAND_NORMAL_1, "its computer never presses A with forward held"},
            {"wep", ACT_BURST, "its computer never presses B and C together, nor D"},
            {"wep", ACT_BURST_AIR, "its computer never presses B and C together, nor D"},
            {"wep", ACT_D_SPECIAL, "its computer never presses D, nor A and B together, standing"},
            {"wep", ACT_D_SPECIAL_FOLLOW, "follows only the D special, never requested"},
            {"wep", ACT_SPECIAL2_GAUGE_AIR, "its computer asks for 236C only on the ground"},
            {"wep", ACT_DASH_A, "its computer never presses A with forward held"},
            {"wep", ACT_DASH_B, "its computer never presses B with forward held"},
            // Asked for by wep's computer only by a chance its golden play never meets.
            {"wep", ACT_DASH_C, "by chance only: forward and C as it runs at a crouching opponent"},
            {"wep", ACT_COMMAND_NORMAL_2, "by chance only: forward and C in the last frames of a run's stop"},
            {"wep", ACT_AIR_THROW, "by chance only: C sideways in the air beside an airborne opponent"},
            {"wep", ACT_SPECIAL2_LIGHT, "by chance only: its air 236A still ready as it lands"},
            {"wep", ACT_SPECIAL2_GAUGE,
             "by chance only: 236C out of a C that hit at middle range, with gauge"},
        };
        routines.insert(routines.end(), own.begin(), own.end());
        return routines;
    }();
    return ROUTINES;
}

}  // namespace runs
