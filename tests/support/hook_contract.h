// Calls one hook of a fighter's hook group through the engine's dispatch, on bare records
// (harness::ResetRecords), for the contract tests: which ids a group rejects with FatalCheck.
#pragma once

#include <cstdint>

#include "battle/battle_record.h"

namespace hookcontract {

enum Hook { EVENT, START, VALID, RUN, OBJECT, COMMAND };

struct Outcome {
    bool fatal;             // FatalCheck fired
    int32_t proposalFlags;  // what a command hook proposed (0: nothing)
};

// Side 1 plays `character` with `current` running; the hook is called with `id` (an event with a
// knock-back of 400 written).
Outcome Call(int32_t character, Hook hook, int32_t id, int32_t current = ACT_STAND);

// One row of a fighter's contract table.
struct Case {
    Hook hook;
    int32_t id;
    bool fails;
    int32_t current = ACT_STAND;  // the action running when the hook is called
};

// Expects the row's outcome: FatalCheck exactly when it fails, and no proposal.
void Expect(int32_t character, const Case& c);

// Expects the start hook to set the variants every hook group shares (jumps, air dashes, air
// recoveries and the launch rows).
void ExpectSharedStartVariants(int32_t character);

}  // namespace hookcontract
