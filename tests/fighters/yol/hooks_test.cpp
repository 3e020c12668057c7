// Yol's hook group keeps its contract: what it rejects fails FatalCheck, what it runs passes.
#include <gtest/gtest.h>

#include "fighters/yol/yol_test.h"
#include "support/hook_contract.h"

namespace yoltest {
namespace {

using enum hookcontract::Hook;
using hookcontract::HookContractTest;

const hookcontract::Case CASES[] = {
    {EVENT, 10, true},
    {EVENT, 11, false},
    {EVENT, 12, false},
    {EVENT, 38, false},
    {EVENT, 39, false},
    {EVENT, 40, true},
    {EVENT, 41, false},
    {EVENT, 42, true},
    {EVENT, 51, false},
    {EVENT, 52, true},
    {START, 0, true},
    {START, 24, false},
    {START, 26, false},
    {START, 27, true},
    {START, 32, true},
    {START, 85, true},
    {START, 89, false},
    {START, 94, true},
    {START, 96, true},
    {START, 115, false},
    {START, 118, true},
    {START, 120, true},
    // against hox and bex, yol also takes its air dash's fall and its dive as B
    {VALID, 18, false},
    {VALID, 26, false},
    {VALID, 57, true},
    {VALID, 84, false},
    {VALID, 89, true},
    {VALID, 90, false},
    {VALID, 118, false},
    {RUN, 0, true},
    {RUN, 26, false},
    {RUN, 27, true},
    {RUN, 41, true},
    {RUN, 73, false},
    {RUN, 85, true},
    {RUN, 89, false},
    {RUN, 91, true},
    {RUN, 92, true},
    {RUN, 94, true},
    {RUN, 96, true},
    {RUN, 107, false},
    {RUN, 117, false},
    {RUN, 119, false},
    {RUN, 120, true},
    {COMMAND, -1, true},
    {COMMAND, 10, false},
    {COMMAND, 11, false},
    {COMMAND, 21, true},
    {COMMAND, 20, false, ACT_THROWN},
    {COMMAND, 20, true, ACT_GUARD_AIR_STUN},
};

INSTANTIATE_TEST_SUITE_P(Yol, HookContractTest, hookcontract::Rows(ROSTER_YOL, CASES),
                         hookcontract::RowName{});

}  // namespace
}  // namespace yoltest
