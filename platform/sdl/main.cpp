// The game's entry on the real backend.
#define SDL_MAIN_HANDLED
#include "app/game_state.h"
#include "assets/game_data.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/timings.h"

int main() {
    SDL_SetMainReady();
    static sdl::SdlBackend backend;
    platform::InstallBackend(&backend);
    // Said before the window opens; the run itself goes on and ends where the data is first
    // needed, through the game's own failure path.
    ReportMissingGameData("quelvar");
    if (sdl::TimingsAsked()) {
        sdl::RunTimed(backend);
    } else {
        WinMain();
    }
    return ProcessExitCode(g_game.exitStatus);
}
