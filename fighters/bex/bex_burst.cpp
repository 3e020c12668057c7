// Bex's air burst (116) and its D special (117), a healing stance, with the follow-up (118) that
// D pressed again early gives. The ground burst's frame is in bex_family.cpp.
#include <array>

#include "fighters/bex/bex.h"
#include "fighters/families/common_actions/healing_stance.h"

namespace {

// Two steps of 5, then the healing pose's two pictures for 25 steps of 10.
constexpr auto D_SPECIAL =
    StepsFromRuns<27>(FrameRuns<27>({{2, 5}, {25, 10}}),
                      {{311, 327}, {326, 327}, {326, 327}, {326, 327}, {326, 327}, {326, 327}},
                      {{162, 178}, {177, 178}, {177, 178}, {177, 178}, {177, 178}, {177, 178}});
constexpr ScriptStep D_SPECIAL_FOLLOW[] = {{5, 311, 162}, {5, 312, 163}, {5, 311, 162}};

}  // namespace

const FrameScript BEX_D_SPECIAL = MakeScript(D_SPECIAL);

namespace {

const FrameScript D_SPECIAL_FOLLOW_SCRIPT = MakeScript(D_SPECIAL_FOLLOW);

// The air burst lets its flight go on as the airborne state.
constexpr BurstFrame AIR_BURST = {.effect = 79,
                                  .stocks = Stocks{2, 0, 1, 1},
                                  .airborne = true,
                                  .image = {78, 64},
                                  .next = ACT_AIRBORNE,
                                  .keepsMotion = true,
                                  .variantB = 4};

}  // namespace

// 63 life a frame through the fifteen healing steps: 9450 at most.
const HealingStance BEX_HEALING = {.stance = BEX_D_SPECIAL,
                                   .follow = D_SPECIAL_FOLLOW_SCRIPT,
                                   .healFirstStep = 12,
                                   .healLastStep = 26,
                                   .healPerFrame = 63,
                                   .voice = {.priority = 1, .first = 48, .choices = 2, .percent = 100},
                                   .againFirstFrame = 5,
                                   .againLastFrame = 9,
                                   .clearsWindow = true,
                                   .voiceStep = 2};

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
