// Pim's movement and system actions: intro, standing, turning, walking, crouching, jumping, the
// air state and landing, the run and its stop, the back hop, the bursts, the D special and the
// win pose.
#include "fighters/pim/pim.h"

namespace {

constexpr int32_t PRIORITY = 3;
constexpr int16_t WALK_FORWARD_SPEED = 54;
constexpr int16_t WALK_BACK_SPEED = -44;
// Frames of the turns and stand-up, the jump's start and the landing.
enum ShortActionFrames : int32_t { TURN_FRAMES = 5, JUMP_START_FRAMES = 2, LAND_FRAMES = 5 };

// The run: a slide renewed every frame, dust behind pim every 8 frames, and its 8-frame stop.
struct RunValues {
    int16_t speed;
    int16_t slidePercent;
    int32_t dustEvery;
    int16_t dustBehind;
    int32_t stopFrames;
};
constexpr RunValues RUN = {
    .speed = 169, .slidePercent = 90, .dustEvery = 8, .dustBehind = 640, .stopFrames = 8};

constexpr uint16_t BURST_COST = 1000;
constexpr uint16_t BURST_GAUGE_LOCK = 240;

// The D special heals 25 a frame on steps 1-18 and takes D again on ticks 5-9 of its step 0; its
// follow-up ends on tick 14.
struct DSpecialValues {
    uint16_t healPerFrame;
    int32_t healFirstStep;
    int32_t healLastStep;
    int32_t followFirstTick;
    int32_t followLastTick;
    int32_t followEndTick;
};
constexpr DSpecialValues D_SPECIAL = {.healPerFrame = 25,
                                      .healFirstStep = 1,
                                      .healLastStep = 18,
                                      .followFirstTick = 5,
                                      .followLastTick = 9,
                                      .followEndTick = 14};
constexpr uint16_t WIN_LOW_LIFE = 2500;

struct Defence {
    uint16_t strike;
    uint16_t throwInvuln;
    uint16_t airThrow;
    uint8_t tap;
};
constexpr Defence FREE_STANDING = {0, 0, 1, 1};  // tap defence may answer a window
constexpr Defence FREE_NO_TAP = {0, 0, 1, 0};
constexpr Defence LEAVING_GROUND = {0, 1, 0, 0};
constexpr Defence INVULNERABLE = {1, 1, 1, 0};

void DeclareDefence(Fighter* fighter, Defence d) {
    SetDefense(fighter, d.strike, d.throwInvuln, d.airThrow, 0, 0, d.tap);
}

// The frame of a standing or crouching action that stays in place.
void DeclareGroundFrame(Fighter* fighter, bool crouching, Picture picture, Defence defence) {
    DeclareStop(fighter);
    SetPosture(fighter, 0, crouching ? 1 : 0, 1);
    ShowPicture(fighter, picture, PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter, defence);
}

bool FacesAway(const Fighter* fighter) {
    return fighter->facing != fighter->opponentDir;
}

// The walks move every frame and loop their seven steps until the move check changes them.
void Walk(Fighter* fighter, ActionBlock* action, const FrameScript& script, int16_t speed) {
    DeclareGroundFrame(fighter, false, StepPicture(script, action->step), FREE_STANDING);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * speed), 0, 1, 0, MOTION_STEP);
    WindowAll(fighter);
    AdvanceLoop(script, &action->step, &action->tick, 0);
}

// A still ground action that hands `next` the window after `frames` frames: the turns, the
// stand-up and the landing.
void TimedGroundAction(Fighter* fighter, ActionBlock* action, bool crouching, Picture picture,
                       Defence defence, int32_t frames, int32_t next) {
    DeclareGroundFrame(fighter, crouching, picture, defence);
    WindowAll(fighter);
    action->tick += 1;
    if (action->tick == frames) RequestAction(next, fighter);
}

struct JumpRow {
    int16_t dx;
    int16_t dy;
    int16_t accel;
    Picture picture;
};
constexpr JumpRow JUMP_ROWS[] = {
    {0, -188, 9, {42, 32}}, {71, -188, 9, {42, 39}}, {-71, -188, 9, {42, 52}},
    {0, 0, 9, {45, 34}},    {71, -244, 9, {45, 34}},
};

// The seven bands of vertical speed, fastest rise first.
int AirBand(int16_t dy) {
    if (dy < -79) return 0;
    if (dy < -39) return 1;
    if (dy < -19) return 2;
    if (dy < 0) return 3;
    if (dy < 20) return 4;
    if (dy < 40) return 5;
    return 6;
}

int AirRow(int32_t variant) {
    switch (variant) {
        case 0:
        case 3:
        case 4:
            return 0;
        case 1:
            return 1;
        case 2:
            return 2;
        default:
            FatalCheck(1);
            return 0;
    }
}

void Burst(Fighter* fighter, bool air) {
    SpendSuperGauge(fighter, BURST_COST);
    LockGaugeGain(fighter, BURST_GAUGE_LOCK);
    SetStocks(fighter, 3, 0, 1, 1);
    SetAfterimage(fighter, 2, 60);
    SpawnEffect(82, fighter->facing, fighter->x, Above(fighter, 640));
    PlayBattleSound(59);
    PushNotice(fighter, 7);
    DeclareStop(fighter);
    WindowCleared(fighter);
    DeclareDefence(fighter, INVULNERABLE);
    SetAttackFlags(fighter, 0);
    const Picture picture = air ? PIM_BURST_AIR : PIM_BURST;
    SetPosture(fighter, air ? 1 : 0, 0, 1);
    ShowPicture(fighter, picture, PRIORITY);
    RequestAction(air ? ACT_LAUNCH_BURST : ACT_AIR_JUMP_FORWARD, fighter);
}

}  // namespace

void PimIntro(Fighter* fighter, ActionBlock* action) {
    const int32_t opponent = fighter->opponent->slot != nullptr ? fighter->opponent->slot->character : -1;
    const bool longIntro = opponent == 0 || opponent == 2 || opponent == 3 || opponent == 11;
    const FrameScript& script = longIntro ? PIM_INTRO_LONG : PIM_INTRO_SHORT;
    if (action->step == 0 && action->tick == 0) {
        RequestVoice(fighter, 1, longIntro ? 37 : 38, 100);
    }
    DeclareGroundFrame(fighter, false, StepPicture(script, action->step), INVULNERABLE);
    EndOrClose(fighter, script, action->step, action->tick);
    AdvanceScript(script, &action->step, &action->tick);
}

void PimStand(Fighter* fighter, ActionBlock* action) {
    DeclareGroundFrame(fighter, false, StepPicture(PIM_STAND, action->step), FREE_STANDING);
    WindowAll(fighter);
    if (FacesAway(fighter)) {
        ForceTurn(fighter);
        RequestAction(ACT_TURN, fighter);
    }
    AdvanceLoop(PIM_STAND, &action->step, &action->tick, PIM_STAND_LOOP_STEP);
}

void PimTurn(Fighter* fighter, ActionBlock* action) {
    TimedGroundAction(fighter, action, false, PIM_TURN, FREE_STANDING, TURN_FRAMES, ACT_STAND);
}

void PimCrouchTurn(Fighter* fighter, ActionBlock* action) {
    TimedGroundAction(fighter, action, true, PIM_CROUCH_TURN, FREE_STANDING, TURN_FRAMES, ACT_CROUCH);
}

void PimWalkForward(Fighter* fighter, ActionBlock* action) {
    Walk(fighter, action, PIM_WALK_FORWARD, WALK_FORWARD_SPEED);
}

void PimWalkBack(Fighter* fighter, ActionBlock* action) {
    Walk(fighter, action, PIM_WALK_BACK, WALK_BACK_SPEED);
}

void PimCrouchDown(Fighter* fighter, ActionBlock* action) {
    DeclareGroundFrame(fighter, true, StepPicture(PIM_CROUCH_DOWN, action->step), FREE_STANDING);
    WindowAll(fighter);
    if (action->step == 3 && action->tick == 1) {
        RequestAction(ACT_CROUCH, fighter);
    }
    AdvanceLoop(PIM_CROUCH_DOWN, &action->step, &action->tick, PIM_CROUCH_DOWN.count - 1);
}

void PimCrouch(Fighter* fighter, ActionBlock* action) {
    DeclareGroundFrame(fighter, true, PIM_CROUCH, FREE_STANDING);
    WindowAll(fighter);
    if (FacesAway(fighter)) {
        ForceTurn(fighter);
        RequestAction(ACT_CROUCH_TURN, fighter);
    }
}

void PimStandUp(Fighter* fighter, ActionBlock* action) {
    TimedGroundAction(fighter, action, true, PIM_STAND_UP, FREE_STANDING, TURN_FRAMES, ACT_STAND);
}

void PimJumpStart(Fighter* fighter, ActionBlock* action) {
    DeclareGroundFrame(fighter, false, PIM_JUMP_START, LEAVING_GROUND);
    SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER}));
    action->tick += 1;
    if (action->tick == JUMP_START_FRAMES) {
        SetStocks(fighter, 3, 0, 1, 1);
        SpawnEffect(2, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(3);
        RequestActionB(ACT_JUMP_LAUNCH, fighter);  // keeps the direction in the variant
    }
}

void PimJumpLaunch(Fighter* fighter, ActionBlock* action) {
    int32_t variant = action->variant;
    if (variant < 0 || variant > 4) {
        FatalCheck(1);
        variant = 0;
    }
    const JumpRow& row = JUMP_ROWS[variant];
    UseStocks(fighter, 1, 0, 0, 0);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * row.dx), row.dy, 0, row.accel,
              MOTION_BALLISTIC);
    PostureAirborne(fighter);
    ShowPicture(fighter, row.picture, PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter, LEAVING_GROUND);
    WindowCleared(fighter);
    RequestActionB(ACT_AIRBORNE, fighter);
}

void PimLandFromAir(Fighter* fighter) {
    SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
    PlayBattleSound(4);
    DeclareGroundFrame(fighter, false, PIM_LAND, FREE_NO_TAP);
    WindowAll(fighter);
    RequestAction(ACT_LAND, fighter);
}

void PimAirborne(Fighter* fighter, ActionBlock* action) {
    if (!MotionRuns(fighter)) {
        PimLandFromAir(fighter);
        return;
    }
    // The running flight stays the declaration: no motion of its own.
    WindowAir(fighter);
    const Picture picture = PIM_AIR_BAND_PICTURES[AirRow(action->variant)][AirBand(fighter->motion.dy)];
    ShowPicture(fighter, picture, PRIORITY);
    PostureAirborne(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 1, 0, 0, 0, HasStocks(fighter, 0, 0, 1, 0) ? 1 : 0);
    action->tick += 1;
}

void PimLand(Fighter* fighter, ActionBlock* action) {
    TimedGroundAction(fighter, action, false, PIM_LAND, FREE_NO_TAP, LAND_FRAMES, ACT_STAND);
}

void PimDash(Fighter* fighter, ActionBlock* action) {
    int32_t& frames = action->locals[1];
    if (frames % RUN.dustEvery == 0) {
        SpawnEffect(1, fighter->facing, Ahead(fighter, -RUN.dustBehind), fighter->y);
        PlayBattleSound(1);
    }
    DeclareGroundFrame(fighter, false, StepPicture(PIM_DASH, action->step), FREE_NO_TAP);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * RUN.speed), 0, RUN.slidePercent, 0,
              MOTION_SLIDE);
    // Plain buttons stay closed: the dash normals take them.
    SetCancelWindow(&fighter->cancelWindow, OpenSlots({0, 1, 12, 13, 14, 16, 17, 18}));
    frames += 1;
    AdvanceLoop(PIM_DASH, &action->step, &action->tick, 0);
}

void PimDashStop(Fighter* fighter, ActionBlock* action) {
    action->tick += 1;
    DeclareGroundFrame(fighter, false, PIM_DASH_STOP, FREE_NO_TAP);
    EndOrClear(fighter, action->tick == RUN.stopFrames);
}

void PimBackdash(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 1) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -70), -38, 0, 5, MOTION_BALLISTIC);
    }
    const bool hopping = fighter->motion.kind == MOTION_BALLISTIC;
    Picture picture = PIM_BACKDASH_END;
    if (hopping) {
        if (action->tick == 0) {
            DeclareStop(fighter);  // the hop is cut
            picture = PIM_BACKDASH_START;
        } else {
            picture = PIM_BACKDASH_FLIGHT;
        }
        WindowCleared(fighter);
    } else {
        action->step += 1;
        DeclareStop(fighter);
        EndOrClear(fighter, action->step == 3);
    }
    action->tick += 1;
    SetPosture(fighter, hopping ? 1 : 0, 0, 1);
    ShowPicture(fighter, picture, PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter, LEAVING_GROUND);
}

void PimBurst(Fighter* fighter, ActionBlock* action) {
    Burst(fighter, false);
}

void PimBurstAir(Fighter* fighter, ActionBlock* action) {
    Burst(fighter, true);
}

void PimDSpecial(Fighter* fighter, ActionBlock* action) {
    // The clock lives in the reaction block, which a B start keeps for the follow-up.
    int32_t& step = fighter->knockbackY;
    int32_t& tick = fighter->knockbackX;
    if (step == D_SPECIAL.healFirstStep && tick == 0) {
        RequestVoice(fighter, 1, 33 + GameRandom() % 2, 100);
        SpawnEffect(83, fighter->facing, fighter->x, Above(fighter, 960));
        PlayBattleSound(60);
    }
    if (step >= D_SPECIAL.healFirstStep && step <= D_SPECIAL.healLastStep) {
        RecoverLife(fighter, D_SPECIAL.healPerFrame);
    }
    DeclareGroundFrame(fighter, false, StepPicture(PIM_D_SPECIAL, step), FREE_NO_TAP);
    if (OnLastTick(PIM_D_SPECIAL, step, tick)) {
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else if (step == 0 && tick >= D_SPECIAL.followFirstTick && tick <= D_SPECIAL.followLastTick) {
        SetCancelWindow(&fighter->cancelWindow, OpenSlots({CMD_D_SPECIAL}));
    } else {
        WindowCleared(fighter);
    }
    AdvanceScript(PIM_D_SPECIAL, &step, &tick);
}

void PimDSpecialFollow(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 0) {
        SpawnEffect(84, fighter->facing, fighter->x, Above(fighter, 960));
        action->tick = 1;
    }
    int32_t& step = fighter->knockbackY;
    int32_t& tick = fighter->knockbackX;
    DeclareGroundFrame(fighter, false, StepPicture(PIM_D_SPECIAL_FOLLOW, 0), FREE_NO_TAP);
    EndOrClear(fighter, tick >= D_SPECIAL.followEndTick);
    step = 0;
    AdvanceScript(PIM_D_SPECIAL_FOLLOW, &step, &tick);
}

void PimWinPose(Fighter* fighter, ActionBlock* action) {
    const FrameScript& script = fighter->life <= WIN_LOW_LIFE ? PIM_WIN_LOW_LIFE : PIM_WIN;
    if (action->step == 0 && action->tick == 0) {
        RequestVoice(fighter, 1, 39 + GameRandom() % 2, 100);
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowStep(fighter, script, action->step, PRIORITY, 1);
    SetAttackFlags(fighter, 0);
    DeclareDefence(fighter, INVULNERABLE);
    WindowCleared(fighter);
    AdvanceScript(script, &action->step, &action->tick);
}
