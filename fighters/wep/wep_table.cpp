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

constexpr FrameScript SCRIPTS[] = {
    INTRO.Script(),   WIN.Script(),      STAND_A.Script(),   STAND_B.Script(),
    STAND_C.Script(), CROUCH_A.Script(), CROUCH_B.Script(),  CROUCH_C.Script(),
    AIR_A.Script(),   AIR_B.Script(),    AIR_C.Script(),     DASH_A.Script(),
    DASH_B.Script(),  DASH_C.Script(),   FORWARD_A.Script(), FORWARD_C.Script(),
};
enum Script { INTRO_SCRIPT, WIN_SCRIPT, SA, SB, SC, CA, CB, CC, AA, AB, AC, DA, DB, DC, FA, FC };

constexpr std::array<NormalMove, ZOR_WEP_NORMAL_COUNT> NORMALS = ZorWepNormalRows(
    {&SCRIPTS[SA], &SCRIPTS[SB], &SCRIPTS[SC], &SCRIPTS[CA], &SCRIPTS[CB], &SCRIPTS[CC], &SCRIPTS[AA],
     &SCRIPTS[AB], &SCRIPTS[AC], &SCRIPTS[DA], &SCRIPTS[DB], &SCRIPTS[DC], &SCRIPTS[FA], &SCRIPTS[FC]},
    true);

}  // namespace

const ZorWepTable WEP_TABLE = {
    .intro = &SCRIPTS[INTRO_SCRIPT],
    .introMirror = nullptr,
    .voiced = false,
    .jumps = {{0, -203, 8}, {36, -203, 8}, {-36, -203, 8}, {0, 0, 8}, {0, 0, 8}},
    .dashSpeed = 182,
    .dashStopFrames = 2,
    .dashStopClosedFrames = 1,
    .airDashes = {{251, 7}, {-151, 7}},
    .airDashTrail = false,
    .winPerfect = &SCRIPTS[WIN_SCRIPT],
    .win = &SCRIPTS[WIN_SCRIPT],
    .defence = &WEP_DEFENCE,
    .reactions = &WEP_REACTIONS,
    .normals = NORMALS,
    .specials = &WEP_SPECIALS,
};
