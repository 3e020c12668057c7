// Wep's table: its intro and win pose, its higher and faster flights, its faster dash with the
// short stop, and its normals' shorter frame scripts (over the pictures zor's art holds alike).
#include "fighters/wep/wep.h"
#include "fighters/zor_wep/zor_wep_normals.h"

namespace {

constexpr TimedSteps<10> INTRO({50, 5, 5, 5, 5, 5, 5, 5, 105, 5}, ZW_INTRO);
constexpr TimedSteps<2> WIN({10, HOLD_STEP}, {ZW_WIN[0], ZW_WIN[1]});

constexpr TimedSteps<3> STAND_A({3, 5, 4}, ZW_STAND_A);
constexpr TimedSteps<7> STAND_B({2, 4, 1, 2, 2, 13, 5}, ZW_STAND_B);
constexpr TimedSteps<9> STAND_C({3, 3, 3, 1, 2, 2, 2, 16, 5}, ZW_STAND_C);
constexpr TimedSteps<3> CROUCH_A({3, 5, 4}, ZW_CROUCH_A);
constexpr TimedSteps<8> CROUCH_B({2, 4, 1, 1, 2, 2, 16, 5}, ZW_CROUCH_B);
constexpr TimedSteps<11> CROUCH_C({3, 3, 3, 10, 2, 2, 2, 2, 2, 15, 5}, ZW_CROUCH_C);
constexpr TimedSteps<4> AIR_A({2, 1, 5, 4}, ZW_AIR_A);
constexpr TimedSteps<9> AIR_B({2, 3, 1, 2, 2, 2, 5, 10, 5}, ZW_AIR_B);
constexpr TimedSteps<9> AIR_C({2, 3, 3, 3, 3, 3, 3, 14, 5}, ZW_AIR_C);
constexpr TimedSteps<5> DASH_A({3, 3, 5, 5, 5}, ZW_DASH_A);
constexpr TimedSteps<14> DASH_B({1, 2, 2, 1, 2, 2, 4, 6, 1, 2, 2, 5, 12, 5}, ZW_DASH_B);
constexpr TimedSteps<10> DASH_C({5, 5, 5, 3, 3, 3, 3, 5, 8, 2}, ZW_DASH_C);
constexpr TimedSteps<6> FORWARD_A({3, 3, 3, 3, 15, 5}, ZW_FORWARD_A);
constexpr TimedSteps<9> FORWARD_C({6, 6, 6, 2, 2, 2, 15, 5, 5}, ZW_FORWARD_C);

constexpr std::array<NormalMove, ZOR_WEP_NORMAL_COUNT> NORMALS = ZorWepNormalRows(
    {
        .standA = &SCRIPT_OF<STAND_A>,
        .standB = &SCRIPT_OF<STAND_B>,
        .standC = &SCRIPT_OF<STAND_C>,
        .crouchA = &SCRIPT_OF<CROUCH_A>,
        .crouchB = &SCRIPT_OF<CROUCH_B>,
        .crouchC = &SCRIPT_OF<CROUCH_C>,
        .airA = &SCRIPT_OF<AIR_A>,
        .airB = &SCRIPT_OF<AIR_B>,
        .airC = &SCRIPT_OF<AIR_C>,
        .dashA = &SCRIPT_OF<DASH_A>,
        .dashB = &SCRIPT_OF<DASH_B>,
        .dashC = &SCRIPT_OF<DASH_C>,
        .forwardA = &SCRIPT_OF<FORWARD_A>,
        .forwardC = &SCRIPT_OF<FORWARD_C>,
    },
    NormalsOf::WEP);

}  // namespace

const ZorWepTable WEP_TABLE = {
    .intro = &SCRIPT_OF<INTRO>,
    .introMirror = nullptr,
    .voiced = false,
    .jumps = {{0, -203, 8}, {36, -203, 8}, {-36, -203, 8}, {0, 0, 8}, {0, 0, 8}},
    .dashSpeed = 182,
    .dashStopFrames = 2,
    .dashStopClosedFrames = 1,
    .airDashes = {{251, 7}, {-151, 7}},
    .airDashTrail = false,
    .winPerfect = &SCRIPT_OF<WIN>,
    .win = &SCRIPT_OF<WIN>,
    .defence = &WEP_DEFENCE,
    .reactions = &WEP_REACTIONS,
    .normals = NORMALS,
    .specials = &WEP_SPECIALS,
};
