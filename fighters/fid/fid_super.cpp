// Fid's super (113): a leap back, then up to five lunges, the first by the button the player
// chose during the leap or at the opponent, every later one straight at it; after each lunge
// that lands a turn, and a sum of positions and lives decides between another lunge and a feint.
// The phase is the variant, the leap's picture counter the step, the frames the tick; the locals
// keep the lunge's vector, its direction class and the count of lunges.
#include <algorithm>
#include <cmath>

#include "fighters/fid/fid.h"
#include "fighters/toolkit/attack.h"
#include "fighters/toolkit/gauge_moves.h"

namespace {

enum Phase { START, CROUCH, LEAP, FLASH, LUNGE, TURN, FEINT, END };
enum DirectionClass { FALLING, RISING, LEVEL, UP, DOWN };

constexpr int32_t PRIORITY = 8;
constexpr int32_t CROUCH_FRAMES = 5;
constexpr int32_t LEAP_FRAMES = 15;
constexpr int32_t FLASH_FRAMES = 3;
constexpr int32_t CHECKS_FROM_TICK = 3;
constexpr int32_t TURN_DECIDES_TICK = 2;
constexpr int32_t LUNGES = 5;
constexpr int16_t LUNGE_SPEED = 500;

constexpr SlotValues ENDING_CHOICE = OpenSlots({CMD_SUPER});
constexpr FamilyDefenceActions GAUGE_GUARD_STUNS = {ACT_GAUGE_GUARD_STAND_STUN, ACT_GAUGE_GUARD_CROUCH_STUN,
                                                    ACT_GAUGE_GUARD_AIR_STUN};
constexpr GaugeFlash SUPER_FLASH = MoveFlash(FlashMove::SUPER, 3000, FID_CUT_IN);

// The lunges by direction class (falling, rising, level, up, down) and the turns after them.
constexpr Picture LUNGE_PICTURES[] = {{250, 437}, {251, 438}, {137, 439}, {252, 440}, {253, 441}};
constexpr Picture TURN_PICTURES[] = {{249, 442}, {249, 442}, {249, 442}, {255, 444}, {254, 443}};
constexpr Attack LUNGE_ATTACK = {.attackClass = ATTACK_SUPER,
                                 .damage = 400,
                                 .level = 6,
                                 .hitstop = 3,
                                 .spark = 15,
                                 .reactions = AllThree({29, 6, 6, 4}),
                                 .cancels = OpenSlots({CMD_BURST})};
// The fifth lunge's reaction by class: launched along it, up, or down.
constexpr uint8_t LAST_LUNGE_KINDS[] = {19, 19, 19, 26, 23};

int32_t& Dx(ActionBlock* a) {
    return a->locals[0];
}
int32_t& Dy(ActionBlock* a) {
    return a->locals[1];
}
int32_t& ClassOf(ActionBlock* a) {
    return a->locals[2];
}
int32_t& LungeCount(ActionBlock* a) {
    return a->locals[3];
}

void ToPhase(ActionBlock* action, Phase phase) {
    action->variant = phase;
    action->step = 0;
    action->tick = 0;
}

int32_t DirectionClassOf(int32_t dx, int32_t dy) {
    if (std::abs(dx) < std::abs(dy)) return dy <= 0 ? UP : DOWN;
    if (std::abs(dy) < 150) return LEVEL;
    return dy <= 0 ? RISING : FALLING;
}

struct Point {
    int32_t x;
    int32_t y;
};

// The target the lunges and turns go by: the opponent, clamped to the middle of the stage.
Point Target(const Fighter* fighter) {
    const Fighter* o = fighter->opponent;
    return {std::clamp<int32_t>(o->x, 3200, 12800), std::clamp<int32_t>(o->y, 2400, 5600)};
}

// The sum of both fighters' positions and lives that chooses between feint and lunge.
int32_t PositionAndLives(const Fighter* fighter) {
    const Fighter* o = fighter->opponent;
    return o->y + o->x + o->life + fighter->y + fighter->life + fighter->x;
}

bool LungeLanded(const Fighter* fighter) {
    return fighter->attack.hits == 0 && InLaunch(fighter->opponent->action.current);
}

// Whether a lunge or feint has gone far enough, and with which class it ends (-1: it goes on).
int32_t LungeEnd(const Fighter* fighter, const ActionBlock* action, Point goal, int32_t across, int32_t above,
                 int32_t below) {
    const int32_t dx = action->locals[0];
    const int32_t dy = action->locals[1];
    const bool atWall = fighter->x == 500 || fighter->x == 15499;
    if (dx != 0 && (std::abs(fighter->x - goal.x) > across || atWall)) return FALLING;
    if (dy < 0 && fighter->y - goal.y < above) return UP;
    if (dy > 0 && (fighter->y - goal.y > below || fighter->y == STAGE_FLOOR)) return DOWN;
    return -1;
}

void EndLunge(Fighter* fighter, ActionBlock* action, int32_t directionClass) {
    FaceOpponent(fighter);
    ToPhase(action, TURN);
    ClassOf(action) = directionClass;
}

// From the fourth frame: the end tests of a lunge by the clamped target, or (a first lunge that
// has not launched the opponent, and the fifth) by the opponent itself with wider limits. The
// frame counts on while the lunge goes on.
void CountOrEndLunge(Fighter* fighter, ActionBlock* action, bool byTarget) {
    if (action->tick >= CHECKS_FROM_TICK) {
        const Fighter* o = fighter->opponent;
        const int32_t end = byTarget ? LungeEnd(fighter, action, Target(fighter), 2600, -1400, 1800)
                                     : LungeEnd(fighter, action, {o->x, o->y}, 5800, -4799, 4799);
        if (end >= 0) {
            EndLunge(fighter, action, end);
            return;
        }
    }
    action->tick += 1;
}

void DeclareAirborne(Fighter* fighter, uint8_t pushable = 0) {
    SetPosture(fighter, 1, 0, pushable);
}

// The defence of the lunges, turns and feints: the first lunge's turn keeps the first lunge's.
void DeclareLungeDefence(Fighter* fighter, const ActionBlock* action) {
    const bool first = action->locals[3] == 0 && action->variant != FEINT;
    SetDefense(fighter, first ? 1 : 0, 1, first ? 1 : 0, 1, 0, 0);
}

void Start(Fighter* fighter, ActionBlock* action) {
    SetStocks(fighter, 0, 0, 0, 1);
    SetAfterimage(fighter, 3, 255);
    ReversalNotice(fighter, action, GAUGE_GUARD_STUNS);
    if (fighter->y >= STAGE_FLOOR) {
        DeclareStop(fighter);
        PostureStanding(fighter);
        ShowPicture(fighter, {248, 427}, PRIORITY);
        ToPhase(action, CROUCH);
    } else {
        SetMotion(fighter, static_cast<int16_t>(-500 * fighter->facing), -100, 0, 6, MOTION_BALLISTIC);
        DeclareAirborne(fighter, 1);
        ShowPicture(fighter, {80, 428}, PRIORITY);
        ToPhase(action, LEAP);
    }
}

void Crouch(Fighter* fighter, ActionBlock* action) {
    ShowPicture(fighter, {248, 427}, PRIORITY);
    if (action->tick == CROUCH_FRAMES - 1) {
        SpawnEffect(2, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(3);
        SetMotion(fighter, static_cast<int16_t>(-500 * fighter->facing), -200, 0, 6, MOTION_BALLISTIC);
        DeclareAirborne(fighter, 1);
        ToPhase(action, LEAP);
        return;
    }
    DeclareStop(fighter);
    PostureStanding(fighter);
    action->tick += 1;
}

// Rising backwards; the picture steps every third frame, five pictures over the 15 frames.
void Leap(Fighter* fighter, ActionBlock* action) {
    action->step = action->tick / 3;
    DeclareAirborne(fighter);
    ShowPicture(fighter,
                {static_cast<uint16_t>(80 - action->step), static_cast<uint16_t>(428 + action->step)},
                PRIORITY);
    action->tick += 1;
    if (action->tick == LEAP_FRAMES) ToPhase(action, FLASH);
}

void Flash(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 0) {
        DeclareGaugeFlash(fighter, SUPER_FLASH);
        RequestVoiceRoll(fighter, {5, 63, 2, 100});
    }
    SetMotion(fighter, static_cast<int16_t>(-1000 * fighter->facing), 0, 1, 0, MOTION_STEP);
    DeclareAirborne(fighter, 1);
    ShowPicture(fighter, {249, 436}, PRIORITY);
    action->tick += 1;
    if (action->tick == FLASH_FRAMES) {
        ToPhase(action, LUNGE);
        LungeCount(action) = 0;
    }
}

// The lunge's vector: the chosen ending's for the first, else straight at the opponent.
void AimLunge(Fighter* fighter, ActionBlock* action) {
    const int32_t ending = LungeCount(action) == 0 ? fighter->knockbackX : 0;
    const int32_t facing = fighter->facing;
    if (ending == 1) {
        Dx(action) = 464 * facing;
        Dy(action) = 184;
    } else if (ending == 2) {
        Dx(action) = LUNGE_SPEED * facing;
        Dy(action) = 0;
    } else if (ending == 3) {
        Dx(action) = 464 * facing;
        Dy(action) = -184;
    } else {
        const Fighter* o = fighter->opponent;
        const double theta =
            std::atan2(static_cast<double>(o->y - fighter->y), static_cast<double>(o->x - fighter->x));
        Dx(action) = static_cast<int32_t>(LUNGE_SPEED * std::cos(theta));
        Dy(action) = static_cast<int32_t>(LUNGE_SPEED * std::sin(theta));
    }
    ClassOf(action) = DirectionClassOf(Dx(action), Dy(action));
}

void Lunge(Fighter* fighter, ActionBlock* action) {
    const bool last = LungeCount(action) == LUNGES - 1;
    if (action->tick == 0) {
        AimLunge(fighter, action);
        Attack attack = LUNGE_ATTACK;
        if (last) {
            attack.damage = 5400;
            attack.reactions = AllThree({LAST_LUNGE_KINDS[ClassOf(action)], 6, 6, 3});
        }
        DeclareAttack(fighter, attack);
        if (LungeCount(action) == 0) RequestVoiceRoll(fighter, {5, 65, 2, 100});
    }
    SetMotion(fighter, static_cast<int16_t>(Dx(action)), static_cast<int16_t>(Dy(action)), 1, 0, MOTION_STEP);
    DeclareAirborne(fighter);
    ShowPicture(fighter, LUNGE_PICTURES[ClassOf(action)], PRIORITY);
    SetAttackFlags(fighter, HITS_ANY_GUARD);
    DeclareLungeDefence(fighter, action);
    CountOrEndLunge(fighter, action, !last && (LungeCount(action) > 0 || LungeLanded(fighter)));
}

// Beside, above or below the target by the lunge's class. On its third frame, after a lunge that
// launched the opponent (fewer than five), another lunge or a feint; else the end.
void Turn(Fighter* fighter, ActionBlock* action) {
    const bool landed = LungeLanded(fighter);
    if (!landed) RequestVoiceRoll(fighter, {5, 67, 2, 100});
    const Point t = Target(fighter);
    const int32_t directionClass = ClassOf(action);
    Point to = {t.x + 3000 * Sign(fighter->x - t.x), fighter->y};
    if (directionClass == UP) to = {fighter->x, t.y - 2200};
    if (directionClass == DOWN) to = {fighter->x, t.y + 2100};
    SetMotion(fighter, static_cast<int16_t>(to.x), static_cast<int16_t>(to.y), 0, 0, MOTION_PLACE);
    DeclareAirborne(fighter);
    ShowPicture(fighter, TURN_PICTURES[directionClass], PRIORITY);
    SetAttackFlags(fighter, 0);
    DeclareLungeDefence(fighter, action);
    if (action->tick == TURN_DECIDES_TICK) {
        if (!landed || LungeCount(action) >= LUNGES - 1) {
            ToPhase(action, END);
        } else if (PositionAndLives(fighter) % 4 == 0) {
            ToPhase(action, FEINT);
        } else {
            LungeCount(action) += 1;
            ToPhase(action, LUNGE);
        }
        return;
    }
    action->tick += 1;
}

void Feint(Fighter* fighter, ActionBlock* action) {
    if (action->tick == 0) {
        const bool even = PositionAndLives(fighter) % 2 == 0;
        const int32_t facing = fighter->facing;
        switch (ClassOf(action)) {
            case UP:
                Dx(action) = (even ? -500 : 500) * facing;
                Dy(action) = 200;
                break;
            case DOWN:
                Dx(action) = (even ? -500 : 500) * facing;
                Dy(action) = -200;
                break;
            default:
                Dx(action) = 200 * facing;
                Dy(action) = even ? -500 : 500;
                break;
        }
        ClassOf(action) = DirectionClassOf(Dx(action), Dy(action));
    }
    SetMotion(fighter, static_cast<int16_t>(Dx(action)), static_cast<int16_t>(Dy(action)), 1, 0, MOTION_STEP);
    DeclareAirborne(fighter);
    ShowPicture(fighter, LUNGE_PICTURES[ClassOf(action)], PRIORITY);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 1, 0, 1, 0, 0);
    CountOrEndLunge(fighter, action, true);
}

void End(Fighter* fighter, ActionBlock* action) {
    SetMotion(fighter, static_cast<int16_t>(-30 * fighter->facing), -120, 0, 5, MOTION_BALLISTIC);
    DeclareAirborne(fighter);
    ShowPicture(fighter, {36, 445}, PRIORITY, 1);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 1, 0, 0, 0, 0);
    SetStocks(fighter, 0, 0, 0, 0);
    SetAfterimage(fighter, 0, 255);
    WindowAir(fighter);
    action->variant = 2;
    RequestActionB(ACT_AIRBORNE, fighter);
}

}  // namespace

void FidSuperAction(Fighter* fighter, ActionBlock* action) {
    const int32_t phase = action->variant;
    if (phase != END) {
        // Until the lunges, slot 18 lets the player choose the first lunge (FidSuperCommand).
        SetCancelWindow(&fighter->cancelWindow, phase <= FLASH ? ENDING_CHOICE : WINDOW_CLOSED);
    }
    if (phase <= FLASH) {  // the leap strikes nothing and nothing strikes or throws it
        SetAttackFlags(fighter, 0);
        SetDefense(fighter, 1, 1, 1, 1, 0, 0);
    }
    switch (phase) {
        case START:
            Start(fighter, action);
            break;
        case CROUCH:
            Crouch(fighter, action);
            break;
        case LEAP:
            Leap(fighter, action);
            break;
        case FLASH:
            Flash(fighter, action);
            break;
        case LUNGE:
            Lunge(fighter, action);
            break;
        case TURN:
            Turn(fighter, action);
            break;
        case FEINT:
            Feint(fighter, action);
            break;
        default:
            End(fighter, action);
            break;
    }
}
