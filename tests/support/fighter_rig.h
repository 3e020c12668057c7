// A rig for fighters' tests: either bare records (both sides standing, every declaration made)
// for single routines and checks, or a mirror match on the real battle pipeline for timings.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "app/game_state.h"
#include "battle/battle_record.h"
#include "support/battle_harness.h"

namespace rig {

// A parameterised test's name from its case's `name` text.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    }
};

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
    // Runs frames until side `side` leaves `action`; the frames it spent in it, or -1.
    int FramesIn(int side, int32_t action, int maxFrames);
    // Runs frames and calls `each` after every one, while `more` holds (at most maxFrames).
    void RunWhile(const std::function<bool()>& more, const std::function<void(int frame)>& each,
                  int maxFrames);
    bool Fatal() const { return harness::ExitStatus() == EXIT_FATAL_CHECK; }

  private:
    int32_t character_;
    int32_t opponent_;
};

}  // namespace rig
