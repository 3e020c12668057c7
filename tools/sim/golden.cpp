// Mode "golden": plays the golden battles, one line each, or writes them as the test suite's
// fixture, or lists what of the fighters' routines they reach.
#include "tools/runs/golden.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/runs/battle_runs.h"
#include "tools/sim/sim.h"

namespace sim {

namespace {

// Options for one golden invocation. An empty out or visitsOut means that file is not written, and
// an empty only means every run is played.
struct GoldenOptions {
    std::string dataDir;
    std::string out;        // the fixture
    std::string visitsOut;  // what the runs visit
    std::string only;
    bool coverage = false;
};

// Flags are read in pairs: every flag except --coverage takes the next argument as its value, so
// "--only" as the last argument fails with "has no value" instead of being ignored. On false the
// reason is already on stderr and the caller returns exit status 2.
bool ParseGoldenOptions(const std::vector<std::string>& args, GoldenOptions* options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--coverage") {
            options->coverage = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "quelvar-sim golden: option '%s' has no value\n", flag.c_str());
            return false;
        }
        const std::string& value = args[++i];
        if (flag == "--data") {
            options->dataDir = value;
        } else if (flag == "--write") {
            // The path is resolved against the current directory at parse time, before
            // RunGoldenMode calls runs::EnterDataFolder, so a relative FILE names a place relative
            // to where the tool was started.
            options->out = std::filesystem::absolute(value).string();
        } else if (flag == "--write-visits") {
            options->visitsOut = std::filesystem::absolute(value).string();
        } else if (flag == "--only") {
            options->only = value;
        } else {
            std::fprintf(stderr, "quelvar-sim golden: bad option '%s'\n", flag.c_str());
            return false;
        }
    }
    // A fixture or visits file written from a single run would drop every other run, so --only is
    // refused together with either write flag.
    const bool writes = !options->out.empty() || !options->visitsOut.empty();
    if (writes && !options->only.empty()) {
        std::fprintf(stderr,
                     "quelvar-sim golden: --write and --write-visits take the whole set, not --only\n");
        return false;
    }
    return true;
}

// An empty path means the file was not asked for, and that counts as success. A failed open or
// write shows up as a failed flush and is reported on stderr.
bool WriteFile(const std::string& path, const std::string& text) {
    if (path.empty()) return true;
    std::ofstream file(path, std::ios::trunc);
    file << text;
    if (!file.flush()) {
        std::fprintf(stderr, "quelvar-sim golden: could not write %s\n", path.c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

}  // namespace

int RunGoldenMode(const std::vector<std::string>& args) {
    GoldenOptions options;
    if (!ParseGoldenOptions(args, &options)) return 2;
    if (!runs::EnterDataFolder(options.dataDir, "quelvar-sim")) {
        return 2;
    }
    // Lines are echoed to stdout only when there is no --write and no --coverage; --write-visits
    // alone still echoes them.
    const bool printLines = options.out.empty() && !options.coverage;
    std::string text = runs::GoldenFixtureHeader();
    std::string visitsText = runs::GoldenVisitsHeader();
    runs::GoldenVisits allVisits;
    bool found = false;
    // Each run gets its own visits map. Its lines are appended to the fixture text and its visits
    // to the visits text. The map is then OR-merged into allVisits per code, so coverage sees the
    // union over all runs played.
    for (const runs::GoldenRun& run : runs::GoldenRuns()) {
        if (!options.only.empty() && run.name != options.only) continue;
        found = true;
        runs::GoldenVisits visits;
        const std::vector<runs::GoldenLine> lines = runs::PlayGoldenRun(run, &visits);
        // An empty result stops everything with status 1, before either file is written.
        if (lines.empty()) {
            std::fprintf(stderr, "quelvar-sim golden: %s could not be played\n", run.name.c_str());
            return 1;
        }
        for (const runs::GoldenLine& line : lines) {
            const std::string lineText = runs::GoldenLineText(line);
            text += lineText + "\n";
            if (printLines) std::printf("%s\n", lineText.c_str());
        }
        visitsText += runs::GoldenVisitsText(run.name, visits);
        for (const auto& [code, ids] : visits) allVisits[code] |= ids;
        std::fflush(stdout);
    }
    // found stays false when no run was played at all, for example when --only names no run.
    if (!found) {
        std::fprintf(stderr, "quelvar-sim golden: no golden battle is named '%s'\n", options.only.c_str());
        return 2;
    }
    // Files are written only after every run has played. Because of the short-circuit, the visits
    // file is skipped if the fixture write fails.
    if (!WriteFile(options.out, text) || !WriteFile(options.visitsOut, visitsText)) return 1;
    if (options.coverage) {
        std::vector<runs::FighterReach> reach;
        // Reach is computed from the merged visits of all runs; a failure there gives status 1.
        if (!runs::GoldenReach(allVisits, &reach)) return 1;
        for (const runs::FighterReach& fighter : reach)
            std::printf("%s\n", runs::GoldenReachLine(fighter).c_str());
    }
    return 0;
}

}  // namespace sim
