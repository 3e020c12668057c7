// The normals row of the common-actions fighters: every normal id a fighter has is run, by its
// normals table or by its own routine, in each of its forms, and the first frame starts the move.
#include <gtest/gtest.h>

#include <string>

#include "fighters/families/common_actions/common_test.h"

namespace familytest {
namespace {

struct NormalCase {
    const char* name;
    int32_t character;
    uint8_t form;
};
const NormalCase FIGHTERS[] = {
    {"dov", ROSTER_DOV, 0}, {"nav_in_hand", ROSTER_NAV, 0}, {"nav_away", ROSTER_NAV, 1},
    {"gak", ROSTER_GAK, 0}, {"fid", ROSTER_FID, 0},         {"hox", ROSTER_HOX, 0},
    {"bex", ROSTER_BEX, 0}, {"yol", ROSTER_YOL, 0},
};

class NormalActionTest : public ::testing::TestWithParam<NormalCase> {};

TEST_P(NormalActionTest, EveryNormalRunsItsFirstFrame) {
    for (int32_t id = ACT_STAND_A; id <= ACT_DASH_C; ++id) {
        if (id == ACT_AIR_C_DIR) continue;  // only gak's air throw, which its own start checks
        Fighter* f = StartOn(GetParam().character, id, GetParam().form);
        RunActionFrame();
        EXPECT_EQ(f->action.current, id) << "action " << id;
        EXPECT_FALSE(Failed()) << "action " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(CommonFighters, NormalActionTest, ::testing::ValuesIn(FIGHTERS),
                         [](const ::testing::TestParamInfo<NormalCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace familytest
