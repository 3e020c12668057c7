// The normals table of a common-actions fighter, which NormalAction (common_hooks.h) runs.
#pragma once

#include <array>
#include <initializer_list>

#include "fighters/families/common_actions/common_style.h"
#include "fighters/toolkit/normal_move.h"

// A fighter's normals 75-88 as NormalAction runs them: its style and each move in the slot of the
// action it runs (nullptr: the fighter's own routine runs that id, or none does).
struct CommonNormals {
    NormalStyle style;
    std::array<const NormalMove*, ACT_DASH_C - ACT_STAND_A + 1> moves{};
};
constexpr CommonNormals NormalsOf(NormalStyle style, std::initializer_list<const NormalMove*> moves) {
    CommonNormals normals{style};
    for (const NormalMove* move : moves) normals.moves.at(move->action - ACT_STAND_A) = move;
    return normals;
}
