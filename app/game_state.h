// The game-wide record and the records it holds: one instance, g_game, lives for the whole run.
#pragma once

#include <cstdint>

#include "app/fatal_check.h"
#include "app/roster_slots.h"
#include "battle/replay_record.h"

enum SceneId : int32_t {
    SCENE_BOOT = 0,
    SCENE_TITLE = 3,
    SCENE_REPLAY_MENU = 4,
    SCENE_SELECT = 5,
    SCENE_PRE_FIGHT = 6,
    SCENE_BATTLE = 7,
    SCENE_AFTER_MATCH = 8,
    SCENE_ENDING = 9,
    SCENE_GALLERY = 10,
    SCENE_OPTIONS = 11,
    SCENE_EXTRAS = 12,
};
constexpr int SCENE_ID_COUNT = 13;

enum ExitStatus : int32_t {
    EXIT_RUNNING = 0,
    EXIT_INIT_FAILED = 1,
    EXIT_SYSTEM_ERROR = 2,
    EXIT_FATAL_CHECK = 3,
    EXIT_FORCED = 4,
    EXIT_NORMAL = 5,
};

enum GameMode : int32_t {
    MODE_STORY = 0,
    MODE_ARCADE = 1,
    MODE_VERSUS = 2,
    MODE_TRAINING = 3,
    MODE_REPLAY = 4,
};

// Logical keys: indices of PlayerSlot's flags and of PadConfig::keyMask.
enum LogicalKey : int {
    KEY_UP = 0,
    KEY_DOWN = 1,
    KEY_LEFT = 2,
    KEY_RIGHT = 3,
    KEY_A = 4,
    KEY_B = 5,
    KEY_C = 6,
    KEY_D = 7,
    KEY_EXTRA1 = 8,
    KEY_EXTRA2 = 9,
    KEY_EXTRA3 = 10,
    KEY_EXTRA4 = 11,
    KEY_START = 12,
    KEY_EXTRA5 = 13,
};
constexpr int PAD_KEY_COUNT = 14;    // keys a PlayerSlot reports
constexpr int INPUT_KEY_COUNT = 18;  // with the fighters' derived keys 14 to 17

constexpr int32_t PAD_DEVICE_1 = 1;
constexpr int32_t PAD_DEVICE_2 = 2;
constexpr int32_t PAD_DEVICE_3 = 3;
constexpr int32_t PAD_DEVICE_4 = 4;
constexpr int32_t PAD_DEVICE_KEYBOARD = 0x1000;

constexpr uint8_t COLOUR_NONE = 255;

struct UnlockFlags {  // 38 bytes in the settings file
    uint8_t titleItem[10];
    uint8_t characterAvailable[ROSTER_SIZE];
    uint8_t gallery[ROSTER_SIZE];
};

struct PadConfig {  // 60 bytes in the settings file
    int32_t device;
    uint32_t keyMask[PAD_KEY_COUNT];
};

struct SettingsBlock {  // 128 bytes in the settings file
    uint8_t cpuLevel;
    uint8_t roundsToWinMinusOne;
    uint8_t battleVoices;
    uint8_t storyVoices;
    uint8_t announcerSet;
    uint8_t zero[3];
    PadConfig pads[2];
};

constexpr int UNLOCK_FLAGS_SIZE = 38;
constexpr int SETTINGS_BLOCK_SIZE = 128;
constexpr int SETTINGS_FILE_SIZE = UNLOCK_FLAGS_SIZE + SETTINGS_BLOCK_SIZE;

struct PlayerSlot {
    uint8_t playerIndex;  // 0 side 1, 1 side 2
    uint8_t held[INPUT_KEY_COUNT];
    uint8_t prevHeld[INPUT_KEY_COUNT];
    uint8_t pressed[PAD_KEY_COUNT];
    uint8_t cpuControlled;
    uint8_t colour;     // 0..3 by button, 4 and 5 hidden, 255 none
    int32_t character;  // roster slot 0..13
};

struct GameState {
    int32_t exitStatus;
    int32_t frameCount;
    int32_t lastFrameTime;
    int32_t framesPerSecond;
    int32_t fpsFrameMark;
    int32_t fpsTimeMark;
    int32_t fadeLevel;
    int32_t musicEnabled;
    int32_t soundEnabled;
    int32_t sceneId;
    int32_t subState;
    int32_t subCounter;
    uint8_t fnKeyHeld[12];
    uint8_t fnKeyPrev[12];
    uint8_t fnKeyPressed[12];
    UnlockFlags unlock;
    int32_t gameMode;
    uint8_t stageNumber;
    int32_t opponentOrder[ROSTER_SIZE];  // 14 marks the end
    int32_t stageId;
    uint8_t winnerSide;
    uint8_t replayRecordSlot;
    uint8_t replayPlaySlot;
    uint16_t replayFrame;
    ReplayRecord replay;
    SettingsBlock settings;
    PlayerSlot players[2];
    uint8_t settingsLoaded;
};

extern GameState g_game;

// Frame and scene switch.
int WinMain();
// The process's exit code after a run: the exit status for a failed start-up, a failed check or
// a lost window (1 to 3), so a launcher or script sees the failure; 0 for Escape and the exit item.
int ProcessExitCode(int32_t exitStatus);
void GameInit(GameState* game);
void GameMainLoop(GameState* game);
void GameShutdown(GameState* game);
void RunOneFrame(GameState* game);  // one pass of the main loop (tools and tests step frames with it)
void ChangeScene(GameState* game, int32_t sceneId, int32_t stopMusic);
void DrawFadeOverlay(GameState* game);
void PollFunctionKeys(GameState* game);
void PollPads(GameState* game);

// Settings file and exit log.
void LoadSettingsFile(GameState* game);
void SetDefaultSettings(GameState* game);
// Writes the 166-byte settings file. One that cannot be written fails the check, and stderr tells
// the player what is lost, what the file holds now and what to do; false then.
bool SaveSettingsFile(const GameState* game);
// Said at start-up, so a player knows before playing: what shut-down will not be able to write
// (the settings file, the exit log), with what to do about it. Writes nothing.
void TellIfSettingsCannotBeSaved(const GameState* game);
void TellIfExitLogCannotBeWritten();

// The scene functions, one per scene id. A scene without code draws nothing.
using SceneFunction = void (*)(GameState* game);
SceneFunction SceneFunctionFor(int32_t sceneId);
