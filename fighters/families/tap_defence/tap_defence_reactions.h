// The reactions of the tap-defence family (kub, jem and pim): tap defence, guard, hit stun,
// launch and its flight, knock-down, air recoveries, techs and the throw escape. The shape is the
// family's; each fighter gives its values and pictures in one table, which the rows of
// TAP_DEFENCE_EVENTS and TAP_DEFENCE_ACTIONS (tap_defence_hooks.h) run these routines with.
#pragma once

#include <optional>

#include "fighters/families/tap_defence/tap_defence_movement.h"
#include "fighters/toolkit/fixed_list.h"
#include "fighters/toolkit/frame_script.h"

enum TapDefencePosture { TAP_DEFENCE_STANDING, TAP_DEFENCE_CROUCHING, TAP_DEFENCE_AIRBORNE };

// A reaction's row of five sprites and the five box sets that go with them.
struct PictureRow {
    uint16_t sprites[5];
    uint16_t boxes[5];
};

// Events 5-7 and actions 33-35: the pose held while the caught attacker stays frozen.
struct TapDefenceTable {
    Stocks airStocks;  // given on an air catch
    VoiceRoll voice;   // percent 0: none
    FixedList<TimedPicture, 3> stand;
    FixedList<TimedPicture, 3> crouch;
    FixedList<TimedPicture, 3> air;
    int32_t priority;
    int32_t frames;  // the action's length; its last frame hands back
    int16_t hopDy;   // the air action's last frame hops on into the air state
    int16_t hopAccel;
};

// Events 13-15 and actions 52-57.
struct GuardTable {
    Picture standReaction;
    Picture crouchReaction;
    Picture airReaction;
    Stocks airStocks;                  // given by an air guard
    int16_t airHopDy;                  // the air guard's knock-back flight
    FixedList<TimedPicture, 3> stand;  // the guard actions, by tick
    FixedList<TimedPicture, 3> crouch;
    FixedList<TimedPicture, 3> air;
    Picture standStun;
    Picture crouchStun;
    Picture airStun;
};

// Events 16-21 and action 58. Each variant's row has five sprites and five box sets; the stun shows
// them in stages by its frame count c and K = |kx| x stun factor: the first stage whose c is below
// K / divisor + plus, else the last pair.
struct HitStunStage {
    int32_t divisor;
    int8_t sprite;
    int8_t box;
    int8_t plus = 2;
};
struct HitTable {
    VoiceRoll heavyPain;   // |kx| above 500
    VoiceRoll mediumPain;  // above 300
    VoiceRoll lightPain;
    PictureRow rows[6];
    FixedList<HitStunStage, 5> stages;
    int8_t lastSprite;
    int8_t lastBox;
    // Instead of the stages: the row's first three pictures, each for a third of the stun (the
    // entry is the frames already shown x 3 / the stun's length).
    bool inThirds = false;
};

// Events 22-38 and actions 59-65, one row per variant (event - 22): the launch flight of the
// reaction (dx = ky x xPercent / 100, dy = |ky| x yPercent / 100), the down-time factor of its
// counter (|kx| x downFactor / 100 + 3), its first picture, the ground bounce's percents and the
// row's pictures: rising, apex, falling A, falling B, ground bounce.
struct TapLaunchRow {
    int16_t downFactor;
    int16_t xPercent;
    int16_t yPercent;
    int16_t accel;
    Picture first;
    int8_t bounceDx;
    int8_t bounceDy;
    uint8_t cameraFocus = 0;
    PictureRow pictures;
};
// A tech chosen in the air, once the attack allows an air recovery and the down time is out:
// neutral every frame and no wall rebound while it waits for the floor; neutral (the window
// cleared to the follow-up slot) with the rebound kept; or nothing until the floor.
enum TechWait : uint8_t { TECH_WAITS_FREE, TECH_WAITS_NEUTRAL, TECH_WAITS_LAUNCHED };
// A bounce that launches again on landing (variants 10 and 11).
struct Rebounce {
    int16_t xPercent;
    int16_t yPercent;
    int16_t accel;
};
// A launch row whose first picture is its rising one.
constexpr TapLaunchRow LaunchRowWith(int16_t downFactor, int16_t xPercent, int16_t yPercent, int16_t accel,
                                     int8_t bounceDx, int8_t bounceDy, const PictureRow& pictures,
                                     uint8_t cameraFocus = 0) {
    return {.downFactor = downFactor,
            .xPercent = xPercent,
            .yPercent = yPercent,
            .accel = accel,
            .first = {pictures.sprites[0], pictures.boxes[0]},
            .bounceDx = bounceDx,
            .bounceDy = bounceDy,
            .cameraFocus = cameraFocus,
            .pictures = pictures};
}
// A hit-stun row shown in thirds: its three pictures, the last standing in for the unused two.
constexpr PictureRow ThirdsRow(Picture a, Picture b, Picture c) {
    return {{a.sprite, b.sprite, c.sprite, c.sprite, c.sprite}, {a.box, b.box, c.box, c.box, c.box}};
}

struct TapLaunchTable {
    VoiceRoll knockedOut;
    TapLaunchRow rows[17];
    int32_t fallingEvery;  // frames of the down-time counter each falling picture shows
    Rebounce second;       // variant 10
    Rebounce high;         // variant 11
    Picture afterBounce;
    // A knock-out that decides the match cries its own voice (percent 0: none); event 24 (the
    // sweep of variant 2) may have one of its own instead of the pains.
    std::optional<VoiceRoll> decidingKnockOut{};
    std::optional<VoiceRoll> swept{};
    // The flight shows the rising picture while dy is below `risingBelow`, the falling ones from
    // `fallingFrom` on, the apex in between.
    int16_t risingBelow = -39;
    int16_t fallingFrom = 40;
    // What a tech chosen in the air (60, 61) does, against an attack that allows an air recovery,
    // once the down time is out.
    TechWait techWait = TECH_WAITS_FREE;
    // Variant 7, landed alive, lies on the row's last picture until it stands (else it stands on
    // its first).
    bool liesAfterLanding = false;
};

// Action 66: lying, then the get-up script.
struct KnockdownTable {
    int32_t lyingFrames;
    int32_t invulnerableAfter;  // strike-invulnerable once the tick is above this
    Picture lying;
    const FrameScript* getUp;
    int8_t stepsForwardIn = -1;  // the get-up's step that moves forward `stepForward` a frame
    int16_t stepForward = 0;
    bool neutralWhenUp = false;  // the get-up's last frame counts as neutral too
};

// Actions 67-70: a one-frame jump into the air state, by variant (up, forward, back, neutral).
struct AirRecoverRow {
    int16_t dx;
    int16_t dy;
    int16_t accel;
    Picture picture;
};
// Actions 71 and 72 as a roll: `speed` a frame for 20 frames, eight pictures of 3 frames each,
// from the first ones onward (spriteStep -1 counts the sprites down).
struct TechRoll {
    int16_t speed;
    uint16_t firstSprite;
    int8_t spriteStep;
    uint16_t firstBox;
};
// Event 41 and action 74: the back hop out of a throw.
struct EscapeTable {
    Picture clash;
    HopPictures flight;
    Picture landed;
    int32_t landedFrames;
};
struct RecoveryTable {
    VoiceRoll voice;  // air recoveries, techs and the throw escape
    Stocks airStocks;
    AirRecoverRow airRecover[4];
    TechRoll techA;
    TechRoll techB;
    std::optional<BackHop> techBHop{};  // tech B hops back instead of rolling
    EscapeTable escape;
};

struct TapDefenceReactions {
    TapDefenceTable tap;
    GuardTable guard;
    HitTable hit;
    TapLaunchTable launch;
    KnockdownTable knockdown;
    RecoveryTable recovery;
    // What the fighter's air state does on the frame its flight has landed.
    void (*landFromAir)(Fighter* fighter);
    // What a reaction that hands back opens: slots 0-18 unless the fighter never opens some.
    SlotValues freeWindow = WINDOW_ALL;
};
// An air normal whose jump has come down lands as the air state does, by the landing of the
// reactions in the fighter's design table (the normals' landFromAir).
template <typename Design>
void LandAirNormal(Fighter* fighter, const Design& design) {
    design.reactions->landFromAir(fighter);
}

// Events 5-7 and actions 33-35.
void TapDefendReaction(Fighter* fighter, const TapDefenceReactions& table, TapDefencePosture posture);
void TapDefendAction(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table,
                     TapDefencePosture posture);

// Events 13-15, actions 52-57.
void GuardReaction(Fighter* fighter, const TapDefenceReactions& table, TapDefencePosture posture,
                   uint8_t flag);
void GuardAction(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table,
                 TapDefencePosture posture);
void GuardStun(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table,
               TapDefencePosture posture);

// Events 16-21 and action 58.
void HitReaction(Fighter* fighter, const TapDefenceReactions& table, int32_t event, uint8_t flag);
void HitStun(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table);

// Events 22-38 and actions 59-65.
void LaunchReaction(Fighter* fighter, const TapDefenceReactions& table, int32_t event, uint8_t flag);
void Launched(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table);

// Actions 66-72.
void Knockdown(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table);
void AirRecover(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table);
void TechA(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table);
void TechB(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table);

// Event 41 and action 74.
void ThrowClashReaction(Fighter* fighter, const TapDefenceReactions& table);
void ThrowEscape(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table);

// value x percent / 100, worked out in 32 bits and kept within a 16-bit motion field.
int16_t PercentOf(int32_t value, int32_t percent);
