// jem's frame scripts: each step is (frames, sprite, box set). The durations are the moves'; the
// pictures are jem's art, shared between steps where a script has more steps than jem has images.
#include "fighters/jem/jem_scripts.h"

namespace {

// A script from its steps' durations and sprites, the box sets counting up from `firstBox`, one a
// step.
template <int N>
struct Steps {
    // frames and sprites share N, so arrays of different lengths fail to compile.
    ScriptStep steps[N];
    // Step i gets frames[i], sprites[i] and box set firstBox + i; RUSH_LIGHT from 204 gets box
    // sets 204 to 213.
    constexpr Steps(const uint16_t (&frames)[N], const uint16_t (&sprites)[N], uint16_t firstBox) : steps{} {
        for (int i = 0; i < N; ++i) steps[i] = {frames[i], sprites[i], static_cast<uint16_t>(firstBox + i)};
    }
};

// The same with each step's box set its sprite plus `boxOffset`.
template <int N>
struct BoxedBySprite {
    // Box sets follow the sprite rather than the step, so a repeated picture reuses its box set.
    ScriptStep steps[N];
    // With WIN_BOX_OFFSET 116, sprite 242 gets box set 358 each time it recurs.
    constexpr BoxedBySprite(const uint16_t (&frames)[N], const uint16_t (&sprites)[N], int boxOffset)
        : steps{} {
        for (int i = 0; i < N; ++i)
            steps[i] = {frames[i], sprites[i], static_cast<uint16_t>(sprites[i] + boxOffset)};
    }
};

// A normal: its durations, one picture a step counting up from `sprite`, the box set one above.
template <int N>
struct NormalSteps {
    ScriptStep steps[N];
    // Sprites count up from sprite and box sets from sprite + 1. STAND_A from 107 gives sprites
    // 107 to 109 with boxes 108 to 110, and STAND_B then starts at 110, so the normals' sprite
    // ranges follow one another.
    constexpr NormalSteps(const uint16_t (&frames)[N], uint16_t sprite) : steps{} {
        for (int i = 0; i < N; ++i) {
            const auto id = static_cast<uint16_t>(sprite + i);
            steps[i] = {frames[i], id, static_cast<uint16_t>(id + 1)};
        }
    }
};

// The intro: a held pose, two pictures by turns, the last three twice each.
struct Intro {
    ScriptStep steps[34];
    constexpr Intro() : steps{} {
        // Traced: steps 0 to 5 hold picture 0; 6 to 27 alternate 1, 2; 28 to 33 give 3, 3, 4, 4,
        // 5, 5.
        for (int i = 0; i < 34; ++i) {
            uint16_t id = 0;
            if (i >= 28) {
                id = static_cast<uint16_t>(3 + (i - 28) / 2);
            } else if (i >= 6) {
                id = static_cast<uint16_t>(1 + i % 2);
            }
            // Every step is 5 frames with the box set equal to the sprite, so the 34 steps last
            // 170 frames.
            steps[i] = {5, id, id};
        }
    }
};
constexpr Intro INTRO;

constexpr auto STAND = CountingSteps<5>(10, 6, 1, 6, 1);
constexpr auto WALK_FORWARD = CountingSteps<6>(8, 12, 1, 12, 1);
constexpr auto WALK_BACK = CountingSteps<6>(8, 18, 1, 18, 1);
// Stand-up plays the crouch-down's two pictures in reverse, 3 frames each.
constexpr ScriptStep CROUCH_DOWN[] = {{3, 24, 24}, {3, 25, 25}};
constexpr ScriptStep STAND_UP[] = {{3, 25, 25}, {3, 24, 24}};
constexpr auto DASH = CountingSteps<6>(7, 54, 1, 54, 1);

// The win pose's pictures 240 to 246 over box sets 356 to 362.
constexpr int WIN_BOX_OFFSET = 356 - 240;
// 13 steps of 5 frames (65 in all). 242 and 243 alternate three times, then 244 to 246 end with
// 245 and 246 repeated.
constexpr BoxedBySprite<13> WIN_HIGH({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                                     {240, 241, 242, 243, 242, 243, 242, 243, 244, 245, 246, 245, 246},
                                     WIN_BOX_OFFSET);
// Plays 240 to 246 once, ending on a HOLD_STEP step instead of the high version's repeats.
constexpr BoxedBySprite<7> WIN_LOW({5, 5, 5, 5, 5, 5, HOLD_STEP}, {240, 241, 242, 243, 244, 245, 246},
                                   WIN_BOX_OFFSET);

// The D special's pictures 247 to 250 over box sets 363 to 366: five frames a step but the third
// (10) and the last three (3).
constexpr int D_SPECIAL_BOX_OFFSET = 363 - 247;
struct DSpecial {
    ScriptStep steps[21];
    constexpr DSpecial() : steps{} {
        constexpr uint16_t OPENING[3] = {247, 248, 249};
        // Traced: steps 0 to 2 show 247, 248, 249 (5, 5, 10 frames); 3 to 17 hold 250 for 5 each;
        // 18 to 20 map through 20 - i back to 249, 248, 247 at 3 each, for 104 frames.
        for (int i = 0; i < 21; ++i) {
            uint16_t frames = 5;
            uint16_t id = 250;
            if (i < 3) {
                id = OPENING[i];
                frames = i == 2 ? 10 : 5;
            } else if (i >= 18) {
                id = OPENING[20 - i];
                frames = 3;
            }
            // The steps holding 250 (3 to 17) are the same steps the heal in jem_movement.cpp
            // spreads over.
            steps[i] = {frames, id, static_cast<uint16_t>(id + D_SPECIAL_BOX_OFFSET)};
        }
    }
};
constexpr DSpecial D_SPECIAL;
// The follow-up closes with the same three pictures as steps 18 to 20 above, but at 5 frames each
// instead of 3.
constexpr BoxedBySprite<3> D_SPECIAL_FOLLOW({5, 5, 5}, {249, 248, 247}, D_SPECIAL_BOX_OFFSET);

constexpr auto GET_UP = CountingSteps<6>(5, 76, 1, 81, 1);

// Durations per step. The sprite bases match the art ranges the super's stages borrow from, such
// as 110 to 116 for stand B and 164 to 169 for dash A.
constexpr NormalSteps<3> STAND_A({6, 5, 7}, 107);
constexpr NormalSteps<7> STAND_B({4, 5, 2, 2, 11, 5, 5}, 110);
constexpr NormalSteps<9> STAND_C({4, 5, 4, 2, 2, 2, 20, 6, 6}, 117);
constexpr NormalSteps<3> CROUCH_A({6, 5, 6}, 126);
constexpr NormalSteps<8> CROUCH_B({5, 5, 2, 2, 6, 6, 5, 5}, 129);
constexpr NormalSteps<6> CROUCH_C({6, 6, 2, 2, 15, 7}, 137);
constexpr NormalSteps<4> AIR_A({3, 4, 7, 8}, 143);
constexpr NormalSteps<9> AIR_B({2, 2, 2, 3, 3, 3, 5, 3, 25}, 147);
constexpr NormalSteps<8> AIR_C({5, 10, 2, 2, 2, 2, 5, 35}, 156);
constexpr NormalSteps<6> DASH_A({3, 3, 3, 2, 3, 25}, 164);
constexpr NormalSteps<7> DASH_B({10, 7, 7, 3, 3, 4, 7}, 170);
constexpr NormalSteps<8> DASH_C({2, 4, 4, 2, 20, 5, 5, 5}, 177);
constexpr auto THROW = CountingSteps<13>(5, 186, 1, 187, 1);

// The rushes and the charge's release share their pictures (203 to 212), each with its box sets.
constexpr uint16_t RUSH_SPRITES[10] = {203, 204, 205, 206, 207, 208, 209, 210, 211, 212};
// All four scripts show RUSH_SPRITES. Light uses box sets 204 to 213 and heavy 214 to 223, while
// both releases share 226 to 235. They differ mainly in the held step 7: 20, 46, 30 or 52 frames.
constexpr Steps<10> RUSH_LIGHT({2, 2, 2, 2, 3, 3, 2, 20, 5, 5}, RUSH_SPRITES, 204);
constexpr Steps<10> RUSH_HEAVY({3, 3, 3, 3, 3, 3, 2, 46, 5, 5}, RUSH_SPRITES, 214);
constexpr Steps<10> RELEASE({2, 2, 2, 2, 3, 3, 2, 30, 5, 5}, RUSH_SPRITES, 226);
constexpr Steps<10> RELEASE_STRONG({2, 2, 2, 2, 3, 3, 2, 52, 5, 5}, RUSH_SPRITES, 226);

// Rises through 215 to 220, holds 220 for two steps, then plays back down to 215.
constexpr uint16_t RISING_SPRITES[12] = {215, 216, 217, 218, 219, 220, 220, 219, 218, 217, 216, 215};
// Both rising scripts share box sets 236 to 247; only the durations differ, the heavy's step 5
// being 15 frames.
constexpr Steps<12> RISING_LIGHT({3, 4, 4, 4, 4, 9, 5, 5, 5, 5, 3, 2}, RISING_SPRITES, 236);
constexpr Steps<12> RISING_HEAVY({3, 5, 7, 7, 7, 15, 7, 7, 7, 7, 3, 3}, RISING_SPRITES, 236);

// The stance loops over four pictures (221 to 224, box sets 248 to 251); its recovery has set 252.
struct Stance {
    ScriptStep steps[17];
    constexpr Stance() : steps{} {
        // Sixteen steps cycle 221 to 224 four times. Box sets are the sprite plus 27, so 248 to
        // 251; step 1 is 2 frames and the rest 5.
        for (int i = 0; i < 16; ++i) {
            const auto id = static_cast<uint16_t>(221 + i % 4);
            steps[i] = {static_cast<uint16_t>(i == 1 ? 2 : 5), id, static_cast<uint16_t>(id + 27)};
        }
        // The closing step returns to picture 221 but with its own box set, 252.
        steps[16] = {5, 221, 252};
    }
};
constexpr Stance STANCE;
// Box sets 253 to 268, one a step. It opens on 213 and 203, then replays the rising strike's climb
// and descent before two steps of 28.
constexpr Steps<16> COUNTER({2, 5, 9, 9, 9, 18, 5, 5, 5, 5, 5, 5, 5, 5, 3, 2},
                            {213, 203, 215, 216, 217, 218, 219, 220, 220, 219, 218, 217, 216, 215, 28, 28},
                            253);

constexpr uint16_t GRAB_ATTEMPT_SPRITES[5] = {225, 226, 226, 227, 225};
// Box sets 269 to 273. The gauge attempt differs only in its first step, 4 frames instead of 5.
constexpr Steps<5> GRAB_ATTEMPT({5, 5, 30, 5, 5}, GRAB_ATTEMPT_SPRITES, 269);
constexpr Steps<5> GRAB_ATTEMPT_GAUGE({4, 5, 30, 5, 5}, GRAB_ATTEMPT_SPRITES, 269);

// A hold's sub-steps: two pictures by turns, the hit's picture on its hit sub-steps and the last
// one after the last hit; one box set throughout.
template <int N>
struct Hold {
    ScriptStep steps[N];
    // count must be at least 1, because the last listed hit is read at hits[count - 1]; entries
    // past count are ignored.
    constexpr Hold(uint16_t frames, const int (&hits)[3], int count) : steps{} {
        for (int i = 0; i < N; ++i) {
            // Between hits, steps show 228 on even and 229 on odd indices. A listed hit step shows
            // 230, and any step after the last hit shows 231.
            uint16_t id = static_cast<uint16_t>(228 + i % 2);
            for (int h = 0; h < count; ++h) {
                if (hits[h] == i) id = 230;
            }
            if (i > hits[count - 1]) id = 231;
            steps[i] = {frames, id, JEM_GRAB_BOX};
        }
    }
};
// Traced: steps 0 to 8 alternate 228 and 229, step 9 shows 230, and step 10 shows 231, all at 5
// frames.
constexpr Hold<11> GRAB_HOLD(5, {9, 0, 0}, 1);
struct GaugeHold {
    Hold<32> hold;
    // 32 steps of 3 frames with hits on 9, 21 and 30, so step 31 shows 231; the last two steps are
    // then lengthened to 5 frames.
    constexpr GaugeHold() : hold(3, {9, 21, 30}, 3) {
        hold.steps[30].frames = 5;
        hold.steps[31].frames = 5;
    }
};
constexpr GaugeHold GRAB_HOLD_GAUGE;
// Two pictures held for two steps each, 20 frames in all.
constexpr ScriptStep GRAB_RISE[] = {
    {5, 232, JEM_GRAB_BOX}, {5, 232, JEM_GRAB_BOX}, {5, 233, JEM_GRAB_BOX}, {5, 233, JEM_GRAB_BOX}};
// Four 3-frame pictures, one per spin sub-step; ShowSpin in jem_moves.h indexes this script with
// subStep modulo 4.
constexpr ScriptStep GRAB_SPIN[] = {
    {3, 234, JEM_GRAB_BOX}, {3, 235, JEM_GRAB_BOX}, {3, 236, JEM_GRAB_BOX}, {3, 237, JEM_GRAB_BOX}};

// The super's stages: their pictures borrow the wind-up (251, 252), the rush, the normals and the
// rising strike; their box sets count up from 275 (stage 9's four by turns).
constexpr Steps<13> STAGE_0({5, 2, 2, 2, 2, 2, 2, 2, 2, 5, 2, 15, 5},
                            {251, 252, 251, 252, 251, 252, 251, 204, 205, 206, 207, 211, 212}, 275);
// Each stage's first box set follows the previous stage's last: stage 0 ends at 287, so stage 1
// starts at 288, and so on up to stage 11's 355.
constexpr Steps<7> STAGE_1({2, 2, 2, 2, 15, 5, 5}, {110, 111, 112, 113, 114, 115, 116}, 288);
constexpr Steps<4> STAGE_2({2, 2, 2, 15}, {107, 108, 108, 109}, 295);
constexpr Steps<7> STAGE_3({2, 2, 2, 2, 15, 5, 5}, {129, 130, 131, 132, 133, 135, 136}, 299);
constexpr Steps<7> STAGE_4({3, 3, 2, 2, 2, 5, 20}, {110, 111, 112, 113, 114, 115, 116}, 306);
constexpr Steps<6> STAGE_5({3, 3, 2, 2, 20, 5}, {164, 165, 166, 167, 168, 169}, 313);
constexpr Steps<9> STAGE_6({2, 2, 2, 2, 2, 2, 20, 5, 5}, {117, 118, 119, 120, 121, 122, 123, 124, 125}, 319);
constexpr Steps<6> STAGE_7({5, 2, 20, 5, 5, 5}, {177, 180, 181, 182, 183, 184}, 328);
constexpr Steps<7> STAGE_8({3, 3, 3, 5, 25, 5, 3}, {165, 166, 167, 168, 169, 165, 164}, 334);
struct Stage9 {
    ScriptStep steps[28];
    // 28 steps of 2 frames cycle sprites 121, 122, 123, 122 over box sets 341 to 344: seven
    // cycles, 56 frames.
    constexpr Stage9() : steps{} {
        constexpr uint16_t SPRITES[4] = {121, 122, 123, 122};
        for (int i = 0; i < 28; ++i) steps[i] = {2, SPRITES[i % 4], static_cast<uint16_t>(341 + i % 4)};
    }
};
constexpr Stage9 STAGE_9;
// Box sets 345 to 354. It climbs 215 to 220, then comes back only as far as 216.
constexpr Steps<10> STAGE_10({3, 3, 3, 3, 3, 3, 3, 3, 20, 10},
                             {215, 216, 217, 218, 219, 220, 219, 218, 217, 216}, 345);
constexpr ScriptStep STAGE_11[] = {{15, 239, 355}};

}  // namespace

const FrameScript JEM_INTRO = MakeScript(INTRO.steps);
const FrameScript JEM_STAND = MakeScript(STAND);
const FrameScript JEM_WALK_FORWARD = MakeScript(WALK_FORWARD);
const FrameScript JEM_WALK_BACK = MakeScript(WALK_BACK);
const FrameScript JEM_CROUCH_DOWN = MakeScript(CROUCH_DOWN);
const FrameScript JEM_STAND_UP = MakeScript(STAND_UP);
const FrameScript JEM_DASH = MakeScript(DASH);
const FrameScript JEM_WIN_HIGH = MakeScript(WIN_HIGH.steps);
const FrameScript JEM_WIN_LOW = MakeScript(WIN_LOW.steps);
const FrameScript JEM_D_SPECIAL = MakeScript(D_SPECIAL.steps);
const FrameScript JEM_D_SPECIAL_FOLLOW = MakeScript(D_SPECIAL_FOLLOW.steps);

const FrameScript JEM_GET_UP = MakeScript(GET_UP);

const FrameScript JEM_STAND_A = MakeScript(STAND_A.steps);
const FrameScript JEM_STAND_B = MakeScript(STAND_B.steps);
const FrameScript JEM_STAND_C = MakeScript(STAND_C.steps);
const FrameScript JEM_CROUCH_A = MakeScript(CROUCH_A.steps);
const FrameScript JEM_CROUCH_B = MakeScript(CROUCH_B.steps);
const FrameScript JEM_CROUCH_C = MakeScript(CROUCH_C.steps);
const FrameScript JEM_AIR_A = MakeScript(AIR_A.steps);
const FrameScript JEM_AIR_B = MakeScript(AIR_B.steps);
const FrameScript JEM_AIR_C = MakeScript(AIR_C.steps);
const FrameScript JEM_DASH_A = MakeScript(DASH_A.steps);
const FrameScript JEM_DASH_B = MakeScript(DASH_B.steps);
const FrameScript JEM_DASH_C = MakeScript(DASH_C.steps);
const FrameScript JEM_THROW = MakeScript(THROW);

const FrameScript JEM_RUSH_LIGHT = MakeScript(RUSH_LIGHT.steps);
const FrameScript JEM_RUSH_HEAVY = MakeScript(RUSH_HEAVY.steps);
const FrameScript JEM_RELEASE = MakeScript(RELEASE.steps);
const FrameScript JEM_RELEASE_STRONG = MakeScript(RELEASE_STRONG.steps);
const FrameScript JEM_RISING_LIGHT = MakeScript(RISING_LIGHT.steps);
const FrameScript JEM_RISING_HEAVY = MakeScript(RISING_HEAVY.steps);
const FrameScript JEM_STANCE = MakeScript(STANCE.steps);
const FrameScript JEM_COUNTER = MakeScript(COUNTER.steps);
const FrameScript JEM_GRAB_ATTEMPT = MakeScript(GRAB_ATTEMPT.steps);
const FrameScript JEM_GRAB_ATTEMPT_GAUGE = MakeScript(GRAB_ATTEMPT_GAUGE.steps);
const FrameScript JEM_GRAB_HOLD = MakeScript(GRAB_HOLD.steps);
const FrameScript JEM_GRAB_HOLD_GAUGE = MakeScript(GRAB_HOLD_GAUGE.hold.steps);
const FrameScript JEM_GRAB_RISE = MakeScript(GRAB_RISE);
const FrameScript JEM_GRAB_SPIN = MakeScript(GRAB_SPIN);

// One script per stage, indexed 0 to 11 in stage order.
const FrameScript JEM_SUPER_STAGES[JEM_SUPER_SCRIPTED_STAGES] = {
    MakeScript(STAGE_0.steps), MakeScript(STAGE_1.steps),  MakeScript(STAGE_2.steps),
    MakeScript(STAGE_3.steps), MakeScript(STAGE_4.steps),  MakeScript(STAGE_5.steps),
    MakeScript(STAGE_6.steps), MakeScript(STAGE_7.steps),  MakeScript(STAGE_8.steps),
    MakeScript(STAGE_9.steps), MakeScript(STAGE_10.steps), MakeScript(STAGE_11),
};
