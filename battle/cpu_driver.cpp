// Computer-controlled sides: each frame their keys start cleared, the character's CPU routine
// (or the training dummy) holds, taps and forces commands, and the derived keys follow.
#include <cstring>

#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/input.h"

namespace {

constexpr uint8_t CPU_PRESS_BUFFER = 5;  // a CPU side's buffer never counts down

void ClearHeldAndPressed(InputState* input, int first, int last) {
    for (int k = first; k <= last; ++k) {
        input->held[k] = 0;
        input->pressed[k] = 0;
    }
}

void ClearAllReady(Fighter* fighter) {
    for (CommandRecognizer& recognizer : fighter->commands) recognizer.ready = 0;
}

// The caller's 2 means back and 3 forward; returns -1 for a key out of range.
int MapCpuKey(const Fighter* fighter, int32_t key) {
    if (key < 0 || key >= INPUT_KEY_COUNT) {
        FatalCheck(1);
        return -1;
    }
    if (fighter->opponentDir == -1) {
        if (key == KEY_LEFT) return KEY_RIGHT;
        if (key == KEY_RIGHT) return KEY_LEFT;
    }
    return key;
}

void PressKey(InputState* input, int key) {
    input->held[key] = 1;
    input->pressed[key] = 1;
    input->pressBuffer[key] = CPU_PRESS_BUFFER;
}

// Forward, back, neutral and the pairs. A pair needs its partner held and takes both presses.
void DeriveCpuKeys(Fighter* fighter) {
    InputState* input = &fighter->input;
    // The derived keys from KEY_FORWARD to KEY_BC are cleared first, so last frame's values never
    // carry over.
    ClearHeldAndPressed(input, KEY_FORWARD, KEY_BC);
    DeriveDirectionKeys(input, fighter->opponentDir);

    const auto held = [input](int k) { return input->held[k] != 0; };
    const auto pressed = [input](int k) { return input->pressed[k] != 0; };
    if (held(KEY_B) && held(KEY_C)) input->held[KEY_BC] = 1;
    // A pair press takes the single presses: B held from before with C pressed now gives a BC
    // press and clears the B and C presses. Because this runs first, B and C pressed while A is
    // held leave no B press for the A+B pair below, which then needs A to be pressed.
    if ((pressed(KEY_B) && held(KEY_C)) || (held(KEY_B) && pressed(KEY_C))) {
        input->pressed[KEY_BC] = 1;
        input->pressed[KEY_B] = 0;
        input->pressed[KEY_C] = 0;
    }
    // Holding A and B together holds D.
    if (held(KEY_A) && held(KEY_B)) input->held[KEY_D] = 1;
    if ((pressed(KEY_A) && held(KEY_B)) || (held(KEY_A) && pressed(KEY_B))) {
        input->pressed[KEY_A] = 0;
        input->pressed[KEY_B] = 0;
        input->pressed[KEY_D] = 1;
    }
}

}  // namespace

void UpdateCpuInput(GameState* game, BattleRecord* battle) {
    const bool roundDecided = battle->roundWinner != WINNER_NONE;
    const bool introRuns = battle->roundIntroClock != -1;
    for (Fighter& fighter : battle->fighters) {
        if (fighter.slot == nullptr) {
            FatalCheck(1);
            continue;
        }
        if (fighter.slot->cpuControlled == 0) continue;
        InputState* input = &fighter.input;
        // prevHeld is copied before the clear, so CpuHoldInput and CpuTapInput compare against
        // last frame.
        std::memcpy(input->prevHeld, input->held, sizeof input->prevHeld);
        ClearHeldAndPressed(input, KEY_UP, KEY_EXTRA4);
        // Ready states are cleared before the routine runs, so a command forced by CpuForceCommand
        // lasts only until the next frame's call.
        ClearAllReady(&fighter);

        // Training mode with TRAIN_CPU at 0 runs the dummy instead of the character's routine.
        if (game->gameMode == MODE_TRAINING && battle->training[TRAIN_CPU] == 0) {
            RunTrainingDummy(battle, &fighter);
        } else {
            CallCpuRoutine(battle, &fighter);
        }

        // Once the round is decided, directions are dropped. Buttons, the BC press and forced
        // commands are dropped both then and during the intro.
        if (roundDecided) {
            ClearHeldAndPressed(input, KEY_UP, KEY_RIGHT);
            ClearHeldAndPressed(input, KEY_FORWARD, KEY_BACK);
        }
        if (introRuns || roundDecided) {
            ClearHeldAndPressed(input, KEY_A, KEY_EXTRA4);
            input->pressed[KEY_BC] = 0;
            ClearAllReady(&fighter);
        }
        // Derived keys are built last, so keys cleared above produce no derived keys.
        DeriveCpuKeys(&fighter);
    }
}

void CpuHoldInput(Fighter* fighter, int32_t key) {
    const int k = MapCpuKey(fighter, key);
    if (k < 0) return;
    InputState* input = &fighter->input;
    // The first frame of a hold is a press with a full buffer; later frames only hold the key.
    if (input->prevHeld[k] == 0) {
        PressKey(input, k);
    } else {
        input->held[k] = 1;
        input->pressed[k] = 0;
    }
}

void CpuTapInput(Fighter* fighter, int32_t key) {
    const int k = MapCpuKey(fighter, key);
    if (k < 0) return;
    InputState* input = &fighter->input;
    // Tapping every frame presses on alternate frames: pressed on frame 1, released on frame 2
    // because held stays cleared, then pressed again on frame 3.
    if (input->prevHeld[k] != 0) {
        input->pressed[k] = 0;  // released for a frame before the next press
    } else {
        PressKey(input, k);
    }
}

void CpuForceCommand(Fighter* fighter, int32_t command) {
    if (command < 0 || command >= COMMAND_COUNT) {
        FatalCheck(1);
        return;
    }
    // Resetting first drops any progress, so the recogniser starts from idle. A ready value of 1
    // lasts until the next frame's clear or countdown.
    ResetCommand(fighter, command);
    fighter->commands[command].ready = 1;
}

bool CpuChance(int32_t n) {
    if (n == 0) return true;
    // True about once in 6n calls at level 0, 3n at level 1 and n at level 2; n = 4 at level 1
    // gives one in 12. n = 0 is always true, and an unknown level is always false.
    int64_t divisor = 0;
    switch (g_game.settings.cpuLevel) {
        case 0:
            divisor = 6 * static_cast<int64_t>(n);
            break;
        case 1:
            divisor = 3 * static_cast<int64_t>(n);
            break;
        case 2:
            divisor = n;
            break;
        default:
            FatalCheck(1);
            return false;
    }
    return GameRandom() % divisor == 0;
}
