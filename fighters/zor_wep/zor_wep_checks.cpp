// Zor's and wep's command checks and the bodies of their hooks: which slot runs which check, which
// event which reaction, which action which routine. The two hook groups differ only in the routines
// their fighter names twice and in the super's check.
#include "fighters/toolkit/command_rows.h"
#include "fighters/zor_wep/zor_wep.h"

namespace {

constexpr int32_t ACT_NEVER_ENTERED = ACT_SUPER + 1;  // 114
constexpr uint16_t GAUGE_SPECIAL_COST = 1000;
constexpr uint16_t SUPER_COST = 3000;
constexpr int32_t CHAIN_FIRST_PHASE = 0;

bool OnGround(const Fighter* fighter) {
    return fighter->airborne == 0;
}

bool ForwardOnly(const Fighter* fighter) {
    return KeyHeld(fighter, KEY_FORWARD) && !KeyHeld(fighter, KEY_UP) && !KeyHeld(fighter, KEY_DOWN);
}

// The air dashes: a ready dash command high enough decides the frame, whether or not the dash
// may start (it needs an air jump and an air dash stock, out of the air state or the air guard).
bool AirDashCheck(Fighter* fighter, CommandProposal* proposal) {
    for (const auto& [row, action] :
         {std::pair{ROW_DASH, ACT_AIR_DASH_FORWARD}, std::pair{ROW_BACKDASH, ACT_AIR_DASH_BACK}}) {
        if (!CommandReady(fighter, row) || fighter->y >= AIR_MOVE_CEILING_Y) continue;
        const bool free = InAction(fighter, ACT_AIRBORNE) || InAction(fighter, ACT_GUARD_AIR);
        if (free && HasStocks(fighter, 1, 1, 0, 0)) {
            SetCommandProposal(proposal, action, 0, PROPOSE_SPECIAL);
            ResetCommand(fighter, row);
        }
        return true;
    }
    return false;
}

}  // namespace

void ZorJumpCommand(Fighter* fighter, CommandProposal* proposal) {
    if (GroundJumpCheck(fighter, proposal) || fighter->airborne != 1) return;
    if (AirDashCheck(fighter, proposal)) return;
    if (KeyPressed(fighter, KEY_UP) && HasStocks(fighter, 1, 1, 0, 0) && fighter->y < AIR_MOVE_CEILING_Y) {
        ProposeAirJump(fighter, proposal);
        return;
    }
    AirGuardCheck(fighter, proposal, true);
}

void ZorCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyPressed(fighter, KEY_C)) return;
    const bool sideways = KeyHeld(fighter, KEY_FORWARD) || KeyHeld(fighter, KEY_BACK);
    if (!OnGround(fighter)) {
        if (HasStocks(fighter, 0, 0, 1, 0))
            SetCommandProposal(proposal, 0, sideways ? ACT_AIR_C_DIR : ACT_AIR_C, PROPOSE_TAKE);
        return;
    }
    if (KeyHeld(fighter, KEY_DOWN)) return;
    const bool withDirection = sideways && !KeyHeld(fighter, KEY_UP) && !InAction(fighter, ACT_DASH_STOP);
    SetCommandProposal(proposal, withDirection ? ACT_STAND_C_DIR : ACT_STAND_C, 0, PROPOSE_CARRYING);
}

void ZorForwardCCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyPressed(fighter, KEY_C) || !OnGround(fighter) || !ForwardOnly(fighter)) return;
    const int32_t action = InAction(fighter, ACT_DASH_STOP) ? ACT_COMMAND_NORMAL_2 : ACT_COMMAND_NORMAL_3;
    SetCommandProposal(proposal, action, 0, PROPOSE_CARRYING);
}

void ZorDSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!KeyHeld(fighter, KEY_NEUTRAL) || !KeyPressed(fighter, KEY_D) || !OnGround(fighter)) return;
    if (fighter->y < STAGE_FLOOR) {
        FatalCheck(1);
        return;
    }
    if (InAction(fighter, ACT_D_SPECIAL)) {
        SetCommandProposal(proposal, 0, ACT_D_SPECIAL_FOLLOW, PROPOSE_CLEARING);
    } else {
        SetCommandProposal(proposal, ACT_D_SPECIAL, 0, PROPOSE_SPECIAL);
    }
}

void ZorGaugeSpecialCommand(Fighter* fighter, CommandProposal* proposal) {
    if (fighter->superGauge < GAUGE_SPECIAL_COST) return;
    const bool ground = OnGround(fighter);
    if (!ground && (fighter->y >= AIR_SPECIAL_CEILING_Y || !HasStocks(fighter, 0, 0, 0, 1))) return;
    // Each line is skipped inside its own move, ground or air, so a move never cancels into itself.
    struct Line {
        int32_t row;
        int32_t ground;
        int32_t air;
    };
    constexpr Line LINES[] = {
        {ROWS_236.c, ACT_SPECIAL2_GAUGE, ACT_SPECIAL2_GAUGE_AIR},
        {ROWS_421.c, ACT_SPECIAL3_GAUGE, ACT_SPECIAL3_GAUGE_AIR},
        {ROWS_214.c, ACT_SPECIAL1_GAUGE, ACT_SPECIAL1_GAUGE_AIR},
    };
    for (const Line& line : LINES) {
        if (!CommandReady(fighter, line.row) || InAction(fighter, line.ground) ||
            InAction(fighter, line.air)) {
            continue;
        }
        SetCommandProposal(proposal, ground ? line.ground : line.air, 0,
                           ground ? PROPOSE_CARRYING : PROPOSE_SPECIAL);
        ResetCommand(fighter, line.row);
        return;
    }
}

void ZorSuperCommand(Fighter* fighter, CommandProposal* proposal) {
    if (!OnGround(fighter) || fighter->superGauge < SUPER_COST) return;
    ProposeByRow(fighter, proposal, ROW_236236_C, ACT_SUPER, PROPOSE_SPECIAL);
}

void ZorWepCommandSlot(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal,
                       CommandCheck superCheck) {
    switch (slot) {
        case CMD_MOVE:
            ZorMoveCommand(battle, fighter, proposal);
            break;
        case CMD_JUMP:
            ZorJumpCommand(fighter, proposal);
            break;
        case CMD_A:
            CmdButtonA(fighter, proposal);
            break;
        case CMD_B:
            CmdButtonB(fighter, proposal);
            break;
        case CMD_C:
            ZorCCommand(fighter, proposal);
            break;
        case CMD_CROUCH_A:
            CmdCrouchA(fighter, proposal);
            break;
        case CMD_CROUCH_B:
            CmdCrouchB(fighter, proposal);
            break;
        case CMD_CROUCH_C:
            CmdCrouchC(fighter, proposal);
            break;
        case CMD_EXTRA_1:
            WepForwardACommand(fighter, proposal);
            break;
        case CMD_EXTRA_2:
            ZorForwardCCommand(fighter, proposal);
            break;
        case CMD_DASH_A:
            CmdDashA(fighter, proposal);
            break;
        case CMD_DASH_B:
            CmdDashB(fighter, proposal);
            break;
        case CMD_DASH_C:
            CmdDashC(fighter, proposal);
            break;
        case CMD_D_SPECIAL:
            ZorDSpecialCommand(fighter, proposal);
            break;
        case CMD_SPECIAL:
            WepSpecialCommand(fighter, proposal);
            break;
        case CMD_GAUGE_SPECIAL:
            ZorGaugeSpecialCommand(fighter, proposal);
            break;
        case CMD_SUPER:
            if (superCheck != nullptr) superCheck(fighter, proposal);
            break;
        case CMD_BURST:
            WepBurstCommand(fighter, proposal);
            break;
        case CMD_FOLLOW_UP:
            ZorFollowUpCommand(fighter, proposal);
            break;
        default:  // 10 and 11: no window of zor or wep opens them; above 20
            FatalCheck(1);
            break;
    }
}

void ZorWepEvent(Fighter* fighter, int32_t event, uint8_t flag, const ZorWepEvents& events) {
    if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        events.hit(fighter, event, flag);
        return;
    }
    if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        events.launch(fighter, event, flag);
        return;
    }
    switch (event) {
        case EVT_BACK_DEFEND_STAND:
        case EVT_BACK_DEFEND_CROUCH:
        case EVT_BACK_DEFEND_AIR:
            events.backDefend[event - EVT_BACK_DEFEND_STAND](fighter, flag);
            break;
        case EVT_GUARD_STAND:
            ZorGuardStand(fighter, flag);
            break;
        case EVT_GUARD_CROUCH:
            ZorGuardCrouch(fighter, flag);
            break;
        case EVT_GUARD_AIR:
            ZorGuardAir(fighter, flag);
            break;
        case EVT_THROW:
            ZorThrow(fighter);
            break;
        case EVT_AIR_THROW:
            ZorAirThrow(fighter);
            break;
        case EVT_THROW_CLASH:
            WepThrowClash(fighter);
            break;
        case EVT_GRAB_51:
            if (events.superGrab != nullptr) {
                events.superGrab(fighter);
            } else {
                FatalCheck(1);  // only the super grabs
            }
            break;
        default:  // 0, 1, 5-12, 42-50 and above 51
            FatalCheck(1);
            break;
    }
}

void ZorWepActionStart(Fighter* fighter, ActionBlock* action) {
    const int32_t id = action->current;
    // Every chain begins in its first phase, with no next phase chosen.
    if (id == ACT_SPECIAL2_LIGHT || id == ACT_SPECIAL2_HEAVY) fighter->knockbackX = CHAIN_FIRST_PHASE;
    if (id < 1 || id >= ACTION_ID_LIMIT || (id >= ACT_BACK_DEFEND_STAND_START && id <= ACT_BACK_DEFEND_AIR) ||
        id == ACT_AIR_C_DIR || id == ACT_D_SPECIAL_FOLLOW) {
        FatalCheck(1);  // entered only as a request B or through SetAction
        return;
    }
    SetCommonStartVariant(action);
}

void WepActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    AcceptRequestB(action, {ACT_JUMP_LAUNCH,
                            ACT_AIRBORNE,
                            ACT_AIR_DASH_FALL,
                            ACT_BACK_DEFEND_STAND,
                            ACT_BACK_DEFEND_CROUCH,
                            ACT_BACK_DEFEND_AIR,
                            ACT_GUARD_STAND_STUN,
                            ACT_GUARD_CROUCH_STUN,
                            ACT_GUARD_AIR,
                            ACT_GUARD_AIR_STUN,
                            ACT_LAUNCHED_TECH_A,
                            ACT_LAUNCHED_TECH_B,
                            ACT_LAUNCHED_RECOVER_FORWARD,
                            ACT_LAUNCHED_RECOVER_BACK,
                            ACT_LAUNCHED_RECOVER_UP,
                            ACT_LAUNCHED_RECOVER_NEUTRAL,
                            ACT_KNOCKDOWN,
                            ACT_AIR_A,
                            ACT_AIR_B,
                            ACT_AIR_C,
                            ACT_AIR_C_DIR,
                            ACT_D_SPECIAL_FOLLOW});
}

void ZorWepRunAction(Fighter* fighter, const ZorWepRoutines& r) {
    ActionBlock* a = &fighter->action;
    const int32_t id = a->current;
    ActionRoutine routine = nullptr;
    switch (id) {
        case ACT_INTRO:
            routine = r.intro;
            break;
        case ACT_STAND:
            routine = r.stand;
            break;
        case ACT_TURN:
            routine = ZorTurn;
            break;
        case ACT_WALK_FORWARD:
            routine = r.walkForward;
            break;
        case ACT_WALK_BACK:
            routine = r.walkBack;
            break;
        case ACT_CROUCH_DOWN:
            routine = r.crouchDown;
            break;
        case ACT_CROUCH:
            routine = WepCrouch;
            break;
        case ACT_STAND_UP:
            routine = r.standUp;
            break;
        case ACT_CROUCH_TURN:
            routine = WepCrouchTurn;
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            routine = ZorJumpStart;
            break;
        case ACT_AIR_JUMP_UP:
        case ACT_AIR_JUMP_FORWARD:
        case ACT_AIR_JUMP_BACK:
        case ACT_LAUNCH_16:
        case ACT_LAUNCH_BURST:
        case ACT_JUMP_LAUNCH:
            routine = r.jumpLaunch;
            break;
        case ACT_AIRBORNE:
            routine = r.airborne;
            break;
        case ACT_LAND:
            routine = r.land;
            break;
        case ACT_DASH:
            routine = r.dash;
            break;
        case ACT_DASH_STOP:
            routine = r.dashStop;
            break;
        case ACT_BACKDASH:
            routine = r.backdash;
            break;
        case ACT_AIR_DASH_FORWARD:
        case ACT_AIR_DASH_BACK:
            routine = r.airDash;
            break;
        case ACT_AIR_DASH_FALL:
            routine = r.airDashFall;
            break;
        case ACT_BACK_DEFEND_STAND_START:
        case ACT_BACK_DEFEND_CROUCH_START:
        case ACT_BACK_DEFEND_AIR_START:
            ActionNotAllowed();  // one-frame actions that never run
            return;
        case ACT_BACK_DEFEND_STAND:
        case ACT_BACK_DEFEND_CROUCH:
        case ACT_BACK_DEFEND_AIR:
            routine = r.backDefend[(id - ACT_BACK_DEFEND_STAND) / 2];
            break;
        case ACT_GUARD_STAND:
        case ACT_GUARD_CROUCH:
        case ACT_GUARD_AIR:
            routine = r.guardActions[(id - ACT_GUARD_STAND) / 2];
            break;
        case ACT_GUARD_STAND_STUN:
        case ACT_GUARD_CROUCH_STUN:
        case ACT_GUARD_AIR_STUN:
            routine = r.guardStuns[(id - ACT_GUARD_STAND_STUN) / 2];
            break;
        case ACT_HIT_STUN:
            routine = r.hitStun;
            break;
        case ACT_LAUNCHED:
        case ACT_LAUNCHED_TECH_A:
        case ACT_LAUNCHED_TECH_B:
        case ACT_LAUNCHED_RECOVER_FORWARD:
        case ACT_LAUNCHED_RECOVER_BACK:
        case ACT_LAUNCHED_RECOVER_UP:
        case ACT_LAUNCHED_RECOVER_NEUTRAL:
            routine = r.launched;
            break;
        case ACT_KNOCKDOWN:
            routine = r.knockdown;
            break;
        case ACT_AIR_RECOVER_UP:
        case ACT_AIR_RECOVER_FORWARD:
        case ACT_AIR_RECOVER_BACK:
        case ACT_AIR_RECOVER_NEUTRAL:
            routine = r.airRecover;
            break;
        case ACT_TECH_A:
            routine = r.techA;
            break;
        case ACT_TECH_B:
            routine = r.techB;
            break;
        case ACT_THROWN:
        case ACT_NEVER_ENTERED:
            NoOp();  // 73: the thrower declares everything for the thrown fighter; 114 is never entered
            return;
        case ACT_THROW_ESCAPE:
            routine = r.throwEscape;
            break;
        case ACT_STAND_A:
            routine = r.standA;
            break;
        case ACT_STAND_B:
            routine = r.standB;
            break;
        case ACT_STAND_C:
        case ACT_STAND_C_DIR:
            routine = r.standC;
            break;
        case ACT_CROUCH_A:
            routine = r.crouchA;
            break;
        case ACT_CROUCH_B:
            routine = r.crouchB;
            break;
        case ACT_CROUCH_C:
            routine = r.crouchC;
            break;
        case ACT_AIR_A:
            routine = r.airA;
            break;
        case ACT_AIR_B:
            routine = r.airB;
            break;
        case ACT_AIR_C:
        case ACT_AIR_C_DIR:
            routine = r.airC;
            break;
        case ACT_DASH_A:
            routine = r.dashA;
            break;
        case ACT_DASH_B:
            routine = r.dashB;
            break;
        case ACT_DASH_C:
            routine = r.dashC;
            break;
        case ACT_COMMAND_NORMAL_1:
            routine = r.forwardA;
            break;
        case ACT_COMMAND_NORMAL_2:
            routine = r.dashStopC;
            break;
        case ACT_COMMAND_NORMAL_3:
        case ACT_COMMAND_NORMAL_4:
            routine = r.forwardC;
            break;
        case ACT_THROW:
            routine = r.throwAction;
            break;
        case ACT_AIR_THROW:
            routine = r.airThrowAction;
            break;
        case ACT_SUPER:
            routine = r.super;
            break;
        case ACT_BURST:
            routine = WepBurst;
            break;
        case ACT_BURST_AIR:
            routine = r.burstAir;
            break;
        case ACT_D_SPECIAL:
            routine = r.dSpecial;
            break;
        case ACT_D_SPECIAL_FOLLOW:
            routine = r.dSpecialFollow;
            break;
        case ACT_WIN_POSE:
            routine = r.winPose;
            break;
        default:
            if (id >= ACT_SPECIAL1_LIGHT && id < ACT_SUPER) routine = r.specials[id - ACT_SPECIAL1_LIGHT];
            break;  // 0 or less, 33-51 and 120 or more stay without a routine
    }
    if (routine == nullptr) {
        FatalCheck(1);
        return;
    }
    routine(fighter, a);
}
