// The special commands of the common-actions fighters that take the usual ground rows.
#pragma once

#include <span>

#include "fighters/toolkit/command_checks.h"
#include "fighters/toolkit/command_rows.h"

// On the ground, tried in this order: 623, 236, 214, each with A (light), B or C (heavy).
inline constexpr RowAction USUAL_SPECIALS[] = {
    {ROWS_623.a, ACT_SPECIAL2_LIGHT}, {ROWS_623.b, ACT_SPECIAL2_HEAVY}, {ROWS_623.c, ACT_SPECIAL2_HEAVY},
    {ROWS_236.a, ACT_SPECIAL1_LIGHT}, {ROWS_236.b, ACT_SPECIAL1_HEAVY}, {ROWS_236.c, ACT_SPECIAL1_HEAVY},
    {ROWS_214.a, ACT_SPECIAL3_LIGHT}, {ROWS_214.b, ACT_SPECIAL3_HEAVY}, {ROWS_214.c, ACT_SPECIAL3_HEAVY},
};
// The C versions with gauge.
inline constexpr RowAction USUAL_GAUGE_SPECIALS[] = {
    {ROWS_623.c, ACT_SPECIAL2_GAUGE}, {ROWS_236.c, ACT_SPECIAL1_GAUGE}, {ROWS_214.c, ACT_SPECIAL3_GAUGE}};

// A command slot's rows: the ground's (proposed carrying the motion), the fighter's own air rows
// with their proposal flags, and whether a row whose move already runs is passed over.
struct SpecialRows {
    std::span<const RowAction> ground;
    std::span<const RowAction> air;
    int32_t airFlags;
    bool skipRunning;
};
// The first ready row: of the ground rows on the ground, of the air rows in the air when
// `airAllowed`.
void ProposeSpecialRows(Fighter* fighter, CommandProposal* proposal, const SpecialRows& rows,
                        bool airAllowed);
