// Bex's super (113): a leap toward the middle between the two fighters, the flash that stops it in
// mid-air, a hovering storm of up to twenty hits, and the fall. Its bursts (115, 116) and its D
// special (117), a healing stance, with the follow-up (118) that D pressed again early gives.
#include <algorithm>
#include <array>

#include "fighters/bex/bex.h"
#include "fighters/families/common_actions/healing_stance.h"
#include "fighters/toolkit/gauge_moves.h"

namespace {

// The ground (0-2), the leap (3), the flash and the hover (4-33, the storm on 15-30), the fall.
constexpr auto SUPER = StepsFromRuns<41>(
    FrameRuns<41>({{3, 3}, {1, 20}, {3, 1}, {8, 3}, {19, 6}, {4, 5}, {1, 3}, {1, 20}, {1, 3}}),
    {{280, 300}, {297, 300}, {297, 300}, {301, 307}, {306, 310}},
    {{419, 439}, {436, 439}, {436, 439}, {440, 446}, {445, 449}});
// Two steps of 5, then the healing pose's two pictures for 25 steps of 10.
constexpr auto D_SPECIAL =
    StepsFromRuns<27>(FrameRuns<27>({{2, 5}, {25, 10}}),
                      {{311, 327}, {326, 327}, {326, 327}, {326, 327}, {326, 327}, {326, 327}},
                      {{162, 178}, {177, 178}, {177, 178}, {177, 178}, {177, 178}, {177, 178}});
constexpr ScriptStep D_SPECIAL_FOLLOW[] = {{5, 311, 162}, {5, 312, 163}, {5, 311, 162}};

}  // namespace

const FrameScript BEX_SUPER = MakeScript(SUPER);
const FrameScript BEX_D_SPECIAL = MakeScript(D_SPECIAL);

namespace {

const FrameScript D_SPECIAL_FOLLOW_SCRIPT = MakeScript(D_SPECIAL_FOLLOW);

// ---- the super -------------------------------------------------------------------------------------------

constexpr int32_t SUPER_PRIORITY = 8;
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
constexpr int16_t LEAP_FRAMES = 20;

constexpr Attack STORM = {.attackClass = ATTACK_SUPER,
                          .hits = 20,
                          .damage = 3000,
                          .level = 6,
                          .spark = 15,
                          .reactions = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}}};
constexpr GaugeFlash SUPER_FLASH = {.cost = BEX_SUPER_COST,
                                    .freeze = FreezeTimes::All(60),
                                    .effect = 77,
                                    .sound = 57,
                                    .notice = 6,
                                    .cutIn = BEX_CUT_IN,
                                    .height = 960};

// The leap aims at the middle between the fighters, kept inside the stage's middle part.
void Leap(Fighter* fighter) {
    const int32_t middle =
        std::clamp((fighter->x + fighter->opponent->x) / 2, int32_t{LEAP_LEFT}, int32_t{LEAP_RIGHT});
    SpawnEffect(2, fighter->facing, fighter->x, fighter->y);
    PlayBattleSound(3);
    SetMotion(fighter, static_cast<int16_t>((middle - fighter->x) / LEAP_FRAMES), -100, 0, 2,
              MOTION_BALLISTIC);
}

// ---- bursts and the D special -----------------------------------------------------------------------------

// The ground burst stands bex up again; the air burst lets its flight go on as the airborne state.
constexpr BurstFrame GROUND_BURST = {.effect = 79,
                                     .stocks = std::nullopt,
                                     .airborne = false,
                                     .image = {14, 0},
                                     .next = ACT_STAND,
                                     .keepsMotion = true};
constexpr BurstFrame AIR_BURST = {.effect = 79,
                                  .stocks = Stocks{2, 0, 1, 1},
                                  .airborne = true,
                                  .image = {78, 64},
                                  .next = ACT_AIRBORNE,
                                  .keepsMotion = true,
                                  .variantB = 4};

// 63 life a frame through the fifteen healing steps: 9450 at most.
const HealingStance HEALING = {.stance = BEX_D_SPECIAL,
                               .follow = D_SPECIAL_FOLLOW_SCRIPT,
                               .healFirstStep = 12,
                               .healLastStep = 26,
                               .healPerFrame = 63,
                               .voice = {.priority = 1, .first = 48, .choices = 2, .percent = 100},
                               .againFirstFrame = 5,
                               .againLastFrame = 9,
                               .clearsWindow = true,
                               .voiceStep = 2};

}  // namespace

void BexSuperAction(Fighter* fighter, ActionBlock* action) {
    const int32_t step = action->step;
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
        DeclareStop(fighter);
    } else if (step == FALL_STEP && action->tick == 0) {
        SetMotion(fighter, 0, 50, 0, 6, MOTION_BALLISTIC);
    } else if (!MotionRuns(fighter)) {
        DeclareStop(fighter);
    }
    const bool aloft = step >= LEAP_STEP && step <= AIRBORNE_LAST;
    SetPosture(fighter, aloft ? 1 : 0, 0, aloft ? 0 : 1);
    ShowStep(fighter, BEX_SUPER, step, SUPER_PRIORITY, step >= FLASH_STEP ? 1 : 0);
    const bool storming = step >= STORM_FIRST && step <= STORM_LAST && frames % STORM_EVERY == 0;
    SetAttackFlags(fighter, storming ? HITS_ANY_GUARD : 0);
    SetDefense(fighter, step < STORM_FIRST ? 1 : 0, step <= AIRBORNE_LAST ? 1 : 0,
               step < STORM_FIRST || step > AIRBORNE_LAST ? 1 : 0, 1, 0, 0);
    const bool last = OnLastTick(BEX_SUPER, step, action->tick);
    if (last) SetAfterimage(fighter, 0, 255);
    EndOrClose(fighter, last);
    AdvanceScript(BEX_SUPER, &action->step, &action->tick);
    frames += 1;
}

void BexBurstAction(Fighter* fighter, ActionBlock* action) {
    DeclareBurst(fighter, GROUND_BURST);
}

// The air burst lets the flight go on. Taken on the frame its flight has just landed (the air
// check still saw bex airborne), it starts a fall of its own instead of failing: the air state
// then lands at once.
void BexBurstAirAction(Fighter* fighter, ActionBlock* action) {
    const int32_t kind = fighter->motion.kind;
    const bool ended = !MotionRuns(fighter);
    FatalCheck(!ended && kind != MOTION_BALLISTIC && kind != MOTION_BALLISTIC_PUSH);
    DeclareBurst(fighter, AIR_BURST);
    if (ended) SetMotion(fighter, 0, 0, 0, 5, MOTION_BALLISTIC);
}

void BexDSpecialAction(Fighter* fighter, ActionBlock* action) {
    DSpecialAction(fighter, action, HEALING);
}

void BexDSpecialFollowAction(Fighter* fighter, ActionBlock* action) {
    DSpecialFollowAction(fighter, action, HEALING);
}
