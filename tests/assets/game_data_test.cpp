// The start-up check for the game's data: what a folder without it lacks, and the message.
#include "assets/game_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/asset_table.h"
#include "tests/support/standin_data.h"
#include "tests/support/temp_folder.h"

namespace {

// In a fresh TempFolder nothing exists, so only the three folders are reported, each with a
// trailing slash and in dat, wav, music order.
TEST(GameData, AFolderWithoutTheDataSaysWhatIsMissingAndHowToGetIt) {
    TempFolder folder;
    EXPECT_EQ(FindMissingGameData(), (std::vector<std::string>{"dat/", "wav/", "music/"}));
    testing::internal::CaptureStderr();
    // The call returns true when something is missing and writes its message to stderr, where it
    // is captured. The message lists the parts with commas and a final "and", and names the
    // current folder.
    EXPECT_TRUE(ReportMissingGameData("quelvar"));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("missing dat/, wav/ and music/.\n"), std::string::npos) << said;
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
    // Each archive lacks three image files (bin, dat and pal), and each archive that has sounds
    // also lacks two sound files (bin and dat).
    EXPECT_EQ(missing.size(), static_cast<size_t>(3 * ARCHIVE_COUNT + 2 * soundArchives));
}

// The message names each missing part: whole folders first, then single files.
TEST(GameData, TheMessageNamesEachMissingPart) {
    namespace fs = std::filesystem;
    const fs::path standin = StandinDataFolder();
    if (standin.empty()) GTEST_SKIP() << "quelvar-standin has not been built";
    struct Case {
        std::vector<std::string> absentFolders;
        std::vector<std::string> removedFiles;
        const char* named;
    };
    // Each case lists the folders left out and the files dropped, together with the text the
    // message must name. Whole folders come before single files.
    const Case cases[] = {
        {{"dat"}, {}, "dat/"},
        {{"wav", "music"}, {}, "wav/ and music/"},
        {{}, {"dat/sel.dat"}, "dat/sel.dat"},
        {{"music"}, {"dat/sel.dat", "wav/sel.bin"}, "music/, dat/sel.dat and wav/sel.bin"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // The stand-in set, file by file, less what the case takes away.
        for (const char* sub : {"dat", "wav", "music"}) {
            // A folder named in absentFolders is never created, so the check reports it whole.
            if (std::find(c.absentFolders.begin(), c.absentFolders.end(), sub) != c.absentFolders.end())
                continue;
            fs::create_directory(sub);
            for (const fs::directory_entry& file : fs::directory_iterator(standin / sub)) {
                const std::string name = std::string(sub) + "/" + file.path().filename().string();
                if (std::find(c.removedFiles.begin(), c.removedFiles.end(), name) != c.removedFiles.end())
                    continue;
                // Links are made instead of copies, which keeps each case cheap. Only the removed
                // files are left unlinked.
                fs::create_symlink(file.path(), name);
            }
        }
        testing::internal::CaptureStderr();
        EXPECT_TRUE(ReportMissingGameData("quelvar"));
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string line = "quelvar: the game's data is not in this folder (" +
                                 fs::current_path().string() + "): missing " + c.named + ".\n";
        // Only the message's first line is compared. It carries the program name, the current
        // folder and the missing parts.
        EXPECT_EQ(said.substr(0, said.find('\n') + 1), line);
    }
}

TEST(GameData, TheStandInSetIsComplete) {
    TempFolder folder;
    if (!LinkStandinData()) GTEST_SKIP() << "quelvar-standin has not been built";
    // With the full set linked nothing is missing. The report then returns false and writes
    // nothing.
    EXPECT_EQ(FindMissingGameData(), std::vector<std::string>{});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(ReportMissingGameData("quelvar"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
