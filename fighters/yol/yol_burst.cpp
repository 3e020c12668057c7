// Yol's D special (117), a healing stance, with its follow-up (118); the bursts' frames are in
// yol_family.cpp.
#include "fighters/families/common_actions/healing_stance.h"
#include "fighters/yol/yol.h"

namespace {

// All three arrays hold 23 entries, so the steps pair sprites and box sets by index; a change in
// length must be made in all three.
constexpr uint16_t D_SPRITES[23] = {215, 216, 217, 218, 219, 15,  220, 221, 216, 217, 218, 219,
                                    15,  220, 221, 216, 217, 218, 219, 15,  220, 221, 220};
constexpr uint16_t D_BOXES[23] = {137, 138, 139, 140, 141, 142, 143, 144, 145, 139, 140, 141,
                                  142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152};
constexpr std::array<ScriptStep, 23> DSpecialSteps() {
    std::array<ScriptStep, 23> steps{};
    // Each step lasts 10 frames. Example: index 5 pairs sprite 15 with box set 142.
    for (size_t i = 0; i < steps.size(); ++i) steps[i] = {10, D_SPRITES[i], D_BOXES[i]};
    return steps;
}
constexpr auto D_SPECIAL = DSpecialSteps();
// A 10-frame step followed by a 5-frame one, reusing the stance's first two sprite and box pairs.
constexpr ScriptStep D_SPECIAL_FOLLOW[] = {{10, 215, 137}, {5, 216, 138}};

}  // namespace

// YOL_HEALING heals from step 1 to step 22, so only the opening step 0 passes without healing.
const FrameScript YOL_D_SPECIAL = MakeScript(D_SPECIAL);
const FrameScript YOL_D_SPECIAL_FOLLOW = MakeScript(D_SPECIAL_FOLLOW);

// 27 life a frame through the 22 healing steps: 5940 at most.
const HealingStance YOL_HEALING = {.stance = YOL_D_SPECIAL,
                                   .follow = YOL_D_SPECIAL_FOLLOW,
                                   .healFirstStep = 1,
                                   .healLastStep = 22,
                                   .healPerFrame = 27,
                                   .voice = {.priority = 1, .first = 41, .choices = 2, .percent = 100},
                                   .againFirstFrame = 5,
                                   .againLastFrame = 9,
                                   .clearsWindow = false,
                                   .followCloses = true};
