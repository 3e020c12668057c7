// The movement and system actions the tap-defence family (kub, jem and pim) shares in shape: the
// frames in place, the walks, the jumps and the air state, the run and its stop, the back hop, the
// bursts and the healing D special. Each fighter gives its pictures, speeds and frame counts.
#pragma once

#include <optional>

#include "fighters/toolkit/fixed_list.h"
#include "fighters/toolkit/frame_script.h"

// 2: the script loops from `loopStep`; facing away it turns (3).
void StandAction(Fighter* fighter, ActionBlock* action, const FrameScript& script, int32_t loopStep);
// 7: one picture; facing away it turns crouching (9).
void CrouchAction(Fighter* fighter, Picture picture);
// 4, 5: a step every frame, the script looping (a fighter without the tap defence walks FREE).
void WalkAction(Fighter* fighter, ActionBlock* action, const FrameScript& script, int16_t speed,
                MoveDefence defence = FREE_TO_TAP);
// One picture for `frames` frames (the tick raised first), slots 0-18 open, then `next`: turns,
// crouching down, standing up, landing.
void HoldAction(Fighter* fighter, ActionBlock* action, bool crouching, Picture picture, MoveDefence defence,
                int32_t frames, int32_t next);
// A script of pictures, slots 0-18 open, requesting `next` on tick `tick` of step `step`; after its
// last step the last one stays.
struct PoseSequence {
    const FrameScript* script;
    bool crouching;
    int32_t step;
    int32_t tick;
    int32_t next;
};
void PoseSequenceAction(Fighter* fighter, ActionBlock* action, const PoseSequence& sequence);

// 10-12: crouched to leap for `frames` frames, then the air stocks and the launch (18, request B).
struct JumpStart {
    Picture picture;
    int32_t frames;
    Stocks stocks;
};
void JumpStartAction(Fighter* fighter, ActionBlock* action, const JumpStart& start);
// 13-18, one frame: spends an air-jump stock and leaps by the variant's row (up, forward, back,
// the straight fall of 16, the air burst's 17), then the air state (request B).
struct JumpLaunchRow {
    int16_t dx;  // times the facing
    int16_t dy;
    int16_t accel;
    Picture picture;
};
void JumpLaunchAction(Fighter* fighter, ActionBlock* action, const JumpLaunchRow (&rows)[5]);

// 19: while the flight runs, the picture of the vertical speed's band in the jump variant's row;
// a band's two pictures take turns every `every` frames.
struct AirBand {
    int16_t below;  // the band of speeds below this and not below the band before
    Picture first;
    Picture second;
};
struct TapAirBands {
    FixedList<AirBand, 8> rows[3];
    int8_t rowOfVariant[5];
    int32_t every = 3;
};
void AirborneAction(Fighter* fighter, ActionBlock* action, const TapAirBands& bands,
                    void (*land)(Fighter* fighter));
// What the air state does on the frame its flight has landed: dust, sound, the landing picture, 20.
void LandFromAirWith(Fighter* fighter, Picture landing);

// 21: a slide every frame, dust behind every `dustEvery` frames; the script loops.
struct DashRun {
    const FrameScript* script;
    int16_t speed;
    int16_t percent;
    int32_t dustEvery;
    VoiceRoll voice;  // on its first frame (percent 0: none)
};
void DashAction(Fighter* fighter, ActionBlock* action, const DashRun& run);
// 22: `frames` frames in place, then standing.
void DashStopAction(Fighter* fighter, ActionBlock* action, Picture picture, int32_t frames);

// A hop back: its flight, then `landedFrames` frames on the landing picture.
struct BackHop {
    int16_t dx;  // times the facing
    int16_t dy;
    int16_t accel;
    HopPictures flight;
    Picture landed;
    int32_t landedFrames;
};
// 23 as a hop back from its first frame, throw-invulnerable throughout.
void BackHopAction(Fighter* fighter, ActionBlock* action, const BackHop& hop);

// 115, 116: the gauge is spent, the gain locked, and the fighter leaps on (`next`).
struct BurstSide {
    std::optional<Stocks> stocks;
    int32_t effect;
    Picture picture;
    int32_t next;
};
struct BurstMove {
    BurstSide ground;
    BurstSide air;
};
void BurstAction(Fighter* fighter, const BurstMove& burst, bool air);

// 117 and 118: a heal over the script's steps; D again inside the follow-up window (slot 15 on
// the ticks given of one step) turns it into the follow-up, which goes on from the same step and
// tick with its own script. Both keep their clock in the reaction block (step in knockbackY, tick
// in knockbackX), which the follow-up's B start keeps.
struct HealingCall {
    const FrameScript* script;
    const FrameScript* follow;
    int32_t voiceStep;
    VoiceRoll voice;
    int32_t effectStep;  // the heal's effect and sound on this step's first frame
    int32_t healFirstStep;
    int32_t healLastStep;
    uint16_t healPerFrame;
    int32_t followStep;
    int32_t followFirstTick;
    int32_t followLastTick;
};
void HealingCallAction(Fighter* fighter, const HealingCall& call);
void HealingFollowAction(Fighter* fighter, ActionBlock* action, const HealingCall& call);

// A pose held in place for some frames, then `next`: the turns, the landing, a crouch or a stand.
struct HeldPose {
    bool crouching;
    Picture picture;
    MoveDefence defence;
    int32_t frames;
    int32_t next;
};
// Crouching down or standing up: a held pose, or a script of pictures where the fighter has one.
struct PostureChange {
    HeldPose held{};
    const PoseSequence* sequence = nullptr;
};

// A fighter's values for the family's movement and system actions.
struct TapDefenceMovement {
    const FrameScript* stand;
    int32_t standLoopStep;
    HeldPose turn;
    HeldPose crouchTurn;
    const FrameScript* walkForward;
    int16_t walkForwardSpeed;
    const FrameScript* walkBack;
    int16_t walkBackSpeed;
    PostureChange crouchDown;
    Picture crouch;
    PostureChange standUp;
    JumpStart jumpStart;
    JumpLaunchRow jumpRows[5];
    TapAirBands airBands;
    HeldPose land;
    DashRun dash;
    Picture dashStop;
    int32_t dashStopFrames;
    std::optional<BackHop> backHop;  // none where the fighter's back dash is its own
    BurstMove burst;
    std::optional<HealingCall> healing;  // none where the D special is the fighter's own
};
