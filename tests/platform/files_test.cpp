#include "platform/files.h"

#include <dirent.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/file_cases.h"
#include "tests/support/save_faults.h"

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

    void Link(const std::string& target, const std::string& relative) {
        ASSERT_EQ(symlink(target.c_str(), (dir_ + "/" + relative).c_str()), 0);
    }
    // An empty file, by its full path.
    std::string Made(const std::string& relative) {
        const std::string path = dir_ + "/" + relative;
        FILE* f = std::fopen(path.c_str(), "wb");
        if (f != nullptr) std::fclose(f);
        return path;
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

// What a save does with whatever stands where the file goes. Nothing but a missing or regular,
// writable file is replaced; a link is followed and stays a link.
TEST_F(PlatformFilesTest, SavesReplaceOnlyWhatAPlayerWouldHaveReplaced) {
    struct Case {
        const char* what;
        std::function<void(const std::string& at)> place;
        bool saved;
        std::function<void(const std::string& at)> check;
    };
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
    const Case cases[] = {
        {"nothing yet", [](const std::string&) {}, true,
         [this](const std::string& at) { EXPECT_EQ(Read(at), "new"); }},
        {"a regular file", [this](const std::string& at) { Touch(at); }, true,
         [this](const std::string& at) { EXPECT_EQ(Read(at), "new"); }},
        {"a write-protected file",
         [&](const std::string& at) {
             Touch(at);
             std::filesystem::permissions(dir_ + "/" + at, readOnly);
         },
         false,
         [&](const std::string& at) {
             EXPECT_EQ(Read(at), "x");
             EXPECT_EQ(std::filesystem::status(dir_ + "/" + at).permissions() & std::filesystem::perms::all,
                       readOnly);
         }},
        {"a folder", [this](const std::string& at) { ASSERT_EQ(mkdir((dir_ + "/" + at).c_str(), 0777), 0); },
         false,
         [this](const std::string& at) { EXPECT_TRUE(std::filesystem::is_directory(dir_ + "/" + at)); }},
        {"a FIFO", [this](const std::string& at) { ASSERT_TRUE(MakeFifo(dir_ + "/" + at)); }, false,
         [this](const std::string& at) { EXPECT_TRUE(IsFifo(dir_ + "/" + at)); }},
        {"a link to a device", [this](const std::string& at) { Link("/dev/null", at); }, false,
         [this](const std::string& at) { EXPECT_TRUE(IsLinkTo(dir_ + "/" + at, "/dev/null")); }},
        {"a link to a file in another folder",
         [this](const std::string& at) {
             ASSERT_EQ(mkdir((dir_ + "/" + at + ".d").c_str(), 0777), 0);
             Touch(at + ".d/target");
             Link(at + ".d/target", at);
         },
         true,
         [this](const std::string& at) {
             EXPECT_TRUE(IsLinkTo(dir_ + "/" + at, at + ".d/target"));
             EXPECT_EQ(Read(at + ".d/target"), "new");
             EXPECT_EQ(List(at + ".d"), std::vector<std::string>{"target"});
         }},
        {"a link to a link to a file that is not there yet",
         [this](const std::string& at) {
             Link(at + ".second", at);
             Link(at + ".target", at + ".second");
         },
         true,
         [this](const std::string& at) {
             EXPECT_TRUE(IsLinkTo(dir_ + "/" + at, at + ".second"));
             EXPECT_EQ(Read(at + ".target"), "new");
         }},
        {"a link that leads to itself", [this](const std::string& at) { Link(at, at); }, false,
         [this](const std::string& at) { EXPECT_TRUE(IsLinkTo(dir_ + "/" + at, at)); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string at = "case" + std::to_string(n++);
        c.place(at);
        FileFailure failure;
        EXPECT_EQ(WriteGameFileAtomic((dir_ + "/" + at).c_str(), "new", 3, &failure), c.saved)
            << failure.reason;
        EXPECT_EQ(failure.reason.empty(), c.saved);
        c.check(at);
    }
    // No temporary file stayed behind in any of the cases.
    for (const std::string& name : List("")) EXPECT_NE(name[0], '.') << name;
}

// Runs save in a child process, as the nobody user when this runs as root (root writes in any
// folder, so a shut folder means nothing to it), and under a file size limit of limitBytes when
// that is not 0 (a disk that fills up). The child's result, or -1 when it could not be set up.
int SaveInChild(const std::function<bool()>& save, rlim_t limitBytes) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                               setresuid(65534, 65534, 65534) != 0)) {
            _exit(2);
        }
        if (limitBytes != 0) {
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
            const rlimit limit{limitBytes, limitBytes};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
        }
        _exit(save() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2) return -1;
    return WEXITSTATUS(status);
}

// Saves where the folder takes no new file, or refuses the rename over the file (a shared folder
// with the sticky bit, holding another user's file): an existing file the player may write is
// rewritten in place; anything else is still refused. A full disk leaves the old file whole. The
// check at start-up foresees each outcome but the full disk, writing nothing.
TEST_F(PlatformFilesTest, SavesWhereNoTemporaryFileCanBeMade) {
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);  // the child, as another user, must reach in
    const std::string shut = dir_ + "/shut";
    ASSERT_EQ(mkdir(shut.c_str(), 0777), 0);
    ASSERT_EQ(mkdir((dir_ + "/open").c_str(), 0777), 0);
    ASSERT_EQ(chmod((dir_ + "/open").c_str(), 0777), 0);
    const std::string shared = dir_ + "/shared";
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    auto put = [](const std::string& path, const char* text, mode_t mode) {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    };
    auto inode = [](const std::string& path) {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
    };
    ino_t before = 0;
    // A file open to every user, and the same file afterwards holding the new contents.
    auto writableFile = [&](const std::string& at) {
        return [&, at] {
            put(dir_ + "/" + at, "the old, longer contents", 0666);
            before = inode(dir_ + "/" + at);
        };
    };
    auto rewritten = [&](const std::string& at) {
        return [&, at] {
            EXPECT_EQ(Read(at), "new");
            EXPECT_EQ(inode(dir_ + "/" + at), before);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> place;
        const char* at;  // under dir_
        rlim_t limit;
        bool saved;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a writable file in a shut folder", writableFile("shut/Quelvar.ini"), "shut/Quelvar.ini", 0, true,
         rewritten("shut/Quelvar.ini")},
        {"a write-protected file in a shut folder", [&] { put(shut + "/kept.ini", "old", 0444); },
         "shut/kept.ini", 0, false, [&] { EXPECT_EQ(Read("shut/kept.ini"), "old"); }},
        {"no file yet in a shut folder", [] {}, "shut/none.ini", 0, false,
         [&] { EXPECT_EQ(Read("shut/none.ini"), "(missing)"); }},
        {"a link in a shut folder to a writable file in a shut folder",
         [&] {
             put(shut + "/target.ini", "old", 0666);
             ASSERT_EQ(symlink("target.ini", (shut + "/link.ini").c_str()), 0);
         },
         "shut/link.ini", 0, true,
         [&] {
             EXPECT_TRUE(IsLinkTo(shut + "/link.ini", "target.ini"));
             EXPECT_EQ(Read("shut/target.ini"), "new");
         }},
        {"a link in a shut folder to a file in an open folder",
         [&] {
             put(dir_ + "/open/target.ini", "old", 0666);
             ASSERT_EQ(symlink("../open/target.ini", (shut + "/away.ini").c_str()), 0);
         },
         "shut/away.ini", 0, true,
         [&] {
             EXPECT_TRUE(IsLinkTo(shut + "/away.ini", "../open/target.ini"));
             EXPECT_EQ(Read("open/target.ini"), "new");
         }},
        {"a link to a device in a shut folder",
         [&] { ASSERT_EQ(symlink("/dev/full", (shut + "/full.ini").c_str()), 0); }, "shut/full.ini", 0, false,
         [&] { EXPECT_TRUE(IsLinkTo(shut + "/full.ini", "/dev/full")); }},
        {"a full disk in an open folder", [&] { put(dir_ + "/open/big.ini", "old", 0666); }, "open/big.ini",
         2, false, [&] { EXPECT_EQ(Read("open/big.ini"), "old"); }},
        {"another user's writable file in a shared sticky folder", writableFile("shared/Quelvar.ini"),
         "shared/Quelvar.ini", 0, true, rewritten("shared/Quelvar.ini")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(chmod(shut.c_str(), 0777), 0);
        c.place();
        ASSERT_EQ(chmod(shut.c_str(), 0555), 0);  // no new entries, even for the folder's owner
        const std::string path = dir_ + "/" + c.at;
        const int foreseen = SaveInChild([&] { return CanSaveGameFile(path.c_str()); }, 0);
        const int result = SaveInChild([&] { return WriteGameFileAtomic(path.c_str(), "new", 3); }, c.limit);
        if (result < 0 || foreseen < 0) {
            chmod(shut.c_str(), 0777);
            GTEST_SKIP() << "cannot run a save as another user here";
        }
        EXPECT_EQ(result == 0, c.saved);
        EXPECT_EQ(foreseen == 0, c.saved || c.limit != 0);
        c.check();
    }
    ASSERT_EQ(chmod(shut.c_str(), 0777), 0);
    for (const char* folder : {"shut", "open", "shared"}) {
        for (const std::string& name : List(folder)) EXPECT_NE(name[0], '.') << folder << "/" << name;
    }
}

// A save stopped at any step leaves the old file whole, the new one whole, or a file shorter than
// the new one (which its reader refuses): never the start of the new save with the rest of the
// old. What it reports as left is what is there, and no temporary file stays behind.
TEST_F(PlatformFilesTest, ASaveStoppedAtAnyStepNeverLeavesAMixOfTwoFiles) {
    struct Case {
        const char* what;
        SaveFault fault;
        bool saved;
        SaveLeft left;
    };
    const SaveLeft old = SaveLeft::OLD_FILE, cut = SaveLeft::CUT_SHORT, unsure = SaveLeft::UNCONFIRMED;
    // call, nth, through, error, killed, in place, rename error
    const Case cases[] = {
        {"in place: a full disk at the first byte", {"write", 0, 0, ENOSPC, false, true}, false, cut},
        {"in place: a short write, then a full disk", {"write", 0, 100, ENOSPC, false, true}, false, cut},
        {"in place: an I/O error near the end", {"write", 0, -80, EIO, false, true}, false, cut},
        {"in place: the last byte refused", {"write", 0, -1, ENOSPC, false, true}, false, cut},
        {"in place: killed before writing", {"write", 0, 0, EIO, true, true}, false, cut},
        {"in place: killed after 100 bytes", {"write", 0, 100, EIO, true, true}, false, cut},
        {"in place: killed before the last byte", {"write", 0, -1, EIO, true, true}, false, cut},
        {"in place: no room for the whole file", {"fallocate", 1, 0, ENOSPC, false, true}, false, old},
        {"in place: the cut refused", {"ftruncate", 1, 0, EIO, false, true}, false, old},
        {"in place: the sync after the cut fails", {"fsync", 1, 0, EIO, false, true}, false, cut},
        {"in place: a sync before the last byte fails", {"fsync", 2, 0, EIO, false, true}, false, cut},
        {"in place: the last sync fails", {"fsync", 3, 0, EIO, false, true}, false, unsure},
        {"in place: closing fails", {"close", 1, 0, EIO, false, true}, false, unsure},
        {"temporary file: a full disk partway", {"write", 0, 100, ENOSPC}, false, old},
        {"temporary file: killed partway", {"write", 0, 100, EIO, true}, false, old},
        {"temporary file: the sync fails", {"fsync", 1, 0, EIO}, false, old},
        {"temporary file: closing fails", {"close", 1, 0, EIO}, false, old},
        {"temporary file: the folder's sync after the rename fails", {"fsync", 2, 0, EIO}, false, unsure},
        {"temporary file: across file systems", {nullptr, 0, 0, 0, false, false, EXDEV}, false, old},
        {"rename refused (sticky folder): in place", {nullptr, 0, 0, 0, false, false, EPERM}, true, old},
        {"rename refused, then the last sync fails",
         {"fsync", 4, 0, EIO, false, false, EACCES},
         false,
         unsure},
    };
    for (const size_t size : {size_t{166}, size_t{43220}}) {
        const std::string fresh(size, 'n');
        const std::string old(size + 7, 'o');
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(size) + " bytes");
            ASSERT_EQ(std::system(("rm -rf " + dir_ + "/slot && mkdir " + dir_ + "/slot").c_str()), 0);
            FILE* out = std::fopen((dir_ + "/slot/file").c_str(), "wb");
            ASSERT_NE(out, nullptr);
            std::fwrite(old.data(), 1, old.size(), out);
            std::fclose(out);

            FileFailure failure;
            bool saved = false;
            {
                InjectedSaveFault fault(c.fault, size);
                saved = WriteGameFileAtomic((dir_ + "/slot/file").c_str(), fresh.data(), size, &failure);
            }

            const std::string now = Read("slot/file");
            EXPECT_EQ(saved, c.saved) << failure.reason;
            if (!saved) {
                EXPECT_EQ(failure.left, c.left);
            }
            const bool cutShort = now.size() < size && fresh.compare(0, now.size(), now) == 0;
            EXPECT_TRUE(now == old || now == fresh || cutShort) << now.size() << " bytes, a mix";
            EXPECT_EQ(now == old, !saved && c.left == SaveLeft::OLD_FILE);
            EXPECT_EQ(now == fresh, saved || c.left == SaveLeft::UNCONFIRMED);
            EXPECT_EQ(List("slot"), std::vector<std::string>{"file"});
        }
    }
    // With no file there, a folder that takes none leaves nothing.
    FileFailure failure;
    {
        InjectedSaveFault shut({nullptr, 0, 0, 0, false, true}, 3);
        EXPECT_FALSE(WriteGameFileAtomic((dir_ + "/slot/none").c_str(), "new", 3, &failure));
    }
    EXPECT_EQ(failure.left, SaveLeft::NOTHING);
    EXPECT_EQ(Read("slot/none"), "(missing)");
    // An empty save in place is an empty file.
    {
        InjectedSaveFault shut({nullptr, 0, 0, 0, false, true}, 0);
        EXPECT_TRUE(WriteGameFileAtomic((dir_ + "/slot/file").c_str(), "", 0, &failure)) << failure.reason;
    }
    EXPECT_EQ(Read("slot/file"), "");
}

// Sets a file's (or a link's own) time of change back by `seconds`.
void Backdate(const std::string& path, long seconds) {
    const timespec then{std::time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

constexpr long TWO_HOURS = 2 * 60 * 60;

// A save in progress, with its temporary file made to look two hours old, in which the same file
// is saved again: the second save must take it for a save in progress, not a killed one.
std::string g_savedAgain;
ssize_t WriteWhileSavedAgain(int fd, const void* data, size_t size) {
    if (!g_savedAgain.empty()) {
        const std::filesystem::path saved(g_savedAgain);
        for (const auto& entry : std::filesystem::directory_iterator(saved.parent_path())) {
            if (entry.path().filename().string().rfind("." + saved.filename().string() + ".", 0) == 0) {
                Backdate(entry.path().string(), TWO_HOURS);
            }
        }
        SaveCallsInUse() = SystemSaveCalls();
        EXPECT_TRUE(WriteGameFileAtomic(g_savedAgain.c_str(), "again", 5));
        SaveCallsInUse().write = WriteWhileSavedAgain;
        g_savedAgain.clear();
    }
    return SystemSaveCalls().write(fd, data, size);
}

// A killed save leaves its hidden temporary file beside the file; the next save of that file
// removes it. It leaves a save in progress (which holds a lock on its file) or a recent file, the
// temporary files of other files, other names, links, folders and other players' files.
TEST_F(PlatformFilesTest, ASaveRemovesTheTemporaryFilesKilledSavesOfItLeft) {
    struct Case {
        const char* name;
        char kind;  // 'f' file, 'l' link to an old file, 'd' folder
        long age;
        bool locked;     // held by a save in progress
        bool othersOwn;  // owned by another user (only where the test may give it away)
        bool gone;
    };
    const Case cases[] = {
        {".Quelvar.ini.a1B2c3", 'f', TWO_HOURS, false, false, true},
        {".Quelvar.ini.Zz9yY8", 'f', 20 * 60, false, false, true},
        {".Quelvar.ini.k4L5m6", 'f', TWO_HOURS, true, false, false},
        {".Quelvar.ini.q7R8s9", 'f', 60, false, false, false},
        {".Quelvar.ini.n0P1q2", 'f', 0, true, false, false},
        {".Quelvar.ini.abcde", 'f', TWO_HOURS, false, false, false},
        {".Quelvar.ini.abcdefg", 'f', TWO_HOURS, false, false, false},
        {".Quelvar.ini.ab-def", 'f', TWO_HOURS, false, false, false},
        {".Quelvar.ini.abcdef.x", 'f', TWO_HOURS, false, false, false},
        {"Quelvar.ini.abcdef", 'f', TWO_HOURS, false, false, false},
        {".Quelvar.in.abcdef", 'f', TWO_HOURS, false, false, false},
        {".data00.rep.abcdef", 'f', TWO_HOURS, false, false, false},
        {".Quelvar.ini.link00", 'l', TWO_HOURS, false, false, false},
        {".Quelvar.ini.fold00", 'd', TWO_HOURS, false, false, false},
        {".Quelvar.ini.other0", 'f', TWO_HOURS, false, true, false},
    };
    const bool canGiveAway = geteuid() == 0;
    const std::string away = Made("away");
    Backdate(away, TWO_HOURS);
    std::vector<int> locks;
    for (const Case& c : cases) {
        const std::string path = dir_ + "/" + c.name;
        if (c.kind == 'l') {
            Link(away, c.name);
        } else if (c.kind == 'd') {
            ASSERT_EQ(mkdir(path.c_str(), 0777), 0);
        } else {
            Made(c.name);
            // A lock held through another opening of the file conflicts as another process's does.
            if (c.locked) {
                locks.push_back(open(path.c_str(), O_RDONLY | O_CLOEXEC));
                ASSERT_EQ(flock(locks.back(), LOCK_EX | LOCK_NB), 0);
            }
            if (c.othersOwn && canGiveAway) {
                ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
            }
        }
        Backdate(path, c.age);
    }
    ASSERT_TRUE(WriteGameFileAtomic((dir_ + "/Quelvar.ini").c_str(), "new", 3));
    for (const Case& c : cases) {
        if (c.othersOwn && !canGiveAway) continue;
        struct stat st;
        EXPECT_EQ(lstat((dir_ + "/" + c.name).c_str(), &st) != 0, c.gone) << c.name;
    }
    EXPECT_EQ(Read("away"), "");
    for (const int fd : locks) close(fd);

    // However old its temporary file, a save in progress is not taken for a killed one.
    g_savedAgain = dir_ + "/replay/data00.rep";
    ASSERT_TRUE(WriteGameFileAtomic(g_savedAgain.c_str(), "first", 5));
    {
        InjectedSaveFault fault({}, 0);
        SaveCallsInUse().write = WriteWhileSavedAgain;
        EXPECT_TRUE(WriteGameFileAtomic(g_savedAgain.c_str(), "last", 4));
    }
    EXPECT_TRUE(g_savedAgain.empty());
    EXPECT_EQ(Read("replay/data00.rep"), "last");
    EXPECT_EQ(List("replay"), std::vector<std::string>{"data00.rep"});
}

// The calls of a save in place raced by another: written in small pieces with the other let in
// between them, as on a busy machine, and not synced, which the race does not need.
ssize_t WriteInPieces(int fd, const void* data, size_t size) {
    const ssize_t wrote = SystemSaveCalls().write(fd, data, std::min<size_t>(size, 4096));
    sched_yield();
    return wrote;
}
int NoSync(int) {
    return 0;
}
int NoTemporaryFile(char*) {
    errno = EACCES;
    return -1;
}

// Two games saving one file in place at the same moment (two players of a shared install ending
// together) take turns: between their saves the file is one save or the other, never the start of
// one with the rest of the other. Looked at between saves by a reader that waits its turn too.
TEST_F(PlatformFilesTest, TwoSavesInPlaceAtOnceTakeTurns) {
    const std::string path = dir_ + "/data00.rep";
    const std::string saves[2] = {std::string(43220, 'a'), std::string(43220, 'b')};
    ASSERT_TRUE(WriteGameFileAtomic(path.c_str(), saves[0].data(), saves[0].size()));
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t savers[2];
    for (int i = 0; i < 2; ++i) {
        savers[i] = fork();
        if (savers[i] == 0) {
            close(start[1]);
            char go;
            if (read(start[0], &go, 1) != 0) _exit(2);  // both go when the pipe is closed
            SaveCalls calls = SystemSaveCalls();
            calls.write = WriteInPieces;
            calls.fsync = NoSync;
            calls.mkstemp = NoTemporaryFile;
            SaveCallsInUse() = calls;
            int failed = 0;
            for (int save = 0; save < 100; ++save) {
                failed += WriteGameFileAtomic(path.c_str(), saves[i].data(), saves[i].size()) ? 0 : 1;
            }
            _exit(failed == 0 ? 0 : 1);
        }
    }
    close(start[0]);
    close(start[1]);
    int looks = 0, mixed = 0, status[2] = {-1, -1};
    while (status[0] == -1 || status[1] == -1) {
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(flock(fd, LOCK_SH), 0);
        std::string now(43221, '\0');
        now.resize(static_cast<size_t>(std::max<ssize_t>(pread(fd, now.data(), now.size(), 0), 0)));
        close(fd);
        ++looks;
        if (now != saves[0] && now != saves[1]) ++mixed;
        for (int i = 0; i < 2; ++i) {
            if (status[i] == -1 && waitpid(savers[i], &status[i], WNOHANG) == 0) status[i] = -1;
        }
    }
    EXPECT_EQ(mixed, 0) << "of " << looks << " looks";
    for (const int saved : status) EXPECT_TRUE(WIFEXITED(saved) && WEXITSTATUS(saved) == 0) << saved;
    const std::string last = Read("data00.rep");
    EXPECT_TRUE(last == saves[0] || last == saves[1]) << last.size() << " bytes, a mix";
}

// What a read does with whatever stands where the file should be: only a regular file within
// the size limit is read; anything else is refused at once, never waited on.
TEST_F(PlatformFilesTest, ReadsTakeOnlyRegularFilesWithinTheirLimit) {
    struct Case {
        const char* what;
        std::function<void(const std::string& at)> place;
        bool read;
        bool missing;
    };
    const Case cases[] = {
        {"a regular file", [this](const std::string& at) { Touch(at); }, true, false},
        {"nothing", [](const std::string&) {}, false, true},
        {"a folder", [this](const std::string& at) { ASSERT_EQ(mkdir((dir_ + "/" + at).c_str(), 0777), 0); },
         false, false},
        {"a FIFO", [this](const std::string& at) { ASSERT_TRUE(MakeFifo(dir_ + "/" + at)); }, false, false},
        {"a link to an endless device", [this](const std::string& at) { Link("/dev/zero", at); }, false,
         false},
        {"a file past the limit",
         [this](const std::string& at) { ASSERT_EQ(truncate(Made(at).c_str(), 1 << 20), 0); }, false, false},
        {"a link to a file",
         [this](const std::string& at) {
             Touch(at + ".real");
             Link(at + ".real", at);
         },
         true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string at = dir_ + "/read" + std::to_string(n++);
        c.place("read" + std::to_string(n - 1));
        std::vector<uint8_t> bytes;
        FileFailure failure;
        bool read = false;
        EXPECT_TRUE(
            ReturnsWithinASecond(at, [&] { read = ReadGameFile(at.c_str(), &bytes, 1000, &failure); }));
        EXPECT_EQ(read, c.read);
        if (!c.read) {
            EXPECT_EQ(failure.missing, c.missing);
            EXPECT_TRUE(bytes.empty());
        }
        FILE* opened = nullptr;
        EXPECT_TRUE(ReturnsWithinASecond(at, [&] { opened = OpenGameFile(at.c_str(), "rb"); }));
        EXPECT_EQ(opened != nullptr, c.read || std::string(c.what) == "a file past the limit");
        if (opened != nullptr) std::fclose(opened);
    }
}

}  // namespace
