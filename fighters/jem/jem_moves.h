// What jem's specials, spin grabs and super share: priorities, the gauge a special gains and the
// trail of its gauge moves, the camera, the hops, the held victim and the spin.
#pragma once

#include "fighters/jem/jem.h"
#include "fighters/toolkit/frame_script.h"

// In their own namespace, so that no other fighter's helper of the same name meets them.
namespace jem_moves {

constexpr int32_t PRIORITY_SPECIAL = 6;
constexpr int32_t PRIORITY_GAUGE = 7;
constexpr int32_t PRIORITY_BEHIND = 1;
constexpr uint16_t SPECIAL_GAIN = 25;
constexpr int32_t GAUGE_AFTERIMAGE = 4;
constexpr uint8_t CAMERA_ON_JEM = 1;

// A move that started a slide or a jump lets it run, and stops only once it has ended.
inline void KeepMotion(Fighter* fighter) {
    if (!MotionRuns(fighter)) DeclareStop(fighter);
}
inline void Hop(Fighter* fighter, int16_t dx, int16_t dy) {
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * dx), dy, 0, 4, MOTION_BALLISTIC);
}

// The held victim, with its window cleared.
inline void Hold(Fighter* fighter, const HeldAt& at) {
    if (!VictimHeld(fighter)) return;
    HoldVictim(fighter, at);
    WindowCleared(fighter->opponent);
}

// The spin of the grab sequences and the super's lift: four sub-steps, the victim in front, on
// top, behind, on top; jem drawn behind it on the last.
inline constexpr int16_t SPIN_AHEAD[4] = {450, 0, -450, 0};
constexpr int32_t SPIN_SUB_STEPS = 4;
inline void ShowSpin(Fighter* fighter, int32_t subStep, int32_t priority) {
    const int32_t s = subStep % SPIN_SUB_STEPS;
    ShowPicture(fighter, StepPicture(JEM_GRAB_SPIN, s), s == SPIN_SUB_STEPS - 1 ? PRIORITY_BEHIND : priority,
                CAMERA_ON_JEM);
    Hold(fighter, {.ahead = SPIN_AHEAD[s], .airborne = true, .pose = 7});
}

}  // namespace jem_moves
