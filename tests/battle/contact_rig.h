// A zeroed battle for the contact, throw, pool and hit-outcome tests: both sides linked,
// standing on the floor facing each other, every declaration made, and the roster slot they
// use served by the small box sets below instead of its compiled-in data.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "battle/boxes.h"

// Box sets, in units of two pixels from the foot point.
enum TestBoxSet : uint16_t {
    SET_STAND = 0,      // push and body boxes, nothing else
    SET_ATTACK = 1,     // SET_STAND with attack box 1 reaching 40 px ahead
    SET_LIMB = 2,       // SET_ATTACK with limb box 9 around the attack box
    SET_TWO_HITS = 3,   // attack boxes 1 and 2 stacked at the same spot
    SET_NO_ATTACK = 4,  // SET_STAND for an object: no attack box at all
    TEST_SET_COUNT = 5,
};

extern const FrameBoxes TEST_BOX_SETS[TEST_SET_COUNT];

constexpr int32_t TEST_CHARACTER = ROSTER_WOX;  // the roster slot the probe hooks take over

// What the probe fighter's event hook received.
struct ProbeEvent {
    int side;
    int32_t event;
    uint8_t flag;
};

class ContactRig : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    Fighter& P1() { return g_battle.fighters[0]; }
    Fighter& P2() { return g_battle.fighters[1]; }
    bool Failed() const { return g_game.exitStatus == EXIT_FATAL_CHECK; }

    // A fully declared attack with one hit, ground reactions and hit cancels on slot 2.
    static void DeclareAttack(AttackBlock* attack, int32_t flags, int32_t attackClass, uint16_t damage,
                              uint8_t level);
    // Puts a live object of side `owner` in pool slot `index` with an attack on SET_ATTACK.
    BattleObject* PlaceObject(int index, uint8_t owner, int16_t x, int8_t dir, uint32_t objectFlags);

    int EffectCount(int32_t kind) const;
    // Events received so far, and those of one side.
    const std::vector<ProbeEvent>& Events() const;
    std::vector<int32_t> EventsOf(int side) const;
    // What the probe's object script does with each object it runs (nothing unless set).
    static void SetObjectScript(std::function<void(BattleObject*)> script);
    // Times battle sound `id` started.
    int SoundPlays(int32_t id) const;
};
