// The action table's rows: a fighter's own routine, a design's routine given the fighter's table,
// and a fighter's routine that reads the battle, each run for its ids; an id with no row is an
// internal error, and a table cannot be run without the battle at all. A special's row takes its
// three strengths and leaves the air ids between them.
#include "fighters/toolkit/hook_tables.h"

#include <gtest/gtest.h>

#include "support/battle_harness.h"
#include "support/fighter_rig.h"

namespace {

struct Design {
    int value;
};

struct Ran {
    int own = 0;
    int shared = 0;
    int sharedValue = 0;
    int battle = 0;
    const BattleRecord* battleSeen = nullptr;
};
// The table's routines are plain functions with no test context, so they report through this one
// global record, which each case clears before it runs.
Ran ran;

void Own(Fighter*, ActionBlock*) {
    ran.own += 1;
}
void Shared(Fighter*, ActionBlock*, const Design& design) {
    ran.shared += 1;
    ran.sharedValue = design.value;
}
void ReadsBattle(BattleRecord* battle, Fighter*, ActionBlock*) {
    ran.battle += 1;
    ran.battleSeen = battle;
}

// A value of 7 lets a case tell that Shared received this design and not some default.
constexpr Design DESIGN = {7};
// A two-id row covers the ids from its first through its second: the cases below expect
// ACT_WALK_FORWARD to run Shared and both ACT_LAUNCHED_RECOVER_UP and ACT_KNOCKDOWN to run
// ReadsBattle.
constexpr ActionTable<Design> TABLE = WithActions<Design>({}, {
                                                                  {ACT_STAND, Own},
                                                                  {ACT_TURN, ACT_WALK_BACK, Shared},
                                                                  {ACT_LAUNCHED, ACT_KNOCKDOWN, ReadsBattle},
                                                              });

// Only the form that passes the battle exists, so rows that read it always get it.
template <typename Table>
concept RunsWithoutTheBattle = requires(Fighter* f, const Table& table) {
    // The requirement holds only if a RunAction call without the battle compiles for this table
    // type.
    RunAction(f, table, DESIGN);
};
static_assert(!RunsWithoutTheBattle<ActionTable<Design>>);

// Expected run counts for each of the three routines, and whether the run must end in the
// fatal-check exit.
struct RowCase {
    int32_t action;
    int own, shared, battle;
    bool fatal;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << "action_" << c.action;
}

class ActionRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ActionRowTest, RunsTheRowOfTheCurrentAction) {
    const RowCase& c = GetParam();
    // Records are reset first, so the exit status checked at the end comes from this run alone.
    harness::ResetRecords();
    ran = {};
    Fighter* f = &g_battle.fighters[0];
    f->action.current = c.action;
    RunAction(&g_battle, f, TABLE, DESIGN);
    EXPECT_EQ(ran.own, c.own);
    EXPECT_EQ(ran.shared, c.shared);
    if (c.shared) {
        EXPECT_EQ(ran.sharedValue, DESIGN.value);
    }
    EXPECT_EQ(ran.battle, c.battle);
    if (c.battle) {
        EXPECT_EQ(ran.battleSeen, &g_battle);
    }
    // ACT_CROUCH has no row and ACTION_ID_LIMIT lies past every id, so only those two cases expect
    // the fatal exit, with no routine run.
    EXPECT_EQ(harness::ExitStatus() == EXIT_FATAL_CHECK, c.fatal);
}

INSTANTIATE_TEST_SUITE_P(HookTables, ActionRowTest,
                         ::testing::Values(RowCase{ACT_STAND, 1, 0, 0, false},
                                           RowCase{ACT_WALK_FORWARD, 0, 1, 0, false},
                                           RowCase{ACT_LAUNCHED_RECOVER_UP, 0, 0, 1, false},
                                           RowCase{ACT_KNOCKDOWN, 0, 0, 1, false},
                                           RowCase{ACT_CROUCH, 0, 0, 0, true},
                                           RowCase{ACTION_ID_LIMIT, 0, 0, 0, true}),
                         rig::PrintedName{});

TEST(HookTables, ASpecialsRowFillsItsThreeStrengthsAndNotTheIdsBetween) {
    // Each special row stands for three strengths: SPECIAL_2 fills the ground light, heavy and
    // gauge ids, and SPECIAL_3_AIR fills the three air ids.
    constexpr ActionTable<Design> SPECIALS = WithActions<Design>({}, {
                                                                         {SPECIAL_2, Own},
                                                                         {SPECIAL_3_AIR, ReadsBattle},
                                                                     });
    // Every id from the first special to the last is checked, so an air id lying between two
    // filled ground ids must stay empty.
    for (int32_t id = ACT_SPECIAL1_LIGHT; id <= ACT_SPECIAL3_GAUGE_AIR; ++id) {
        const bool ground2 = id == ACT_SPECIAL2_LIGHT || id == ACT_SPECIAL2_HEAVY || id == ACT_SPECIAL2_GAUGE;
        const bool air3 =
            id == ACT_SPECIAL3_LIGHT_AIR || id == ACT_SPECIAL3_HEAVY_AIR || id == ACT_SPECIAL3_GAUGE_AIR;
        EXPECT_EQ(SPECIALS.ids[id].own == Own, ground2) << id;
        EXPECT_EQ(SPECIALS.ids[id].battleOwn == ReadsBattle, air3) << id;
    }
    // The ids just outside the special range must also stay empty.
    EXPECT_EQ(SPECIALS.ids[ACT_SPECIAL1_LIGHT - 1].own, nullptr);
    EXPECT_EQ(SPECIALS.ids[ACT_SPECIAL3_GAUGE_AIR + 1].own, nullptr);
}

TEST(HookTables, StrengthOfEachSpecialId) {
    const int32_t light = 0, heavy = 1, gauge = 2;
    const int32_t ground[] = {ACT_SPECIAL1_LIGHT, ACT_SPECIAL1_HEAVY, ACT_SPECIAL1_GAUGE,
                              ACT_SPECIAL2_LIGHT, ACT_SPECIAL2_HEAVY, ACT_SPECIAL2_GAUGE,
                              ACT_SPECIAL3_LIGHT, ACT_SPECIAL3_HEAVY, ACT_SPECIAL3_GAUGE};
    const int32_t strengths[] = {light, heavy, gauge, light, heavy, gauge, light, heavy, gauge};
    // An air id is its ground id plus one, so both must give the same strength. For example,
    // ACT_SPECIAL2_HEAVY and the id after it both give 1.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(StrengthOf(ground[i]), strengths[i]) << ground[i];
        EXPECT_EQ(StrengthOf(ground[i] + 1), strengths[i]) << ground[i] + 1;  // its air version
    }
}

}  // namespace
