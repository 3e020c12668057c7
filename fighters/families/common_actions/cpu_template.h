// The computer's play of the common-actions fighters (dov, nav, gak, fid, hox, bex, yol): one routine over
// a table per fighter. Launched, it asks for a tech or a recovery (CpuWhileLaunched); thrown, it
// may escape (CpuTryThrowEscape); else it takes the distance band (near below 2000, middle below
// 4000, far) and runs the band's rules in order: the first whose condition holds does its action
// and the frame's input is made.
#pragma once

#include "fighters/toolkit/cpu_moves.h"
#include "fighters/toolkit/fixed_list.h"
#include "fighters/toolkit/input_checks.h"

// What a rule's action and condition look at.
struct CpuView {
    Fighter* fighter;
    const Fighter* opponent;
    int32_t own;       // the fighter's current action
    int32_t opp;       // the opponent's current action
    int32_t distance;  // |x - opponent x|
};

// A term of a condition, tested left to right; a chance draws only when it is reached.
enum CpuTestKind : uint8_t {
    TEST_CHANCE,           // CpuChance(value)
    TEST_NOT_CHANCE,       // !CpuChance(value) (the draw made all the same)
    TEST_ATTACKING,        // OpponentIsAttacking
    TEST_OPP,              // the opponent's action is value
    TEST_OWN,              // the fighter's action is value
    TEST_NEAR_THROW,       // distance below 1000 and the opponent on the floor
    TEST_GAUGE,            // super gauge of value or more
    TEST_DISTANCE_BELOW,   // distance below value
    TEST_HEIGHT_BELOW,     // |y - opponent y| below value
    TEST_AIR_DASH_FALL,    // falling from an air dash: airborne in an air dash's variant
    TEST_OPPONENT_HIGHER,  // the opponent higher up than the fighter (a smaller y)
};
struct CpuTest {
    CpuTestKind kind;
    int32_t value = 0;
};
constexpr CpuTest P(int32_t n) {
    return {TEST_CHANCE, n};
}
constexpr CpuTest NotP(int32_t n) {
    return {TEST_NOT_CHANCE, n};
}
constexpr CpuTest Attacking() {
    return {TEST_ATTACKING};
}
constexpr CpuTest Opp(int32_t action) {
    return {TEST_OPP, action};
}
constexpr CpuTest Own(int32_t action) {
    return {TEST_OWN, action};
}
constexpr CpuTest NearThrow() {
    return {TEST_NEAR_THROW};
}
constexpr CpuTest Gauge(int32_t atLeast) {
    return {TEST_GAUGE, atLeast};
}
constexpr CpuTest DistanceBelow(int32_t value) {
    return {TEST_DISTANCE_BELOW, value};
}
constexpr CpuTest HeightBelow(int32_t value) {
    return {TEST_HEIGHT_BELOW, value};
}
constexpr CpuTest OpponentHigher() {
    return {TEST_OPPONENT_HIGHER};
}
// The common-actions fighters but yol never run the engine's air-dash fall (26): their air dash hands over
// at once to the airborne state in the variant of the dash (5 forward, 6 back), which falls from
// there. A rule on "own 26" is written with this term.
constexpr CpuTest AirDashFall() {
    return {TEST_AIR_DASH_FALL};
}

using CpuTerms = FixedList<CpuTest, 4>;
// A rule: its condition (one list of terms, or up to three of which any may hold: "own 82 and P(10), or
// own 83 and P(10)") and its action, which writes the frame's input.
struct CpuRule {
    FixedList<CpuTerms, 3> when;
    void (*act)(const CpuView& view);
};
using CpuBand = FixedList<CpuRule, 13>;

struct CpuTable {
    int32_t escapeChance;  // N of CpuChance(N) for the throw escape
    CpuBand near;          // distance below 2000
    CpuBand middle;        // below 4000
    CpuBand far;
    // Rules tried before the bands at every distance; one that holds ends the frame's rules.
    FixedList<CpuRule, 1> general{};
    // Launched or thrown, the general rules and the bands still run after the launch or throw
    // handling, adding their input to it (yol); else that handling is the whole frame.
    bool rulesAfterLaunchOrThrow = false;
};

void RunCpuTemplate(Fighter* fighter, const CpuTable& table);

// The pieces of the rules' actions.
bool TermHolds(const CpuView& view, const CpuTest& test);
inline void Hold(const CpuView& view, int32_t key) {
    CpuHoldInput(view.fighter, key);
}
inline void Tap(const CpuView& view, int32_t key) {
    CpuTapInput(view.fighter, key);
}
inline void Force(const CpuView& view, int32_t command) {
    CpuForceCommand(view.fighter, command);
}
// Guard: down unless the opponent is airborne, and back in either case; with D, the gauge guard.
void Guard(const CpuView& view);
void GuardWithD(const CpuView& view);
// The dash A one time in two, else a forward jump.
void DashAOrForwardJump(const CpuView& view);
inline bool GaugeAtLeast(const CpuView& view, int32_t amount) {
    return view.fighter->superGauge >= amount;
}

// Wandering rules several fighters end a band with; `Lean` is the side a jump may lean to
// (CPU_FORWARD or CPU_BACK). Near: a jump or a crouch, then perhaps B or A.
template <CpuKey Lean>
void NearJumpOrCrouch(const CpuView& view) {
    CpuNearJumpOrCrouch(view.fighter, Lean);
}
// Middle: a jump, a crouch, or C or B.
template <CpuKey Lean>
void MiddleJumpCrouchOrButton(const CpuView& view) {
    if (CpuChance(3)) {
        Hold(view, CPU_UP);
        if (CpuChance(2)) Hold(view, Lean);
    } else if (CpuChance(3)) {
        Hold(view, CPU_DOWN);
    } else {
        Tap(view, CpuChance(2) ? CPU_C : CPU_B);
    }
}
