// Nav's 214 family, with its item in hand only: advancing combinations of strikes that slide in,
// as rows of the shared normal table (the gauge one with its trail, flash and invulnerability).
#include "fighters/nav/nav.h"
#include "fighters/toolkit/normal_move.h"

namespace {

// The two styles differ only in draw priority, 6 for the ordinary combos and 7 for the gauge one;
// both land through NavLandFromAir.
constexpr NormalStyle<CommonFighter> COMBO_STYLE = {.frame = {.priority = 6}, .landFromAir = NavLandFromAir};
constexpr NormalStyle<CommonFighter> GAUGE_STYLE = {.frame = {.priority = 7}, .landFromAir = NavLandFromAir};

// STANDARD is used for a combo's first heavy or gauge hit, and KNOCKED_UP for every later hit and
// for the light combo's only hit.
constexpr Reactions STANDARD = UsualReactions(8, 6);
constexpr Reactions KNOCKED_UP = AllThree({14, 6, 4, 2});
// Every strike carries the same open slots, 17 to 19.
constexpr SlotValues CANCELS = OpenSlotRange(17, 19);

// Every strike shares level 6 and spark 9. The class defaults to special, and only the gauge combo
// passes ATTACK_GAUGE.
constexpr Attack Strike(uint16_t damage, const Reactions& reactions, int32_t attackClass = ATTACK_SPECIAL) {
    return Attack{.attackClass = attackClass,
                  .damage = damage,
                  .level = 6,
                  .spark = 9,
                  .reactions = reactions,
                  .cancels = CANCELS};
}
// Gives the slide's starting step and its dx; the 80 percent is the same for every slide.
constexpr NormalMotion Slide(int8_t step, int16_t dx) {
    return NormalMotion{.kind = MOVE_SLIDE, .first = step, .dx = dx, .percent = 80};
}

// The hits, active spans, sounds and slides of each move refer to steps of these arrays. LIGHT has
// 7 steps, so the light hit at step 0 and the slide at step 2 fall inside it.
constexpr ScriptStep LIGHT[] = {{5, 253, 534}, {5, 255, 535}, {7, 246, 536}, {5, 247, 537},
                                {5, 248, 538}, {7, 254, 539}, {5, 253, 540}};
constexpr ScriptStep HEAVY[] = {{5, 253, 541}, {5, 255, 542},  {5, 256, 543}, {7, 249, 544},
                                {5, 250, 545}, {5, 251, 546},  {5, 252, 547}, {5, 250, 548},
                                {5, 251, 549}, {10, 254, 550}, {10, 253, 551}};
// The gauge combo has 17 steps. Its hits run from step 7 to step 13, inside the active span of
// steps 7 to 14.
constexpr ScriptStep GAUGE[] = {{1, 253, 552}, {2, 254, 553}, {2, 255, 554}, {1, 256, 555}, {1, 257, 556},
                                {1, 256, 557}, {1, 258, 558}, {5, 259, 559}, {5, 260, 560}, {5, 261, 561},
                                {5, 259, 562}, {5, 260, 563}, {5, 261, 564}, {5, 259, 565}, {5, 260, 566},
                                {8, 254, 567}, {16, 253, 568}};
constexpr FrameScript LIGHT_SCRIPT = MakeScript(LIGHT);
constexpr FrameScript HEAVY_SCRIPT = MakeScript(HEAVY);
constexpr FrameScript GAUGE_SCRIPT = MakeScript(GAUGE);
// The flash comes on tick 0 of step 3, four steps before the first gauge hit at step 7.
constexpr int32_t GAUGE_FLASH_STEP = 3;

// clang-format off
constexpr NormalMove COMBO_LIGHT = {.action = ACT_SPECIAL2_LIGHT, .script = &LIGHT_SCRIPT, .gauge = 25,
    .hits = {{0, Strike(1120, KNOCKED_UP)}},
    .active = {{3, 4, HITS_MID}}, .counterHitBelow = 5,
    .voice = {.first = 44, .choices = 3, .percent = 100, .priority = 3}, .sounds = {{2, 14}},
    .motion = {Slide(2, 200)}};

// Three hits at steps 4, 6 and 7, with the last two knocking up. Each is matched by a slide or
// sound: slides at steps 3 and 6, sounds at steps 3 and 6.
constexpr NormalMove COMBO_HEAVY = {.action = ACT_SPECIAL2_HEAVY, .script = &HEAVY_SCRIPT, .gauge = 25,
    .hits = {{4, Strike(720, STANDARD)}, {6, Strike(1040, KNOCKED_UP)}, {7, Strike(960, KNOCKED_UP)}},
    .active = {{4, 8, HITS_MID}}, .counterHitBelow = 9,
    .voice = {.first = 47, .choices = 2, .percent = 100, .priority = 3}, .sounds = {{3, 14}, {6, 14}},
    .motion = {Slide(3, 200), Slide(6, 200)}};

// Through the opponent while it strikes; strike-invulnerable up to its first hit's frame.
constexpr NormalMove COMBO_GAUGE = {.action = ACT_SPECIAL2_GAUGE, .script = &GAUGE_SCRIPT,
    .hits = {{7, Strike(700, STANDARD, ATTACK_GAUGE)}, {9, Strike(700, KNOCKED_UP, ATTACK_GAUGE)},
             {10, Strike(900, KNOCKED_UP, ATTACK_GAUGE)}, {12, Strike(900, KNOCKED_UP, ATTACK_GAUGE)},
             {13, Strike(1100, KNOCKED_UP, ATTACK_GAUGE)}},
    .active = {{7, 14, HITS_MID}}, .counterHitBelow = 14,
    .voice = {.first = 49, .choices = 2, .percent = 100, .priority = 4},
    .sounds = {{6, 14}, {9, 14}, {12, 15}},
    .motion = {Slide(6, 200), Slide(9, 200), Slide(12, 300)},
    .unpushable = StepSpan{7, 15}, .strikeInvulnerable = {7, 0}, .throwInvulnerable = {3, 0}, .afterimage = 4};
// clang-format on

void Opening(Fighter* fighter, const ActionBlock* action) {
    // The notice is given only on the first frame of a combo, whichever strength runs.
    if (action->step == 0 && action->tick == 0) NavReversalNotice(fighter, action);
}

}  // namespace

void NavSpecial2LightAction(Fighter* fighter, ActionBlock* action) {
    Opening(fighter, action);
    RunNormalMove(fighter, action, COMBO_LIGHT, COMBO_STYLE, NAV_COMMON);
}

void NavSpecial2HeavyAction(Fighter* fighter, ActionBlock* action) {
    Opening(fighter, action);
    RunNormalMove(fighter, action, COMBO_HEAVY, COMBO_STYLE, NAV_COMMON);
}

void NavSpecial2GaugeAction(Fighter* fighter, ActionBlock* action) {
    Opening(fighter, action);
    // The flash is called before RunNormalMove, so it is declared on the same frame that step 3
    // begins. Its effect appears 640 ahead of nav and 960 high.
    if (action->step == GAUGE_FLASH_STEP && action->tick == 0) NavGaugeFlash(fighter, 640, 960);
    RunNormalMove(fighter, action, COMBO_GAUGE, GAUGE_STYLE, NAV_COMMON);
}
