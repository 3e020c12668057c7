/*
 * Drives the real battle scene without a window or sound device, for tests. StartMatch installs
 * the headless platform and sets up g_game from a Match. It can hand roster slots to the test
 * fighter, and it registers a per-frame hook that calls the input script. RunFrames and the
 * RunUntil helpers then step RunOneFrame for as long as the scene is the battle and the exit
 * status is running. The file-local g_state holds the harness bookkeeping: StartMatch resets it
 * and EndMatch unwinds it, so calls go StartMatch, runs, then EndMatch.
 */
#include "support/battle_harness.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/game_state.h"
#include "app/random.h"
#include "battle/state_hash.h"
#include "support/test_fighter.h"

namespace harness {
namespace {

// Per-match bookkeeping: takenSlots holds the roster slot that each side's test fighter took, or
// -1, so EndMatch uninstalls only what StartMatch installed.
struct State {
    int32_t takenSlots[2] = {-1, -1};
    int framesRun = 0;
    // Zero-based index of the first frame that ended with EXIT_FATAL_CHECK; -1 until that happens.
    int fatalFrame = -1;
    std::function<void(int)> script;
    // The working directory from before StartMatch switched into the data folder; EndMatch
    // switches back to it.
    std::filesystem::path startDir;
};
State g_state;

// One image and one sound stand for every handle when no asset files are loaded.
void FillStandInHandles(BattleRecord* battle) {
    Bitmap24 bitmap;
    AllocBitmap24(&bitmap, 8, 8);
    // 8 x 8 pixels at three bytes each makes 192 bytes, all set to one value.
    for (int i = 0; i < 8 * 8 * 3; ++i) {
        bitmap.pixels[i] = 0x80;
    }
    const int image = CreateGraphFromBitmap(&bitmap, nullptr, "harness");
    DeleteBitmap24(&bitmap);
    WaveFormat format;
    // PCM, mono, 16-bit at 22050 Hz: blockAlign is 1 channel x 2 bytes, and avgBytesPerSec is
    // 22050 x 2 = 44100.
    format.formatTag = 1;
    format.channels = 1;
    format.samplesPerSec = 22050;
    format.bitsPerSample = 16;
    format.blockAlign = 2;
    format.avgBytesPerSec = 44100;
    const std::vector<int16_t> samples(220, 0);
    // 220 silent samples; the byte length is size() * 2 = 440 because each sample takes two bytes,
    // about 10 ms at 22050 Hz.
    const int sound = CreateSoundFromPCM(&format, samples.data(), samples.size() * 2, "harness");
    // Every image handle of the record, the stage and both fighters is set to the one image, and
    // every sound handle to the one sound.
    for (int32_t& h : battle->hudImages) h = image;
    for (int32_t& h : battle->effectImages) h = image;
    battle->stageImage = image;
    battle->stageOverlayImage = image;
    for (int32_t& h : battle->hudSounds) h = sound;
    for (int32_t& h : battle->effectSounds) h = sound;
    for (Fighter& f : battle->fighters) {
        for (int32_t& h : f.images) h = image;
        for (int32_t& h : f.voices) h = sound;
    }
}

}  // namespace

// Direction bits write only held[] and button bits write only pressed[], each entry as 1 or 0, so
// a mask overwrites all eight of these entries; other InputState fields keep their values.
void SetInputMask(Fighter* fighter, uint8_t mask) {
    InputState& in = fighter->input;
    in.held[KEY_UP] = (mask & INPUT_UP) ? 1 : 0;
    in.held[KEY_DOWN] = (mask & INPUT_DOWN) ? 1 : 0;
    in.held[KEY_BACK] = (mask & INPUT_BACK) ? 1 : 0;
    in.held[KEY_FORWARD] = (mask & INPUT_FORWARD) ? 1 : 0;
    in.pressed[KEY_A] = (mask & INPUT_A) ? 1 : 0;
    in.pressed[KEY_B] = (mask & INPUT_B) ? 1 : 0;
    in.pressed[KEY_C] = (mask & INPUT_C) ? 1 : 0;
    in.pressed[KEY_D] = (mask & INPUT_D) ? 1 : 0;
}

void ResetRecords(int32_t character1, int32_t character2) {
    g_battle = BattleRecord{};
    g_game = GameState{};
    const int32_t characters[2] = {character1, character2};
    for (int side = 0; side < 2; ++side) {
        PlayerSlot& slot = g_game.players[side];
        slot.playerIndex = static_cast<uint8_t>(side);
        slot.character = characters[side];
        slot.colour = static_cast<uint8_t>(side);
        Fighter& f = g_battle.fighters[side];
        f.slot = &slot;
        // Side 0's opponent is fighters[1] and side 1's is fighters[0]; both pointers point into
        // g_battle.
        f.opponent = &g_battle.fighters[1 - side];
        f.life = f.comboStartLife = f.lifeBar = 10000;
        f.guardGauge = 10000;
        f.koState = -1;
        f.x = side == 0 ? 6600 : 9600;
        f.y = STAGE_FLOOR;
        // Side 0 at x 6600 faces +1, toward side 1 at 9600, which faces -1.
        f.facing = f.opponentDir = side == 0 ? 1 : -1;
        f.neutral = 255;
        f.comboTimer = 255;
        f.tintKind = 1;
        f.motion.kind = MOTION_NONE;
        f.pushable = 1;
        f.drawPriority = 3;
        f.overlaySprite = -1;
        f.action.current = ACT_STAND;
        f.action.previous = ACT_STAND;
        f.backDefendTimer = f.backDefendFrames = f.backDefendHeld = 255;
        f.tapDefendGuard = 255;
        f.tapDefendStage = f.tapDefendTimer = f.tapDefendFrames = 255;
        for (NoticeSlot& notice : f.notices) {
            notice.id = 255;
        }
    }
    for (BattleObject& object : g_battle.objects) {
        object.owner = 255;
        object.imageFighter = 255;
    }
    g_battle.roundIntroClock = -1;
    g_battle.roundWinner = WINNER_NONE;
    g_battle.roundEndClock = 0xFFFF;
    g_battle.resultCode = RESULT_NONE;
}

// Gives the build's game folder only when its dat subfolder exists. Otherwise it gives an empty
// string, which StartMatch takes as running without asset files.
std::string GameDataDir() {
    const std::filesystem::path dir = std::filesystem::path(QUELVAR_BINARY_DIR) / "game";
    return std::filesystem::exists(dir / "dat") ? dir.string() : std::string();
}

void StartMatch(const Match& match) {
    headless::Install();
    DxLib_Init();
    g_state = State{};
    // Recorded before any directory switch, so EndMatch can restore it.
    g_state.startDir = std::filesystem::current_path();
    if (!match.dataDir.empty()) {
        std::filesystem::current_path(match.dataDir);
    }
    GameState& game = g_game;
    game.exitStatus = EXIT_RUNNING;
    game.musicEnabled = 1;
    game.soundEnabled = 1;
    game.fadeLevel = 0;
    SetDefaultSettings(&game);
    // Set after SetDefaultSettings, so side 0 uses PAD_DEVICE_1 and side 1 uses PAD_DEVICE_2
    // whatever the defaults held.
    game.settings.pads[0].device = PAD_DEVICE_1;
    game.settings.pads[1].device = PAD_DEVICE_2;
    game.lastFrameTime = static_cast<int32_t>(timeGetTime());
    for (int side = 0; side < 2; ++side) {
        // Test fighters are installed before PrepareBattleMatch, and each taken slot is remembered
        // for EndMatch.
        if (match.testFighter[side]) {
            testfighter::Install(match.character[side]);
            g_state.takenSlots[side] = match.character[side];
        }
    }
    PrepareBattleMatch(&game, &match);
    // Seeded after PrepareBattleMatch, so the generator state when the first frame runs depends
    // only on match.seed.
    GameSeedRandom(match.seed);
    // Without a data folder the handles are filled here, and the sub-state jumps to
    // BATTLE_MATCH_INIT.
    if (match.dataDir.empty()) {
        FillStandInHandles(&g_battle);
        game.subState = BATTLE_MATCH_INIT;
    }
    // The hook reads g_state.script each time it is called, so SetInputScript also works after
    // StartMatch; the script receives framesRun, the count of frames already run.
    headless::SetFrameHook([](int) {
        if (g_state.script) {
            g_state.script(g_state.framesRun);
        }
    });
}

// Undoes StartMatch: it uninstalls the taken slots, drops the frame hook, restores the directory
// and shuts the platform down; the script is cleared last.
void EndMatch() {
    for (int32_t slot : g_state.takenSlots) {
        if (slot >= 0) {
            testfighter::Uninstall(slot);
        }
    }
    headless::SetFrameHook(nullptr);
    std::filesystem::current_path(g_state.startDir);
    DxLib_End();
    g_state.script = nullptr;
}

void SetPad(int side, int padBits) {
    headless::SetPadBits(side == 0 ? PAD_DEVICE_1 : PAD_DEVICE_2, padBits);
}

// Each logical key goes through the side's configured keyMask and the results are ORed. For
// example, keys whose masks were 1 and 4 give pad bits 5; an empty list releases all pad bits.
void SetKeys(int side, std::initializer_list<int> keys) {
    int bits = 0;
    for (int key : keys) {
        bits |= static_cast<int>(g_game.settings.pads[side].keyMask[key]);
    }
    SetPad(side, bits);
}

void SetInputScript(std::function<void(int frame)> script) {
    g_state.script = std::move(script);
}

int RunFrames(int n) {
    int run = 0;
    // The scene and the status are checked before each frame, so a frame that leaves the battle or
    // changes the status ends the loop; framesRun keeps counting across calls.
    while (run < n && InBattle() && g_game.exitStatus == EXIT_RUNNING) {
        RunOneFrame(&g_game);
        ++run;
        ++g_state.framesRun;
        // Only the first fatal frame is kept. framesRun - 1 turns the count after the increment
        // into the index of the frame just run: the fifth frame run is recorded as 4.
        if (g_game.exitStatus == EXIT_FATAL_CHECK && g_state.fatalFrame < 0) {
            g_state.fatalFrame = g_state.framesRun - 1;
        }
    }
    return run;
}

// done() is checked only after a frame, so a condition that is already true still costs one frame.
// It returns -1 both when maxFrames pass and when RunFrames runs nothing because the battle or the
// running status ended.
int RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int run = 0; run < maxFrames;) {
        if (RunFrames(1) == 0) {
            return -1;
        }
        ++run;
        if (done()) {
            return run;
        }
    }
    return -1;
}

int RunUntilSubState(int32_t subState, int maxFrames) {
    return RunUntil([subState] { return SubState() == subState; }, maxFrames);
}

BattleRecord& Battle() {
    return g_battle;
}

Fighter& Side(int side) {
    return g_battle.fighters[side];
}

int32_t SubState() {
    return g_game.subState;
}

bool InBattle() {
    return g_game.sceneId == SCENE_BATTLE;
}

int32_t ExitStatus() {
    return g_game.exitStatus;
}

int FramesRun() {
    return g_state.framesRun;
}

int FatalCheckFrame() {
    return g_state.fatalFrame;
}

uint64_t StateHash() {
    return BattleStateHash(&g_game, &g_battle);
}

const uint16_t* Picture() {
    return headless::PresentedFrame();
}

const std::vector<headless::AudioEvent>& SoundLog() {
    return headless::AudioLog();
}

}  // namespace harness
