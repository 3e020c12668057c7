#include "platform/files.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class PlatformFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char folder[] = "/tmp/quelvar-files-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        dir_ = folder;
    }
    void TearDown() override { ASSERT_EQ(std::system(("rm -rf " + dir_).c_str()), 0); }

    void Touch(const std::string& relative) {
        FILE* f = std::fopen((dir_ + "/" + relative).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("x", f);
        std::fclose(f);
    }
    std::vector<std::string> List(const std::string& relative) {
        std::vector<std::string> names;
        DIR* d = opendir((dir_ + "/" + relative).c_str());
        while (dirent* e = d ? readdir(d) : nullptr) {
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        }
        if (d) closedir(d);
        return names;
    }
    std::string Read(const std::string& relative) {
        std::string text;
        FILE* f = std::fopen((dir_ + "/" + relative).c_str(), "rb");
        if (f == nullptr) return "(missing)";
        int c;
        while ((c = std::fgetc(f)) != EOF) text.push_back(static_cast<char>(c));
        std::fclose(f);
        return text;
    }

    std::string dir_;
};

TEST_F(PlatformFilesTest, BackslashesAndCaseFindTheFile) {
    ASSERT_EQ(mkdir((dir_ + "/Dat").c_str(), 0777), 0);
    Touch("Dat/Kub.BIN");
    struct Case {
        std::string asked, found;
    };
    const Case cases[] = {
        {dir_ + "\\Dat\\Kub.BIN", dir_ + "/Dat/Kub.BIN"},
        {dir_ + "\\dat\\kub.bin", dir_ + "/Dat/Kub.BIN"},
        {dir_ + "/DAT/KUB.bin", dir_ + "/Dat/Kub.BIN"},
        {dir_ + "/dat/missing.bin", dir_ + "/Dat/missing.bin"},  // parents still found
        {dir_ + "/nothere/kub.bin", dir_ + "/nothere/kub.bin"},
    };
    for (const Case& c : cases) EXPECT_EQ(ResolveGamePath(c.asked.c_str()), c.found) << c.asked;
    FILE* f = OpenGameFile((dir_ + "\\DAT\\kub.bin").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(OpenGameFile((dir_ + "\\dat\\none.bin").c_str(), "rb"), nullptr);
}

TEST_F(PlatformFilesTest, RelativeNamesResolveFromTheCurrentFolder) {
    ASSERT_EQ(mkdir((dir_ + "/Music").c_str(), 0777), 0);
    Touch("Music/title.dat");
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    EXPECT_EQ(ResolveGamePath("music\\TITLE.dat"), "Music/title.dat");
    ASSERT_EQ(chdir(old), 0);
}

TEST_F(PlatformFilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    const std::string target = dir_ + "/replay/data07.rep";  // the folder does not exist yet
    ASSERT_TRUE(WriteGameFileAtomic(target.c_str(), "first version", 13));
    EXPECT_EQ(Read("replay/data07.rep"), "first version");
    ASSERT_TRUE(WriteGameFileAtomic((dir_ + "\\REPLAY\\data07.rep").c_str(), "second", 6));
    EXPECT_EQ(Read("replay/data07.rep"), "second");
    EXPECT_EQ(List("replay"), (std::vector<std::string>{"data07.rep"}));
    ASSERT_TRUE(WriteGameFileAtomic(target.c_str(), "", 0));
    EXPECT_EQ(Read("replay/data07.rep"), "");

    // A file where the folder should be: the write fails and the old state stays.
    Touch("blocked");
    EXPECT_FALSE(WriteGameFileAtomic((dir_ + "/blocked/x.ini").c_str(), "x", 1));
    EXPECT_EQ(Read("blocked"), "x");
}

}  // namespace
