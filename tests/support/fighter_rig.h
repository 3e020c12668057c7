// A rig for fighters' tests: either bare records (both sides standing, every declaration made)
// for single routines and checks, or a mirror match on the real battle pipeline for timings.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "battle/fighter_api.h"
#include "support/battle_harness.h"

namespace rig {

// `text` as a test name: every character but letters and digits becomes '_'.
inline std::string TestNameOf(std::string text) {
    for (char& ch : text) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return text;
}

// A parameterised test's name from its case's `name` text.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return TestNameOf(info.param.name);
    }
};

// A parameterised test's name from what its case's own PrintTo writes.
struct PrintedName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return TestNameOf(::testing::PrintToString(info.param));
    }
};

// A named case prints as its name in test listings and failure messages. A test file makes this
// the printer of its case types with `using rig::PrintTo;` in the namespace that declares them.
template <typename Case>
requires requires(const Case& c) {
    std::string_view(c.name);
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}
// A nameless row of one action (a normal's timings) prints as that action.
template <typename Case>
requires(
    requires(const Case& c) { int32_t{c.action}; } &&
    !requires(const Case& c) { c.name; }) void PrintTo(const Case& c, std::ostream* os) {
    *os << "action_" << c.action;
}

// Both sides on bare records (harness::ResetRecords), with a few stocks and slots 0-18 open.
void ResetFighters(int32_t character1, int32_t character2);
// Input of one frame on a bare record: the keys held and pressed (logical keys 0-13), with
// forward, back and neutral derived from the fighter's side.
void SetInput(Fighter* fighter, std::initializer_list<int> held, std::initializer_list<int> pressed = {});
// The same from lists a table of cases keeps.
void SetInput(Fighter* fighter, std::span<const int> held, std::span<const int> pressed);
// The per-frame resets of the declare-every-frame protocol, as the pipeline makes them before
// the actions run (for driving one routine on bare records).
void ResetDeclarations();
// The action steps of one fight frame on bare records, both sides, without input, command walk
// or hit tests: pending freezes, the frame bookkeeping and turns, requests started, declarations
// reset, the actions run, motion, pushing, throws, objects, the freeze count-down and the
// end-of-frame checks. Tests make requests and deliver events themselves between frames.
void RunActionFrame();
// The hit tests that end a fight frame: attacks against bodies and limbs, clashes, objects.
void RunHitTests();
bool Failed();
// Both sides `character` on bare records, side 1 set up for a command check: on the floor or in
// the air (at y 6000), with its gauge, current action, keys and recognised command rows.
Fighter* PrepareForCheck(int32_t character, bool airborne, uint16_t gauge, int32_t current,
                         std::initializer_list<int> held, std::initializer_list<int> pressed,
                         std::initializer_list<int> rows);

// A normal's expected frames from its table: the flags of its active steps (first, last, flags;
// on their first frames only with `firstTickOnly`) and its counter-hit state before step
// `counterHitBelow`, per frame of its step durations.
struct ActiveRange {
    int first;
    int last;
    int32_t flags;
    bool firstTickOnly = false;
};
std::vector<int32_t> ExpectedFlags(const std::vector<int>& durations, const std::vector<ActiveRange>& active);
std::vector<int16_t> ExpectedCounterHit(const std::vector<int>& durations, int counterHitBelow);
// The first frame of each of the given steps.
std::vector<int> StepStarts(const std::vector<int>& durations, const std::vector<int>& steps);

// A match of one fighter on the real pipeline, in its fight sub-state, both sides on empty pads
// and standing: a mirror match, or against `opponent` on side 2.
class FighterMatch : public ::testing::Test {
  protected:
    explicit FighterMatch(int32_t character, int32_t opponent = -1)
        : character_(character), opponent_(opponent < 0 ? character : opponent) {}
    void SetUp() override;
    void TearDown() override;

    Fighter& P1() { return harness::Side(0); }
    Fighter& P2() { return harness::Side(1); }
    // Starts `action` on side `side` as a request A of the next frame.
    void Start(int side, int32_t action);
    // Side `side` stands at x (on the floor), facing the other side.
    void Place(int side, int16_t x);
    // Side `side` flies at height y in the air state, its flight a ballistic motion of vertical
    // speed dy and gravity accel; with `next` it starts that air action (a B request) next frame.
    void Airborne(int side, int16_t y, int16_t dy, int16_t accel, int32_t next = 0);
    // Side 1 starts a normal far from side 2, so nothing lands: on the floor as a request A, or an
    // air normal as a request B from the air state on a long, high flight.
    void StartNormal(int32_t action, bool air);
    // Runs frames until side `side` leaves `action`; the frames it spent in it, or -1.
    int FramesIn(int side, int32_t action, int maxFrames);
    // Runs frames and calls `each` after every one, while `more` holds (at most maxFrames).
    void RunWhile(const std::function<bool()>& more, const std::function<void(int frame)>& each,
                  int maxFrames);
    bool Fatal() const { return harness::ExitStatus() == EXIT_FATAL_CHECK; }
    // Frames side 1 spends in any of the actions first to last, or -1.
    int FramesInRange(int32_t first, int32_t last, int maxFrames);
    // Side 1 in the air at y.
    void InTheAir(int16_t y) {
        P1().y = y;
        P1().airborne = 1;
    }

    // Side 1 reacts to `event` of an attack from its right, with the knock-back and reaction
    // length the hit outcome would have written.
    void Deliver(int32_t event, int32_t knockX, int32_t knockY, int32_t length);

    // A normal of side 1 run far from side 2 (on a long, high flight when `air`), frame by frame:
    // its attack flags and counter-hit state, the frames that declared a new hit, the attack
    // declared first, and the request it ended with (request B for an air normal).
    struct NormalTrace {
        std::vector<int32_t> flags;
        std::vector<int16_t> counterHit;
        std::vector<int> hitFrames;
        int32_t attackClass = 0;
        uint16_t damage = 0;
        uint8_t level = 0;
        int32_t endRequest = 0;
        uint8_t firstHits = 0;  // the hits of the first frame's declaration (255: none)
    };
    NormalTrace TraceNormal(int32_t action, bool air, size_t maxFrames);

    // Side 1 throws side 2 from close by with `throwAction`; side 2 presses its escape (back + C)
    // on the hold's frame `holdFrame`. True when it escaped.
    bool EscapesOnHoldFrame(int32_t throwAction, int holdFrame);

  private:
    int32_t character_;
    int32_t opponent_;
};

// A fighter's own match, for its tests: `using BexMatch = rig::MatchOf<ROSTER_BEX>;` (a mirror
// match), or against the opponent whose reactions show what its attacks do.
template <int32_t Character, int32_t Opponent = -1>
class MatchOf : public FighterMatch {
  protected:
    MatchOf() : FighterMatch(Character, Opponent) {}
};

// Both sides `character` on bare records.
inline void ResetMirror(int32_t character) {
    ResetFighters(character, character);
}

// A CPU routine on bare records: side 1 thinks, side 2 is its opponent.
class CpuRig : public ::testing::Test {
  protected:
    CpuRig(int32_t character, CpuRoutineFn routine) : character_(character), routine_(routine) {}
    void SetUp() override { ResetFighters(character_, character_); }

    Fighter* Me() { return &g_battle.fighters[0]; }
    Fighter* Them() { return &g_battle.fighters[1]; }
    void Distance(int16_t d) { Them()->x = static_cast<int16_t>(Me()->x + d); }
    // One run of the routine on fresh keys and commands.
    void Think();
    bool Held(int key) { return Me()->input.held[key] != 0; }
    bool Pressed(int key) { return Me()->input.pressed[key] != 0; }
    bool Forced(int row) { return Me()->commands[row].ready != 0; }

  private:
    int32_t character_;
    CpuRoutineFn routine_;
};

}  // namespace rig
