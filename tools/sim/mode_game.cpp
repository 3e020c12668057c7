// Mode "game": the whole game from the boot screen, with scripted keys and screenshots.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/random.h"
#include "platform/headless/headless.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {

struct Shot {
    int frame;
    std::string path;
};

struct GameOptions {
    std::string dataDir = ".";
    int frames = -1;
    std::vector<KeySpan> keys;
    std::vector<Shot> shots;
    bool reseed = false;
    uint32_t seed = 0;
};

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
    });

    GameInit(&g_game);
    if (options.reseed) {
        GameSeedRandom(options.seed);
    }
    bool shotsSaved = true;
    while (frame < options.frames && g_game.exitStatus == EXIT_RUNNING) {
        RunOneFrame(&g_game);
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
    std::printf("exit=%d scene=%d frames=%d\n", g_game.exitStatus, g_game.sceneId, frame);
    return shotsSaved ? 0 : 1;
}

}  // namespace sim
