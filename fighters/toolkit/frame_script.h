// Frame scripts and the small declaration helpers the fighters' action routines share: a script
// is a list of steps (frames, sprite, box set); an action walks it with its step and tick.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "battle/fighter_api.h"
#include "fighters/toolkit/fixed_list.h"

// A step's duration of 65535 (16-bit tables) or 0 (8-bit tables, where it waits for a landing)
// holds the step until something else ends the action. Every table is stored 16 bits wide.
constexpr uint16_t HOLD_STEP = 65535;
constexpr uint16_t HOLD_UNTIL_LANDING = 0;
constexpr bool IsHeldStep(uint16_t frames) {
    return frames == HOLD_STEP || frames == HOLD_UNTIL_LANDING;
}

struct ScriptStep {
    uint16_t frames;
    uint16_t sprite;
    uint16_t box;
};

struct FrameScript {
    const ScriptStep* steps;
    int32_t count;
};

template <int N>
constexpr FrameScript MakeScript(const ScriptStep (&steps)[N]) {
    return FrameScript{steps, N};
}
template <std::size_t N>
constexpr FrameScript MakeScript(const std::array<ScriptStep, N>& steps) {
    return FrameScript{steps.data(), static_cast<int32_t>(N)};
}

// The frame script of steps declared at namespace scope, as an object a table row can point at:
// `&SCRIPT_OF<STAND_A>` names the script where it is used, with no script variable beside the steps.
// Steps of a type of their own give their script by `Script()`.
template <const auto& Steps>
inline constexpr FrameScript SCRIPT_OF = [] {
    if constexpr (requires { Steps.Script(); }) {
        return Steps.Script();
    } else {
        return MakeScript(Steps);
    }
}();

// N steps of `frames` each whose sprite and box-set ids count from the first ones, by
// spriteStep and boxStep a step ("sprite step + 13 / box step + 10", "27 - step / 218 - step").
template <std::size_t N>
constexpr std::array<ScriptStep, N> CountingSteps(uint16_t frames, uint16_t sprite, int spriteStep,
                                                  uint16_t box, int boxStep) {
    std::array<ScriptStep, N> steps{};
    for (std::size_t i = 0; i < N; ++i) {
        const int n = static_cast<int>(i);
        steps[i] = {frames, static_cast<uint16_t>(sprite + spriteStep * n),
                    static_cast<uint16_t>(box + boxStep * n)};
    }
    return steps;
}

// A run of ids from the first to the last, in order ("sprites 253-262").
struct IdRun {
    uint16_t first;
    uint16_t last;
};
// `count` steps of `frames` frames ("5 seven times").
struct FrameRun {
    int count;
    uint16_t frames;
};
// N frame counts from their runs.
template <std::size_t N>
constexpr std::array<uint16_t, N> FrameRuns(std::initializer_list<FrameRun> runs) {
    std::array<uint16_t, N> frames{};
    std::size_t i = 0;
    for (FrameRun run : runs) {
        for (int k = 0; k < run.count && i < N; ++k) frames[i++] = run.frames;
    }
    return frames;
}
// N steps of the given frames whose sprites and box sets are listed as runs of ids, as the tables
// of the moves write them ("sprites 158-170, 165-170, 165, 166, 171").
template <std::size_t N>
constexpr std::array<ScriptStep, N> StepsFromRuns(const std::array<uint16_t, N>& frames,
                                                  std::initializer_list<IdRun> sprites,
                                                  std::initializer_list<IdRun> boxes) {
    std::array<ScriptStep, N> steps{};
    for (std::size_t i = 0; i < N; ++i) steps[i].frames = frames[i];
    std::size_t i = 0;
    for (IdRun run : sprites) {
        for (int id = run.first; id <= run.last && i < N; ++id) steps[i++].sprite = static_cast<uint16_t>(id);
    }
    i = 0;
    for (IdRun run : boxes) {
        for (int id = run.first; id <= run.last && i < N; ++id) steps[i++].box = static_cast<uint16_t>(id);
    }
    return steps;
}

// The same with the frames written out one a step ("4, 4, 4, 3, 3, 16").
template <std::size_t N>
constexpr std::array<ScriptStep, N> StepsFromRuns(const uint16_t (&frames)[N],
                                                  std::initializer_list<IdRun> sprites,
                                                  std::initializer_list<IdRun> boxes) {
    std::array<uint16_t, N> counts{};
    for (std::size_t i = 0; i < N; ++i) counts[i] = frames[i];
    return StepsFromRuns(counts, sprites, boxes);
}

// A single picture: a sprite and its box set.
struct Picture {
    uint16_t sprite;
    uint16_t box;
};
// A picture shown from a tick of an action on (until the next entry's tick).
struct TimedPicture {
    int32_t fromTick;
    Picture picture;
};

// The step `step` of a script; a step past either end fails FatalCheck and the nearest is used,
// since the sprite and box ids of a step index the fighter's art.
const ScriptStep& ScriptStepAt(const FrameScript& script, int32_t step);
int32_t ScriptFrames(const FrameScript& script);

// The common advance: one more tick, and at the step's duration the next step. A held step
// never advances, but its tick counts on. Works on any step/tick pair (an action's own, or a phase's
// sub-steps).
void AdvanceScript(const FrameScript& script, int32_t* step, int32_t* tick);
// The same, but the step after the last wraps to `loopStep`.
void AdvanceLoop(const FrameScript& script, int32_t* step, int32_t* tick, int32_t loopStep);
// True on the last tick of the last step, tested before the advance (never in a held step).
bool OnLastTick(const FrameScript& script, int32_t step, int32_t tick);
// The step shown `time` frames into a script run without a loop (the last one past its end).
const ScriptStep& ScriptStepAtTime(const FrameScript& script, int32_t time);
// The other way round: the frames a run has spent before reaching `step` at `tick`.
int32_t ScriptTimeAt(const FrameScript& script, int32_t step, int32_t tick);

// When a fighter's scripted routines advance their place: after the frame's declarations, so
// each step shows for its whole duration ("advance last"), or before them, so the first step of
// an action shows one frame less ("advance first").
enum ScriptTiming : uint8_t { ADVANCE_LAST, ADVANCE_FIRST };

struct ScriptPlace {
    int32_t step;
    int32_t tick;
};
constexpr bool StartsStep(ScriptPlace place, int32_t step) {
    return place.step == step && place.tick == 0;
}
// The same tests on an action's own place, for routines that read it before they move it on.
constexpr bool StartsStep(const ActionBlock* action, int32_t step) {
    return action->step == step && action->tick == 0;
}
constexpr bool FirstFrame(const ActionBlock* action) {
    return StartsStep(action, 0);
}

// The two halves of a scripted frame. BeginScriptFrame returns the place the frame started at
// (where a step's voice or sound is tested) and, advancing first, moves on before the frame's
// image is read; EndScriptFrame moves on after it, advancing last. With a loop step the script
// goes on there after its last step; without one (-1) it runs past its end.
ScriptPlace BeginScriptFrame(const FrameScript& script, ScriptTiming timing, int32_t* step, int32_t* tick,
                             int32_t loopStep = -1);
void EndScriptFrame(const FrameScript& script, ScriptTiming timing, int32_t* step, int32_t* tick,
                    int32_t loopStep = -1);

// The picture of a script's step.
Picture StepPicture(const FrameScript& script, int32_t step);
// SetSprite of a picture, or of a script's step, at a draw priority.
void ShowPicture(Fighter* fighter, Picture picture, int32_t priority, uint8_t cameraFocus = 0);
void ShowStep(Fighter* fighter, const FrameScript& script, int32_t step, int32_t priority,
              uint8_t cameraFocus = 0);
// The entry of a list of timed pictures (ordered by tick, the first from tick 0) for `tick`.
template <typename List>
Picture PictureAt(const List& pictures, int32_t tick) {
    Picture shown = pictures.begin()->picture;
    for (const TimedPicture& p : pictures) {
        if (tick >= p.fromTick) shown = p.picture;
    }
    return shown;
}
// The pictures of a hop: those shown while it rises, then those while it falls, each list taking
// turns every `every` frames.
struct HopPictures {
    FixedList<Picture, 3> rising;
    FixedList<Picture, 3> falling;
    int32_t every = 1;
};
Picture HopPicture(const HopPictures& pictures, const Fighter* fighter, int32_t frames);

// Cancel-window values: slots listed open for one frame, every other slot 0.
constexpr SlotValues OpenSlots(std::initializer_list<int> slots) {
    SlotValues values{};
    for (int slot : slots) {
        if (slot >= 0 && slot < CANCEL_SLOT_COUNT) values[static_cast<std::size_t>(slot)] = 1;
    }
    return values;
}
constexpr SlotValues OpenSlotRange(int first, int last) {
    SlotValues values{};
    for (int slot = first; slot <= last && slot < CANCEL_SLOT_COUNT; ++slot) {
        if (slot >= 0) values[static_cast<std::size_t>(slot)] = 1;
    }
    return values;
}

constexpr SlotValues JoinSlots(SlotValues a, SlotValues b) {
    for (std::size_t slot = 0; slot < a.size(); ++slot) {
        if (b[slot] > a[slot]) a[slot] = b[slot];
    }
    return a;
}

// Hit cancels as the moves' tables list them: single slots and runs of slots (first to last).
struct SlotRun {
    int first;
    int last;
};
constexpr SlotValues Cancels(std::initializer_list<int> slots, std::initializer_list<SlotRun> runs) {
    SlotValues values = OpenSlots(slots);
    for (SlotRun run : runs) values = JoinSlots(values, OpenSlotRange(run.first, run.last));
    return values;
}

// Slots 0-18 for a frame: the end of an action hands every ordinary command back.
inline constexpr SlotValues WINDOW_ALL = OpenSlotRange(0, 18);

// The window of a frame that may end a move: when it `ends`, the `free` slots (0-18 unless the
// fighter's own) and a request of `next`; else the window is closed (hit-cancel counts keep
// running).
void EndOrClose(Fighter* fighter, bool ends, int32_t next = ACT_STAND, const SlotValues& free = WINDOW_ALL);
// The same at the end of a move's script, its last tick; a move shown with an afterimage turns
// it off there.
void EndOrClose(Fighter* fighter, const FrameScript& script, int32_t step, int32_t tick,
                bool endsAfterimage = false);
// The window of a frame that may end the action: when it `ends`, the `free` slots and a request
// of `next`; else the window is cleared (every count at 0 at once).
void EndOrClear(Fighter* fighter, bool ends, int32_t next = ACT_STAND, const SlotValues& free = WINDOW_ALL);

// An action-B validity hook: the started request B must be one of `accepted`, else FatalCheck.
void AcceptRequestB(const ActionBlock* action, std::initializer_list<int32_t> accepted);
// The same over the actions every family enters by request B (the air state, the ground guard
// stuns, the air guard, launch recoveries, air normals and the D special's follow-up), the
// `family`'s own and the fighter's `own`.
void AcceptFamilyRequestB(const ActionBlock* action, std::initializer_list<int32_t> family,
                          std::initializer_list<int32_t> own = {});

// The variants every fighter's action-start hook gives the jumps, air jumps, air dashes and air
// recoveries (0 up, 1 forward, 2 back, 3 neutral, 4 the air burst's launch).
void SetCommonStartVariant(ActionBlock* action);

// Action ids first to last, every `step`-th of them.
struct ActionRun {
    int32_t first;
    int32_t last;
    int32_t step = 1;
    constexpr ActionRun(int32_t id) : first(id), last(id) {}
    constexpr ActionRun(int32_t from, int32_t to, int32_t every = 1) : first(from), last(to), step(every) {}
};
// The ids an action-start hook turns away: ids a fighter enters only as a request B, by a throw's
// connect or through SetAction, never as a request A. Each family or fighter gives its own.
struct RefusedStarts {
    std::array<bool, ACTION_ID_LIMIT> ids{};
};
constexpr RefusedStarts Refusing(std::initializer_list<ActionRun> runs) {
    RefusedStarts refused;
    for (const ActionRun& run : runs) {
        for (int32_t id = run.first; id <= run.last; id += run.step) refused.ids.at(id) = true;
    }
    return refused;
}
// The runs most families refuse: the back-defend stances (the back-defend window's requests B),
// and every second id from 96 to 114, the air versions of the specials and the super, which a
// fighter whose air specials keep their ground ids never starts.
inline constexpr ActionRun BACK_DEFEND_STANCES = {ACT_BACK_DEFEND_STAND_START, ACT_BACK_DEFEND_AIR};
inline constexpr ActionRun AIR_SPECIAL_IDS = {ACT_SPECIAL1_LIGHT_AIR, ACT_SUPER_AIR, 2};
// The start hook's first test: an id outside 1 to 119, or one of `refused`, is an internal error.
// True when it turned the id away.
bool RefusesStart(const ActionBlock* action, const RefusedStarts& refused);

// All 21 counts 0: counts a landed hit opened keep running.
inline constexpr SlotValues WINDOW_CLOSED = {};
// Jump, the three buttons, the command normals, D special, specials, gauge specials, super.
inline constexpr SlotValues WINDOW_AIR = OpenSlots({1, 2, 3, 4, 8, 9, 10, 11, 15, 16, 17, 18});
inline constexpr SlotValues WINDOW_FOLLOW_UP = OpenSlots({CMD_FOLLOW_UP});

inline void WindowAll(Fighter* fighter) {
    SetCancelWindow(&fighter->cancelWindow, WINDOW_ALL);
}
inline void WindowClosed(Fighter* fighter) {
    SetCancelWindow(&fighter->cancelWindow, WINDOW_CLOSED);
}
inline void WindowCleared(Fighter* fighter) {
    ClearCancelWindow(&fighter->cancelWindow);
}
inline void WindowAir(Fighter* fighter) {
    SetCancelWindow(&fighter->cancelWindow, WINDOW_AIR);
}
inline void WindowFollowUp(Fighter* fighter) {
    SetCancelWindow(&fighter->cancelWindow, WINDOW_FOLLOW_UP);
}

inline bool KeyHeld(const Fighter* fighter, int key) {
    return fighter->input.held[key] != 0;
}
inline bool KeyPressed(const Fighter* fighter, int key) {
    return fighter->input.pressed[key] != 0;
}
inline bool CommandReady(const Fighter* fighter, int32_t row) {
    return row >= 0 && row < COMMAND_COUNT && fighter->commands[row].ready != 0;
}
// The launch and the techs and recoveries chosen during it (59-65).
inline bool InLaunch(int32_t action) {
    return action >= ACT_LAUNCHED && action <= ACT_LAUNCHED_RECOVER_NEUTRAL;
}
inline bool IsKnockedOut(const Fighter* fighter) {
    return fighter->koState == 1;
}
inline bool MotionRuns(const Fighter* fighter) {
    return fighter->motion.kind != MOTION_UNSET;
}
// The opponent's position plus a distance in front of this fighter, as a 16-bit stage value.
inline int16_t Ahead(const Fighter* fighter, int32_t distance) {
    return static_cast<int16_t>(fighter->x + fighter->facing * distance);
}
inline int16_t Above(const Fighter* fighter, int32_t height) {
    return static_cast<int16_t>(fighter->y - height);
}

// A voice request whose index is `first` + rand mod `choices` (no draw for a single choice);
// percent 0 requests nothing.
struct VoiceRoll {
    int32_t priority;
    int32_t first;
    int32_t choices = 1;
    uint16_t percent;
};
void RequestVoiceRoll(Fighter* fighter, const VoiceRoll& voice);

// The four air stocks: air jumps, air dashes, air attacks or guards, air specials.
struct Stocks {
    uint8_t airJumps;
    uint8_t airDashes;
    uint8_t airAttacks;
    uint8_t airSpecials;
};
inline void DeclareStocks(Fighter* fighter, Stocks s) {
    SetStocks(fighter, s.airJumps, s.airDashes, s.airAttacks, s.airSpecials);
}

// Shorthands for the frequent declarations.
inline void DeclareStop(Fighter* fighter) {
    SetMotion(fighter, 0, 0, 0, 0, MOTION_STOP);
}
inline void PostureStanding(Fighter* fighter, uint8_t pushable = 1) {
    SetPosture(fighter, 0, 0, pushable);
}
inline void PostureCrouching(Fighter* fighter, uint8_t pushable = 1) {
    SetPosture(fighter, 0, 1, pushable);
}
inline void PostureAirborne(Fighter* fighter, uint8_t pushable = 1) {
    SetPosture(fighter, 1, 0, pushable);
}

// The defence of a movement frame: strike, throw and air-throw invulnerability and whether the
// tap defence may answer a window.
struct MoveDefence {
    uint16_t strike;
    uint16_t throwInvuln;
    uint16_t airThrow;
    uint8_t tap;
};
inline constexpr MoveDefence FREE_TO_TAP = {0, 0, 1, 1};
inline constexpr MoveDefence FREE = {0, 0, 1, 0};            // air throws miss
inline constexpr MoveDefence LEAVING_GROUND = {0, 1, 0, 0};  // ground throws miss
inline constexpr MoveDefence UNTOUCHABLE = {1, 1, 1, 0};     // nothing hits or throws
void DeclareMoveDefence(Fighter* fighter, MoveDefence defence);

// The priority the movement keeps (the last one declared).
constexpr int32_t MOVE_PRIORITY = 3;

// A frame in place: a stop, standing or crouching, the picture, no attack, the defence.
void DeclareStill(Fighter* fighter, bool crouching, Picture picture, MoveDefence defence,
                  int32_t priority = MOVE_PRIORITY);

// ---- objects ------------------------------------------------------------------------------------
// An object runs its script with the tick in locals[0] and the step in locals[1].
constexpr int32_t OBJECT_TICK = 0;
constexpr int32_t OBJECT_STEP = 1;
// How an object is drawn: its layer (0 behind the fighters, 1 in front), shadow, blend mode and
// value, and scale in percent.
struct ObjectLook {
    uint8_t layer;
    uint8_t shadow;
    int32_t blendMode;
    uint8_t blendValue;
    int16_t scale = 100;
};
// In front, added at `blendValue` of 255 (a fade runs it down).
constexpr ObjectLook GlowingAt(uint8_t blendValue) {
    return {1, 0, 2, blendValue};
}
inline constexpr ObjectLook GLOWING = GlowingAt(128);
inline constexpr ObjectLook SOLID = {0, 1, 0, 255};  // behind, opaque, with a shadow
void ShowObjectPicture(BattleObject* object, Picture picture, const ObjectLook& look);
// The picture of the object's script at its step.
void ShowObjectStep(BattleObject* object, const FrameScript& script, const ObjectLook& look);
// One frame of the object's script; true once its last step has run out.
bool AdvanceObjectScript(BattleObject* object, const FrameScript& script);
// One frame of the object's script; true on the frame its step changes (the last one's end too).
bool AdvanceObjectStep(BattleObject* object, const FrameScript& script);
// One frame of an animation whose every step lasts `frames` frames; true when its step changes.
bool AdvanceEvenStep(BattleObject* object, int32_t frames);
inline int32_t& ObjectTick(BattleObject* object) {
    return object->locals[OBJECT_TICK];
}
inline int32_t& ObjectStep(BattleObject* object) {
    return object->locals[OBJECT_STEP];
}
inline int32_t ObjectTick(const BattleObject* object) {
    return object->locals[OBJECT_TICK];
}
inline int32_t ObjectStep(const BattleObject* object) {
    return object->locals[OBJECT_STEP];
}
// The object's first frame in its step `step`.
inline bool StartsObjectStep(const BattleObject* object, int32_t step) {
    return ObjectStep(object) == step && ObjectTick(object) == 0;
}
// The object's attack has no hit left: it has connected as often as it may.
inline bool HitsSpent(const BattleObject* object) {
    return object->attack.hits == 0;
}
