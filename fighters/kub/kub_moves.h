// What kub's special moves, super and D special share: their priorities, the allies' object
// flags, the afterimage, the defence, the phase clock of a move and the ally call.
#pragma once

#include "fighters/kub/kub.h"
#include "fighters/toolkit/frame_script.h"

// In their own namespace, so that no other fighter's helper of the same name meets them.
namespace kub_moves {

constexpr int32_t PRIORITY_SPECIAL = 6;
constexpr uint8_t AFTERIMAGE_UNTIL_OFF = 255;
constexpr uint32_t ALLY_FLAGS = 0x01 | OBJF_NO_TRADE | OBJF_NOT_REFLECTABLE;  // 7

inline void AfterimageOn(Fighter* fighter, int32_t kind) {
    SetAfterimage(fighter, kind, AFTERIMAGE_UNTIL_OFF);
}
inline void AfterimageOff(Fighter* fighter) {
    SetAfterimage(fighter, 0, AFTERIMAGE_UNTIL_OFF);
}

inline void Show(Fighter* fighter, Picture picture, int32_t priority = PRIORITY_SPECIAL) {
    ShowPicture(fighter, picture, priority);
}

inline void DeclareDefence(Fighter* fighter, uint16_t strike, uint16_t throwInvuln, uint16_t airThrow,
                           int16_t counter) {
    SetDefense(fighter, strike, throwInvuln, airThrow, counter, 0, 0);
}

// The phase (the action's step) and the frames counted in it (its tick).
struct Phase {
    int32_t& index;
    int32_t& frames;
};
inline Phase PhaseOf(ActionBlock* action) {
    return Phase{action->step, action->tick};
}
inline void NextPhase(Phase phase) {
    phase.index += 1;
    phase.frames = 0;
}

// Spawns one of kub's allies on its own side; the flag goes up only when there is an ally to
// clear it again, so a full pool cannot lock the calls for the rest of the round.
inline void SpawnAlly(Fighter* fighter, int32_t kind, int16_t x) {
    const BattleObject* ally = SpawnObject(fighter, kind, 0, 0, ALLY_FLAGS, x, fighter->y, fighter->facing,
                                           fighter->slot->playerIndex);
    if (ally != nullptr) KubObjectOut(fighter) = 1;
}

}  // namespace kub_moves
