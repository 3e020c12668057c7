// Reactions of the common-actions fighters to the engine's guard, hit, launch, throw and throw-clash
// events (13-39, 41): each switches the fighter at once into the stun, launch or throw action
// and declares the frame that shows the reaction. One routine per event family over a table per
// fighter and form.
#pragma once

#include "fighters/families/common_actions/common_style.h"

// Hit poses H0 (variants 0, 3, 4), H1 (1), H2 (2, 5); launch poses A to F.
enum LaunchPoseLetter : uint8_t { LAUNCH_A, LAUNCH_B, LAUNCH_C, LAUNCH_D, LAUNCH_E, LAUNCH_F };

// Voices by the knock-back's strength mX: up to 300, 301 to 500, above 500.
constexpr int KNOCK_BANDS = 3;

struct ReactionTable {
    Picture guardStand;
    Picture guardCrouch;
    Picture guardAir;
    uint8_t airGuardStocks[4];
    int16_t airGuardRise;
    bool airGuardOpensFollowUp;  // slot 20 for one frame after an air guard
    Picture hitPoses[3];
    Picture launchPoses[6];
    const int16_t* launchDy = nullptr;  // the vertical launch factors by variant; nullptr: the usual ones
    Picture thrower;
    bool victimAirborne;  // the thrown victim's posture (never crouching, always pushable)
    Picture throwClash;
    VoiceRoll guardVoice = NO_VOICE;  // standing and crouching
    VoiceRoll airGuardVoice = NO_VOICE;
    VoiceRoll hitVoices[KNOCK_BANDS];
    VoiceRoll launchVoices[KNOCK_BANDS];
    VoiceRoll knockOutVoice;
    VoiceRoll throwVoice = NO_VOICE;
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

// A thrower farther from the stage centre than this, facing that edge, moves back to it.
constexpr int16_t THROW_WALL_LIMIT = 7050;

void GuardStandReaction(Fighter* fighter, uint8_t flag, const CommonFighter& design);
void GuardCrouchReaction(Fighter* fighter, uint8_t flag, const CommonFighter& design);
void GuardAirReaction(Fighter* fighter, uint8_t flag, const CommonFighter& design);
void HitReaction(Fighter* fighter, int32_t event, uint8_t flag, const CommonFighter& design);
void LaunchReaction(Fighter* fighter, int32_t event, uint8_t flag, const CommonFighter& design);
void ThrowReaction(Fighter* fighter, const CommonFighter& design);
void ThrowClashReaction(Fighter* fighter, const CommonFighter& design);
