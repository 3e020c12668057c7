// Two CPU fighters with strikes, guards, a throw and a projectile fight whole matches.
#include <gtest/gtest.h>

#include "support/battle_harness.h"
#include "support/contact_fighter.h"

namespace {

// Four CPU-against-CPU matches are run with seeds 1 to 4. The CPU level is seed % 3, giving 1, 2,
// 0 and 1. No match may hit a fatal check.
TEST(ContactSoakTest, CpuMatchesRunWithoutFatalCheck) {
    contactfighter::ResetTally();
    int frames = 0;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        harness::Match match;
        match.seed = seed;
        match.cpuControlled[0] = match.cpuControlled[1] = 1;
        match.cpuLevel = static_cast<uint8_t>(seed % 3);
        match.testFighter[0] = match.testFighter[1] = false;
        // The contact fighter is installed on side 0's character for each match and removed after
        // it ends.
        contactfighter::Install(match.character[0]);
        harness::StartMatch(match);
        frames += harness::RunFrames(20000);
        EXPECT_EQ(harness::FatalCheckFrame(), -1) << "seed " << seed;
        harness::EndMatch();
        contactfighter::Uninstall(match.character[0]);
    }
    // ResetTally runs once before the loop, so the counts sum all four matches, and each kind of
    // contact must have happened at least once.
    const contactfighter::Tally& t = contactfighter::Counts();
    EXPECT_GT(frames, 5000);
    EXPECT_GT(t.hits, 0);
    EXPECT_GT(t.guards, 0);
    EXPECT_GT(t.throws, 0);
    EXPECT_GT(t.spawns, 0);
    EXPECT_GT(t.projectileContacts, 0);
    RecordProperty("frames", frames);
    std::printf("frames %d hits %d guards %d throws %d clashes %d spawns %d projectile contacts %d\n", frames,
                t.hits, t.guards, t.throws, t.throwClashes, t.spawns, t.projectileContacts);
}

}  // namespace
