// Bex's object script: the three 236 shots, each a launch animation that turns into a flying shot,
// which turns into its impact when its hits are spent or fades out at the end of its flight; each
// shot's three kinds follow one another. Every object keeps its script's tick in locals[0], its step
// in locals[1] and its life in locals[2].
#include "fighters/bex/bex.h"

namespace {

constexpr int32_t LIFE = 2;

constexpr ScriptStep BOLT_LAUNCH[] = {{2, 338, 300}, {2, 339, 301}, {2, 340, 302},
                                      {3, 341, 303}, {3, 342, 304}, {3, 343, 305}};
constexpr ScriptStep BOLT[] = {{3, 344, 306}, {3, 345, 307}, {3, 346, 308}, {3, 347, 309}};
constexpr ScriptStep BOLT_IMPACT[] = {{3, 348, 310}, {3, 349, 311}};
constexpr ScriptStep ORB_LAUNCH[] = {{8, 350, 322}, {9, 351, 323}, {9, 352, 324}, {9, 353, 325}};
constexpr ScriptStep ORB[] = {{3, 354, 328}, {3, 355, 329}, {3, 356, 330}, {3, 357, 331}};
constexpr ScriptStep ORB_IMPACT[] = {{3, 358, 330}, {3, 359, 331}};
constexpr ScriptStep GAUGE_LAUNCH[] = {{2, 360, 342}, {2, 361, 343}, {2, 362, 344}, {2, 363, 345},
                                       {2, 364, 346}, {2, 365, 347}, {3, 366, 348}};
constexpr ScriptStep GAUGE_BOLT[] = {{3, 367, 349}, {3, 368, 350}, {3, 369, 351}, {3, 370, 352}};
constexpr ScriptStep GAUGE_IMPACT[] = {{3, 371, 353}, {3, 372, 354}};

// The object's kind changes: its locals start again from 0.
void Become(BattleObject* object, int32_t kind) {
    object->locals[OBJECT_TICK] = 0;
    object->locals[OBJECT_STEP] = 0;
    object->locals[LIFE] = 0;
    SetObjectAction(object, kind);
}

// A launch animation plays once and turns into its shot (the next kind); it neither moves nor
// strikes.
void Launch(BattleObject* object, const FrameScript& script) {
    ShowObjectStep(object, script, GLOWING);
    if (AdvanceObjectScript(object, script)) Become(object, object->action + 1);
}
// An impact plays once and leaves.
void Impact(BattleObject* object, const FrameScript& script) {
    ShowObjectStep(object, script, GLOWING);
    if (AdvanceObjectScript(object, script)) ReleaseObject(object);
}

// A shot: armed from its 3rd frame and re-armed on every other frame up to `armLast` (a
// multi-hit shot), disarmed at `fadeFrom`, fading out from there with the blend value
// (fadeBase - 16 x life) mod 256, gone at `life`, or at the impact once its hits are spent.
struct Shot {
    const FrameScript* script;
    Attack attack;
    int32_t sound;
    int16_t speed;
    int32_t armLast;  // 0: armed once, at frame 3
    int32_t fadeFrom;
    int32_t fadeBase;
    int32_t life;
};
constexpr int32_t ARMED_AT = 3;
constexpr int32_t OFF_STAGE = 9000;
constexpr Reactions SHOT_REACTIONS = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}};

const FrameScript BOLT_SCRIPT = MakeScript(BOLT);
const FrameScript ORB_SCRIPT = MakeScript(ORB);
const FrameScript GAUGE_BOLT_SCRIPT = MakeScript(GAUGE_BOLT);

const Shot BOLT_SHOT = {&BOLT_SCRIPT,
                        {.attackClass = ATTACK_SPECIAL,
                         .damage = 1000,
                         .level = 6,
                         .hitstop = 5,
                         .spark = 17,
                         .tint = 4,
                         .reactions = SHOT_REACTIONS},
                        25,
                        100,
                        0,
                        23,
                        -32,
                        30};
// The slow orb knocks down (reaction kind 21).
const Shot ORB_SHOT = {&ORB_SCRIPT,
                       {.attackClass = ATTACK_SPECIAL,
                        .damage = 200,
                        .level = 6,
                        .hitstop = 5,
                        .spark = 18,
                        .tint = 5,
                        .reactions = AllThree({21, 6, 4, 3})},
                       26,
                       50,
                       0,
                       23,
                       -32,
                       30};
const Shot GAUGE_SHOT = {&GAUGE_BOLT_SCRIPT,
                         {.attackClass = ATTACK_GAUGE,
                          .hits = 5,
                          .damage = 500,
                          .level = 6,
                          .hitstop = 5,
                          .spark = 19,
                          .tint = 6,
                          .reactions = SHOT_REACTIONS},
                         27,
                         100,
                         41,
                         43,
                         32,
                         50};

void ShotFrame(BattleObject* object, const Shot& shot) {
    int32_t* locals = object->locals;
    if (locals[LIFE] == 0 && StartsObjectStep(object, 0)) {
        DeclareObjectAttack(object, shot.attack);
        PlayBattleSound(shot.sound);
    }
    object->x = static_cast<int16_t>(object->x + object->dir * shot.speed);
    const int32_t life = ++locals[LIFE];
    const bool arming =
        shot.armLast == 0 ? life == ARMED_AT : life >= ARMED_AT && life <= shot.armLast && life % 2 == 1;
    if (arming) object->attack.flags = HITS_ANY_GUARD;
    if (life == shot.fadeFrom) object->attack.flags = 0;
    const int32_t blend = life >= shot.fadeFrom ? ((shot.fadeBase - 16 * life) % 256 + 256) % 256 : 128;
    ShowObjectStep(object, *shot.script, GlowingAt(static_cast<uint8_t>(blend)));
    if (AdvanceObjectScript(object, *shot.script)) locals[OBJECT_STEP] = 0;
    if (object->attack.hits == 0) {
        Become(object, object->action + 1);  // the shot's impact
        return;
    }
    const int32_t fromCentre = object->x - STAGE_CENTRE;
    if (fromCentre > OFF_STAGE || -fromCentre > OFF_STAGE || life >= shot.life) ReleaseObject(object);
}

const FrameScript BOLT_LAUNCH_SCRIPT = MakeScript(BOLT_LAUNCH);
const FrameScript BOLT_IMPACT_SCRIPT = MakeScript(BOLT_IMPACT);
const FrameScript ORB_LAUNCH_SCRIPT = MakeScript(ORB_LAUNCH);
const FrameScript ORB_IMPACT_SCRIPT = MakeScript(ORB_IMPACT);
const FrameScript GAUGE_LAUNCH_SCRIPT = MakeScript(GAUGE_LAUNCH);
const FrameScript GAUGE_IMPACT_SCRIPT = MakeScript(GAUGE_IMPACT);

// Each shot's kinds run in threes: its launch, its flight, its impact.
struct ShotKinds {
    const FrameScript* launch;
    const Shot* shot;
    const FrameScript* impact;
};
constexpr int32_t KINDS_A_SHOT = 3;
const ShotKinds SHOT_KINDS[] = {{&BOLT_LAUNCH_SCRIPT, &BOLT_SHOT, &BOLT_IMPACT_SCRIPT},
                                {&ORB_LAUNCH_SCRIPT, &ORB_SHOT, &ORB_IMPACT_SCRIPT},
                                {&GAUGE_LAUNCH_SCRIPT, &GAUGE_SHOT, &GAUGE_IMPACT_SCRIPT}};

}  // namespace

void BexObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    const int32_t index = object->action - BEX_OBJECT_BOLT_LAUNCH;
    if (index < 0 || object->action > BEX_OBJECT_GAUGE_IMPACT) {
        Unreachable();
        return;
    }
    const ShotKinds& kinds = SHOT_KINDS[index / KINDS_A_SHOT];
    switch (index % KINDS_A_SHOT) {
        case 0:
            Launch(object, *kinds.launch);
            break;
        case 1:
            ShotFrame(object, *kinds.shot);
            break;
        default:
            Impact(object, *kinds.impact);
            break;
    }
}
