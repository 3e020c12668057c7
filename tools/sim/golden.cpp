// Mode "golden": plays the golden battles, one line each, or writes them as the test suite's
// fixture.
#include "tools/runs/golden.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/runs/battle_runs.h"
#include "tools/sim/sim.h"

namespace sim {

int RunGoldenMode(const std::vector<std::string>& args) {
    std::string dataDir;
    std::string out;
    std::string only;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "quelvar-sim golden: option '%s' has no value\n", args[i].c_str());
            return 2;
        }
        const std::string& flag = args[i];
        const std::string& value = args[++i];
        if (flag == "--data") {
            dataDir = value;
        } else if (flag == "--write") {
            out = std::filesystem::absolute(value).string();
        } else if (flag == "--only") {
            only = value;
        } else {
            std::fprintf(stderr, "quelvar-sim golden: bad option '%s'\n", flag.c_str());
            return 2;
        }
    }
    if (!out.empty() && !only.empty()) {
        std::fprintf(stderr, "quelvar-sim golden: --write takes the whole set, not --only\n");
        return 2;
    }
    if (!runs::EnterDataFolder(dataDir, "quelvar-sim")) {
        return 2;
    }
    std::string text = runs::GoldenFixtureHeader();
    bool found = false;
    for (const runs::GoldenRun& run : runs::GoldenRuns()) {
        if (!only.empty() && run.name != only) continue;
        found = true;
        const std::vector<runs::GoldenLine> lines = runs::PlayGoldenRun(run);
        if (lines.empty()) {
            std::fprintf(stderr, "quelvar-sim golden: %s could not be played\n", run.name.c_str());
            return 1;
        }
        for (const runs::GoldenLine& line : lines) {
            const std::string lineText = runs::GoldenLineText(line);
            text += lineText + "\n";
            if (out.empty()) std::printf("%s\n", lineText.c_str());
        }
        std::fflush(stdout);
    }
    if (!found) {
        std::fprintf(stderr, "quelvar-sim golden: no golden battle is named '%s'\n", only.c_str());
        return 2;
    }
    if (!out.empty()) {
        std::ofstream file(out, std::ios::trunc);
        file << text;
        if (!file.flush()) {
            std::fprintf(stderr, "quelvar-sim golden: could not write %s\n", out.c_str());
            return 1;
        }
        std::printf("wrote %s\n", out.c_str());
    }
    return 0;
}

}  // namespace sim
