// kub's frame scripts: each step is (frames, sprite, box set).
#include "fighters/kub/kub_scripts.h"

namespace {

// The intro: a held pose, two pictures taking turns, a run of five, the opponent's part, the bow.
constexpr int INTRO_STEPS = 33;
// 33 steps: a 30-frame hold, 20 five-frame steps alternating ids 1 and 2, ids 3 to 7, four ending
// steps, then ids 14 to 16. Both endings add exactly four steps, so the array is always filled.
struct Intro {
    ScriptStep steps[INTRO_STEPS];
    // Each step uses its id as both sprite and box set. steps{} zero-fills the array before add
    // writes the steps in order.
    constexpr explicit Intro(bool longEnding) : steps{} {
        int n = 0;
        auto add = [&](uint16_t frames, uint16_t id) { steps[n++] = ScriptStep{frames, id, id}; };
        add(30, 0);
        // i % 2 alternates ids 1, 2, 1, 2 over 100 frames.
        for (int i = 0; i < 20; ++i) add(5, static_cast<uint16_t>(1 + i % 2));
        for (uint16_t id = 3; id <= 7; ++id) add(5, id);
        // The long ending runs 5 + 5 + 5 + 29 = 44 frames on ids 10 to 13; the short one runs 4 ×
        // 10 = 40 frames alternating ids 8 and 9.
        if (longEnding) {
            add(5, 10);
            add(5, 11);
            add(5, 12);
            add(29, 13);
        } else {
            for (int i = 0; i < 4; ++i) add(10, static_cast<uint16_t>(8 + i % 2));
        }
        for (uint16_t id = 14; id <= 16; ++id) add(5, id);
    }
};
constexpr Intro INTRO_LONG(true);
constexpr Intro INTRO_SHORT(false);

// The template argument is the step count. The sprite and box starts match pairs written out
// elsewhere, as WIN_LOOP's 236 / 229 follows WIN_OPENING's 235 / 228.
constexpr auto STAND = CountingSteps<9>(10, 17, 1, 17, 1);
constexpr auto WALK_FORWARD = CountingSteps<10>(8, 27, 1, 27, 1);
constexpr auto WALK_BACK = CountingSteps<10>(8, 37, 1, 37, 1);
constexpr auto DASH = CountingSteps<6>(8, 69, 1, 65, 1);
constexpr ScriptStep WIN_OPENING[] = {{5, 234, 227}, {10, 235, 228}};
constexpr auto WIN_LOOP = CountingSteps<6>(10, 236, 1, 229, 1);
// Four five-frame steps, then 135 frames on picture 17, the first sprite of STAND. The healer in
// the object script leaves as soon as kub's action is no longer the D special.
constexpr ScriptStep D_SPECIAL[] = {
    {5, 230, 223}, {5, 231, 224}, {5, 232, 225}, {5, 233, 226}, {135, 17, 17}};
// The same first three steps, then 2 + 2 frames: 19 frames against the D special's 155.
constexpr ScriptStep D_SPECIAL_FOLLOW[] = {
    {5, 230, 223}, {5, 231, 224}, {5, 232, 225}, {2, 233, 226}, {2, 17, 17}};

// The normals: durations as the moves' tables give them; the pictures count up with the step
// unless a move lists its own.
constexpr ScriptStep STAND_A[] = {{5, 112, 108}, {5, 113, 109}, {4, 114, 110}};
constexpr ScriptStep STAND_B[] = {{3, 115, 111}, {4, 116, 112}, {2, 117, 113}, {3, 118, 114},
                                  {7, 119, 115}, {7, 120, 116}, {7, 121, 117}};
// The last step keeps box 126 from the step before while the sprite moves on to 131.
constexpr ScriptStep STAND_C[] = {{4, 122, 118},  {5, 123, 119}, {26, 124, 120}, {2, 125, 121},
                                  {2, 126, 122},  {4, 127, 123}, {4, 128, 124},  {4, 129, 125},
                                  {28, 130, 126}, {6, 131, 126}};
constexpr ScriptStep CROUCH_A[] = {{5, 132, 127}, {5, 133, 128}, {7, 134, 129}};
// Skips sprite 137, which down-forward B holds for 23 frames.
constexpr ScriptStep CROUCH_B[] = {{5, 135, 130}, {5, 136, 131}, {2, 138, 132}, {2, 139, 133},
                                   {7, 140, 134}, {7, 141, 135}, {7, 142, 136}};
constexpr ScriptStep CROUCH_C[] = {{5, 143, 138}, {6, 144, 139}, {3, 145, 140},  {3, 146, 141},
                                   {4, 147, 142}, {7, 148, 143}, {10, 149, 144}, {13, 150, 145}};
constexpr ScriptStep AIR_A[] = {{6, 151, 146}, {5, 152, 147}, {7, 153, 148}};
constexpr ScriptStep AIR_B[] = {{5, 154, 149}, {5, 155, 150}, {2, 156, 151}, {4, 157, 152},
                                {5, 158, 153}, {5, 159, 154}, {5, 160, 155}};
// The last three steps keep box 164.
constexpr ScriptStep AIR_C[] = {{6, 161, 156}, {6, 162, 157}, {4, 163, 158}, {3, 164, 159},
                                {3, 165, 160}, {3, 166, 161}, {3, 167, 162}, {3, 168, 163},
                                {3, 169, 164}, {6, 170, 164}, {6, 171, 164}};
// Ends on a HOLD_STEP back on the first sprite, 172.
constexpr ScriptStep DASH_A[] = {{12, 172, 165}, {25, 173, 166}, {HOLD_STEP, 172, 165}};
// Used by both dash B and air down C.
constexpr ScriptStep HOP_KICK[] = {{5, 174, 167}, {5, 175, 168},  {5, 176, 169},
                                   {5, 177, 170}, {10, 178, 171}, {HOLD_STEP, 179, 172}};
constexpr ScriptStep DASH_C[] = {{5, 180, 173}, {5, 181, 174}, {5, 182, 175},
                                 {5, 183, 176}, {5, 184, 177}, {HOLD_STEP, 185, 178}};
// Starts on sprites 73 and 74 before joining its own run from 186.
constexpr ScriptStep FORWARD_B[] = {{8, 73, 69},   {8, 74, 70},   {8, 186, 179}, {3, 187, 180},
                                    {6, 188, 181}, {9, 189, 182}, {8, 190, 183}};
// From sprite 138 on, each box is one higher than the box crouch B gives the same sprite.
constexpr ScriptStep DOWN_FORWARD_B[] = {{5, 135, 130},  {5, 136, 131}, {23, 137, 132}, {12, 138, 133},
                                         {12, 139, 134}, {7, 140, 135}, {7, 141, 136},  {7, 142, 137}};
// The throw's eight phases.
constexpr ScriptStep THROW[] = {{15, 191, 184}, {5, 192, 185}, {5, 193, 186}, {5, 194, 187},
                                {5, 195, 188},  {5, 196, 189}, {5, 197, 190}, {9, 198, 191}};

// The runners: the run in (243-250), the wind-up (251-255), the throw's middle pictures (254,
// 253 and back), and the wave off (256, 257) while they turn to go.
constexpr int RUN_IN_STEPS = 13;
constexpr int WAVE_STEPS = 6;
// RUN_IN_STEPS steps on sprites 243 onward, Middle − 1 steps alternating 254 and 253, one step on
// 255, then WAVE_STEPS alternating 256 and 257, all five frames and on KUB_RUNNER_BOX. In
// Runner<4> the middle reads 254, 253, 254, 255.
template <int Middle>
struct Runner {
    // Sized 13 + Middle + 6, so the three loops and the single 255 step fill the array exactly.
    ScriptStep steps[RUN_IN_STEPS + Middle + WAVE_STEPS];
    constexpr Runner() : steps{} {
        int n = 0;
        for (int i = 0; i < RUN_IN_STEPS; ++i) {
            steps[n++] = ScriptStep{5, static_cast<uint16_t>(243 + i), KUB_RUNNER_BOX};
        }
        for (int i = 0; i < Middle - 1; ++i) {
            steps[n++] = ScriptStep{5, static_cast<uint16_t>(i % 2 == 0 ? 254 : 253), KUB_RUNNER_BOX};
        }
        steps[n++] = ScriptStep{5, 255, KUB_RUNNER_BOX};
        for (int i = 0; i < WAVE_STEPS; ++i) {
            steps[n++] = ScriptStep{5, static_cast<uint16_t>(256 + i % 2), KUB_RUNNER_BOX};
        }
    }
};
constexpr Runner<4> RUNNER_LIGHT;   // 23 steps
constexpr Runner<10> RUNNER_HEAVY;  // 29 steps
constexpr Runner<8> RUNNER_GAUGE;   // 27 steps

// The healer: arrives, raises its hands, 21 short steps of healing, a long farewell.
struct Healer {
    ScriptStep steps[24];
    constexpr Healer() : steps{} {
        steps[0] = ScriptStep{10, 258, KUB_HEALER_BOX};
        steps[1] = ScriptStep{10, 259, KUB_HEALER_BOX};
        for (int i = 0; i < 21; ++i) {
            steps[2 + i] = ScriptStep{5, static_cast<uint16_t>(260 + i % 4), KUB_HEALER_BOX};
        }
        steps[23] = ScriptStep{60, 259, KUB_HEALER_BOX};
    }
};
constexpr Healer HEALER;

}  // namespace

// Each exported script wraps one of the arrays above through MakeScript.
const FrameScript KUB_INTRO_LONG = MakeScript(INTRO_LONG.steps);
const FrameScript KUB_INTRO_SHORT = MakeScript(INTRO_SHORT.steps);
const FrameScript KUB_STAND = MakeScript(STAND);
const FrameScript KUB_WALK_FORWARD = MakeScript(WALK_FORWARD);
const FrameScript KUB_WALK_BACK = MakeScript(WALK_BACK);
const FrameScript KUB_DASH = MakeScript(DASH);
const FrameScript KUB_WIN_OPENING = MakeScript(WIN_OPENING);
const FrameScript KUB_WIN_LOOP = MakeScript(WIN_LOOP);
const FrameScript KUB_D_SPECIAL = MakeScript(D_SPECIAL);
const FrameScript KUB_D_SPECIAL_FOLLOW = MakeScript(D_SPECIAL_FOLLOW);

const FrameScript KUB_STAND_A = MakeScript(STAND_A);
const FrameScript KUB_STAND_B = MakeScript(STAND_B);
const FrameScript KUB_STAND_C = MakeScript(STAND_C);
const FrameScript KUB_CROUCH_A = MakeScript(CROUCH_A);
const FrameScript KUB_CROUCH_B = MakeScript(CROUCH_B);
const FrameScript KUB_CROUCH_C = MakeScript(CROUCH_C);
const FrameScript KUB_AIR_A = MakeScript(AIR_A);
const FrameScript KUB_AIR_B = MakeScript(AIR_B);
const FrameScript KUB_AIR_C = MakeScript(AIR_C);
const FrameScript KUB_DASH_A = MakeScript(DASH_A);
const FrameScript KUB_HOP_KICK = MakeScript(HOP_KICK);
const FrameScript KUB_DASH_C = MakeScript(DASH_C);
const FrameScript KUB_FORWARD_B = MakeScript(FORWARD_B);
const FrameScript KUB_DOWN_FORWARD_B = MakeScript(DOWN_FORWARD_B);
const FrameScript KUB_THROW = MakeScript(THROW);

// Light, heavy and gauge, in kind order 2, 3, 4, which Runner indexes as kind − 2.
const FrameScript KUB_RUNNER_SCRIPTS[3] = {MakeScript(RUNNER_LIGHT.steps), MakeScript(RUNNER_HEAVY.steps),
                                           MakeScript(RUNNER_GAUGE.steps)};
const FrameScript KUB_HEALER = MakeScript(HEALER.steps);
