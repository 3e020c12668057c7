// Every fighter's hook group keeps its contract: what it rejects fails FatalCheck, what it runs
// passes. Each fighter's hooks_test.cpp holds its table and instantiates HookContractTest on it.
#include "support/hook_contract.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using hookcontract::HookContractTest;

TEST_P(HookContractTest, FailsExactlyWhereTheTableSays) {
    hookcontract::Expect(GetParam().character, GetParam().c);
}

// The common-actions fighters' start hooks give the variants every hook group shares.
class SharedStartVariantsTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(SharedStartVariantsTest, StartHookGivesTheSharedVariants) {
    hookcontract::ExpectSharedStartVariants(GetParam());
}

std::string CodeOf(const ::testing::TestParamInfo<int32_t>& info) {
    static const char* const CODES[] = {"dov", "nav", "gak", "fid", "hox", "bex", "yol"};
    return CODES[info.index];
}

INSTANTIATE_TEST_SUITE_P(CommonActions, SharedStartVariantsTest,
                         ::testing::Values(ROSTER_DOV, ROSTER_NAV, ROSTER_GAK, ROSTER_FID, ROSTER_HOX,
                                           ROSTER_BEX, ROSTER_YOL),
                         CodeOf);

}  // namespace
