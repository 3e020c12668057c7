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

// "pim,pim,jem": roster slots by file code, each one with code of its own.
bool ParseOpponents(const std::string& text, std::vector<int32_t>* slots) {
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string code =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const int32_t slot = RosterSlotByCode(code.c_str());
        if (slot < 0 || !FighterHasCode(slot)) {
            std::fprintf(stderr, "quelvar-sim game: '%s' is no fighter that can fight\n", code.c_str());
            return false;
        }
        slots->push_back(slot);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return !slots->empty();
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
            if (!ParseOpponents(value, &options->opponents)) {
                return Fail("opponents", value);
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
    int32_t scene = -1;
    int sceneFrames = 0;
    int sceneShots = 0;
    bool runStarted = false;
    while (frame < options.frames && g_game.exitStatus == EXIT_RUNNING) {
        if (g_game.sceneId != scene) {
            scene = g_game.sceneId;
            sceneFrames = 0;
            if (scene == SCENE_SELECT || scene == SCENE_TITLE) runStarted = false;
            // A story or arcade run's first pre-fight scene follows the select screen's set-up.
            const bool runMode = g_game.gameMode == MODE_STORY || g_game.gameMode == MODE_ARCADE;
            if (scene == SCENE_PRE_FIGHT && runMode && !runStarted && !options.opponents.empty()) {
                UseOpponents(options.opponents);
            }
            if (scene == SCENE_PRE_FIGHT) runStarted = true;
            if (scene == SCENE_BATTLE && options.side1Cpu) g_game.players[0].cpuControlled = 1;
        }
        RunOneFrame(&g_game);
        ++sceneFrames;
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
