// Gak's super (113). As in its specials the fighter never strikes: its object does
// (gak_objects.cpp).
#include "fighters/gak/gak.h"
#include "fighters/toolkit/gauge_moves.h"

namespace {

// clang-format off
constexpr ScriptStep SUPER_STEPS[] = {
    {8, 226, 347}, {68, 227, 348}, {1, 228, 349}, {1, 229, 350}, {1, 230, 351}, {1, 231, 352},
    {1, 232, 353}, {1, 233, 354}, {1, 234, 355}, {5, 235, 356}, {5, 236, 357}, {5, 237, 358},
    {5, 238, 359}, {5, 236, 357}, {5, 237, 358}, {5, 238, 359}, {5, 236, 357}, {5, 237, 358},
    {5, 238, 359}, {5, 236, 357}, {5, 237, 358}, {5, 238, 359}, {5, 236, 357}, {5, 237, 358},
    {5, 238, 359}, {5, 236, 357}, {5, 237, 358}, {5, 238, 359}, {5, 236, 357}, {5, 237, 358},
    {5, 238, 359}, {5, 236, 357}, {5, 237, 358}, {5, 238, 359}, {25, 239, 360}, {5, 117, 361}};
// clang-format on

constexpr FrameScript SUPER = MakeScript(SUPER_STEPS);

// The super: its flash at frame 17 freezes everything but gak for 68 frames; at its tenth step
// its object runs forward while gak slides back.
constexpr int32_t SUPER_FLASH_STEP = 1;
// Step 0's 8 ticks put this tick at overall tick 16, the 17th frame.
constexpr int32_t SUPER_FLASH_TICK = 8;
// Step 9 starts after 8 + 68 + 7 = 83 ticks, on the 84th frame.
constexpr int32_t SUPER_OBJECT_STEP = 9;
constexpr uint8_t SUPER_FREEZE = 68;
constexpr GaugeFlash SUPER_FLASH =
    MoveFlash(FlashMove::SUPER, 3000, GAK_CUT_IN, GAK_FLASH_HEIGHT, SUPER_FREEZE);
constexpr GakSpecialDefence SUPER_DEFENCE = {13, 13, GAK_ALWAYS, 31};
constexpr VoiceRoll SUPER_VOICE = {5, 56, 3, 100};

}  // namespace

void GakSuperAction(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    const bool last = OnLastTick(SUPER, step, tick);
    if (step == 0 && tick == 0) {
        // The afterimage is 3 here where the gauge specials use 4, and it is cleared again on the
        // last tick; no gauge is gained.
        SetAfterimage(fighter, 3, 255);
        GakOpenSpecial(fighter, action, SUPER_VOICE, 0);
    }
    if (step == SUPER_FLASH_STEP && tick == SUPER_FLASH_TICK) {
        DeclareGaugeFlash(fighter, SUPER_FLASH);
        // Gak is exempted from the freeze for the same 68 frames that the flash declares.
        SetFreezeExemption(fighter, SUPER_FREEZE);
    }
    if (step == SUPER_OBJECT_STEP && tick == 0) {
        GakSpawnAhead(fighter, 78, 1, 5, 500, 0);
        // Multiplying -400 by the facing moves gak against its facing, so it slides backwards.
        SetMotion(fighter, static_cast<int16_t>(-400 * fighter->facing), 0, 75, 0, MOTION_SLIDE);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    PostureStanding(fighter);
    // Priority 8, above the specials' 6 and 7.
    ShowStep(fighter, SUPER, step, 8);
    SetAttackFlags(fighter, 0);
    GakDeclareSpecialDefence(fighter, step, SUPER_DEFENCE);
    // Unlike in the specials, EndOrClose runs on every frame and is told whether this is the last
    // tick.
    EndOrClose(fighter, last);
    if (last) SetAfterimage(fighter, 0, 255);
    AdvanceScript(SUPER, &action->step, &action->tick);
}
