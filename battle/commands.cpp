// Special-move recognition, the press level, hit cancels and the command-slot walk that turns
// the open cancel slots into an action request.
#include "battle/commands.h"

#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {

constexpr uint8_t DIRECTION_BITS = INPUT_UP | INPUT_DOWN | INPUT_BACK | INPUT_FORWARD;
constexpr uint8_t BUTTON_BITS = INPUT_A | INPUT_B | INPUT_C | INPUT_D;
// The timer is lowered before matching, so on the eleventh frame after a step the recogniser goes
// idle and that frame's input is matched against the first step again.
constexpr uint8_t STEP_WINDOW = 11;  // the next step must come within 10 frames
constexpr int HIT_CANCEL_EXTRA_FRAMES = 6;
// Stops one short of 255, the undeclared marker.
constexpr uint8_t CANCEL_OPEN_MAX = 254;

void SetIdle(CommandRecognizer* recognizer) {
    recognizer->step = 0;
    // An idle recogniser keeps stepTimer at 1. On every idle frame the timer reaches 0 and SetIdle
    // runs again before matching, which keeps step at 0.
    recognizer->stepTimer = 1;
    recognizer->waitButtons = 0;
}

bool RowInRange(int32_t row) {
    const bool ok = row >= 0 && row < COMMAND_COUNT;
    FatalCheck(!ok);
    return ok;
}

void AdvanceRecognizer(CommandRecognizer* recognizer, const CommandSequence& row, uint8_t inputMask) {
    if (recognizer->ready > 0) --recognizer->ready;
    if (recognizer->stepTimer > 0) {
        --recognizer->stepTimer;
        if (recognizer->stepTimer == 0) SetIdle(recognizer);
    }
    if (recognizer->waitButtons == 0) {
        if (recognizer->step >= COMMAND_STEP_COUNT) {  // cannot happen with a sound table
            SetIdle(recognizer);
            return;
        }
        const CommandStep& step = row.steps[recognizer->step];
        const uint8_t stepButtons = step.mask & BUTTON_BITS;
        // Direction bits must be equal, and any button bits of the step must be present in the
        // input. Step DF matches down+forward+A, but not down alone or down+forward+up.
        if ((inputMask & DIRECTION_BITS) == (step.mask & DIRECTION_BITS) &&
            (inputMask & stepButtons) == stepButtons) {
            ++recognizer->step;
            // After the step flagged last, waitButtons becomes 1 and no further direction steps
            // are matched until the buttons come or the timer runs out.
            recognizer->waitButtons = step.last;
            recognizer->stepTimer = STEP_WINDOW;
        }
    }
    // The buttons are checked in the same call, so buttons pressed on the frame of the last
    // direction complete the command at once.
    if (recognizer->waitButtons == 1 && (inputMask & row.buttons) == row.buttons) {
        SetIdle(recognizer);
        recognizer->ready = row.readyFrames;
    }
}

bool IsRoundStartCommand(int row) {
    return row == 0 || row == 4 || row == 52 || row == 53;
}

// The input mask of this frame: up, down, back and forward held; A to D pressed.
uint8_t CommandInputMask(const InputState* input) {
    uint8_t mask = 0;
    if (input->held[KEY_UP] != 0) mask |= INPUT_UP;
    if (input->held[KEY_DOWN] != 0) mask |= INPUT_DOWN;
    if (input->held[KEY_BACK] != 0) mask |= INPUT_BACK;
    if (input->held[KEY_FORWARD] != 0) mask |= INPUT_FORWARD;
    if (input->pressed[KEY_A] != 0) mask |= INPUT_A;
    if (input->pressed[KEY_B] != 0) mask |= INPUT_B;
    if (input->pressed[KEY_C] != 0) mask |= INPUT_C;
    if (input->pressed[KEY_D] != 0) mask |= INPUT_D;
    return mask;
}

}  // namespace

void ParseCommands(BattleRecord* battle, Fighter* fighter) {
    const uint8_t inputMask = CommandInputMask(&fighter->input);
    // Every row advances every frame, so one input can move many recognisers at once.
    for (int row = 0; row < COMMAND_COUNT; ++row) {
        AdvanceRecognizer(&fighter->commands[row], CommandTable[row], inputMask);
    }
}

void ResetCommand(Fighter* fighter, int32_t command) {
    if (!RowInRange(command)) return;
    SetIdle(&fighter->commands[command]);
    // Unlike SetIdle alone, this also drops a completed command whose ready count is still
    // running.
    fighter->commands[command].ready = 0;
}

void ClearCommandsDuringIntro(BattleRecord* battle) {
    // A value of -1 means no intro is running. During an intro, only the round start rows keep
    // their ready state.
    if (battle->roundIntroClock == -1) return;
    for (Fighter& fighter : battle->fighters) {
        for (int row = 0; row < COMMAND_COUNT; ++row) {
            if (!IsRoundStartCommand(row)) fighter.commands[row].ready = 0;
        }
    }
}

void ClearCommandsAfterRound(BattleRecord* battle) {
    if (battle->roundWinner == WINNER_NONE) return;
    for (Fighter& fighter : battle->fighters) {
        for (CommandRecognizer& recognizer : fighter.commands) recognizer.ready = 0;
    }
}

void UpdatePressLevel(Fighter* fighter) {
    const InputState& input = fighter->input;
    int pressedNow = 0;
    int pressedBefore = 0;  // two frames ago: the press buffer is down to 1
    for (int k = KEY_A; k <= KEY_C; ++k) {
        if (input.pressed[k] != 0) ++pressedNow;
        if (input.pressBuffer[k] == 1) ++pressedBefore;
    }
    // Exactly one of A to C now, with none two frames ago, gives 3. Two or more now, or one now
    // after an earlier press, gives 2. None now but one two frames ago gives 1.
    if (pressedNow == 1 && pressedBefore == 0) {
        fighter->pressLevel = 3;
    } else if (pressedNow > 0) {
        fighter->pressLevel = 2;
    } else if (pressedBefore > 0) {
        fighter->pressLevel = 1;
    } else {
        fighter->pressLevel = 0;
    }
}

void SetCommandProposal(CommandProposal* proposal, int32_t actionA, int32_t actionB, int32_t flags) {
    proposal->actionA = actionA;
    proposal->actionB = actionB;
    proposal->flags = flags;
}

void SelectCommandMove(BattleRecord* battle, Fighter* fighter) {
    UpdatePressLevel(fighter);
    CommandProposal proposal{0, 0, 0};
    // Slots are walked from the highest down, and the walk stops at the first hook that sets
    // flags, so a higher open slot wins over a lower one.
    for (int slot = CANCEL_SLOT_COUNT - 1; slot >= 0 && proposal.flags == 0; --slot) {
        const uint8_t count = fighter->cancelWindow.slots[slot];
        if (count == 255) {  // undeclared: not an open slot
            FatalCheck(1);
            continue;
        }
        if (count > 0) CallCommandHook(battle, fighter, slot, &proposal);
    }
    if (proposal.flags != 0) {
        // actionA is used when it is nonzero, otherwise actionB. Flags with both actions zero are
        // reported and nothing is requested.
        if (proposal.actionA == 0 && proposal.actionB == 0) {
            FatalCheck(1);
        } else {
            if (proposal.actionA != 0) {
                RequestAction(proposal.actionA, fighter);
            } else {
                RequestActionB(proposal.actionB, fighter);
            }
            if (proposal.flags & CMDF_FACE_OPPONENT) FaceOpponent(fighter);
            if (proposal.flags & CMDF_CLEAR_CARRIED) ClearCarriedMotion(fighter);
            if (proposal.flags & CMDF_CARRY_MOTION) CarryMotion(fighter);
            // A chosen move closes the window unless CMDF_KEEP_WINDOW is set.
            if ((proposal.flags & CMDF_KEEP_WINDOW) == 0) ClearCancelWindow(&fighter->cancelWindow);
        }
    }
    // Runs on every call, whether or not a move was chosen.
    CallPostCommandHook(battle, fighter);
}

void SetHitCancels(Fighter* fighter, const SlotValues& slots) {
    const AttackBlock& attack = fighter->attack;
    bool reactionsDeclared = true;
    for (const ReactionRecord* record : {&attack.standing, &attack.crouching, &attack.air}) {
        // A reaction counts as declared when knockX is 0 to 6. The check is only reported, and the
        // slots are stored anyway.
        if (record->knockX == 255 || record->knockX > 6) reactionsDeclared = false;
    }
    FatalCheck(!reactionsDeclared);
    for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
        // Slot values are expected to be 0 or 1; OpenHitCancels opens only the slots equal to 1.
        FatalCheck(slots[slot] > 1);
        fighter->attack.hitCancel[slot] = slots[slot];
    }
}

void OpenHitCancels(Fighter* fighter) {
    const AttackBlock& attack = fighter->attack;
    if (attack.hitLevel == 255) {
        FatalCheck(1);
        return;
    }
    // hitLevel 12 opens the marked slots for 18 frames; 250 would give 256, which is capped at
    // 254.
    int open = attack.hitLevel + HIT_CANCEL_EXTRA_FRAMES;
    if (open > CANCEL_OPEN_MAX) open = CANCEL_OPEN_MAX;
    for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) {
        FatalCheck(attack.hitCancel[slot] > 1);
        // Overwrites every slot, so unmarked slots close to 0. SetCancelWindow, by contrast, keeps
        // the larger count.
        fighter->cancelWindow.slots[slot] = attack.hitCancel[slot] == 1 ? static_cast<uint8_t>(open) : 0;
    }
}
