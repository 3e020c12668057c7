#include "tools/runs/drill.h"

#include <cstdlib>

#include "battle/commands.h"
#include "battle/replay.h"
#include "fighters/toolkit/command_rows.h"

namespace runs {

namespace {

constexpr uint8_t BUTTONS[] = {INPUT_A, INPUT_B, INPUT_C, INPUT_D};
constexpr int BUTTON_KEYS[] = {KEY_A, KEY_B, KEY_C, KEY_D};
constexpr uint8_t ATTACK_BUTTONS[] = {INPUT_A, INPUT_B, INPUT_C};
// The command patterns by their button, C first (0: the patterns without one).
constexpr uint8_t COMMAND_BUTTONS_FIRST_C[] = {INPUT_C, INPUT_D, INPUT_B, INPUT_A, 0};
constexpr uint8_t PLAIN_DIGITS[] = {5, 6, 4, 2, 3, 1};
constexpr uint8_t BURST = INPUT_B | INPUT_C;

constexpr int FREE_WAIT_LIMIT = 240;  // frames a move waits for the fighters to be free
constexpr int REST_FRAMES = 4;        // keys off between two moves
constexpr int JUMP_FRAMES = 2;
constexpr int JUMP_RISE_FRAMES = 8;
constexpr int JUMP_IN_NEAREST = 1900;  // about how far a jump forward carries
constexpr int JUMP_IN_FARTHEST = 2400;
constexpr int JUMP_IN_REACH = 150;
constexpr int16_t JUMP_IN_HEIGHT = 6300;  // coming down, an attack started here meets a standing head
constexpr int JUMP_IN_LIMIT = 90;
constexpr int RUN_FRAMES = 11;
constexpr int APPROACH_LIMIT = 90;
constexpr int APPROACH_CHECK_FRAMES = 4;
constexpr int CLOSE_DISTANCE = 450;  // tenths of a pixel between the two fighters
constexpr int ATTACK_WAIT_LIMIT = 240;
constexpr int CUE_LIMIT = 30;
constexpr int TAP_WAIT_LONGEST = 8;
constexpr int GUARD_POINT_WAIT_LONGEST = 8;
constexpr int AIR_THROW_WAIT_LONGEST = 12;
constexpr int AIR_THROW_WAIT_STEP = 6;
constexpr int GUARD_FRAMES = 30;
constexpr int AIR_BLOW_RISE = 6;
constexpr int AIR_BLOW_LATE_RISE = 14;
constexpr int AIR_TAP_WAIT_FIRST = 4;
constexpr int AIR_TAP_WAIT_LAST = 16;
constexpr int CANCEL_MASH_FRAMES = 18;
constexpr int D_AGAIN_FRAMES = 40;
constexpr int DASH_STOP_FRAMES = 12;
constexpr size_t KNOCKOUT_BLOWS = 60;

// The ways out of a launch the dummy takes, one launch after the other: recovering in the air up,
// forward, with no direction and back, then each tech.
struct WayOut {
    uint8_t recovery, reversal;
};
constexpr WayOut WAYS_OUT[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {0, 2}};
// Held in every other throw, the dummy escapes it (the rules escape with both values set).
constexpr WayOut ESCAPES_THROW = {1, 1};
constexpr uint8_t STANDING = 1;
constexpr uint8_t CROUCHING = 2;
constexpr uint8_t JUMPING = 3;
constexpr uint16_t FULL_GAUGE = 9000;

// The full circles: each of the eight starting points is the same move, so one is drilled.
bool RepeatedCircle(int row) {
    for (int first : {ROWS_CIRCLE.a, ROWS_CIRCLE.b, ROWS_CIRCLE.c}) {
        if (row > first && row < first + CIRCLE_ROWS) return true;
    }
    return false;
}

// A command row's keys: each step held two frames, the button pressed with the last step's second.
std::vector<DrillKeys> CommandKeys(const CommandSequence& row, uint8_t button) {
    std::vector<DrillKeys> keys;
    for (const CommandStep& step : row.steps) {
        if (step.mask == 0xFF) break;
        keys.push_back({PadDigit(step.mask), 0});
        keys.push_back({PadDigit(step.mask), step.last ? button : uint8_t{0}});
    }
    return keys;
}

std::vector<DrillKeys> Press(uint8_t digit, uint8_t buttons) {
    return {{digit, 0}, {digit, buttons}, {digit, buttons}};
}

// Pressed again and again over `frames`: one of them lands once a hit's stop is over.
std::vector<DrillKeys> Mash(uint8_t digit, uint8_t buttons, int frames) {
    std::vector<DrillKeys> keys;
    for (int i = 0; i < frames; ++i) keys.push_back({digit, i % 3 == 2 ? buttons : uint8_t{0}});
    return keys;
}

std::vector<DrillKeys> Hold(uint8_t digit, int frames, uint8_t buttons = 0) {
    return std::vector<DrillKeys>(static_cast<size_t>(frames), DrillKeys{digit, buttons});
}

std::vector<DrillKeys> Then(std::vector<DrillKeys> keys, const std::vector<DrillKeys>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// Standing: ready for the next move. The refill comes while both fighters stand.
bool Free(const Fighter& fighter) {
    return fighter.airborne == 0 && fighter.action.current == ACT_STAND;
}

uint8_t StanceFor(DummyPlay play) {
    switch (play) {
        case DUMMY_CROUCHING:
            return CROUCHING;
        case DUMMY_JUMPING:
            return JUMPING;
        case DUMMY_RULES:
        case DUMMY_PLAYS:
        case DUMMY_STANDING:
            break;
    }
    return STANDING;
}

// The dummy as the move wants it: standing or crouching still, or doing what it does.
bool DummyReady(const Fighter& dummy, DummyPlay play) {
    if (play == DUMMY_PLAYS || play == DUMMY_JUMPING) return true;
    return dummy.airborne == 0 && dummy.action.current == (play == DUMMY_CROUCHING ? ACT_CROUCH : ACT_STAND);
}

// The fighter started a move (a normal, throw, special, super, burst or D special) this frame.
bool StartsAttack(const Fighter& fighter) {
    const int32_t current = fighter.action.current;
    return current != fighter.action.previous && current >= ACT_STAND_A && current <= ACT_D_SPECIAL_FOLLOW;
}

bool StartsJump(const Fighter& fighter) {
    const int32_t current = fighter.action.current;
    return current != fighter.action.previous && current >= ACT_JUMP_START_UP &&
           current <= ACT_JUMP_START_BACK;
}

bool Reacting(const Fighter& fighter) {
    const int32_t current = fighter.action.current;
    return (current >= ACT_GUARD_STAND && current <= ACT_LAUNCHED) || current == ACT_THROWN;
}

// Guarding, hit, launched, down, getting up, thrown or escaping a throw.
bool Recovering(const Fighter& fighter) {
    const int32_t current = fighter.action.current;
    return current >= ACT_GUARD_STAND && current <= ACT_THROW_ESCAPE;
}

bool InGuardStun(const Fighter& fighter) {
    const int32_t current = fighter.action.current;
    return current == ACT_GUARD_STAND_STUN || current == ACT_GUARD_CROUCH_STUN ||
           current == ACT_GUARD_AIR_STUN;
}

int Distance(const Fighter& fighter) {
    return std::abs(fighter.x - fighter.opponent->x);
}

}  // namespace

uint8_t PadDigit(uint8_t mask) {
    const int vertical = (mask & INPUT_UP) ? 2 : (mask & INPUT_DOWN) ? 0 : 1;
    const int horizontal = (mask & INPUT_FORWARD) ? 2 : (mask & INPUT_BACK) ? 0 : 1;
    return static_cast<uint8_t>(1 + vertical * 3 + horizontal);
}

std::vector<DrillMove> FighterDrill() {
    // First, while the fighter is as the round began (nav holds its item): the D special and D
    // again and again while it lasts, then the gauge specials and supers (the C patterns).
    std::vector<DrillMove> moves = {{FROM_CLOSE, Then(Press(5, INPUT_D), Mash(5, INPUT_D, D_AGAIN_FRAMES))}};
    for (DrillStart start : {FROM_CLOSE, FROM_JUMP}) {
        for (uint8_t button : COMMAND_BUTTONS_FIRST_C) {
            for (int row = 0; row < COMMAND_COUNT; ++row) {
                const CommandSequence& sequence = CommandTable[row];
                if (RepeatedCircle(row) ||
                    (button == 0 ? sequence.buttons != 0 : (sequence.buttons & button) == 0))
                    continue;
                // At a crouching dummy: a move that passes through or over it turns it round
                // crouching. The gauge moves on the ground also at a standing one.
                moves.push_back(
                    {start, CommandKeys(sequence, button), {}, WHEN_DUMMY_REACTS, DUMMY_CROUCHING});
                if (start == FROM_CLOSE && button == INPUT_C) {
                    moves.push_back(
                        {start, CommandKeys(sequence, button), {}, WHEN_DUMMY_REACTS, DUMMY_RULES});
                }
            }
        }
        // In the air only forward, back and neither tell a button's moves apart.
        for (uint8_t digit : PLAIN_DIGITS) {
            if (start == FROM_JUMP && digit != 5 && digit != 6 && digit != 4) continue;
            for (uint8_t button : BUTTONS) moves.push_back({start, Press(digit, button)});
        }
    }
    for (uint8_t button : BUTTONS) moves.push_back({FROM_RUN, Press(6, button)});
    // The run stopped, then forward C.
    moves.push_back({FROM_RUN, Then(Hold(5, 2), Mash(6, INPUT_C, DASH_STOP_FRAMES))});
    // C forward and back in a jump up beside the dummy jumping up and down: the air throws.
    for (int wait = 0; wait <= AIR_THROW_WAIT_LONGEST; wait += AIR_THROW_WAIT_STEP) {
        for (uint8_t digit : {6, 4}) {
            moves.push_back({FROM_JUMP,
                             Then(Hold(5, wait), Press(digit, INPUT_C)),
                             {},
                             WHEN_DUMMY_REACTS,
                             DUMMY_JUMPING});
        }
    }
    // The normals, cancelled into a burst once they hit: standing, crouching and at the dummy.
    for (uint8_t button : ATTACK_BUTTONS) {
        moves.push_back({FROM_CLOSE, Press(5, button), Mash(5, BURST, CANCEL_MASH_FRAMES)});
        moves.push_back({FROM_CLOSE, Press(2, button), Mash(5, BURST, CANCEL_MASH_FRAMES)});
        moves.push_back({FROM_JUMP_IN, Press(5, button), Mash(5, BURST, CANCEL_MASH_FRAMES)});
    }
    // Throws each way at a crouching dummy, crouching at their end.
    for (uint8_t digit : {4, 6}) {
        moves.push_back(
            {FROM_CLOSE, Then(Press(digit, INPUT_C), Hold(2, 90)), {}, WHEN_DUMMY_REACTS, DUMMY_CROUCHING});
    }
    return moves;
}

Spar SparDrill() {
    const DrillMove high = {FROM_CLOSE, Press(5, INPUT_B), {}, WHEN_DUMMY_REACTS, DUMMY_STANDING};
    const DrillMove low = {FROM_CLOSE, Press(2, INPUT_B), {}, WHEN_DUMMY_REACTS, DUMMY_STANDING};
    // In the air: a jump straight up with a blow at its height, which side 1 meets jumping too.
    const DrillMove inTheAir = {FROM_CLOSE,
                                Then(Then(Hold(8, 2), Hold(5, AIR_BLOW_RISE)), Press(5, INPUT_B)),
                                {},
                                WHEN_DUMMY_REACTS,
                                DUMMY_STANDING};
    const DrillMove inTheAirLate = {FROM_CLOSE,
                                    Then(Then(Hold(8, 2), Hold(5, AIR_BLOW_LATE_RISE)), Press(5, INPUT_B)),
                                    {},
                                    WHEN_DUMMY_REACTS,
                                    DUMMY_STANDING};
    Spar spar;
    const auto exchange = [&spar](const DrillMove& blow, std::vector<DrillKeys> keys,
                                  std::vector<DrillKeys> then = {}, DrillCue cue = WHEN_GUARDING) {
        spar.blows.push_back(blow);
        // An answer to a blow in the air starts with the jump that carries it.
        const DrillStart start = blow.keys.front().digit == 8 ? ON_JUMP : ON_ATTACK;
        spar.answers.push_back({start, std::move(keys), std::move(then), cue, DUMMY_PLAYS});
    };
    const std::vector<DrillKeys> rise = Hold(8, 2);
    // Taps forward and down, and forward in the air: a tap guards only for a few frames, so each
    // comes after a wait from the blow's start (in the air, from the jump's), for blows that take
    // more or fewer frames to land.
    for (int wait = 0; wait <= TAP_WAIT_LONGEST; ++wait) {
        exchange(high, Then(Hold(5, wait), Hold(6, 2)));
        exchange(low, Then(Hold(5, wait), Hold(2, 6)));
    }
    for (int wait = AIR_TAP_WAIT_FIRST; wait <= AIR_TAP_WAIT_LAST; wait += 2) {
        exchange(inTheAir, Then(Then(rise, Hold(5, wait)), Hold(6, 2)));
    }
    // The guard held back, low and in the air, with and without D held; the guard point standing
    // and in the air, early and late.
    const std::vector<DrillKeys> guardPoint = CommandKeys(CommandTable[ROW_214_D], INPUT_D);
    for (uint8_t buttons : {uint8_t{0}, uint8_t{INPUT_D}}) {
        exchange(high, Hold(4, GUARD_FRAMES, buttons));
        exchange(low, Hold(1, GUARD_FRAMES, buttons));
        exchange(inTheAir, Then(rise, Hold(4, GUARD_FRAMES, buttons)));
    }
    for (int wait = 0; wait <= GUARD_POINT_WAIT_LONGEST; wait += 2) {
        exchange(high, Then(Hold(5, wait), guardPoint));
        exchange(inTheAir, Then(Then(rise, Hold(5, wait)), guardPoint));
        exchange(inTheAirLate, Then(Then(rise, Hold(5, wait)), guardPoint));
    }
    // Out of a guard's stun: D with forward or back, standing or low, or with down in the air; a
    // burst; an answer with each button.
    exchange(high, Hold(4, 1), Mash(6, INPUT_D, CANCEL_MASH_FRAMES));
    exchange(high, Hold(4, 1), Mash(4, INPUT_D, CANCEL_MASH_FRAMES));
    exchange(low, Hold(1, 1), Mash(6, INPUT_D, CANCEL_MASH_FRAMES));
    exchange(inTheAir, Then(rise, Hold(4, 1)), Mash(2, INPUT_D, CANCEL_MASH_FRAMES));
    exchange(high, Hold(4, 1), Mash(4, BURST, CANCEL_MASH_FRAMES));
    for (uint8_t button : BUTTONS) exchange(high, Hold(4, 1), Mash(4, button, CANCEL_MASH_FRAMES));
    // A blow in the air met first, cancelled into the air burst once it hits.
    for (uint8_t button : ATTACK_BUTTONS) {
        exchange(inTheAir, Then(Then(rise, Hold(5, AIR_BLOW_RISE / 2)), Press(5, button)),
                 Mash(5, BURST, CANCEL_MASH_FRAMES), WHEN_DUMMY_REACTS);
    }
    return spar;
}

std::vector<DrillMove> KnockoutDrill() {
    std::vector<DrillMove> moves;
    for (size_t i = 0; i < KNOCKOUT_BLOWS; ++i) {
        moves.push_back({FROM_CLOSE, i % 2 == 0 ? Press(5, INPUT_C) : Press(2, INPUT_B)});
    }
    return moves;
}

void DrillPlayer::SetTraining(uint8_t training[TRAINING_VALUE_COUNT], const Fighter& dummy) {
    const int32_t current = dummy.action.current;
    const bool started = current != dummy.action.previous;
    if (started && current == ACT_LAUNCHED) ++launches_;
    if (started && current == ACT_THROWN) ++throws_;
    const size_t move = next_ < moves_.size() ? next_ : moves_.size() - 1;
    const DummyPlay play = moves_[move].dummy;
    const WayOut way =
        current == ACT_THROWN && throws_ % 2 == 1 ? ESCAPES_THROW : WAYS_OUT[launches_ % std::size(WAYS_OUT)];
    training[TRAIN_LIFE] = 10;
    training[TRAIN_GAUGE] = 9;
    training[TRAIN_CPU] = play == DUMMY_PLAYS ? 1 : 0;
    training[TRAIN_RECOVERY] = way.recovery;
    training[TRAIN_REVERSAL] = way.reversal;
    // The guard up on every other move of the rules.
    training[TRAIN_AUTO_GUARD] = play == DUMMY_RULES && move % 2 == 1 ? 1 : 0;
    // A crouching dummy stands up between moves until the refill has come (it comes while both
    // stand), so that every move starts with the gauge full.
    const bool refilled = dummy.opponent->superGauge >= FULL_GAUGE;
    training[TRAIN_STANCE] =
        play == DUMMY_CROUCHING && phase_ == WAITING && !refilled ? STANDING : StanceFor(play);
}

void DrillPlayer::Enter(Phase phase) {
    phase_ = phase;
    frame_ = 0;
    stageAt_ = 0;
    lastY_ = 0;
}

// Walking towards or away from the dummy until the distance is within [nearest, farthest]; {0, 0}
// once it is, or once the fighters push and come no closer, or after a while.
DrillKeys DrillPlayer::Approach(const Fighter& fighter, int nearest, int farthest) {
    const int distance = Distance(fighter);
    bool stuck = false;
    if (frame_ % APPROACH_CHECK_FRAMES == 1) {
        stuck = frame_ > 1 && std::abs(distance - lastDistance_) < APPROACH_CHECK_FRAMES;
        lastDistance_ = distance;
    }
    if ((distance >= nearest && distance <= farthest) || stuck || frame_ > APPROACH_LIMIT) return {0, 0};
    return {static_cast<uint8_t>(distance < nearest ? 4 : 6), 0};
}

// The keys that bring the fighter to where the move starts; {0, 0} once it is there.
DrillKeys DrillPlayer::LeadIn(const Fighter& fighter) {
    const DrillMove& move = moves_[next_];
    if (stageAt_ == 0) {
        DrillKeys keys{0, 0};
        switch (move.start) {
            case FROM_CLOSE:
            case FROM_JUMP:
                keys = Approach(fighter, 0, CLOSE_DISTANCE);
                break;
            case ON_ATTACK:
            case ON_JUMP:
                break;
            case FROM_JUMP_IN:
                keys = Approach(fighter, JUMP_IN_NEAREST, JUMP_IN_FARTHEST);
                break;
            case FROM_RUN:
                break;
        }
        if (keys.digit != 0) return keys;
        stageAt_ = frame_;
    }
    const int frame = frame_ - stageAt_ + 1;  // within the second stage, from 1
    switch (move.start) {
        case FROM_CLOSE:
            return {0, 0};
        case FROM_JUMP:
            if (frame > JUMP_FRAMES + JUMP_RISE_FRAMES) return {0, 0};
            return {static_cast<uint8_t>(frame <= JUMP_FRAMES ? 8 : 5), 0};
        case FROM_JUMP_IN: {
            // A jump forward, then the moment it comes down on the dummy.
            if (frame <= JUMP_FRAMES) return {9, 0};
            const bool falling = fighter.airborne == 1 && fighter.y > lastY_ && lastY_ != 0;
            lastY_ = fighter.y;
            const bool inReach = falling && (Distance(fighter) < JUMP_IN_REACH || fighter.y > JUMP_IN_HEIGHT);
            const bool landed = fighter.airborne == 0 && frame > JUMP_FRAMES + JUMP_RISE_FRAMES;
            if (!inReach && !landed && frame < JUMP_IN_LIMIT) return {5, 0};
            return {0, 0};
        }
        case FROM_RUN:
            if (frame > RUN_FRAMES) return {0, 0};
            return {static_cast<uint8_t>(frame == 2 ? 5 : 6), 0};
        case ON_ATTACK:
            if (StartsAttack(*fighter.opponent) || frame > ATTACK_WAIT_LIMIT) return {0, 0};
            return {5, 0};
        case ON_JUMP:
            if (StartsJump(*fighter.opponent) || frame > ATTACK_WAIT_LIMIT) return {0, 0};
            return {5, 0};
    }
    return {0, 0};
}

DrillKeys DrillPlayer::Next(const Fighter& fighter) {
    ++frame_;
    if (phase_ == WAITING) {
        const bool ready =
            next_ < moves_.size() && Free(fighter) && DummyReady(*fighter.opponent, moves_[next_].dummy);
        if (next_ >= moves_.size() || frame_ <= REST_FRAMES || (!ready && frame_ <= FREE_WAIT_LIMIT)) {
            // Crouching while the dummy recovers from a blow: one that rolls past turns the
            // fighter round crouching.
            return {static_cast<uint8_t>(Recovering(*fighter.opponent) ? 2 : 5), 0};
        }
        Enter(LEAD_IN);
        ++frame_;
    }
    const DrillMove& move = moves_[next_];
    if (phase_ == LEAD_IN) {
        const DrillKeys keys = LeadIn(fighter);
        if (keys.digit != 0) return keys;
        Enter(KEYS);
        ++frame_;
    }
    if (phase_ == KEYS) {
        if (frame_ <= static_cast<int>(move.keys.size())) return move.keys[static_cast<size_t>(frame_ - 1)];
        Enter(move.then.empty() ? WAITING : CUE);
        ++frame_;
    }
    if (phase_ == CUE) {
        const bool cue = move.cue == WHEN_GUARDING ? InGuardStun(fighter) : Reacting(*fighter.opponent);
        // The direction stays held meanwhile (a guard is kept up), the buttons are let go.
        if (!cue && frame_ <= CUE_LIMIT) return {move.keys.back().digit, 0};
        Enter(THEN);
        ++frame_;
    }
    if (phase_ == THEN) {
        if (frame_ <= static_cast<int>(move.then.size())) return move.then[static_cast<size_t>(frame_ - 1)];
        Enter(WAITING);
    }
    ++next_;
    return {5, 0};
}

uint16_t DrillPlayer::NextKeyWord(const Fighter& fighter) {
    const DrillKeys keys = Next(fighter);
    const bool towardsLeft = fighter.opponentDir < 0;
    uint16_t word = 0;
    const auto set = [&word](int key) { word = static_cast<uint16_t>(word | 1u << key); };
    if (keys.digit >= 7) set(KEY_UP);
    if (keys.digit <= 3) set(KEY_DOWN);
    if (keys.digit % 3 == 0) set(towardsLeft ? KEY_LEFT : KEY_RIGHT);
    if (keys.digit % 3 == 1) set(towardsLeft ? KEY_RIGHT : KEY_LEFT);
    for (int i = 0; i < 4; ++i) {
        if (keys.buttons & BUTTONS[i]) set(BUTTON_KEYS[i]);
    }
    return word;
}

int DrillPlayer::NextPadBits(const Fighter& fighter, const PadConfig& pad) {
    return static_cast<int>(PadBitsFromKeyWord(&pad, NextKeyWord(fighter)));
}

}  // namespace runs
