// Ground movement of the common-actions fighters (dov, nav, gak, fid, hox, bex, yol): intro, stand, turn,
// walks, crouching, dash, dash stop, backdash and win pose, one routine per action over a table
// per fighter and form. Each fighter's named routines (DovStandAction, ...) call these.
#pragma once

#include "fighters/families/common_actions/common_style.h"
#include "fighters/toolkit/hook_tables.h"

// The intro's voice: at the start of `step`, first (+ r mod choices), or againstVoice when the
// opponent is character againstCharacter (-1: no such rule).
struct IntroVoice {
    int8_t step;
    int32_t first;
    int32_t choices = 1;
    int8_t againstCharacter = -1;
    int32_t againstVoice = 0;
};
struct IntroScript {
    FrameScript script;
    IntroVoice voice;
};
struct IntroTable {
    IntroScript scripts[2];
    uint16_t secondAgainst = 0;       // a bit per opponent character id that gets scripts[1]
    int8_t soundSteps[2] = {-1, -1};  // battle sound `sound` at the start of these steps (-1: none)
    int16_t sound = 0;
};

struct StandTable {
    FrameScript script;
    int8_t loopStep = 0;  // where the loop goes on after the last step
    // Every flourishEvery-th pass (counted from 0, modulo flourishEvery) shows flourishSprite at
    // flourishStep (0: never).
    int8_t flourishEvery = 0;
    int8_t flourishStep = 0;
    uint16_t flourishSprite = 0;
    // Entering its last step the tick starts at r mod this instead of 0 (0: no draw).
    int16_t lastStepRandomOf = 0;
};

// A looping image sequence. A counted one follows a frame counter from 0 (the step of time t),
// whatever the fighter's script timing; otherwise it advances as the fighter's scripts do.
struct Animation {
    FrameScript script;
    int8_t loopStep = 0;
    bool counted = false;
};

struct WalkTable {
    int16_t speed;  // tenths of a pixel a frame along the facing (negative: backward)
    FrameScript script;
    int8_t loopStep = 0;
};

struct DashTable {
    int16_t speed;  // a slide at 90 % declared every frame
    Animation images;
    DustRule dust;
    int16_t startSound;  // battle sound of the first frame (-1: none)
};

// A dash played by a script of its own that ends by itself (yol's): on the moving steps the
// fighter moves `speed` a frame along the facing (MOTION_STEP, or a slide at `param` percent
// declared anew every frame), cannot be pushed and is strike-invulnerable; the other steps stand
// still. The window before the moving steps is `startWindow`, after them `endWindow`; the last
// frame opens the ground window and requests the stand.
struct ScriptedDash {
    FrameScript script;
    VoiceRoll voice;  // at the start of step 0
    int8_t movingFirst;
    int8_t movingLast;
    int16_t speed;
    MotionKind motion;  // MOTION_STEP or MOTION_SLIDE
    int16_t param;
    SlotValues startWindow;
    SlotValues endWindow;
};

// A back hop: a ballistic flight, then four landing frames.
struct HopTable {
    int16_t dx;
    int16_t dy;
    int16_t accel;
    CycleImage flight;  // by the frames since the start, from 0
    Picture landing;
};

enum BackdashKind : uint8_t { BACKDASH_RUN, BACKDASH_HOP, BACKDASH_SCRIPTED };
struct BackdashTable {
    BackdashKind kind;
    DashTable run;  // the run back, with the run-back window
    HopTable hop;
    const ScriptedDash* scripted = nullptr;
};

// The win pose's script, chosen anew every frame; its voice comes on the first frame.
struct WinScript {
    FrameScript script;
    VoiceRoll voice;
    int8_t loopStep;  // -1: the last step holds
};
enum WinChoice : uint8_t {
    WIN_ONE,               // scripts[0]
    WIN_FULL_OR_LOW_LIFE,  // life 10000: [0]; life below `life`: [1]; else [2]
    WIN_LIFE_ABOVE,        // life of `life` or more: [0]; else [1]
    WIN_BY_MATCH,          // match not yet won: [0]; won: [1]
};
struct WinPoseTable {
    WinChoice choice;
    uint16_t life;
    WinScript scripts[3];
    MoveDefence defence;
};

struct GroundTable {
    IntroTable intro;
    StandTable stand;
    Picture turn;
    Picture crouchTurn;
    int8_t turnFrames;  // the turns request the stand or crouch in this frame
    WalkTable walkForward;
    WalkTable walkBack;
    FrameScript crouchDown;  // played once; the last step stays
    int8_t crouchDownFrames;
    Animation crouch;
    FrameScript standUp;
    int8_t standUpFrames;
    bool standUpCrouching = false;  // the stand up keeps the crouching posture
    DashTable dash;
    const ScriptedDash* scriptedDash = nullptr;  // in place of the run
    Picture dashStop;
    BackdashTable backdash;
    WinPoseTable winPose;
};

// Frames of a dash stop: the window stays closed for all but the last.
constexpr int32_t DASH_STOP_FRAMES = 8;
// Landing frames of a back hop: the last opens the ground window.
constexpr int32_t HOP_LANDING_FRAMES = 4;

// The ground routines, each run with the fighter's table.
DesignActionFn<CommonFighter> IntroAction, StandAction, TurnAction, WalkForwardAction, WalkBackAction,
    CrouchDownAction, CrouchAction, StandUpAction, CrouchTurnAction, DashAction, DashStopAction,
    BackdashAction, WinPoseAction;
