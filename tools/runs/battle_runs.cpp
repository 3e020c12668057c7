/*
 * Runs headless battles on the game's global records `g_game` and `g_battle`, which every function
 * here reads or writes. A run goes in a fixed order: `StartCpuMatches`, `CpuMatchSetup` and
 * `RunCpuMatch` for computer matches, or `StartReplayHeadless`, then `PrepareRecording` or
 * `PreparePlayback`, then `RunReplayMatch` or `RunScriptedPlayback` for replay-mode matches. Both
 * start functions first reset the records, so each run begins as a fresh process would. Pad input
 * reaches the game through the headless platform's frame hook, which sets both joypads' bits
 * during each frame. The result lines turn an outcome into one text line that can be compared
 * between runs.
 */
#include "tools/runs/battle_runs.h"

#include <unistd.h>

#include <cstdio>
#include <random>

#include "app/random.h"
#include "assets/game_data.h"
#include "battle/battle_record.h"
#include "battle/replay_file.h"
#include "battle/state_hash.h"
#include "platform/headless/headless.h"

namespace runs {

namespace {

// `REPLAY_MAX_FRAMES` bounds the fight frames a record holds, but this limit counts every frame of
// the loop, so the run gets 1000 frames more than that.
constexpr int MATCH_FRAME_LIMIT = REPLAY_MAX_FRAMES + 1000;  // intro, round-out and pauses
constexpr uint8_t RECORD_SLOT = 0;
constexpr uint8_t PLAYBACK_SLOT = 0;

// Maps `winnerSide` to text: 0 is "p1", 1 is "p2" and 2 is "draw". An undecided match prints
// "none" whatever `winner` holds, and so does any other value.
const char* WinnerName(bool decided, uint8_t winner) {
    if (!decided) {
        return "none";
    }
    switch (winner) {
        case 0:
            return "p1";
        case 1:
            return "p2";
        case 2:
            return "draw";
        default:
            return "none";
    }
}

}  // namespace

// Besides the two records, the effect ring position and the sound channel are globals that also
// carry over from one battle to the next, so they are reset here too.
void ResetToFreshRecords() {
    g_game = GameState{};
    g_battle = BattleRecord{};
    effectRingIndex = 0;
    soundChannel = 0;
}

bool EnterDataFolder(const std::string& dataDir, const char* program) {
    // An empty name skips `chdir`. On success the process's working folder stays changed for every
    // later call, and `perror` reports the `errno` that `chdir` left.
    if (!dataDir.empty() && chdir(dataDir.c_str()) != 0) {
        std::perror((std::string(program) + ": " + dataDir).c_str());
        return false;
    }
    // True only when `ReportMissingGameData` reports nothing missing.
    return !ReportMissingGameData(program);
}

void StartCpuMatches(uint32_t seed) {
    ResetToFreshRecords();
    // The headless platform is installed before `DxLib_Init` runs, and the generator is seeded
    // last, once the settings are in place.
    headless::Install();
    DxLib_Init();
    SetDefaultSettings(&g_game);
    g_game.settings.pads[0].device = PAD_DEVICE_1;
    g_game.settings.pads[1].device = PAD_DEVICE_2;
    g_game.musicEnabled = 1;
    g_game.soundEnabled = 1;
    GameSeedRandom(seed);
}

MatchSetup CpuMatchSetup(int32_t p1, int32_t p2, int cpuLevel, int stage) {
    MatchSetup setup;
    setup.character[0] = p1;
    setup.character[1] = p2;
    setup.cpuControlled[0] = 1;
    setup.cpuControlled[1] = 1;
    setup.colour[0] = 0;
    // In a mirror match the second side takes colour 1: with p1 = p2 = 3 the colours are 0 and 1;
    // with p1 = 3 and p2 = 5 both are 0.
    setup.colour[1] = p1 == p2 ? 1 : 0;
    setup.stageId = stage;
    // The level is cut to 8 bits: 300 would become 44.
    setup.cpuLevel = static_cast<uint8_t>(cpuLevel);
    // Read from the settings that `StartCpuMatches` set, so call that first.
    setup.roundsToWinMinusOne = g_game.settings.roundsToWinMinusOne;
    return setup;
}

MatchResult RunCpuMatch(const MatchSetup& setup, int maxFrames, const MatchFrameHooks& hooks) {
    g_game.exitStatus = EXIT_RUNNING;
    PrepareBattleMatch(&g_game, &setup);
    g_game.lastFrameTime = static_cast<int32_t>(timeGetTime());
    MatchResult result;
    while (g_game.sceneId == SCENE_BATTLE && g_game.exitStatus == EXIT_RUNNING && result.frames < maxFrames &&
           !(hooks.finished && hooks.finished())) {
        // A round counts whenever a frame begins in `BATTLE_ROUND_INIT`.
        result.rounds += g_game.subState == BATTLE_ROUND_INIT ? 1 : 0;
        if (hooks.before) hooks.before();
        RunOneFrame(&g_game);
        if (hooks.after) hooks.after(result.frames);
        ++result.frames;
    }
    // Only leaving the scene decides the match; stopping at `maxFrames` or through `finished`
    // leaves `decided` false, and `MatchResultLine` then prints "none".
    result.decided = g_game.sceneId != SCENE_BATTLE;
    result.winner = g_game.winnerSide;
    result.exitStatus = g_game.exitStatus;
    // The hash is taken after the loop, however it ended.
    result.lastHash = BattleStateHash(&g_game, &g_battle);
    return result;
}

std::string MatchResultLine(const MatchResult& result) {
    char line[128];
    std::snprintf(line, sizeof line, "winner=%s rounds=%d frames=%d exit=%d hash=%016llx",
                  WinnerName(result.decided, result.winner), result.rounds, result.frames,
                  static_cast<int>(result.exitStatus), static_cast<unsigned long long>(result.lastHash));
    return line;
}

bool StartReplayHeadless() {
    ResetToFreshRecords();
    headless::Install();
    // Unlike the computer matches, the replay runs go through `GameInit` before the settings are
    // applied.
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
    // `GameInit` reports a failed start through the exit status.
    return g_game.exitStatus == EXIT_RUNNING;
}

void PrepareRecording(int32_t p1, int32_t p2, int stage) {
    g_game.replayRecordSlot = RECORD_SLOT;
    g_game.replayPlaySlot = REPLAY_SLOT_NONE;
    g_game.replay = ReplayRecord{};
    g_game.replay.frameCount = REPLAY_MAX_FRAMES;
    g_game.players[0].character = p1;
    g_game.players[1].character = p2;
    g_game.players[0].colour = 0;
    g_game.players[1].colour = 1;
    g_game.stageId = stage;
}

void PreparePlayback(const ReplayRecord& record) {
    g_game.replay = record;
    g_game.replayRecordSlot = REPLAY_SLOT_NONE;
    g_game.replayPlaySlot = PLAYBACK_SLOT;
    g_game.players[0].character = record.p1Character;
    g_game.players[1].character = record.p2Character;
    g_game.players[0].colour = record.p1Colour;
    g_game.players[1].colour = record.p2Colour;
    g_game.stageId = record.stage;
}

PadSource RandomKeys(uint32_t seed) {
    uint32_t masks[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        const PadConfig& pad = g_game.settings.pads[side];
        // Each side's mask is the union of every key's bits, with START's bits then cleared.
        // `keys() & mask` turns on each allowed bit with about even odds.
        for (int k = 0; k < PAD_KEY_COUNT; ++k) masks[side] |= pad.keyMask[k];
        masks[side] &= ~pad.keyMask[KEY_START];
    }
    // Two draws per call, p1 then p2. The frame argument is ignored, so the keys depend only on
    // how many times the source has been called.
    return [keys = std::mt19937(seed), p1 = masks[0], p2 = masks[1]](int) mutable {
        const int a = static_cast<int>(keys() & p1);
        const int b = static_cast<int>(keys() & p2);
        return std::pair<int, int>(a, b);
    };
}

ReplayResult RunReplayMatch(const PadSource& pads, const std::function<void(bool shown)>& afterFrame,
                            const std::function<bool()>& finished) {
    g_game.gameMode = MODE_REPLAY;
    g_game.replayFrame = 0;
    g_game.players[0].cpuControlled = 0;
    g_game.players[1].cpuControlled = 0;
    g_game.sceneId = SCENE_BATTLE;
    // The battle loads its pictures and sounds like the game: a fighter's sound cues need them.
    g_game.subState = BATTLE_LOAD;
    int frame = 0;
    // The hook refers to `pads` and `frame` on this stack. It reads the loop's own frame count and
    // ignores the number the platform passes.
    headless::SetFrameHook([&pads, &frame](int) {
        const auto [p1, p2] = pads(frame);
        headless::SetPadBits(PAD_DEVICE_1, p1);
        headless::SetPadBits(PAD_DEVICE_2, p2);
    });
    while (g_game.exitStatus == EXIT_RUNNING && g_game.sceneId == SCENE_BATTLE &&
           g_game.subState != BATTLE_MATCH_END && frame < MATCH_FRAME_LIMIT && !(finished && finished())) {
        const int32_t before = g_game.subState;
        RunOneFrame(&g_game);
        if (afterFrame) {
            // `shown` is judged by the sub-state the frame began in, not the one it left.
            afterFrame(before == BATTLE_INTRO || before == BATTLE_FIGHT || before == BATTLE_ROUND_OUT);
        }
        ++frame;
    }
    // Cleared before returning because the hook refers to locals of this call.
    headless::SetFrameHook(nullptr);
    ReplayResult result;
    result.exitStatus = g_game.exitStatus;
    result.frames = frame;
    // The game advances `replayFrame` only on fight frames, so this counts fewer frames than
    // `frames`.
    result.fightFrames = g_game.replayFrame;
    result.ended = g_game.subState == BATTLE_MATCH_END;
    return result;
}

ReplayResult RunScriptedPlayback(const KeyWordSource& keys, const std::function<void(bool shown)>& afterFrame,
                                 const std::function<bool()>& finished) {
    // A playback never reads the pads: the words are written where it reads them instead.
    const PadSource writer = [&keys](int) {
        // The record is written only when the coming frame is a fight frame whose index is below
        // `REPLAY_MAX_FRAMES`, so `keys` is asked for nothing else. The pads get 0 because
        // playback ignores them.
        if (g_game.subState == BATTLE_FIGHT && g_game.replayFrame < REPLAY_MAX_FRAMES) {
            const auto [p1, p2] = keys();
            g_game.replay.p1Input[g_game.replayFrame] = p1;
            g_game.replay.p2Input[g_game.replayFrame] = p2;
        }
        return std::pair<int, int>(0, 0);
    };
    return RunReplayMatch(writer, afterFrame, finished);
}

std::string ReplayResultLine(const ReplayResult& result) {
    char line[96];
    std::snprintf(line, sizeof line, "exit=%d frames=%d fight-frames=%d ended=%d",
                  static_cast<int>(result.exitStatus), result.frames, result.fightFrames,
                  result.ended ? 1 : 0);
    return line;
}

void NoteVisitedActions(ActionIds sides[2]) {
    const int32_t shown = g_game.subState;
    // The sub-state is read after the frame, so only frames that left the battle showing the fight
    // count.
    if (shown != BATTLE_INTRO && shown != BATTLE_FIGHT && shown != BATTLE_ROUND_OUT) return;
    for (int side = 0; side < 2; ++side) {
        const int32_t action = g_battle.fighters[side].action.current;
        // Action 0 and ids at or above `ACTION_ID_LIMIT` are not recorded.
        if (action > 0 && action < ACTION_ID_LIMIT) sides[side].set(action);
    }
}

}  // namespace runs
