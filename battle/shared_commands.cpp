// Command checks most fighters share: standing, crouching, air and dash normals, the D special
// and the burst. Each proposes at most one move.
#include "battle/fighter_api.h"

namespace {

constexpr int32_t GROUND_MOVE = CMDF_TAKE | CMDF_CARRY_MOTION | CMDF_FACE_OPPONENT;    // 13
constexpr int32_t SPECIAL_MOVE = CMDF_TAKE | CMDF_CLEAR_CARRIED | CMDF_FACE_OPPONENT;  // 11
// Only CMDF_TAKE is set, so unlike the ground moves an air normal neither turns to the opponent
// nor touches carried motion.
constexpr int32_t AIR_MOVE = CMDF_TAKE;
constexpr int32_t FOLLOW_MOVE = CMDF_TAKE | CMDF_CLEAR_CARRIED;  // 3: keeps the facing
// CmdGaugeMove needs superGauge of at least this, but it does not subtract it.
constexpr uint16_t BURST_COST = 1000;

// Row indices into fighter->commands: Recognised reads the row's ready flag, and each row is
// passed to ResetCommand once its move is proposed.
constexpr int32_t DASH_A_COMMAND = 1;
constexpr int32_t DASH_B_COMMAND = 2;
constexpr int32_t DASH_C_COMMAND = 3;
constexpr int32_t DOWN_DOWN_D_COMMAND = 5;

bool Held(const Fighter* fighter, int key) {
    return fighter->input.held[key] != 0;
}
bool Pressed(const Fighter* fighter, int key) {
    return fighter->input.pressed[key] != 0;
}
// Any nonzero airborne value counts as in the air.
bool OnGround(const Fighter* fighter) {
    return fighter->airborne == 0;
}
bool Recognised(const Fighter* fighter, int32_t row) {
    return fighter->commands[row].ready != 0;
}
bool HasAirAttackStock(Fighter* fighter) {
    return HasStocks(fighter, 0, 0, 1, 0) != 0;
}

// A standing normal on the ground (down held falls through to the crouching checks), an air
// normal while an air-attack stock is left.
void ButtonNormal(Fighter* fighter, CommandProposal* proposal, int key, int32_t groundAction,
                  int32_t airAction) {
    // A key that is only held proposes nothing; the key must register in pressed this frame.
    if (!Pressed(fighter, key)) return;
    if (OnGround(fighter)) {
        // The air branch never tests down, so down plus a button in the air still gives the air
        // normal.
        if (!Held(fighter, KEY_DOWN)) SetCommandProposal(proposal, groundAction, 0, GROUND_MOVE);
    } else if (HasAirAttackStock(fighter)) {
        // Ground actions go in the first action argument and air actions in the second, with 0 in
        // the unused one.
        SetCommandProposal(proposal, 0, airAction, AIR_MOVE);
    }
}

int32_t GroundC(const Fighter* fighter) {
    const bool sideways = Held(fighter, KEY_FORWARD) || Held(fighter, KEY_BACK);
    // Up cancels the sideways form. For example, forward plus up plus C gives ACT_STAND_C, while
    // forward plus C gives ACT_STAND_C_DIR.
    return sideways && !Held(fighter, KEY_UP) ? ACT_STAND_C_DIR : ACT_STAND_C;
}

void CrouchNormal(Fighter* fighter, CommandProposal* proposal, int key, int32_t action) {
    // All three conditions must hold, so a crouching normal is never proposed in the air.
    if (Pressed(fighter, key) && Held(fighter, KEY_DOWN) && OnGround(fighter)) {
        SetCommandProposal(proposal, action, 0, GROUND_MOVE);
    }
}

// From the dash command, or from the button alone while running forward.
void DashNormal(Fighter* fighter, CommandProposal* proposal, int32_t command, int key, int32_t action) {
    if (!OnGround(fighter)) return;
    // The run-in needs no vertical key, forward held, the button pressed this frame and a current
    // action of ACT_DASH. For example, an A press during ACT_DASH with forward held gives
    // ACT_DASH_A even when the command row is not ready.
    const bool fromRun = !Held(fighter, KEY_UP) && !Held(fighter, KEY_DOWN) && Held(fighter, KEY_FORWARD) &&
                         Pressed(fighter, key) && fighter->action.current == ACT_DASH;
    if (Recognised(fighter, command) || fromRun) {
        SetCommandProposal(proposal, action, 0, GROUND_MOVE);
        // The row is reset on both paths, including when the run-in alone triggered the move.
        ResetCommand(fighter, command);
    }
}

}  // namespace

void CmdButtonA(Fighter* fighter, CommandProposal* proposal) {
    ButtonNormal(fighter, proposal, KEY_A, ACT_STAND_A, ACT_AIR_A);
}

void CmdButtonB(Fighter* fighter, CommandProposal* proposal) {
    ButtonNormal(fighter, proposal, KEY_B, ACT_STAND_B, ACT_AIR_B);
}

void CmdButtonC(Fighter* fighter, CommandProposal* proposal) {
    ButtonNormal(fighter, proposal, KEY_C, GroundC(fighter), ACT_AIR_C);
}

void CmdButtonCDir(Fighter* fighter, CommandProposal* proposal) {
    const bool sideways = Held(fighter, KEY_FORWARD) || Held(fighter, KEY_BACK);
    // Only the air action differs from CmdButtonC: forward or back makes it directional, and in
    // the air up is not tested.
    ButtonNormal(fighter, proposal, KEY_C, GroundC(fighter), sideways ? ACT_AIR_C_DIR : ACT_AIR_C);
}

void CmdCrouchA(Fighter* fighter, CommandProposal* proposal) {
    CrouchNormal(fighter, proposal, KEY_A, ACT_CROUCH_A);
}

void CmdCrouchB(Fighter* fighter, CommandProposal* proposal) {
    CrouchNormal(fighter, proposal, KEY_B, ACT_CROUCH_B);
}

void CmdCrouchC(Fighter* fighter, CommandProposal* proposal) {
    CrouchNormal(fighter, proposal, KEY_C, ACT_CROUCH_C);
}

void CmdDashA(Fighter* fighter, CommandProposal* proposal) {
    DashNormal(fighter, proposal, DASH_A_COMMAND, KEY_A, ACT_DASH_A);
}

void CmdDashB(Fighter* fighter, CommandProposal* proposal) {
    DashNormal(fighter, proposal, DASH_B_COMMAND, KEY_B, ACT_DASH_B);
}

void CmdDashC(Fighter* fighter, CommandProposal* proposal) {
    DashNormal(fighter, proposal, DASH_C_COMMAND, KEY_C, ACT_DASH_C);
}

void CmdNeutralD(Fighter* fighter, CommandProposal* proposal) {
    // Any of the four direction keys rules the neutral D out.
    const bool direction = Held(fighter, KEY_UP) || Held(fighter, KEY_DOWN) || Held(fighter, KEY_LEFT) ||
                           Held(fighter, KEY_RIGHT);
    if (direction || !Pressed(fighter, KEY_D) || !OnGround(fighter)) return;
    FatalCheck(fighter->y < STAGE_FLOOR);  // a grounded posture must stand on the floor
    // Pressing D again while already in ACT_D_SPECIAL proposes the follow-up through the second
    // action argument with FOLLOW_MOVE, which keeps the current facing.
    if (fighter->action.current == ACT_D_SPECIAL) {
        SetCommandProposal(proposal, 0, ACT_D_SPECIAL_FOLLOW, FOLLOW_MOVE);
    } else {
        SetCommandProposal(proposal, ACT_D_SPECIAL, 0, SPECIAL_MOVE);
    }
}

void CmdGaugeMove(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal) {
    // For example, superGauge 999 proposes nothing, while 1000 or more lets either the BC press or
    // the down-down-D row trigger the burst.
    if (fighter->superGauge < BURST_COST) return;
    if (!Pressed(fighter, KEY_BC) && !Recognised(fighter, DOWN_DOWN_D_COMMAND)) return;
    // Only airborne == 1 picks the air burst; any other value, including 0, gives ACT_BURST.
    SetCommandProposal(proposal, fighter->airborne == 1 ? ACT_BURST_AIR : ACT_BURST, 0, SPECIAL_MOVE);
    // The row is reset whichever input triggered the burst.
    ResetCommand(fighter, DOWN_DOWN_D_COMMAND);
}

void NoOp() {}

void ActionNotAllowed() {
    FatalCheck(1);
}
