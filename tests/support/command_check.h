// A fighter's command checks on bare records: one row type for a situation of side 1 and what
// the check of one slot proposes for it, and one runner, so a fighter's test keeps its table only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "support/fighter_rig.h"

namespace rig {

struct CheckCase {
    const char* name;
    int32_t slot;
    int32_t current = ACT_STAND;
    std::vector<int> held = {};
    std::vector<int> pressed = {};
    std::vector<int32_t> ready = {};  // command rows recognised this frame
    int16_t y = STAGE_FLOOR;
    std::optional<bool> airborne = {};                  // unset: airborne when off the floor line
    std::optional<std::array<uint8_t, 4>> stocks = {};  // unset: as the reset (or the test) left them
    uint16_t gauge = 0;
    bool threatened = false;  // the opponent declares an attack
    uint16_t roundEndClock = 0xFFFF;
    int8_t facing = 1;
    int32_t variant = 0;
    std::vector<std::pair<int, uint8_t>> charVars = {};  // the fighter's own bytes: index, value
    int32_t actionA = 0;
    int32_t actionB = 0;
    int32_t flags = 0;
    std::vector<int32_t> consumed = {};  // the ready rows the check resets; the others stay ready
};

// A slot's check as the command walk calls it.
using CheckFn = void (*)(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);

// After a check ran: no failed internal check, the proposal is `actionA`, `actionB`, `flags`,
// and of the `ready` rows exactly the `consumed` ones were reset.
void ExpectProposal(const Fighter* f, const CommandProposal& proposal, int32_t actionA, int32_t actionB,
                    int32_t flags, const std::vector<int32_t>& ready, const std::vector<int32_t>& consumed);

// Both sides `character` on bare records, side 1 in the case's situation (after `arrange`, for
// what only that fighter has), then its check of the case's slot: the proposal, the rows it
// reset and no failed internal check are as the case says.
void ExpectCheck(int32_t character, CheckFn check, const CheckCase& c,
                 const std::function<void(Fighter*)>& arrange = {});

}  // namespace rig
