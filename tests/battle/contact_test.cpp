// Box overlap, contact point, push-apart and the five contact tests.
#include "app/random.h"
#include "battle/engine.h"
#include "contact_rig.h"
#include "support/fighter_rig.h"

namespace {

using rig::PrintTo;

using ContactTest = ContactRig;

constexpr HitBox NO_BOX = {0, 0, 0, 0};

// One box of half size 5 at the foot point, placed x pixels right of another.
struct OverlapCase {
    // Offsets in pixels; the test multiplies them by ten to get positions.
    int32_t dx;
    int32_t dy;
    bool overlap;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << "dx_" << c.dx << "_dy_" << c.dy << (c.overlap ? "_overlap" : "_apart");
}

class OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OverlapTest, TouchingEdgesOverlap) {
    const OverlapCase& c = GetParam();
    FrameBoxes set = {};
    set.boxes[BOX_PUSH] = {0, 0, 5, 5};
    const PlacedBoxes a = {&set, 1000, 1000, 1};
    const PlacedBoxes b = {&set, 1000 + c.dx * 10, 1000 + c.dy * 10, -1};
    // Both argument orders are checked, so the result must not depend on which box is passed
    // first.
    EXPECT_EQ(BoxesOverlap(a, BOX_PUSH, b, BOX_PUSH), c.overlap);
    EXPECT_EQ(BoxesOverlap(b, BOX_PUSH, a, BOX_PUSH), c.overlap);
}

// Centres 2 x (5 + 5) = 20 pixels apart touch; halved distances truncate, so 21 still does.
INSTANTIATE_TEST_SUITE_P(Table, OverlapTest,
                         ::testing::Values(OverlapCase{20, 0, true}, OverlapCase{21, 0, true},
                                           OverlapCase{22, 0, false}, OverlapCase{-21, 0, true},
                                           OverlapCase{0, 21, true}, OverlapCase{0, -22, false},
                                           OverlapCase{21, 21, true}),
                         rig::PrintedName{});

struct CoordCase {
    int32_t attacking;
    int32_t defending;
    int32_t half;
    int16_t expected;
};

void PrintTo(const CoordCase& c, std::ostream* os) {
    *os << "attacking_" << c.attacking << "_defending_" << c.defending << "_half_" << c.half;
}

class ContactCoordTest : public ::testing::TestWithParam<CoordCase> {};

TEST_P(ContactCoordTest, AttackingCentreClampedIntoTheDefendingBox) {
    const CoordCase& c = GetParam();
    // The attacking centre is clamped into defending ± half. 6300 against 6600 ± 200 gives 6400,
    // and 7000 gives 6800. 40000 clamps to 35000, which saturates at the int16 maximum 32767.
    EXPECT_EQ(ContactCoord(c.attacking, c.defending, c.half), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ContactCoordTest,
                         ::testing::Values(CoordCase{6400, 6600, 200, 6400}, CoordCase{6300, 6600, 200, 6400},
                                           CoordCase{7000, 6600, 200, 6800}, CoordCase{6600, 6600, 0, 6600},
                                           CoordCase{-5000, 0, 100, -100},
                                           CoordCase{40000, 30000, 5000, 32767}),
                         rig::PrintedName{});

TEST_F(ContactTest, HitSparkShowsAtTheContactPoint) {
    P1().frameBox = SET_ATTACK;
    DeclareAttack(&P1().attack, ATTACKF_GUARD_STAND, 2, 500, 1);
    // Only P1 holds an attack box, so only side 1 is hit.
    DetectAttackHits(&g_battle);
    // Attack box centre (6400, 6999) lies inside P2's body box (6600 +- 200, 7199 +- 400).
    ASSERT_EQ(EffectCount(10), 1);
    EXPECT_EQ(g_battle.effects[0].x, 6400);
    EXPECT_EQ(g_battle.effects[0].y, 6999);
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{EVT_HIT_0});
    EXPECT_FALSE(Failed());
}

struct AutoHitCase {
    const char* name;
    int32_t flags;
    uint16_t invulnerable;
    // Whether P1 stays at 6000 beside P2, or is moved to 2000, out of reach.
    bool near;
    bool hits;
};

class AutoHitTest : public ContactRig, public ::testing::WithParamInterface<AutoHitCase> {};

TEST_P(AutoHitTest, AutoHitAndPierceAgainstInvulnerability) {
    const AutoHitCase& c = GetParam();
    P1().frameBox = SET_ATTACK;
    if (!c.near) P1().x = 2000;
    P2().strikeInvuln = c.invulnerable;
    DeclareAttack(&P1().attack, c.flags, 2, 500, 1);
    DetectAttackHits(&g_battle);
    // A landed hit uses up the single hit and clears the flags to 0; a miss leaves both as
    // declared.
    EXPECT_EQ(P1().attack.hits, c.hits ? 0 : 1);
    EXPECT_EQ(P1().attack.flags, c.hits ? 0 : c.flags);
    EXPECT_EQ(P2().life < 10000, c.hits);
    // The automatic hit shows no spark.
    EXPECT_EQ(EffectCount(10), c.hits && (c.flags & ATTACKF_AUTO_HIT) == 0 ? 1 : 0);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Table, AutoHitTest,
                         ::testing::Values(AutoHitCase{"boxes_touch", 0x001, 0, true, true},
                                           AutoHitCase{"boxes_apart", 0x001, 0, false, false},
                                           AutoHitCase{"auto_hit_far", 0x101, 0, false, true},
                                           AutoHitCase{"auto_hit_invulnerable", 0x101, 5, false, false},
                                           AutoHitCase{"auto_hit_pierce_invulnerable", 0x121, 5, false, true},
                                           AutoHitCase{"invulnerable", 0x001, 3, true, false},
                                           AutoHitCase{"pierce_invulnerable", 0x021, 3, true, true}),
                         rig::CaseName{});

TEST_F(ContactTest, TradeDeliversNoOnHitEventAndOpensNoHitCancels) {
    // Both sides hold an attack box reaching the other, so each hits in the same pass.
    for (Fighter* f : {&P1(), &P2()}) {
        f->frameBox = SET_ATTACK;
        DeclareAttack(&f->attack, ATTACKF_GUARD_STAND, 2, 500, 2);
        f->attack.onHitEvent = EVT_GRAB_44;
    }
    DetectAttackHits(&g_battle);
    for (int side = 0; side < 2; ++side) {
        Fighter& f = g_battle.fighters[side];
        // After a trade, neither side's EVT_GRAB_44 is delivered: onHitEvent goes back to 1, and
        // the CMD_A cancel slot stays closed even though both take damage.
        EXPECT_EQ(f.attack.onHitEvent, 1) << side;
        EXPECT_EQ(f.attack.hits, 0) << side;
        EXPECT_EQ(f.cancelWindow.slots[CMD_A], 0) << side;
        EXPECT_LT(f.life, 10000) << side;
        EXPECT_EQ(EventsOf(side), std::vector<int32_t>{EVT_HIT_0}) << side;
    }
    EXPECT_FALSE(Failed());
}

TEST_F(ContactTest, SingleHitDeliversTheOnHitEventAndOpensHitCancels) {
    P1().frameBox = SET_ATTACK;
    DeclareAttack(&P1().attack, ATTACKF_GUARD_STAND, 2, 500, 2);
    P1().attack.onHitEvent = EVT_GRAB_44;
    P1().motion.kind = MOTION_UNSET;
    P2().motion.kind = MOTION_UNSET;
    DetectAttackHits(&g_battle);
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{EVT_HIT_0});
    EXPECT_EQ(EventsOf(0), std::vector<int32_t>{EVT_GRAB_44});
    // The single hit opens CMD_A for hit level 2 plus 6 frames, and P1 receives its own
    // onHitEvent.
    EXPECT_EQ(P1().cancelWindow.slots[CMD_A], 2 + 6);
    EXPECT_EQ(P1().cancelWindow.slots[CMD_B], 0);
    EXPECT_FALSE(Failed());
}

TEST_F(ContactTest, AttackWithoutHitsLeftStillMakesATrade) {
    for (Fighter* f : {&P1(), &P2()}) {
        f->frameBox = SET_ATTACK;
        DeclareAttack(&f->attack, ATTACKF_GUARD_STAND, 2, 500, 2);
    }
    // P2 has no hits left, yet its box still makes this a trade. P1's event and cancel are
    // dropped, and only P2 takes damage.
    P2().attack.hits = 0;
    P1().attack.onHitEvent = EVT_GRAB_44;
    DetectAttackHits(&g_battle);
    EXPECT_EQ(P1().attack.onHitEvent, 1);
    EXPECT_EQ(P1().cancelWindow.slots[CMD_A], 0);
    EXPECT_EQ(P1().life, 10000);
    EXPECT_LT(P2().life, 10000);
}

struct PushCase {
    const char* name;
    int8_t facing1;
    int8_t facing2;
    int16_t y1;
    uint32_t seed;
    bool oneEndsLeft;
};

class PushApartTest : public ContactRig, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushApartTest, FightersAtTheSameXPartByFacingThenHeightThenChance) {
    const PushCase& c = GetParam();
    GameSeedRandom(c.seed);
    // Both fighters share x 8000, so only facing, height or a random draw can choose who goes
    // left.
    P1().x = P2().x = 8000;
    // At the same x both still point where they last saw the other: the same way.
    P1().facing = c.facing1;
    P2().facing = c.facing2;
    P1().opponentDir = P2().opponentDir = c.facing1;
    P1().y = c.y1;
    PushApart(&g_battle);
    EXPECT_EQ(P1().x < P2().x, c.oneEndsLeft);
    // The pair moves equally in opposite directions, so their sum stays 16000, and afterwards
    // their push boxes must no longer overlap.
    EXPECT_EQ(P1().x + P2().x, 16000);
    const FrameBoxes* set = &TEST_BOX_SETS[SET_STAND];
    EXPECT_FALSE(BoxesOverlap(PlaceFighter(&P1(), set), BOX_PUSH, PlaceFighter(&P2(), set), BOX_PUSH));
    EXPECT_FALSE(Failed());
}

// Seed 1 draws an odd number (side 2 turns), seed 3 an even one (side 1 turns).
INSTANTIATE_TEST_SUITE_P(Table, PushApartTest,
                         ::testing::Values(PushCase{"facings_differ", 1, -1, STAGE_FLOOR, 1, true},
                                           PushCase{"facings_differ_crossed", -1, 1, STAGE_FLOOR, 1, false},
                                           PushCase{"one_higher", 1, 1, 7000, 1, false},
                                           PushCase{"one_higher_facing_left", -1, -1, 7000, 1, true},
                                           PushCase{"same_height_seed_1", 1, 1, STAGE_FLOOR, 1, true},
                                           PushCase{"same_height_seed_3", 1, 1, STAGE_FLOOR, 3, false}),
                         rig::CaseName{});

TEST_F(ContactTest, PushApartGivesUpWhenBothArePinned) {
    static FrameBoxes wide[TEST_SET_COUNT];
    for (FrameBoxes& set : wide) {
        set = TEST_BOX_SETS[SET_STAND];
        // A half-width of 4000 makes the push boxes too wide to part between the stage edges, so
        // both fighters stay where they are.
        set.boxes[BOX_PUSH].halfWidth = 4000;
    }
    OverrideCharacterBoxSets(TEST_CHARACTER, wide, TEST_SET_COUNT);
    P1().x = STAGE_LEFT;
    P2().x = STAGE_RIGHT;
    PushApart(&g_battle);
    EXPECT_EQ(P1().x, STAGE_LEFT);
    EXPECT_EQ(P2().x, STAGE_RIGHT);
}

TEST_F(ContactTest, PushApartNeedsBothPushable) {
    // At 100 units apart the push boxes overlap, but P2 is not pushable, so neither fighter moves.
    P2().x = 6100;
    P2().pushable = 0;
    PushApart(&g_battle);
    EXPECT_EQ(P1().x, 6000);
    EXPECT_EQ(P2().x, 6100);
}

TEST_F(ContactTest, LimbClashFreezesBothTenFramesAndShowsTheClash) {
    for (Fighter* f : {&P1(), &P2()}) {
        f->frameBox = SET_LIMB;
        DeclareAttack(&f->attack, ATTACKF_GUARD_STAND, 2, 500, 2);
    }
    DetectClash(&g_battle);
    // Each limb box meets the other's attack, so both attacks are spent without damage or events.
    // Both sides get 10 frames of every freeze, and CMD_A still opens for 2 + 6 frames.
    for (Fighter* f : {&P1(), &P2()}) {
        EXPECT_EQ(f->attack.flags, 0);
        EXPECT_EQ(f->attack.hits, 0);
        EXPECT_EQ(f->hitstopPending, 10);
        EXPECT_EQ(f->windowFreezePending, 10);
        EXPECT_EQ(f->objectFreezePending, 10);
        EXPECT_EQ(f->cancelWindow.slots[CMD_A], 2 + 6);
        EXPECT_EQ(f->life, 10000);
    }
    EXPECT_EQ(EffectCount(FX_CLASH), 1);
    EXPECT_EQ(SoundPlays(SE_CLASH), 1);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(Failed());
}

TEST_F(ContactTest, NoClashWithoutHitsLeft) {
    for (Fighter* f : {&P1(), &P2()}) {
        f->frameBox = SET_LIMB;
        DeclareAttack(&f->attack, ATTACKF_GUARD_STAND, 2, 500, 2);
    }
    // One side without hits left prevents the clash, so P1 keeps its hit.
    P2().attack.hits = 0;
    DetectClash(&g_battle);
    EXPECT_EQ(P1().attack.hits, 1);
    EXPECT_EQ(EffectCount(FX_CLASH), 0);
}

TEST_F(ContactTest, AttackHitsALimbOutsideTheBody) {
    // P2's body is out of reach; its limb box reaches into P1's attack.
    P2().x = 7000;
    P1().frameBox = SET_ATTACK;
    P2().frameBox = SET_LIMB;
    DeclareAttack(&P1().attack, ATTACKF_GUARD_STAND, 2, 500, 2);
    P2().attack.flags = 0;
    DetectAttackHits(&g_battle);
    // The body pass leaves the hit unused; only the limb pass spends it.
    EXPECT_EQ(P1().attack.hits, 1);
    DetectLimbHits(&g_battle);
    EXPECT_EQ(P1().attack.hits, 0);
    EXPECT_EQ(EventsOf(1), std::vector<int32_t>{EVT_HIT_0});
    EXPECT_FALSE(Failed());
}

TEST_F(ContactTest, MissingBoxesFailTheirChecks) {
    P2().frameBox = SET_NO_ATTACK;  // no push box
    PushApart(&g_battle);
    EXPECT_TRUE(Failed());
    // exitStatus is cleared between steps, so each later check proves its own failure.
    g_game.exitStatus = 0;
    P2().frameBox = SET_STAND;
    DeclareAttack(&P1().attack, ATTACKF_GUARD_STAND, 2, 500, 2);  // on a set without attack box 1
    DetectAttackHits(&g_battle);
    EXPECT_TRUE(Failed());
    g_game.exitStatus = 0;
    // 0xFFFF is past the last box set.
    P1().frameBox = 0xFFFF;
    PushApart(&g_battle);
    EXPECT_TRUE(Failed());
}

// ---- projectiles ----------------------------------------------------------------------------

struct ObjectClashCase {
    const char* name;
    uint32_t flagsA;
    uint32_t flagsB;
    int hitsA;
    int hitsB;
    uint8_t ownerB;
    int8_t dirB;
};

class ObjectClashTest : public ContactRig, public ::testing::WithParamInterface<ObjectClashCase> {};

TEST_P(ObjectClashTest, TradeReflectOrPassBy) {
    const ObjectClashCase& c = GetParam();
    // The two boxes meet at 6400, since each reaches 400 ahead. Both objects get 3 hits, so a
    // trade shows as 2.
    BattleObject* a = PlaceObject(0, 0, 6000, 1, c.flagsA);
    BattleObject* b = PlaceObject(1, 1, 6800, -1, c.flagsB);
    a->attack.hits = b->attack.hits = 3;
    DetectObjectClash(&g_battle);
    EXPECT_EQ(a->attack.hits, c.hitsA);
    EXPECT_EQ(b->attack.hits, c.hitsB);
    EXPECT_EQ(b->owner, c.ownerB);
    EXPECT_EQ(b->dir, c.dirB);
    // Object a never changes owner or direction; only b can be reflected.
    EXPECT_EQ(a->owner, 0);
    EXPECT_EQ(a->dir, 1);
    EXPECT_FALSE(Failed());
}

// A trade costs each object one hit. A reflector that can trade just trades. With no trade on
// either side, reflection hands b to side 0 and turns it right, b keeps its 3 hits, and a still
// pays one. A not-reflectable b is left alone. No trade without a reflector passes by.
INSTANTIATE_TEST_SUITE_P(
    Table, ObjectClashTest,
    ::testing::Values(ObjectClashCase{"trade", 0, 0, 2, 2, 1, -1},
                      ObjectClashCase{"reflector_that_trades", OBJF_REFLECTS, 0, 2, 2, 1, -1},
                      ObjectClashCase{"reflector_without_trade", OBJF_REFLECTS | OBJF_NO_TRADE, 0, 2, 3, 0,
                                      1},
                      ObjectClashCase{"reflect_against_no_trade", OBJF_REFLECTS, OBJF_NO_TRADE, 2, 3, 0, 1},
                      ObjectClashCase{"not_reflectable", OBJF_REFLECTS | OBJF_NO_TRADE,
                                      OBJF_NOT_REFLECTABLE | OBJF_NO_TRADE, 3, 3, 1, -1},
                      ObjectClashCase{"no_trade_pass_by", OBJF_NO_TRADE, 0, 3, 3, 1, -1}),
    rig::CaseName{});

// Each overlapping pair of attack boxes trades once, whichever side holds the second box; a set
// without attack boxes passes by.
struct ClashBoxCase {
    const char* name;
    uint16_t setA;
    uint16_t setB;
    int hitsLeft;
};

class ClashBoxTest : public ContactRig, public ::testing::WithParamInterface<ClashBoxCase> {};

TEST_P(ClashBoxTest, EveryOverlappingBoxPairTrades) {
    const ClashBoxCase& c = GetParam();
    BattleObject* a = PlaceObject(0, 0, 6000, 1, 0);
    BattleObject* b = PlaceObject(1, 1, 6800, -1, 0);
    a->frameBox = c.setA;
    b->frameBox = c.setB;
    a->attack.hits = b->attack.hits = 3;
    DetectObjectClash(&g_battle);
    // One SET_TWO_HITS side gives two overlapping pairs, so 3 drops to 1. Two SET_TWO_HITS sides
    // drop to 0. A set without attack boxes costs nothing.
    EXPECT_EQ(a->attack.hits, c.hitsLeft);
    EXPECT_EQ(b->attack.hits, c.hitsLeft);
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Table, ClashBoxTest,
                         ::testing::Values(ClashBoxCase{"two_boxes_on_a", SET_TWO_HITS, SET_ATTACK, 1},
                                           ClashBoxCase{"two_boxes_on_b", SET_ATTACK, SET_TWO_HITS, 1},
                                           ClashBoxCase{"two_boxes_on_both", SET_TWO_HITS, SET_TWO_HITS, 0},
                                           ClashBoxCase{"no_attack_box_on_a", SET_NO_ATTACK, SET_ATTACK, 3},
                                           ClashBoxCase{"no_attack_box_on_b", SET_ATTACK, SET_NO_ATTACK, 3}),
                         rig::CaseName{});

TEST_F(ContactTest, SameSideObjectsDoNotClash) {
    BattleObject* a = PlaceObject(0, 0, 6000, 1, 0);
    // Both objects belong to side 0, so neither loses its hit.
    BattleObject* b = PlaceObject(1, 0, 6800, -1, 0);
    DetectObjectClash(&g_battle);
    EXPECT_EQ(a->attack.hits, 1);
    EXPECT_EQ(b->attack.hits, 1);
}

struct ObjectHitCase {
    const char* name;
    int32_t flags;
    uint16_t invulnerable;
    bool hits;
};

class ObjectHitTest : public ContactRig, public ::testing::WithParamInterface<ObjectHitCase> {};

TEST_P(ObjectHitTest, ProjectilesNeverHitThroughStrikeInvulnerability) {
    const ObjectHitCase& c = GetParam();
    BattleObject* o = PlaceObject(0, 0, 6000, 1, 0);
    o->attack.flags = c.flags;
    // P2's strike invulnerability decides it: only the plain case hits, and the pierce flags do
    // not get a projectile through.
    P2().strikeInvuln = c.invulnerable;
    DetectObjectHits(&g_battle);
    EXPECT_EQ(o->attack.hits, c.hits ? 0 : 1);
    EXPECT_EQ(P2().life < 10000, c.hits);
    if (c.hits) {
        ASSERT_EQ(Events().size(), 1u);
        EXPECT_EQ(Events()[0].event, EVT_HIT_0);
        // The event goes to side 1, and its flag is 1.
        EXPECT_EQ(Events()[0].flag, 1);
        // Projectile hits open no hit cancels.
        EXPECT_EQ(P1().cancelWindow.slots[CMD_A], 0);
    }
    EXPECT_FALSE(Failed());
}

INSTANTIATE_TEST_SUITE_P(Table, ObjectHitTest,
                         ::testing::Values(ObjectHitCase{"plain", 0x03, 0, true},
                                           ObjectHitCase{"invulnerable", 0x03, 4, false},
                                           ObjectHitCase{"pierce_invulnerable", 0x23, 4, false},
                                           ObjectHitCase{"auto_pierce_invulnerable", 0x123, 4, false}),
                         rig::CaseName{});

TEST_F(ContactTest, ReflectedObjectHitsTheReflectorsOpponent) {
    BattleObject* reflector = PlaceObject(0, 1, 6800, -1, OBJF_REFLECTS | OBJF_NO_TRADE);
    BattleObject* shot = PlaceObject(1, 0, 6000, 1, 0);
    reflector->frameBox = SET_ATTACK;
    // The reflected shot passes to side 1, but its image fighter stays 0.
    DetectObjectClash(&g_battle);
    ASSERT_EQ(shot->owner, 1);
    EXPECT_EQ(shot->imageFighter, 0);
    // Now it travels left, with its box 40 px to the left, into side 1's body at 6000.
    shot->x = 6400;
    shot->attack.flags = ATTACKF_GUARD_STAND;
    reflector->attack.flags = 0;
    DetectObjectHits(&g_battle);
    EXPECT_LT(P1().life, 10000);
    EXPECT_EQ(P2().life, 10000);
}

TEST_F(ContactTest, ObjectOnASetWithoutAttackBoxesSimplyMisses) {
    BattleObject* o = PlaceObject(0, 0, 6000, 1, 0);
    // No attack boxes means neither pass finds contact and neither fails; only an out-of-range set
    // fails.
    o->frameBox = SET_NO_ATTACK;
    DetectObjectHits(&g_battle);
    DetectObjectClash(&g_battle);
    EXPECT_EQ(o->attack.hits, 1);
    EXPECT_FALSE(Failed());
    o->frameBox = 0xFFFF;
    DetectObjectHits(&g_battle);
    EXPECT_TRUE(Failed());
}

}  // namespace
