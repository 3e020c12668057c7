// The battle trace: one line per frame and side, read back to answer timing questions, and a
// traced run is the same run as an untraced one.
#include "battle/battle_trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/battle_harness.h"
#include "support/temp_folder.h"
#include "support/test_fighter.h"

namespace {

// Fields are split on commas with no quoting. std::getline stops without producing a final empty
// field, so a line ending in a comma yields one field fewer.
std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) fields.push_back(field);
    return fields;
}

// Columns are looked up by name in the header, so the tests do not depend on column order. An
// unknown name records a failure and returns 0, which lets the test go on reading column 0.
int Column(const std::string& name) {
    const std::vector<std::string> header = SplitCsv(BATTLE_TRACE_HEADER);
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// Lines are read into a 1024-byte buffer, so a line longer than 1023 characters would come back
// split into two entries. A file that never opened returns no lines, which the size assertions
// then catch.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return lines;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, f) != nullptr) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
    }
    std::fclose(f);
    return lines;
}

// Side 1 walks forward from the start of the fight; returns the state hash after `frames`
// fight frames, tracing them when a path is given.
uint64_t WalkForward(const char* tracePath, int frames) {
    harness::Match match;
    harness::StartMatch(match);
    // The test waits up to 200 frames for the fight sub-state, so the traced frames start at the
    // fight.
    EXPECT_GE(harness::RunUntilSubState(BATTLE_FIGHT, 200), 0);
    BattleTrace trace;
    if (tracePath != nullptr) {
        // A range from 0 to 0x7FFFFFFF traces every frame of the run.
        EXPECT_TRUE(OpenBattleTrace(&trace, tracePath, 0, 0x7FFFFFFF));
    }
    harness::SetKeys(0, {KEY_RIGHT});
    for (int i = 0; i < frames; ++i) {
        harness::RunFrames(1);
        // Traced and untraced runs make the same calls and differ only in whether the trace was
        // opened. This is what lets TracingDoesNotChangeTheRun compare their state hashes.
        TraceBattleFrame(&trace, &g_game, &g_battle);
    }
    CloseBattleTrace(&trace);
    const uint64_t hash = harness::StateHash();
    harness::EndMatch();
    return hash;
}

TEST(BattleTraceTest, WalkShowsItsSpeedFrameByFrame) {
    TempFolder folder;
    const std::string path = (folder.Path() / "walk.csv").string();
    WalkForward(path.c_str(), 24);
    const std::vector<std::string> lines = ReadLines(path);
    // Worked example: 24 frames with one line per side give 48 lines, plus the header, for 49.
    ASSERT_EQ(lines.size(), 1u + 2u * 24u);
    EXPECT_EQ(lines[0], BATTLE_TRACE_HEADER);
    const int side = Column("side"), action = Column("action"), x = Column("x"), frame = Column("frame");
    const int held = Column("held");
    int walked = 0;
    int previousX = -1;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = SplitCsv(lines[i]);
        ASSERT_EQ(f.size(), SplitCsv(BATTLE_TRACE_HEADER).size());
        EXPECT_EQ(std::stoi(f[frame]), static_cast<int>((i - 1) / 2));
        if (std::stoi(f[side]) != 0) continue;
        EXPECT_EQ(f[held].size(), 18u);
        // Each walking frame after the first must move x by exactly the walk speed. Requiring at
        // least 20 of the 24 frames leaves room for the frames before the walk starts.
        if (std::stoi(f[action]) == ACT_WALK_FORWARD && previousX >= 0) {
            EXPECT_EQ(std::stoi(f[x]) - previousX, testfighter::WALK_FORWARD_SPEED) << lines[i];
            ++walked;
        }
        previousX = std::stoi(f[x]);
    }
    EXPECT_GE(walked, 20);
}

TEST(BattleTraceTest, TracingDoesNotChangeTheRun) {
    TempFolder folder;
    const std::string path = (folder.Path() / "run.csv").string();
    // Both runs walk the same 40 frames, so equal hashes show that tracing changed no battle
    // state.
    EXPECT_EQ(WalkForward(path.c_str(), 40), WalkForward(nullptr, 40));
}

TEST(BattleTraceTest, FramesOutsideTheRangeAreLeftOut) {
    TempFolder folder;
    const std::string path = (folder.Path() / "range.csv").string();
    BattleTrace trace;
    ASSERT_TRUE(OpenBattleTrace(&trace, path.c_str(), 3, 4));
    harness::ResetRecords();
    // Eight frames are traced with a range of 3 to 4. Only frames 3 and 4 are written, two sides
    // each, plus the header, for 5 lines. Field 1 holds the frame.
    for (int i = 0; i < 8; ++i) TraceBattleFrame(&trace, &g_game, &g_battle);
    CloseBattleTrace(&trace);
    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(SplitCsv(lines[1])[1], "3");
    EXPECT_EQ(SplitCsv(lines[4])[1], "4");
}

}  // namespace
