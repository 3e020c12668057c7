// The start-up check for the game's data: what a folder without it lacks, and the message.
#include "assets/game_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_table.h"
#include "tests/support/standin_data.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(GameData, AFolderWithoutTheDataSaysWhatIsMissingAndHowToGetIt) {
    TempFolder folder;
    EXPECT_EQ(FindMissingGameData(), (std::vector<std::string>{"dat/", "wav/", "music/"}));
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ReportMissingGameData("quelvar"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("missing dat/ and 2 more"), std::string::npos) << said;
    EXPECT_NE(said.find(folder.Path().string()), std::string::npos) << said;
    EXPECT_NE(said.find("make play"), std::string::npos) << said;
    EXPECT_NE(said.find("quelvar-standin DIR"), std::string::npos) << said;

    // Folders that are there but empty: every archive file is named, the first one first.
    for (const char* sub : {"Dat", "wav", "music"}) std::filesystem::create_directory(sub);
    const std::vector<std::string> missing = FindMissingGameData();
    ASSERT_FALSE(missing.empty());
    EXPECT_EQ(missing.front(), "dat/kub.bin");
    int soundArchives = 0;
    for (int a = 0; a < ARCHIVE_COUNT; ++a) soundArchives += GetArchiveInfo(a)->soundCount > 0 ? 1 : 0;
    EXPECT_EQ(missing.size(), static_cast<size_t>(3 * ARCHIVE_COUNT + 2 * soundArchives));
}

TEST(GameData, TheStandInSetIsComplete) {
    TempFolder folder;
    if (!LinkStandinData()) GTEST_SKIP() << "quelvar-standin has not been built";
    EXPECT_EQ(FindMissingGameData(), std::vector<std::string>{});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ReportMissingGameData("quelvar"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
