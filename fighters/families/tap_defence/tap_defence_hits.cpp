// The tap-defence family's hit stun (events 16-21, action 58), knock-down (66), air recoveries
// (67-70), techs (71, 72) and the throw escape (event 41, action 74).
#include <algorithm>
#include <cstdlib>

#include "fighters/families/tap_defence/tap_defence_reactions.h"

namespace {

// This is the picture priority of the hit stun and the knock-down.
constexpr int32_t REACTION_PRIORITY = 2;
constexpr int32_t RECOVERY_NOTICE = 3;
// A tech rolls for 20 frames through eight pictures of 3 frames each.
enum TechRollFrames : int32_t { TECH_FRAMES = 20, TECH_PICTURES = 8, TECH_PICTURE_FRAMES = 3 };
// The throw escape's back hop.
struct Hop {
    int16_t dx;
    int16_t dy;
    int16_t accel;
};
// ThrowEscape multiplies dx by facing, so the negative value hops against the facing direction.
constexpr Hop ESCAPE_HOP = {.dx = -59, .dy = -30, .accel = 3};

// What every variant of the family's hit stun does the same: its stun factor, posture and the
// knock-back slide of the reaction. Variants 4 and 5 pull the defender toward the attacker.
struct HitVariant {
    uint8_t stunFactor;
    bool crouching;
    int16_t knockPercent;
    int16_t param;
    bool wallPush;
};
// The table is indexed by event - EVT_HIT_0, so its order follows the hit events. Variant 3 has
// four times the stun factor and only a 2% slide. Variants 4 and 5 have a negative percent and no
// wall push.
constexpr HitVariant HIT_VARIANTS[6] = {
    {.stunFactor = 4, .crouching = false, .knockPercent = 25, .param = 90, .wallPush = true},
    {.stunFactor = 4, .crouching = false, .knockPercent = 25, .param = 90, .wallPush = true},
    {.stunFactor = 4, .crouching = true, .knockPercent = 25, .param = 90, .wallPush = true},
    {.stunFactor = 16, .crouching = false, .knockPercent = 2, .param = 0, .wallPush = true},
    {.stunFactor = 4, .crouching = false, .knockPercent = -15, .param = 90, .wallPush = false},
    {.stunFactor = 4, .crouching = true, .knockPercent = -15, .param = 90, .wallPush = false},
};

// FatalCheck is given the invalid case. On false, HitReaction returns and HitStun falls back to
// variant 0.
bool HitVariantValid(int32_t variant) {
    const bool valid = variant >= 0 && variant < 6;
    FatalCheck(!valid);
    return valid;
}

void DeclareReactionDefence(Fighter* fighter) {
    SetDefense(fighter, 0, 20, 20, 0, 0, 0);
}

// The first frame of a recovery: its notice and voice.
void RecoveryCues(Fighter* fighter, const RecoveryTable& recovery) {
    PushNotice(fighter, RECOVERY_NOTICE);
    RequestVoiceRoll(fighter, recovery.voice);
}

// On the first frame the tech spawns ten effects, plays the recovery cues and starts a
// TECH_FRAMES-step motion at facing times speed. That frame alone gets a first defence value of
// 15; later frames get 0.
void Tech(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table, const TechRoll& roll) {
    const RecoveryTable& recovery = table.recovery;
    if (action->tick == 0) {
        for (int i = 0; i < 10; ++i) SpawnEffect(19, fighter->facing, fighter->x, fighter->y);
        RecoveryCues(fighter, recovery);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * roll.speed), 0, TECH_FRAMES, 0,
                  MOTION_STEPS);
        SetDefense(fighter, 15, 0, 1, 0, 0, 0);
    } else {
        SetDefense(fighter, 0, 0, 1, 0, 0, 0);
    }
    action->tick += 1;
    PostureCrouching(fighter, 0);
    // The tick has already been counted here. For example, tick 7 gives term 7/3%8 = 2, so the
    // sprite is firstSprite+2*spriteStep and the box is firstBox+2.
    const int32_t term = action->tick / TECH_PICTURE_FRAMES % TECH_PICTURES;
    const int32_t sprite = roll.firstSprite + roll.spriteStep * term;
    SetSprite(fighter, 0, static_cast<uint32_t>(sprite), 1, static_cast<uint16_t>(roll.firstBox + term));
    SetAttackFlags(fighter, 0);
    // The roll ends on the frame its step motion stops, and EndOrClear then returns to standing.
    const bool rolled = !MotionRuns(fighter);
    if (rolled) DeclareStop(fighter);
    EndOrClear(fighter, rolled, ACT_STAND, table.freeWindow);
}

// The hop back is timed by motion rather than by a script: it flies while the ballistic motion
// runs, then counts its ground frames in locals[0].
void TechHopBack(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table,
                 const BackHop& hop) {
    if (action->tick == 0) {
        for (int i = 0; i < 10; ++i) SpawnEffect(19, fighter->facing, fighter->x, fighter->y);
        RecoveryCues(fighter, table.recovery);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * hop.dx), hop.dy, 0, hop.accel,
                  MOTION_BALLISTIC);
        SetDefense(fighter, 15, 1, 0, 0, 0, 0);
    }
    const bool hopping = MotionRuns(fighter);
    if (hopping) {
        // The first frame keeps the defence set above; later airborne frames drop the first value
        // to 1.
        if (action->tick > 0) SetDefense(fighter, 1, 1, 0, 0, 0, 0);
        ShowPicture(fighter, HopPicture(hop.flight, fighter, action->tick), 1);
        WindowCleared(fighter);
    } else {
        int32_t& groundFrames = action->locals[0];
        groundFrames += 1;
        DeclareStop(fighter);
        ShowPicture(fighter, hop.landed, 3);
        SetDefense(fighter, 0, 0, 1, 0, 0, 0);
        // This is an equality test, so the hop ends on exactly the landedFrames-th ground frame,
        // counted from locals[0] as it starts.
        EndOrClear(fighter, groundFrames == hop.landedFrames, ACT_STAND, table.freeWindow);
    }
    action->tick += 1;
    SetPosture(fighter, hopping ? 1 : 0, 0, 1);
    SetAttackFlags(fighter, 0);
}

}  // namespace

// The reaction derives the variant from the event and stores it in action.variant for HitStun. The
// voice is chosen by the knock-back's size: over 500 heavy, over 300 medium, otherwise light, so
// 500 itself gets medium.
void HitReaction(Fighter* fighter, const TapDefenceReactions& table, int32_t event, uint8_t flag) {
    const int32_t variant = event - EVT_HIT_0;
    if (!HitVariantValid(variant)) return;
    const HitTable& hit = table.hit;
    const int32_t kx = std::abs(fighter->knockbackX);
    RequestVoiceRoll(fighter, kx > 500 ? hit.heavyPain : (kx > 300 ? hit.mediumPain : hit.lightPain));
    fighter->action.variant = variant;
    const HitVariant& v = HIT_VARIANTS[variant];
    // The wall push needs both the variant's own flag and flag 0.
    const bool wallPush = v.wallPush && flag == 0;
    SetMotion(fighter, PercentOf(fighter->knockbackX, v.knockPercent), 0, v.param, wallPush ? 1 : 0,
              MOTION_DECAY_PUSH);
    SetPosture(fighter, 0, v.crouching ? 1 : 0, 1);
    const PictureRow& pictures = hit.rows[variant];
    SetSprite(fighter, 0, pictures.sprites[0], REACTION_PRIORITY, pictures.boxes[0]);
    SetAttackFlags(fighter, 0);
    WindowCleared(fighter);
    DeclareReactionDefence(fighter);
    SetAction(ACT_HIT_STUN, fighter);
}

// locals[0] counts the stun frames, and k = |knockbackX| * stunFactor sets the stun length. The
// stun ends once the count passes k/100+2. For example, a knock-back of 1000 at factor 4 gives k
// 4000, so the stun ends on frame 43; at variant 3's factor 16 it ends on frame 163.
void HitStun(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table) {
    const int32_t variant = HitVariantValid(action->variant) ? action->variant : 0;
    const HitVariant& v = HIT_VARIANTS[variant];
    const HitTable& hit = table.hit;
    if (!MotionRuns(fighter)) {
        SetMotion(fighter, static_cast<int16_t>(Sign(fighter->knockbackX)), 0, 1, 0, MOTION_STEP);
    }
    int32_t& frames = action->locals[0];
    frames += 1;
    SetPosture(fighter, 0, v.crouching ? 1 : 0, 1);
    SetAttackFlags(fighter, 0);
    const int32_t k = std::abs(fighter->knockbackX) * v.stunFactor;
    int32_t sprite = hit.lastSprite;
    int32_t box = hit.lastBox;
    if (hit.inThirds) {
        // With k 4000 the divisor is 43: frames 1-15 show picture 0, frames 16-29 show picture 1,
        // and from frame 30 picture 2.
        sprite = box = std::min((frames - 1) * 3 / (k / 100 + 3), 2);
    } else {
        // The first stage whose threshold is still ahead wins, so the stages must be in order of
        // rising threshold. If no stage matches, lastSprite and lastBox are shown.
        for (const HitStunStage& stage : hit.stages) {
            if (frames < k / stage.divisor + stage.plus) {
                sprite = stage.sprite;
                box = stage.box;
                break;
            }
        }
    }
    const PictureRow& pictures = hit.rows[variant];
    SetSprite(fighter, 0, pictures.sprites[sprite], REACTION_PRIORITY, pictures.boxes[box]);
    DeclareReactionDefence(fighter);
    const bool over = frames > k / 100 + 2;
    if (over) {
        SetNeutral(fighter, 1);
        DeclareStop(fighter);
    }
    EndOrClear(fighter, over, v.crouching ? ACT_CROUCH : ACT_STAND, table.freeWindow);
}

// In step 0 the fighter lies while tick counts. It becomes invulnerable once the tick passes
// invulnerableAfter, and a knocked-out fighter never leaves. Step 1 plays the get-up script,
// indexed by locals[0].
void Knockdown(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table) {
    const KnockdownTable& down = table.knockdown;
    DeclareStop(fighter);
    SetAttackFlags(fighter, 0);
    if (action->step == 0) {
        action->tick += 1;
        PostureAirborne(fighter);
        ShowPicture(fighter, down.lying, REACTION_PRIORITY);
        WindowCleared(fighter);
        SetDefense(fighter, action->tick > down.invulnerableAfter ? 1 : 0, 20, 20, 0, 0, 0);
        if (!IsKnockedOut(fighter) && action->tick == down.lyingFrames) {
            action->step = 1;
            action->tick = 0;
            SetNeutral(fighter, 1);
        }
        return;
    }
    const FrameScript& getUp = *down.getUp;
    int32_t& subStep = action->locals[0];
    // The forward step fires on the one sub-step named stepsForwardIn.
    if (subStep == down.stepsForwardIn) {
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * down.stepForward), 0, 1, 0, MOTION_STEP);
    }
    PostureStanding(fighter);
    // The clamp keeps the shown index inside the script even when the sub-step runs past its last
    // entry.
    ShowStep(fighter, getUp, std::clamp<int32_t>(subStep, 0, getUp.count - 1), REACTION_PRIORITY);
    SetDefense(fighter, 1, 20, 20, 0, 0, 0);
    const bool up = OnLastTick(getUp, subStep, action->tick);
    if (up && down.neutralWhenUp) SetNeutral(fighter, 1);
    EndOrClear(fighter, up, ACT_STAND, table.freeWindow);
    AdvanceScript(getUp, &subStep, &action->tick);
}

// The recovery lasts a single frame. It picks a row by variant 0-3, launches along that row's arc
// and hands over to the air state on the same frame.
void AirRecover(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table) {
    if (action->variant < 0 || action->variant > 3) {
        Unreachable();
        return;
    }
    const RecoveryTable& recovery = table.recovery;
    const AirRecoverRow& row = recovery.airRecover[action->variant];
    DeclareStocks(fighter, recovery.airStocks);
    // The effects spawn at the height Above gives for 640 over the fighter, not at its feet.
    for (int i = 0; i < 10; ++i) SpawnEffect(18, fighter->facing, fighter->x, Above(fighter, 640));
    RecoveryCues(fighter, recovery);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * row.dx), row.dy, 0, row.accel,
              MOTION_BALLISTIC);
    PostureAirborne(fighter);
    ShowPicture(fighter, row.picture, 3);
    WindowCleared(fighter);
    SetAttackFlags(fighter, 0);
    SetDefense(fighter, 15, 20, 20, 0, 0, 0);
    RequestActionB(ACT_AIRBORNE, fighter);  // keeps the variant: the matching flip
}

void TechA(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table) {
    Tech(fighter, action, table, table.recovery.techA);
}

void TechB(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table) {
    const RecoveryTable& recovery = table.recovery;
    // When the table gives a hop, tech B hops back instead of rolling.
    if (recovery.techBHop) {
        TechHopBack(fighter, action, table, *recovery.techBHop);
    } else {
        Tech(fighter, action, table, recovery.techB);
    }
}

// The clash sets up the escape's first frame, airborne and with no motion yet; ThrowEscape starts
// the hop on its tick 0.
void ThrowClashReaction(Fighter* fighter, const TapDefenceReactions& table) {
    DeclareStop(fighter);
    PostureAirborne(fighter);
    ShowPicture(fighter, table.recovery.escape.clash, 3);
    SetAttackFlags(fighter, 0);
    WindowCleared(fighter);
    DeclareReactionDefence(fighter);
    SetAction(ACT_THROW_ESCAPE, fighter);
}

// The escape shows the flight picture while the ballistic hop runs, then counts ground frames in
// locals[0]. It ends on exactly the landedFrames-th one.
void ThrowEscape(Fighter* fighter, ActionBlock* action, const TapDefenceReactions& table) {
    const RecoveryTable& recovery = table.recovery;
    if (action->tick == 0) {
        RecoveryCues(fighter, recovery);
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * ESCAPE_HOP.dx), ESCAPE_HOP.dy, 0,
                  ESCAPE_HOP.accel, MOTION_BALLISTIC);
    }
    const bool hopping = MotionRuns(fighter);
    if (hopping) {
        ShowPicture(fighter, HopPicture(recovery.escape.flight, fighter, action->tick), 1);
        WindowCleared(fighter);
    } else {
        int32_t& groundFrames = action->locals[0];
        groundFrames += 1;
        DeclareStop(fighter);
        ShowPicture(fighter, recovery.escape.landed, 3);
        EndOrClear(fighter, groundFrames == recovery.escape.landedFrames, ACT_STAND, table.freeWindow);
    }
    action->tick += 1;
    SetPosture(fighter, hopping ? 1 : 0, 0, 1);
    SetAttackFlags(fighter, 0);
    DeclareReactionDefence(fighter);
}
