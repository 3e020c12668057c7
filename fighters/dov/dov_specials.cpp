// Dov's rushes (236: 95, 97, 99) and 214 strikes (107, 109), and what its specials share.
#include "fighters/dov/dov_specials.h"

// The gauge moves' flash shows ahead of dov, the super's over it.
const GaugeFlash DOV_GAUGE_FLASH = [] {
    // Starts from MoveFlash's defaults and sets only ahead. The super's flash keeps the default.
    GaugeFlash flash = MoveFlash(FlashMove::GAUGE_SPECIAL, 1000, DOV_CUT_IN, 960);
    flash.ahead = 640;
    return flash;
}();
// Same cut-in and last value as the gauge flash, but 3000 in place of 1000.
const GaugeFlash DOV_SUPER_FLASH = MoveFlash(FlashMove::SUPER, 3000, DOV_CUT_IN, 960);

void DovReversalNotice(Fighter* fighter, const ActionBlock* action) {
    // The three guard cancels the notice is checked against, ground forward, ground back and air.
    ReversalNotice(fighter, action, {ACT_GUARD_CANCEL_FORWARD, ACT_GUARD_CANCEL_BACK, ACT_GUARD_CANCEL_AIR});
}

void DovSpecialFrame(Fighter* fighter, Picture picture, bool counterHit) {
    PostureStanding(fighter);
    ShowPicture(fighter, picture, DOV_SPECIAL_PRIORITY);
    // Only the fourth value follows counterHit. Moves with their own defence set it again after
    // this call.
    SetDefense(fighter, 0, 0, 1, counterHit ? 1 : 0, 0, 0);
}

void DovEndOrClose(Fighter* fighter, bool ends, bool endsTrail) {
    // The trail is cleared only on the last tick and only when the caller asks. The rushes ask
    // only for 99; the strikes never do.
    if (ends && endsTrail) SetAfterimage(fighter, 0, 0);
    // Closes or ends whether or not the trail was cleared.
    EndOrClose(fighter, ends);
}

namespace {

// Forward distance per frame, multiplied by facing so the walk goes toward the side dov faces.
constexpr int16_t RUSH_STEP = 98;
constexpr int32_t RUSH_CANCELS_FIRST = CMD_GAUGE_SPECIAL;  // every rush hit opens 17-19
// Inclusive end of the cancel range that every rush hit and 214 strike opens.
constexpr int32_t RUSH_CANCELS_LAST = CMD_BURST;

// One hit of a rush: on tick 0 of `step`, with its sound.
struct RushHit {
    // The hit is declared on tick 0 of this step, so it fires once per step.
    int8_t step;
    Attack attack;
    // Played with the declaration: 14 for every Hit(), and 15 for the gauge rush's finish.
    int32_t sound;
};

struct RushMove {
    const FrameScript* script;
    int8_t walkFirst;  // steps walked forward
    // Inclusive. Light walks on steps 0-11 and stands on step 12, its 16-frame recovery.
    int8_t walkLast;
    // The gauge rush fills all 13 places.
    FixedList<RushHit, 13> hits;
    FixedList<ActiveSteps, 14> active;
    // Steps below this leave dov open to counter hits.
    int8_t counterHitBelow;
    bool gaugeMove;  // 99: the gauge flash on step 0 tick 4, the trail, its own defence
};

// The rushes alternate these, HIGH with spark 12 and LOW with spark 11. The heavy rush's sixth hit
// and the gauge finish use their own reactions.
constexpr Reactions HIGH = {{8, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}};
constexpr Reactions LOW = {{9, 4, 4, 2}, {10, 4, 4, 2}, {14, 4, 4, 2}};
constexpr SlotValues RUSH_CANCELS = OpenSlotRange(RUSH_CANCELS_FIRST, RUSH_CANCELS_LAST);

// Every rush hit is level 4 with hitstop 2 and sound 14, and opens RUSH_CANCELS.
constexpr RushHit Hit(int8_t step, int32_t attackClass, uint16_t damage, int32_t spark, Reactions reactions) {
    return RushHit{step,
                   {.attackClass = attackClass,
                    .damage = damage,
                    .level = 4,
                    .hitstop = 2,
                    .spark = spark,
                    .reactions = reactions,
                    .cancels = RUSH_CANCELS},
                   14};
}

// The striking steps: an attack step and the one after it.
template <std::size_t N>
constexpr FixedList<ActiveSteps, 14> Striking(const int8_t (&steps)[N]) {
    // The count is not checked against 14. GAUGE_STRIKES, the longest list, has 13 entries.
    FixedList<ActiveSteps, 14> active;
    // {1, 4} gives the ranges {1,2} and {4,5}. Every range hits mid.
    for (int8_t step : steps) active.items[active.count++] = {step, static_cast<int8_t>(step + 1), HITS_MID};
    return active;
}

// 95: 5, then 11 x 2, then 16 frames.
constexpr ScriptStep RUSH_LIGHT[] = {
    {5, 113, 201}, {2, 179, 202}, {2, 180, 203}, {2, 181, 204}, {2, 182, 205}, {2, 183, 206},  {2, 184, 207},
    {2, 179, 208}, {2, 180, 209}, {2, 181, 210}, {2, 182, 211}, {2, 183, 212}, {16, 185, 213},
};
// 97: 5, then 17 x 2, then 21 frames.
constexpr ScriptStep RUSH_HEAVY[] = {
    {5, 113, 214}, {2, 179, 215}, {2, 180, 216}, {2, 181, 217}, {2, 182, 218},  {2, 183, 219}, {2, 184, 220},
    {2, 179, 215}, {2, 180, 216}, {2, 181, 217}, {2, 182, 218}, {2, 183, 219},  {2, 184, 220}, {2, 179, 221},
    {2, 180, 222}, {2, 181, 223}, {2, 182, 224}, {2, 183, 225}, {21, 185, 226},
};
// 99: 5, then 36 x 2 (the six pictures six times), then 3 3 3 3 3 25 5.
constexpr std::array<ScriptStep, 44> GaugeRushSteps() {
    // Zero-initialised, then all 44 places are filled: 1 start, 36 cycling steps and 7 recovery
    // steps.
    std::array<ScriptStep, 44> steps{};
    steps[0] = {5, 186, 227};
    for (std::size_t i = 0; i < 36; ++i) {
        // i % 6 cycles sprites 179-184 and boxes 228-233. For example, i = 7 gives sprite 180 and
        // box 229 at place 8.
        steps[1 + i] = {2, static_cast<uint16_t>(179 + i % 6), static_cast<uint16_t>(228 + i % 6)};
    }
    constexpr uint16_t LAST_FRAMES[] = {3, 3, 3, 3, 3, 25, 5};
    constexpr uint16_t LAST_SPRITES[] = {154, 155, 156, 157, 158, 159, 118};
    for (std::size_t i = 0; i < 7; ++i) {
        // Places 37 to 43 take boxes 234 to 240.
        steps[37 + i] = {LAST_FRAMES[i], LAST_SPRITES[i], static_cast<uint16_t>(234 + i)};
    }
    return steps;
}
constexpr auto RUSH_GAUGE = GaugeRushSteps();

constexpr FrameScript RUSH_LIGHT_SCRIPT = MakeScript(RUSH_LIGHT);
constexpr FrameScript RUSH_HEAVY_SCRIPT = MakeScript(RUSH_HEAVY);
constexpr FrameScript RUSH_GAUGE_SCRIPT = MakeScript(RUSH_GAUGE);

constexpr int8_t LIGHT_STRIKES[] = {1, 4, 7, 10};
constexpr int8_t HEAVY_STRIKES[] = {1, 4, 7, 10, 13, 16};
// Every third step up to 34, then 38. The finish is declared on step 37 and strikes on 38-39,
// after the cycling steps end.
constexpr int8_t GAUGE_STRIKES[] = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 38};

// 13 steps and 4 hits. The last hit strikes on steps 10-11, just before the recovery step.
constexpr RushMove RUSH_LIGHT_MOVE = {
    .script = &RUSH_LIGHT_SCRIPT,
    .walkFirst = 0,
    .walkLast = 11,
    .hits = {Hit(1, ATTACK_SPECIAL, 160, 12, HIGH), Hit(4, ATTACK_SPECIAL, 160, 11, LOW),
             Hit(7, ATTACK_SPECIAL, 160, 12, HIGH), Hit(10, ATTACK_SPECIAL, 160, 11, LOW)},
    .active = Striking(LIGHT_STRIKES),
    .counterHitBelow = 12,
    .gaugeMove = false,
};

constexpr RushMove RUSH_HEAVY_MOVE = {
    .script = &RUSH_HEAVY_SCRIPT,
    .walkFirst = 0,
    .walkLast = 17,
    .hits = {Hit(1, ATTACK_SPECIAL, 200, 12, HIGH), Hit(4, ATTACK_SPECIAL, 200, 11, LOW),
             Hit(7, ATTACK_SPECIAL, 200, 12, HIGH), Hit(10, ATTACK_SPECIAL, 200, 11, LOW),
             Hit(13, ATTACK_SPECIAL, 200, 12, HIGH),
             Hit(16, ATTACK_SPECIAL, 200, 11, AllThree({14, 4, 4, 2}))},
    .active = Striking(HEAVY_STRIKES),
    .counterHitBelow = 18,
    .gaugeMove = false,
};

// The gauge rush's last hit: level 6, hitstop 3, sound 15, with one reaction for every posture.
constexpr RushHit GAUGE_FINISH = {37,
                                  {.attackClass = ATTACK_GAUGE,
                                   .damage = 400,
                                   .level = 6,
                                   .hitstop = 3,
                                   .spark = 10,
                                   .reactions = AllThree({14, 6, 6, 2}),
                                   .cancels = RUSH_CANCELS},
                                  15};

// Step 0, which holds the flash, does not walk; the walk runs from step 1 through the last cycling
// step. The counter-hit window, 0-41, covers all but the last two steps.
constexpr RushMove RUSH_GAUGE_MOVE = {
    .script = &RUSH_GAUGE_SCRIPT,
    .walkFirst = 1,
    .walkLast = 36,
    .hits = {Hit(1, ATTACK_GAUGE, 200, 12, HIGH), Hit(4, ATTACK_GAUGE, 200, 11, LOW),
             Hit(7, ATTACK_GAUGE, 200, 12, HIGH), Hit(10, ATTACK_GAUGE, 200, 11, LOW),
             Hit(13, ATTACK_GAUGE, 200, 12, HIGH), Hit(16, ATTACK_GAUGE, 200, 11, LOW),
             Hit(19, ATTACK_GAUGE, 200, 12, HIGH), Hit(22, ATTACK_GAUGE, 200, 11, LOW),
             Hit(25, ATTACK_GAUGE, 200, 12, HIGH), Hit(28, ATTACK_GAUGE, 200, 11, LOW),
             Hit(31, ATTACK_GAUGE, 200, 12, HIGH), Hit(34, ATTACK_GAUGE, 200, 11, LOW), GAUGE_FINISH},
    .active = Striking(GAUGE_STRIKES),
    .counterHitBelow = 42,
    .gaugeMove = true,
};

// By strength: light, heavy, gauge.
constexpr const RushMove* RUSHES[] = {&RUSH_LIGHT_MOVE, &RUSH_HEAVY_MOVE, &RUSH_GAUGE_MOVE};

// The gauge flash is declared on tick 4 of step 0, not on the first frame.
constexpr int32_t GAUGE_FLASH_TICK = 4;
constexpr int32_t GAUGE_RUSH_STRIKE_PROOF = 4;  // steps strike-invulnerable
// Only step 0 is throw-invulnerable. Steps 0-3 are strike-invulnerable.
constexpr int32_t GAUGE_RUSH_THROW_PROOF = 1;

int32_t ActiveFlags(const FixedList<ActiveSteps, 14>& active, int32_t step) {
    // The first range containing the step wins. A step in no range gives 0 and turns attacking
    // off.
    for (const ActiveSteps& a : active) {
        if (step >= a.first && step <= a.last) return a.flags;
    }
    return 0;
}

}  // namespace

// The rushes walk forward while they strike on their attack steps.
void DovRushAction(Fighter* fighter, ActionBlock* action) {
    // StrengthOf must give 0, 1 or 2 to index RUSHES.
    const RushMove& move = *RUSHES[StrengthOf(action->current)];
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    // First frame only. The gauge rush turns on its trail and plays voice 38; the others gain
    // gauge and roll voice 36 or 37.
    if (step == 0 && tick == 0) {
        if (move.gaugeMove) {
            SetAfterimage(fighter, DOV_GAUGE_TRAIL, 255);
            RequestVoice(fighter, 3, 38, 100);
        } else {
            AddSuperGauge(fighter, DOV_SPECIAL_GAUGE);
            RequestVoiceRoll(fighter, {.priority = 3, .first = 36, .choices = 2, .percent = 100});
        }
        DovReversalNotice(fighter, action);
    }
    if (move.gaugeMove && step == 0 && tick == GAUGE_FLASH_TICK) DeclareGaugeFlash(fighter, DOV_GAUGE_FLASH);
    if (tick == 0) {
        // Scans every hit rather than indexing, so a step with no hit declares nothing.
        for (const RushHit& hit : move.hits) {
            if (hit.step != step) continue;
            DeclareAttack(fighter, hit.attack);
            PlayBattleSound(hit.sound);
        }
    }
    // Steps outside the walk range stop dov, for example the gauge rush's step 0 and every
    // recovery step.
    if (step >= move.walkFirst && step <= move.walkLast) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * RUSH_STEP), 0, 1, 0, MOTION_STEP);
    } else {
        DeclareStop(fighter);
    }
    const bool counterHit = step < move.counterHitBelow;
    DovSpecialFrame(fighter, StepPicture(*move.script, step), counterHit);
    // Overrides the defence DovSpecialFrame just set with invulnerability that depends on the
    // step.
    if (move.gaugeMove) {
        SetDefense(fighter, step < GAUGE_RUSH_STRIKE_PROOF ? 1 : 0, step < GAUGE_RUSH_THROW_PROOF ? 1 : 0, 1,
                   counterHit ? 1 : 0, 0, 0);
    }
    SetAttackFlags(fighter, ActiveFlags(move.active, step));
    // Checked before AdvanceScript, so the last tick is judged on the step just shown.
    DovEndOrClose(fighter, OnLastTick(*move.script, step, tick), move.gaugeMove);
    AdvanceScript(*move.script, &action->step, &action->tick);
}

namespace {

// ---- the 214 strikes ------------------------------------------------------------------------------

constexpr ScriptStep STRIKE_LIGHT[] = {{15, 119, 268}, {5, 233, 269}, {4, 234, 270}, {4, 235, 271},
                                       {6, 236, 272},  {2, 237, 273}, {3, 238, 274}, {3, 239, 275},
                                       {3, 240, 276},  {5, 241, 277}, {5, 242, 278}, {5, 119, 279}};
// Heavy shares the light strike's timing and sprites on steps 0, 1 and 9-11. Its boxes differ
// throughout.
constexpr ScriptStep STRIKE_HEAVY[] = {{15, 119, 280}, {5, 233, 281}, {4, 243, 282}, {4, 244, 283},
                                       {6, 245, 284},  {2, 246, 285}, {3, 247, 286}, {3, 248, 287},
                                       {3, 249, 288},  {5, 241, 289}, {5, 242, 290}, {5, 119, 291}};
// By strength: light, heavy; the launch of each strike besides.
constexpr FrameScript STRIKE_SCRIPTS[] = {MakeScript(STRIKE_LIGHT), MakeScript(STRIKE_HEAVY)};
// Indexed by strength, like STRIKE_SCRIPTS. This is the first value of the strike's reaction.
constexpr uint8_t STRIKE_LAUNCHES[] = {14, 20};
constexpr int32_t STRIKE_SOUND_STEP = 2;
// Attack flags are 0 on every other step.
constexpr int32_t STRIKE_STEP = 5;  // unguardable on this step alone
// Steps 0-8 leave dov open to counter hits.
constexpr int32_t STRIKE_COUNTER_BELOW = 9;

constexpr Attack Strike(uint8_t launch) {
    // Light and heavy differ only in the launch. Both do 880 at level 6 and open RUSH_CANCELS.
    return Attack{.attackClass = ATTACK_SPECIAL,
                  .damage = 880,
                  .level = 6,
                  .hitstop = 3,
                  .spark = 15,
                  .reactions = AllThree({launch, 6, 4, 3}),
                  .cancels = RUSH_CANCELS};
}

}  // namespace

void DovStrikeAction(Fighter* fighter, ActionBlock* action) {
    // Must be 0 or 1 to index both strike tables.
    const int32_t strength = StrengthOf(action->current);
    const FrameScript& script = STRIKE_SCRIPTS[strength];
    const Attack attack = Strike(STRIKE_LAUNCHES[strength]);
    const int32_t step = action->step;
    const int32_t tick = action->tick;
    // The attack is declared once, on the first frame. Only step 5's flags let it strike.
    if (step == 0 && tick == 0) {
        AddSuperGauge(fighter, DOV_SPECIAL_GAUGE);
        DeclareAttack(fighter, attack);
        RequestVoiceRoll(fighter, {.priority = 3, .first = 45, .choices = 3, .percent = 100});
        DovReversalNotice(fighter, action);
    }
    if (step == STRIKE_SOUND_STEP && tick == 0) PlayBattleSound(15);
    // The strikes never move.
    DeclareStop(fighter);
    DovSpecialFrame(fighter, StepPicture(script, step), step < STRIKE_COUNTER_BELOW);
    SetAttackFlags(fighter, step == STRIKE_STEP ? ATTACKF_UNGUARDABLE : 0);
    // No trail is cleared; endsTrail keeps its default.
    DovEndOrClose(fighter, OnLastTick(script, step, tick));
    AdvanceScript(script, &action->step, &action->tick);
}
