// Bex's super (113): a leap toward the middle between the two fighters, the flash that stops it in
// mid-air, a hovering storm of up to twenty hits, and the fall.
#include <algorithm>
#include <array>

#include "fighters/bex/bex.h"
#include "fighters/toolkit/gauge_moves.h"

namespace {

// The ground (0-2), the leap (3), the flash and the hover (4-33, the storm on 15-30), the fall.
constexpr auto SUPER = StepsFromRuns<41>(
    FrameRuns<41>({{3, 3}, {1, 20}, {3, 1}, {8, 3}, {19, 6}, {4, 5}, {1, 3}, {1, 20}, {1, 3}}),
    {{280, 300}, {297, 300}, {297, 300}, {301, 307}, {306, 310}},
    {{419, 439}, {436, 439}, {436, 439}, {440, 446}, {445, 449}});

}  // namespace

const FrameScript BEX_SUPER = MakeScript(SUPER);

namespace {

constexpr int32_t SUPER_PRIORITY = 8;
// Index of the frame counter in action->locals. It is reset on the first tick and raised by one
// after each call, so it holds the number of frames already run.
constexpr int32_t FRAME_COUNT = 0;
constexpr int32_t LEAP_STEP = 3;
constexpr int32_t FLASH_STEP = 4;
constexpr int32_t STORM_FIRST = 15;
constexpr int32_t STORM_LAST = 30;
constexpr int32_t STORM_EVERY = 4;
constexpr int32_t FALL_STEP = 34;
constexpr int32_t AIRBORNE_LAST = 37;
constexpr int16_t LEAP_LEFT = 3700;
constexpr int16_t LEAP_RIGHT = 12300;
// Step 3, the leap, lasts 20 frames, so dividing the distance by 20 makes the leap reach its
// target as that step ends.
constexpr int16_t LEAP_FRAMES = 20;

constexpr Attack STORM = {.attackClass = ATTACK_SUPER,
                          .hits = 20,
                          .damage = 3000,
                          .level = 6,
                          .spark = 15,
                          .reactions = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}}};
constexpr GaugeFlash SUPER_FLASH = MoveFlash(FlashMove::SUPER, BEX_SUPER_COST, BEX_CUT_IN, 960);

// The leap aims at the middle between the fighters, kept inside the stage's middle part.
void Leap(Fighter* fighter) {
    // For example, fighters at x 2000 and 3000 give 2500, which is clamped up to 3700. With bex at
    // 4000 and the opponent at 10000, the middle is 7000, so the speed is (7000 - 4000) / 20 = 150
    // per frame.
    const int32_t middle =
        std::clamp((fighter->x + fighter->opponent->x) / 2, int32_t{LEAP_LEFT}, int32_t{LEAP_RIGHT});
    SpawnEffect(2, fighter->facing, fighter->x, fighter->y);
    PlayBattleSound(3);
    SetMotion(fighter, static_cast<int16_t>((middle - fighter->x) / LEAP_FRAMES), -100, 0, 2,
              MOTION_BALLISTIC);
}

}  // namespace

void BexSuperAction(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
    // A reference, so the increment at the end of the call is kept in the action block from frame
    // to frame.
    int32_t& frames = action->locals[FRAME_COUNT];
    if (step == 0 && action->tick == 0) {
        frames = 0;
        SetAfterimage(fighter, 3, 255);
        DeclareAttack(fighter, STORM);
        RequestVoiceRoll(fighter, {.priority = 5, .first = 64, .choices = 2, .percent = 100});
        BexReversalNotice(fighter, action);
    }
    if (step == LEAP_STEP && action->tick == 0) {
        Leap(fighter);
    } else if (step == FLASH_STEP && action->tick == 0) {
        DeclareGaugeFlash(fighter, SUPER_FLASH);
        // Stopping on the flash step halts the leap where it is, and the hover holds that height
        // until the fall step.
        DeclareStop(fighter);
    } else if (step == FALL_STEP && action->tick == 0) {
        SetMotion(fighter, 0, 50, 0, 6, MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    const bool aloft = step >= LEAP_STEP && step <= AIRBORNE_LAST;
    SetPosture(fighter, aloft ? 1 : 0, 0, aloft ? 0 : 1);
    ShowStep(fighter, BEX_SUPER, step, SUPER_PRIORITY, step >= FLASH_STEP ? 1 : 0);
    // Steps 0-14 take 56 frames in all, so step 15 opens on frame 56. Because 56 % 4 is 0, the
    // storm strikes on step 15's first tick and then on every fourth frame through step 30.
    const bool storming = step >= STORM_FIRST && step <= STORM_LAST && frames % STORM_EVERY == 0;
    SetAttackFlags(fighter, storming ? HITS_ANY_GUARD : 0);
    SetDefense(fighter, step < STORM_FIRST ? 1 : 0, step <= AIRBORNE_LAST ? 1 : 0,
               step < STORM_FIRST || step > AIRBORNE_LAST ? 1 : 0, 1, 0, 0);
    const bool last = OnLastTick(BEX_SUPER, step, action->tick);
    // The afterimage started on the first tick is turned off again on the last tick.
    if (last) SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, last);
    AdvanceScript(BEX_SUPER, &action->step, &action->tick);
    frames += 1;
}
