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
    // A folder without the game's data is no place to play: the start fails before the window
    // opens, and nothing (no settings file, no exit log) is written into that folder.
    if (ReportMissingGameData("quelvar")) return ProcessExitCode(EXIT_INIT_FAILED);
    if (sdl::TimingsAsked()) {
        sdl::RunTimed(backend);
    } else {
        WinMain();
    }
    return ProcessExitCode(g_game.exitStatus);
}
