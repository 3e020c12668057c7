// The checks gak and fid share: slot 0 with the gauge guard's way in (`FidMoveCommand`), the
// jumps with the air guard and air gauge guard (`GakJumpCommand` with the air dashes,
// `FidJumpCommand` without), the burst (`GakBurstCommand`) and the follow-up slot that swaps the
// guard stuns and the gauge-guard stuns by D and down (`GakFollowUpCommand`); and their hook
// tables: the common-actions fighters' rows with these checks and the gauge guard's actions and
// events on top. Each of gak and fid adds its own rows.
#pragma once

#include <initializer_list>

#include "battle/fighter_api.h"
#include "fighters/families/common_actions/common_hooks.h"
#include "fighters/families/gauge_guard/gauge_guard.h"

void FidMoveCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void GakJumpCommand(Fighter* fighter, CommandProposal* proposal);
void FidJumpCommand(Fighter* fighter, CommandProposal* proposal);
void GakBurstCommand(BattleRecord* battle, Fighter* fighter, CommandProposal* proposal);
void GakFollowUpCommand(Fighter* fighter, CommandProposal* proposal);
// The action-valid hook of both: FatalCheck unless the action is one that may start by a B
// request, the ones both share or one of `ownIds`.
void GaugeGuardActionValid(const ActionBlock* action, std::initializer_list<int32_t> ownIds);
// Slots 16 and 17 on the ground, where both have the same motions: the 623, 236 and 214
// families with A, then B or C; with 1000 gauge the C versions as gauge specials (each skipped
// while it runs). True when a proposal was made.
bool ProposeGroundSpecial(Fighter* fighter, CommandProposal* proposal);
bool ProposeGroundGaugeSpecial(Fighter* fighter, CommandProposal* proposal);

inline constexpr CommandChecks GAUGE_GUARD_CHECKS =
    WithSlots(COMMON_CHECKS, {
                                 {CMD_MOVE, FidMoveCommand},
                                 {CMD_BURST, GakBurstCommand},
                                 {CMD_FOLLOW_UP, GakFollowUpCommand},
                             });

inline constexpr ActionTable<CommonFighter> GAUGE_GUARD_ACTIONS =
    WithActions(COMMON_ACTIONS, {
                                    {ACT_AIR_DASH_FALL, RunsNothing},
                                    {ACT_GAUGE_GUARD_STAND, GaugeGuardStandAction},
                                    {ACT_GAUGE_GUARD_STAND_STUN, GaugeGuardStandStunAction},
                                    {ACT_GAUGE_GUARD_CROUCH, GaugeGuardCrouchAction},
                                    {ACT_GAUGE_GUARD_CROUCH_STUN, GaugeGuardCrouchStunAction},
                                    {ACT_GAUGE_GUARD_AIR, GaugeGuardAirAction},
                                    {ACT_GAUGE_GUARD_AIR_STUN, GaugeGuardAirStunAction},
                                });

inline constexpr EventTable<CommonFighter> GAUGE_GUARD_EVENTS =
    WithEvents(COMMON_EVENTS, {
                                  {EVT_GAUGE_GUARD_STAND, GaugeGuardStandReaction},
                                  {EVT_GAUGE_GUARD_CROUCH, GaugeGuardCrouchReaction},
                                  {EVT_GAUGE_GUARD_AIR, GaugeGuardAirReaction},
                              });
