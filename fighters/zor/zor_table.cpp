// Zor's table: its intros and win poses, its flights, its dash and its normals' frame scripts
// (durations in frames over the pictures both fighters' art holds alike).
#include "fighters/zor/zor.h"
#include "fighters/zor_wep/zor_wep_normals.h"

namespace {

constexpr TimedSteps<9> INTRO_MIRROR({150, 5, 5, 5, 5, 5, 5, 5, 5},
                                     {ZW_INTRO[0], ZW_INTRO[1], ZW_INTRO[2], ZW_INTRO[3], ZW_INTRO[4],
                                      ZW_INTRO[5], ZW_INTRO[6], ZW_INTRO[7], ZW_INTRO[8]});
constexpr TimedSteps<3> INTRO({170, 10, 10}, {ZW_INTRO[0], ZW_INTRO[1], ZW_INTRO[2]});
constexpr TimedSteps<10> WIN_PERFECT({5, 5, 20, 8, 8, 8, 8, 8, 8, HOLD_STEP}, ZW_WIN_PERFECT);
constexpr TimedSteps<3> WIN({10, 10, HOLD_STEP}, ZW_WIN);

constexpr TimedSteps<3> STAND_A({4, 5, 5}, ZW_STAND_A);
constexpr TimedSteps<7> STAND_B({2, 5, 1, 2, 2, 18, 5}, ZW_STAND_B);
constexpr TimedSteps<9> STAND_C({3, 3, 3, 1, 2, 2, 2, 31, 5}, ZW_STAND_C);
constexpr TimedSteps<3> CROUCH_A({5, 5, 6}, ZW_CROUCH_A);
constexpr TimedSteps<8> CROUCH_B({2, 6, 1, 1, 2, 2, 21, 5}, ZW_CROUCH_B);
constexpr TimedSteps<11> CROUCH_C({5, 3, 3, 10, 2, 2, 2, 2, 2, 30, 5}, ZW_CROUCH_C);
constexpr TimedSteps<4> AIR_A({4, 1, 5, 6}, ZW_AIR_A);
constexpr TimedSteps<9> AIR_B({2, 5, 1, 2, 2, 2, 5, 15, 5}, ZW_AIR_B);
constexpr TimedSteps<9> AIR_C({2, 5, 5, 3, 3, 3, 3, 24, 5}, ZW_AIR_C);
constexpr TimedSteps<5> DASH_A({15, 3, 5, 4, 5}, ZW_DASH_A);
constexpr TimedSteps<14> DASH_B({6, 6, 6, 1, 2, 2, 4, 6, 1, 2, 2, 5, 12, 5}, ZW_DASH_B);
constexpr TimedSteps<10> DASH_C({5, 5, 5, 3, 3, 3, 3, 5, 8, 10}, ZW_DASH_C);
constexpr TimedSteps<6> FORWARD_A({3, 3, 3, 3, 20, 5}, ZW_FORWARD_A);
constexpr TimedSteps<9> FORWARD_C({6, 8, 8, 2, 2, 2, 20, 5, 5}, ZW_FORWARD_C);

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
    NormalsOf::ZOR);

}  // namespace

const ZorWepTable ZOR_TABLE = {
    .intro = &SCRIPT_OF<INTRO>,
    .introMirror = &SCRIPT_OF<INTRO_MIRROR>,
    .voiced = true,
    .jumps = {{0, -173, 7}, {36, -173, 7}, {-36, -173, 7}, {0, 0, 7}, {0, 0, 7}},
    .dashSpeed = 116,
    .dashStopFrames = 12,
    .dashStopClosedFrames = 4,
    .airDashes = {{201, 7}, {-121, 7}},
    .airDashTrail = true,
    .winPerfect = &SCRIPT_OF<WIN_PERFECT>,
    .win = &SCRIPT_OF<WIN>,
    .defence = &ZOR_DEFENCE,
    .reactions = &ZOR_REACTIONS,
    .normals = NORMALS,
    .specials = &ZOR_SPECIALS,
};
