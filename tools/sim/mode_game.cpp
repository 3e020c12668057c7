// Mode "game": the whole game from the boot screen, with scripted keys and screenshots.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/random.h"
#include "assets/game_data.h"
#include "battle/roster.h"
#include "platform/headless/headless.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {

struct Shot {
    int frame;
    std::string path;
};

// Keys tapped on every period-th frame from the first on, outside the battle (through quotes,
// stories and prompts), for long unattended runs.
struct Tap {
    int first;
    int period;
    std::vector<int> codes;
};

struct GameOptions {
    std::string dataDir = ".";
    int frames = -1;
    std::vector<KeySpan> keys;
    std::vector<Shot> shots;
    bool reseed = false;
    uint32_t seed = 0;
    std::vector<Tap> taps;
    bool side1Cpu = false;           // the computer fights for side 1 too
    std::vector<int32_t> opponents;  // a run's opponents, in place of the select screen's order
    std::string sceneShotDir;        // a picture of every scene shortly after it starts
    std::vector<int32_t> cursors;    // where the select screen's cursors start, side 1 first
    int fightFrames = 0;             // side 1 wins a run's fight still going after this many frames
    bool oneRun = false;             // the run ends back at the title after a story or arcade run
};

// What the loop keeps of the scenes it has seen.
struct RunState {
    int32_t scene = -1;
    int sceneFrames = 0;
    bool runStarted = false;  // a story or arcade run has had its first pre-fight scene
    bool runOver = false;     // ... and has come back to the title
};

constexpr int SCENE_SHOT_DELAY = 40;
constexpr int SCENE_SHOT_REPEAT = 700;
constexpr int BATTLE_SHOT_DELAY = 240;

const char* SceneName(int32_t scene) {
    switch (scene) {
        case SCENE_BOOT:
            return "boot";
        case SCENE_TITLE:
            return "title";
        case SCENE_REPLAY_MENU:
            return "replay-menu";
        case SCENE_SELECT:
            return "select";
        case SCENE_PRE_FIGHT:
            return "pre-fight";
        case SCENE_BATTLE:
            return "battle";
        case SCENE_AFTER_MATCH:
            return "after-match";
        case SCENE_ENDING:
            return "ending";
        case SCENE_GALLERY:
            return "gallery";
        case SCENE_OPTIONS:
            return "options";
        case SCENE_EXTRAS:
            return "extras";
        default:
            return "scene";
    }
}

// "pim,pim,jem": roster slots by file code.
bool ParseFighterList(const std::string& text, std::vector<int32_t>* slots) {
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string code =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const int32_t slot = RosterSlotByCode(code.c_str());
        if (slot < 0) {
            std::fprintf(stderr, "quelvar-sim game: '%s' is no fighter\n", code.c_str());
            return false;
        }
        slots->push_back(slot);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return !slots->empty();
}

const char* FighterCode(int32_t slot) {
    const RosterEntry* entry = RosterEntryFor(slot);
    return entry != nullptr ? entry->code : "?";
}

bool RunMode(const GameState* game) {
    return game->gameMode == MODE_STORY || game->gameMode == MODE_ARCADE;
}

const char* ModeName(int32_t mode) {
    switch (mode) {
        case MODE_STORY:
            return "story";
        case MODE_ARCADE:
            return "arcade";
        case MODE_VERSUS:
            return "versus";
        default:
            return "other";
    }
}

// "run mode=arcade side1=pim order=kub,jem,...": a run's opponents as its first fight starts.
void PrintRun(const GameState* game) {
    std::printf("run mode=%s side1=%s order=", ModeName(game->gameMode),
                FighterCode(game->players[0].character));
    for (int i = 0; i < ROSTER_SIZE && game->opponentOrder[i] != ROSTER_SIZE; ++i) {
        std::printf(i == 0 ? "%s" : ",%s", FighterCode(game->opponentOrder[i]));
    }
    std::printf("\n");
}

// "fight mode=story number=3 p1=pim p2=kub stage=0 result=p1": one line per battle left. The
// number counts a run's fights from 1; results p1, p2, draw, none (left undecided) and cut
// (won for side 1 by the runner).
void PrintFight(const GameState* game, const char* result) {
    std::printf("fight mode=%s number=%d p1=%s p2=%s stage=%d result=%s\n", ModeName(game->gameMode),
                game->stageNumber + 1, FighterCode(game->players[0].character),
                FighterCode(game->players[1].character), game->stageId, result);
}

const char* BattleResult(const GameState* game) {
    if (game->sceneId != SCENE_AFTER_MATCH) return "none";
    switch (game->winnerSide) {
        case WINNER_P1:
            return "p1";
        case WINNER_P2:
            return "p2";
        case WINNER_DRAW:
            return "draw";
        default:
            return "none";
    }
}

// The runner ends a run's fight for side 1, as a battle won by side 1 ends.
void GiveFightToSide1(GameState* game, const char* result) {
    PrintFight(game, result);
    game->winnerSide = WINNER_P1;
    ChangeScene(game, SCENE_AFTER_MATCH, 1);
}

// Takes the place of the select screen's order: the run's opponents come from the list, in
// turn, up to the order's end marker.
void UseOpponents(const std::vector<int32_t>& opponents) {
    int next = 0;
    for (int32_t& entry : g_game.opponentOrder) {
        if (entry == ROSTER_SIZE) break;
        entry = opponents[next];
        next = (next + 1) % static_cast<int>(opponents.size());
    }
    g_game.players[1].character = g_game.opponentOrder[0];
    g_game.stageId = g_game.opponentOrder[0];
}

// Called before the first frame of every scene the run enters.
void EnterScene(const GameOptions& options, RunState* run) {
    const int32_t scene = g_game.sceneId;
    run->scene = scene;
    run->sceneFrames = 0;
    if (scene == SCENE_TITLE && run->runStarted && options.oneRun) {
        run->runOver = true;
        return;
    }
    if (scene == SCENE_SELECT || scene == SCENE_TITLE) run->runStarted = false;
    if (scene == SCENE_SELECT) {
        for (size_t side = 0; side < options.cursors.size(); ++side) {
            g_game.players[side].character = options.cursors[side];
        }
    }
    // A story or arcade run's first pre-fight scene follows the select screen's set-up.
    if (scene == SCENE_PRE_FIGHT && RunMode(&g_game) && !run->runStarted) {
        if (!options.opponents.empty()) UseOpponents(options.opponents);
        PrintRun(&g_game);
        run->runStarted = true;
    }
    if (scene == SCENE_BATTLE && options.side1Cpu) g_game.players[0].cpuControlled = 1;
}

bool Fail(const char* what, const std::string& value) {
    std::fprintf(stderr, "quelvar-sim game: bad %s '%s'\n", what, value.c_str());
    return false;
}

bool ParseGameOptions(const std::vector<std::string>& args, GameOptions* options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) {
            return Fail("option (missing its value)", flag);
        }
        const std::string& value = args[++i];
        if (flag == "--data") {
            options->dataDir = value;
        } else if (flag == "--frames") {
            if (!ParseInt(value, &options->frames) || options->frames < 0) {
                return Fail("frame count", value);
            }
        } else if (flag == "--press" || flag == "--hold") {
            KeySpan span;
            if (!ParseKeySpan(value, flag == "--hold", &span)) {
                return Fail(flag.c_str() + 2, value);
            }
            options->keys.push_back(span);
        } else if (flag == "--shot") {
            const size_t colon = value.find(':');
            Shot shot;
            if (colon == std::string::npos || !ParseInt(value.substr(0, colon), &shot.frame) ||
                shot.frame < 0 || colon + 1 >= value.size()) {
                return Fail("shot", value);
            }
            // Shots are named from where the tool was started, not from the data folder.
            shot.path = std::filesystem::absolute(value.substr(colon + 1)).string();
            options->shots.push_back(shot);
        } else if (flag == "--tap") {
            const size_t colon = value.find(':');
            const size_t second = colon == std::string::npos ? colon : value.find(':', colon + 1);
            Tap tap;
            if (second == std::string::npos || !ParseInt(value.substr(0, colon), &tap.first) ||
                tap.first < 0 || !ParseInt(value.substr(colon + 1, second - colon - 1), &tap.period) ||
                tap.period < 2 || !ParseKeyList(value.substr(second + 1), &tap.codes)) {
                return Fail("tap", value);
            }
            options->taps.push_back(tap);
        } else if (flag == "--cpu1") {
            if (value != "on" && value != "off") {
                return Fail("--cpu1 value (on or off)", value);
            }
            options->side1Cpu = value == "on";
        } else if (flag == "--opponents") {
            if (!ParseFighterList(value, &options->opponents)) {
                return Fail("opponents", value);
            }
        } else if (flag == "--pick") {
            if (!ParseFighterList(value, &options->cursors) || options->cursors.size() > 2) {
                return Fail("pick", value);
            }
        } else if (flag == "--one-run") {
            if (value != "on" && value != "off") {
                return Fail("--one-run value (on or off)", value);
            }
            options->oneRun = value == "on";
        } else if (flag == "--fight-frames") {
            if (!ParseInt(value, &options->fightFrames) || options->fightFrames < 0) {
                return Fail("fight frame count", value);
            }
        } else if (flag == "--scene-shots") {
            options->sceneShotDir = std::filesystem::absolute(value).string();
        } else if (flag == "--seed") {
            int seed = 0;
            if (!ParseInt(value, &seed)) {
                return Fail("seed", value);
            }
            options->reseed = true;
            options->seed = static_cast<uint32_t>(seed);
        } else {
            return Fail("option", flag);
        }
    }
    if (options->frames < 0) {
        return Fail("options", "--frames N is required");
    }
    return true;
}

}  // namespace

int RunGameMode(const std::vector<std::string>& args) {
    GameOptions options;
    if (!ParseGameOptions(args, &options)) {
        return 2;
    }
    if (chdir(options.dataDir.c_str()) != 0) {
        std::perror(("quelvar-sim game: " + options.dataDir).c_str());
        return 2;
    }
    if (ReportMissingGameData("quelvar-sim")) return 2;

    headless::Install();
    int frame = 0;
    // Keys scripted for a frame are down from that frame's message pump on; Escape, read at
    // the start of a frame, therefore ends the run one frame later.
    headless::SetFrameHook([&options, &frame](int) {
        headless::ReleaseAllKeys();
        for (const KeySpan& span : options.keys) {
            if (frame >= span.first && frame <= span.last) {
                for (int code : span.codes) {
                    headless::SetKeyDown(code, true);
                }
            }
        }
        if (g_game.sceneId == SCENE_BATTLE) return;
        for (const Tap& tap : options.taps) {
            if (frame < tap.first || (frame - tap.first) % tap.period != 0) continue;
            for (int code : tap.codes) headless::SetKeyDown(code, true);
        }
    });
    if (!options.sceneShotDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.sceneShotDir, ec);
    }

    GameInit(&g_game);
    if (options.reseed) {
        GameSeedRandom(options.seed);
    }
    bool shotsSaved = true;
    RunState run;
    int sceneShots = 0;
    while (frame < options.frames && g_game.exitStatus == EXIT_RUNNING && !run.runOver) {
        if (g_game.sceneId != run.scene) {
            EnterScene(options, &run);
            if (run.runOver) break;
        } else if (run.scene == SCENE_BATTLE && RunMode(&g_game) && options.fightFrames > 0 &&
                   run.sceneFrames >= options.fightFrames) {
            GiveFightToSide1(&g_game, "cut");
            continue;
        }
        const int32_t scene = run.scene;
        RunOneFrame(&g_game);
        const int sceneFrames = ++run.sceneFrames;
        if (scene == SCENE_BATTLE && g_game.sceneId != SCENE_BATTLE) {
            PrintFight(&g_game, BattleResult(&g_game));
        }
        const int firstShot = scene == SCENE_BATTLE ? BATTLE_SHOT_DELAY : SCENE_SHOT_DELAY;
        if (!options.sceneShotDir.empty() && sceneFrames >= firstShot &&
            (sceneFrames - firstShot) % SCENE_SHOT_REPEAT == 0 && g_game.sceneId == scene) {
            char name[64];
            std::snprintf(name, sizeof name, "/%03d-%s-%d.png", sceneShots++, SceneName(scene),
                          g_game.subState);
            if (!headless::SaveScreenshot(options.sceneShotDir + name, true)) shotsSaved = false;
        }
        for (const Shot& shot : options.shots) {
            if (shot.frame == frame && !headless::SaveScreenshot(shot.path, true)) {
                std::fprintf(stderr, "quelvar-sim game: could not write %s\n", shot.path.c_str());
                shotsSaved = false;
            }
        }
        ++frame;
    }
    GameShutdown(&g_game);
    headless::SetFrameHook(nullptr);
    std::printf("unlock titles=");
    for (uint8_t flag : g_game.unlock.titleItem) std::printf("%d", flag);
    std::printf(" fighters=");
    for (uint8_t flag : g_game.unlock.characterAvailable) std::printf("%d", flag);
    std::printf(" gallery=");
    for (uint8_t flag : g_game.unlock.gallery) std::printf("%d", flag);
    std::printf("\n");
    std::printf("exit=%d scene=%d frames=%d\n", g_game.exitStatus, g_game.sceneId, frame);

    return shotsSaved ? 0 : 1;
}

}  // namespace sim
