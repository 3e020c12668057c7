// The full circle from a keyboard, as the README teaches it: end on up with the button, at most
// four frames a direction, or leave out the corners. Up starts a jump at once, and only a grab
// within the jump's first frames replaces it.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fighters/jem/jem_test.h"

#ifndef QUELVAR_SOURCE_DIR
#define QUELVAR_SOURCE_DIR "."
#endif

namespace jemtest {
namespace {

struct CircleCase {
    const char* name;
    const char* motion;  // number-pad digits for a fighter facing right; A comes with the last
    int framesPerDirection;
    bool grabs;
};

using rig::PrintTo;

const CircleCase CIRCLES[] = {
    {"from forward, 1 frame a direction", "6321478", 1, true},
    {"from forward, 2 frames a direction", "6321478", 2, true},
    {"from forward, 3 frames a direction", "6321478", 3, true},
    {"from forward, 4 frames a direction", "6321478", 4, true},
    {"from forward, 5 frames a direction", "6321478", 5, false},
    {"from back, 1 frame a direction", "4123698", 1, true},
    {"from back, 4 frames a direction", "4123698", 4, true},
    {"no corners, 10 frames a direction", "6248", 10, true},
    {"no corners, 11 frames a direction", "6248", 11, false},
    {"starting on up", "8963214", 2, false},
};

// The keys of a number-pad direction for a fighter facing right.
std::vector<int> KeysOf(char digit) {
    const int d = digit - '1';
    std::vector<int> keys;
    if (d / 3 == 0) keys.push_back(KEY_DOWN);
    if (d / 3 == 2) keys.push_back(KEY_UP);
    if (d % 3 == 0) keys.push_back(KEY_LEFT);
    if (d % 3 == 2) keys.push_back(KEY_RIGHT);
    return keys;
}

int PadBitsOf(const std::vector<int>& keys) {
    int bits = 0;
    for (int key : keys) bits |= static_cast<int>(g_game.settings.pads[0].keyMask[key]);
    return bits;
}

class JemFullCircleTest : public JemMatch, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(JemFullCircleTest, GrabsOnlyWhenTheButtonBeatsTheJump) {
    const CircleCase& c = GetParam();
    Place(0, 6000);
    Place(1, 9000);
    bool grabbed = false;
    const std::string motion = c.motion;
    for (size_t i = 0; i < motion.size(); ++i) {
        for (int frame = 0; frame < c.framesPerDirection; ++frame) {
            std::vector<int> keys = KeysOf(motion[i]);
            if (i + 1 == motion.size() && frame == 0) keys.push_back(KEY_A);
            harness::SetPad(0, PadBitsOf(keys));
            harness::RunFrames(1);
            grabbed = grabbed || P1().action.current == ACT_SPECIAL3_LIGHT;
        }
    }
    harness::SetPad(0, 0);
    harness::RunFrames(2);
    grabbed = grabbed || P1().action.current == ACT_SPECIAL3_LIGHT;
    EXPECT_EQ(grabbed, c.grabs);
}

INSTANTIATE_TEST_SUITE_P(Jem, JemFullCircleTest, ::testing::ValuesIn(CIRCLES), rig::CaseName{});

// The README's advice is the one checked above.
TEST(JemFullCircleAdviceTest, ReadmeGivesTheCheckedMotionsAndPace) {
    std::ifstream file(std::string(QUELVAR_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    for (const char* advice : {"6321478", "4123698", "6248", "one to four frames", "ten frames"}) {
        EXPECT_NE(text.str().find(advice), std::string::npos) << advice;
    }
}

}  // namespace
}  // namespace jemtest
