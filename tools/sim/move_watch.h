// What a move of the list does, seen by playing it in a headless fight from its input: what it
// puts on screen, how it carries the fighter, whether it grabs, charges, absorbs a hit or goes on
// with a further input. Needs the mirror match of runs::ReachFight.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "battle/battle_record.h"

namespace sim {

// One input asked about: a command-table row (its last direction held, its button pressed), or
// a plain press (row -1) of a button with a direction; standing or in the air.
struct Probe {
    int32_t row;
    uint8_t direction;
    uint8_t button;
    bool air;
};

// Every pattern of the command table with each of its buttons, then each button pressed with
// each of the directions given.
std::vector<Probe> ProbesOf(std::span<const uint8_t> plainDirections, bool air);

// The fighter's keys and recognisers as on the frame the probe's button goes down: its
// direction held, its row recognised (none: no key at all).
void ApplyProbeInput(Fighter* fighter, const Probe* probe);

// "236A"; a motion through all four ends is written "360"; a plain press with no direction is
// the button alone when `bareButton`, else "5A".
std::string InputText(const Probe& probe, bool bareButton = false);

struct MoveTraits {
    bool started = false;            // the input started the move in a fight
    int frames = 0;                  // until the fighter stands (or lands) again
    int forward = 0;                 // pixels it carried the fighter forward (negative: back)
    int rise = 0;                    // pixels above the floor it reached, while attacking on the way up
    int lift = 0;                    // pixels above the floor it reached at all
    bool projectile = false;         // an object that hits and travels
    bool fromBehind = false;         // ... and first showed behind the fighter
    bool ally = false;               // an object from behind that never hits but brings hits or a heal
    int distantHit = 0;              // pixels ahead of the fighter of a standing object's hit
    int distantDelay = 0;            // frames from the start until that hit is armed
    bool heals = false;              // the fighter's life rose
    int grabReach = -1;              // pixels between the fighters from which its grab connects
    bool grabOnHit = false;          // a hit that turns into a grab
    bool charge = false;             // holding the button keeps it back until let go
    bool armour = false;             // takes hits without a reaction
    bool counter = false;            // a hit taken during it changes its course
    bool overhead = false;           // a hit to guard standing
    bool low = false;                // a hit to guard crouching
    bool unguardable = false;        // a hit no guard stops
    bool reflects = false;           // an object that turns projectiles back
    bool invulnerableStart = false;  // no strike lands on its first frames
    int gaugeGain = 0;               // gauge it filled on its own
    // Inputs that make it go on once started: one entry per link, its alternatives as written.
    std::vector<std::vector<std::string>> followUps;
    bool stops = false;  // the one follow-up ends it early instead
};

// The mirror match ReachFight left, played on past the round's intro until both fighters stand:
// the moment every watch starts from. False when they never stood.
bool PrepareWatch();

// Plays the move the probe starts (`action`, with `gauge` in the gauge) and watches it.
MoveTraits WatchMove(const Probe& probe, int32_t action, uint16_t gauge);

// The traits in a few words for the README's move list.
std::string DescribeMove(const MoveTraits& traits, const Probe& probe);

// The action the input starts in a fight, far from the opponent (in the air: early in a jump).
int32_t ActionOfInput(const Probe& probe);

// The burst (B and C together) cuts a move short in the moment after it lands, where the move
// opens the burst's command slot. Found by asking the game's own command walk, frame by frame, as
// if B and C were pressed on the coming frame.
struct BurstChance {
    bool landed = false;  // the move hit, or was guarded, in one of the plays
    bool bursts = false;  // ... and B and C then started the burst
    int distance = 0;     // the play that showed it: pixels apart; for an air move the jump's
    uint8_t jump = 0;     // direction, whether the opponent jumped too, and frames into the jump;
    bool opponentJumps = false;
    int airLead = 0;
    int frame = -1;  // and the frame after which B and C started it
};
// Plays the move close to an opponent standing still, at a few distances (in a jump, from a few
// heights), until the burst could cut it short.
BurstChance FindBurstAfter(const Probe& probe, int32_t action);

// Outside its own moves: the fighter's actions while it stands, walks, crouches and jumps, and
// while it takes or guards (standing and crouching) the opponent's ground normals; and those of
// them out of which B and C would start the burst.
struct OtherBursts {
    std::set<int32_t> seen;
    std::set<int32_t> bursts;
};
OtherBursts BurstsOutsideMoves();

struct BurstTraits {
    bool started = false;
    int gaugeSpent = 0;
    int gaugeLockFrames = 0;  // after it, frames in which the gauge fills no more
    int forward = 0;          // pixels it carried the fighter forward, and higher, within a
    int rise = 0;             // second, beyond where the move itself would have
    bool hits = false;
    int invulnerable = 0;  // frames from its start no strike could land
    int freeAfter = -1;    // frames from its start until a normal attack could start
};
// Plays the chance found and presses B and C in it: what the burst does.
BurstTraits WatchBurst(const Probe& probe, int32_t action, const BurstChance& chance);
// What the fighter does once the burst has cut the move short, in a few words ("jumps forward").
std::string DescribeBurst(const BurstTraits& traits, bool air);

}  // namespace sim
