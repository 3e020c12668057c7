// Pieces the special moves and supers share: the flash of a gauge move and the animation-only
// objects they spawn.
#pragma once

#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/fixed_list.h"
#include "fighters/toolkit/frame_script.h"

// The six freeze timers of SetFreezeTimers: the mover's window, hitstop and objects, then the
// opponent's.
struct FreezeTimes {
    uint8_t ownWindow;
    uint8_t ownHitstop;
    uint8_t ownObjects;
    uint8_t oppWindow;
    uint8_t oppHitstop;
    uint8_t oppObjects;
    static constexpr FreezeTimes All(uint8_t frames) {
        return {frames, frames, frames, frames, frames, frames};
    }
};

// The flash of a gauge move or a super: spends the gauge (none when the cost is 0), starts the
// fighter's cut-in, freezes both fighters, shows the flash effect `height` above the fighter (and
// `ahead` of it), plays its sound and pushes the notice (none when it is -1).
struct GaugeFlash {
    uint16_t cost;
    FreezeTimes freeze;
    int32_t effect;
    int32_t sound;
    int32_t notice = -1;
    int32_t cutIn;
    int16_t ahead = 0;  // where the flash shows: ahead of and above the fighter
    int16_t height = 1280;
};
void DeclareGaugeFlash(Fighter* fighter, const GaugeFlash& flash);
// The flashes the gauge specials and supers show: the move kind's effect, sound and notice, with
// the fighter's cost, cut-in, flash height and freeze (both fighters, all six timers).
enum class FlashMove : uint8_t { GAUGE_SPECIAL, SUPER };
constexpr GaugeFlash MoveFlash(FlashMove move, uint16_t cost, int32_t cutIn, int16_t height = 1280,
                               uint8_t freeze = 60) {
    const bool super = move == FlashMove::SUPER;
    return {.cost = cost,
            .freeze = FreezeTimes::All(freeze),
            .effect = super ? 77 : 76,
            .sound = super ? 57 : 56,
            .notice = super ? 6 : 5,
            .cutIn = cutIn,
            .height = height};
}

// The opening of a gauge move or a super: on its first frame the afterimage of `afterimage` (kept
// until the move turns it off), the attack and the voice; on tick `flashTick` of step 0 its flash.
struct GaugeOpening {
    int32_t afterimage;
    Attack attack;
    VoiceRoll voice;
    int32_t flashTick;
    GaugeFlash flash;
};
void OpenGaugeMove(Fighter* fighter, const ActionBlock* action, const GaugeOpening& opening);

// The reversal notice (4) of a special or super started straight out of a guard stun, the hit
// stun or a knock-down (53, 55, 57, 58, 66), or out of one of its family's defence actions.
using FamilyDefenceActions = FixedList<int32_t, 3>;
void ReversalNotice(Fighter* fighter, const ActionBlock* action, const FamilyDefenceActions& family);

// What a special declares on its first frame besides its attack: the gauge it gains (0: none),
// its voice, a sound (-1: none), the afterimage of a gauge special (its kind, 0: none; the move
// turns it off itself), and the reversal notice out of a stun, a knock-down or one of the family's
// defence actions.
struct SpecialOpening {
    uint16_t gauge = 0;
    VoiceRoll voice;
    int32_t sound = -1;
    int32_t afterimage = 0;
};
void OpenSpecial(Fighter* fighter, const ActionBlock* action, const SpecialOpening& opening,
                 const FamilyDefenceActions& family);

// An animation-only object (no attack, never traded or reflected) `ahead` of and `height` above
// the fighter, facing its way, drawn with the fighter's art.
void SpawnAnimation(Fighter* fighter, int32_t kind, int32_t ahead, int32_t height);
