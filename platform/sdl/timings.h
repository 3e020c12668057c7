// The game's own timing readout: with QUELVAR_TIMINGS=1 in the environment, stderr gets the time
// from launch to the first frame shown, each battle's load and every scene's frame times. What the
// player sees and every battle frame stay the same.
#pragma once

#include "platform/sdl/sdl_backend.h"

namespace sdl {

bool TimingsAsked();
// The game's whole run, as WinMain runs it, with its frames timed on the backend's marks.
void RunTimed(const SdlBackend& backend);

}  // namespace sdl
