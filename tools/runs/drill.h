// Scripted sides for the golden runs aimed at the fighters' moves: a drill (side 1 going through
// a fighter's moves one after another against the training dummy), a spar (blows and answers) and
// a knock-out. The keys are chosen frame by frame from the battle as the last frame left it, as a
// player watching the screen would: which way is forward, whether the last move is over, whether
// the other side has started a blow or been hit. In a drill the training values are set as the
// pause menu would set them: life and gauge refilled to full, and the dummy taking each way out
// of a launch in turn, standing, crouching or jumping as the move wants it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/game_state.h"
#include "battle/battle_record.h"

namespace runs {

// Where a move starts: standing close to the dummy, in a jump beside it, in a jump at it from a
// jump's length away, running, or (as an answer) where it stands once the other side starts a blow
// or a jump.
enum DrillStart { FROM_CLOSE, FROM_JUMP, FROM_JUMP_IN, FROM_RUN, ON_ATTACK, ON_JUMP };

// One frame of a move's keys: a direction as the number pad shows it (6 towards the opponent,
// 5 none) and the buttons held with it (INPUT_A to INPUT_D bits).
struct DrillKeys {
    uint8_t digit;
    uint8_t buttons;
};

// A direction mask (INPUT_UP to INPUT_BACK bits) as the number pad shows it: 2 down, 6 forward.
uint8_t PadDigit(uint8_t mask);

// What the dummy (the other side) does during a move, and how the move waits for it: standing
// still, its guard up on every other move; playing on its own (its fighter's computer routine, or a
// sparring partner's script), never waited for; standing still; crouching still; jumping. The
// dummy's ways out of a launch go in turn, one launch after another, whatever it does.
enum DummyPlay { DUMMY_RULES, DUMMY_PLAYS, DUMMY_STANDING, DUMMY_CROUCHING, DUMMY_JUMPING };

// When a move's second keys come: once the dummy reacts to the move (hit, guarding or thrown),
// or once the fighter itself is in a guard's stun.
enum DrillCue { WHEN_DUMMY_REACTS, WHEN_GUARDING };

struct DrillMove {
    DrillStart start;
    std::vector<DrillKeys> keys;
    std::vector<DrillKeys> then = {};  // on the cue, if any
    DrillCue cue = WHEN_DUMMY_REACTS;
    DummyPlay dummy = DUMMY_RULES;
};

// The drill every fighter goes through: the D special and D again; each pattern of the command
// table with each of its buttons (C first: with the gauge full, the gauge moves and supers) and
// each button pressed alone, standing close and in a jump; the runs, the stop and forward C, the
// air throws; the normals cancelled into a burst once they hit; the throws.
std::vector<DrillMove> FighterDrill();

// A spar: exchanges of a blow by side 2 (standing, low, or from a jump) and side 1's answer to
// it (taps forward and down, guards, the guard point, and what comes out of a guard's stun: the
// guard cancels, a burst, each button), each side's moves in the order of the exchanges.
struct Spar {
    std::vector<DrillMove> answers;
    std::vector<DrillMove> blows;
};
Spar SparDrill();

// Blows at a fighter that stands still, until one of them knocks it out.
std::vector<DrillMove> KnockoutDrill();

class DrillPlayer {
  public:
    explicit DrillPlayer(std::vector<DrillMove> moves) : moves_(std::move(moves)) {}
    // Before a fight frame: the training values for it (by the `dummy` as the last frame left
    // it), and the pad bits of side 1's keys.
    void SetTraining(uint8_t training[TRAINING_VALUE_COUNT], const Fighter& dummy);
    int NextPadBits(const Fighter& fighter, const PadConfig& pad);
    // The same keys as a replay record's key word (bit k: logical key k held).
    uint16_t NextKeyWord(const Fighter& fighter);
    bool Done() const { return next_ >= moves_.size(); }
    // The move under way, or the next to start.
    size_t Move() const { return next_; }

  private:
    enum Phase { WAITING, LEAD_IN, KEYS, CUE, THEN };
    DrillKeys Next(const Fighter& fighter);
    DrillKeys LeadIn(const Fighter& fighter);
    DrillKeys Approach(const Fighter& fighter, int nearest, int farthest);
    void Enter(Phase phase);

    std::vector<DrillMove> moves_;
    size_t next_ = 0;  // the move under way, or to start once the fighter is free
    Phase phase_ = WAITING;
    int frame_ = 0;  // within the phase, from 1
    int lastDistance_ = 0;
    int stageAt_ = 0;  // the lead-in's frame its second stage (the jump, the wait) began
    int lastY_ = 0;
    int launches_ = 0;  // of the dummy so far
    int throws_ = 0;
};

}  // namespace runs
