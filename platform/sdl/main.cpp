// The game's entry on the real backend.
#define SDL_MAIN_HANDLED
#include "app/game_state.h"
#include "platform/sdl/sdl_backend.h"

int main() {
    SDL_SetMainReady();
    static sdl::SdlBackend backend;
    platform::InstallBackend(&backend);
    return WinMain();
}
