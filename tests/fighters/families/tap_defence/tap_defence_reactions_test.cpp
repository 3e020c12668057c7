// The tap-defence family's reactions and throw on the real pipeline, a row per fighter: stun
// lengths, techs and air recoveries by the attack's class, the knock-down, the knocked-out
// flight, the tap defence's length, the throw escape's window and the directed stand C's throw.
// Each event is delivered between frames with the knock-back the hit outcome would have written.
#include "fighters/families/tap_defence/tap_defence_reactions.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/engine.h"
#include "fighters/pim/pim_test.h"
#include "support/fighter_rig.h"

namespace rig {
namespace {

using rig::PrintTo;

// A mirror match of the row's fighter, side 1 at 7000 facing side 2 at 8000.
template <typename Row>
class FamilyMatch : public FighterMatch, public ::testing::WithParamInterface<Row> {
  protected:
    FamilyMatch() : FighterMatch(::testing::WithParamInterface<Row>::GetParam().character) {}
    void SetUp() override {
        FighterMatch::SetUp();
        Place(0, 7000);
        Place(1, 8000);
    }
};

std::string Named(int32_t character, const std::string& rest) {
    return std::string(character == ROSTER_KUB ? "kub" : (character == ROSTER_JEM ? "jem" : "pim")) + "_" +
           rest;
}

// ---- stuns ----------------------------------------------------------------------------------------

struct StunRow {
    int32_t character;
    int32_t event;
    int32_t knockX;
    int frames;
    int32_t next;
};

void PrintTo(const StunRow& c, std::ostream* os) {
    *os << Named(c.character, std::to_string(c.event) + "_" + std::to_string(c.knockX));
}

// A guard stun ends once its counter exceeds |kx| x 4 / 100 + 1, so it lasts |kx| x 4 / 100 + 2
// frames; a hit stun lasts |kx| x F / 100 + 3 frames, F 16 for event 19 and 4 for the others.
const StunRow STUNS[] = {
    {ROSTER_PIM, EVT_GUARD_STAND, 300, 14, ACT_STAND}, {ROSTER_PIM, EVT_GUARD_STAND, 600, 26, ACT_STAND},
    {ROSTER_PIM, EVT_HIT_0, 400, 19, ACT_STAND},       {ROSTER_PIM, EVT_HIT_0 + 3, 400, 67, ACT_STAND},
    {ROSTER_PIM, EVT_HIT_0 + 2, 300, 15, ACT_CROUCH},  {ROSTER_PIM, EVT_HIT_0 + 4, 200, 11, ACT_STAND},
    {ROSTER_KUB, EVT_GUARD_STAND, 300, 14, ACT_STAND}, {ROSTER_KUB, EVT_GUARD_STAND, 600, 26, ACT_STAND},
    {ROSTER_KUB, EVT_HIT_0, 400, 19, ACT_STAND},       {ROSTER_KUB, EVT_HIT_0 + 3, 400, 67, ACT_STAND},
    {ROSTER_KUB, EVT_HIT_0 + 2, 300, 15, ACT_CROUCH},  {ROSTER_KUB, EVT_HIT_0 + 4, 200, 11, ACT_STAND},
    {ROSTER_JEM, EVT_GUARD_STAND, 300, 14, ACT_STAND}, {ROSTER_JEM, EVT_GUARD_STAND, 600, 26, ACT_STAND},
    {ROSTER_JEM, EVT_HIT_0, 400, 19, ACT_STAND},       {ROSTER_JEM, EVT_HIT_0 + 3, 400, 67, ACT_STAND},
    {ROSTER_JEM, EVT_HIT_0 + 5, 300, 15, ACT_CROUCH},  {ROSTER_JEM, EVT_HIT_0 + 4, 200, 11, ACT_STAND},
};

using FamilyStunTest = FamilyMatch<StunRow>;

TEST_P(FamilyStunTest, LastsAsItsKnockBackSays) {
    const StunRow& c = GetParam();
    Deliver(c.event, c.knockX, c.knockX, c.event >= EVT_HIT_0 ? 2 : 0);
    const int32_t action = P1().action.current;
    int frames = 0;
    int32_t request = 0;
    while (frames < 200) {
        harness::RunFrames(1);
        if (P1().action.current != action) break;
        ++frames;
        request = P1().action.requestA;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(request, c.next);
}

INSTANTIATE_TEST_SUITE_P(TapDefence, FamilyStunTest, ::testing::ValuesIn(STUNS), rig::PrintedName{});

// ---- launches -----------------------------------------------------------------------------------

struct TechRow {
    int32_t character;
    int32_t chosen;  // the follow-up taken in the air as a request B
    int32_t length;  // the attack's tech class
    int16_t height;  // where the launch starts
    int32_t next;
};

void PrintTo(const TechRow& c, std::ostream* os) {
    *os << Named(c.character, std::to_string(c.chosen) + "_class_" + std::to_string(c.length));
}

// A ground tech needs a class below 4; an air recovery class 2, once the down time is out.
const TechRow TECHS[] = {
    {ROSTER_PIM, ACT_LAUNCHED_TECH_A, 3, 6000, ACT_TECH_A},
    {ROSTER_PIM, ACT_LAUNCHED_TECH_A, 4, 6000, ACT_KNOCKDOWN},
    {ROSTER_PIM, ACT_LAUNCHED_RECOVER_FORWARD, 2, 4000, ACT_AIR_RECOVER_FORWARD},
    {ROSTER_PIM, ACT_LAUNCHED_RECOVER_FORWARD, 3, 4000, ACT_KNOCKDOWN},
    {ROSTER_KUB, ACT_LAUNCHED_TECH_A, 3, 6000, ACT_TECH_A},
    {ROSTER_KUB, ACT_LAUNCHED_TECH_B, 2, 6000, ACT_TECH_B},
    {ROSTER_KUB, ACT_LAUNCHED_TECH_A, 4, 6000, ACT_KNOCKDOWN},
    {ROSTER_KUB, ACT_LAUNCHED_RECOVER_FORWARD, 2, 4000, ACT_AIR_RECOVER_FORWARD},
    {ROSTER_KUB, ACT_LAUNCHED_RECOVER_UP, 2, 4000, ACT_AIR_RECOVER_UP},
    {ROSTER_KUB, ACT_LAUNCHED_RECOVER_NEUTRAL, 3, 4000, ACT_KNOCKDOWN},
    {ROSTER_JEM, ACT_LAUNCHED_TECH_A, 3, 6000, ACT_TECH_A},
    {ROSTER_JEM, ACT_LAUNCHED_TECH_B, 2, 6000, ACT_TECH_B},
    {ROSTER_JEM, ACT_LAUNCHED_TECH_B, 4, 6000, ACT_KNOCKDOWN},
    {ROSTER_JEM, ACT_LAUNCHED_RECOVER_BACK, 2, 4000, ACT_AIR_RECOVER_BACK},
    {ROSTER_JEM, ACT_LAUNCHED_RECOVER_NEUTRAL, 2, 4000, ACT_AIR_RECOVER_NEUTRAL},
    {ROSTER_JEM, ACT_LAUNCHED_RECOVER_UP, 3, 4000, ACT_KNOCKDOWN},
};

using FamilyTechTest = FamilyMatch<TechRow>;

TEST_P(FamilyTechTest, FollowsTheAttacksTechClass) {
    const TechRow& c = GetParam();
    InTheAir(c.height);
    Deliver(EVT_LAUNCH_0, 400, 400, c.length);
    P1().action.current = c.chosen;  // D with the choice, taken as a request B
    FramesInRange(ACT_LAUNCHED, ACT_LAUNCHED_RECOVER_NEUTRAL, 300);
    EXPECT_EQ(P1().action.current, c.next);
}

INSTANTIATE_TEST_SUITE_P(TapDefence, FamilyTechTest, ::testing::ValuesIn(TECHS), rig::PrintedName{});

struct FighterRow {
    int32_t character;
    int knockdownFrames;  // lying, then the rise
    int strikeInvulnerableFrom;
};

void PrintTo(const FighterRow& c, std::ostream* os) {
    *os << Named(c.character, "rules");
}

const FighterRow FIGHTERS[] = {
    {ROSTER_PIM, 25 + 15, 21}, {ROSTER_KUB, 27 + 20, 23}, {ROSTER_JEM, 30 + 30, 26}};

using FamilyFighterTest = FamilyMatch<FighterRow>;

TEST_P(FamilyFighterTest, TheKnockdownLiesAndRises) {
    const FighterRow& c = GetParam();
    Start(0, ACT_KNOCKDOWN);
    int frames = 0;
    int invulnerableFrom = 0;
    RunWhile([&] { return frames == 0 || P1().action.current == ACT_KNOCKDOWN; },
             [&](int) {
                 if (P1().action.current != ACT_KNOCKDOWN) return;
                 ++frames;
                 if (invulnerableFrom == 0 && P1().strikeInvuln == 1) invulnerableFrom = frames;
             },
             200);
    EXPECT_EQ(frames, c.knockdownFrames);
    EXPECT_EQ(invulnerableFrom, c.strikeInvulnerableFrom);
    EXPECT_EQ(P1().action.current, ACT_STAND);
}

// Knocked out, the flight runs at half speed (every other frame frozen), opens no follow-up
// and ends lying for good.
TEST_P(FamilyFighterTest, AKnockedOutFlightRunsAtHalfSpeedAndStaysDown) {
    const auto flightFrames = [this] {
        int frames = 0;
        RunWhile([this] { return P1().action.current == ACT_LAUNCHED && P1().action.step == 0; },
                 [&](int) { ++frames; }, 600);
        return frames;
    };
    InTheAir(6000);
    Deliver(EVT_LAUNCH_0, 400, 400, 4);
    const int alive = flightFrames();
    harness::RunFrames(100);
    Place(0, 7000);
    InTheAir(6000);
    P1().koState = 1;
    Deliver(EVT_LAUNCH_0, 400, 400, 4);
    EXPECT_EQ(P1().cancelWindow.slots[CMD_FOLLOW_UP], 0);
    const int knockedOut = flightFrames();
    EXPECT_GE(knockedOut, 2 * alive - 2);
    EXPECT_LE(knockedOut, 2 * alive + 2);
    harness::RunFrames(200);
    EXPECT_EQ(P1().action.current, ACT_KNOCKDOWN);
    EXPECT_EQ(P1().action.step, 0);
}

// ---- tap defence --------------------------------------------------------------------------------

TEST_P(FamilyFighterTest, AStandingTapDefenceLastsSeventeenFramesAndThenOpensEverySlot) {
    DeliverEvent(&P1(), EVT_TAP_DEFEND_STAND, 0);
    ASSERT_EQ(P1().action.current, ACT_TAP_DEFEND_STAND);
    EXPECT_EQ(P1().throwInvuln, 20);
    for (int frame = 1; frame <= 17; ++frame) {
        harness::RunFrames(1);
        ASSERT_EQ(P1().action.current, ACT_TAP_DEFEND_STAND) << "frame " << frame;
        const bool last = frame == 17;
        EXPECT_EQ(P1().cancelWindow.slots[CMD_MOVE], last ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(P1().cancelWindow.slots[CMD_SUPER], last ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(P1().action.requestA, ACT_STAND);
}

// The crouching catch holds its crouched, throw-proof pose for the same seventeen frames and
// hands back to the crouch, not the stand.
TEST_P(FamilyFighterTest, ACrouchingTapDefenceStaysLowAndEndsInTheCrouch) {
    harness::SetKeys(0, {KEY_DOWN});
    Start(0, ACT_CROUCH);
    harness::RunFrames(2);
    ASSERT_EQ(P1().action.current, ACT_CROUCH);
    DeliverEvent(&P1(), EVT_TAP_DEFEND_CROUCH, 0);
    ASSERT_EQ(P1().action.current, ACT_TAP_DEFEND_CROUCH);
    const int16_t x = P1().x;
    for (int frame = 1; frame <= 17; ++frame) {
        harness::RunFrames(1);
        ASSERT_EQ(P1().action.current, ACT_TAP_DEFEND_CROUCH) << "frame " << frame;
        EXPECT_EQ(P1().crouching, 1) << "frame " << frame;
        EXPECT_EQ(P1().airborne, 0) << "frame " << frame;
        EXPECT_EQ(P1().tapDefendEnable, 1) << "frame " << frame;
        EXPECT_GT(P1().throwInvuln, 0) << "frame " << frame;
        EXPECT_EQ(P1().attack.flags, 0) << "frame " << frame;
        EXPECT_EQ(P1().x, x) << "frame " << frame;
        const bool last = frame == 17;
        EXPECT_EQ(P1().cancelWindow.slots[CMD_MOVE], last ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(P1().cancelWindow.slots[CMD_SUPER], last ? 1 : 0) << "frame " << frame;
    }
    EXPECT_EQ(P1().action.requestA, ACT_CROUCH);
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.current, ACT_CROUCH);
    EXPECT_EQ(P1().crouching, 1);
    harness::SetKeys(0, {});
}

TEST_P(FamilyFighterTest, AnAirTapDefenceHopsBackIntoTheAirState) {
    InTheAir(5000);
    DeliverEvent(&P1(), EVT_TAP_DEFEND_AIR, 0);
    ASSERT_EQ(P1().action.current, ACT_TAP_DEFEND_AIR);
    EXPECT_EQ(FramesIn(0, ACT_TAP_DEFEND_AIR, 40), 17);
    EXPECT_EQ(P1().action.current, ACT_AIRBORNE);
    EXPECT_EQ(P1().motion.kind, MOTION_BALLISTIC);
    EXPECT_EQ(P1().y, 5000 - 12 + 6);
}

// ---- the throw ---------------------------------------------------------------------------------

// The victim's forward or back + C escapes on the first four frames of the hold only, and the
// thrower lets go after its hold's fifteen frames.
TEST_P(FamilyFighterTest, TheThrowIsEscapedOnlyOnTheHoldsFirstFourFrames) {
    for (int holdFrame : {1, 4, 5}) {
        const bool escaped = EscapesOnHoldFrame(ACT_STAND_C_DIR, holdFrame);
        EXPECT_EQ(escaped, holdFrame <= 4) << "hold frame " << holdFrame;
        if (escaped) {
            EXPECT_EQ(FramesIn(0, ACT_THROW, 30), 15 - holdFrame) << "hold frame " << holdFrame;
        }
        harness::RunFrames(150);
    }
}

// Stand C in any direction tries the throw on its first frame only.
TEST_P(FamilyFighterTest, DirectedStandCThrowsOnlyOnItsFirstFrame) {
    Place(0, 7000);
    Place(1, 7400);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(2);
    EXPECT_EQ(P1().action.current, ACT_THROW);
    EXPECT_EQ(P2().action.current, ACT_THROWN);
    harness::RunFrames(150);
    Place(0, 5000);
    Place(1, 9000);
    Start(0, ACT_STAND_C_DIR);
    harness::RunFrames(1);
    ASSERT_EQ(P1().action.current, ACT_STAND_C_DIR);
    P2().x = 5400;  // in range from the second frame on
    harness::RunFrames(1);
    EXPECT_EQ(P1().action.current, ACT_STAND_C_DIR);
    EXPECT_NE(P2().action.current, ACT_THROWN);
}

INSTANTIATE_TEST_SUITE_P(TapDefence, FamilyFighterTest, ::testing::ValuesIn(FIGHTERS), rig::PrintedName{});

}  // namespace
}  // namespace rig

// The same routines over a table unlike pim's (a silent tap defence with three timed pictures and
// a shorter hold, a hit stun in two stages): what they show and how long it lasts follow the table.
namespace pimtest {
namespace {

using rig::PrintTo;

class TapDefenceReactionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetPims();
        f_ = &g_battle.fighters[0];
        table_ = PIM_REACTIONS;
    }
    // One frame of the action on bare records; the sprite shown.
    template <typename Routine>
    int32_t Frame(Routine routine) {
        ResetDeclarations();
        routine();
        EXPECT_FALSE(Failed());
        return f_->sprite;
    }
    Fighter* f_ = nullptr;
    TapDefenceReactions table_{};
};

TEST_F(TapDefenceReactionsTest, ASilentTapDefenceShowsItsTimedPicturesForItsFrames) {
    table_.tap.voice = {.priority = 8, .first = 35, .percent = 0};
    table_.tap.stand = {{0, {65, 137}}, {4, {68, 140}}, {8, {70, 142}}};
    table_.tap.frames = 10;
    f_->voiceRequest = -1;
    TapDefendReaction(f_, table_, TAP_DEFENCE_STANDING);
    EXPECT_EQ(f_->voiceRequest, -1);
    EXPECT_EQ(f_->sprite, 65);
    std::vector<int32_t> sprites;
    while (f_->action.requestA == 0 && sprites.size() < 20) {
        sprites.push_back(Frame([this] { TapDefendAction(f_, &f_->action, table_, TAP_DEFENCE_STANDING); }));
    }
    EXPECT_EQ(sprites, (std::vector<int32_t>{65, 65, 65, 65, 68, 68, 68, 68, 70, 70}));
    EXPECT_EQ(f_->action.requestA, ACT_STAND);
}

TEST_F(TapDefenceReactionsTest, AHitStunInTwoStagesShowsTwoPictures) {
    table_.hit.stages = {{.divisor = 200, .sprite = 0, .box = 0}};
    table_.hit.lastSprite = 1;
    table_.hit.lastBox = 1;
    f_->knockbackX = -400;  // K = 400 x 4: the first picture below 10 frames, 19 frames in all
    f_->knockbackY = -400;
    HitReaction(f_, table_, EVT_HIT_0, 0);
    std::vector<int32_t> sprites;
    while (f_->action.requestA == 0 && sprites.size() < 40) {
        sprites.push_back(Frame([this] { HitStun(f_, &f_->action, table_); }));
    }
    std::vector<int32_t> expected(9, 79);
    expected.resize(19, 80);
    EXPECT_EQ(sprites, expected);
    EXPECT_EQ(f_->action.requestA, ACT_STAND);
}

}  // namespace
}  // namespace pimtest
