// The battle's records: the fighter of each side, its sub-records, the projectile pool, the
// effect ring and the battle scene's own record. One global instance, g_battle, is zero at
// start-up and never cleared as a whole: the battle's set-up steps set what they read.
#pragma once

#include <cstdint>

#include "app/game_state.h"

// ---- actions and events ------------------------------------------------------------------
enum ActionId : int32_t {
    // 0 also means "no request": TakeRequest ignores a zero requestA or requestB.
    ACT_NONE = 0,
    ACT_INTRO = 1,
    // Requesting ACT_STAND or ACT_CROUCH while off STAGE_FLOOR or airborne trips FatalCheck, but
    // the request is still stored.
    ACT_STAND = 2,
    ACT_TURN = 3,
    ACT_WALK_FORWARD = 4,
    ACT_WALK_BACK = 5,
    ACT_CROUCH_DOWN = 6,
    ACT_CROUCH = 7,
    ACT_STAND_UP = 8,
    ACT_CROUCH_TURN = 9,
    ACT_JUMP_START_UP = 10,
    ACT_JUMP_START_FORWARD = 11,
    ACT_JUMP_START_BACK = 12,
    ACT_AIR_JUMP_UP = 13,
    ACT_AIR_JUMP_FORWARD = 14,
    ACT_AIR_JUMP_BACK = 15,
    ACT_LAUNCH_16 = 16,
    ACT_LAUNCH_BURST = 17,
    ACT_JUMP_LAUNCH = 18,
    ACT_AIRBORNE = 19,
    ACT_LAND = 20,
    ACT_DASH = 21,
    ACT_DASH_STOP = 22,
    ACT_BACKDASH = 23,
    ACT_AIR_DASH_FORWARD = 24,
    ACT_AIR_DASH_BACK = 25,
    ACT_AIR_DASH_FALL = 26,
    ACT_BACK_DEFEND_STAND_START = 27,
    ACT_BACK_DEFEND_STAND = 28,
    ACT_BACK_DEFEND_CROUCH_START = 29,
    ACT_BACK_DEFEND_CROUCH = 30,
    ACT_BACK_DEFEND_AIR_START = 31,
    ACT_BACK_DEFEND_AIR = 32,
    ACT_TAP_DEFEND_STAND = 33,
    ACT_TAP_DEFEND_CROUCH = 34,
    ACT_TAP_DEFEND_AIR = 35,
    ACT_GAUGE_GUARD_STAND = 36,
    ACT_GAUGE_GUARD_STAND_STUN = 37,
    ACT_GAUGE_GUARD_CROUCH = 38,
    ACT_GAUGE_GUARD_CROUCH_STUN = 39,
    ACT_GAUGE_GUARD_AIR = 40,
    ACT_GAUGE_GUARD_AIR_STUN = 41,
    ACT_GUARD_POINT = 42,
    ACT_GUARD_POINT_PARRY = 43,
    ACT_GUARD_POINT_AIR = 44,
    ACT_GUARD_POINT_AIR_PARRY = 45,
    ACT_EVADE_FORWARD = 46,
    ACT_EVADE_BACK = 47,
    ACT_EVADE_AIR = 48,
    ACT_GUARD_CANCEL_FORWARD = 49,
    ACT_GUARD_CANCEL_BACK = 50,
    ACT_GUARD_CANCEL_AIR = 51,
    ACT_GUARD_STAND = 52,
    ACT_GUARD_STAND_STUN = 53,
    ACT_GUARD_CROUCH = 54,
    ACT_GUARD_CROUCH_STUN = 55,
    ACT_GUARD_AIR = 56,
    ACT_GUARD_AIR_STUN = 57,
    ACT_HIT_STUN = 58,
    ACT_LAUNCHED = 59,
    ACT_LAUNCHED_TECH_A = 60,
    ACT_LAUNCHED_TECH_B = 61,
    ACT_LAUNCHED_RECOVER_FORWARD = 62,
    ACT_LAUNCHED_RECOVER_BACK = 63,
    ACT_LAUNCHED_RECOVER_UP = 64,
    ACT_LAUNCHED_RECOVER_NEUTRAL = 65,
    ACT_KNOCKDOWN = 66,
    ACT_AIR_RECOVER_UP = 67,
    ACT_AIR_RECOVER_FORWARD = 68,
    ACT_AIR_RECOVER_BACK = 69,
    ACT_AIR_RECOVER_NEUTRAL = 70,
    ACT_TECH_A = 71,
    ACT_TECH_B = 72,
    ACT_THROWN = 73,
    ACT_THROW_ESCAPE = 74,
    ACT_STAND_A = 75,
    ACT_STAND_B = 76,
    ACT_STAND_C = 77,
    ACT_STAND_C_DIR = 78,
    ACT_CROUCH_A = 79,
    ACT_CROUCH_B = 80,
    ACT_CROUCH_C = 81,
    ACT_AIR_A = 82,
    ACT_AIR_B = 83,
    ACT_AIR_C = 84,
    ACT_AIR_C_DIR = 85,
    ACT_DASH_A = 86,
    ACT_DASH_B = 87,
    ACT_DASH_C = 88,
    ACT_COMMAND_NORMAL_1 = 89,
    ACT_COMMAND_NORMAL_2 = 90,
    ACT_COMMAND_NORMAL_3 = 91,
    ACT_COMMAND_NORMAL_4 = 92,
    ACT_THROW = 93,
    ACT_AIR_THROW = 94,
    ACT_SPECIAL1_LIGHT = 95,
    ACT_SPECIAL1_LIGHT_AIR = 96,
    ACT_SPECIAL1_HEAVY = 97,
    ACT_SPECIAL1_HEAVY_AIR = 98,
    ACT_SPECIAL1_GAUGE = 99,
    ACT_SPECIAL1_GAUGE_AIR = 100,
    ACT_SPECIAL2_LIGHT = 101,
    ACT_SPECIAL2_LIGHT_AIR = 102,
    ACT_SPECIAL2_HEAVY = 103,
    ACT_SPECIAL2_HEAVY_AIR = 104,
    ACT_SPECIAL2_GAUGE = 105,
    ACT_SPECIAL2_GAUGE_AIR = 106,
    ACT_SPECIAL3_LIGHT = 107,
    ACT_SPECIAL3_LIGHT_AIR = 108,
    ACT_SPECIAL3_HEAVY = 109,
    ACT_SPECIAL3_HEAVY_AIR = 110,
    ACT_SPECIAL3_GAUGE = 111,
    ACT_SPECIAL3_GAUGE_AIR = 112,
    ACT_SUPER = 113,
    ACT_SUPER_AIR = 114,
    ACT_BURST = 115,
    ACT_BURST_AIR = 116,
    ACT_D_SPECIAL = 117,
    ACT_D_SPECIAL_FOLLOW = 118,
    ACT_WIN_POSE = 119,
};
// RequestAction, RequestActionB and SetAction drop an id outside 0 to 119 after a FatalCheck, and
// a pending request found outside that range is cleared.
constexpr int32_t ACTION_ID_LIMIT = 120;  // action ids are below this

// DeliverEvent passes these, with a flag byte, to the fighter's event hook.
enum EventId : int32_t {
    EVT_BACK_DEFEND_STAND = 2,
    EVT_BACK_DEFEND_CROUCH = 3,
    EVT_BACK_DEFEND_AIR = 4,
    EVT_TAP_DEFEND_STAND = 5,
    EVT_TAP_DEFEND_CROUCH = 6,
    EVT_TAP_DEFEND_AIR = 7,
    EVT_GAUGE_GUARD_STAND = 8,
    EVT_GAUGE_GUARD_CROUCH = 9,
    EVT_GAUGE_GUARD_AIR = 10,
    EVT_GUARD_POINT = 11,
    EVT_GUARD_POINT_AIR = 12,
    EVT_GUARD_STAND = 13,
    EVT_GUARD_CROUCH = 14,
    EVT_GUARD_AIR = 15,
    EVT_HIT_0 = 16,  // 16..21: ground hit kinds 8..13
    // Both ranges follow event = reaction kind + 8: ground kind 10 is event 18, and launch kind 30
    // is EVT_LAUNCH_16 (38).
    EVT_HIT_5 = 21,
    EVT_LAUNCH_0 = 22,  // 22..38: launch kinds 14..30
    EVT_LAUNCH_16 = 38,
    EVT_THROW = 39,
    EVT_AIR_THROW = 40,
    EVT_THROW_CLASH = 41,
    EVT_GRAB_44 = 44,
    EVT_GRAB_45 = 45,
    EVT_GRAB_46 = 46,
    EVT_GRAB_47 = 47,
    EVT_GRAB_48 = 48,
    EVT_GRAB_49 = 49,
    EVT_GRAB_50 = 50,
    EVT_GRAB_51 = 51,
};

// ---- input ---------------------------------------------------------------------------------
// Derived keys of a fighter's input, after the 14 pad keys of app/game_state.h.
enum DerivedKey : int {
    KEY_FORWARD = 14,
    KEY_BACK = 15,
    KEY_NEUTRAL = 16,
    KEY_BC = 17,
};

struct InputState {
    uint8_t held[INPUT_KEY_COUNT];
    uint8_t prevHeld[INPUT_KEY_COUNT];
    uint8_t pressed[INPUT_KEY_COUNT];
    uint8_t pressBuffer[INPUT_KEY_COUNT];  // a press sets 4; seen with 3, 2, 1
};

// ---- commands and cancel windows ----------------------------------------------------------
enum InputMaskBit : uint8_t {
    // Direction bits fill the low nibble and buttons A to D the high nibble, so down-forward is
    // 0x02 | 0x08 = 0x0A.
    INPUT_UP = 0x01,
    INPUT_DOWN = 0x02,
    INPUT_BACK = 0x04,
    INPUT_FORWARD = 0x08,
    INPUT_A = 0x10,
    INPUT_B = 0x20,
    INPUT_C = 0x40,
    INPUT_D = 0x80,
};

// Fighter.commands holds one CommandRecognizer for each of these.
constexpr int COMMAND_COUNT = 54;
constexpr int COMMAND_STEP_COUNT = 9;

struct CommandStep {
    uint8_t mask;  // direction bits that must be held exactly; 0xFF unused step
    uint8_t last;  // 1 on the final step
};

struct CommandSequence {
    CommandStep steps[COMMAND_STEP_COUNT];
    uint8_t buttons;
    uint8_t readyFrames;
};

struct CommandRecognizer {
    uint8_t step;
    uint8_t stepTimer;
    uint8_t waitButtons;
    uint8_t ready;
};

enum CommandSlot : int32_t {
    CMD_MOVE = 0,
    CMD_JUMP = 1,
    CMD_A = 2,
    CMD_B = 3,
    CMD_C = 4,
    CMD_CROUCH_A = 5,
    CMD_CROUCH_B = 6,
    CMD_CROUCH_C = 7,
    CMD_EXTRA_1 = 8,
    CMD_EXTRA_2 = 9,
    CMD_EXTRA_3 = 10,
    CMD_EXTRA_4 = 11,
    CMD_DASH_A = 12,
    CMD_DASH_B = 13,
    CMD_DASH_C = 14,
    CMD_D_SPECIAL = 15,
    CMD_SPECIAL = 16,
    CMD_GAUGE_SPECIAL = 17,
    CMD_SUPER = 18,
    CMD_BURST = 19,
    CMD_FOLLOW_UP = 20,
};
// One more than CMD_FOLLOW_UP, so CancelWindow and AttackBlock.hitCancel hold one byte per
// CommandSlot.
constexpr int CANCEL_SLOT_COUNT = 21;

struct CancelWindow {
    uint8_t slots[CANCEL_SLOT_COUNT];  // 0 closed, 1..254 open frames, 255 undeclared
};

// Bit flags, combined in CommandProposal.flags.
enum CommandFlag : int32_t {
    CMDF_TAKE = 0x01,
    CMDF_CLEAR_CARRIED = 0x02,
    CMDF_CARRY_MOTION = 0x04,
    CMDF_FACE_OPPONENT = 0x08,
    CMDF_KEEP_WINDOW = 0x10,
};

struct CommandProposal {
    int32_t actionA;
    int32_t actionB;
    int32_t flags;
};

// ---- actions ---------------------------------------------------------------------------------
constexpr int ACTION_LOCAL_COUNT = 9;

// RequestAction and RequestActionB each clear the other request, and StartRequestedAction trips
// FatalCheck if both are set. Taking a request moves it into current, zeroes it, and resets step,
// tick, locals and the attack declaration. SetAction switches current at once, with no hook, and
// leaves the attack declaration as it was.
struct ActionBlock {
    int32_t requestA;
    int32_t requestB;
    int32_t current;
    int32_t previous;
    // Zeroed when request A starts and kept when request B starts.
    int32_t variant;
    int32_t step;
    int32_t tick;
    int32_t locals[ACTION_LOCAL_COUNT];
};

// ---- motion ------------------------------------------------------------------------------------
enum MotionKind : int32_t {
    MOTION_UNSET = 0,
    MOTION_STOP = 1,
    MOTION_STEP = 2,
    MOTION_STEPS = 3,
    MOTION_BALLISTIC = 4,
    MOTION_SLIDE = 5,
    MOTION_DECAY = 6,
    MOTION_DASH_FALL = 7,
    MOTION_PLACE = 8,
    MOTION_PLACE_OPPONENT = 9,
    MOTION_DECAY_PUSH = 10,
    MOTION_BALLISTIC_PUSH = 11,
    MOTION_NONE = 12,
};

struct MotionRecord {
    int16_t dx;
    int16_t dy;
    int16_t param;
    int16_t accel;
    int32_t progress;
    int32_t kind;
};

// The horizontal play area spans 15000 units, 500 to 15499 inclusive.
constexpr int16_t STAGE_LEFT = 500;
constexpr int16_t STAGE_RIGHT = 15499;
// The floor is one exact y: CheckRequest counts any other y as off the ground. STAGE_CEILING lies
// 30399 units from it, toward negative y.
constexpr int16_t STAGE_FLOOR = 7599;
constexpr int16_t STAGE_CEILING = -22800;
constexpr int16_t FIGHTER_MAX_DISTANCE = 6000;

// ---- attack and defence --------------------------------------------------------------------
enum AttackFlag : int32_t {
    // The three guard bits have the same values as GUARDF_STAND, GUARDF_CROUCH and GUARDF_AIR.
    ATTACKF_GUARD_STAND = 0x01,
    ATTACKF_GUARD_CROUCH = 0x02,
    ATTACKF_GUARD_AIR = 0x04,
    ATTACKF_PIERCE = 0x20,
    ATTACKF_UNGUARDABLE = 0x40,
    ATTACKF_NO_REACTION = 0x80,
    ATTACKF_AUTO_HIT = 0x100,
    ATTACKF_NO_KO = 0x200,
};

enum GuardFlag : uint32_t {
    GUARDF_STAND = 0x01,
    GUARDF_CROUCH = 0x02,
    GUARDF_AIR = 0x04,
    GUARDF_CANCEL = 0x08,
    GUARDF_POINT = 0x10,
    GUARDF_NO_GUARD = 0x40,
    GUARDF_ARMOR = 0x80,
};

// One reaction of the defender. `length` is the reaction's recovery class as the reaction
// actions read it (2 for ground hit kinds; for launches 2 air recovery and tech, 3 tech only,
// 4 and more none).
struct ReactionRecord {
    uint32_t kind;  // 8..30; 1 none; 0 undeclared
    // 255 in an undeclared reaction and 0 in the "none" reaction DeclareAttack sets.
    uint8_t knockX;
    uint8_t knockY;
    uint32_t length;
};

// An action start marks it undeclared: flags and hits 255, damage 0xFFFF, and every reaction but
// bounce set to {0, 255, 255, 0}.
struct AttackBlock {
    int32_t flags;  // 255 undeclared, 0 no attack
    int32_t attackClass;
    // 255 until an attack is declared.
    uint8_t hits;
    uint16_t damage;
    // Kept across action starts. Spark kinds 13, 14 and 15 each accept two of levels 1 to 6; any
    // other level, 0 included, passes SetAttack's check with every spark.
    uint8_t hitLevel;
    ReactionRecord standing;
    ReactionRecord crouching;
    ReactionRecord air;
    // Kept across action starts; DeclareAttack resets it to none, {1, 0, 0, 1}, as it does
    // counterHit.
    ReactionRecord bounce;
    ReactionRecord counterHit;
    int32_t hitstopKind;
    int32_t sparkKind;
    int32_t tintKind;
    // Every slot is 255 after an action start.
    uint8_t hitCancel[CANCEL_SLOT_COUNT];
    // 0 after an action start and 1 once DeclareAttack runs.
    int32_t onHitEvent;
};

// ---- sprites, notices, afterimages ------------------------------------------------------------
struct NoticeSlot {
    uint8_t age;  // 0 free
    int32_t id;   // 0..9, 255 none
};
constexpr int NOTICE_SLOT_COUNT = 5;

// A cleared entry is {0, 0, 0, -1, 0}, and kind 0 marks it empty; entry 0 is the newest.
struct AfterimageEntry {
    int16_t x;
    int16_t y;
    int8_t facing;
    int32_t sprite;  // -1 none
    int32_t kind;
};
// Each unfrozen frame shifts entries 0 to 20 down one place and drops entry 21.
constexpr int AFTERIMAGE_COUNT = 22;

// LoadFighterAssets refuses a roster entry whose imageCount is not 1 to FIGHTER_MAX_IMAGES or
// whose voiceCount exceeds FIGHTER_MAX_VOICES.
constexpr int FIGHTER_MAX_IMAGES = 400;
constexpr int FIGHTER_MAX_VOICES = 100;
constexpr int CHAR_VAR_COUNT = 13;

// ---- the fighter ----------------------------------------------------------------------------------
struct Fighter {
    // LoadFighterAssets does not read this; it takes the side from the fighter's place in
    // BattleRecord.fighters.
    PlayerSlot* slot;
    Fighter* opponent;
    InputState input;
    uint16_t life;
    uint16_t guardGauge;
    uint16_t superGauge;
    uint8_t roundsWon;
    int8_t koState;  // -1 alive, 1 knocked out
    int16_t x;
    int16_t y;
    int8_t opponentDir;
    int8_t facing;
    uint8_t turnRequest;
    uint8_t stocks[4];
    uint16_t gaugeLock;
    uint8_t neutral;
    uint8_t comboCount;
    uint8_t comboTimer;
    uint16_t comboStartLife;
    uint16_t lifeBar;
    uint8_t bounced;
    uint8_t chipHits;
    uint8_t guardHits;
    uint8_t jitter;
    int32_t tintKind;
    int32_t tintTimer;
    // 0 means off. While afterimageFrames is 255 the trail runs on; any other count drops by one
    // each unfrozen frame before recording, and at 0 the trail switches off and the count resets
    // to 255, so SetAfterimage(kind, 3) records two entries.
    int32_t afterimageKind;
    uint8_t afterimageFrames;
    AfterimageEntry afterimages[AFTERIMAGE_COUNT];
    int32_t pressLevel;
    CommandRecognizer commands[COMMAND_COUNT];
    ActionBlock action;
    // knockbackX through reactionWork are zeroed when request A starts and kept when request B
    // starts.
    int32_t knockbackX;
    int32_t knockbackY;
    int32_t reactionFrames;
    int32_t reactionWork[2];
    uint8_t windowFreeze;
    uint8_t windowFreezePending;
    // RecordAfterimages skips a fighter while hitstop is above 0 and freezeExempt is 0.
    uint8_t hitstop;
    uint8_t hitstopPending;
    uint8_t objectFreeze;
    uint8_t objectFreezePending;
    uint8_t freezeExempt;
    uint8_t freezeExemptPending;
    int32_t cutInKind;
    int32_t cutInTimer;
    CancelWindow cancelWindow;
    MotionRecord motion;
    MotionRecord carriedMotion;
    MotionRecord heldMotion;
    // CheckRequest takes airborne == 1, like any y other than STAGE_FLOOR, as off the ground.
    uint8_t airborne;
    uint8_t crouching;
    uint8_t pushable;
    AttackBlock attack;
    int16_t throwRangeX;
    int16_t throwRangeY;
    int32_t throwEvent;
    // SetDefense only raises these three timers or replaces 0xFFFF (undeclared): declaring 10 and
    // then 4 leaves 10.
    uint16_t strikeInvuln;
    uint16_t throwInvuln;
    uint16_t airThrowInvuln;
    // SetDefense overwrites counterHitState, guardFlags and tapDefendEnable on every call.
    int16_t counterHitState;
    uint32_t guardFlags;
    uint8_t tapDefendEnable;
    uint8_t backDefendDone;
    uint8_t backDefendTimer;
    uint8_t backDefendFrames;
    uint8_t backDefendHeld;
    uint8_t tapDefendDone;
    int32_t tapDefendGuard;
    int32_t tapDefendKind;
    uint8_t tapDefendStage;
    uint8_t tapDefendTimer;
    uint8_t tapDefendFrames;
    uint8_t charVars[CHAR_VAR_COUNT];
    NoticeSlot notices[NOTICE_SLOT_COUNT];
    uint8_t cameraFocus;
    // RecordAfterimages copies this, with x, y and facing, into the newest afterimage entry.
    int32_t sprite;
    int32_t drawPriority;
    int32_t overlaySprite;
    int16_t overlayDx;
    int16_t overlayDy;
    int32_t overlayBlend;
    uint8_t overlayBlendValue;
    uint16_t frameBox;
    // Set to -1 before loading, then filled from the fighter's archive in its side's palette.
    int32_t images[FIGHTER_MAX_IMAGES];
    int32_t voiceRequestPriority;
    int32_t voiceRequest;
    int32_t voicePlayingPriority;
    int32_t voicePlaying;
    // Set to -1 before loading, then filled with the roster entry's voiceCount sounds.
    int32_t voices[FIGHTER_MAX_VOICES];
};

// ---- projectiles ----------------------------------------------------------------------------------
enum ObjectFlag : uint32_t {
    OBJF_NO_TRADE = 0x02,
    OBJF_NOT_REFLECTABLE = 0x04,
    OBJF_REFLECTS = 0x08,
};

constexpr int OBJECT_POOL_SIZE = 100;
constexpr int OBJECT_LOCAL_COUNT = 5;

struct BattleObject {
    uint8_t owner;   // side index, 255 free
    int32_t action;  // 0 free, 1 released
    uint8_t exemptFrames;
    AttackBlock attack;
    uint32_t flags;
    int16_t x;
    int16_t y;
    int8_t dir;
    uint8_t imageFighter;  // side index, 255 free
    int32_t sprite;
    uint8_t layer;
    uint8_t shadow;
    int32_t blendMode;
    uint8_t blendValue;
    int16_t scalePercent;
    uint16_t frameBox;  // 0xFFFF none
    int32_t locals[OBJECT_LOCAL_COUNT];
};

// ---- effects --------------------------------------------------------------------------------------
constexpr int EFFECT_RING_SIZE = 200;
constexpr int EFFECT_KIND_COUNT = 84;

struct EffectSlot {
    int32_t kind;  // 0 free, 1..84
    int8_t dir;
    int16_t x;
    int16_t y;
    int16_t age;
    int32_t work[5];
};

// ---- the battle scene -------------------------------------------------------------------------------
enum BattleSubState : int32_t {
    BATTLE_LOAD = 0,
    BATTLE_MATCH_INIT = 1,
    BATTLE_ROUND_INIT = 2,
    BATTLE_INTRO = 3,
    BATTLE_FIGHT = 4,
    BATTLE_ROUND_OUT = 5,
    BATTLE_PAUSE = 6,
    BATTLE_MATCH_END = 7,
};

enum BattleResult : uint8_t {
    RESULT_DECIDED = 0,
    RESULT_TO_SELECT = 1,
    RESULT_TO_TITLE = 2,
    RESULT_REPLAY_END = 3,
    RESULT_NONE = 255,
};

enum RoundWinner : uint8_t {
    WINNER_P1 = 0,
    WINNER_P2 = 1,
    WINNER_DRAW = 2,
    WINNER_NONE = 255,
};

// Cue c is loaded into hudSounds[2 + c] from archive entry 2 + 12c + set, so ANN_KO in set 3 comes
// from entry 2 + 84 + 3 = 89.
enum AnnouncerCue : int32_t {
    ANN_ROUND_1 = 0,  // 0..4: by rounds won in all
    ANN_STANDBY = 5,
    ANN_START = 6,
    ANN_KO = 7,
    ANN_DOUBLE_KO = 8,
    ANN_PERFECT = 9,
};

enum BattleSound : int32_t {
    SE_THROW = 21,
    SE_THROW_CLASH = 22,
    SE_TIMED_GUARD = 32,
    SE_PARRY = 33,
    SE_GUARD_POINT = 36,
    SE_GUARD = 37,  // 37..40
    SE_HIT = 41,    // 41..53
    SE_CLASH = 54,
};
// soundPlayed has one entry per sound id below this.
constexpr int BATTLE_SOUND_COUNT = 61;

enum TrainingRow : int32_t {
    TRAIN_LIFE = 0,
    TRAIN_GAUGE = 1,
    TRAIN_CPU = 2,
    TRAIN_RECOVERY = 3,
    TRAIN_REVERSAL = 4,
    TRAIN_AUTO_GUARD = 5,
    TRAIN_STANCE = 6,
    TRAIN_DAMAGE = 7,
    TRAIN_INPUT = 8,
    TRAIN_TO_SELECT = 9,
    TRAIN_TO_TITLE = 10,
};
// Equal to TRAIN_TO_SELECT, so only rows 0 to 8 have an entry in BattleRecord.training.
constexpr int TRAINING_VALUE_COUNT = 9;
constexpr int INPUT_HISTORY_LENGTH = 20;

constexpr int HUD_IMAGE_COUNT = 162;
// Two fixed sounds in slots 0 and 1, plus the ten announcer cues in slots 2 to 11.
constexpr int HUD_SOUND_COUNT = 12;
constexpr int EFFECT_IMAGE_COUNT = 144;
constexpr int EFFECT_SOUND_COUNT = 183;

struct BattleRecord {
    int16_t roundIntroClock;  // -1 idle, 0..275
    uint8_t roundWinner;
    uint16_t roundEndClock;  // 0xFFFF undecided
    uint8_t resultCode;
    int32_t hudImages[HUD_IMAGE_COUNT];
    // Slots 2 to 11 stay -1 when the announcer set is out of range.
    int32_t hudSounds[HUD_SOUND_COUNT];
    int32_t effectImages[EFFECT_IMAGE_COUNT];
    int32_t effectSounds[EFFECT_SOUND_COUNT];
    uint8_t soundPlayed[BATTLE_SOUND_COUNT];
    int16_t cameraX;
    int16_t cameraY;
    int8_t shakeX;
    int8_t shakeY;
    // -1 when the stage id is outside the stage count.
    int32_t stageImage;
    // Always archive entry 14 of the stage pictures, whatever the stage.
    int32_t stageOverlayImage;
    EffectSlot effects[EFFECT_RING_SIZE];
    BattleObject objects[OBJECT_POOL_SIZE];
    // The index is the side: LoadFighterAssets pairs fighters[i] with g_game.players[i].
    Fighter fighters[2];
    uint8_t training[TRAINING_VALUE_COUNT];
    uint8_t historyLastDir;
    uint8_t historyDirs[INPUT_HISTORY_LENGTH];
    uint8_t historyButtons[INPUT_HISTORY_LENGTH];
    uint8_t pauseCursor;
};

// DeliverEvent always passes this instance to the event hook.
extern BattleRecord g_battle;
// A uint8_t reaches every index of the 200-slot ring.
extern uint8_t effectRingIndex;  // the slot the next effect spawn writes
extern uint8_t soundChannel;     // 0..2: the copy the next battle sound uses
