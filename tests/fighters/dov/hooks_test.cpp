// Dov's hook group keeps its contract: what it rejects fails FatalCheck, what it runs passes.
#include <gtest/gtest.h>

#include "support/hook_contract.h"

namespace {

using enum hookcontract::Hook;
using hookcontract::HookContractTest;

// Each row gives a hook kind, an index and whether dov's hook group accepts it. The optional
// fourth field sets the action the fighter is in, so COMMAND 20 is rejected in a standing guard
// stun, while thrown or while recovering from a launch, and accepted from ACT_STAND.
const hookcontract::Case CASES[] = {
    {EVENT, 12, true},
    {EVENT, 13, false},
    {EVENT, 38, false},
    {EVENT, 39, false},
    {EVENT, 40, true},
    {EVENT, 41, false},
    {EVENT, 48, true},
    {EVENT, 52, true},
    {START, 0, true},
    {START, 11, false},
    {START, 27, true},
    {START, 32, true},
    {START, 33, false},
    {START, 85, true},
    {START, 94, true},
    {START, 96, true},
    {START, 97, false},
    {START, 118, true},
    {START, 119, false},
    {START, 120, true},
    {VALID, 18, false},
    {VALID, 26, false},
    {VALID, 48, false},
    {VALID, 54, true},
    {VALID, 57, false},
    {VALID, 67, true},
    {VALID, 89, false},
    {VALID, 90, true},
    {VALID, 118, false},
    {VALID, 2, true},
    {RUN, 0, true},
    {RUN, 26, false},
    {RUN, 27, true},
    {RUN, 45, true},
    {RUN, 73, false},
    {RUN, 85, true},
    {RUN, 90, true},
    {RUN, 92, true},
    {RUN, 94, true},
    {RUN, 96, true},
    {RUN, 120, true},
    {OBJECT, 17, false},
    {OBJECT, 18, true},
    {OBJECT, 16, true},
    {COMMAND, 9, false},
    {COMMAND, 10, false},
    {COMMAND, 11, false},
    {COMMAND, 21, true},
    {COMMAND, -1, true},
    {EVENT, 45, false},
    {EVENT, 47, false},
    {EVENT, 50, false},
    {EVENT, 51, false},
    {EVENT, 44, true},
    {RUN, 46, false},
    {RUN, 48, false},
    {RUN, 95, false},
    {RUN, 111, false},
    {RUN, 113, false},
    {RUN, 112, true},
    {COMMAND, 20, false, ACT_GUARD_STAND_STUN},
    {COMMAND, 20, false, ACT_THROWN},
    {COMMAND, 20, false, ACT_LAUNCHED_RECOVER_UP},
    {COMMAND, 20, true, ACT_STAND},
};

// Each row of CASES becomes its own instance of HookContractTest for ROSTER_DOV, named by RowName.
INSTANTIATE_TEST_SUITE_P(Dov, HookContractTest, hookcontract::Rows(ROSTER_DOV, CASES),
                         hookcontract::RowName{});

}  // namespace
