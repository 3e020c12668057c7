// Fid's hook group keeps its contract: what it rejects fails FatalCheck, what it runs passes.
#include <gtest/gtest.h>

#include "support/hook_contract.h"

namespace {

using enum hookcontract::Hook;
using hookcontract::HookContractTest;

// Each row names a hook kind, the event, action, object or command number it is called with, and
// whether fid's group runs it (true) or rejects it through FatalCheck (false); many rows sit on
// either side of a range edge, such as START 32 run and 33 rejected, or START 118 run, 119
// rejected and 120 run, so a shifted boundary flips a row.
const hookcontract::Case CASES[] = {
    {EVENT, 7, true},     {EVENT, 8, false},    {EVENT, 10, false},
    {EVENT, 11, true},    {EVENT, 12, true},    {EVENT, 13, false},
    {EVENT, 39, false},   {EVENT, 40, true},  // fid has no air throw
    {EVENT, 41, false},   {EVENT, 42, true},    {START, 0, true},
    {START, 1, false},    {START, 27, true},    {START, 32, true},
    {START, 33, false},   {START, 85, true},    {START, 94, true},
    {START, 95, false},   {START, 96, true},    {START, 113, false},
    {START, 114, true},   {START, 118, true},   {START, 119, false},
    {START, 120, true},   {VALID, 2, true},     {VALID, 18, false},
    {VALID, 40, false},   {VALID, 66, false},   {VALID, 82, false},
    {VALID, 85, true},    {VALID, 89, true},    {VALID, 90, false},
    {VALID, 91, false},   {VALID, 92, true},    {VALID, 118, false},
    {RUN, 0, true},       {RUN, 24, false},     {RUN, 26, false},
    {RUN, 27, true},      {RUN, 35, true},      {RUN, 42, true},
    {RUN, 51, true},      {RUN, 52, false},     {RUN, 73, false},
    {RUN, 85, true},      {RUN, 89, false},     {RUN, 92, true},
    {RUN, 94, true},      {RUN, 95, false},     {RUN, 96, true},
    {RUN, 114, true},     {RUN, 117, false},    {RUN, 119, false},
    {RUN, 120, true},     {OBJECT, 0, true},    {OBJECT, 130, true},
    {OBJECT, 131, false}, {OBJECT, 144, false}, {OBJECT, 145, true},
    {COMMAND, 11, false},  // slot 11 never proposes
    {COMMAND, 21, true},  {COMMAND, -1, true},
};

// Rows binds each case to fid's roster id for the shared HookContractTest, and RowName names every
// instance after its row.
INSTANTIATE_TEST_SUITE_P(Fid, HookContractTest, hookcontract::Rows(ROSTER_FID, CASES),
                         hookcontract::RowName{});

}  // namespace
