// The normals table of a common-actions fighter, which NormalAction (common_hooks.h) runs.
#pragma once

#include <array>
#include <initializer_list>

#include "fighters/families/common_actions/common_style.h"
#include "fighters/toolkit/normal_move.h"

// A fighter's normals 75-88 as NormalAction runs them: its style and each move in the slot of the
// action it runs (nullptr: the fighter's own routine runs that id, or none does).
struct CommonNormals {
    NormalStyle<CommonFighter> style;
    std::array<const NormalMove*, ACT_DASH_C - ACT_STAND_A + 1> moves{};
};
constexpr CommonNormals NormalsOf(NormalStyle<CommonFighter> style,
                                  std::initializer_list<const NormalMove*> moves) {
    CommonNormals normals{style};
    for (const NormalMove* move : moves) normals.moves.at(move->action - ACT_STAND_A) = move;
    return normals;
}

// The row the table runs for `action`, else the one of `own` (rows the fighter's own routines
// run), or nullptr.
constexpr const NormalMove* NormalRowFor(const CommonNormals& normals, int32_t action,
                                         std::initializer_list<const NormalMove*> own = {}) {
    const int32_t slot = action - ACT_STAND_A;
    if (slot >= 0 && slot < static_cast<int32_t>(normals.moves.size()) && normals.moves[slot] != nullptr)
        return normals.moves[slot];
    for (const NormalMove* move : own) {
        if (move->action == action) return move;
    }
    return nullptr;
}
