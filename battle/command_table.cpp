// The 54 special-move input patterns every fighter's recognisers watch.
#include <initializer_list>

#include "battle/commands.h"

namespace {

// Direction masks of the steps.
constexpr uint8_t N = 0;
// The recogniser compares direction bits exactly, so a step of N matches only a frame with no
// direction held, and DF needs down and forward together with nothing else.
constexpr uint8_t U = INPUT_UP;
constexpr uint8_t D = INPUT_DOWN;
constexpr uint8_t B = INPUT_BACK;
constexpr uint8_t F = INPUT_FORWARD;
constexpr uint8_t DF = INPUT_DOWN | INPUT_FORWARD;
constexpr uint8_t DB = INPUT_DOWN | INPUT_BACK;
constexpr uint8_t UF = INPUT_UP | INPUT_FORWARD;

constexpr uint8_t NO_BUTTON = 0;
constexpr uint8_t BUTTON_A = INPUT_A;
constexpr uint8_t BUTTON_B = INPUT_B;
constexpr uint8_t BUTTON_C = INPUT_C;
constexpr uint8_t BUTTON_D = INPUT_D;

// AdvanceRecognizer lowers ready at the start of each call and sets it to this value on
// completion. A value of 1 is gone by the next frame's check, while 5 reads 5, 4, 3, 2, 1 over
// five frames.
constexpr uint8_t QUICK = 1;  // dashes, double taps and the D reversals: this frame only
constexpr uint8_t HELD = 5;   // everything else: this frame and the four after

// Fills the steps a row does not use. The recogniser never reaches them, because the step flagged
// last switches it to waiting for buttons.
constexpr uint8_t UNUSED_STEP = 0xFF;

// The list must be no longer than row.steps, since the loop writes one entry per listed mask; the
// longest rows here have six.
constexpr CommandSequence Row(std::initializer_list<uint8_t> steps, uint8_t buttons, uint8_t readyFrames) {
    CommandSequence row{};
    for (auto& step : row.steps) step = CommandStep{UNUSED_STEP, 0};
    int i = 0;
    for (uint8_t mask : steps) {
        row.steps[i].mask = mask;
        // Only the final listed step gets last = 1. Row({D, DF, F}, BUTTON_A, HELD) gives D and DF
        // with 0, F with 1, and filler after.
        row.steps[i].last = (i + 1 == static_cast<int>(steps.size())) ? 1 : 0;
        ++i;
    }
    // Every bit of buttons must be pressed once the last step is matched. NO_BUTTON is 0, so those
    // rows complete on the frame of their last direction.
    row.buttons = buttons;
    row.readyFrames = readyFrames;
    return row;
}

}  // namespace

// Row numbers are the command numbers that ResetCommand and CpuForceCommand take. Rows 0, 4, 52
// and 53 keep their ready state during the round intro.
extern const CommandSequence CommandTable[COMMAND_COUNT] = {
    Row({F, N, F}, NO_BUTTON, QUICK),  // 0
    Row({F, N, F}, BUTTON_A, QUICK),   // 1
    Row({F, N, F}, BUTTON_B, QUICK),   // 2
    Row({F, N, F}, BUTTON_C, QUICK),   // 3
    Row({B, N, B}, NO_BUTTON, QUICK),  // 4
    Row({D, N, D}, BUTTON_D, QUICK),   // 5
    Row({D, DF, F}, BUTTON_A, HELD),   // 6
    Row({D, DF, F}, BUTTON_B, HELD),   // 7
    Row({D, DF, F}, BUTTON_C, HELD),   // 8
    Row({D, DB, B}, BUTTON_A, HELD),   // 9
    Row({D, DB, B}, BUTTON_B, HELD),   // 10
    Row({D, DB, B}, BUTTON_C, HELD),   // 11
    Row({D, DB, B}, BUTTON_D, HELD),   // 12
    Row({F, D, DF}, BUTTON_A, HELD),   // 13
    Row({F, D, DF}, BUTTON_B, HELD),   // 14
    Row({F, D, DF}, BUTTON_C, HELD),   // 15
    Row({B, D, DB}, BUTTON_A, HELD),   // 16
    Row({B, D, DB}, BUTTON_B, HELD),   // 17
    Row({B, D, DB}, BUTTON_C, HELD),   // 18
    Row({F, DF, D}, BUTTON_D, QUICK),  // 19
    Row({B, DB, D}, BUTTON_D, QUICK),  // 20
    // Full circles with A, B and C, eight starting points each.
    Row({U, F, D, B}, BUTTON_A, HELD),          // 21
    Row({F, D, B, U}, BUTTON_A, HELD),          // 22
    Row({D, B, U, F}, BUTTON_A, HELD),          // 23
    Row({B, U, F, D}, BUTTON_A, HELD),          // 24
    Row({U, B, D, F}, BUTTON_A, HELD),          // 25
    Row({B, D, F, U}, BUTTON_A, HELD),          // 26
    Row({D, F, U, B}, BUTTON_A, HELD),          // 27
    Row({F, U, B, D}, BUTTON_A, HELD),          // 28
    Row({U, F, D, B}, BUTTON_B, HELD),          // 29
    Row({F, D, B, U}, BUTTON_B, HELD),          // 30
    Row({D, B, U, F}, BUTTON_B, HELD),          // 31
    Row({B, U, F, D}, BUTTON_B, HELD),          // 32
    Row({U, B, D, F}, BUTTON_B, HELD),          // 33
    Row({B, D, F, U}, BUTTON_B, HELD),          // 34
    Row({D, F, U, B}, BUTTON_B, HELD),          // 35
    Row({F, U, B, D}, BUTTON_B, HELD),          // 36
    Row({U, F, D, B}, BUTTON_C, HELD),          // 37
    Row({F, D, B, U}, BUTTON_C, HELD),          // 38
    Row({D, B, U, F}, BUTTON_C, HELD),          // 39
    Row({B, U, F, D}, BUTTON_C, HELD),          // 40
    Row({U, B, D, F}, BUTTON_C, HELD),          // 41
    Row({B, D, F, U}, BUTTON_C, HELD),          // 42
    Row({D, F, U, B}, BUTTON_C, HELD),          // 43
    Row({F, U, B, D}, BUTTON_C, HELD),          // 44
    Row({B, DB, D, DF, F}, BUTTON_A, HELD),     // 45
    Row({B, DB, D, DF, F}, BUTTON_B, HELD),     // 46
    Row({B, DB, D, DF, F}, BUTTON_C, HELD),     // 47
    Row({F, DF, D, DB, B}, BUTTON_C, HELD),     // 48
    Row({D, DF, F, UF, U}, BUTTON_C, HELD),     // 49
    Row({D, DF, F, D, DF, F}, BUTTON_C, HELD),  // 50
    Row({F, DF, D, DB, B, F}, BUTTON_C, HELD),  // 51
    Row({N, F}, NO_BUTTON, QUICK),              // 52
    Row({N, D}, NO_BUTTON, QUICK),              // 53
};
