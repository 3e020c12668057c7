// The same match from the same starting records with the same seed gives the same state hash
// every frame, in two separate processes (so no address, clock or leftover state decides).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/battle_harness.h"

namespace {

constexpr int MATCH_FRAMES = 3000;
constexpr const char* HASH_PREFIX = "frame-hash ";

// Run by the test below in child processes only.
TEST(DISABLED_DeterminismChild, PrintsTheHashOfEveryFrame) {
    harness::Match match;
    match.cpuControlled[0] = match.cpuControlled[1] = 1;
    match.cpuLevel = 2;
    match.seed = 20240611;
    harness::StartMatch(match);
    for (int frame = 0; frame < MATCH_FRAMES && harness::RunFrames(1) == 1; ++frame) {
        std::printf("%s%d %016llx\n", HASH_PREFIX, frame,
                    static_cast<unsigned long long>(harness::StateHash()));
    }
    harness::EndMatch();
}

std::vector<std::string> HashesOfAChildRun() {
    std::vector<std::string> hashes;
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        return hashes;
    }
    // Without the shard variables of this process, the child runs its one case whichever shard
    // of the suite this is.
    const std::string command =
        std::string("env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX '") + self +
        "' --gtest_also_run_disabled_tests --gtest_filter=DISABLED_DeterminismChild.* 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return hashes;
    }
    char line[256];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        if (std::string(line).rfind(HASH_PREFIX, 0) == 0) {
            hashes.emplace_back(line);
        }
    }
    pclose(pipe);
    return hashes;
}

TEST(DeterminismTest, SameMatchGivesTheSameHashesInTwoProcesses) {
    const std::vector<std::string> first = HashesOfAChildRun();
    const std::vector<std::string> second = HashesOfAChildRun();
    ASSERT_EQ(first.size(), static_cast<size_t>(MATCH_FRAMES));
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i], second[i]) << "the runs part at frame " << i;
    }
    EXPECT_NE(first.front(), first.back());
}

}  // namespace
