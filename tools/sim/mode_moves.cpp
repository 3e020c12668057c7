// Mode "moves": each pickable fighter's specials, gauge specials and super, found by asking the
// fighter's own command checks about every pattern of the command table (and every plain button
// press), standing and in the air, at the fight's first frame; then each one played from its input
// in a fight to see what it does. The README's move list is this mode's output, so the two cannot
// drift apart.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/game_state.h"
#include "battle/commands.h"
#include "battle/dispatch.h"
#include "battle/engine.h"
#include "battle/roster.h"
#include "platform/platform.h"
#include "tools/runs/fight_start.h"
#include "tools/sim/move_watch.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {

constexpr uint16_t GAUGE_FULL = 9000;
constexpr uint16_t GAUGE_LEVEL = 1000;  // the number the gauge shows
constexpr int16_t AIR_HEIGHT = 3000;    // above the floor, well clear of a landing

// The command slots a move list shows, in the order it shows them.
constexpr int32_t LISTED_SLOTS[] = {CMD_D_SPECIAL, CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER};
// Directions of a plain button press: neutral, forward, back, down, down-forward, down-back.
constexpr uint8_t PLAIN_DIRECTIONS[] = {
    0, INPUT_FORWARD, INPUT_BACK, INPUT_DOWN, INPUT_DOWN | INPUT_FORWARD, INPUT_DOWN | INPUT_BACK};

// The action the fighter's check of `slot` proposes for the probe at this gauge, or 0.
int32_t Ask(const Probe& probe, int32_t slot, uint16_t gauge) {
    runs::RestoreFightStart();
    g_game.exitStatus = EXIT_RUNNING;
    Fighter* fighter = &g_battle.fighters[0];
    fighter->airborne = probe.air ? 1 : 0;
    if (probe.air) {
        // Early in a jump: one of each air allowance left (jump, dash, attack, special).
        fighter->y = static_cast<int16_t>(STAGE_FLOOR - AIR_HEIGHT);
        SetStocks(fighter, 1, 1, 1, 1);
    }
    fighter->superGauge = gauge;
    ApplyProbeInput(fighter, &probe);
    CommandProposal proposal{};
    CallCommandHook(&g_battle, fighter, slot, &proposal);
    if (g_game.exitStatus != EXIT_RUNNING || (proposal.flags & CMDF_TAKE) == 0) return 0;
    return proposal.actionA != 0 ? proposal.actionA : proposal.actionB;
}

// The least gauge at which the check still proposes the same action.
uint16_t GaugeNeeded(const Probe& probe, int32_t slot, int32_t action) {
    uint16_t low = 0, high = GAUGE_FULL;
    while (low < high) {
        const uint16_t middle = static_cast<uint16_t>((low + high) / 2);
        if (Ask(probe, slot, middle) == action) {
            high = middle;
        } else {
            low = static_cast<uint16_t>(middle + 1);
        }
    }
    return low;
}

std::string GaugeText(uint16_t gauge) {
    if (gauge == 0) return "-";
    if (gauge % GAUGE_LEVEL != 0) return std::to_string(gauge);
    const int levels = gauge / GAUGE_LEVEL;
    return std::to_string(gauge) + " (" + std::to_string(levels) + (levels == 1 ? " level)" : " levels)");
}

std::vector<Probe> AllProbes() {
    std::vector<Probe> probes = ProbesOf(PLAIN_DIRECTIONS, false);
    const std::vector<Probe> air = ProbesOf(PLAIN_DIRECTIONS, true);
    probes.insert(probes.end(), air.begin(), air.end());
    return probes;
}

// One line of the list: a move and every input that starts it.
struct Move {
    Probe first;  // the input it is watched with
    std::vector<std::string> inputs;
    uint16_t gauge = 0;
};

// The fighter's table; false (said on stderr) when a listed input did not start its move in a fight.
bool PrintMoves(int32_t character) {
    const char* code = RosterEntryFor(character)->code;
    // (slot order, action, air) -> the move.
    std::map<std::tuple<int, int32_t, bool>, Move> moves;
    {
        runs::QuietStderr quiet;
        for (const Probe& probe : AllProbes()) {
            for (int order = 0; order < static_cast<int>(std::size(LISTED_SLOTS)); ++order) {
                const int32_t slot = LISTED_SLOTS[order];
                const int32_t action = Ask(probe, slot, GAUGE_FULL);
                if (action == 0) continue;
                Move& move = moves[{order, action, probe.air}];
                const std::string text = InputText(probe);
                if (std::find(move.inputs.begin(), move.inputs.end(), text) != move.inputs.end()) continue;
                if (move.inputs.empty()) {
                    move.first = probe;
                    move.gauge = GaugeNeeded(probe, slot, action);
                }
                move.inputs.push_back(text);
            }
        }
    }
    static const char* const KIND[] = {"D special", "special", "gauge special", "super"};
    std::printf("#### %s\n\n| kind | input | what it does | gauge needed |\n|---|---|---|---|\n", code);
    bool allStarted = true;
    for (const auto& [key, move] : moves) {
        const auto& [order, action, air] = key;
        std::string inputs;
        for (const std::string& input : move.inputs) inputs += (inputs.empty() ? "" : " or ") + input;
        MoveTraits traits;
        {
            runs::QuietStderr quiet;
            traits = WatchMove(move.first, action, move.gauge);
        }
        if (!traits.started) {
            std::fprintf(stderr, "quelvar-sim moves: %s: %s did not start action %d in a fight\n", code,
                         move.inputs.front().c_str(), action);
            allStarted = false;
        }
        std::printf("| %s | %s%s | %s | %s |\n", KIND[order], inputs.c_str(), air ? " (in the air)" : "",
                    DescribeMove(traits, move.first).c_str(), GaugeText(move.gauge).c_str());
    }
    std::printf("\n");
    return allStarted;
}

}  // namespace

int RunMovesMode(const std::vector<std::string>& args) {
    std::string dataDir = ".";
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data" && i + 1 < args.size()) {
            dataDir = args[++i];
        } else {
            std::fprintf(stderr, "quelvar-sim moves: bad option '%s'\n", args[i].c_str());
            return 2;
        }
    }
    if (!runs::StartProbeHeadless("moves", dataDir)) return 2;
    int status = 0;
    for (int32_t slot = 0; slot < ROSTER_SIZE; ++slot) {
        if (!runs::IsFighterSlot(slot) || !FighterPickable(slot)) continue;
        bool reached;
        {
            runs::QuietStderr quiet;
            reached = runs::ReachFight(slot) && PrepareWatch();
        }
        if (!reached) {
            std::fprintf(stderr, "quelvar-sim moves: %s: its match never reached the fight\n",
                         RosterEntryFor(slot)->code);
            status = 1;
            continue;
        }
        if (!PrintMoves(slot)) status = 1;
    }
    DxLib_End();
    return status;
}

}  // namespace sim
