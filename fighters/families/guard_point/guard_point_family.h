// What hox, bex and yol share besides the guard point itself: the move check of all three
// (slot 0, with 214 + D for the guard point), the jump check of hox and bex (slot 1, with the air
// guard point), the follow-up check of all three (slot 20: no guard cancel), the action-B validity
// hook of hox and bex, the start hook's variants and refusals of all three, and the hook tables
// the three start from.
#pragma once

#include "battle/fighter_api.h"
#include "fighters/families/common_actions/common_hooks.h"
#include "fighters/families/guard_point/guard_point.h"
#include "fighters/toolkit/frame_script.h"
#include "fighters/toolkit/gauge_moves.h"

void HoxMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void HoxJumpCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
// An air command of the family's jump checks: a recognised `row` above the air-action line
// decides the check. From the air state or the air guard with the stocks `needs` (tested, not
// spent) it proposes A `action` and consumes the row; otherwise it blocks every later case.
// False when the row is not recognised or the fighter is too low.
bool ProposeAirCommand(Fighter* fighter, CommandProposal* proposal, int32_t row, int32_t action, Stocks needs,
                       int32_t flags);
void BexFollowUpCommand(Fighter* fighter, CommandProposal* proposal);
void BexActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);

// The defence actions after which a special of hox, bex or yol pushes the reversal notice: the
// guard point's parries.
constexpr FamilyDefenceActions GUARD_POINT_PARRIES = {ACT_GUARD_POINT_PARRY, ACT_GUARD_POINT_AIR_PARRY};

// The hook tables of hox, bex and yol: the common rows, the family's checks and the guard point.
// The extra slots propose nothing; the air dashes run nothing and the command normals never run
// unless the fighter says otherwise (yol has both).
inline constexpr CommandChecks GUARD_POINT_CHECKS =
    WithSlots(COMMON_CHECKS, {
                                 {CMD_MOVE, HoxMoveCommand},
                                 {CMD_JUMP, HoxJumpCommand},
                                 {CMD_EXTRA_1, nullptr},
                                 {CMD_EXTRA_2, nullptr},
                                 {CMD_EXTRA_3, nullptr},
                                 {CMD_EXTRA_4, nullptr},
                                 {CMD_FOLLOW_UP, BexFollowUpCommand},
                             });

inline constexpr ActionTable<CommonFighter> GUARD_POINT_ACTIONS =
    WithActions(COMMON_ACTIONS, {
                                    {ACT_AIR_DASH_FORWARD, ACT_AIR_DASH_FALL, RunsNothing},
                                    {ACT_GUARD_POINT, GuardPointAction},
                                    {ACT_GUARD_POINT_PARRY, GuardPointParryAction},
                                    {ACT_GUARD_POINT_AIR, GuardPointAirAction},
                                    {ACT_GUARD_POINT_AIR_PARRY, GuardPointAirParryAction},
                                    {ACT_COMMAND_NORMAL_1, ACT_COMMAND_NORMAL_3, NeverRuns},
                                });

inline constexpr EventTable<CommonFighter> GUARD_POINT_EVENTS =
    WithEvents(COMMON_EVENTS, {
                                  {EVT_GUARD_POINT, GuardPointReaction},
                                  {EVT_GUARD_POINT_AIR, GuardPointAirReaction},
                              });
