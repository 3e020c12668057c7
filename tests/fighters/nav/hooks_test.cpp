// Nav's hook group keeps its contract: what it rejects fails FatalCheck, what it runs passes.
#include <gtest/gtest.h>

#include "fighters/nav/nav_test.h"
#include "support/hook_contract.h"

namespace navtest {
namespace {

using enum hookcontract::Hook;
using hookcontract::HookContractTest;

const hookcontract::Case CASES[] = {
    {EVENT, 12, true},
    {EVENT, 13, false},
    {EVENT, 38, false},
    {EVENT, 39, false},
    {EVENT, 40, true},
    {EVENT, 41, false},
    {EVENT, 44, true},  // the grabs connect only with the item away
    {EVENT, 45, true},
    {EVENT, 50, true},
    {EVENT, 51, true},  // as 44
    {EVENT, 52, true},
    {START, 0, true},
    {START, 11, false},
    {START, 27, true},
    {START, 33, false},
    {START, 85, true},
    {START, 94, true},
    {START, 96, true},
    {START, 97, false},
    {START, 118, true},
    {START, 119, false},
    {START, 120, true},
    {VALID, 26, false},
    {VALID, 27, true},
    {VALID, 48, false},
    {VALID, 54, true},
    {VALID, 89, false},
    {VALID, 118, false},
    {RUN, 0, true},
    {RUN, 24, false},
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
    {OBJECT, 33, true},
    {OBJECT, 34, true},  // a thrown item flies only with the item away
    {OBJECT, 39, false},
    {OBJECT, 42, false},
    {OBJECT, 43, true},
    {COMMAND, 9, false},
    {COMMAND, 10, false},
    {COMMAND, 11, false},
    {COMMAND, 21, true},
    {COMMAND, -1, true},
    {COMMAND, 20, false, ACT_GUARD_STAND_STUN},
    {COMMAND, 20, false, ACT_THROWN},
    {COMMAND, 20, true, ACT_STAND},
};

INSTANTIATE_TEST_SUITE_P(Nav, HookContractTest, hookcontract::Rows(ROSTER_NAV, CASES),
                         hookcontract::RowName{});

}  // namespace
}  // namespace navtest
