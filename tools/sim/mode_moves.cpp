// Mode "moves": each pickable fighter's specials, gauge specials and super, found by asking the
// fighter's own command checks about every pattern of the command table (and every plain button
// press), standing and in the air, at the fight's first frame. The README's move list is this
// mode's output, so the two cannot drift apart.
#include <algorithm>
#include <cstdio>
#include <cstring>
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
#include "tools/sim/sim.h"

namespace sim {

namespace {

constexpr uint16_t GAUGE_FULL = 9000;
constexpr uint16_t GAUGE_LEVEL = 1000;  // the number the gauge shows
constexpr int16_t AIR_HEIGHT = 3000;    // above the floor, well clear of a landing

// The command slots a move list shows, in the order it shows them.
constexpr int32_t LISTED_SLOTS[] = {CMD_D_SPECIAL, CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER};
constexpr uint8_t BUTTONS[] = {INPUT_A, INPUT_B, INPUT_C, INPUT_D};
// Directions of a plain button press: neutral, forward, back, down, down-forward, down-back.
constexpr uint8_t PLAIN_DIRECTIONS[] = {
    0, INPUT_FORWARD, INPUT_BACK, INPUT_DOWN, INPUT_DOWN | INPUT_FORWARD, INPUT_DOWN | INPUT_BACK};

// One input asked about: a command-table row (with its last direction held and its button
// pressed), or a plain press (row -1).
struct Probe {
    int32_t row;
    uint8_t direction;
    uint8_t button;
    bool air;
};

// A direction mask as the number pad shows it: 2 down, 6 forward, 5 neutral.
char PadDigit(uint8_t mask) {
    const int vertical = (mask & INPUT_UP) ? 2 : (mask & INPUT_DOWN) ? 0 : 1;
    const int horizontal = (mask & INPUT_FORWARD) ? 2 : (mask & INPUT_BACK) ? 0 : 1;
    return static_cast<char>('1' + vertical * 3 + horizontal);
}

char ButtonLetter(uint8_t button) {
    switch (button) {
        case INPUT_A:
            return 'A';
        case INPUT_B:
            return 'B';
        case INPUT_C:
            return 'C';
        default:
            return 'D';
    }
}

// "236A"; a motion through all four ends (8624 and the others, either way round) is a full
// circle, written "360".
std::string InputText(const Probe& probe) {
    std::string text;
    if (probe.row < 0) {
        text += PadDigit(probe.direction);
    } else {
        uint8_t ends = 0;
        for (const CommandStep& step : CommandTable[probe.row].steps) {
            if (step.mask == 0xFF) break;
            text += PadDigit(step.mask);
            if (step.mask == INPUT_UP || step.mask == INPUT_DOWN || step.mask == INPUT_BACK ||
                step.mask == INPUT_FORWARD) {
                ends |= step.mask;
            }
        }
        if (ends == (INPUT_UP | INPUT_DOWN | INPUT_BACK | INPUT_FORWARD)) text = "360";
    }
    text += ButtonLetter(probe.button);
    return text;
}

std::string MoveName(int32_t action) {
    if (action >= ACT_SPECIAL1_LIGHT && action <= ACT_SPECIAL3_GAUGE_AIR) {
        const int n = action - ACT_SPECIAL1_LIGHT;
        static const char* const STRENGTH[] = {"light", "heavy", "gauge"};
        // The air ids are named as the ground ones: the input says where the move is made.
        return "special " + std::to_string(n / 6 + 1) + ", " + STRENGTH[(n % 6) / 2];
    }
    switch (action) {
        case ACT_SUPER:
        case ACT_SUPER_AIR:
            return "super";
        case ACT_BURST:
        case ACT_BURST_AIR:
            return "burst";
        case ACT_D_SPECIAL:
            return "D special";
        case ACT_D_SPECIAL_FOLLOW:
            return "D special follow-up";
        default:
            return "action " + std::to_string(action);
    }
}

int KeyOf(uint8_t bit, int8_t facing) {
    switch (bit) {
        case INPUT_UP:
            return KEY_UP;
        case INPUT_DOWN:
            return KEY_DOWN;
        case INPUT_FORWARD:
            return facing < 0 ? KEY_LEFT : KEY_RIGHT;
        case INPUT_BACK:
            return facing < 0 ? KEY_RIGHT : KEY_LEFT;
        case INPUT_A:
            return KEY_A;
        case INPUT_B:
            return KEY_B;
        case INPUT_C:
            return KEY_C;
        default:
            return KEY_D;
    }
}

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
    fighter->input = InputState{};
    for (CommandRecognizer& command : fighter->commands) command = CommandRecognizer{};
    InputState& input = fighter->input;
    for (uint8_t bit : {INPUT_UP, INPUT_DOWN, INPUT_BACK, INPUT_FORWARD}) {
        if (probe.direction & bit) input.held[KeyOf(bit, fighter->facing)] = 1;
    }
    if (probe.direction & INPUT_FORWARD) input.held[KEY_FORWARD] = 1;
    if (probe.direction & INPUT_BACK) input.held[KEY_BACK] = 1;
    if (probe.direction == 0) input.held[KEY_NEUTRAL] = 1;
    const int button = KeyOf(probe.button, fighter->facing);
    input.held[button] = input.pressed[button] = 1;
    input.pressBuffer[button] = 4;
    if (probe.row >= 0) fighter->commands[probe.row].ready = CommandTable[probe.row].readyFrames;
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
    std::vector<Probe> probes;
    for (bool air : {false, true}) {
        for (int32_t row = 0; row < COMMAND_COUNT; ++row) {
            const CommandSequence& sequence = CommandTable[row];
            if (sequence.buttons == 0) continue;
            uint8_t last = 0;
            for (const CommandStep& step : sequence.steps) {
                if (step.mask == 0xFF) break;
                last = step.mask;
            }
            for (uint8_t button : BUTTONS) {
                if (sequence.buttons & button) probes.push_back(Probe{row, last, button, air});
            }
        }
        for (uint8_t direction : PLAIN_DIRECTIONS) {
            for (uint8_t button : BUTTONS) probes.push_back(Probe{-1, direction, button, air});
        }
    }
    return probes;
}

// One line of the list: a move and every input that starts it.
struct Move {
    std::vector<std::string> inputs;
    uint16_t gauge = 0;
};

void PrintMoves(int32_t character) {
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
                if (move.inputs.empty()) move.gauge = GaugeNeeded(probe, slot, action);
                move.inputs.push_back(text);
            }
        }
    }
    static const char* const KIND[] = {"D special", "special", "gauge special", "super"};
    std::printf("#### %s\n\n| kind | input | move | gauge needed |\n|---|---|---|---|\n",
                RosterEntryFor(character)->code);
    for (const auto& [key, move] : moves) {
        const auto& [order, action, air] = key;
        std::string inputs;
        for (const std::string& input : move.inputs) inputs += (inputs.empty() ? "" : " or ") + input;
        std::printf("| %s | %s%s | %s | %s |\n", KIND[order], inputs.c_str(), air ? " (in the air)" : "",
                    MoveName(action).c_str(), GaugeText(move.gauge).c_str());
    }
    std::printf("\n");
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
            reached = runs::ReachFight(slot);
        }
        if (!reached) {
            std::fprintf(stderr, "quelvar-sim moves: %s: its match never reached the fight\n",
                         RosterEntryFor(slot)->code);
            status = 1;
            continue;
        }
        PrintMoves(slot);
    }
    DxLib_End();
    return status;
}

}  // namespace sim
