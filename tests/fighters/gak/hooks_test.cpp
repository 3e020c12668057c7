// Gak's hook group keeps its contract: what it rejects fails FatalCheck, what it runs passes.
#include <gtest/gtest.h>

#include "support/hook_contract.h"

namespace {

using enum hookcontract::Hook;
using hookcontract::HookContractTest;

// Each row names a hook, the value handed to it and the flag its outcome is checked against by
// FailsExactlyWhereTheTableSays; the COMMAND rows for 20 add the fighter's current action, so one
// value is checked under several actions (here only ACT_STAND differs in its flag).
const hookcontract::Case CASES[] = {
    {EVENT, 7, true},
    {EVENT, 8, false},
    {EVENT, 10, false},
    {EVENT, 11, true},
    {EVENT, 12, true},
    {EVENT, 13, false},
    {EVENT, 41, false},
    {EVENT, 42, true},
    {START, 0, true},
    {START, 1, false},
    {START, 26, false},
    {START, 27, true},
    {START, 32, true},
    {START, 33, false},
    {START, 85, true},
    {START, 94, true},
    {START, 95, false},
    {START, 96, true},
    {START, 97, false},
    {START, 114, true},
    {START, 118, true},
    {START, 119, false},
    {START, 120, true},
    {VALID, 2, true},
    {VALID, 18, false},
    {VALID, 37, false},
    {VALID, 66, false},
    {VALID, 84, false},
    {VALID, 85, false},
    {VALID, 86, true},
    {VALID, 118, false},
    {RUN, 0, true},
    {RUN, 26, false},
    {RUN, 27, true},
    {RUN, 35, true},
    {RUN, 73, false},
    {RUN, 42, true},
    {RUN, 51, true},
    {RUN, 52, false},
    {RUN, 89, true},
    {RUN, 92, true},
    {RUN, 94, false},
    {RUN, 95, false},
    {RUN, 96, true},
    {RUN, 114, true},
    {RUN, 119, false},
    {RUN, 120, true},
    {OBJECT, 61, true},
    {OBJECT, 81, true},
    {COMMAND, 8, false},
    {COMMAND, 11, false},
    {COMMAND, 21, true},
    {COMMAND, -1, true},
    {COMMAND, 20, false, ACT_GUARD_STAND_STUN},
    {COMMAND, 20, false, ACT_GUARD_AIR_STUN},
    {COMMAND, 20, false, ACT_THROWN},
    {COMMAND, 20, false, ACT_LAUNCHED_RECOVER_UP},
    {COMMAND, 20, true, ACT_STAND},
};

// Rows pairs ROSTER_GAK with every row of CASES, and the Gak prefix with RowName names each test;
// the test body shared by every fighter is FailsExactlyWhereTheTableSays, which hands the row's
// character and case to hookcontract::Expect.
INSTANTIATE_TEST_SUITE_P(Gak, HookContractTest, hookcontract::Rows(ROSTER_GAK, CASES),
                         hookcontract::RowName{});

}  // namespace
