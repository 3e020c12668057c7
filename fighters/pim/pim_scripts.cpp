// Pim's frame scripts: each step is (frames, sprite, box set).
#include "fighters/pim/pim_scripts.h"

namespace {

// Step 0 holds sprite 0 for 170 frames, then five 5-frame steps run sprites 1 to 5, for 195 frames
// in all. Every step keeps box set 150, the set PIM_INTRO_BOX also names.
constexpr ScriptStep INTRO_LONG[] = {{170, 0, 150}, {5, 1, 150}, {5, 2, 150},
                                     {5, 3, 150},   {5, 4, 150}, {5, 5, 150}};
// Same shape as INTRO_LONG on sprites 6 to 10: 170 frames, then four steps of 5, for 190 frames in
// all.
constexpr ScriptStep INTRO_SHORT[] = {{170, 6, 150}, {5, 7, 150}, {5, 8, 150}, {5, 9, 150}, {5, 10, 150}};
// Eleven steps with box sets 1 to 11 in order. Sprite 15 appears both at step 4 and at the last
// step. PIM_STAND_LOOP_STEP in the header is 3, the {7, 14, 4} entry.
constexpr ScriptStep STAND[] = {{6, 11, 1}, {6, 12, 2}, {6, 13, 3}, {7, 14, 4},  {3, 15, 5}, {3, 16, 6},
                                {3, 17, 7}, {3, 18, 8}, {7, 19, 9}, {7, 20, 10}, {7, 15, 11}};
constexpr ScriptStep WALK_FORWARD[] = {{7, 22, 12}, {7, 23, 13}, {7, 24, 14}, {7, 25, 15},
                                       {7, 26, 16}, {7, 27, 17}, {7, 28, 18}};
constexpr ScriptStep WALK_BACK[] = {{7, 29, 19}, {7, 30, 20}, {7, 31, 21}, {7, 32, 22},
                                    {7, 33, 23}, {7, 34, 24}, {7, 35, 25}};
constexpr ScriptStep CROUCH_DOWN[] = {{4, 36, 26}, {4, 37, 27}, {4, 38, 28}, {4, 39, 29}};
constexpr ScriptStep DASH[] = {{3, 55, 64}, {3, 56, 65}, {3, 57, 66}, {3, 58, 67},
                               {3, 59, 68}, {3, 60, 69}, {3, 61, 70}};
// Twenty-one steps: a 15-frame hold on sprite 64, then sprites 275 to 291 at 5 frames each, then
// 289 to 291 again. The box sets climb one per step from 390 to 410, so the repeated sprites get
// new box sets. The run carries on from SUPER_FOLLOW, which ends at 389.
constexpr ScriptStep D_SPECIAL[] = {
    {15, 64, 390}, {5, 275, 391}, {5, 276, 392}, {5, 277, 393}, {5, 278, 394}, {5, 279, 395}, {5, 280, 396},
    {5, 281, 397}, {5, 282, 398}, {5, 283, 399}, {5, 284, 400}, {5, 285, 401}, {5, 286, 402}, {5, 287, 403},
    {5, 288, 404}, {5, 289, 405}, {5, 290, 406}, {5, 291, 407}, {5, 289, 408}, {5, 290, 409}, {5, 291, 410}};
constexpr ScriptStep D_SPECIAL_FOLLOW[] = {{15, 21, 144}};
// Plays INTRO_LONG's sprites 5, 4 and 0 backwards before sprites 292 and 293. The last step's
// duration is HOLD_STEP rather than a frame count.
constexpr ScriptStep WIN_LOW_LIFE[] = {
    {5, 5, 151}, {5, 4, 151}, {5, 0, 151}, {5, 292, 151}, {HOLD_STEP, 293, 151}};
// Plays INTRO_SHORT's sprites 6 to 10 in reverse, again ending on a HOLD_STEP duration.
constexpr ScriptStep WIN[] = {{5, 10, 151}, {5, 9, 151}, {5, 8, 151}, {5, 7, 151}, {HOLD_STEP, 6, 151}};
// Fifteen frames. PIM_REACTIONS' knock-down block points at this script as its getUp, in the same
// block that sets lyingFrames to 25.
constexpr ScriptStep GET_UP[] = {{5, 100, 110}, {5, 39, 111}, {5, 40, 112}};

constexpr ScriptStep STAND_A[] = {{1, 111, 152}, {2, 112, 153}, {2, 113, 154},
                                  {2, 113, 155}, {3, 114, 156}, {3, 112, 157}};
constexpr ScriptStep STAND_B[] = {{1, 115, 167}, {2, 116, 168}, {2, 116, 169}, {2, 117, 170},
                                  {5, 118, 171}, {2, 117, 172}, {2, 116, 173}, {2, 116, 174},
                                  {2, 117, 175}, {2, 117, 176}, {2, 119, 177}, {2, 119, 178},
                                  {2, 119, 179}, {4, 120, 180}, {4, 120, 181}, {8, 115, 182}};
// Holds box set 191 over two consecutive steps on sprite 126, then walks back through box sets
// 190, 189, 184 and 183, which earlier steps already used.
constexpr ScriptStep STAND_C[] = {{3, 121, 183}, {3, 122, 184}, {4, 123, 185}, {4, 122, 186}, {3, 124, 187},
                                  {3, 124, 188}, {3, 125, 189}, {4, 125, 190}, {4, 126, 191}, {4, 126, 191},
                                  {4, 126, 190}, {4, 121, 189}, {4, 121, 184}, {4, 121, 183}};
constexpr ScriptStep CROUCH_A[] = {{1, 127, 192}, {2, 128, 193}, {5, 129, 194}, {2, 128, 195}, {2, 127, 196}};
constexpr ScriptStep CROUCH_B[] = {{2, 130, 197},  {2, 131, 198}, {2, 131, 199}, {2, 131, 200},
                                   {3, 132, 201},  {3, 133, 202}, {3, 132, 203}, {3, 133, 204},
                                   {10, 131, 205}, {3, 130, 206}, {3, 130, 207}};
constexpr ScriptStep CROUCH_C[] = {{8, 134, 208}, {3, 135, 209}, {2, 135, 210}, {5, 136, 211},
                                   {3, 137, 212}, {3, 138, 213}, {3, 137, 214}, {3, 138, 215},
                                   {3, 137, 216}, {6, 136, 217}, {6, 134, 218}, {10, 134, 219}};
constexpr ScriptStep AIR_A[] = {{2, 139, 255}, {2, 140, 256}, {5, 141, 257}, {5, 141, 258}};
constexpr ScriptStep AIR_B[] = {{2, 142, 259}, {2, 143, 260}, {2, 143, 261},  {3, 144, 262}, {3, 145, 263},
                                {3, 144, 264}, {3, 145, 265}, {15, 143, 266}, {5, 142, 267}};
constexpr ScriptStep AIR_C[] = {{3, 178, 268}, {6, 179, 269}, {2, 180, 270}, {2, 181, 271},
                                {2, 182, 272}, {2, 183, 273}, {5, 184, 274}, {35, 185, 275}};
constexpr ScriptStep DASH_A[] = {{15, 146, 229}, {3, 147, 230}, {5, 148, 231},
                                 {2, 149, 232},  {2, 149, 233}, {15, 150, 234}};
constexpr ScriptStep DASH_B[] = {{3, 151, 234},  {3, 151, 235}, {3, 152, 236}, {2, 152, 237}, {2, 153, 238},
                                 {15, 154, 239}, {5, 153, 240}, {5, 152, 241}, {5, 151, 242}, {5, 151, 243}};
constexpr ScriptStep DASH_C[] = {{5, 155, 244}, {5, 156, 245}, {3, 157, 246}, {3, 157, 247},
                                 {3, 158, 248}, {3, 158, 249}, {5, 159, 250}, {5, 159, 251},
                                 {5, 159, 252}, {5, 155, 253}, {5, 155, 254}};
constexpr ScriptStep FORWARD_A[] = {{9, 160, 158}, {9, 160, 159}, {8, 161, 160}, {6, 162, 161}, {6, 162, 162},
                                    {7, 163, 163}, {6, 163, 164}, {6, 164, 165}, {15, 160, 166}};
constexpr ScriptStep DOWN_FORWARD_C[] = {{3, 165, 220}, {3, 166, 221},  {3, 166, 222},
                                         {2, 167, 223}, {2, 167, 224},  {2, 168, 225},
                                         {5, 168, 226}, {21, 170, 227}, {5, 165, 228}};
constexpr ScriptStep FORWARD_B[] = {{3, 171, 437}, {3, 171, 438}, {3, 172, 439}, {3, 172, 440},
                                    {3, 173, 441}, {3, 173, 442}, {3, 174, 443}, {3, 174, 444},
                                    {2, 171, 445}, {2, 171, 446}};
constexpr ScriptStep AIR_DOWN_B[] = {{5, 175, 447}, {5, 176, 448}, {HOLD_STEP, 177, 449}};
// A single 15-frame step matching PIM_THROW_POSE {225, 0}. THROW below also stays on box set 0 at
// every step.
constexpr ScriptStep THROW_HOLD[] = {{15, 225, 0}};
constexpr ScriptStep THROW[] = {{5, 186, 0}, {3, 187, 0}, {3, 188, 0},  {3, 189, 0}, {3, 190, 0},
                                {3, 191, 0}, {3, 192, 0}, {3, 193, 0},  {3, 194, 0}, {3, 195, 0},
                                {3, 196, 0}, {3, 197, 0}, {21, 198, 0}, {3, 199, 0}};

// STRIKE_LIGHT and STRIKE_HEAVY share every sprite and box set and differ only in durations: 26
// frames against 34. Strike in pim_specials.cpp replaces the durations of steps 6 and 7 at medium
// charge, and of steps 5 to 7 at full charge, so the counts here are the uncharged ones.
constexpr ScriptStep STRIKE_LIGHT[] = {{2, 201, 283}, {2, 202, 284}, {2, 203, 285},
                                       {3, 204, 286}, {4, 204, 287}, {4, 205, 288},
                                       {3, 205, 289}, {3, 201, 290}, {3, 201, 291}};
constexpr ScriptStep STRIKE_HEAVY[] = {{4, 201, 283}, {4, 202, 284}, {4, 203, 285},
                                       {3, 204, 286}, {4, 204, 287}, {4, 205, 288},
                                       {4, 205, 289}, {4, 201, 290}, {3, 201, 291}};
// Sprites 241, 239 and 200 are the charge's loop and wind-up sprites (PIM_CHARGE_LOOP and
// PIM_CHARGE_START) played backwards, 6 frames in all.
constexpr ScriptStep CHARGE_CANCEL[] = {{2, 241, 292}, {2, 239, 293}, {2, 200, 294}};
// Twenty steps. PimSpecial1Gauge keys on step indices, not frames: it moves forward in steps 11 to
// 13, is unguardable in step 14 ({3, 210, 309}), and its armour ends at step 15. Inserting or
// removing a step before 15 shifts all of those.
constexpr ScriptStep GAUGE_STRIKE[] = {
    {20, 206, 295}, {5, 206, 296}, {5, 207, 297}, {5, 207, 298}, {5, 207, 299}, {5, 207, 300}, {21, 208, 301},
    {5, 208, 302},  {5, 208, 303}, {5, 208, 304}, {3, 208, 305}, {6, 209, 306}, {6, 209, 307}, {6, 209, 308},
    {3, 210, 309},  {3, 211, 310}, {7, 212, 311}, {7, 212, 312}, {7, 213, 313}, {7, 213, 314}};
// Both take-offs show the same sprites and box sets. The gauge one lasts 5 frames against 8, so
// DiveTakeOff launches the jump on its second frame instead of its third.
constexpr ScriptStep DIVE_TAKE_OFF[] = {{2, 214, 317}, {3, 215, 318}, {3, 215, 319}};
constexpr ScriptStep GAUGE_DIVE_TAKE_OFF[] = {{1, 214, 317}, {2, 215, 318}, {2, 215, 319}};
// Step i shows sprite 54 minus i and box set 320 plus i, the relation PIM_DIVE_FLIP_TOP_SPRITE in
// the header describes. DiveFlip loops this script back to step 0 for as long as the flight lasts.
constexpr ScriptStep DIVE_FLIP[] = {{3, 54, 320}, {3, 53, 321}, {3, 52, 322}, {3, 51, 323},
                                    {3, 50, 324}, {3, 49, 325}, {3, 48, 326}, {3, 47, 327}};
constexpr ScriptStep DIVE_CLING[] = {{3, 216, 328}, {3, 217, 329}};
// Five 3-frame steps, 15 frames, ending on sprite 40.
constexpr ScriptStep DIVE_LANDING[] = {
    {3, 218, 331}, {3, 218, 332}, {3, 219, 333}, {3, 219, 334}, {3, 40, 335}};
// Twenty-four steps, 81 frames. DiveCombo declares hits on the first frame of steps 1, 6 and 14,
// sets attack flags at steps 2, 8 to 10, 18 and 19, and changes its defence from step 20. These
// indices must stay in step with COMBO_HITS and DiveCombo.
constexpr ScriptStep DIVE_COMBO[] = {
    {3, 220, 336}, {3, 221, 337}, {3, 222, 338}, {3, 222, 339}, {3, 220, 340}, {3, 220, 341},
    {3, 223, 342}, {3, 223, 343}, {3, 224, 344}, {3, 224, 345}, {3, 224, 346}, {3, 220, 347},
    {3, 220, 348}, {4, 226, 349}, {3, 226, 350}, {3, 227, 351}, {4, 227, 352}, {4, 228, 353},
    {4, 229, 354}, {4, 229, 355}, {4, 230, 356}, {4, 230, 357}, {4, 231, 358}, {4, 231, 359}};
// The three grabs share sprites and box sets 360 to 369 and differ only in durations: 34 frames
// light, 66 heavy, 50 gauge.
constexpr ScriptStep GRAB_LIGHT[] = {{3, 232, 360}, {3, 233, 361}, {3, 234, 362}, {4, 234, 363},
                                     {4, 234, 364}, {4, 235, 365}, {4, 235, 366}, {3, 236, 367},
                                     {3, 236, 368}, {3, 232, 369}};
constexpr ScriptStep GRAB_HEAVY[] = {{6, 232, 360}, {6, 233, 361}, {7, 234, 362}, {7, 234, 363},
                                     {7, 234, 364}, {7, 235, 365}, {7, 235, 366}, {7, 236, 367},
                                     {6, 236, 368}, {6, 232, 369}};
constexpr ScriptStep GRAB_GAUGE[] = {{5, 232, 360}, {5, 233, 361}, {5, 234, 362}, {5, 234, 363},
                                     {5, 234, 364}, {5, 235, 365}, {5, 235, 366}, {5, 236, 367},
                                     {5, 236, 368}, {5, 232, 369}};
// Every hold step uses box set 416 and begins and ends on sprite 200, the pair PIM_GRAB_POSE
// names. Sixteen steps of 3 frames, 48 in all.
constexpr ScriptStep GRAB_HOLD_LIGHT[] = {{3, 200, 416}, {3, 237, 416}, {3, 238, 416}, {3, 243, 416},
                                          {3, 244, 416}, {3, 245, 416}, {3, 246, 416}, {3, 247, 416},
                                          {3, 248, 416}, {3, 249, 416}, {3, 250, 416}, {3, 251, 416},
                                          {3, 252, 416}, {3, 253, 416}, {3, 254, 416}, {3, 200, 416}};
// The same sixteen pictures as the light hold, stretched at steps 1, 2 and 5 to 84 frames.
constexpr ScriptStep GRAB_HOLD_HEAVY[] = {{3, 200, 416}, {10, 237, 416}, {30, 238, 416}, {3, 243, 416},
                                          {3, 244, 416}, {5, 245, 416},  {3, 246, 416},  {3, 247, 416},
                                          {3, 248, 416}, {3, 249, 416},  {3, 250, 416},  {3, 251, 416},
                                          {3, 252, 416}, {3, 253, 416},  {3, 254, 416},  {3, 200, 416}};
// After sprite 254 the gauge hold replays 243, 244 and 246 to 250 before closing on 200. That
// makes 23 steps and 75 frames, with a 9-frame step 5.
constexpr ScriptStep GRAB_HOLD_GAUGE[] = {
    {3, 200, 416}, {3, 237, 416}, {3, 238, 416}, {3, 243, 416}, {3, 244, 416}, {9, 245, 416},
    {3, 246, 416}, {3, 247, 416}, {3, 248, 416}, {3, 249, 416}, {3, 250, 416}, {3, 251, 416},
    {3, 252, 416}, {3, 253, 416}, {3, 254, 416}, {3, 243, 416}, {3, 244, 416}, {3, 246, 416},
    {3, 247, 416}, {3, 248, 416}, {3, 249, 416}, {3, 250, 416}, {3, 200, 416}};
// Sprites 255 to 262 and box sets 370 to 377 rise one per step; SUPER_FOLLOW continues both runs
// from 263 and 378.
constexpr ScriptStep SUPER_OPENER[] = {{5, 255, 370}, {2, 256, 371}, {2, 257, 372}, {2, 258, 373},
                                       {2, 259, 374}, {2, 260, 375}, {2, 261, 376}, {3, 262, 377}};
constexpr ScriptStep SUPER_FOLLOW[] = {{2, 263, 378}, {2, 264, 379}, {20, 265, 380}, {2, 266, 381},
                                       {2, 267, 382}, {2, 268, 383}, {2, 269, 384},  {10, 270, 385},
                                       {2, 271, 386}, {2, 272, 387}, {2, 273, 388},  {2, 274, 389}};

// The flashes: one picture per step, all on the box set that holds no box.
template <int N, int First, int Frames>
struct ObjectSteps {
    // Zero-initialised by steps{} before the loop fills it, since a constexpr constructor needs
    // every member initialised before C++20.
    ScriptStep steps[N];
    constexpr ObjectSteps() : steps{} {
        for (int i = 0; i < N; ++i) {
            // Step i shows sprite First plus i for Frames frames. For OBJECT_47 that is 11 steps
            // of 2 frames over sprites 318 to 328, 22 frames in all.
            steps[i] = ScriptStep{Frames, static_cast<uint16_t>(First + i), PIM_OBJECT_BOX};
        }
    }
};
// The seven sprite ranges follow one another with no gaps or overlaps, from 294 up to 340.
// Changing a count here shifts where the next range ought to start.
constexpr ObjectSteps<6, 294, 3> OBJECT_43;
constexpr ObjectSteps<6, 300, 3> OBJECT_44;
constexpr ObjectSteps<6, 306, 2> OBJECT_45;
constexpr ObjectSteps<6, 312, 2> OBJECT_46;
constexpr ObjectSteps<11, 318, 2> OBJECT_47;
constexpr ObjectSteps<6, 329, 3> OBJECT_48;
constexpr ObjectSteps<6, 335, 3> OBJECT_49;

}  // namespace

// Each named script is built from its step table by MakeScript. pim_specials.cpp reads their count
// and their steps by index, so the table order above is what those routines see.
const FrameScript PIM_INTRO_LONG = MakeScript(INTRO_LONG);
const FrameScript PIM_INTRO_SHORT = MakeScript(INTRO_SHORT);
const FrameScript PIM_STAND = MakeScript(STAND);
const FrameScript PIM_WALK_FORWARD = MakeScript(WALK_FORWARD);
const FrameScript PIM_WALK_BACK = MakeScript(WALK_BACK);
const FrameScript PIM_CROUCH_DOWN = MakeScript(CROUCH_DOWN);
const FrameScript PIM_DASH = MakeScript(DASH);
const FrameScript PIM_D_SPECIAL = MakeScript(D_SPECIAL);
const FrameScript PIM_D_SPECIAL_FOLLOW = MakeScript(D_SPECIAL_FOLLOW);
const FrameScript PIM_WIN_LOW_LIFE = MakeScript(WIN_LOW_LIFE);
const FrameScript PIM_WIN = MakeScript(WIN);
const FrameScript PIM_GET_UP = MakeScript(GET_UP);

const FrameScript PIM_STAND_A = MakeScript(STAND_A);
const FrameScript PIM_STAND_B = MakeScript(STAND_B);
const FrameScript PIM_STAND_C = MakeScript(STAND_C);
const FrameScript PIM_CROUCH_A = MakeScript(CROUCH_A);
const FrameScript PIM_CROUCH_B = MakeScript(CROUCH_B);
const FrameScript PIM_CROUCH_C = MakeScript(CROUCH_C);
const FrameScript PIM_AIR_A = MakeScript(AIR_A);
const FrameScript PIM_AIR_B = MakeScript(AIR_B);
const FrameScript PIM_AIR_C = MakeScript(AIR_C);
const FrameScript PIM_DASH_A = MakeScript(DASH_A);
const FrameScript PIM_DASH_B = MakeScript(DASH_B);
const FrameScript PIM_DASH_C = MakeScript(DASH_C);
const FrameScript PIM_FORWARD_A = MakeScript(FORWARD_A);
const FrameScript PIM_DOWN_FORWARD_C = MakeScript(DOWN_FORWARD_C);
const FrameScript PIM_FORWARD_B = MakeScript(FORWARD_B);
const FrameScript PIM_AIR_DOWN_B = MakeScript(AIR_DOWN_B);
const FrameScript PIM_THROW_HOLD = MakeScript(THROW_HOLD);
const FrameScript PIM_THROW = MakeScript(THROW);

const FrameScript PIM_STRIKE_LIGHT = MakeScript(STRIKE_LIGHT);
const FrameScript PIM_STRIKE_HEAVY = MakeScript(STRIKE_HEAVY);
const FrameScript PIM_CHARGE_CANCEL = MakeScript(CHARGE_CANCEL);
const FrameScript PIM_GAUGE_STRIKE = MakeScript(GAUGE_STRIKE);
const FrameScript PIM_DIVE_TAKE_OFF = MakeScript(DIVE_TAKE_OFF);
const FrameScript PIM_GAUGE_DIVE_TAKE_OFF = MakeScript(GAUGE_DIVE_TAKE_OFF);
const FrameScript PIM_DIVE_FLIP = MakeScript(DIVE_FLIP);
const FrameScript PIM_DIVE_CLING = MakeScript(DIVE_CLING);
const FrameScript PIM_DIVE_LANDING = MakeScript(DIVE_LANDING);
const FrameScript PIM_DIVE_COMBO = MakeScript(DIVE_COMBO);
const FrameScript PIM_GRAB_LIGHT = MakeScript(GRAB_LIGHT);
const FrameScript PIM_GRAB_HEAVY = MakeScript(GRAB_HEAVY);
const FrameScript PIM_GRAB_GAUGE = MakeScript(GRAB_GAUGE);
const FrameScript PIM_GRAB_HOLD_LIGHT = MakeScript(GRAB_HOLD_LIGHT);
const FrameScript PIM_GRAB_HOLD_HEAVY = MakeScript(GRAB_HOLD_HEAVY);
const FrameScript PIM_GRAB_HOLD_GAUGE = MakeScript(GRAB_HOLD_GAUGE);
const FrameScript PIM_SUPER_OPENER = MakeScript(SUPER_OPENER);
const FrameScript PIM_SUPER_FOLLOW = MakeScript(SUPER_FOLLOW);

// Holds PIM_LAST_OBJECT - PIM_FIRST_OBJECT + 1 = 7 scripts in kind order, so kind k sits at index
// k - 43. PimSpecial1Gauge spawns kinds 43 and 44, the first two entries.
const FrameScript PIM_OBJECT_SCRIPTS[PIM_LAST_OBJECT - PIM_FIRST_OBJECT + 1] = {
    MakeScript(OBJECT_43.steps), MakeScript(OBJECT_44.steps), MakeScript(OBJECT_45.steps),
    MakeScript(OBJECT_46.steps), MakeScript(OBJECT_47.steps), MakeScript(OBJECT_48.steps),
    MakeScript(OBJECT_49.steps),
};
