// Calls one hook of a fighter's hook group through the engine's dispatch, on bare records
// (harness::ResetRecords), for the contract tests: which ids a group rejects with FatalCheck.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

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

// A fighter's contract rows, one test each, named by what the row checks (`start_118_fails`,
// `command_20_passes_in_45`). Each fighter's test instantiates HookContractTest over its table:
//   INSTANTIATE_TEST_SUITE_P(Bex, HookContractTest, hookcontract::Rows(ROSTER_BEX, CASES),
//   hookcontract::RowName{});
struct Row {
    int32_t character;
    Case c;
};
::testing::internal::ParamGenerator<Row> Rows(int32_t character, std::span<const Case> cases);
std::string Name(const Row& row);
struct RowName {
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const { return Name(info.param); }
};
inline void PrintTo(const Row& row, std::ostream* os) {
    *os << Name(row);
}
class HookContractTest : public ::testing::TestWithParam<Row> {};

// Expects the start hook to set the variants every hook group shares (jumps, air dashes, air
// recoveries and the launch rows).
void ExpectSharedStartVariants(int32_t character);

}  // namespace hookcontract
