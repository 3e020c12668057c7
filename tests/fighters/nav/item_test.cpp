// Nav's item away from its hand: the knock-out drop, the falling item (38), the lying item (39)
// and the item's position in the char vars.
#include <gtest/gtest.h>

#include "fighters/nav/nav_test.h"

namespace navtest {
namespace {

using rig::PrintTo;

// The next draw of the generator, without drawing it.
int NextDraw() {
    const uint32_t state = GameRandomState();
    const int r = GameRandom();
    GameSetRandomState(state);
    return r;
}

// A state whose next draw does (or does not) make the one-in-ten drop.
void SeedForDrop(bool drop) {
    for (uint32_t seed = 1;; ++seed) {
        GameSetRandomState(seed);
        if ((NextDraw() % 10 == 0) == drop) return;
    }
}

struct DropCase {
    const char* name;
    uint16_t clock;
    NavForm form;
    bool lucky;  // the draw is a multiple of 10
    bool draws;
    bool drops;
};

const DropCase DROP_CASES[] = {
    {"clock 65 lucky", 65, NAV_ITEM_IN_HAND, true, true, true},
    {"clock 65 unlucky", 65, NAV_ITEM_IN_HAND, false, true, false},
    {"clock 64", 64, NAV_ITEM_IN_HAND, true, false, false},
    {"clock 66", 66, NAV_ITEM_IN_HAND, true, false, false},
    {"item already away", 65, NAV_ITEM_AWAY, true, false, false},
};

class NavDropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(NavDropTest, DrawsOnlyAtClock65InHandAndDropsOneInTen) {
    const DropCase& c = GetParam();
    ResetNavs(c.form);
    Fighter* f = &g_battle.fighters[0];
    f->koState = 1;
    f->x = 9000;
    f->y = 5000;
    f->facing = -1;
    g_battle.roundEndClock = c.clock;
    SeedForDrop(c.lucky);
    const uint32_t before = GameRandomState();
    NavKnockOutDrop(&g_battle, f);
    EXPECT_EQ(GameRandomState() != before, c.draws);
    const BattleObject& item = g_battle.objects[0];
    if (c.drops) {
        EXPECT_EQ(item.action, NAV_ITEM_DROPPED);
        EXPECT_EQ(item.x, 9250);  // behind nav, which faces left
        EXPECT_EQ(item.y, 4000);
        EXPECT_EQ(item.dir, -1);
        EXPECT_EQ(item.flags, 5u);
        EXPECT_EQ(NavFormOf(f), NAV_ITEM_AWAY);
    } else {
        EXPECT_EQ(item.action, 0);
        EXPECT_EQ(NavFormOf(f), c.form);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Nav, NavDropTest, ::testing::ValuesIn(DROP_CASES), CaseName{});

// A full pool makes no item, and nav keeps it in hand.
TEST(NavItemTest, AFullPoolKeepsTheItemInHand) {
    ResetNavs();
    Fighter* f = &g_battle.fighters[0];
    f->koState = 1;
    g_battle.roundEndClock = 65;
    for (BattleObject& o : g_battle.objects) {
        o.action = 50;
        o.owner = 1;
    }
    SeedForDrop(true);
    NavKnockOutDrop(&g_battle, f);
    EXPECT_EQ(NavFormOf(f), NAV_ITEM_IN_HAND);
    EXPECT_FALSE(Failed());
}

BattleObject* DropAt(Fighter* f, int16_t x, int16_t y, int8_t dir) {
    f->koState = 1;
    SetNavForm(f, NAV_ITEM_AWAY);
    BattleObject* o = NavObjectAt(NAV_ITEM_DROPPED, x, y);
    o->dir = dir;
    return o;
}

// The falling item drifts along its direction, speeds up by 1 a run from -45, and writes its
// place in the char vars on every run.
TEST(NavItemTest, TheDroppedItemFallsAndWritesItsPlace) {
    ResetNavs();
    Fighter* f = &g_battle.fighters[0];
    BattleObject* o = DropAt(f, 8000, 3000, 1);
    int16_t y = 3000;
    for (int run = 1; run <= 3; ++run) {
        NavDroppedItem(f, o);
        y = static_cast<int16_t>(y - 45 + run);
        EXPECT_EQ(o->x, 8000 + 10 * run);
        EXPECT_EQ(o->y, y);
        EXPECT_EQ(NavItemX(f), o->x);
        EXPECT_EQ(NavItemY(f), o->y);
    }
    EXPECT_EQ(o->sprite, 317);
    EXPECT_EQ(o->frameBox, 510);
    EXPECT_FALSE(Failed());
}

TEST(NavItemTest, TheDroppedItemStaysOnTheStage) {
    ResetNavs();
    Fighter* f = &g_battle.fighters[0];
    BattleObject* o = DropAt(f, 15495, 3000, 1);
    NavDroppedItem(f, o);
    EXPECT_EQ(o->x, STAGE_RIGHT);
    EXPECT_EQ(NavItemX(f), STAGE_RIGHT);
}

// Once below 7140 the item lies at 7600 as object 39, which goes on the run after nav holds
// its item again.
TEST(NavItemTest, TheDroppedItemLandsAndLiesUntilPickedUp) {
    ResetNavs();
    Fighter* f = &g_battle.fighters[0];
    BattleObject* o = DropAt(f, 8000, 7100, -1);
    o->locals[0] = 30;  // falling for a while already
    o->locals[1] = 40;
    NavDroppedItem(f, o);
    EXPECT_EQ(o->action, NAV_ITEM_LYING);
    EXPECT_EQ(o->y, 7600);
    EXPECT_EQ(NavItemY(f), 7600);
    NavLyingItem(f, o);
    EXPECT_EQ(o->action, NAV_ITEM_LYING);
    EXPECT_EQ(o->sprite, 312);
    EXPECT_EQ(o->frameBox, 331);
    SetNavForm(f, NAV_ITEM_IN_HAND);
    NavLyingItem(f, o);
    EXPECT_EQ(o->action, 1);  // released
    EXPECT_FALSE(Failed());
}

// The engine's round reset renews the x (to 255) and leaves the y; nav writes both together.
TEST(NavItemTest, ThePlaceIsTwoSignedLittleEndianPairs) {
    ResetNavs();
    Fighter* f = &g_battle.fighters[0];
    SetNavItemPosition(f, -2, 7600);
    EXPECT_EQ(f->charVars[2], 0xFE);
    EXPECT_EQ(f->charVars[3], 0xFF);
    EXPECT_EQ(f->charVars[4], 7600 & 0xFF);
    EXPECT_EQ(f->charVars[5], 7600 >> 8);
    EXPECT_EQ(NavItemX(f), -2);
    f->charVars[2] = 255;
    f->charVars[3] = 0;
    EXPECT_EQ(NavItemX(f), 255);
}

struct FlightCase {
    const char* name;
    int32_t kind;
    int16_t dx;  // a run's move, direction +1
    int16_t dy;  // the first run's
    int32_t attackFlags;
    uint16_t damage;
};

// The thrown items fly straight; the tossed one rises behind nav and falls, harmless for its
// first ten runs.
const FlightCase FLIGHTS[] = {
    {"light_throw", NAV_ITEM_THROWN_LIGHT, 420, 240, 7, 1600},
    {"heavy_throw", NAV_ITEM_THROWN_HEAVY, 0, 560, 7, 2000},
    {"gauge_throw", NAV_ITEM_THROWN_GAUGE, 320, 800, 7, 3500},
    {"super_toss", NAV_ITEM_TOSSED, -5, -121, 0, 1600},
};

class NavFlightTest : public ::testing::TestWithParam<FlightCase> {};

TEST_P(NavFlightTest, FliesWritingItsPlaceAndLiesDownBelow7190) {
    const FlightCase& c = GetParam();
    ResetNavs(NAV_ITEM_AWAY);
    Fighter* f = &g_battle.fighters[0];
    BattleObject* o = NavObjectAt(c.kind, 8000, 3000);
    NavFlyingItem(f, o);
    EXPECT_EQ(o->x, 8000 + c.dx);
    EXPECT_EQ(o->y, 3000 + c.dy);
    EXPECT_EQ(o->attack.flags, c.attackFlags);
    EXPECT_EQ(o->attack.damage, c.damage);
    EXPECT_EQ(NavItemX(f), o->x);
    EXPECT_EQ(NavItemY(f), o->y);
    for (int run = 0; run < 400 && o->action == c.kind; ++run) NavFlyingItem(f, o);
    EXPECT_EQ(o->action, NAV_ITEM_LYING);
    EXPECT_EQ(o->y, 7600);
    EXPECT_EQ(NavItemY(f), 7600);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Nav, NavFlightTest, ::testing::ValuesIn(FLIGHTS), CaseName{});

// The line is crossed once y is past 7190: an item that comes down to 7190 flies on, one that
// comes down to 7191 lies at 7600 from that run on, and tells nav so.
TEST_P(NavFlightTest, LiesDownOnlyOnceItsYIsPast7190) {
    const FlightCase& c = GetParam();
    for (const int16_t reached : {int16_t{7190}, int16_t{7191}}) {
        ResetNavs(NAV_ITEM_AWAY);
        Fighter* f = &g_battle.fighters[0];
        BattleObject* o = NavObjectAt(c.kind, 8000, static_cast<int16_t>(reached - c.dy));
        NavFlyingItem(f, o);
        const bool lies = reached > 7190;
        EXPECT_EQ(o->action, lies ? NAV_ITEM_LYING : c.kind) << "reached " << reached;
        EXPECT_EQ(o->y, lies ? 7600 : 7190);
        EXPECT_EQ(NavItemY(f), o->y);
        EXPECT_EQ(NavItemX(f), 8000 + c.dx);
        EXPECT_FALSE(Failed());
    }
}

// The tossed item is caught by the super (the form back to 0): it ends on its next run.
TEST(NavItemTest, TheTossedItemEndsOnceCaught) {
    ResetNavs(NAV_ITEM_AWAY);
    Fighter* f = &g_battle.fighters[0];
    BattleObject* o = NavObjectAt(NAV_ITEM_TOSSED, 8000, 3000);
    for (int run = 0; run < 12; ++run) NavFlyingItem(f, o);
    EXPECT_EQ(o->attack.flags, HITS_ANY_GUARD);
    SetNavForm(f, NAV_ITEM_IN_HAND);
    NavFlyingItem(f, o);
    EXPECT_EQ(o->action, 1);
    EXPECT_FALSE(Failed());
}

// Throwing the item sets the form only when the pool takes the object.
TEST(NavItemTest, AThrowIntoAFullPoolKeepsTheItemInHand) {
    ResetNavs();
    Fighter* f = &g_battle.fighters[0];
    EXPECT_TRUE(NavThrowItem(f, NAV_ITEM_THROWN_LIGHT, 0, 7000, 6000));
    EXPECT_EQ(NavFormOf(f), NAV_ITEM_AWAY);
    EXPECT_EQ(g_battle.objects[0].flags, 7u);
    ResetNavs();
    for (BattleObject& o : g_battle.objects) {
        o.action = 50;
        o.owner = 1;
    }
    EXPECT_FALSE(NavThrowItem(f, NAV_ITEM_THROWN_LIGHT, 0, 7000, 6000));
    EXPECT_EQ(NavFormOf(f), NAV_ITEM_IN_HAND);
    EXPECT_FALSE(Failed());
}

}  // namespace
}  // namespace navtest
