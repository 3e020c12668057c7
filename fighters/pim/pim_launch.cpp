// Pim launched: the reaction to events 22-38 and the flight that follows, with its wall rebound,
// ground bounce, techs and air recoveries.
#include <cstdlib>

#include "fighters/pim/pim.h"
#include "fighters/pim/pim_reactions.h"

namespace {

// Draw priority handed to SetSprite for every launch picture in this file.
constexpr int32_t PRIORITY = 2;
// Variant numbers equal the event's offset from EVT_LAUNCH_0. Variant 8 is the one event whose
// LAUNCH_EVENTS row does not fly, so it staggers in place instead.
constexpr int32_t VARIANT_STAGGER = 8;
constexpr int32_t VARIANT_WALL_REBOUND = 5;
constexpr int32_t VARIANT_FEET = 7;
constexpr int32_t VARIANT_SECOND_BOUNCE = 10;
constexpr int32_t VARIANT_HIGH_BOUNCE = 11;
// Flight compares fighter->reactionFrames with this to decide whether the fighter is free to
// recover in the air.
constexpr int32_t AIR_RECOVERY_CLASS = 2;
// Landed lets a launched tech action tech only while reactionFrames is below this, so values 0 to
// 3 tech.
constexpr int32_t TECH_CLASS_LIMIT = 4;

enum LaunchPicture { RISING, APEX, FALLING_A, FALLING_B, GROUND_BOUNCE };

// One row per launch variant: the speeds of the bounce after landing, and the picture and box for
// each LaunchPicture, read by ShowRow.
struct LaunchRow {
    int8_t bounceDx;  // percent of ky
    int8_t bounceDy;  // percent of |ky|
    uint8_t cameraFocus;
    uint16_t sprites[5];
    uint16_t boxes[5];
};
constexpr LaunchRow USUAL(int8_t dx, int8_t dy) {
    return LaunchRow{dx, dy, 0, {94, 95, 96, 97, 98}, {102, 103, 104, 105, 106}};
}
// Keeps the usual set but swaps in another rising picture; row 1 rises with sprite 84 and box 90,
// then shows 95, 96, 97 and 98.
constexpr LaunchRow RISES_WITH(LaunchRow row, uint16_t sprite, uint16_t box) {
    row.sprites[RISING] = sprite;
    row.boxes[RISING] = box;
    return row;
}
constexpr LaunchRow THROUGHOUT(int8_t dx, int8_t dy, uint16_t sprite, uint16_t box) {
    return LaunchRow{dx, dy, 0, {sprite, sprite, sprite, sprite, sprite}, {box, box, box, box, box}};
}
constexpr LaunchRow FOCUSED(LaunchRow row) {
    row.cameraFocus = 1;
    return row;
}

// Indexed by variant; row 15 is the only one with camera focus.
constexpr LaunchRow LAUNCH_ROWS[17] = {
    USUAL(3, -7),
    RISES_WITH(USUAL(2, -4), 84, 90),
    LaunchRow{0, -4, 0, {101, 96, 95, 95, 98}, {100, 104, 103, 103, 106}},
    LaunchRow{3, -7, 0, {84, 84, 84, 84, 94}, {90, 90, 90, 90, 102}},
    RISES_WITH(USUAL(15, -4), 95, 103),
    RISES_WITH(USUAL(15, -4), 95, 103),
    USUAL(-3, -7),
    THROUGHOUT(3, -7, 79, 85),
    THROUGHOUT(3, -7, 84, 90),
    USUAL(0, -4),
    USUAL(3, -7),
    USUAL(1, -30),
    USUAL(1, -15),
    USUAL(0, -7),
    USUAL(0, -30),
    FOCUSED(USUAL(0, -7)),
    USUAL(3, -4),
};

// The launch of each event: down-time factor, flight percents and accel, wall push, first picture.
struct LaunchEvent {
    // Sets the down counter reactionWork[0] as |knockbackX| * downFactor / 100 + 3; knockbackX 500
    // with factor 4 gives 23.
    int16_t downFactor;
    int16_t xPercent;
    int16_t yPercent;
    int16_t accel;
    bool wallPush;
    // False only for row 8, where the launch stops in place instead of calling SetMotion.
    bool flies;
    PimPicture picture;
};
// Rows 9 to 11 have a positive yPercent, so they start with the downward dy that Flight shows as
// falling.
constexpr LaunchEvent LAUNCH_EVENTS[17] = {
    {4, 10, -22, 5, true, true, {94, 102}},   {2, 5, -17, 5, true, true, {84, 90}},
    {3, 2, -22, 7, true, true, {101, 100}},   {16, 2, -7, 1, true, true, {84, 90}},
    {4, 40, -18, 5, true, true, {94, 102}},   {4, 40, -18, 5, true, true, {94, 102}},
    {4, -10, -22, 5, false, true, {94, 102}}, {12, 5, -11, 5, true, true, {79, 85}},
    {16, 0, 0, 0, true, false, {84, 90}},     {4, 10, 55, 5, true, true, {96, 104}},
    {4, 10, 55, 5, true, true, {96, 104}},    {4, 2, 110, 5, true, true, {96, 104}},
    {12, 3, -50, 5, true, true, {94, 102}},   {4, 0, -22, 5, true, true, {94, 102}},
    {20, 1, -110, 5, true, true, {94, 102}},  {4, 0, -22, 5, true, true, {94, 102}},
    {99, 0, -11, 1, true, true, {94, 102}},
};

// A variant outside 0 to 16 raises FatalCheck(1) and falls back to row 0, so the caller still gets
// a row.
const LaunchRow& RowOf(int32_t variant) {
    if (variant < 0 || variant > 16) {
        FatalCheck(1);
        return LAUNCH_ROWS[0];
    }
    return LAUNCH_ROWS[variant];
}

void ShowRow(Fighter* fighter, const LaunchRow& row, LaunchPicture which) {
    SetSprite(fighter, row.cameraFocus, row.sprites[which], PRIORITY, row.boxes[which]);
}

// Horizontal speed follows the sign of knockbackY while vertical speed uses its absolute value, so
// the sign of yPercent alone picks up or down.
void Ballistic(Fighter* fighter, int32_t xPercent, int32_t yPercent, int16_t accel) {
    SetMotion(fighter, PimPercentOf(fighter->knockbackY, xPercent),
              PimPercentOf(std::abs(fighter->knockbackY), yPercent), 0, accel, MOTION_BALLISTIC);
}

// A knocked-out landing shakes the screen 20 instead of 2 and plays sound 11 instead of 10.
void LandingCues(Fighter* fighter) {
    const bool knockedOut = IsKnockedOut(fighter);
    SetShakeY(knockedOut ? 20 : 2);
    SpawnEffect(6, fighter->facing, fighter->x, fighter->y);
    PlayBattleSound(knockedOut ? 11 : 10);
}

// True at either stage edge, or once the fighters are FIGHTER_MAX_DISTANCE apart.
bool AtRebound(const Fighter* fighter) {
    return fighter->x <= STAGE_LEFT || fighter->x >= STAGE_RIGHT ||
           std::abs(fighter->x - fighter->opponent->x) >= FIGHTER_MAX_DISTANCE;
}

void Stagger(Fighter* fighter, ActionBlock* action) {
    SetTint(fighter, 1, 1);
    PostureAirborne(fighter);
    WindowFollowUp(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
    // The caller has already decremented this. While it stays above zero and the fighter is not
    // knocked out, pim holds still in the stagger picture.
    int32_t& counter = fighter->reactionWork[0];
    if (counter > 0 && !IsKnockedOut(fighter)) {
        DeclareStop(fighter);
        ShowRow(fighter, RowOf(VARIANT_STAGGER), RISING);
        return;
    }
    // Once the counter runs out, or at once when knocked out, the stagger turns into row 0's
    // launch: knockbackX 250 gives a new counter of 250 * 4 / 100 + 3 = 13.
    action->variant = 0;
    counter = std::abs(fighter->knockbackX) * 4 / 100 + 3;
    Ballistic(fighter, 10, -22, 5);
    ShowRow(fighter, RowOf(0), RISING);
}

void Flight(Fighter* fighter, ActionBlock* action) {
    const int32_t current = action->current;
    bool openFollowUp = true;
    bool reboundAllowed = true;
    // Only a launched sub-action frees the fighter, and only with the counter at zero and
    // reactionFrames at the air-recovery class; plain ACT_LAUNCHED never does.
    if (current != ACT_LAUNCHED && fighter->reactionWork[0] == 0 &&
        fighter->reactionFrames == AIR_RECOVERY_CLASS) {
        // Free in the air: the attacker's combo ends while a tech waits for the ground.
        SetNeutral(fighter, 1);
        reboundAllowed = false;
        if (current >= ACT_LAUNCHED_RECOVER_FORWARD) {
            openFollowUp = false;
            WindowCleared(fighter);
            static constexpr int32_t RECOVERY[4] = {ACT_AIR_RECOVER_FORWARD, ACT_AIR_RECOVER_BACK,
                                                    ACT_AIR_RECOVER_UP, ACT_AIR_RECOVER_NEUTRAL};
            // Relies on the four recover actions following ACT_LAUNCHED_RECOVER_FORWARD in this
            // order, so the offset 0 to 3 picks forward, back, up or neutral.
            RequestAction(RECOVERY[current - ACT_LAUNCHED_RECOVER_FORWARD], fighter);
        }
    }
    if (reboundAllowed && action->variant == VARIANT_WALL_REBOUND && AtRebound(fighter)) {
        SetShakeX(static_cast<int8_t>(fighter->facing * -5));
        PlayBattleSound(55);
        // Switching to variant 2 stops a second rebound, and -10 sends pim back the other way.
        action->variant = 2;
        Ballistic(fighter, -10, -22, 5);
    }
    if (openFollowUp) WindowFollowUp(fighter);
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
    const int16_t dy = fighter->motion.dy;
    LaunchPicture picture = APEX;
    if (dy < -39) {
        picture = RISING;
    } else if (dy >= 40) {
        // The falling picture flips every three counter ticks: counter 7 gives 7 / 3 % 2 = 0,
        // FALLING_A; counter 4 gives 1, FALLING_B.
        picture = fighter->reactionWork[0] / 3 % 2 == 0 ? FALLING_A : FALLING_B;
    }
    ShowRow(fighter, RowOf(action->variant), picture);
    PostureAirborne(fighter);
    SetAttackFlags(fighter, 0);
}

void Landed(Fighter* fighter, ActionBlock* action) {
    LandingCues(fighter);
    const LaunchRow& row = RowOf(action->variant);
    PostureAirborne(fighter);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
    ShowRow(fighter, row, GROUND_BOUNCE);
    // The checks run in order. Variant 7 lands on its feet; 10 and 11 bounce again as variant 0,
    // so their next landing takes the usual path; techs leave. Anything else bounces once by the
    // row's bounce values into step 1.
    if (action->variant == VARIANT_FEET && !IsKnockedOut(fighter)) {
        action->step = 2;
        DeclareStop(fighter);
        return;
    }
    if (action->variant == VARIANT_SECOND_BOUNCE) {
        action->variant = 0;
        Ballistic(fighter, 5, -33, 5);
        return;
    }
    if (action->variant == VARIANT_HIGH_BOUNCE) {
        action->variant = 0;
        Ballistic(fighter, 1, -110, 10);
        return;
    }
    const int32_t current = action->current;
    if ((current == ACT_LAUNCHED_TECH_A || current == ACT_LAUNCHED_TECH_B) &&
        fighter->reactionFrames < TECH_CLASS_LIMIT) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
        RequestAction(current == ACT_LAUNCHED_TECH_A ? ACT_TECH_A : ACT_TECH_B, fighter);
        return;
    }
    action->step = 1;
    fighter->bounced = 1;
    Ballistic(fighter, row.bounceDx, row.bounceDy, 5);
}

void AfterBounce(Fighter* fighter, ActionBlock* action) {
    PostureAirborne(fighter);
    // After the bounce the picture is fixed at sprite 95 and box 103 whatever the variant; only
    // camera focus still comes from the row.
    SetSprite(fighter, RowOf(action->variant).cameraFocus, 95, PRIORITY, 103);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
    // When the bounce's motion ends, pim lands and goes to knockdown.
    if (!MotionRuns(fighter)) {
        LandingCues(fighter);
        DeclareStop(fighter);
        RequestAction(ACT_KNOCKDOWN, fighter);
    }
}

void OnFeet(Fighter* fighter, ActionBlock* action) {
    DeclareStop(fighter);
    PostureStanding(fighter);
    ShowRow(fighter, RowOf(action->variant), RISING);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
    int32_t& counter = fighter->reactionWork[0];
    // Tested before the decrement: counter 2 waits one more frame at 1, then stands.
    const bool ranOut = counter <= 1;
    if (counter > 0) counter -= 1;
    if (ranOut) {
        SetNeutral(fighter, 1);
        WindowAll(fighter);
        RequestAction(ACT_STAND, fighter);
    } else {
        WindowCleared(fighter);
    }
}

}  // namespace

void PimLaunchReaction(Fighter* fighter, int32_t event, uint8_t flag) {
    // Events outside the 17 launch events raise FatalCheck(1) and do nothing.
    if (event < EVT_LAUNCH_0 || event > EVT_LAUNCH_16) {
        FatalCheck(1);
        return;
    }
    if (IsKnockedOut(fighter)) {
        // A knocked-out launch picks one of voices 29 to 32.
        RequestVoice(fighter, 10, 29 + GameRandom() % 4, 100);
    } else {
        PimHitVoice(fighter);
    }
    const int32_t variant = event - EVT_LAUNCH_0;
    const LaunchEvent& e = LAUNCH_EVENTS[variant];
    fighter->action.variant = variant;
    fighter->reactionWork[0] = std::abs(fighter->knockbackX) * e.downFactor / 100 + 3;
    if (e.flies) {
        SetMotion(fighter, PimPercentOf(fighter->knockbackY, e.xPercent),
                  PimPercentOf(std::abs(fighter->knockbackY), e.yPercent), e.wallPush && flag == 0 ? 1 : 0,
                  e.accel, MOTION_BALLISTIC_PUSH);
    } else {
        DeclareStop(fighter);
    }
    SetSprite(fighter, LAUNCH_ROWS[variant].cameraFocus, e.picture.sprite, PRIORITY, e.picture.box);
    PostureAirborne(fighter);
    SetAttackFlags(fighter, 0);
    WindowCleared(fighter);
    // The follow-up window is opened only while the fighter is not knocked out.
    if (!IsKnockedOut(fighter)) WindowFollowUp(fighter);
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
    SetAction(ACT_LAUNCHED, fighter);
}

void PimLaunched(Fighter* fighter, ActionBlock* action) {
    if (action->step == 1) {
        AfterBounce(fighter, action);
        return;
    }
    if (action->step == 2) {
        OnFeet(fighter, action);
        return;
    }
    if (IsKnockedOut(fighter)) {
        // The knocked-out flight moves only every other frame.
        SetFreezeTimers(fighter, 0, 1, 1, 0, 1, 1);
    }
    // The down counter drops once per frame, before stagger, flight or landing use it.
    if (fighter->reactionWork[0] > 0) fighter->reactionWork[0] -= 1;
    if (action->variant == VARIANT_STAGGER) {
        Stagger(fighter, action);
    } else if (MotionRuns(fighter)) {
        Flight(fighter, action);
    } else {
        Landed(fighter, action);
    }
}
