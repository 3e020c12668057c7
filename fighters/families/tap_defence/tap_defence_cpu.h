// The computer play the tap-defence fighters (pim, jem and kub) share.
#pragma once

#include "fighters/toolkit/cpu_moves.h"

// Far off: a special on a stunned opponent, C at one in the air, a run at one backing away, C
// from the fighter's own jump, and running on once running; true when one of them applied.
bool TapDefenceFarChase(Fighter* fighter);
