// Hox's object script: the objects of its normals (the crouching-B blast, the dash-C blade, the
// throw's blade), of its 236 specials (the bolt, the two bursts and the flash of their hits) and
// of its super (the blade from off screen, its poses and the strike from above). Each keeps a
// frame counter in locals[0], a phase or step in locals[1] and a mark in locals[2].
#include "fighters/hox/hox.h"

namespace {

constexpr int32_t FRAMES = OBJECT_TICK;
constexpr int32_t PHASE = OBJECT_STEP;
constexpr int32_t MARK = 2;

constexpr int32_t BLAST_PHASE_FRAMES = 5;
constexpr int32_t BLAST_PHASES = 4;
constexpr Attack BLAST_ATTACK = {
    .damage = 280, .level = 4, .hitstop = 5, .spark = 17, .tint = 4, .reactions = AllThree({14, 4, 4, 2})};

constexpr int32_t BLADE_IMAGE_FRAMES = 3;
constexpr int32_t BLADE_IMAGES = 2;
constexpr int16_t BLADE_SPEED = 300;
constexpr Attack BLADE_ATTACK = {.damage = 1000,
                                 .level = 6,
                                 .hitstop = 5,
                                 .spark = 15,
                                 .reactions = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}}};

// Objects that fly leave once they are this far from the stage centre.
constexpr int32_t OFF_STAGE = 9000;
void ReleaseOffStage(BattleObject* object, int32_t distance) {
    if (object->x - STAGE_CENTRE > distance || STAGE_CENTRE - object->x > distance) ReleaseObject(object);
}

// A blast in front of hox: four phases of five frames, each able to hit once.
void Blast(BattleObject* object) {
    int32_t* locals = object->locals;
    if (locals[FRAMES] == 0) {
        DeclareObjectAttack(object, BLAST_ATTACK);
        PlayBattleSound(25);
    }
    ShowObjectPicture(
        object, {static_cast<uint16_t>(120 + locals[PHASE]), static_cast<uint16_t>(153 + locals[PHASE])},
        GLOWING);
    object->attack.flags = HITS_ANY_GUARD;
    if (AdvanceEvenStep(object, BLAST_PHASE_FRAMES) && locals[PHASE] == BLAST_PHASES) ReleaseObject(object);
}

// A blade flying forward, its two images alternating every three frames. The dash C's blade
// strikes from its third frame on; the throw's only shows.
void Blade(BattleObject* object, bool strikes) {
    int32_t* locals = object->locals;
    if (strikes && locals[FRAMES] == 0 && locals[PHASE] == 0 && locals[MARK] == 0) {
        DeclareObjectAttack(object, BLADE_ATTACK);
        PlayBattleSound(20);
    }
    object->x = static_cast<int16_t>(object->x + object->dir * BLADE_SPEED);
    SetObjectSprite(object, 124 + locals[PHASE], 1, strikes ? 0 : 1, 0, 255, 100,
                    static_cast<uint16_t>(184 + locals[PHASE]));
    if (AdvanceEvenStep(object, BLADE_IMAGE_FRAMES)) {
        if (strikes) object->attack.flags = HITS_ANY_GUARD;
        if (locals[PHASE] == BLADE_IMAGES) {
            locals[PHASE] = 0;
            locals[MARK] = 1;
        }
    }
    ReleaseOffStage(object, OFF_STAGE);
}

// ---- the 236 specials' objects --------------------------------------------------------------------

constexpr Reactions SHOT_REACTIONS = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}};
constexpr Attack BOLT_ATTACK = {.attackClass = ATTACK_SPECIAL,
                                .damage = 800,
                                .level = 6,
                                .hitstop = 5,
                                .spark = 20,
                                .reactions = SHOT_REACTIONS};
constexpr int16_t BOLT_SPEED = 600;
constexpr int32_t BOLT_ARMED_AT = 3;
constexpr int16_t FLASH_HEIGHT = 1000;  // a shot's hit flash above the shot

// A blend value fading by `step` a frame from `start` (taken modulo 256).
uint8_t Fading(int32_t start, int32_t step, int32_t frames) {
    return static_cast<uint8_t>(((start - step * frames) % 256 + 256) % 256);
}

// The flash of a hit: at the opponent's x, the given height.
void SpawnHitFlash(Fighter* owner, const BattleObject* object, int16_t y) {
    SpawnObject(owner, HOX_OBJECT_HIT_FLASH, 0, 0, 7, owner->opponent->x, y, object->dir,
                object->imageFighter);
}

// The 236 + A bolt: flies 60 pixels a frame, armed at the end of its third run; its hit shows
// one flash above it at the opponent's x.
void Bolt(Fighter* owner, BattleObject* object) {
    int32_t* locals = object->locals;
    if (locals[FRAMES] == 0) {
        DeclareObjectAttack(object, BOLT_ATTACK);
        PlayBattleSound(23);
    }
    object->x = static_cast<int16_t>(object->x + object->dir * BOLT_SPEED);
    ShowObjectPicture(object, {126, 222}, GLOWING);
    if (object->attack.hits == 0 && locals[MARK] == 0) {
        locals[MARK] = 1;
        SpawnHitFlash(owner, object, static_cast<int16_t>(object->y - FLASH_HEIGHT));
    }
    if (++locals[FRAMES] == BOLT_ARMED_AT) object->attack.flags = HITS_ANY_GUARD;
    ReleaseOffStage(object, OFF_STAGE);
}

// A burst in front of hox while its cast lasts: a hit every few frames, a flash for each hit, then
// a fade.
struct BurstKind {
    int32_t cast;  // the action it lives with
    Attack attack;
    int32_t sprite;  // then sprite + 1 from the fourth frame on
    uint16_t box;
    int32_t fadeFrom;   // the frame the fade starts
    int32_t fadeStart;  // the blend value's start of the fade formula
    int32_t armEvery;
    int32_t frames;
};
constexpr BurstKind BURST = {ACT_SPECIAL1_HEAVY,
                             {.attackClass = ATTACK_SPECIAL,
                              .hits = 3,
                              .damage = 400,
                              .level = 6,
                              .hitstop = 5,
                              .spark = 20,
                              .reactions = SHOT_REACTIONS},
                             126,
                             237,
                             10,
                             34,
                             3,
                             16};
constexpr BurstKind GAUGE_BURST = {ACT_SPECIAL1_GAUGE,
                                   {.attackClass = ATTACK_GAUGE,
                                    .hits = 8,
                                    .damage = 400,
                                    .level = 6,
                                    .hitstop = 5,
                                    .spark = 20,
                                    .reactions = SHOT_REACTIONS},
                                   128,
                                   252,
                                   58,
                                   130,
                                   6,
                                   64};
constexpr int32_t BURST_SECOND_PICTURE = 3;
constexpr int32_t FADE_STEP = 18;

void Burst(Fighter* owner, BattleObject* object, const BurstKind& kind) {
    if (owner->action.current != kind.cast) {
        ReleaseObject(object);
        return;
    }
    int32_t* locals = object->locals;
    if (locals[FRAMES] == 0) {
        DeclareObjectAttack(object, kind.attack);
        PlayBattleSound(23);
        locals[MARK] = kind.attack.hits;
    }
    const int32_t second = locals[FRAMES] >= BURST_SECOND_PICTURE ? 1 : 0;
    const uint8_t blend =
        locals[FRAMES] < kind.fadeFrom ? 128 : Fading(kind.fadeStart, FADE_STEP, locals[FRAMES]);
    ShowObjectPicture(object,
                      {static_cast<uint16_t>(kind.sprite + second), static_cast<uint16_t>(kind.box + second)},
                      GlowingAt(blend));
    if (object->attack.hits != locals[MARK]) {
        locals[MARK] = object->attack.hits;
        SpawnHitFlash(owner, object, static_cast<int16_t>(object->y - FLASH_HEIGHT));
    }
    if (++locals[FRAMES] % kind.armEvery == 0) object->attack.flags = HITS_ANY_GUARD;
    if (locals[FRAMES] == kind.frames) ReleaseObject(object);
}

// A hit's flash: its two pictures alternate every three frames, twice.
void HitFlash(BattleObject* object) {
    int32_t* locals = object->locals;
    ShowObjectPicture(
        object, {static_cast<uint16_t>(142 + locals[PHASE]), static_cast<uint16_t>(224 + locals[PHASE])},
        GLOWING);
    if (AdvanceEvenStep(object, 3) && locals[PHASE] == 2) {
        locals[PHASE] = 0;
        if (++locals[MARK] == 2) ReleaseObject(object);
    }
}

// ---- the super's objects --------------------------------------------------------------------------

constexpr Attack SUPER_BLADE_ATTACK = {.attackClass = ATTACK_SUPER,
                                       .damage = 1500,
                                       .level = 6,
                                       .hitstop = 5,
                                       .spark = 15,
                                       .reactions = AllThree({14, 6, 8, 4})};
constexpr Attack SUPER_STRIKE_ATTACK = {.attackClass = ATTACK_SUPER,
                                        .damage = 4500,
                                        .level = 6,
                                        .hitstop = 5,
                                        .spark = 20,
                                        .tint = 4,
                                        .reactions = AllThree({14, 6, 8, 4})};
constexpr int16_t SUPER_BLADE_SPEED = 200;
constexpr int32_t SUPER_BLADE_CRUISE = 25;  // frames at full speed before it slows
constexpr int32_t SUPER_BLADE_ARMED_AT = 5;
constexpr int32_t SUPER_BLADE_FRAMES = 32;
constexpr int32_t SUPER_EXIT_DISTANCE = 12000;

// The flying blade: fast, then slowing; after 32 frames it stops into the follow-up pose when its
// hit launched the opponent, else into the closing pose.
void SuperBlade(Fighter* owner, BattleObject* object) {
    int32_t* locals = object->locals;
    if (locals[FRAMES] == 0) DeclareObjectAttack(object, SUPER_BLADE_ATTACK);
    const int32_t speed = locals[FRAMES] <= SUPER_BLADE_CRUISE
                              ? SUPER_BLADE_SPEED
                              : SUPER_BLADE_SPEED / (locals[FRAMES] - SUPER_BLADE_CRUISE);
    object->x = static_cast<int16_t>(object->x + object->dir * speed);
    ShowObjectPicture(object, {130, 318}, SOLID);
    ++locals[FRAMES];
    if (locals[FRAMES] == SUPER_BLADE_ARMED_AT) object->attack.flags = HITS_MID;
    if (locals[FRAMES] == SUPER_BLADE_FRAMES) {
        locals[FRAMES] = 0;
        const bool launched = object->attack.hits == 0 && InLaunch(owner->opponent->action.current);
        SetObjectAction(object, launched ? HOX_OBJECT_SUPER_FOLLOW : HOX_OBJECT_SUPER_CLOSE);
    }
}

constexpr ScriptStep SUPER_FOLLOW_STEPS[] = {{5, 133, 321},  {5, 134, 322}, {5, 132, 323}, {5, 135, 324},
                                             {15, 136, 325}, {5, 137, 326}, {5, 138, 327}, {5, 139, 328}};
constexpr ScriptStep SUPER_CLOSE_STEPS[] = {{5, 133, 321}, {5, 134, 322}, {60, 132, 323}};
constexpr FrameScript SUPER_FOLLOW = MakeScript(SUPER_FOLLOW_STEPS);
constexpr FrameScript SUPER_CLOSE = MakeScript(SUPER_CLOSE_STEPS);
constexpr int32_t STRIKE_STEP = 4;
constexpr int16_t STRIKE_AHEAD = 1750;
constexpr int16_t STRIKE_HEIGHT = 2650;

// A pose of the blade standing where it stopped (the follow-up pose strikes from above on its
// fifth step); at its end the next kind takes over.
void SuperPose(Fighter* owner, BattleObject* object, const FrameScript& script, int32_t next, bool strikes) {
    int32_t* locals = object->locals;
    const int32_t step = locals[PHASE];
    ShowObjectStep(object, script, SOLID);
    if (strikes && step == STRIKE_STEP && locals[FRAMES] == 0) {
        SpawnObject(owner, HOX_OBJECT_SUPER_STRIKE, 0, 0, 5,
                    static_cast<int16_t>(object->x + object->dir * STRIKE_AHEAD),
                    static_cast<int16_t>(object->y - STRIKE_HEIGHT), object->dir, object->imageFighter);
    }
    if (AdvanceObjectScript(object, script)) {
        locals[FRAMES] = locals[PHASE] = locals[MARK] = 0;
        SetObjectAction(object, next);
    }
}

// The blade goes back the way it came.
void SuperExit(BattleObject* object) {
    object->x = static_cast<int16_t>(object->x - object->dir * SUPER_BLADE_SPEED);
    ShowObjectPicture(object, {132, 320}, SOLID);
    ReleaseOffStage(object, SUPER_EXIT_DISTANCE);
}

// The strike from above: fades out over 32 frames, hitting every third; its hit shows a flash on
// the opponent.
void SuperStrike(Fighter* owner, BattleObject* object) {
    int32_t* locals = object->locals;
    if (locals[FRAMES] == 0) {
        DeclareObjectAttack(object, SUPER_STRIKE_ATTACK);
        PlayBattleSound(24);
    }
    const int32_t second = locals[FRAMES] >= 3 ? 1 : 0;
    ShowObjectPicture(object, {static_cast<uint16_t>(140 + second), static_cast<uint16_t>(332 + second)},
                      GlowingAt(Fading(128, 4, locals[FRAMES])));
    if (object->attack.hits == 0 && locals[MARK] == 0) {
        locals[MARK] = 1;
        SpawnHitFlash(owner, object, owner->opponent->y);
    }
    if (++locals[FRAMES] % 3 == 0) object->attack.flags = HITS_ANY_GUARD;
    if (locals[FRAMES] == SUPER_BLADE_FRAMES) ReleaseObject(object);
}

}  // namespace

void HoxObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    switch (object->action) {
        case HOX_OBJECT_BLAST:
            Blast(object);
            break;
        case HOX_OBJECT_DASH_BLADE:
            Blade(object, true);
            break;
        case HOX_OBJECT_BOLT:
            Bolt(owner, object);
            break;
        case HOX_OBJECT_BURST:
            Burst(owner, object, BURST);
            break;
        case HOX_OBJECT_GAUGE_BURST:
            Burst(owner, object, GAUGE_BURST);
            break;
        case HOX_OBJECT_SUPER_BLADE:
            SuperBlade(owner, object);
            break;
        case HOX_OBJECT_SUPER_FOLLOW:
            SuperPose(owner, object, SUPER_FOLLOW, HOX_OBJECT_SUPER_CLOSE, true);
            break;
        case HOX_OBJECT_SUPER_CLOSE:
            SuperPose(owner, object, SUPER_CLOSE, HOX_OBJECT_SUPER_EXIT, false);
            break;
        case HOX_OBJECT_SUPER_EXIT:
            SuperExit(object);
            break;
        case HOX_OBJECT_SUPER_STRIKE:
            SuperStrike(owner, object);
            break;
        case HOX_OBJECT_THROW_BLADE:
            Blade(object, false);
            break;
        case HOX_OBJECT_HIT_FLASH:
            HitFlash(object);
            break;
        default:
            Unreachable();
            break;
    }
}
