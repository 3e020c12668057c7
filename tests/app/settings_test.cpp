// The settings file and the exit log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/app_fixture.h"
#include "tests/support/file_cases.h"
#include "tests/support/save_faults.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Expected exit-log lines, held as raw bytes and compared byte for byte with the log; this one is
// the line for EXIT_FORCED, and like the other two it ends in a newline.
const std::string LOG_FORCED = "\x8B\xAD\x90\xA7\x8F\x49\x97\xB9\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n";
// The line for EXIT_FATAL_CHECK, which the log shows whenever a failed load or save has set that
// status before shutdown.
const std::string LOG_FATAL =
    "\x97\x5C\x91\x7A\x8A\x4F\x82\xCC\x8F\x88\x97\x9D\x82\xAA\x8D\x73\x82\xED\x82\xEA\x82\xE6\x82\xA4\x82\xC6"
    "\x82\xB5"
    "\x82\xDC\x82\xB5\x82\xBD\x81\x42\n";
const std::string LOG_NORMAL =
    "\x90\xB3\x8F\xED\x82\xC9\x8F\x49\x97\xB9\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n";

// Writes v little-endian into four bytes that must already exist at at to at+3, with no bounds
// check; for example 0x1000 at 46 gives 00 10 00 00 in bytes 46 to 49.
void PutU32(Bytes* bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        (*bytes)[at + i] = static_cast<unsigned char>(v >> (8 * i));
    }
}

// The file a first run writes: every value at its default.
Bytes DefaultSettingsFile() {
    // The layout built here, 166 bytes in all: 0-9 title items, 10-23 pickable fighters, 24-37
    // gallery flags, 38-45 option bytes, then 60 bytes per side (a device word and 14 key-mask
    // words) at 46 and 106.
    Bytes bytes = {1, 0, 1, 1, 1, 1, 0, 0, 1, 0};  // title items
    bytes.insert(bytes.end(), 10, 1);              // fighters 0 to 9 can be picked
    bytes.insert(bytes.end(), 18, 0);              // fighters 10 to 13, gallery
    // Bytes 38 to 42 are CPU level, rounds to win minus one, battle voices, story voices and
    // announcer set, as the range cases below read them back; 43 to 45 stay zero.
    for (unsigned char b : {1, 1, 1, 1, 10, 0, 0, 0}) {
        bytes.push_back(b);
    }
    // Default key masks in file order, one per KEY_ index: KEY_UP is first (0x8), and KEY_A and
    // KEY_START sit at indexes 4 and 12, the offsets the range cases write to.
    const uint32_t masks[] = {0x8,  0x1,   0x2,   0x4,   0x10,  0x20,   0x40,
                              0x80, 0x100, 0x200, 0x400, 0x800, 0x1000, 0x2000};
    // Side 1 defaults to device 0x1000 and side 2 to device 1.
    for (uint32_t device : {0x1000u, 1u}) {
        bytes.resize(bytes.size() + 60);
        size_t at = bytes.size() - 60;
        PutU32(&bytes, at, device);
        for (uint32_t mask : masks) {
            // at is advanced before each write, so the device word sits at the block's start and
            // the 14 masks fill the next 56 bytes: 4 + 56 = 60.
            PutU32(&bytes, at += 4, mask);
        }
    }
    return bytes;
}

// Copies the log's bytes into a string with no conversion, so its encoded text compares directly
// with the constants above.
std::string ReadLog() {
    const Bytes log = ReadWholeFile("Quelvar.log");
    return std::string(log.begin(), log.end());
}

}  // namespace

// With no settings file present, the load counts as a success on the defaults, and the save at
// shutdown writes those defaults out.
TEST_F(AppTest, FirstRunWritesTheDefaultSettingsFile) {
    LoadSettingsFile(&g_game);
    EXPECT_EQ(g_game.settingsLoaded, 1);
    EXPECT_EQ(g_game.subState, 1);
    EXPECT_EQ(g_game.players[0].playerIndex, 0);
    EXPECT_EQ(g_game.players[1].playerIndex, 1);
    // The status is checked again after shutdown to show that a successful save leaves it
    // unchanged.
    g_game.exitStatus = EXIT_FORCED;
    GameShutdown(&g_game);
    const Bytes written = ReadWholeFile("Quelvar.ini");
    // ASSERT rather than EXPECT: with a wrong size the byte-by-byte comparison below says nothing
    // useful.
    ASSERT_EQ(written.size(), 166u);
    const Bytes expected = DefaultSettingsFile();
    ASSERT_EQ(expected.size(), 166u);
    EXPECT_EQ(written, expected);
    EXPECT_EQ(g_game.exitStatus, EXIT_FORCED);
}

TEST_F(AppTest, LongerFileIsReadForItsFirst166BytesAndRewrittenAs166) {
    Bytes file = DefaultSettingsFile();
    file[1] = 1;            // arcade unlocked
    file[38] = 2;           // CPU level
    // Offset 106 is side 2's device word, read back as pads[1].device.
    PutU32(&file, 106, 3);  // side 2 on joypad 3
    Bytes longer = file;
    // 34 trailing 0xEE bytes make the file 200 bytes long; the load must ignore them and the save
    // must not write them back.
    longer.insert(longer.end(), 34, 0xEE);
    WriteWholeFile("Quelvar.ini", longer);

    LoadSettingsFile(&g_game);
    EXPECT_EQ(g_game.settingsLoaded, 1);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    EXPECT_EQ(g_game.unlock.titleItem[1], 1);
    EXPECT_EQ(g_game.settings.cpuLevel, 2);
    EXPECT_EQ(g_game.settings.pads[1].device, 3);
    g_game.exitStatus = EXIT_NORMAL;
    GameShutdown(&g_game);
    EXPECT_EQ(ReadWholeFile("Quelvar.ini"), file);
}

TEST_F(AppTest, ShortFileEndsTheRunAndIsLeftUntouched) {
    // With the date unavailable the exit line carries no timestamp, so the log holds exactly the
    // message to compare.
    headless::FailDateTime(true);
    Bytes shortFile = DefaultSettingsFile();
    // Cut to 100 of its 166 bytes, the count the error message must report.
    shortFile.resize(100);
    WriteWholeFile("Quelvar.ini", shortFile);
    testing::internal::CaptureStderr();
    LoadSettingsFile(&g_game);
    // One line, in a player's words: the file, what is wrong with it, what to do.
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string where = std::filesystem::absolute("Quelvar.ini").string();
    // rfind from position 0 can only match at the very start, so this checks that the message
    // begins with the prefix and the absolute path.
    EXPECT_EQ(said.rfind("quelvar: " + where + " is damaged: it holds 100 of its 166 bytes; ", 0), 0u)
        << said;
    EXPECT_NE(said.find("Delete it to start again from the default settings"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // A short file is fatal, unlike an unreadable one, which the run goes on from with defaults.
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    // settingsLoaded stays 0, and the untouched file after shutdown shows the save is skipped in
    // that state.
    EXPECT_EQ(g_game.settingsLoaded, 0);
    EXPECT_EQ(g_game.subState, 1);
    GameShutdown(&g_game);
    EXPECT_EQ(ReadWholeFile("Quelvar.ini"), shortFile);
    EXPECT_EQ(ReadLog(), LOG_FATAL);
}

// Each case changes one byte or word of the default file and checks the loaded field: a rejected
// value takes its field's default while a nearby accepted value is kept, e.g. CPU level 3 becomes
// 1 but 2 stays 2.
TEST_F(AppTest, StoredValuesOutOfRangeAreReplacedByTheirDefaults) {
    struct Case {
        const char* what;
        size_t offset;
        uint32_t value;
        bool word;
        // Captureless lambdas convert to this function pointer, so each case names the field it
        // reads back after the load.
        uint32_t (*read)();
        uint32_t expected;
    };
    // Device words 4 and 0x1000 are kept, while 0, 5, 0x1001 and 0xFFFFFFFF fall back to 0x1000 on
    // side 1 and to 1 on side 2; a mask of 0x3FFF is kept, but 0x4000 or a set top bit falls back.
    const Case cases[] = {
        {"cpu level 3", 38, 3, false, [] { return uint32_t{g_game.settings.cpuLevel}; }, 1},
        {"cpu level 2 kept", 38, 2, false, [] { return uint32_t{g_game.settings.cpuLevel}; }, 2},
        {"rounds 3", 39, 3, false, [] { return uint32_t{g_game.settings.roundsToWinMinusOne}; }, 1},
        {"rounds 0 kept", 39, 0, false, [] { return uint32_t{g_game.settings.roundsToWinMinusOne}; }, 0},
        {"battle voices 2", 40, 2, false, [] { return uint32_t{g_game.settings.battleVoices}; }, 1},
        {"battle voices 0 kept", 40, 0, false, [] { return uint32_t{g_game.settings.battleVoices}; }, 0},
        {"story voices 255", 41, 255, false, [] { return uint32_t{g_game.settings.storyVoices}; }, 1},
        {"announcer 12", 42, 12, false, [] { return uint32_t{g_game.settings.announcerSet}; }, 10},
        {"announcer 11 kept", 42, 11, false, [] { return uint32_t{g_game.settings.announcerSet}; }, 11},
        {"side 1 device 0", 46, 0, true, [] { return uint32_t(g_game.settings.pads[0].device); }, 0x1000},
        {"side 1 device 5", 46, 5, true, [] { return uint32_t(g_game.settings.pads[0].device); }, 0x1000},
        {"side 1 device 4 kept", 46, 4, true, [] { return uint32_t(g_game.settings.pads[0].device); }, 4},
        {"side 2 device 0x1001", 106, 0x1001, true, [] { return uint32_t(g_game.settings.pads[1].device); },
         1},
        {"side 2 device -1", 106, 0xFFFFFFFF, true, [] { return uint32_t(g_game.settings.pads[1].device); },
         1},
        {"side 2 keyboard kept", 106, 0x1000, true, [] { return uint32_t(g_game.settings.pads[1].device); },
         0x1000},
        {"side 1 A mask 0x4000", 66, 0x4000, true, [] { return g_game.settings.pads[0].keyMask[KEY_A]; },
         0x10},
        {"side 2 START mask high bit", 110 + 48, 0x80001000, true,
         [] { return g_game.settings.pads[1].keyMask[KEY_START]; }, 0x1000},
        {"side 2 UP mask 0x3FFF kept", 110, 0x3FFF, true,
         [] { return g_game.settings.pads[1].keyMask[KEY_UP]; }, 0x3FFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh default file each time, so exactly one value differs from the defaults in each
        // case.
        Bytes file = DefaultSettingsFile();
        // word chooses a little-endian 32-bit write over a single-byte one.
        if (c.word) {
            PutU32(&file, c.offset, c.value);
        } else {
            file[c.offset] = static_cast<unsigned char>(c.value);
        }
        WriteWholeFile("Quelvar.ini", file);
        // subState is reset because every load sets it to 1.
        g_game.subState = 0;
        LoadSettingsFile(&g_game);
        EXPECT_EQ(g_game.settingsLoaded, 1);
        EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
        EXPECT_EQ(c.read(), c.expected);
    }
}

// Flags are 0 or 1; any other byte takes the flag's default, so a damaged file cannot lock the
// title menu's options and exit. Flags of 0 and 1 stay as stored.
TEST_F(AppTest, UnlockFlagsNeitherZeroNorOneTakeTheirDefaults) {
    Bytes file = DefaultSettingsFile();
    // Every flag byte starts as 0xFF; the four set below hold valid values that must survive.
    for (size_t i = 0; i < 38; ++i) file[i] = 0xFF;
    file[1] = 1;        // arcade unlocked: kept
    file[2] = 0;        // story locked: kept
    file[10 + 12] = 1;  // fighter 12 pickable: kept
    file[24 + 3] = 1;   // fighter 3's pictures: kept
    WriteWholeFile("Quelvar.ini", file);
    testing::internal::CaptureStderr();
    LoadSettingsFile(&g_game);
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(g_game.settingsLoaded, 1);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    const Bytes titleItems(g_game.unlock.titleItem, g_game.unlock.titleItem + 10);
    // Items 1 and 2 keep their stored 1 and 0; the eight 0xFF items take the defaults
    // {1,0,1,1,1,1,0,0,1,0}, which the expected list matches at those positions.
    EXPECT_EQ(titleItems, (Bytes{1, 1, 0, 1, 1, 1, 0, 0, 1, 0}));
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
        // Fighters 0 to 9 default to pickable and the rest to not, so fighter 12 is the only slot
        // that differs from its default.
        EXPECT_EQ(g_game.unlock.characterAvailable[slot], slot < 10 || slot == 12 ? 1 : 0) << slot;
        EXPECT_EQ(g_game.unlock.gallery[slot], slot == 3 ? 1 : 0) << slot;
    }
    // The counts follow: 10 title items minus the 2 kept gives 8, and 14 slots minus 1 kept gives
    // 13 for each fighter table; there is one warning line per table.
    EXPECT_NE(said.find("Quelvar.ini: 8 of the titleItem flags are neither 0 nor 1"), std::string::npos)
        << said;
    EXPECT_NE(said.find("13 of the characterAvailable flags"), std::string::npos) << said;
    EXPECT_NE(said.find("13 of the gallery flags"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;

    // The repaired flags are what the next save stores.
    g_game.exitStatus = EXIT_NORMAL;
    GameShutdown(&g_game);
    const Bytes saved = ReadWholeFile("Quelvar.ini");
    ASSERT_EQ(saved.size(), 166u);
    // Every flag the save stores is 0 or 1, so the repaired values, not the 0xFF bytes, were
    // written.
    for (size_t i = 0; i < 38; ++i) EXPECT_LE(saved[i], 1) << i;
}

TEST_F(AppTest, UnwritableSettingsFileFailsTheCheckAndShutDownGoesOn) {
    headless::FailDateTime(true);
    // A folder with an entry inside stands where the file should be, so the save cannot put a file
    // there.
    std::filesystem::create_directories("Quelvar.ini/in-the-way");
    // settingsLoaded 1 makes shutdown attempt the save.
    g_game.settingsLoaded = 1;
    g_game.exitStatus = EXIT_NORMAL;
    GameShutdown(&g_game);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    EXPECT_TRUE(std::filesystem::is_directory("Quelvar.ini/in-the-way"));
    // The log shows the fatal line, not the normal one: the failed save changes the status before
    // the exit line is written.
    EXPECT_EQ(ReadLog(), LOG_FATAL);
}

TEST_F(AppTest, ExitLogLinesAreAppendedInShiftJis) {
    // A fixed clock gives the timestamp, written with two-digit fields and followed by a two-byte
    // separator before the message.
    headless::SetDateTime(DATEDATA{2026, 1, 2, 3, 4, 5});
    g_game.exitStatus = EXIT_FORCED;
    GameShutdown(&g_game);
    headless::FailDateTime(true);
    g_game.exitStatus = EXIT_NORMAL;
    GameShutdown(&g_game);
    // Both shutdowns append to the same log; the second, with no date available, adds its message
    // with no timestamp.
    EXPECT_EQ(ReadLog(), "2026/01/02 03:04:05\x81\x84" + LOG_FORCED + LOG_NORMAL);
}

TEST_F(AppTest, EveryExitStatusHasItsMessage) {
    // Indexed by exit status, so the order must follow the status numbers from 0 up to
    // EXIT_NORMAL, with EXIT_FATAL_CHECK, EXIT_FORCED and EXIT_NORMAL at 3, 4 and 5.
    const std::string messages[] = {
        "\x95\x73\x90\xB3\x82\xC8\x8F\x49\x97\xB9\x82\xF0\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n",
        "\x83\x51\x81\x5B\x83\x80\x82\xCC\x8F\x89\x8A\xFA\x89\xBB\x82\xC9\x8E\xB8\x94\x73\x82\xB5\x82\xDC\x82"
        "\xB5\x82\xBD"
        "\x81\x42\n",
        "\x91\xBC\x82\xCC\x83\x41\x83\x76\x83\x8A\x83\x50\x81\x5B\x83\x56\x83\x87\x83\x93\x8F\x88\x97\x9D\x82"
        "\xC9\x96\xE2"
        "\x91\xE8\x82\xAA\x90\xB6\x82\xB6\x82\xDC\x82\xB5\x82\xBD\x81\x42\n",
        LOG_FATAL,
        LOG_FORCED,
        LOG_NORMAL,
    };
    headless::FailDateTime(true);
    for (int status = 0; status <= EXIT_NORMAL; ++status) {
        SCOPED_TRACE(status);
        // The log is appended to, so it is removed first to leave one line per status.
        std::filesystem::remove("Quelvar.log");
        g_game.exitStatus = status;
        GameShutdown(&g_game);
        EXPECT_EQ(ReadLog(), messages[status]);
    }
}

TEST_F(AppTest, UnknownExitStatusWritesNoMessageAndFailsTheCheck) {
    headless::SetDateTime(DATEDATA{2026, 12, 31, 23, 59, 58});
    // 9 is past the last known status: only the timestamp and separator are written, and the
    // status becomes a failed check.
    g_game.exitStatus = 9;
    GameShutdown(&g_game);
    EXPECT_EQ(ReadLog(), "2026/12/31 23:59:58\x81\x84");
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
}

// A settings file that is there but cannot be opened holds a player's unlocks: the run goes on
// with the defaults, says which file it could not read, and leaves the file exactly as it was.
TEST_F(AppTest, ASettingsFileThatCannotBeOpenedIsNeitherReadNorReplaced) {
    // Unlocks that differ from the defaults, so a file that had been read or rewritten would show
    // it.
    Bytes unlocked = DefaultSettingsFile();
    unlocked[1] = 1;   // arcade
    unlocked[24] = 1;  // fighter 0's gallery pictures
    struct Case {
        const char* what;
        std::function<void()> place;
        std::function<bool()> unchanged;
        // needsPermissions marks the case whose setup only blocks reading while file permissions
        // are enforced.
        bool needsPermissions;
    };
    // Four entries that exist but cannot be opened as a file: no read permission, a link to
    // itself, a folder and a FIFO.
    const Case cases[] = {
        {"no read permission",
         [&] {
             WriteWholeFile("Quelvar.ini", unlocked);
             std::filesystem::permissions("Quelvar.ini", std::filesystem::perms::none);
         },
         [&] {
             // Read permission is given back first, or the check could not open the file to
             // compare it.
             std::filesystem::permissions("Quelvar.ini", std::filesystem::perms::owner_read);
             return ReadWholeFile("Quelvar.ini") == unlocked;
         },
         true},
        {"a link that leads to itself", [] { std::filesystem::create_symlink("Quelvar.ini", "Quelvar.ini"); },
         [] { return IsLinkTo("Quelvar.ini", "Quelvar.ini"); }, false},
        {"a folder", [] { std::filesystem::create_directory("Quelvar.ini"); },
         [] { return std::filesystem::is_directory("Quelvar.ini"); }, false},
        {"a FIFO", [] { MakeFifo("Quelvar.ini"); }, [] { return IsFifo("Quelvar.ini"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // create_symlink and create_directory throw when the name is already taken, so each case
        // runs through InFolderOfItsOwn.
        InFolderOfItsOwn(c.what, [&] {
            c.place();
            {
                PermissionsEnforced enforced;
                // Root without a way to give up its override: nothing to test.
                if (c.needsPermissions && !enforced.Active()) return;
                // g_game is shared by all cases, so its settings and flags are reset before each
                // load.
                SetDefaultSettings(&g_game);
                g_game.unlock.titleItem[6] = 1;  // left over, so the defaults must be set again
                g_game.exitStatus = EXIT_RUNNING;
                g_game.settingsLoaded = 0;
                g_game.subState = 0;
                testing::internal::CaptureStderr();
                // Opening a FIFO for reading blocks until a writer opens it, so the load is
                // required to return within a second instead of hanging.
                EXPECT_TRUE(ReturnsWithinASecond("Quelvar.ini", [] { LoadSettingsFile(&g_game); }));
                const std::string said = testing::internal::GetCapturedStderr();
                EXPECT_NE(said.find("Quelvar.ini cannot be read"), std::string::npos) << said;
                EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
                // The run goes on, but settingsLoaded stays 0 and shutdown leaves the entry alone.
                EXPECT_EQ(g_game.settingsLoaded, 0);
                EXPECT_EQ(g_game.subState, 1);
                EXPECT_EQ(g_game.unlock.titleItem[6], 0);
                EXPECT_EQ(g_game.unlock.titleItem[1], 0);
                g_game.unlock.titleItem[1] = 1;  // say the run unlocked something: it is still not saved
                g_game.exitStatus = EXIT_NORMAL;
                GameShutdown(&g_game);
                // With settingsLoaded 0 the save is skipped, so no failed check is raised even
                // though the unlock set above is lost.
                EXPECT_EQ(g_game.exitStatus, EXIT_NORMAL);
            }
            EXPECT_TRUE(c.unchanged());
            // No temporary file or other entry may be left beside the two expected names.
            EXPECT_EQ(OtherEntries(".", {"Quelvar.ini", "Quelvar.log"}), std::vector<std::string>{});
        });
    }
}

// A read that fails once the file is open keeps the fixed failure path: the run ends after the
// boot frame and the file is not rewritten.
TEST_F(AppTest, AReadErrorEndsTheRunAndLeavesTheFile) {
    // Reading this file's first byte fails with an I/O error: nothing is mapped at address 0.
    std::filesystem::create_symlink("/proc/self/mem", "Quelvar.ini");
    // If the open itself failed, the load would hit the can't-open case of the previous test
    // rather than a read error, so the test is skipped.
    if (FILE* probe = std::fopen("Quelvar.ini", "rb")) {
        std::fclose(probe);
    } else {
        GTEST_SKIP() << "/proc/self/mem cannot be opened here";
    }
    headless::FailDateTime(true);
    LoadSettingsFile(&g_game);
    // As with a short file: a fatal status and nothing loaded, so shutdown does not replace the
    // link.
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
    EXPECT_EQ(g_game.settingsLoaded, 0);
    EXPECT_EQ(g_game.subState, 1);
    GameShutdown(&g_game);
    EXPECT_TRUE(IsLinkTo("Quelvar.ini", "/proc/self/mem"));
    EXPECT_EQ(ReadLog(), LOG_FATAL);
}

// The save replaces a file only where the player would have it replaced: a write-protected
// file stays as it is (the save fails the check), a link stays a link and its target takes the
// new settings, with no temporary file left behind.
TEST_F(AppTest, TheSaveKeepsProtectedFilesAndLinks) {
    headless::FailDateTime(true);
    Bytes file = DefaultSettingsFile();
    file[1] = 1;
    // Each SaveCase gives a name, a setup, whether the save should succeed, and checks on what it
    // leaves behind.
    const SaveCase cases[] = {
        {"write-protected",
         [&] {
             WriteWholeFile("Quelvar.ini", file);
             // Read-only for everyone: the load still reads the file, but the save must leave its
             // bytes and mode as they were.
             std::filesystem::permissions("Quelvar.ini", std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::group_read |
                                                             std::filesystem::perms::others_read);
         },
         false,
         [&] {
             EXPECT_EQ(ReadWholeFile("Quelvar.ini"), file);
             EXPECT_EQ(std::filesystem::status("Quelvar.ini").permissions() & std::filesystem::perms::all,
                       std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                           std::filesystem::perms::others_read);
             EXPECT_EQ(OtherEntries(".", {"Quelvar.ini", "Quelvar.log"}), std::vector<std::string>{});
         }},
        {"a link into another folder",
         [&] {
             std::filesystem::create_directory("saves");
             WriteWholeFile("saves/mine.ini", file);
             // A relative link target resolves from the link's own folder, so Quelvar.ini points
             // at saves/mine.ini.
             std::filesystem::create_symlink("saves/mine.ini", "Quelvar.ini");
         },
         true,
         [&] {
             EXPECT_TRUE(IsLinkTo("Quelvar.ini", "saves/mine.ini"));
             Bytes expected = file;
             expected[38] = 2;  // the CPU level this run chose
             EXPECT_EQ(ReadWholeFile("saves/mine.ini"), expected);
             EXPECT_EQ(OtherEntries(".", {"Quelvar.ini", "Quelvar.log", "saves"}),
                       std::vector<std::string>{});
             EXPECT_EQ(OtherEntries("saves", {"mine.ini"}), std::vector<std::string>{});
         }},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        InFolderOfItsOwn(c.what, [&] {
            c.place();
            g_game.exitStatus = EXIT_RUNNING;
            LoadSettingsFile(&g_game);
            ASSERT_EQ(g_game.settingsLoaded, 1);
            // A changed CPU level gives the save a value that differs from the file.
            g_game.settings.cpuLevel = 2;
            g_game.exitStatus = EXIT_NORMAL;
            testing::internal::CaptureStderr();
            GameShutdown(&g_game);
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(g_game.exitStatus, c.saved ? EXIT_NORMAL : EXIT_FATAL_CHECK);
            // ProcessExitCode turns EXIT_NORMAL into 0 and EXIT_FATAL_CHECK into 3.
            EXPECT_EQ(ProcessExitCode(g_game.exitStatus), c.saved ? 0 : 3);
            // The cannot-be-saved message appears exactly when the save fails.
            EXPECT_EQ(said.find("cannot be saved") == std::string::npos, c.saved) << said;
            c.check();
        });
    }
}

// A save that fails at exit ends the run as a failed check and tells the player, in a player's
// words, what is lost, what the file holds now and what to do: never a source line, and never
// "as it was" where nothing was there. A file left cut short is refused at the next start.
TEST_F(AppTest, AFailedSaveSaysWhatTheFileHoldsNow) {
    headless::FailDateTime(true);
    struct Case {
        const char* what;
        bool fileThere;
        SaveFault fault;  // call, nth, through, error, killed, in place
        std::vector<std::string> said;
    };
    // The first case names no call to fail and expects Permission denied with no file written; the
    // two fsync cases differ only in nth (3 and 2) and expect the same written-but message.
    const Case cases[] = {
        {"a folder that takes no file, and none there",
         false,
         {nullptr, 0, 0, 0, false, true},
         {"Quelvar.ini cannot be saved (Permission denied): this run's unlocks and options could not be "
          "kept; "
          "no file was written.",
          "To save, let this user write the folder "}},
        {"a folder that takes no file, and a full disk in place",
         true,
         {"write", 0, 50, ENOSPC, false, true},
         {"the file was partly overwritten and is now cut short, so the next start refuses it",
          "To save, free some space on its disk."}},
        {"a read-write error in the temporary file",
         true,
         {"write", 0, 0, EIO},
         {"Quelvar.ini cannot be saved (Input/output error): this run's unlocks and options could not be "
          "kept; "
          "the file is as it was."}},
        {"the disk reports an error after the whole file was written",
         true,
         {"fsync", 3, 0, EIO, false, true},
         {"Quelvar.ini was written, but the disk reported an error while keeping it (Input/output error): "
          "this run's unlocks and options may not have been kept."}},
        {"the disk reports an error on the folder after the new file took the old one's place",
         true,
         {"fsync", 2, 0, EIO},
         {"Quelvar.ini was written, but the disk reported an error while keeping it (Input/output error): "
          "this run's unlocks and options may not have been kept."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolderOfItsOwn(c.what, [&] {
            // fileThere decides whether a default file exists for the save to go over.
            if (c.fileThere) WriteWholeFile("Quelvar.ini", DefaultSettingsFile());
            // settingsLoaded 1 and a changed CPU level make shutdown write a real save.
            g_game.settingsLoaded = 1;
            g_game.settings.cpuLevel = 2;
            g_game.exitStatus = EXIT_NORMAL;
            testing::internal::CaptureStderr();
            {
                // The braces limit the fault to this shutdown, so the reload below runs without
                // it.
                InjectedSaveFault fault(c.fault, 166);
                GameShutdown(&g_game);
            }
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
            // Every message starts with the program prefix and the file's absolute path.
            EXPECT_EQ(said.rfind("quelvar: " + std::filesystem::absolute("Quelvar.ini").string(), 0), 0u)
                << said;
            for (const std::string& part : c.said) EXPECT_NE(said.find(part), std::string::npos) << said;
            // One line only, whatever the failure.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            // No developer-facing wording may reach the player.
            for (const char* developers : {"check failed", ".cpp", "keeps what it held"}) {
                EXPECT_EQ(said.find(developers), std::string::npos) << said;
            }
            if (!c.fileThere) {
                EXPECT_FALSE(std::filesystem::exists("Quelvar.ini"));
            }
            // Only the full-disk case stops after 50 bytes; the cut-short file it leaves must then
            // be refused at load with its byte count, as the 100-byte file is.
            if (c.fault.through == 50) {
                EXPECT_EQ(ReadWholeFile("Quelvar.ini").size(), 50u);
                g_game.exitStatus = EXIT_RUNNING;
                testing::internal::CaptureStderr();
                LoadSettingsFile(&g_game);
                const std::string refused = testing::internal::GetCapturedStderr();
                EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
                EXPECT_NE(refused.find("is damaged: it holds 50 of its 166 bytes"), std::string::npos)
                    << refused;
            }
        });
    }
}

// A log that cannot be written says so in the same words, and the run ends as on any failed
// check.
TEST_F(AppTest, AnExitLogThatCannotBeWrittenSaysWhatToDo) {
    // A folder at the log's path makes the log unwritable.
    std::filesystem::create_directories("Quelvar.log");
    g_game.exitStatus = EXIT_NORMAL;
    testing::internal::CaptureStderr();
    GameShutdown(&g_game);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string where = std::filesystem::absolute("Quelvar.log").string();
    // The absolute path appears twice: once as what failed and once in the advice to move it.
    EXPECT_EQ(said, "quelvar: " + where +
                        " cannot be written (a folder, not a file): this run's line in the exit log is lost. "
                        "To save, move " +
                        where + " out of the way.\n");
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);

    // A line the disk reports an error on while keeping it is as lost.
    std::filesystem::remove("Quelvar.log");
    g_game.exitStatus = EXIT_NORMAL;
    testing::internal::CaptureStderr();
    {
        // The fsync named by nth 1 fails with EIO; unlike the folder case, the message then
        // carries no advice sentence.
        InjectedSaveFault fault({"fsync", 1, 0, EIO}, 0);
        GameShutdown(&g_game);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quelvar: " + where +
                  " cannot be written (Input/output error): this run's line in the exit log is lost.\n");
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
}
