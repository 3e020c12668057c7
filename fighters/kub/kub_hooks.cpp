// kub's hook group: the tap-defence family's tables with kub's own rows. Slot 12 shares kub's data
// but none of this: the engine never calls these hooks for it.
#include "fighters/kub/kub.h"

namespace {

// Slot 11 checks nothing.
constexpr CommandChecks CHECKS =
    WithSlots(TAP_DEFENCE_CHECKS, {
                                      {CMD_C, CmdButtonC},
                                      {CMD_EXTRA_1, KubForwardBCommand},
                                      {CMD_EXTRA_2, KubDownForwardBCommand},
                                      {CMD_EXTRA_3, KubAirDownCCommand},
                                      {CMD_D_SPECIAL, KubDSpecialCommand},
                                      {CMD_SPECIAL, KubSpecialCommand},
                                      {CMD_GAUGE_SPECIAL, KubGaugeSpecialCommand},
                                      {CMD_SUPER, KubSuperCommand},
                                  });

// Replaces only these rows of the family table. Forward and back air dash share KubAirDash, and
// each special family's ids run one routine, told apart by the variant the start hook sets.
constexpr ActionTable<TapDefenceFighter> ACTIONS = WithActions<TapDefenceFighter>(
    TAP_DEFENCE_ACTIONS, {
                             {ACT_INTRO, KubIntro},
                             {ACT_AIR_DASH_FORWARD, ACT_AIR_DASH_BACK, KubAirDash},
                             {ACT_AIR_DASH_FALL, KubAirDashFall},
                             {ACT_THROW, KubThrow},
                             {SPECIAL_1, KubSpecial1},
                             {SPECIAL_2, KubSpecial2},
                             {SPECIAL_3, KubSpecial3},
                             {ACT_SUPER, KubSuper},
                             {ACT_D_SPECIAL, KubDSpecial},
                             {ACT_D_SPECIAL_FOLLOW, KubDSpecialFollow},
                             {ACT_WIN_POSE, KubWinPose},
                         });

// kub has no air throw and no grabs.
constexpr EventTable<TapDefenceFighter> EVENTS =
    WithEvents<TapDefenceFighter>(TAP_DEFENCE_EVENTS, {
                                                          {EVT_THROW, KubThrowConnect},
                                                      });

}  // namespace

// Runs the check of the given slot from CHECKS, where the family's checks are overlaid with kub's
// slots; slot 11 keeps nothing.
void KubCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal) {
    RunCommandCheck(battle, fighter, slot, proposal, CHECKS);
}

// Family events run over kub's tables; only the throw's connect is kub's own.
void KubEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag) {
    RunEvent(fighter, event, flag, EVENTS, KUB_TAP_DEFENCE);
}

// A refused start returns before any variant is set.
void KubActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action) {
    if (RefusesStart(action, TAP_DEFENCE_REFUSED_STARTS)) return;
    const int32_t id = action->current;
    // Each special family runs one routine and tells its versions by the variant.
    switch (id) {
        // Light versions get 1, heavy 2, gauge 3. Example: 236 C is proposed as
        // ACT_SPECIAL1_HEAVY, so it runs KubSpecial1 with variant 2, the same as 236 B.
        case ACT_SPECIAL1_LIGHT:
        case ACT_SPECIAL2_LIGHT:
        case ACT_SPECIAL3_LIGHT:
            action->variant = 1;
            break;
        case ACT_SPECIAL1_HEAVY:
        case ACT_SPECIAL2_HEAVY:
        case ACT_SPECIAL3_HEAVY:
            action->variant = 2;
            break;
        case ACT_SPECIAL1_GAUGE:
        case ACT_SPECIAL2_GAUGE:
        case ACT_SPECIAL3_GAUGE:
            action->variant = 3;
            break;
        // Every other id takes the family's common start variant.
        default:
            SetCommonStartVariant(action);
            break;
    }
}

// Runs the current action's row from ACTIONS with kub's family tables.
void KubActionRunHook(BattleRecord* battle, Fighter* fighter) {
    RunAction(battle, fighter, ACTIONS, KUB_TAP_DEFENCE);
}
