// Full screen where the window system grants it; otherwise the picture fits the window that is
// really there. SDL takes a full-screen window's size to be the desktop's as soon as it asks
// for it, but an X server without a window manager leaves the window at the size it was made:
// the picture would then be scaled for a desktop-sized window and only its corner would show.
#include <SDL_syswm.h>

#include <cstdio>

#include "platform/sdl/sdl_backend.h"

namespace sdl {
namespace {

#if defined(QUELVAR_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)

bool X11Info(SDL_Window* window, SDL_SysWMinfo* info) {
    SDL_VERSION(&info->version);
    return SDL_GetWindowWMInfo(window, info) == SDL_TRUE && info->subsystem == SDL_SYSWM_X11;
}

// The window's size as the X server has it.
bool SystemWindowSize(SDL_Window* window, int* w, int* h) {
    SDL_SysWMinfo info;
    if (!X11Info(window, &info)) return false;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
    *w = attributes.width;
    *h = attributes.height;
    return true;
}

#else

bool SystemWindowSize(SDL_Window*, int*, int*) {
    return false;  // elsewhere SDL hears of every size the window system gives
}

#endif

bool SizeMatches(SDL_Window* window) {
    int realW = 0;
    int realH = 0;
    if (!SystemWindowSize(window, &realW, &realH)) return true;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return w == realW && h == realH;
}

}  // namespace

void FitWindowToSystem(SDL_Window* window) {
    SDL_PumpEvents();  // sizes a window manager has given already are known to SDL
    if (SizeMatches(window)) return;
    // Full screen was not granted: take the whole display as a plain borderless window, which
    // an X server without a window manager gives as asked.
    SDL_SetWindowFullscreen(window, 0);
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
    }
    // Whatever the window is in the end, the picture is scaled into that.
    int realW = 0;
    int realH = 0;
    if (!SizeMatches(window) && SystemWindowSize(window, &realW, &realH))
        SDL_SetWindowSize(window, realW, realH);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    std::fprintf(stderr, "platform: full screen was not granted; the picture fills a window of %d x %d\n", w,
                 h);
}

}  // namespace sdl
