// The pieces the shared movement, reaction and recovery designs of the common-actions fighters (dov, nav,
// gak, fid, hox, bex, yol) describe a fighter with: images, cycling images, voices, the fixed
// declaration sets of their templates, and the fighter's form when it has two (nav).
#pragma once

#include <cstdint>
#include <optional>

#include "fighters/toolkit/frame_script.h"

// An image that steps along with a counter c: sprite + spriteStep * k and box + boxStep * k,
// k = (c / every) % count ("sprite 61 + u, box 80 + u" with u = (t / 5) mod 2 is {61, 80, 5, 2}).
// A count of 0 lets k grow without wrapping; every 0 (or count 1) is a fixed image.
struct CycleImage {
    uint16_t sprite;
    uint16_t box;
    uint8_t every;
    uint8_t count;
    int8_t spriteStep = 1;
    int8_t boxStep = 1;
};
Picture CycleAt(const CycleImage& image, int32_t counter);
constexpr CycleImage Fixed(Picture image) {
    return CycleImage{image.sprite, image.box, 0, 1, 0, 0};
}

// A table's "no voice".
constexpr VoiceRoll NO_VOICE = {.priority = 0, .first = 0, .choices = 1, .percent = 0};
// A voice of priority, index `first` + r mod `choices` and chance in percent.
constexpr VoiceRoll Voice(int32_t priority, int32_t first, int32_t choices, uint16_t percent) {
    return VoiceRoll{.priority = priority, .first = first, .choices = choices, .percent = percent};
}

// A dust cloud of a run on frame n (counted from 1) when n >= first and (n - first) is a multiple
// of `every` (every 0: the first frame named only); first 0: no dust. The cloud is 64 pixels
// behind the fighter facing its way, or in front of it facing back (`inFront`), with `sound`.
struct DustRule {
    int8_t first;
    int8_t every;
    int16_t sound;  // -1: none
    bool inFront;
    // The run's counted images' time t (0 in the first frame, winding back with the loop) picks
    // the frames instead: a cloud whenever t is a multiple of `every`.
    bool onImageTime = false;
};
void RunDust(Fighter* fighter, const DustRule& dust, int32_t frame);

// Cancel windows of the movement templates (the ground window is WINDOW_ALL, the air window
// WINDOW_AIR of frame_script.h).
inline constexpr SlotValues WINDOW_JUMP_START = OpenSlots({CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER});
inline constexpr SlotValues WINDOW_DASH = OpenSlots(
    {CMD_MOVE, CMD_JUMP, CMD_DASH_A, CMD_DASH_B, CMD_DASH_C, CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER});
inline constexpr SlotValues WINDOW_RUN_BACK =
    OpenSlots({CMD_MOVE, CMD_JUMP, CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER});

// A landed frame of a hop: a stop and the landing image; on the last landing frame the ground
// window and a request of the stand, else every slot cleared.
void HopLandingFrame(Fighter* fighter, Picture landing, int32_t priority, bool lastFrame);

// One frame of a burst, as every fighter's burst starts: gauge spent and its gain locked, the
// flash `effect` above the fighter with its sound and notice, the afterimage, invulnerable and
// still, the stocks given (when `stocks` is set), then the next action requested.
struct BurstFrame {
    int32_t effect;
    std::optional<Stocks> stocks;  // none: the stocks stay
    bool airborne;
    Picture image;
    int32_t next;
    bool keepsMotion = false;  // a motion still running goes on; else the fighter stops
    int32_t variantB = -1;     // 0 or more: `next` starts by a B request with this variant
};
void DeclareBurst(Fighter* fighter, const BurstFrame& burst);

// A fighter's form: 0, or 1 while nav's item is away (charVars byte 1), read anew every frame.
constexpr int CHAR_VAR_FORM = 1;
inline int FormOf(const Fighter* fighter, bool hasForms) {
    return hasForms && fighter->charVars[CHAR_VAR_FORM] == 1 ? 1 : 0;
}

// One fighter of the common-actions families as the shared designs read it: its script timing, whether it
// has two forms, and per form the tables of each design (a fighter with one form repeats them).
struct GroundTable;
struct AirTable;
struct StunTable;
struct LaunchTable;
struct ReactionTable;
struct EvadeTable;
struct GuardPointTable;
struct GaugeGuardTable;
struct CommonNormals;
struct HealingStance;
struct CommonFighter {
    ScriptTiming timing;
    bool hasForms = false;
    const GroundTable* ground[2];
    const AirTable* air[2];
    const StunTable* stun[2];
    const LaunchTable* launch[2];
    const ReactionTable* reactions[2];
    const EvadeTable* evade[2] = {};              // dov and nav only
    const GuardPointTable* guardPoint = nullptr;  // hox, bex and yol only
    const GaugeGuardTable* gaugeGuard = nullptr;  // gak and fid only
    const CommonNormals* normals[2] = {};
    // The bursts' frames and the D special's healing stance, for the fighters whose bursts and D
    // special are the family's routines (the others have rows of their own).
    const BurstFrame* groundBurst = nullptr;
    const BurstFrame* airBurst = nullptr;
    const HealingStance* healing = nullptr;
};
inline int FormOf(const Fighter* fighter, const CommonFighter& design) {
    return FormOf(fighter, design.hasForms);
}

// The bursts (115, 116) as the fighter's burst frames declare them.
void BurstAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
void BurstAirAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design);
