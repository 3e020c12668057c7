// Mode "replay": plays a replay file headless and prints the battle's state hash per frame.
// Also the replay-mode match runner that mode "record" shares.
#include "battle/replay.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "assets/game_data.h"
#include "battle/battle_record.h"
#include "battle/replay_file.h"
#include "battle/roster.h"
#include "battle/state_hash.h"
#include "platform/headless/headless.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {

constexpr int MATCH_FRAME_LIMIT = REPLAY_MAX_FRAMES + 1000;  // intro, round-out and pauses
constexpr uint8_t PLAYBACK_SLOT = 0;

}  // namespace

bool StartReplayHeadless(const std::string& dataDir) {
    if (!dataDir.empty() && chdir(dataDir.c_str()) != 0) {
        std::perror(("quelvar-sim: " + dataDir).c_str());
        return false;
    }
    if (ReportMissingGameData("quelvar-sim")) return false;
    headless::Install();
    GameInit(&g_game);
    SetDefaultSettings(&g_game);
    g_game.settings.pads[0].device = PAD_DEVICE_1;
    g_game.settings.pads[1].device = PAD_DEVICE_2;
    // As the boot scene leaves them: objects and hits find their side by these.
    g_game.players[0].playerIndex = 0;
    g_game.players[1].playerIndex = 1;
    // Sounds decide nothing in a battle: they are loaded but not played.
    g_game.soundEnabled = 0;
    g_game.musicEnabled = 0;
    return g_game.exitStatus == EXIT_RUNNING;
}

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

int RunReplayMatch(const PadSource& pads, BattleTrace* trace) {
    g_game.gameMode = MODE_REPLAY;
    g_game.replayFrame = 0;
    g_game.players[0].cpuControlled = 0;
    g_game.players[1].cpuControlled = 0;
    g_game.sceneId = SCENE_BATTLE;
    // The battle loads its pictures and sounds like the game: a fighter's sound cues need them.
    g_game.subState = BATTLE_LOAD;
    int frame = 0;
    headless::SetFrameHook([&pads, &frame](int) {
        const auto [p1, p2] = pads(frame);
        headless::SetPadBits(PAD_DEVICE_1, p1);
        headless::SetPadBits(PAD_DEVICE_2, p2);
    });
    // The match end is not run: it would write into the working folder's replay slots.
    while (g_game.exitStatus == EXIT_RUNNING && g_game.sceneId == SCENE_BATTLE &&
           g_game.subState != BATTLE_MATCH_END && frame < MATCH_FRAME_LIMIT) {
        const int32_t before = g_game.subState;
        RunOneFrame(&g_game);
        TraceBattleFrame(trace, &g_game, &g_battle);
        if (before == BATTLE_INTRO || before == BATTLE_FIGHT || before == BATTLE_ROUND_OUT) {
            std::printf("%016llx\n", static_cast<unsigned long long>(BattleStateHash(&g_game, &g_battle)));
        }
        ++frame;
    }
    headless::SetFrameHook(nullptr);
    const bool ended = g_game.subState == BATTLE_MATCH_END;
    std::fprintf(stderr, "exit=%d frames=%d fight-frames=%d ended=%d\n", g_game.exitStatus, frame,
                 g_game.replayFrame, ended ? 1 : 0);
    return g_game.exitStatus == EXIT_RUNNING && ended ? 0 : 1;
}

int RunReplayMode(const std::vector<std::string>& args) {
    std::string dataDir;
    std::string file;
    TraceOptions traceOptions;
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
    g_game.replay = *record;
    g_game.replayRecordSlot = REPLAY_SLOT_NONE;
    g_game.replayPlaySlot = PLAYBACK_SLOT;
    g_game.players[0].character = record->p1Character;
    g_game.players[1].character = record->p2Character;
    g_game.players[0].colour = record->p1Colour;
    g_game.players[1].colour = record->p2Colour;
    g_game.stageId = record->stage;
    // The devices are not read during playback: no keys are given.
    const int result = RunReplayMatch([](int) { return std::pair<int, int>(0, 0); }, &trace);
    CloseBattleTrace(&trace);
    return result;
}

}  // namespace sim
