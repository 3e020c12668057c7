// Reactions of the later fighters to the engine's guard, hit, launch, throw and throw-clash
// events (13-39, 41): each switches the fighter at once into the stun, launch or throw action
// and declares the frame that shows the reaction. One routine per event family over a table per
// fighter and form.
#pragma once

#include "fighters/shared/family_style.h"

// Hit poses H0 (variants 0, 3, 4), H1 (1), H2 (2, 5); launch poses A to F.
enum LaunchPoseLetter : uint8_t { LAUNCH_A, LAUNCH_B, LAUNCH_C, LAUNCH_D, LAUNCH_E, LAUNCH_F };

// Voices by the knock-back's strength mX: up to 300, 301 to 500, above 500.
constexpr int KNOCK_BANDS = 3;

struct ReactionTable {
    SpriteBox guardStand;
    SpriteBox guardCrouch;
    SpriteBox guardAir;
    uint8_t airGuardStocks[4];
    int16_t airGuardRise;
    bool airGuardOpensFollowUp;  // slot 20 for one frame after an air guard
    SpriteBox hitPoses[3];
    SpriteBox launchPoses[6];
    const int16_t* launchDy;  // the vertical launch factors by variant; nullptr: the usual ones
    SpriteBox thrower;
    uint8_t victimPosture[3];  // airborne, crouching, pushable
    SpriteBox throwClash;
    VoicePick guardVoice;  // standing and crouching
    VoicePick airGuardVoice;
    VoicePick hitVoices[KNOCK_BANDS];
    VoicePick launchVoices[KNOCK_BANDS];
    VoicePick knockOutVoice;
    VoicePick throwVoice;
};

// The launch of each variant (event - 22): the recovery lock factor F, the flight factors a
// (x kY / 100) and b (x |kY| / 100), the accel and the pose.
struct LaunchShape {
    int8_t lockFactor;
    int8_t dxFactor;
    int16_t dyFactor;
    int16_t accel;
    LaunchPoseLetter pose;
};
extern const LaunchShape LAUNCH_SHAPES[17];

// The place a thrower at a stage edge moves to before it holds its victim in front of it.
constexpr int16_t STAGE_CENTRE = 8000;
constexpr int16_t THROW_EDGE_DISTANCE = 7050;
// Declares MOTION_PLACE to the centre +- distance (at height y) when the fighter stands farther
// than that from the centre and faces that edge; otherwise a stop.
void KeepOffEdge(Fighter* fighter, int32_t distance, int16_t y);

void GuardStandReaction(Fighter* fighter, uint8_t flag, const FamilyFighter& style);
void GuardCrouchReaction(Fighter* fighter, uint8_t flag, const FamilyFighter& style);
void GuardAirReaction(Fighter* fighter, uint8_t flag, const FamilyFighter& style);
void HitReaction(Fighter* fighter, int32_t event, uint8_t flag, const FamilyFighter& style);
void LaunchReaction(Fighter* fighter, int32_t event, uint8_t flag, const FamilyFighter& style);
void ThrowReaction(Fighter* fighter, const FamilyFighter& style);
void ThrowClashReaction(Fighter* fighter, const FamilyFighter& style);
