/*
 * Tests how a finished replay recording is saved and loaded. WriteReplayFile writes g_game's
 * recording to the slot's file only in replay mode with a record slot, and fails the run's check
 * when it cannot. ReadReplayFile loads a slot into a ReplayRecord and refuses any file that is not
 * a whole recording of exactly 43220 bytes with fields in range, leaving the record unchanged.
 * Each test runs in its own fresh temporary folder, so the relative replay paths land there. The
 * helpers from file_cases and save_faults plant write-protected files, folders, FIFOs, links and
 * injected write errors; tests then check the exit status, what stderr says and what the slot
 * holds afterwards.
 */
#include "battle/replay_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_record.h"
#include "battle/engine.h"
#include "tests/support/file_cases.h"
#include "tests/support/save_faults.h"

namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh, empty working folder, as the game runs in its data folder.
class ReplayFileTest : public ::testing::Test {
  protected:
    // mkdtemp fills in the XXXXXX in place, so pattern then names the new folder. Both records are
    // zeroed and exitStatus starts as EXIT_RUNNING, so a failed check shows up as a change to
    // EXIT_FATAL_CHECK.
    void SetUp() override {
        previous_ = fs::current_path();
        char pattern[] = "/tmp/quelvar-replay-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        fs::current_path(folder_);
        std::memset(&g_game, 0, sizeof g_game);
        std::memset(&g_battle, 0, sizeof g_battle);
        g_game.exitStatus = EXIT_RUNNING;
    }
    // The test returns to the previous folder first, so remove_all never deletes the folder it is
    // working in.
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    // Reads the whole file as bytes; a missing file gives an empty vector.
    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    // Creates the parent folders so a test can plant a slot file before the game has made the
    // replay folder.
    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path previous_;
    fs::path folder_;
};

// Little-endian reads: bytes 34 12 read as 0x1234. The top byte is cast before its shift of 24, so
// a byte of 0x80 or more never shifts into the sign bit of an int.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16At(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// A recorded match as the battle leaves it at its end: sides, stage, levels in the pause
// menu, keys and the frame index reached.
void SetUpFinishedRecording(int slot) {
    g_game.gameMode = MODE_REPLAY;
    g_game.replayRecordSlot = static_cast<uint8_t>(slot);
    g_game.replayPlaySlot = REPLAY_SLOT_NONE;
    g_game.players[0].character = ROSTER_PIM;
    g_game.players[1].character = ROSTER_YOL;  // the last slot players pick
    g_game.players[0].colour = 3;
    g_game.players[1].colour = 4;
    g_game.stageId = 13;
    g_battle.training[TRAIN_LIFE] = 7;
    g_battle.training[TRAIN_GAUGE] = 9;
    g_game.replay.reserved[0] = 0xAA;  // whatever memory holds, the file gets zeros
    g_game.replay.frameCount = REPLAY_MAX_FRAMES;
    for (int i = 0; i < REPLAY_MAX_FRAMES; ++i) {
        g_game.replay.p1Input[i] = static_cast<uint16_t>(i & 0x3FFF);
        g_game.replay.p2Input[i] = static_cast<uint16_t>((REPLAY_MAX_FRAMES - i) & 0x3FFF);
    }
    g_game.replayFrame = 4321;
}

// Only slots 0 to 99 have a name; 100 and -1 give an empty string.
TEST_F(ReplayFileTest, FileNamesHaveTwoDigitsInTheReplayFolder) {
    EXPECT_EQ(ReplayFileName(0), "replay\\data00.rep");
    EXPECT_EQ(ReplayFileName(7), "replay\\data07.rep");
    EXPECT_EQ(ReplayFileName(99), "replay\\data99.rep");
    EXPECT_EQ(ReplayFileName(100), "");
    EXPECT_EQ(ReplayFileName(-1), "");
}

// Layout by the offsets checked: 0 and 4 are the sides' characters as u32, 8 and 9 their colours,
// 10 and 11 zero, 12 the stage as u32, 16 and 17 the life and gauge levels, 18 the side 1 inputs,
// 21618 the side 2 inputs, and 43218 the frame count as u16. So 18 + 2 × 2 × 10800 + 2 = 43220
// bytes.
TEST_F(ReplayFileTest, RecordingWritesEveryFieldAtItsOffset) {
    SetUpFinishedRecording(7);
    WriteReplayFile(&g_game);  // the replay folder does not exist yet
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);

    const std::vector<uint8_t> b = ReadBytes("replay/data07.rep");
    ASSERT_EQ(b.size(), 43220u);
    EXPECT_EQ(U32At(b, 0), static_cast<uint32_t>(g_game.players[0].character));
    EXPECT_EQ(U32At(b, 4), static_cast<uint32_t>(g_game.players[1].character));
    EXPECT_EQ(b[8], 3);
    EXPECT_EQ(b[9], 4);
    EXPECT_EQ(b[10], 0);
    EXPECT_EQ(b[11], 0);
    EXPECT_EQ(U32At(b, 12), 13u);
    EXPECT_EQ(b[16], 7);
    EXPECT_EQ(b[17], 9);
    for (int i : {0, 1, 255, 4320, 10799}) {
        EXPECT_EQ(U16At(b, 18 + 2 * i), i & 0x3FFF) << i;
        // For side 2, i = 0 gives 10800 & 0x3FFF, which is still 10800 because 10800 is below
        // 16384.
        EXPECT_EQ(U16At(b, 21618 + 2 * i), (10800 - i) & 0x3FFF) << i;
    }
    EXPECT_EQ(U16At(b, 43218), 4321);  // the frame index reached

    // Reading back returns all 10800 inputs of each side, but the frame count is the stored 4321
    // from replayFrame.
    ReplayRecord back{};
    ASSERT_TRUE(ReadReplayFile(7, &back));
    EXPECT_EQ(std::memcmp(back.p1Input, g_game.replay.p1Input, sizeof back.p1Input), 0);
    EXPECT_EQ(std::memcmp(back.p2Input, g_game.replay.p2Input, sizeof back.p2Input), 0);
    EXPECT_EQ(back.frameCount, 4321);
}

TEST_F(ReplayFileTest, RecordingTheSameSlotAgainOverwritesIt) {
    SetUpFinishedRecording(3);
    WriteReplayFile(&g_game);
    g_game.players[0].colour = 1;
    g_game.replayFrame = 1;
    WriteReplayFile(&g_game);
    const std::vector<uint8_t> b = ReadBytes("replay/data03.rep");
    ASSERT_EQ(b.size(), 43220u);
    EXPECT_EQ(b[8], 1);
    EXPECT_EQ(U16At(b, 43218), 1);
}

// A plain file named replay stops the folder from being created, so the save cannot be made and
// must fail the check rather than go silently.
TEST_F(ReplayFileTest, AWriteThatCannotBeMadeFailsTheCheck) {
    SetUpFinishedRecording(4);
    WriteBytes("replay", {});  // a file where the folder should be
    ASSERT_TRUE(fs::is_regular_file("replay"));
    WriteReplayFile(&g_game);
    EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
}

// No record slot, or a mode other than replay, writes no file and does not even create the folder.
TEST_F(ReplayFileTest, OtherModesWriteNothing) {
    SetUpFinishedRecording(4);
    g_game.replayRecordSlot = REPLAY_SLOT_NONE;
    WriteReplayFile(&g_game);
    g_game.replayRecordSlot = 4;
    g_game.gameMode = MODE_VERSUS;
    WriteReplayFile(&g_game);
    EXPECT_FALSE(fs::exists("replay"));
}

struct Malformed {
    const char* what;
    std::function<void(std::vector<uint8_t>*)> spoil;
};

// Each entry spoils one thing in a copy of a good file and writes it to slot 1. The read must fail
// and leave p1Character at 77. The size must be exact, and out-of-range fighters, colours, stage,
// levels and frame counts are all refused. Frame count 0 is refused while 1 is accepted, as
// checked below.
TEST_F(ReplayFileTest, MalformedFilesReadAsEmptySlots) {
    SetUpFinishedRecording(0);
    g_game.replayFrame = 1;  // a recording left in its first fight frame stores 1
    WriteReplayFile(&g_game);
    const std::vector<uint8_t> good = ReadBytes("replay/data00.rep");
    ASSERT_EQ(good.size(), 43220u);
    // Writes v little-endian, the same order U32At reads.
    auto put32 = [](std::vector<uint8_t>* b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) (*b)[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    const Malformed table[] = {
        {"empty", [](auto* b) { b->clear(); }},
        {"short by one", [](auto* b) { b->pop_back(); }},
        {"long by one", [](auto* b) { b->push_back(0); }},
        {"header only", [](auto* b) { b->resize(18); }},
        {"side 1 fighter -1", [&](auto* b) { put32(b, 0, 0xFFFFFFFFu); }},
        {"side 2 fighter 14", [&](auto* b) { put32(b, 4, 14); }},
        {"side 2 fighter 12, slot 0's data and no fighter", [&](auto* b) { put32(b, 4, 12); }},
        {"side 1 fighter 13, wep, which only the computer plays", [&](auto* b) { put32(b, 0, 13); }},
        {"side 1 colour 6", [](auto* b) { (*b)[8] = 6; }},
        {"side 2 colour 255", [](auto* b) { (*b)[9] = 255; }},
        {"stage 14", [&](auto* b) { put32(b, 12, 14); }},
        {"stage -1", [&](auto* b) { put32(b, 12, 0xFFFFFFFFu); }},
        {"life level 11", [](auto* b) { (*b)[16] = 11; }},
        {"gauge level 10", [](auto* b) { (*b)[17] = 10; }},
        {"frame count 0", [](auto* b) { (*b)[43218] = 0, (*b)[43219] = 0; }},
        {"frame count 10801", [](auto* b) { (*b)[43218] = 10801 & 0xFF, (*b)[43219] = 10801 >> 8; }},
        {"frame count 65535", [](auto* b) { (*b)[43218] = 0xFF, (*b)[43219] = 0xFF; }},
    };
    for (const Malformed& m : table) {
        std::vector<uint8_t> bytes = good;
        m.spoil(&bytes);
        WriteBytes("replay/data01.rep", bytes);
        auto out = std::make_unique<ReplayRecord>();
        out->p1Character = 77;
        EXPECT_FALSE(ReadReplayFile(1, out.get())) << m.what;
        EXPECT_EQ(out->p1Character, 77) << m.what << ": a refused file leaves the record alone";
    }
    EXPECT_FALSE(ReadReplayFile(2, nullptr)) << "a missing file";
    EXPECT_FALSE(ReadReplayFile(100, nullptr));

    ReplayRecord one{};
    ASSERT_TRUE(ReadReplayFile(0, &one)) << "frame count 1 is a recording";
    EXPECT_EQ(one.frameCount, 1);
    // Bytes 10 and 11 may hold anything; the reader still accepts the file.
    std::vector<uint8_t> reserved = good;
    reserved[10] = 0x12;
    reserved[11] = 0x34;
    WriteBytes("replay/data05.rep", reserved);
    EXPECT_TRUE(ReadReplayFile(5, &one)) << "the reserved bytes are not interpreted";
    std::vector<uint8_t> firstSlot = good;  // side 2 is slot 11 already
    put32(&firstSlot, 0, 0);
    WriteBytes("replay/data06.rep", firstSlot);
    ASSERT_TRUE(ReadReplayFile(6, &one)) << "slots 0 and 11 are the ends of the grid players pick from";
    EXPECT_EQ(one.p1Character, 0);
    EXPECT_EQ(one.p2Character, 11);
}

// A recording's slot holds what the player put there: a write-protected file, a folder or a FIFO
// is not replaced (the save fails the check and the slot keeps what it was), and a link stays a
// link while its target takes the new recording.
TEST_F(ReplayFileTest, TheSlotKeepsProtectedFilesAndLinks) {
    // The planted content fills the full file size with one byte value, so the check can tell
    // whether the slot was left exactly as it was.
    const std::vector<uint8_t> old(REPLAY_FILE_SIZE, 0x5A);
    const SaveCase cases[] = {
        {"write-protected",
         [&] {
             WriteBytes("replay/data06.rep", old);
             fs::permissions("replay/data06.rep", fs::perms::owner_read);
         },
         false, [&] { EXPECT_EQ(ReadBytes("replay/data06.rep"), old); }},
        {"a folder", [] { fs::create_directories("replay/data06.rep"); }, false,
         [] { EXPECT_TRUE(fs::is_directory("replay/data06.rep")); }},
        {"a FIFO",
         [] {
             fs::create_directories("replay");
             MakeFifo("replay/data06.rep");
         },
         false, [] { EXPECT_TRUE(IsFifo("replay/data06.rep")); }},
        {"a link to a recording kept elsewhere",
         [&] {
             WriteBytes("kept/match.rep", old);
             fs::create_directories("replay");
             fs::create_symlink("../kept/match.rep", "replay/data06.rep");
         },
         true,
         [] {
             EXPECT_TRUE(IsLinkTo("replay/data06.rep", "../kept/match.rep"));
             const std::vector<uint8_t> now = ReadBytes("kept/match.rep");
             ASSERT_EQ(now.size(), 43220u);
             EXPECT_EQ(U16At(now, 43218), 4321);
             // The recording went through the link into its target, and the target's folder holds
             // nothing but that file.
             EXPECT_EQ(OtherEntries("kept", {"match.rep"}), std::vector<std::string>{});
         }},
    };
    // Each case starts with no replay or kept folder, plants its obstacle, then saves slot 6 with
    // stderr captured. Only the link case may save; the others must print the cannot-be-saved line
    // and leave the slot as planted. No case may leave any other entry in the replay folder.
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("replay");
        fs::remove_all("kept");
        c.place();
        SetUpFinishedRecording(6);
        g_game.exitStatus = EXIT_RUNNING;
        testing::internal::CaptureStderr();
        WriteReplayFile(&g_game);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_game.exitStatus, c.saved ? EXIT_RUNNING : EXIT_FATAL_CHECK);
        // The message must appear exactly when the save fails.
        EXPECT_EQ(said.find("replay/data06.rep cannot be saved") == std::string::npos, c.saved) << said;
        c.check();
        EXPECT_EQ(OtherEntries("replay", {"data06.rep"}), std::vector<std::string>{});
    }
}

// The menu's scan reads every slot: one that is no file is an empty slot at once, never a wait.
TEST_F(ReplayFileTest, ASlotThatIsNoFileIsEmptyAndNeverWaitedOn) {
    // Slot 7 is a FIFO and slot 8 is a folder. Each read must return false within a second and
    // print a cannot-be-read line, and the FIFO must still exist afterwards.
    fs::create_directories("replay");
    ASSERT_TRUE(MakeFifo("replay/data07.rep"));
    fs::create_directories("replay/data08.rep");
    for (int slot : {7, 8}) {
        SCOPED_TRACE(slot);
        auto record = std::make_unique<ReplayRecord>();
        bool read = true;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(
            ReturnsWithinASecond("replay/data07.rep", [&] { read = ReadReplayFile(slot, record.get()); }));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(read);
        EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    }
    EXPECT_TRUE(IsFifo("replay/data07.rep"));
}

}  // namespace

namespace {

// A recording that cannot be saved ends the run as a failed check, and the player is told what is
// lost and what the slot holds now. A slot left cut short by an in-place save is never played:
// the reader refuses it with a line and the menu shows the slot as empty.
TEST_F(ReplayFileTest, ARecordingThatCannotBeSavedSaysWhatTheSlotHoldsNow) {
    // One failure scenario: whether an old slot file exists beforehand, the fault to inject during
    // the save, and a phrase the player must be shown.
    struct Case {
        const char* what;
        bool slotThere;
        SaveFault fault;  // call, nth, through, error, killed, in place
        const char* said;
    };
    // With no slot file, the message says nothing was written. With an old slot and a write that
    // fails with ENOSPC after 20000 bytes in place, the file is left cut short at 20000 bytes.
    const Case cases[] = {
        {"a folder that takes no file, and an empty slot",
         false,
         {nullptr, 0, 0, 0, false, true},
         "the recorded match could not be kept; no file was written. To save, let this user write the "
         "folder "},
        {"a folder that takes no file, and a full disk in place",
         true,
         {"write", 0, 20000, ENOSPC, false, true},
         "the file was partly overwritten and is now cut short, so the replay menu shows the slot as empty"},
    };
    const std::vector<uint8_t> old(REPLAY_FILE_SIZE, 0x01);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("replay");
        fs::create_directories("replay");
        if (c.slotThere) WriteBytes("replay/data03.rep", old);
        SetUpFinishedRecording(3);
        g_game.exitStatus = EXIT_RUNNING;
        testing::internal::CaptureStderr();
        {
            // The fault is scoped to the save alone, so the read-back below runs without it.
            InjectedSaveFault fault(c.fault, REPLAY_FILE_SIZE);
            WriteReplayFile(&g_game);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(g_game.exitStatus, EXIT_FATAL_CHECK);
        // rfind at position 0 checks that the message begins with the program prefix and the
        // slot's absolute path.
        EXPECT_EQ(
            said.rfind("quelvar: " + fs::absolute("replay/data03.rep").string() + " cannot be saved (", 0),
            0u)
            << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // Words meant for developers must never reach the player's message.
        for (const char* developers : {"check failed", ".cpp", "keeps what it held"}) {
            EXPECT_EQ(said.find(developers), std::string::npos) << said;
        }
        auto back = std::make_unique<ReplayRecord>();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ReadReplayFile(3, back.get()));
        const std::string read = testing::internal::GetCapturedStderr();
        // A cut-short slot is refused with a line giving its size against 43220 bytes; a slot that
        // was never written is refused silently.
        if (c.slotThere) {
            EXPECT_EQ(ReadBytes("replay/data03.rep").size(), 20000u);
            EXPECT_NE(
                read.find("replay/data03.rep is not a whole recording (it holds 20000 of its 43220 bytes)"),
                std::string::npos)
                << read;
        } else {
            EXPECT_FALSE(fs::exists("replay/data03.rep"));
            EXPECT_EQ(read, "");
        }
    }
}

}  // namespace
