// The objects of zor's and wep's specials: travelling shots, falling shots, the chain of seven
// dives one of them starts, the standing bursts, the ring, and the bursts the shots end in. Kinds
// are named here by zor's numbers; wep's are 85 higher (its table's offset).
#include <cmath>
#include <cstdlib>

#include "fighters/zor_wep/zor_wep_specials.h"

namespace {

// These are the sprite arguments for SetObjectSprite. Standing bursts and the ring draw ADDITIVE
// at HALF; shots, dives and their bursts draw ALPHA at SEE_THROUGH, or at the dives' own fade-in
// value.
constexpr uint8_t IN_FRONT = 1;
constexpr int32_t ALPHA = 1;
constexpr int32_t ADDITIVE = 2;
constexpr uint8_t SEE_THROUGH = 192;
constexpr uint8_t HALF = 128;
constexpr int16_t FULL_SCALE = 100;
constexpr int32_t STAGE_MIDDLE = 8000;
constexpr int32_t STAGE_REACH = 9000;  // released once farther than this from the middle
// Shots and dives other than 92 count as past the floor once y exceeds this. Larger y is lower, as
// the falling shots' positive dy moves toward it.
constexpr int32_t FLOOR_PASSED = 7599;
constexpr int32_t SHOT_SOUND = 30;
// This is the flags argument of every child SpawnObject call.
constexpr uint32_t TRADES_AND_REFLECTS = 1;

// These are the kind numbers as zor's table holds them. The ranges cover 82 to 121 without a gap,
// and ZorWepObjectFrame picks a frame function by range.
enum Kind : int32_t {
    SHOT_FIRST = 82,
    SHOT_LAST = 87,
    SHOT_BURST = 88,
    FALLING_FIRST = 89,
    FALLING_CHAIN = 91,
    DIVE_FIRST = 92,
    DIVE_LAST = 98,
    DIVE_BURST_FIRST = 99,
    DIVE_BURST_LAST = 106,
    STANDING_FIRST = 107,
    STANDING_LAST = 110,
    RING_FIRST = 111,
    RING_LAST = 118,
    AIR_STANDING_FIRST = 119,
    AIR_STANDING_LAST = 121,
};

// Past a table animation's tick and step, the locals hold its loop counter, or a dive's age, or the
// ring's angle counter.
int32_t& Loop(BattleObject* object) {
    // Different kinds use this local differently: travelling shots count loops here, falling shots
    // keep a once-only declaration flag, and the ring counts its frames. Vanish clears it.
    return object->locals[2];
}
int32_t& Age(BattleObject* object) {
    // This holds a dive's frame count, or the last travelling shot's frames since its hits were
    // spent.
    return object->locals[3];
}

bool OffStage(const BattleObject* object) {
    // The object has left once x is above 17000 or below −1000, since |x − 8000| must exceed 9000.
    return std::abs(object->x - STAGE_MIDDLE) > STAGE_REACH;
}
void Arm(BattleObject* object) {
    // This sets the flags that let the object's attack hit. Shots and dives stay unarmed until it
    // first runs.
    object->attack.flags = HITS_ANY_GUARD;
}

void DeclareShot(BattleObject* object, const Attack& attack) {
    // Every declaration, the rearm included, plays sound 30.
    DeclareObjectAttack(object, attack);
    PlayBattleSound(SHOT_SOUND);
}

void Vanish(BattleObject* object, int32_t burst, const ZorWepObjectTable& table) {
    // Clearing the first four locals restarts the burst's animation at step 0, with no inherited
    // loop or age. Adding the offset keeps wep's objects turning into wep's bursts.
    for (int i = 0; i < 4; ++i) object->locals[i] = 0;
    SetObjectAction(object, burst + table.kindOffset);
}

// A child takes the object's own image fighter: after a reflection the owner is the other side,
// whose script knows nothing of these kinds.
void SpawnChild(Fighter* owner, const BattleObject* object, int32_t kind, int32_t x, int32_t y,
                const ZorWepObjectTable& table) {
    // The child's kind gets the same table offset and the child takes the parent's direction. Its
    // x and y are narrowed to int16_t.
    SpawnObject(owner, kind + table.kindOffset, 0, 0, TRADES_AND_REFLECTS, static_cast<int16_t>(x),
                static_cast<int16_t>(y), object->dir, object->imageFighter);
}

void MoveBy(BattleObject* object, int32_t dx, int32_t dy) {
    // dx is multiplied by the direction, so a shot facing the other way runs back. dy is not, so a
    // positive dy always moves down.
    object->x = static_cast<int16_t>(object->x + object->dir * dx);
    object->y = static_cast<int16_t>(object->y + dy);
}

// ---- travelling shots 82-87 and their burst 88 ----------------------------------------------------------

constexpr int32_t SHOT_STEPS = 3;
// A travelling shot cycles its three images, holding each for three ticks.
constexpr int32_t SHOT_TICKS = 3;

// Any shot but the last ends in burst 88 on the first frame its hits are spent. The last counts
// those frames in Age instead. With framesSpent 2, it counts 1, then 2, and declares the rearm
// attack; the next frame on which its hits are spent ends it.
void TravellingShotFrame(BattleObject* object, const ZorWepObjectTable& table, int32_t kind) {
    const TravellingShot& shot = table.shots[kind - SHOT_FIRST];
    const bool last = kind == SHOT_LAST;
    if (HitsSpent(object)) {
        int32_t& spentFrames = Age(object);
        const ShotRearm& rearm = table.lastShotRearm;
        if (!last || spentFrames >= rearm.framesSpent) {
            Vanish(object, SHOT_BURST, table);
            return;
        }
        spentFrames += 1;
        if (spentFrames == rearm.framesSpent) DeclareShot(object, rearm.attack);
    } else if (StartsObjectStep(object, 0) && Loop(object) == 0) {
        // Loop stays 0 only until the first full cycle, so later returns to step 0 never declare
        // the attack again.
        DeclareShot(object, shot.attack);
    }
    MoveBy(object, shot.speed, 0);
    SetObjectSprite(object, ZW_SHOT_IMAGE + ObjectStep(object), IN_FRONT, 0, ALPHA, SEE_THROUGH, FULL_SCALE,
                    ZW_SHOT_BOX);
    // The shot is armed at each step change, so it cannot hit before its first change. Reaching
    // step 3 wraps to 0 and counts a loop.
    if (AdvanceEvenStep(object, SHOT_TICKS)) {
        Arm(object);
        if (ObjectStep(object) == SHOT_STEPS) {
            ObjectStep(object) = 0;
            Loop(object) += 1;
        }
    }
    // The check comes after drawing, so a shot leaving the stage still moves and draws on this
    // frame.
    if (OffStage(object)) ReleaseObject(object);
}

// A burst: its table once, then released.
void BurstFrame(BattleObject* object, uint16_t image, int32_t steps, int32_t ticks) {
    // Ticks and step start at 0 because Vanish cleared them. Burst 88 runs 3 steps of 3 ticks; the
    // dive bursts run 2 steps of 3 ticks.
    SetObjectSprite(object, image + ObjectStep(object), IN_FRONT, 0, ALPHA, SEE_THROUGH, FULL_SCALE,
                    ZW_OBJECT_BOX);
    AdvanceEvenStep(object, ticks);
    if (ObjectStep(object) >= steps) ReleaseObject(object);
}

// ---- falling shots 89-91 and the dives 92-98 -------------------------------------------------------------

constexpr int32_t LOOP_IMAGES = 3;
constexpr int32_t LOOP_FRAMES = 3;

// The three-image loop of the falling shots and dives; true on the frame the image changes.
bool ShowLoop(BattleObject* object, uint8_t alpha) {
    SetObjectSprite(object, ZW_DIVE_IMAGE + ObjectStep(object), IN_FRONT, 0, ALPHA, alpha, FULL_SCALE,
                    ZW_SHOT_BOX);
    // The image changes only when AdvanceEvenStep reports a new step, and step 3 wraps back to 0.
    if (!AdvanceEvenStep(object, LOOP_FRAMES)) return false;
    if (ObjectStep(object) == LOOP_IMAGES) ObjectStep(object) = 0;
    return true;
}

struct FallingShot {
    Attack attack;
    int16_t dx;
    int16_t dy;
};

// This table is indexed by kind − 89. Its third entry, kind 91, is the only one that can start the
// dive chain.
constexpr FallingShot FALLING[3] = {
    {ZorWepShot(ATTACK_SPECIAL, 750, 4, ZorWepUsualReactions(4)), 60, 75},
    {ZorWepShot(ATTACK_SPECIAL, 750, 6, ZorWepUsualReactions(6)), 90, 75},
    {ZorWepShot(ATTACK_GAUGE, 454, 6, AllThree({22, 6, 4, 2})), 105, 105},
};

void FallingShotFrame(Fighter* owner, BattleObject* object, const ZorWepObjectTable& table, int32_t kind) {
    const FallingShot& shot = FALLING[kind - FALLING_FIRST];
    int32_t& declared = Loop(object);
    // The Loop local makes sure the attack is declared only once.
    if (declared == 0) {
        DeclareShot(object, shot.attack);
        declared = 1;
    }
    if (HitsSpent(object) || object->y > FLOOR_PASSED) {
        const Fighter* opponent = owner->opponent;
        // The chain starts only if the kind is 91, its hits were spent rather than the floor
        // reached, and the opponent's action is a launch. It starts with dive 94, placed 2000
        // ahead of the opponent in the shot's direction and 500 above.
        if (kind == FALLING_CHAIN && HitsSpent(object) && InLaunch(opponent->action.current)) {
            SpawnChild(owner, object, 94, opponent->x + 2000 * object->dir, opponent->y - 500, table);
        }
        // All three falling kinds end in dive burst 99, whether their hits were spent or they
        // passed the floor.
        Vanish(object, DIVE_BURST_FIRST, table);
        return;
    }
    MoveBy(object, shot.dx, shot.dy);
    if (ShowLoop(object, SEE_THROUGH)) Arm(object);
    if (OffStage(object)) ReleaseObject(object);
}

// This describes one dive's path and how it ends, indexed by kind − 92.
struct Dive {
    int32_t kind;
    int16_t stepX;  // per frame from age 12, times the direction
    int16_t stepY;
    int32_t next;   // spawned at age 6, relative to the opponent; 0 none
    int16_t nextX;  // times the direction
    int16_t nextY;
    int32_t burst;
    bool floorEnds;  // it also vanishes past the floor
    bool riseEnds;   // released above the stage's top as well as by age
    bool ageEnds;
};

// The chain's order: 94, 97, 92, 95, 98, 93, 96.
constexpr Dive DIVES[7] = {
    {92, 0, 150, 95, 1400, 900, 100, true, false, false},
    {93, -105, 105, 96, 0, 1500, 101, true, false, true},
    {94, -150, 0, 97, -1400, 900, 102, true, false, true},
    {95, -105, -105, 98, -2000, -500, 103, false, true, true},
    {96, 0, -150, 0, 0, 0, 104, false, true, true},
    {97, 105, -105, 92, 0, -2500, 105, false, true, true},
    {98, 150, 0, 93, 1400, -1900, 106, true, false, true},
};

// Age starts at 0 and grows last in each frame, so age 6 is the dive's seventh frame.
constexpr int32_t DIVE_SPAWN_AGE = 6;
// Until age 11 a dive holds still and fades in at alpha 16 × age, reaching 176. From age 12 it
// shows at 192 and moves.
constexpr int32_t DIVE_HANG_AGE = 11;
// A dive is armed from age 21 on, nine frames after it starts moving.
constexpr int32_t DIVE_ARMED_AFTER = 20;
// The age and rise limits release a dive without a burst. 92 has ageEnds false, so it ends only by
// its hits or by the floor.
constexpr int32_t DIVE_LIFE = 180;
constexpr int32_t DIVE_TOP = -22800;
constexpr int32_t DIVE_FLOOR = 7600;

Attack DiveAttack(int32_t kind) {
    // All dives share the same damage and level. Dive 96, which has no next dive, uses reaction
    // kind 14 instead of 22.
    return ZorWepShot(ATTACK_GAUGE, 454, 6, AllThree({static_cast<uint8_t>(kind == 96 ? 14 : 22), 6, 4, 2}));
}

void DiveFrame(Fighter* owner, BattleObject* object, const ZorWepObjectTable& table, int32_t kind) {
    const Dive& dive = DIVES[kind - DIVE_FIRST];
    int32_t& age = Age(object);
    if (age == 0) DeclareShot(object, DiveAttack(kind));
    // The spawn test comes before the end tests, so a dive that ends at age 6 still passes the
    // chain on. For example, 94 spawns 97 at the opponent's x − 1400 × direction and y + 900.
    if (age == DIVE_SPAWN_AGE && dive.next != 0) {
        // The next dive comes whatever became of this one, aimed at where the opponent is now.
        const Fighter* opponent = owner->opponent;
        SpawnChild(owner, object, dive.next, opponent->x + dive.nextX * object->dir, opponent->y + dive.nextY,
                   table);
    }
    // Dive 92 tests against 7600 with >=; the others test against 7599 with >.
    const bool pastFloor = kind == 92 ? object->y >= DIVE_FLOOR : object->y > FLOOR_PASSED;
    // Spent hits, or the floor for dives whose floorEnds is set, end a dive in its own burst, one
    // of 100 to 106.
    if (HitsSpent(object) || (dive.floorEnds && pastFloor)) {
        Vanish(object, dive.burst, table);
        return;
    }
    if ((dive.ageEnds && age > DIVE_LIFE) || (dive.riseEnds && object->y < DIVE_TOP)) {
        ReleaseObject(object);
        return;
    }
    // For example, 92 falls 150 a frame, while 94, spawned 2000 ahead of the opponent, runs back
    // at −150 × direction.
    if (age > DIVE_HANG_AGE) MoveBy(object, dive.stepX, dive.stepY);
    if (age > DIVE_ARMED_AFTER) Arm(object);
    ShowLoop(object, age <= DIVE_HANG_AGE ? static_cast<uint8_t>(16 * age) : SEE_THROUGH);
    age += 1;
}

// ---- standing bursts 107-110, 119-121, and the ring 111-118 ---------------------------------------------

constexpr int32_t STANDING_STEPS = 5;
// A standing burst runs five steps of five ticks, and its attack flags are on only in step 1.
constexpr int32_t STANDING_TICKS = 5;
constexpr int32_t STANDING_ACTIVE_STEP = 1;

void ShowStanding(BattleObject* object) {
    SetObjectSprite(object, ZW_STANDING_BURST_IMAGE + ObjectStep(object), IN_FRONT, 0, ADDITIVE, HALF,
                    FULL_SCALE, ZW_STANDING_BURST_BOX);
    // The flags are set every frame, so the burst hits only while step 1 shows and is disarmed
    // again after it.
    object->attack.flags = ObjectStep(object) == STANDING_ACTIVE_STEP ? HITS_ANY_GUARD : 0;
}

void DeclareStanding(BattleObject* object, const Attack& attack) {
    DeclareShot(object, attack);
    const Reaction& r = attack.reactions.stand;
    // This adds a counter-hit reaction that reuses the stand reaction's knockY.
    SetObjectCounterReaction(object, 26, 4, r.knockY, 4);
}

void StandingBurstFrame(BattleObject* object, const ZorWepObjectTable& table, int32_t kind) {
    // Kinds 107 to 110 take entries 0 to 3, and 119 to 121 take entries 4 to 6. For example, kind
    // 120 gives 120 − 119 + 4 = 5.
    const int32_t index = kind <= STANDING_LAST ? kind - STANDING_FIRST : kind - AIR_STANDING_FIRST + 4;
    if (StartsObjectStep(object, 0)) DeclareStanding(object, table.standingBursts[index]);
    ShowStanding(object);
    AdvanceEvenStep(object, STANDING_TICKS);
    if (ObjectStep(object) >= STANDING_STEPS) ReleaseObject(object);
}

// Place 0 uses n × 7° and the others use (7n + 45 × place)°, which give the same angles within
// rounding.
constexpr double SEVEN_DEGREES = 0.12217303;
constexpr double ONE_DEGREE = 0.01745329;
constexpr double RING_ACROSS = 150.0;
constexpr double RING_UP = 35.0;

// Every ring part declares this one attack; a part's place picks only its angle.
constexpr Attack RING_ATTACK = ZorWepShot(ATTACK_GAUGE, 590, 4, AllThree({26, 4, 4, 2}));

void RingFrame(BattleObject* object, int32_t kind) {
    int32_t& n = Loop(object);
    if (StartsObjectStep(object, 0) && n == 0) DeclareStanding(object, RING_ATTACK);
    const int32_t place = kind - RING_FIRST;  // each 45 degrees further on
    const double angle = place == 0 ? n * SEVEN_DEGREES : (7 * n + 45 * place) * ONE_DEGREE;
    // Each coordinate in double precision from the current position, truncated toward zero.
    object->x =
        static_cast<int16_t>(static_cast<int32_t>(object->x + std::cos(angle) * object->dir * RING_ACROSS));
    // Each frame adds cos × 150 × direction to x and sin × 35 to y. For example, place 2 at n = 3
    // is 111°, moving x by about −54 × direction and y by about +33.
    object->y = static_cast<int16_t>(static_cast<int32_t>(object->y + std::sin(angle) * RING_UP));
    ShowStanding(object);
    AdvanceEvenStep(object, STANDING_TICKS);
    n += 1;
    if (ObjectStep(object) >= STANDING_STEPS) ReleaseObject(object);
}

}  // namespace

bool ZorWepObjectFrame(Fighter* owner, BattleObject* object, const ZorWepObjectTable& table) {
    // Wep's objects carry kinds 85 higher, so subtracting the offset lets one set of ranges serve
    // both. Wep's 173, for instance, is handled as burst 88.
    const int32_t kind = object->action - table.kindOffset;
    if (kind >= SHOT_FIRST && kind <= SHOT_LAST) {
        TravellingShotFrame(object, table, kind);
    } else if (kind == SHOT_BURST) {
        BurstFrame(object, ZW_SHOT_BURST_IMAGE, 3, 3);
    } else if (kind >= FALLING_FIRST && kind <= FALLING_CHAIN) {
        FallingShotFrame(owner, object, table, kind);
    } else if (kind >= DIVE_FIRST && kind <= DIVE_LAST) {
        DiveFrame(owner, object, table, kind);
    } else if (kind >= DIVE_BURST_FIRST && kind <= DIVE_BURST_LAST) {
        BurstFrame(object, ZW_DIVE_BURST_IMAGE, 2, 3);
    } else if ((kind >= STANDING_FIRST && kind <= STANDING_LAST) ||
               (kind >= AIR_STANDING_FIRST && kind <= AIR_STANDING_LAST)) {
        StandingBurstFrame(object, table, kind);
    } else if (kind >= RING_FIRST && kind <= RING_LAST) {
        RingFrame(object, kind);
    } else {
        // Kinds outside 82 to 121 are left to the caller.
        return false;
    }
    return true;
}
