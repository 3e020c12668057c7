// A person's keys in battle: pad bits (or a replay's key words) become each fighter's held,
// pressed and buffered keys, with forward, back, neutral, B+C and A+B as D derived from them.
#include "battle/input.h"

#include <cstring>

#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/replay.h"
#include "platform/platform.h"

namespace {

constexpr uint8_t PRESS_BUFFER_START = 4;  // seen as 3, 2, 1 after this frame's count-down

// The side's pad bits of this frame, rebuilt from the replay's key word while one plays. In the
// replay mode only fight frames carry keys, so the recording and its playback see the same
// intro and round-out.
uint32_t ReadPadBits(GameState* game, int side) {
    const PadConfig& pad = game->settings.pads[side];
    if (!ReplayKeysLive(game)) return 0;
    if (ReplayPlaying(game)) {
        const uint16_t* word = ReplayKeyWord(game, side);
        return word != nullptr ? PadBitsFromKeyWord(&pad, *word) : 0;
    }
    return static_cast<uint32_t>(GetJoypadInputState(pad.device));
}

void RecordReplayWord(GameState* game, int side, uint32_t padBits) {
    if (!ReplayRecording(game) || !ReplayKeysLive(game)) return;
    uint16_t* word = ReplayKeyWord(game, side);
    if (word == nullptr) return;
    *word = static_cast<uint16_t>(*word | KeyWordFromPadBits(&game->settings.pads[side], padBits));
}

void ClearKey(InputState* input, int key) {
    input->held[key] = 0;
    input->pressed[key] = 0;
    input->pressBuffer[key] = 0;
}

void SetInputKeysFromPad(InputState* input, const PadConfig& pad, uint32_t padBits) {
    std::memcpy(input->prevHeld, input->held, sizeof input->prevHeld);
    for (int k = 0; k < PAD_KEY_COUNT; ++k) {
        if ((pad.keyMask[k] & padBits) != 0) {
            input->held[k] = 1;
            if (input->prevHeld[k] == 0) {
                input->pressed[k] = 1;
                input->pressBuffer[k] = PRESS_BUFFER_START;
            } else {
                input->pressed[k] = 0;
            }
        } else {
            input->held[k] = 0;
            input->pressed[k] = 0;
        }
        if (input->pressBuffer[k] > 0) --input->pressBuffer[k];
    }
}

void DerivePadKeys(InputState* input, int8_t opponentDir) {
    for (int k = KEY_FORWARD; k <= KEY_BC; ++k) ClearKey(input, k);

    DeriveDirectionKeys(input, opponentDir);

    // Pairs: the partner's press buffer still running means it went down this frame or one of
    // the two before.
    if (input->held[KEY_B] != 0 && input->held[KEY_C] != 0) input->held[KEY_BC] = 1;
    if ((input->pressed[KEY_B] != 0 && input->pressBuffer[KEY_C] > 0) ||
        (input->pressed[KEY_C] != 0 && input->pressBuffer[KEY_B] > 0)) {
        input->pressed[KEY_BC] = 1;
        input->pressBuffer[KEY_BC] = 1;
    }
    if (input->held[KEY_A] != 0 && input->held[KEY_B] != 0) input->held[KEY_D] = 1;
    if ((input->pressed[KEY_A] != 0 && input->pressBuffer[KEY_B] > 0) ||
        (input->pressed[KEY_B] != 0 && input->pressBuffer[KEY_A] > 0)) {
        input->pressed[KEY_D] = 1;
        input->pressBuffer[KEY_D] = 1;
    }
}

}  // namespace

void DeriveDirectionKeys(InputState* input, int8_t opponentDir) {
    int forwardSource = -1;
    int backSource = -1;
    if (opponentDir == 1) {
        forwardSource = KEY_RIGHT;
        backSource = KEY_LEFT;
    } else if (opponentDir == -1) {
        forwardSource = KEY_LEFT;
        backSource = KEY_RIGHT;
    }
    if (forwardSource >= 0) {
        input->held[KEY_FORWARD] = input->held[forwardSource];
        input->pressed[KEY_FORWARD] = input->pressed[forwardSource];
        input->held[KEY_BACK] = input->held[backSource];
        input->pressed[KEY_BACK] = input->pressed[backSource];
    }

    bool anyHeld = false;
    bool anyPressed = false;
    for (int k = KEY_UP; k <= KEY_RIGHT; ++k) {
        anyHeld = anyHeld || input->held[k] != 0;
        anyPressed = anyPressed || input->pressed[k] != 0;
    }
    input->held[KEY_NEUTRAL] = anyHeld ? 0 : 1;
    input->pressed[KEY_NEUTRAL] = anyPressed ? 0 : 1;
}

void ReadPadInput(GameState* game, BattleRecord* battle) {
    for (int side = 0; side < 2; ++side) {
        Fighter* fighter = &battle->fighters[side];
        if (fighter->slot == nullptr) {
            FatalCheck(1);
            continue;
        }
        if (fighter->slot->cpuControlled != 0) continue;
        const uint32_t padBits = ReadPadBits(game, side);
        RecordReplayWord(game, side, padBits);
        SetInputKeysFromPad(&fighter->input, game->settings.pads[side], padBits);
        DerivePadKeys(&fighter->input, fighter->opponentDir);
    }
}

void ClearButtonsDuringIntro(BattleRecord* battle) {
    if (battle->roundIntroClock == -1) return;
    for (Fighter& fighter : battle->fighters) {
        for (int k = KEY_A; k <= KEY_EXTRA4; ++k) ClearKey(&fighter.input, k);
        ClearKey(&fighter.input, KEY_BC);
    }
}

void ClearInputsAfterRound(BattleRecord* battle) {
    if (battle->roundWinner == WINNER_NONE) return;
    for (Fighter& fighter : battle->fighters) {
        for (int k = KEY_UP; k <= KEY_EXTRA4; ++k) ClearKey(&fighter.input, k);
        ClearKey(&fighter.input, KEY_FORWARD);
        ClearKey(&fighter.input, KEY_BACK);
        ClearKey(&fighter.input, KEY_BC);
    }
}
