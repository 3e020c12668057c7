// Wox's frame scripts: each step is (frames, sprite, box set).
#include "fighters/wox/wox_scripts.h"

namespace {

// N steps of the same length, cycling through `Count` pictures from (FirstSprite, FirstBox); a
// box step of 0 keeps one box set for all.
template <int N, int Frames, int FirstSprite, int Count, int FirstBox, int BoxStep>
struct Cycle {
    ScriptStep steps[N];
    // Zero-initialises every step, then fills each one in a compile-time loop. For STAND, Cycle<6,
    // 8, 9, 6, 1, 1>, step 3 is {8, 9 + 3, 1 + 3} = {8, 12, 4}. For INTRO_OTHER, Cycle<37, 5, 2,
    // 7, WOX_INTRO_BOX, 0>, step 36 is {5, 2 + 36 % 7, WOX_INTRO_BOX} = {5, 3, WOX_INTRO_BOX}.
    constexpr Cycle() : steps{} {
        for (int i = 0; i < N; ++i) {
            steps[i] = ScriptStep{Frames, static_cast<uint16_t>(FirstSprite + i % Count),
                                  static_cast<uint16_t>(FirstBox + (i % Count) * BoxStep)};
        }
    }
};

// The long intro: sixteen steps of 5, a held pose of 95, and 5.
struct LongIntro {
    ScriptStep steps[18];
    // Eighteen steps, 16 × 5 + 95 + 5 = 180 frames in all.
    constexpr LongIntro() : steps{} {
        // Sprites run 0 to 8 and then wrap, so steps 9 to 15 show sprites 0 to 6.
        for (int i = 0; i < 16; ++i) steps[i] = ScriptStep{5, static_cast<uint16_t>(i % 9), WOX_INTRO_BOX};
        // The long hold goes back to sprite 0, and the closing step shows sprite 1.
        steps[16] = ScriptStep{95, 0, WOX_INTRO_BOX};
        steps[17] = ScriptStep{5, 1, WOX_INTRO_BOX};
    }
};
constexpr LongIntro INTRO_LONG;
// Thirty-seven steps of 5 frames, 185 in all, cycle sprites 0 to 8 on one box set, so step 36
// shows sprite 0.
constexpr Cycle<37, 5, 0, 9, WOX_INTRO_BOX, 0> INTRO_ZOR;
// Same length as INTRO_ZOR, but it cycles only the seven sprites 2 to 8.
constexpr Cycle<37, 5, 2, 7, WOX_INTRO_BOX, 0> INTRO_OTHER;

// Six steps of 8 frames make a 48-frame loop over sprites 9-14, with one box set (1-6) per
// picture.
constexpr Cycle<6, 8, 9, 6, 1, 1> STAND;
// Sprites 16-21 with boxes 8-13. WALK_BACK carries on at sprites 22-27 with boxes 14-19.
constexpr Cycle<6, 6, 16, 6, 8, 1> WALK_FORWARD;
constexpr Cycle<6, 6, 22, 6, 14, 1> WALK_BACK;
// Crouching down and standing up show sprites 28 and 29 in opposite orders but keep separate box
// sets (20-21 and 23-24). WOX_CROUCH's box 22 sits between them.
constexpr ScriptStep CROUCH_DOWN[] = {{3, 28, 20}, {3, 29, 21}};
constexpr ScriptStep STAND_UP[] = {{3, 29, 23}, {3, 28, 24}};
// Starts on sprite 33 with box 46, the same pair as WOX_LANDING.
constexpr ScriptStep LAND[] = {{3, 33, 46}, {3, 32, 47}};
// Sprites 89-94 with boxes 48-53. WOX_DASH_STOP's picture {95, 54} follows on from the last of
// them.
constexpr Cycle<6, 6, 89, 6, 48, 1> DASH;
// Twenty-two frames: one frame of sprite 96, then eighteen frames held on sprite 97 across four
// steps, then two frames of sprite 96 with a third box set.
constexpr ScriptStep BACKDASH[] = {{1, 96, 55}, {5, 97, 56}, {5, 97, 56},
                                   {5, 97, 56}, {4, 97, 56}, {2, 96, 57}};

// The D special: thirteen steps of 5, then 25, 5 and 5.
struct DSpecial {
    ScriptStep steps[16];
    constexpr DSpecial() : steps{} {
        // Sprites 100-104 and boxes 60-64 cycle by i % 5, while lengths come from this table. The
        // 25-frame step 13 shows sprite 103 with box 63, and the script runs 13 × 5 + 25 + 5 + 5 =
        // 100 frames.
        constexpr uint16_t frames[16] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 25, 5, 5};
        for (int i = 0; i < 16; ++i) {
            steps[i] =
                ScriptStep{frames[i], static_cast<uint16_t>(100 + i % 5), static_cast<uint16_t>(60 + i % 5)};
        }
    }
};
constexpr DSpecial D_SPECIAL;
// Three 5-frame steps over sprites 105-107, all on box set 65.
constexpr Cycle<3, 5, 105, 3, 65, 0> D_SPECIAL_FOLLOW;
// Runs sprites 108 to 114 in 5-frame steps, with a 60-frame pause on sprite 110. Like WIN, it ends
// on a HOLD_STEP length instead of a frame count.
constexpr ScriptStep WIN_PERFECT[] = {
    {5, 108, WOX_WIN_BOX}, {5, 109, WOX_WIN_BOX}, {60, 110, WOX_WIN_BOX},
    {5, 111, WOX_WIN_BOX}, {5, 112, WOX_WIN_BOX}, {5, 113, WOX_WIN_BOX},
    {5, 114, WOX_WIN_BOX}, {5, 113, WOX_WIN_BOX}, {HOLD_STEP, 112, WOX_WIN_BOX}};
struct Win {
    ScriptStep steps[16];
    constexpr Win() : steps{} {
        // Steps 0 to 14 cycle sprites 108-114, so step 14 wraps back to 108 before the final step
        // on 114.
        for (int i = 0; i < 15; ++i)
            steps[i] = ScriptStep{5, static_cast<uint16_t>(108 + i % 7), WOX_WIN_BOX};
        steps[15] = ScriptStep{HOLD_STEP, 114, WOX_WIN_BOX};
    }
};
constexpr Win WIN;

// A 3-frame entry picture, then a 255-frame guard pose. GUARD_CROUCH has the same shape, and
// GUARD_AIR keeps only the pose.
constexpr ScriptStep GUARD_STAND[] = {{3, 64, 85}, {255, 65, 86}};
constexpr ScriptStep GUARD_CROUCH[] = {{3, 66, 87}, {255, 67, 88}};
constexpr ScriptStep GUARD_AIR[] = {{255, 68, 89}};
// Two 7-frame steps, 14 frames in all.
constexpr ScriptStep GET_UP[] = {{7, 60, 81}, {7, 61, 82}};
// Eight 3-frame steps (24 frames) cycle sprites 80-84 on box set 99, so steps 5-7 repeat sprites
// 80-82.
constexpr Cycle<8, 3, 80, 5, 99, 0> TECH_A;
// Sprites 85 and 86 with box 100, the same pictures as WOX_HOP.
constexpr ScriptStep TECH_B[] = {{1, 85, 100}, {1, 86, 100}};

// Box set ids rise by one per step through every normal, from 104 here to 198 at the end of
// FORWARD_B, so no two steps of the normals share a set. This one runs 17 frames.
constexpr ScriptStep STAND_A[] = {{3, 124, 104}, {2, 125, 105}, {5, 126, 106}, {7, 125, 107}};
// Thirty-four frames. Sprite 130 spans two steps with different box sets, 111 and 112.
constexpr ScriptStep STAND_B[] = {{3, 127, 108}, {5, 128, 109},  {2, 129, 110}, {2, 130, 111},
                                  {2, 130, 112}, {15, 128, 113}, {5, 127, 114}};
// Forty-three frames, including a 20-frame hold on sprite 132.
constexpr ScriptStep STAND_C[] = {{8, 131, 115}, {4, 132, 116},  {2, 133, 117}, {2, 134, 118},
                                  {2, 133, 119}, {20, 132, 120}, {5, 131, 121}};
constexpr ScriptStep CROUCH_A[] = {{5, 135, 122}, {5, 136, 123}, {6, 135, 124}};
constexpr ScriptStep CROUCH_B[] = {
    {10, 137, 125}, {2, 138, 126}, {2, 139, 127}, {2, 139, 128}, {20, 137, 129}};
constexpr ScriptStep CROUCH_C[] = {{2, 140, 130}, {4, 141, 131}, {2, 142, 132},  {2, 143, 133},
                                   {2, 142, 134}, {2, 141, 135}, {20, 140, 136}, {5, 140, 137}};
constexpr ScriptStep AIR_A[] = {{6, 144, 138}, {5, 145, 139}, {7, 144, 140}};
constexpr ScriptStep AIR_B[] = {{2, 146, 141}, {6, 147, 142}, {2, 148, 143},  {2, 149, 144},
                                {2, 148, 145}, {2, 147, 146}, {10, 146, 147}, {5, 146, 148}};
constexpr ScriptStep AIR_C[] = {{1, 150, 149}, {5, 151, 150}, {2, 152, 151},  {2, 153, 152}, {2, 154, 153},
                                {2, 154, 154}, {2, 153, 155}, {15, 152, 156}, {5, 150, 157}};
constexpr ScriptStep DASH_A[] = {{5, 155, 158}, {15, 156, 159}, {5, 155, 160}};
// Forty-one frames. Sprites 158 and 159 repeat across steps whose box sets differ.
constexpr ScriptStep DASH_B[] = {{8, 157, 161}, {10, 158, 162}, {2, 158, 163}, {2, 159, 164},
                                 {2, 160, 165}, {1, 159, 166},  {1, 159, 167}, {1, 158, 168},
                                 {9, 158, 169}, {1, 158, 170},  {4, 157, 171}};
constexpr ScriptStep DASH_C[] = {{5, 161, 172}, {5, 161, 173}, {5, 161, 174},  {2, 162, 175}, {2, 163, 176},
                                 {2, 162, 177}, {2, 161, 178}, {14, 161, 179}, {2, 161, 180}};
constexpr ScriptStep FORWARD_A[] = {{2, 164, 181}, {2, 165, 182},  {2, 166, 183}, {2, 167, 184},
                                    {2, 168, 185}, {10, 169, 186}, {20, 164, 187}};
constexpr ScriptStep FORWARD_B[] = {{1, 170, 188}, {1, 171, 189}, {1, 172, 190}, {1, 173, 191},
                                    {5, 174, 192}, {2, 173, 193}, {5, 172, 194}, {5, 175, 195},
                                    {2, 173, 196}, {2, 171, 197}, {25, 170, 198}};
// Its box ids start at 204, just after WOX_THROW_BOX's 203.
constexpr ScriptStep DOWN_FORWARD_C[] = {{2, 176, 204}, {4, 177, 205},  {4, 178, 206},
                                         {3, 179, 207}, {2, 180, 208},  {2, 178, 209},
                                         {2, 177, 210}, {30, 176, 211}, {5, 176, 212}};
// One 15-frame step on sprite 181. THROW also closes on sprite 181.
constexpr ScriptStep THROW_HOLD[] = {{15, 181, WOX_THROW_BOX}};
// Eighty frames, all on WOX_THROW_BOX.
constexpr ScriptStep THROW[] = {{5, 182, WOX_THROW_BOX},  {5, 183, WOX_THROW_BOX},  {5, 184, WOX_THROW_BOX},
                                {5, 185, WOX_THROW_BOX},  {5, 186, WOX_THROW_BOX},  {5, 187, WOX_THROW_BOX},
                                {10, 187, WOX_THROW_BOX}, {5, 188, WOX_THROW_BOX},  {5, 189, WOX_THROW_BOX},
                                {5, 189, WOX_THROW_BOX},  {20, 188, WOX_THROW_BOX}, {5, 181, WOX_THROW_BOX}};

// Counting from 1, step 5 covers frames 31-35. These are the frames the standing-specials table
// uses for this move's spawn, counter-hit end and super-cancel window. The script runs 45 frames
// in total.
constexpr ScriptStep PROJECTILE_LIGHT[] = {{5, 190, 213}, {5, 191, 214}, {10, 192, 215}, {5, 193, 216},
                                           {5, 194, 217}, {5, 195, 218}, {5, 195, 218},  {5, 190, 213}};
// Step 5 covers frames 21-50, which matches the heavy projectile's spawn at 21 and its counter-hit
// end at 50. The script runs 60 frames in total.
constexpr ScriptStep PROJECTILE_HEAVY[] = {{4, 190, 213}, {4, 191, 214},  {4, 192, 215}, {4, 193, 216},
                                           {4, 194, 217}, {30, 195, 218}, {5, 194, 217}, {5, 190, 213}};
// Step 5 covers frames 11-25, where the gauge projectile spawns at 11 and its counter-hit ends at
// 25. The script runs 35 frames in total.
constexpr ScriptStep PROJECTILE_GAUGE[] = {{2, 196, 219}, {2, 191, 214},  {2, 192, 215}, {2, 193, 216},
                                           {2, 194, 217}, {15, 195, 218}, {5, 194, 217}, {5, 190, 213}};
// Step 3 covers frames 10-14, the light pillar's spawn and counter-hit range. The script runs 44
// frames in total.
constexpr ScriptStep PILLAR_LIGHT[] = {{2, 197, 220}, {5, 198, 221},  {2, 199, 222},
                                       {5, 200, 223}, {25, 200, 223}, {5, 197, 220}};
// Step 3 begins at frame 21, where the heavy pillar spawns. The script runs 64 frames in total.
constexpr ScriptStep PILLAR_HEAVY[] = {{8, 197, 220}, {10, 198, 221}, {2, 199, 222}, {2, 200, 223},
                                       {2, 200, 223}, {35, 200, 223}, {5, 197, 220}};
// The script runs 117 frames. The gauge pillar's three spawns at frames 10, 25 and 58 fall on the
// first frames of steps 3, 6 and 12, each showing sprite 200.
constexpr ScriptStep PILLAR_GAUGE[] = {{5, 201, 224}, {2, 198, 221}, {2, 199, 222},  {5, 200, 223},
                                       {5, 200, 223}, {5, 199, 222}, {5, 200, 223},  {5, 200, 223},
                                       {5, 199, 222}, {5, 200, 223}, {8, 199, 222},  {5, 200, 223},
                                       {5, 200, 223}, {5, 199, 222}, {45, 200, 223}, {5, 197, 220}};
// Step 1 is the slide itself. RushReaches ends it on its last tick at the latest, so the light
// rush slides for at most 5 frames and the heavy one for at most 10.
constexpr ScriptStep RUSH_LIGHT[] = {{12, 202, 225}, {5, 203, 226}, {15, 203, 226}};
constexpr ScriptStep RUSH_HEAVY[] = {{24, 202, 225}, {10, 203, 226}, {15, 203, 226}};
// The wind-up step shows sprite 211, and step 1 gives the gauge rush up to 20 frames of slide.
constexpr ScriptStep RUSH_GAUGE[] = {
    {5, 211, 230}, {20, 203, 226}, {2, 203, 226}, {2, 203, 226}, {3, 203, 226}};
// Step 5's length is the recovery the rush left (at least 8 frames).
constexpr ScriptStep STRIKE[] = {{3, 204, 227}, {3, 205, 228}, {2, 206, 229}, {2, 205, 228},
                                 {2, 205, 228}, {8, 204, 227}, {5, 202, 225}};
// Two extra 1-frame steps in front move the active step to 4 (frames 9-10). Tick 2 of step 7 is
// the action's 17th frame.
constexpr ScriptStep STRIKE_GAUGE[] = {{1, 212, 231}, {1, 213, 232},  {3, 204, 227},
                                       {3, 205, 228}, {2, 206, 229},  {2, 205, 228},
                                       {2, 205, 228}, {10, 204, 227}, {5, 202, 225}};
// Eleven steps. WOX_FOLLOW_UP_OVERLAYS covers steps 0-8, and the last two steps hold sprite 202
// for 35 frames.
constexpr ScriptStep FOLLOW_UP[] = {{2, 214, 237}, {2, 215, 238},  {3, 216, 239}, {3, 217, 240},
                                    {3, 216, 239}, {3, 217, 240},  {3, 215, 238}, {3, 214, 237},
                                    {3, 214, 237}, {30, 202, 225}, {5, 202, 225}};
// Step 3, the strike step, is the first 5-frame step and starts on the 7th frame. The heavy form's
// 4-frame lead-in steps push it to the 13th.
constexpr ScriptStep AIR_STRIKE_LIGHT[] = {{2, 207, 233}, {2, 208, 234},  {2, 209, 235}, {5, 210, 236},
                                           {5, 209, 235}, {25, 208, 234}, {5, 207, 233}};
constexpr ScriptStep AIR_STRIKE_HEAVY[] = {{4, 207, 233}, {4, 208, 234},  {4, 209, 235}, {5, 210, 236},
                                           {5, 209, 235}, {35, 208, 234}, {5, 207, 233}};
// In the gauge form the strike step is 4, covering frames 9-13.
constexpr ScriptStep AIR_STRIKE_GAUGE[] = {{2, 207, 233}, {2, 208, 234}, {2, 207, 233},  {2, 208, 234},
                                           {5, 210, 236}, {5, 209, 235}, {45, 208, 234}, {5, 207, 233}};
// Twenty-two frames.
constexpr ScriptStep SUPER_DIVE[] = {{2, 223, 241}, {1, 224, 242}, {1, 224, 242},
                                     {2, 226, 244}, {2, 225, 243}, {2, 225, 243},
                                     {2, 224, 242}, {5, 227, 245}, {5, 223, 241}};
// Sixty-two frames cycling sprites 228-235 at irregular lengths, all on WOX_SUPER_GRAB_BOX.
constexpr ScriptStep SUPER_GRAB[] = {
    {2, 228, WOX_SUPER_GRAB_BOX}, {2, 229, WOX_SUPER_GRAB_BOX},  {2, 230, WOX_SUPER_GRAB_BOX},
    {2, 231, WOX_SUPER_GRAB_BOX}, {5, 232, WOX_SUPER_GRAB_BOX},  {2, 233, WOX_SUPER_GRAB_BOX},
    {2, 234, WOX_SUPER_GRAB_BOX}, {2, 235, WOX_SUPER_GRAB_BOX},  {2, 228, WOX_SUPER_GRAB_BOX},
    {5, 229, WOX_SUPER_GRAB_BOX}, {10, 230, WOX_SUPER_GRAB_BOX}, {5, 231, WOX_SUPER_GRAB_BOX},
    {2, 232, WOX_SUPER_GRAB_BOX}, {2, 233, WOX_SUPER_GRAB_BOX},  {2, 234, WOX_SUPER_GRAB_BOX},
    {5, 235, WOX_SUPER_GRAB_BOX}, {5, 228, WOX_SUPER_GRAB_BOX},  {5, 229, WOX_SUPER_GRAB_BOX}};

// Objects: the travelling kinds and the pillars carry reach; the animations share one box set.
constexpr uint16_t OBJECT_BOX = 265;
// Three 3-frame steps on sprites 236-238 with boxes 246-248. Kinds 19 and 20 follow on at sprites
// 239 and 242.
constexpr Cycle<3, 3, 236, 3, 246, 1> OBJECT_18;
constexpr Cycle<3, 3, 239, 3, 249, 1> OBJECT_19;
constexpr Cycle<3, 3, 242, 3, 252, 1> OBJECT_20;
// Five 3-frame steps on sprites 245-249 with boxes 255-259. PILLAR_FAR uses sprites 250-254 with
// boxes 260-264.
constexpr Cycle<5, 3, 245, 5, 255, 1> PILLAR_NEAR;
constexpr Cycle<5, 3, 250, 5, 260, 1> PILLAR_FAR;
// From here on, every step of the object animations stays on OBJECT_BOX.
constexpr Cycle<5, 3, 255, 5, OBJECT_BOX, 0> OBJECT_26;
constexpr Cycle<5, 3, 260, 5, OBJECT_BOX, 0> OBJECT_27;
constexpr Cycle<3, 3, 265, 3, OBJECT_BOX, 0> OBJECT_29;
// Single held pictures, sprites 268-271, lasting 44, 32, 18 and 30 frames.
constexpr ScriptStep OBJECT_30[] = {{44, 268, OBJECT_BOX}};
constexpr ScriptStep OBJECT_31[] = {{32, 269, OBJECT_BOX}};
constexpr ScriptStep OBJECT_32[] = {{18, 270, OBJECT_BOX}};
constexpr ScriptStep OBJECT_33[] = {{30, 271, OBJECT_BOX}};

}  // namespace

// The tables above are namespace-scope constexpr objects with static storage, so they exist for
// the whole run of the program. The Cycle and struct tables pass their steps member.
const FrameScript WOX_INTRO_LONG = MakeScript(INTRO_LONG.steps);
const FrameScript WOX_INTRO_ZOR = MakeScript(INTRO_ZOR.steps);
const FrameScript WOX_INTRO_OTHER = MakeScript(INTRO_OTHER.steps);
const FrameScript WOX_STAND = MakeScript(STAND.steps);
const FrameScript WOX_WALK_FORWARD = MakeScript(WALK_FORWARD.steps);
const FrameScript WOX_WALK_BACK = MakeScript(WALK_BACK.steps);
const FrameScript WOX_CROUCH_DOWN = MakeScript(CROUCH_DOWN);
const FrameScript WOX_STAND_UP = MakeScript(STAND_UP);
const FrameScript WOX_LAND = MakeScript(LAND);
const FrameScript WOX_DASH = MakeScript(DASH.steps);
const FrameScript WOX_BACKDASH = MakeScript(BACKDASH);
const FrameScript WOX_D_SPECIAL = MakeScript(D_SPECIAL.steps);
const FrameScript WOX_D_SPECIAL_FOLLOW = MakeScript(D_SPECIAL_FOLLOW.steps);
const FrameScript WOX_WIN_PERFECT = MakeScript(WIN_PERFECT);
const FrameScript WOX_WIN = MakeScript(WIN.steps);

const FrameScript WOX_GUARD_STAND = MakeScript(GUARD_STAND);
const FrameScript WOX_GUARD_CROUCH = MakeScript(GUARD_CROUCH);
const FrameScript WOX_GUARD_AIR = MakeScript(GUARD_AIR);
const FrameScript WOX_GET_UP = MakeScript(GET_UP);
const FrameScript WOX_TECH_A = MakeScript(TECH_A.steps);
const FrameScript WOX_TECH_B = MakeScript(TECH_B);

const FrameScript WOX_STAND_A = MakeScript(STAND_A);
const FrameScript WOX_STAND_B = MakeScript(STAND_B);
const FrameScript WOX_STAND_C = MakeScript(STAND_C);
const FrameScript WOX_CROUCH_A = MakeScript(CROUCH_A);
const FrameScript WOX_CROUCH_B = MakeScript(CROUCH_B);
const FrameScript WOX_CROUCH_C = MakeScript(CROUCH_C);
const FrameScript WOX_AIR_A = MakeScript(AIR_A);
const FrameScript WOX_AIR_B = MakeScript(AIR_B);
const FrameScript WOX_AIR_C = MakeScript(AIR_C);
const FrameScript WOX_DASH_A = MakeScript(DASH_A);
const FrameScript WOX_DASH_B = MakeScript(DASH_B);
const FrameScript WOX_DASH_C = MakeScript(DASH_C);
const FrameScript WOX_FORWARD_A = MakeScript(FORWARD_A);
const FrameScript WOX_FORWARD_B = MakeScript(FORWARD_B);
const FrameScript WOX_DOWN_FORWARD_C = MakeScript(DOWN_FORWARD_C);
const FrameScript WOX_THROW_HOLD = MakeScript(THROW_HOLD);
const FrameScript WOX_THROW = MakeScript(THROW);

const FrameScript WOX_PROJECTILE_LIGHT = MakeScript(PROJECTILE_LIGHT);
const FrameScript WOX_PROJECTILE_HEAVY = MakeScript(PROJECTILE_HEAVY);
const FrameScript WOX_PROJECTILE_GAUGE = MakeScript(PROJECTILE_GAUGE);
const FrameScript WOX_PILLAR_LIGHT = MakeScript(PILLAR_LIGHT);
const FrameScript WOX_PILLAR_HEAVY = MakeScript(PILLAR_HEAVY);
const FrameScript WOX_PILLAR_GAUGE = MakeScript(PILLAR_GAUGE);
const FrameScript WOX_RUSH_LIGHT = MakeScript(RUSH_LIGHT);
const FrameScript WOX_RUSH_HEAVY = MakeScript(RUSH_HEAVY);
const FrameScript WOX_RUSH_GAUGE = MakeScript(RUSH_GAUGE);
const FrameScript WOX_STRIKE = MakeScript(STRIKE);
const FrameScript WOX_STRIKE_GAUGE = MakeScript(STRIKE_GAUGE);
const FrameScript WOX_FOLLOW_UP = MakeScript(FOLLOW_UP);
const FrameScript WOX_AIR_STRIKE_LIGHT = MakeScript(AIR_STRIKE_LIGHT);
const FrameScript WOX_AIR_STRIKE_HEAVY = MakeScript(AIR_STRIKE_HEAVY);
const FrameScript WOX_AIR_STRIKE_GAUGE = MakeScript(AIR_STRIKE_GAUGE);
const FrameScript WOX_SUPER_DIVE = MakeScript(SUPER_DIVE);
const FrameScript WOX_SUPER_GRAB = MakeScript(SUPER_GRAB);

// Indexed by kind minus WOX_FIRST_OBJECT, with sixteen entries for kinds 18-33. Several kinds
// share a script: 21 and 24 use PILLAR_NEAR, 22, 23 and 25 use PILLAR_FAR, and 27 and 28 use
// OBJECT_27. The standing specials spawn kinds 18-25 and the air strikes 26-28. Adding or removing
// an entry shifts every later kind.
const FrameScript WOX_OBJECT_SCRIPTS[WOX_LAST_OBJECT - WOX_FIRST_OBJECT + 1] = {
    MakeScript(OBJECT_18.steps),   MakeScript(OBJECT_19.steps),  MakeScript(OBJECT_20.steps),
    MakeScript(PILLAR_NEAR.steps), MakeScript(PILLAR_FAR.steps), MakeScript(PILLAR_FAR.steps),
    MakeScript(PILLAR_NEAR.steps), MakeScript(PILLAR_FAR.steps), MakeScript(OBJECT_26.steps),
    MakeScript(OBJECT_27.steps),   MakeScript(OBJECT_27.steps),  MakeScript(OBJECT_29.steps),
    MakeScript(OBJECT_30),         MakeScript(OBJECT_31),        MakeScript(OBJECT_32),
    MakeScript(OBJECT_33),
};
