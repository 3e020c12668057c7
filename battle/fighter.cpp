// The fighter operations that fighter code and the hit code call: life, gauges, stocks,
// turning, freezes and the cut-in.
#include <algorithm>

#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
// Ceiling for RecoverLife: life 9500 healed by 800 stores 10000, not 10300.
constexpr int32_t LIFE_MAX = 10000;
// Ceiling for AddSuperGauge: 8800 plus 500 stores 9000.
constexpr int32_t SUPER_GAUGE_MAX = 9000;
// Cut-in kinds StartCutIn accepts, the same 2 to 14 span DrawCutIn draws.
constexpr int32_t CUT_IN_FIRST = 2;
constexpr int32_t CUT_IN_LAST = 14;
// Values OpponentIsAttacking refuses to read: FatalCheck fires if the opponent's attack flags or
// counter-hit state still hold them.
constexpr uint8_t UNDECLARED_FLAGS = 255;
constexpr int16_t UNDECLARED_COUNTER_HIT = -1;
// An object counts as attacking only with a hit count in this span, so counts of 0 and 255 never
// do.
constexpr int LIVE_HITS_MIN = 1;
constexpr int LIVE_HITS_MAX = 254;

// Keeps the larger of the stored and new value, so of several requests in one frame the longest
// wins and a shorter one never cuts a longer one.
void MergeMax(uint8_t* stored, uint8_t value) {
    *stored = std::max(*stored, value);
}
}  // namespace

// koState -1 is the only state that heals; any other leaves life, combo start and bar untouched.
void RecoverLife(Fighter* fighter, uint16_t amount) {
    if (fighter->koState != -1) {
        return;
    }
    // uint16_t operands promote to int, so the sum cannot wrap before the cap is applied.
    fighter->life = static_cast<uint16_t>(std::min<int32_t>(fighter->life + amount, LIFE_MAX));
    fighter->comboStartLife = fighter->life;
    fighter->lifeBar = fighter->life;
}

void AddSuperGauge(Fighter* fighter, uint16_t amount) {
    int32_t gauge = fighter->superGauge;
    // While locked the amount is dropped, but the cap below still runs.
    if (fighter->gaugeLock == 0) {
        gauge += amount;
    }
    fighter->superGauge = static_cast<uint16_t>(std::min(gauge, SUPER_GAUGE_MAX));
}

void SpendSuperGauge(Fighter* fighter, uint16_t amount) {
    if (fighter->superGauge < amount) {
        FatalCheck(1);
        fighter->superGauge = 0;
        return;
    }
    fighter->superGauge = static_cast<uint16_t>(fighter->superGauge - amount);
}

void LockGaugeGain(Fighter* fighter, uint16_t frames) {
    fighter->gaugeLock = std::max(fighter->gaugeLock, frames);
}

int OpponentIsAttacking(Fighter* fighter) {
    const Fighter* opponent = fighter->opponent;
    // Both checks come before the test, so a leftover 255 or -1, which would read as an attack, is
    // flagged instead of passing unnoticed.
    FatalCheck(opponent->attack.flags == UNDECLARED_FLAGS);
    FatalCheck(opponent->counterHitState == UNDECLARED_COUNTER_HIT);
    if (opponent->attack.flags != 0 || opponent->counterHitState != 0) {
        return 1;
    }
    // Objects are matched by owner against this fighter's playerIndex; owner 255 is skipped, so
    // only objects with another owner count.
    const uint8_t side = fighter->slot->playerIndex;
    // Reads the global g_battle, not a passed record, so it only looks at the running battle's
    // objects.
    for (const BattleObject& object : g_battle.objects) {
        if (object.owner != 255 && object.owner != side && object.attack.hits >= LIVE_HITS_MIN &&
            object.attack.hits <= LIVE_HITS_MAX) {
            return 1;
        }
    }
    return 0;
}

void SetStocks(Fighter* fighter, uint8_t s0, uint8_t s1, uint8_t s2, uint8_t s3) {
    fighter->stocks[0] = s0;
    fighter->stocks[1] = s1;
    fighter->stocks[2] = s2;
    fighter->stocks[3] = s3;
}

int HasStocks(Fighter* fighter, uint8_t s0, uint8_t s1, uint8_t s2, uint8_t s3) {
    const uint8_t wanted[4] = {s0, s1, s2, s3};
    for (int i = 0; i < 4; ++i) {
        if (fighter->stocks[i] < wanted[i]) {
            return 0;
        }
    }
    return 1;
}

void UseStocks(Fighter* fighter, uint8_t s0, uint8_t s1, uint8_t s2, uint8_t s3) {
    const uint8_t spent[4] = {s0, s1, s2, s3};
    for (int i = 0; i < 4; ++i) {
        // Spending more than is there empties the stock; it never wraps round to 255 allowances.
        FatalCheck(fighter->stocks[i] < spent[i]);
        // uint8_t operands promote to int, so 1 - 3 gives -2 and std::max turns it into 0.
        fighter->stocks[i] = static_cast<uint8_t>(std::max(fighter->stocks[i] - spent[i], 0));
    }
}

void SetNeutral(Fighter* fighter, uint8_t flag) {
    fighter->neutral = flag;
}

void FaceOpponent(Fighter* fighter) {
    if (fighter->facing != fighter->opponentDir) {
        fighter->turnRequest = 1;
    }
}

void ForceTurn(Fighter* fighter) {
    fighter->turnRequest = 1;
}

void SetFreezeTimers(Fighter* fighter, uint8_t ownWindow, uint8_t ownHitstop, uint8_t ownObjects,
                     uint8_t oppWindow, uint8_t oppHitstop, uint8_t oppObjects) {
    MergeMax(&fighter->windowFreezePending, ownWindow);
    MergeMax(&fighter->hitstopPending, ownHitstop);
    MergeMax(&fighter->objectFreezePending, ownObjects);
    Fighter* opponent = fighter->opponent;
    MergeMax(&opponent->windowFreezePending, oppWindow);
    MergeMax(&opponent->hitstopPending, oppHitstop);
    MergeMax(&opponent->objectFreezePending, oppObjects);
}

void SetFreezeExemption(Fighter* fighter, uint8_t frames) {
    MergeMax(&fighter->freezeExemptPending, frames);
}

void StartCutIn(Fighter* fighter, int32_t kind) {
    // Any other kind would never run out and would darken the screen for good.
    if (kind < CUT_IN_FIRST || kind > CUT_IN_LAST) {
        FatalCheck(1);
        return;
    }
    // Timer 0 restarts the slide: DrawCutIn then offsets the portrait by min((0 - 16) * 64, 0) =
    // -1024 pixels.
    fighter->cutInKind = kind;
    fighter->cutInTimer = 0;
}

void ResetCharVars(Fighter* fighter) {
    uint8_t* v = fighter->charVars;
    // Bytes 6, 10, 11 and 12 start at 255, and bytes 0, 1, 7, 8 and 9 at zero.
    v[0] = 0;
    v[1] = 0;
    v[2] = 255;  // bytes 2 and 3 hold the 16-bit value 255
    v[3] = 0;
    // Bytes 4 and 5 keep what the fighter's code last wrote, across rounds and battles.
    v[6] = 255;
    v[7] = 0;
    v[8] = 0;
    v[9] = 0;
    v[10] = 255;
    v[11] = 255;
    v[12] = 255;
}
