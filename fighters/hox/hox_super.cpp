// Hox's super (113): after its flash a great blade (object 55) flies in from beyond the screen
// edge behind hox; hox holds its pose until the throw is over.
#include "fighters/hox/hox.h"
#include "fighters/toolkit/gauge_moves.h"

namespace {

constexpr int32_t PRIORITY = 8;
constexpr int32_t AFTERIMAGE = 3;
constexpr ScriptStep SUPER_STEPS[] = {{10, 59, 334}, {10, 93, 335}, {10, 93, 336}, {10, 93, 337},
                                      {10, 93, 338}, {10, 93, 339}, {50, 59, 340}};
constexpr int32_t FLASH_STEP = 1;
constexpr GaugeFlash FLASH = MoveFlash(FlashMove::SUPER, HOX_SUPER_COST, HOX_CUT_IN, 960);
// The blade starts 400 pixels beyond the screen edge behind hox (the screen is 640 wide), 20
// pixels below hox's feet.
constexpr int32_t BLADE_BEHIND = 7200;
constexpr int32_t BLADE_CENTRE = 3200;
constexpr int16_t BLADE_BELOW = 200;

}  // namespace

const FrameScript HOX_SUPER = MakeScript(SUPER_STEPS);

void HoxSuperAction(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    if (step == 0 && action->tick == 0) {
        SetAfterimage(fighter, AFTERIMAGE, 255);
        RequestVoiceRoll(fighter, {.priority = 5, .first = 59, .choices = 4, .percent = 100});
        HoxReversalNotice(fighter, action);
    }
    if (step == FLASH_STEP && action->tick == 0) {
        DeclareGaugeFlash(fighter, FLASH);
        const int32_t x = battle->cameraX * 10 - fighter->facing * BLADE_BEHIND + BLADE_CENTRE;
        SpawnObject(fighter, HOX_OBJECT_SUPER_BLADE, 0, 0, 7, static_cast<int16_t>(x),
                    static_cast<int16_t>(fighter->y + BLADE_BELOW), fighter->facing,
                    fighter->slot->playerIndex);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, HOX_SUPER, step, PRIORITY);
    SetAttackFlags(fighter, 0);
    const uint16_t invulnerable = step < 2 ? 1 : 0;
    SetDefense(fighter, invulnerable, invulnerable, 1, step < 7 ? 1 : 0, 0, 0);
    const bool last = OnLastTick(HOX_SUPER, step, action->tick);
    if (last) SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, last);
    AdvanceScript(HOX_SUPER, &action->step, &action->tick);
}
