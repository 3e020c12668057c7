// Pieces wox's specials and super share between their files.
#pragma once

#include "fighters/wox/wox.h"

// The first frame of a special: 25 gauge (none for the gauge versions, which start their trail
// of kind 4 instead) and the marks of a move entered out of a defence.
void WoxSpecialStart(Fighter* fighter, const ActionBlock* action, bool gauge);
void WoxSpecialMarks(Fighter* fighter, const ActionBlock* action, bool gauge);
// The flash of a gauge special: 1000 gauge, the cut-in, both fighters frozen for 60 frames, and
// the named voice.
void WoxGaugeFlash(Fighter* fighter, int32_t voice);
// The last tick ends the trail, opens slots 0-18 and hands back to standing; every other frame
// declares `window` (closed, or the super-cancel slots).
void WoxSpecialEnd(Fighter* fighter, const ActionBlock* action, const FrameScript& script,
                   const SlotValues& window);
