// quelvar-sim MODE [options]: the headless runner's command dispatcher.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/sim/sim.h"

namespace {

// One dispatch entry: the name is compared exactly with argv[1], run is the mode's entry point,
// and usage is printed verbatim by PrintUsage.
struct Mode {
    const char* name;
    sim::ModeFunction run;
    const char* usage;
};

// This order is both the lookup order and the order of the usage listing. The first entry whose
// name matches wins. The usage strings carry their own line breaks and indentation.
constexpr Mode MODES[] = {
    {"game", sim::RunGameMode,
     "game --data DIR --frames N [--press FRAME:KEY[+KEY...]]... [--hold FIRST-LAST:KEY[+KEY...]]...\n"
     "       [--shot FRAME:FILE]... [--seed S] [--tap FIRST:PERIOD:KEY[+KEY...]]... [--cpu1 on|off]\n"
     "       [--opponents CODE[,CODE...]] [--pick CODE[,CODE]] [--fight-frames N] [--one-run on|off]\n"
     "       [--scene-shots DIR]\n"
     "    runs the whole game from the boot screen for N frames (or until it ends); --tap presses\n"
     "    keys every PERIOD frames from frame FIRST on, outside battles, --cpu1 lets the computer fight for "
     "side 1,\n"
     "    --opponents replaces a story or arcade run's opponents, --pick starts the select screen's\n"
     "    cursors on these fighters, --fight-frames gives side 1 a run's fight still going after N\n"
     "    frames, --one-run ends back at the title after a story or arcade run, --scene-shots saves a\n"
     "    picture of every scene shortly after it starts (and every 700 frames while it lasts)"},
    {"match", sim::RunMatchMode,
     "match --p1 CODE --p2 CODE [--cpu-level L] [--stage S] [--seed N] [--matches M] [--max-frames F]\n"
     "       [--hash FILE] [--data DIR] [--visits 1] [--timings]\n"
     "    computer-against-computer matches; one line per match, and with --hash the state hash of\n"
     "    every battle frame to FILE; --visits 1 lists the action ids each side never ran;\n"
     "    --timings adds a line per match with its battle load in ms and its mean frame in us"},
    {"record", sim::RunRecordMode,
     "record --p1 CODE --p2 CODE --seed N --inputs random --out FILE [--stage S] [--data DIR]\n"
     "    records a replay-mode match of seeded random keys (never START) into FILE,\n"
     "    printing the battle's state hash per frame"},
    {"replay", sim::RunReplayMode,
     "replay FILE [--data DIR]\n"
     "    plays a replay file, printing the battle's state hash per frame"},
    {"golden", sim::RunGoldenMode,
     "golden [--data DIR] [--only NAME] [--write FILE] [--write-visits FILE] [--coverage]\n"
     "    plays the golden battles (the test suite's fixture tests/golden/battles.txt), one line each:\n"
     "    name, digest of every frame's state hash, result; --write writes the fixture to FILE,\n"
     "    --write-visits what each run visits (tests/golden/visits.txt); --coverage lists instead,\n"
     "    per fighter, the ids its action-run hook has a routine for that the runs reach and not"},
    {"roster", sim::RunRosterMode,
     "roster [--routines 1] [--data DIR]\n"
     "    one line per fighter: its code, roster slot and whether players can pick it;\n"
     "    --routines 1 adds the action ids its action-run hook has a routine for, runs as\n"
     "    nothing and refuses (found by running the hook on every id in a match's first fight frame)"},
    {"moves", sim::RunMovesMode,
     "moves [--data DIR]\n"
     "    each pickable fighter's specials, gauge specials and super as a Markdown table: every\n"
     "    command pattern and plain button press its command checks take, standing and in the air,\n"
     "    with the least gauge each needs; under it, the moves its burst (B and C) cuts short once\n"
     "    they land, and what the burst does (the README's move list)"},
};

// Usage always goes to stderr, whether it is shown for an error or for --help.
void PrintUsage() {
    std::fprintf(stderr, "usage: quelvar-sim MODE [options]\nmodes:\n");
    for (const Mode& mode : MODES) {
        std::fprintf(stderr, "  %s\n", mode.usage);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // No mode at all is an error (status 2), while --help or -h is a request (status 0). Help is
    // only recognised as the first argument; anywhere later it is passed on to the mode as an
    // ordinary argument.
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintUsage();
        return argc < 2 ? 2 : 0;
    }
    // argv[0] and the mode name are dropped, so each mode parses its own flags from index 0.
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Mode& mode : MODES) {
        if (std::strcmp(argv[1], mode.name) == 0) {
            // The mode's return value becomes the process exit status; golden and match return 2
            // for bad options or set-up and 1 for failures at run time.
            return mode.run(args);
        }
    }
    // An unknown mode is treated like a missing one: message, usage, status 2.
    std::fprintf(stderr, "quelvar-sim: unknown mode '%s'\n", argv[1]);
    PrintUsage();
    return 2;
}
