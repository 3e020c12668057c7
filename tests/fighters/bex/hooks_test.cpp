// Bex's hook group keeps its contract: what it rejects fails FatalCheck, what it runs passes.
#include <gtest/gtest.h>

#include "fighters/bex/bex_test.h"
#include "support/hook_contract.h"

namespace bextest {
namespace {

using enum hookcontract::Hook;
using hookcontract::HookContractTest;

// Each row names a hook kind, the number given to that hook, and whether bex's group is expected
// to run it (true, passing) or reject it (false, so FatalCheck fails). Numbers are listed one by
// one, not as ranges, so a neighbour such as START 118 (run) next to 117 and 119 (rejected) is
// checked on its own. The four COMMAND 20 rows add an action: the same number is rejected with the
// three ground or thrown actions but run with ACT_GUARD_AIR_STUN.
const hookcontract::Case CASES[] = {
    {EVENT, 10, true},
    {EVENT, 11, false},
    {EVENT, 12, false},
    {EVENT, 15, false},
    {EVENT, 38, false},
    {EVENT, 39, false},
    {EVENT, 40, true},
    {EVENT, 41, false},
    {EVENT, 42, true},
    {EVENT, 51, true},
    {EVENT, 52, true},
    {START, 0, true},
    {START, 11, false},
    {START, 26, false},
    {START, 27, true},
    {START, 32, true},
    {START, 33, false},
    {START, 42, false},
    {START, 85, true},
    {START, 94, true},
    {START, 96, true},
    {START, 114, true},
    {START, 117, false},
    {START, 118, true},
    {START, 119, false},
    {START, 120, true},
    {VALID, 17, true},
    {VALID, 18, false},
    {VALID, 19, false},
    {VALID, 43, true},
    {VALID, 53, false},
    {VALID, 54, true},
    {VALID, 56, false},
    {VALID, 57, true},
    {VALID, 59, true},
    {VALID, 66, false},
    {VALID, 85, true},
    {VALID, 118, false},
    {RUN, 0, true},
    {RUN, 24, false},
    {RUN, 26, false},
    {RUN, 27, true},
    {RUN, 41, true},
    {RUN, 43, false},
    {RUN, 46, true},
    {RUN, 73, false},
    {RUN, 85, true},
    {RUN, 89, true},
    {RUN, 92, true},
    {RUN, 94, true},
    {RUN, 96, true},
    {RUN, 120, true},
    {OBJECT, 0, true},
    {OBJECT, 121, true},
    {OBJECT, 122, false},
    {OBJECT, 127, false},
    {OBJECT, 130, false},
    {OBJECT, 131, true},
    {COMMAND, 8, false},
    {COMMAND, 9, false},
    {COMMAND, 10, false},
    {COMMAND, 11, false},
    {COMMAND, 21, true},
    {COMMAND, -1, true},
    {COMMAND, 20, false, ACT_GUARD_STAND_STUN},
    {COMMAND, 20, false, ACT_THROWN},
    {COMMAND, 20, false, ACT_LAUNCHED_RECOVER_BACK},
    {COMMAND, 20, true, ACT_GUARD_AIR_STUN},
};

// Rows pairs every table row with ROSTER_BEX, so each becomes one case of the shared
// HookContractTest, named through RowName.
INSTANTIATE_TEST_SUITE_P(Bex, HookContractTest, hookcontract::Rows(ROSTER_BEX, CASES),
                         hookcontract::RowName{});

}  // namespace
}  // namespace bextest
