/*
 * Brings a mirror match in the headless game to its first fight frame and keeps the game, battle
 * and random records of that frame in `g_start`, so every probe can restart from the same point.
 * StartProbeHeadless must run first: it enters the data folder, resets the records and starts the
 * headless platform. QuietStderr sends stderr to /dev/null for as long as it lives.
 */
#include "tools/runs/fight_start.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "app/random.h"
#include "assets/game_data.h"
#include "battle/engine.h"
#include "battle/match_setup.h"
#include "battle/roster.h"
#include "platform/headless/headless.h"
#include "tools/runs/battle_runs.h"

namespace runs {

namespace {

// The longest ReachFight runs, frame by frame, before giving up and returning false.
constexpr int FIGHT_WAIT_FRAMES = 2000;

FightMoment g_start;

}  // namespace

bool IsFighterSlot(int32_t slot) {
    const RosterEntry* entry = RosterEntryFor(slot);
    // A slot counts only when its entry's code maps back to that same slot.
    return entry != nullptr && RosterSlotByCode(entry->code) == slot;
}

bool StartProbeHeadless(const char* mode, const std::string& dataDir) {
    if (chdir(dataDir.c_str()) != 0) {
        std::perror((std::string("quelvar-sim ") + mode + ": " + dataDir).c_str());
        return false;
    }
    if (ReportMissingGameData("quelvar-sim")) return false;
    // Whatever an earlier battle or test left in the records (an opponent's undeclared attack
    // flags, read by the computer on the first frame) would decide the probe's match.
    ResetToFreshRecords();
    headless::Install();
    DxLib_Init();
    SetDefaultSettings(&g_game);
    g_game.soundEnabled = 0;
    g_game.musicEnabled = 0;
    return true;
}

bool ReachFight(int32_t character) {
    MatchSetup setup;
    setup.character[0] = setup.character[1] = character;
    setup.colour[1] = 1;
    setup.cpuControlled[0] = setup.cpuControlled[1] = 1;
    g_game.exitStatus = EXIT_RUNNING;
    // A fixed seed, set before the match is prepared, makes every run of the same character reach
    // the same fight frame.
    GameSeedRandom(1);
    PrepareBattleMatch(&g_game, &setup);
    for (int frame = 0; frame < FIGHT_WAIT_FRAMES && g_game.exitStatus == EXIT_RUNNING; ++frame) {
        RunOneFrame(&g_game);
        if (g_game.sceneId == SCENE_BATTLE && g_game.subState == BATTLE_FIGHT) {
            SaveFightMoment(&g_start);
            return true;
        }
    }
    return false;
}

void SaveFightMoment(FightMoment* moment) {
    moment->game = g_game;
    moment->battle = g_battle;
    // The random state is saved with the records, so a restored moment draws the same numbers as
    // the first run did.
    moment->random = GameRandomState();
}

void RestoreFightMoment(const FightMoment& moment) {
    g_game = moment.game;
    g_battle = moment.battle;
    GameSetRandomState(moment.random);
}

void RestoreFightStart() {
    RestoreFightMoment(g_start);
}

QuietStderr::QuietStderr() {
    std::fflush(stderr);
    // The flush sends text already buffered to the real stderr before the swap. If /dev/null
    // cannot be opened, stderr stays as it was.
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDERR_FILENO);
        close(null);
    }
}

QuietStderr::~QuietStderr() {
    std::fflush(stderr);
    // `saved_` is negative when the dup failed; stderr then stays pointed at /dev/null.
    if (saved_ >= 0) {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
}

}  // namespace runs
