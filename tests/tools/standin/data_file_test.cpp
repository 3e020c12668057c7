// What the stand-in writer does with whatever stands under a data file's name in a run folder:
// a link is replaced by the file, never written through; what it may not replace is left as it
// is, with the reason.
#include "tools/standin/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/file_cases.h"
#include "tests/support/temp_folder.h"

namespace {

// Names are relative to the test's own folder, which is the current one.
class StandinDataFileTest : public ::testing::Test {
  protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next step.
    static void Put(const std::string& name, const std::string& text) { std::ofstream(name) << text; }
    static std::string Read(const std::string& name) {
        const std::vector<unsigned char> bytes = ReadWholeFile(name);
        return std::string(bytes.begin(), bytes.end());
    }
    // lstat does not follow links, so a name that is still a link fails here even when its target
    // is a regular file. This shows that the link itself was replaced.
    static bool IsRegular(const std::string& name) {
        struct stat st;
        return lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }

    // The per-test folder, which is also the current folder, as the names in the cases assume.
    TempFolder folder_;
};

TEST_F(StandinDataFileTest, ReplacesTheNameAndNeverWhatALinkPointsAt) {
    struct Case {
        const char* what;
        const char* name;
        std::function<void(const std::string& at)> place;
        const char* refusal;  // nullptr: written, the name now a file of its own
        // Runs after either outcome and checks what lies outside the name, or what a refusal left
        // in place.
        std::function<void(const std::string& at)> check;
    };
    // Builds a check that ignores the name under test and confirms that another file, the link's
    // target, kept its text.
    const auto unchanged = [](const std::string& name, const std::string& text) {
        return [=](const std::string&) { EXPECT_EQ(Read(name), text) << name; };
    };
    const Case cases[] = {
        {"nothing yet", "tit.bin", [](const std::string&) {}, nullptr, [](const std::string&) {}},
        {"a file of the player's mode", "sel.bin",
         [](const std::string& at) {
             Put(at, "old");
             chmod(at.c_str(), 0640);
         },
         nullptr,
         [](const std::string& at) {
             // A replaced file keeps the mode of the file it replaces: 0640 here, not the default.
             EXPECT_EQ(std::filesystem::status(at).permissions() & std::filesystem::perms::all,
                       std::filesystem::perms(0640));
         }},
        {"a link to the player's own piece elsewhere", "title.dat",
         [this](const std::string& at) {
             Put("mine.mid", "my piece");
             ASSERT_EQ(symlink((folder_.Path() / "mine.mid").c_str(), at.c_str()), 0);
         },
         nullptr, unchanged("mine.mid", "my piece")},
        {"a relative link to the settings file", "kub.bin",
         [](const std::string& at) {
             Put("Quelvar.ini", "unlocks");
             // A relative link resolves from the current folder, so writing through it would reach
             // Quelvar.ini.
             ASSERT_EQ(symlink("Quelvar.ini", at.c_str()), 0);
         },
         nullptr, unchanged("Quelvar.ini", "unlocks")},
        {"a link to nothing", "end.dat",
         [this](const std::string& at) {
             // A dangling link whose target folder does not exist; the check confirms that writing
             // did not create that folder.
             ASSERT_EQ(symlink((folder_.Path() / "gone/x").c_str(), at.c_str()), 0);
         },
         nullptr, [](const std::string&) { EXPECT_FALSE(std::filesystem::exists("gone")); }},
        {"a write-protected file", "opt.bin",
         [](const std::string& at) {
             Put(at, "kept");
             chmod(at.c_str(), 0444);
         },
         "write-protected", [](const std::string& at) { EXPECT_EQ(Read(at), "kept"); }},
        {"a folder", "sel.pal", [](const std::string& at) { std::filesystem::create_directory(at); },
         "a folder is in its place",
         [](const std::string& at) { EXPECT_TRUE(std::filesystem::is_directory(at)); }},
        {"a FIFO", "prm.bin", [](const std::string& at) { ASSERT_TRUE(MakeFifo(at)); }, "not a regular file",
         [](const std::string& at) { EXPECT_TRUE(IsFifo(at)); }},
        {"no folder for it", "missing/win.bin", [](const std::string&) {}, "No such file or directory",
         [](const std::string&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string at = c.name;
        c.place(at);
        std::string error;
        bool replacedLink = false;
        // Taken before the write, because after a successful write the name is a regular file.
        const bool linked = std::filesystem::is_symlink(at);
        // The write succeeds exactly when the case expects no refusal.
        EXPECT_EQ(WriteDataFile(at, {'n', 'e', 'w'}, &error, &replacedLink), c.refusal == nullptr);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(IsRegular(at));
            EXPECT_EQ(Read(at), "new");
            EXPECT_EQ(replacedLink, linked);
        } else {
            // A refusal's text is "cannot write", the name, and the reason in parentheses.
            EXPECT_EQ(error, "cannot write " + at + " (" + c.refusal + ")");
        }
        c.check(at);
    }
    // No temporary file stayed behind.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

}  // namespace
