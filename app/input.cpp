// Per-frame polling of the function keys and of both players' devices.
#include <cstring>

#include "app/game_state.h"
#include "platform/platform.h"

namespace {
constexpr int FUNCTION_KEY_CODES[12] = {DIK_F1, DIK_F2, DIK_F3, DIK_F4,  DIK_F5,  DIK_F6,
                                        DIK_F7, DIK_F8, DIK_F9, DIK_F10, DIK_F11, DIK_F12};
}

void PollFunctionKeys(GameState* game) {
    // Copying last frame's held flags first lets pressed mark only the frame a key goes down: held
    // now and not held before.
    std::memcpy(game->fnKeyPrev, game->fnKeyHeld, sizeof game->fnKeyPrev);
    for (int i = 0; i < 12; ++i) {
        game->fnKeyHeld[i] = CheckHitKey(FUNCTION_KEY_CODES[i]) == 1 ? 1 : 0;
        game->fnKeyPressed[i] = (game->fnKeyHeld[i] == 1 && game->fnKeyPrev[i] == 0) ? 1 : 0;
    }
}

void PollPads(GameState* game) {
    for (int side = 0; side < 2; ++side) {
        const PadConfig& pad = game->settings.pads[side];
        PlayerSlot& slot = game->players[side];
        // One device read per side; a logical key is held when any bit of its mask is set in that
        // state, so a mask of 0 never holds.
        const uint32_t state = static_cast<uint32_t>(GetJoypadInputState(pad.device));
        std::memcpy(slot.prevHeld, slot.held, sizeof slot.prevHeld);
        // Only the first 14 keys are polled; held and prevHeld entries 14 to 17 are left as they
        // are.
        for (int key = 0; key < PAD_KEY_COUNT; ++key) {
            if ((state & pad.keyMask[key]) != 0) {
                slot.held[key] = 1;
                slot.pressed[key] = slot.prevHeld[key] == 0 ? 1 : 0;
            } else {
                slot.held[key] = 0;
                slot.pressed[key] = 0;
            }
        }
    }
}
