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
// (slot order, action, air) -> the move.
using MoveList = std::map<std::tuple<int, int32_t, bool>, Move>;

std::string Joined(const std::vector<std::string>& texts, const char* between) {
    std::string text;
    for (const std::string& part : texts) text += (text.empty() ? "" : between) + part;
    return text;
}

// The normals (standing, crouching, in the air, dashing, with a direction) the fighter's inputs
// start in a fight, each with the inputs a player would use: the button alone if that is one, else
// the presses with a straight direction, else the dash's motion. Keyed by (action, air).
std::map<std::pair<int32_t, bool>, Move> FindNormals() {
    std::vector<Probe> plain;
    std::vector<Probe> motions;
    for (const Probe& probe : AllProbes()) (probe.row < 0 ? plain : motions).push_back(probe);
    plain.insert(plain.end(), motions.begin(), motions.end());
    std::map<std::pair<int32_t, bool>, Move> normals;
    runs::QuietStderr quiet;
    for (const Probe& probe : plain) {
        const int32_t action = ActionOfInput(probe);
        if (action < ACT_STAND_A || action > ACT_COMMAND_NORMAL_4) continue;
        Move& normal = normals[{action, probe.air}];
        const uint8_t d = probe.direction;
        const bool straight =
            probe.row < 0 && (d == 0 || d == INPUT_FORWARD || d == INPUT_BACK || d == INPUT_DOWN);
        const std::string text = InputText(probe, probe.air);
        if (!normal.inputs.empty()) {
            const bool neutral = normal.first.row < 0 && normal.first.direction == 0;
            const bool known =
                std::find(normal.inputs.begin(), normal.inputs.end(), text) != normal.inputs.end();
            if (neutral || !straight || known) continue;
        } else {
            normal.first = probe;
        }
        normal.inputs.push_back(text);
    }
    return normals;
}

// The moves the burst cuts short, as the lines under a table name them, and the first one on the
// ground and in the air, to watch the burst with.
struct BurstFound {
    std::vector<std::string> normals[2];  // standing, in the air
    std::vector<std::string> kinds[std::size(LISTED_SLOTS)];
    std::vector<std::string> missed;  // never landed when tried
    Probe probe[2];
    int32_t action[2] = {0, 0};
    BurstChance chance[2];
};

BurstFound FindBursts(const MoveList& moves) {
    BurstFound found;
    auto cuts = [&found](const Probe& probe, int32_t action, const std::string& text) {
        const BurstChance chance = FindBurstAfter(probe, action);
        if (!chance.landed) found.missed.push_back(text);
        if (!chance.bursts) return false;
        if (found.action[probe.air] == 0) {
            found.probe[probe.air] = probe;
            found.action[probe.air] = action;
            found.chance[probe.air] = chance;
        }
        return true;
    };
    for (const auto& [key, normal] : FindNormals()) {
        const std::string text = Joined(normal.inputs, " or ");
        if (cuts(normal.first, key.first, key.second ? text + " in the air" : text))
            found.normals[key.second].push_back(text);
    }
    for (const auto& [key, move] : moves) {
        const auto& [order, action, air] = key;
        const std::string text = Joined(move.inputs, " or ") + (air ? " in the air" : "");
        if (order != 0 && cuts(move.first, action, text)) found.kinds[order].push_back(text);
    }
    return found;
}

bool Guarding(int32_t action) {
    return action > ACT_AIR_DASH_FALL && action < ACT_HIT_STUN;
}

// The lines under a fighter's table: after which of its moves the burst comes out, what it costs
// and what it does. False (said on stderr) when the tool saw no move cut short by it, or did not
// see the fighter guard and be hit.
bool PrintBurst(const char* code, const MoveList& moves) {
    runs::QuietStderr quiet;
    std::vector<std::string> motions;
    for (const Probe& probe : ProbesOf({}, false)) {
        if (Ask(probe, CMD_BURST, GAUGE_FULL) == ACT_BURST) motions.push_back(InputText(probe));
    }
    const BurstFound found = FindBursts(moves);
    const OtherBursts others = BurstsOutsideMoves();
    const bool guarded = std::any_of(others.seen.begin(), others.seen.end(), Guarding);
    if (found.action[0] == 0 || !guarded || others.seen.count(ACT_HIT_STUN) == 0) {
        std::fprintf(stderr, "quelvar-sim moves: %s: %s\n", code,
                     found.action[0] == 0 ? "the burst was never seen to cut a move short"
                                          : "the fighter was not seen guarding and being hit");
        return false;
    }
    std::vector<std::string> after;
    if (!found.normals[0].empty()) after.push_back(Joined(found.normals[0], ", "));
    if (!found.normals[1].empty()) after.push_back("in the air " + Joined(found.normals[1], ", "));
    static const char* const GROUP[] = {"", "the specials ", "the gauge specials ", "the super "};
    for (size_t order = 1; order < std::size(found.kinds); ++order) {
        if (!found.kinds[order].empty()) after.push_back(GROUP[order] + Joined(found.kinds[order], ", "));
    }
    const BurstTraits traits = WatchBurst(found.probe[0], found.action[0], found.chance[0]);
    std::string does = DescribeBurst(traits, false);
    if (found.action[1] != 0) {
        const BurstTraits air = WatchBurst(found.probe[1], found.action[1], found.chance[1]);
        does += " (in the air: " + DescribeBurst(air, true) + ")";
    }
    std::printf("Burst, %s: B and C together%s, just after one of these lands (hits or is guarded): %s.\n",
                GaugeText(static_cast<uint16_t>(traits.gaugeSpent)).c_str(),
                motions.empty() ? "" : (" (or " + Joined(motions, " or ") + ")").c_str(),
                Joined(after, "; ").c_str());
    std::printf("It stops that move at once, and %s %s.", code, does.c_str());
    if (traits.gaugeLockFrames > 0) {
        std::printf(" The gauge then fills no more for %d s.", (traits.gaugeLockFrames + 30) / 60);
    }
    std::printf("\n");
    std::vector<std::string> states;
    for (int32_t action : others.bursts) {
        const char* word = action <= ACT_AIR_DASH_FALL ? "moving" : Guarding(action) ? "guarding" : "hit";
        if (std::find(states.begin(), states.end(), word) == states.end()) states.push_back(word);
    }
    if (!states.empty()) std::printf("It also comes out while %s.\n", Joined(states, " or ").c_str());
    if (!found.missed.empty()) {
        std::printf("Not known after %s, which never landed when tried.\n",
                    Joined(found.missed, ", ").c_str());
    }
    std::printf("\n");
    return true;
}

// The fighter's table; false (said on stderr) when a listed input did not start its move in a fight.
bool PrintMoves(int32_t character) {
    const char* code = RosterEntryFor(character)->code;
    MoveList moves;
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
        const std::string inputs = Joined(move.inputs, " or ");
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
    return PrintBurst(code, moves) && allStarted;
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
