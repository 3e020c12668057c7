// Damage, chip and guard-gauge formulas, knock-back, sparks, tints and hitstop of a contact.
#include <algorithm>

#include "battle/fighter_api.h"
#include "battle/hit_outcome.h"

// Indexed by the defender's roster character and used as damage * 100 / defence: 100 leaves a hit
// unchanged, 150 cuts 1000 to 666 and 80 raises it to 1250. ApplyChipDamage reads the chip table
// below in the same way.
const uint16_t HitDefenceTable[ROSTER_SIZE] = {115, 98,  150, 100, 85,  95,  135,
                                               80,  100, 300, 92,  200, 115, 100};
const uint16_t ChipDefenceTable[ROSTER_SIZE] = {115, 98,  150, 100, 85,  95,  135,
                                                80,  100, 300, 92,  200, 115, 100};
// These are the percentages kept at each count. ScaleIndex clamps the index, so counts of 9 and
// above keep the last entry, here 30.
const uint8_t ComboScaleTable[10] = {100, 90, 80, 75, 70, 65, 60, 55, 45, 30};
const uint8_t ChipScaleTable[10] = {100, 95, 90, 85, 80, 70, 60, 50, 40, 30};
const uint8_t GuardGaugeScaleTable[10] = {100, 90, 85, 80, 75, 70, 65, 60, 55, 50};

namespace {
constexpr int SCALE_LAST = 9;

int32_t ScaleIndex(uint8_t count) {
    return std::min<int32_t>(count, SCALE_LAST);
}

// The defender's defence value, or 0 after a failed check of its roster slot.
int32_t DefenceOf(const uint16_t* table, const Fighter* defender) {
    const int32_t character = defender->slot->character;
    if (character < 0 || character >= ROSTER_SIZE) {
        FatalCheck(1);
        return 0;
    }
    return table[character];
}

// Both formulas scale the first value by how full the defender's life is; the first step keeps
// to 16 bits (saturating: a wrap would turn a huge hit into a small one).
int32_t LifeScaled(int32_t base, const Fighter* defender) {
    // The life factor is 50 percent at 0 life. Life 10000 gives 10000 / 200 + 50 = 100
    // (unchanged), and life 4000 gives 70, so a base of 1000 becomes 700. With the base capped at
    // 65535, even a factor of 377 (life 65535) keeps the product inside int32_t.
    base = std::min<int32_t>(base, UINT16_MAX);
    return base * (defender->life / 200 + 50) / 100;
}

void TakeLife(Fighter* defender, int32_t amount, int32_t flags) {
    if (defender->life < amount) {
        defender->life = 0;
        // An overkill always zeroes life, but the KO is marked only once, and never for
        // ATTACKF_NO_KO attacks or in training mode. comboStartLife is cleared along with it.
        if (defender->koState != 1 && (flags & ATTACKF_NO_KO) == 0 && g_game.gameMode != MODE_TRAINING) {
            defender->koState = 1;
            defender->comboStartLife = 0;
        }
        return;
    }
    defender->life = static_cast<uint16_t>(defender->life - amount);
}

// Sparks: an effect shown once, an effect shown ten times (its kind plus the hit level where
// byLevel), and a sound (plus the level band where byBand).
struct SparkLook {
    int8_t lead;
    int8_t burst;
    bool burstByLevel;
    int8_t sound;
    bool soundByBand;
};
constexpr int SPARK_KIND_COUNT = 25;
// Indexed directly by spark kind 1 to 25, so row 0 is padding. Kind 9 at level 5, for example,
// spawns effect 20 once, effect 23 + 5 = 28 ten times, and plays sound 41 + (5 - 1) / 2 = 43.
constexpr SparkLook SPARKS[SPARK_KIND_COUNT + 1] = {
    {0, 0, false, -1, false},  // unused
    {0, 0, false, -1, false},   {7, 0, false, 32, false},  {8, 0, false, 33, false},
    {9, 0, false, 37, true},    {10, 0, false, 36, false}, {10, 10, true, 37, true},
    {10, 10, true, 40, false},  {17, 10, true, 40, false}, {20, 23, true, 41, true},
    {21, 23, true, 41, true},   {22, 23, true, 41, true},  {23, 23, true, 41, true},
    {30, 32, true, 44, true},   {31, 32, true, 44, true},  {32, 32, true, 44, true},
    {30, 32, true, 47, false},  {0, 38, true, 48, false},  {0, 44, true, 49, false},
    {0, 50, true, 50, false},   {0, 56, true, 51, false},  {0, 62, true, 52, false},
    {0, 69, false, -1, false},  {0, 70, false, -1, false}, {71, 72, false, 53, false},
    {73, 74, false, 43, false},
};
constexpr int SPARK_BURST_COUNT = 10;

// Freeze frames of hitstop kinds 1 to 6; kind 3 adds the hit level.
constexpr int HITSTOP_KIND_COUNT = 6;
// Index 0 pads the table so the kind indexes it directly. Kind 3 at level 4 freezes 7 + 4 = 11
// frames on hit and 8 + 4 = 12 on guard, while kind 5 freezes 0.
constexpr int32_t HIT_HITSTOP[HITSTOP_KIND_COUNT + 1] = {0, 2, 5, 7, 32, 0, 64};
constexpr int32_t GUARD_HITSTOP[HITSTOP_KIND_COUNT + 1] = {0, 3, 6, 8, 33, 0, 64};
constexpr int32_t HITSTOP_BY_LEVEL = 3;

void FreezeByKind(Fighter* attacker, const int32_t* frames, int32_t level, int32_t kind) {
    if (kind < 1 || kind > HITSTOP_KIND_COUNT) {
        FatalCheck(1);
        return;
    }
    FreezeBoth(attacker, frames[kind] + (kind == HITSTOP_BY_LEVEL ? level : 0));
}
}  // namespace

// Each integer step truncates, so order matters. Damage 1000 against defence 100 at life 10000
// gives 1000. On comboCount 2 into pressLevel 1 it drops to 700, a counter hit raises it to 875,
// ComboScaleTable[2] brings it to 700, and a bounced defender halves it to 350. The press cut
// needs comboCount above 0 and never applies to ATTACKF_PIERCE attacks.
void ApplyDamage(BattleRecord* battle, Fighter* attacker, uint16_t damage, int32_t flags) {
    Fighter* defender = attacker->opponent;
    const int32_t defence = DefenceOf(HitDefenceTable, defender);
    if (defence == 0) {
        return;
    }
    int32_t v = LifeScaled(damage * 100 / defence, defender);
    if ((flags & ATTACKF_PIERCE) == 0 && attacker->comboCount > 0) {
        switch (defender->pressLevel) {
            case 1:
                v = v * 70 / 100;
                break;
            case 2:
                v = v * 65 / 100;
                break;
            case 3:
                v = v * 60 / 100;
                break;
            default:
                break;
        }
    }
    if (defender->counterHitState != 0) {
        v = v * 125 / 100;
    }
    v = v * ComboScaleTable[ScaleIndex(attacker->comboCount)] / 100;
    if (defender->bounced == 1) {
        v /= 2;
    }
    // The value is worked out before this check, but once a round winner is set no life is taken.
    if (battle->roundWinner != WINNER_NONE) {
        return;
    }
    TakeLife(defender, v, flags);
}

void ApplyChipDamage(BattleRecord* battle, Fighter* attacker, uint16_t damage, int32_t flags) {
    if (battle->roundWinner != WINNER_NONE) {
        return;
    }
    Fighter* defender = attacker->opponent;
    const int32_t defence = DefenceOf(ChipDefenceTable, defender);
    if (defence == 0) {
        return;
    }
    // Chip works from a quarter of the damage, so 1000 becomes 250 before defence, the life factor
    // and the attacker's chipHits scale it. There is no counter, press or bounce step here.
    int32_t chip = LifeScaled((damage / 4) * 100 / defence, defender);
    chip = chip * ChipScaleTable[ScaleIndex(attacker->chipHits)] / 100;
    TakeLife(defender, chip, flags);
}

void ApplyGuardGaugeDamage(BattleRecord* battle, Fighter* attacker, uint16_t damage) {
    Fighter* defender = attacker->opponent;
    // No defence, life factor or round-winner check applies here. Damage 1000 with guardHits 3
    // removes 500 * 80 / 100 = 400, and the gauge stops at 0 instead of wrapping.
    const int32_t loss = (damage / 2) * GuardGaugeScaleTable[ScaleIndex(attacker->guardHits)] / 100;
    defender->guardGauge = static_cast<uint16_t>(std::max<int32_t>(defender->guardGauge - loss, 0));
}

void SetKnockback(Fighter* attacker, int8_t dir, uint8_t knockX, uint8_t knockY, uint32_t length) {
    Fighter* defender = attacker->opponent;
    defender->action.tick = 0;
    std::fill(std::begin(defender->action.locals), std::end(defender->action.locals), 0);
    FatalCheck(knockX == 0);
    // dir gives the sign. dir -1 with knockX 3 gives -300, a counter hit makes it -375, and a
    // bounced defender makes it -375 * 3 / 4 = -281, truncated toward zero.
    int32_t kx = dir * knockX * 100;
    int32_t ky = dir * knockY * 100;
    if (defender->counterHitState != 0) {
        kx = kx * 125 / 100;
        ky = ky * 125 / 100;
    }
    if (defender->bounced != 0) {
        kx = kx * 3 / 4;
        ky = ky * 3 / 4;
    }
    defender->knockbackX = kx;
    defender->knockbackY = ky;
    FatalCheck(length == 0);
    defender->reactionFrames = static_cast<int32_t>(length);
    defender->reactionWork[0] = 0;
    defender->reactionWork[1] = 0;
}

void SpawnHitSpark(BattleRecord* battle, Fighter* defender, int32_t level, int32_t kind, int8_t dir,
                   int16_t x, int16_t y) {
    if (kind < 1 || kind > SPARK_KIND_COUNT) {
        FatalCheck(1);
        return;
    }
    const SparkLook& spark = SPARKS[kind];
    const bool levelValid = level >= 1 && level <= 6;
    // A bad level for a level-dependent row fails FatalCheck but does not return. The lead effect
    // still spawns, and only the level-dependent burst or sound is dropped.
    if ((spark.burstByLevel || spark.soundByBand) && !levelValid) {
        FatalCheck(1);
    }
    if (spark.lead != 0) {
        SpawnEffect(spark.lead, dir, x, y);
    }
    if (spark.burst != 0 && (!spark.burstByLevel || levelValid)) {
        const int32_t burst = spark.burst + (spark.burstByLevel ? level : 0);
        for (int i = 0; i < SPARK_BURST_COUNT; ++i) {
            SpawnEffect(burst, dir, x, y);
        }
    }
    if (spark.sound >= 0 && (!spark.soundByBand || levelValid)) {
        PlayBattleSound(spark.sound + (spark.soundByBand ? (level - 1) / 2 : 0));
    }
}

void FreezeBoth(Fighter* fighter, int32_t frames) {
    // The clamp keeps the uint8_t cast from wrapping: 300 frames gives 255 instead of 44, and a
    // negative count gives 0.
    const uint8_t f = static_cast<uint8_t>(std::clamp(frames, 0, 255));
    SetFreezeTimers(fighter, f, f, f, f, f, f);
}

void SetHitTint(Fighter* defender, int32_t tintKind) {
    if (tintKind < 1 || tintKind > 8) {
        FatalCheck(1);
        return;
    }
    SetTint(defender, 1, tintKind);
}

void SetHitHitstop(Fighter* attacker, int32_t level, int32_t hitstopKind) {
    FreezeByKind(attacker, HIT_HITSTOP, level, hitstopKind);
}

void SetGuardHitstop(Fighter* attacker, int32_t level, int32_t hitstopKind) {
    FreezeByKind(attacker, GUARD_HITSTOP, level, hitstopKind);
}
