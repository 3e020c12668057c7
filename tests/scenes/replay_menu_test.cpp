// The replay menu: the slot pages and their wraps, which files count as replays, and what
// recording and playback set up.
#include "scenes/replay_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/replay_file.h"
#include "tests/scenes/menu_scene_fixture.h"

namespace {

// ReplayFileName gives a backslash path, so it is rewritten with forward slashes for the host file
// system.
std::string SlotPath(int slot) {
    std::string name = ReplayFileName(slot);
    for (char& ch : name) {
        if (ch == '\\') ch = '/';
    }
    return name;
}

// The record holds the given fighters, side 2's colour and the stage, with 600 frames and one
// input word set. It is encoded into exactly REPLAY_FILE_SIZE bytes.
std::vector<unsigned char> ReplayBytes(int32_t p1, int32_t p2, uint8_t colour2, int32_t stage) {
    // make_unique value-initialises the record, so every field that is not set below keeps that
    // initial state.
    auto record = std::make_unique<ReplayRecord>();
    record->p1Character = p1;
    record->p2Character = p2;
    record->p2Colour = colour2;
    record->stage = stage;
    record->frameCount = 600;
    // This input word is a marker; the playback test checks for it after loading the file.
    record->p1Input[3] = 0x10;
    std::vector<unsigned char> bytes(REPLAY_FILE_SIZE);
    EncodeReplayRecord(record.get(), bytes.data());
    return bytes;
}

class ReplayMenuTest : public MenuSceneTest {
  protected:
    // The mode step opens with the cursor on record, and one press of Down selects play. The
    // assert confirms the mode before Z enters the slot list.
    void EnterSlotList(uint8_t mode) {
        EnterAt(SCENE_REPLAY_MENU, REPLAY_MENU_MODE);
        if (mode == REPLAY_MODE_PLAY) KeyPress({DIK_DOWN});
        ASSERT_EQ(g_replayMenu.menuMode, mode);
        KeyPress({DIK_Z});
        ASSERT_EQ(g_game.subState, REPLAY_MENU_SLOTS);
    }
    // This returns the handle of a menu sound, so it can be compared with the handles in
    // SoundsPlayed.
    int Sound(int which) const { return g_replayMenu.sounds[which]; }
};

}  // namespace

TEST_F(ReplayMenuTest, SlotCursorWrapsWithinPagesAndAcrossTheList) {
    struct Case {
        int from;
        int key;
        int to;
    };
    // Slots form pages of ten. Up and Down move within a page and wrap (30 up gives 39), and Left
    // and Right move ten slots and wrap across all 100 (95 right gives 5, 9 left gives 99).
    const Case cases[] = {
        {90, DIK_RIGHT, 0},  {95, DIK_RIGHT, 5}, {99, DIK_RIGHT, 9}, {0, DIK_LEFT, 90},  {9, DIK_LEFT, 99},
        {30, DIK_UP, 39},    {39, DIK_DOWN, 30}, {35, DIK_UP, 34},   {35, DIK_DOWN, 36}, {42, DIK_LEFT, 32},
        {42, DIK_RIGHT, 52}, {0, DIK_UP, 9},     {99, DIK_DOWN, 90},
    };
    EnterSlotList(REPLAY_MODE_RECORD);
    for (const Case& c : cases) {
        // The cursor is set directly, so each case starts on its own slot.
        g_replayMenu.cursorSlot = static_cast<uint8_t>(c.from);
        KeyFrame({c.key});
        EXPECT_EQ(g_replayMenu.cursorSlot, c.to) << "from " << c.from << " key " << c.key;
        EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_CURSOR)});
        // An empty frame releases the key, so the next KeyFrame counts as a fresh press.
        KeyFrame();
    }
}

TEST_F(ReplayMenuTest, PlayIgnoresConfirmOnAnEmptySlotAndCancelLeadsBackToTheTitle) {
    EnterSlotList(REPLAY_MODE_PLAY);
    // No replay file is written for these slots, so confirming on them changes nothing and plays
    // no sound.
    for (int slot : {0, 5, 99}) {
        g_replayMenu.cursorSlot = static_cast<uint8_t>(slot);
        KeyFrame({DIK_Z});
        EXPECT_EQ(g_game.subState, REPLAY_MENU_SLOTS);
        EXPECT_TRUE(SoundsPlayed().empty());
        KeyFrame();
    }
    // The first cancel goes back from the slot list to the mode step, and the second leaves the
    // menu.
    KeyFrame({DIK_X});
    EXPECT_EQ(g_game.subState, REPLAY_MENU_MODE);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_CANCEL)});
    KeyFrame();
    KeyFrame({DIK_X});
    EXPECT_EQ(g_game.subState, REPLAY_MENU_LEAVE);
    // The leave step is given up to 30 frames and must end on the title with the screen faded to
    // black.
    for (int i = 0; i < 30 && g_game.sceneId == SCENE_REPLAY_MENU; ++i) KeyFrame();
    EXPECT_EQ(g_game.sceneId, SCENE_TITLE);
    EXPECT_EQ(g_game.fadeLevel, FADE_LEVEL_BLACK);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}

TEST_F(ReplayMenuTest, RecordingIntoASlotClearsTheRecordAndGoesToSelect) {
    // The record is filled with 0x5A bytes and a play slot is set, so the test can show that
    // recording replaces both.
    std::memset(&g_game.replay, 0x5A, sizeof g_game.replay);
    g_game.replayPlaySlot = 3;
    EnterSlotList(REPLAY_MODE_RECORD);
    // Right moves to slot 10 and Down then moves to slot 11.
    KeyPress({DIK_RIGHT});
    KeyPress({DIK_DOWN});
    ASSERT_EQ(g_replayMenu.cursorSlot, 11);
    // C confirms here as well as Z.
    KeyFrame({DIK_C});
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_DECIDE)});
    EXPECT_EQ(g_game.subState, REPLAY_MENU_FADE_OUT);
    for (int i = 0; i < 30 && g_game.sceneId == SCENE_REPLAY_MENU; ++i) KeyFrame();
    ASSERT_EQ(g_game.sceneId, SCENE_SELECT);
    EXPECT_EQ(g_game.replayRecordSlot, 11);
    // Starting a recording clears any play slot.
    EXPECT_EQ(g_game.replayPlaySlot, REPLAY_SLOT_NONE);
    EXPECT_EQ(g_game.replayFrame, 0);
    EXPECT_EQ(g_game.players[0].character, 0);
    EXPECT_EQ(g_game.players[1].character, 1);
    const ReplayRecord& r = g_game.replay;
    EXPECT_EQ(r.p1Character, 0);
    EXPECT_EQ(r.p2Character, 1);
    // The colours, the stage, and the life and gauge levels are checked together through their
    // sum.
    EXPECT_EQ(r.p1Colour + r.p2Colour + r.stage + r.lifeLevel + r.gaugeLevel, 0);
    EXPECT_EQ(r.frameCount, REPLAY_MAX_FRAMES);
    // Every input word must be zero, so none of the 0x5A fill can remain.
    for (int i = 0; i < REPLAY_MAX_FRAMES; ++i) {
        ASSERT_EQ(r.p1Input[i] | r.p2Input[i], 0) << "key word " << i;
    }
}

TEST_F(ReplayMenuTest, OnlyWholeValidReplaysCountAsFilledSlots) {
    // A replay is a match of two players: fighters of slots 0 to 11.
    const std::vector<unsigned char> valid = ReplayBytes(11, 0, 1, 4);
    // A file one byte short and a file one byte long are both refused, so a file must be exactly
    // the encoded size.
    std::vector<unsigned char> shorter(valid.begin(), valid.end() - 1);
    std::vector<unsigned char> longer = valid;
    longer.push_back(0);
    const std::vector<std::vector<unsigned char>> refused = {
        shorter,
        longer,
        ReplayBytes(11, 0, 1, 14),  // no stage 14
        ReplayBytes(-1, 0, 1, 4),
        ReplayBytes(12, 0, 1, 4),  // slot 0's data, no fighter
        ReplayBytes(0, 13, 1, 4),  // wep, the computer's alone
        ReplayBytes(0, 14, 1, 4),
        {},
    };
    // The valid file goes to slot 5, and the eight refused files go to slots 6 to 13.
    WriteWholeFile(SlotPath(5), valid);
    for (size_t i = 0; i < refused.size(); ++i) WriteWholeFile(SlotPath(6 + static_cast<int>(i)), refused[i]);
    // The slot table is already filled when the menu opens at its mode step.
    EnterAt(SCENE_REPLAY_MENU, REPLAY_MENU_MODE);
    for (size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(g_replayMenu.slotExists[6 + i], 0) << "slot " << 6 + i;
    }
    // A bad file makes its slot show as empty and does not end the run.
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
    EXPECT_EQ(g_replayMenu.slotExists[5], 1);
    // The slot shows the two fighters as they appear in the file, side 1 first.
    EXPECT_EQ(g_replayMenu.slotCharacters[5][0], 11);
    EXPECT_EQ(g_replayMenu.slotCharacters[5][1], 0);
}

TEST_F(ReplayMenuTest, PlaybackLoadsTheSlotAndAVanishedFileShowsEmpty) {
    const int32_t c = 7;
    // The two files differ only in colour and stage, so the values loaded show which slot was
    // read.
    WriteWholeFile(SlotPath(5), ReplayBytes(c, c, 1, 4));
    WriteWholeFile(SlotPath(6), ReplayBytes(c, c, 2, 3));
    EnterSlotList(REPLAY_MODE_PLAY);
    g_replayMenu.cursorSlot = 6;
    // The file is deleted after the menu has scanned the slots, so slot 6 still reads as filled
    // until it is confirmed.
    std::filesystem::remove(SlotPath(6));
    // Confirming on the missing file stays in the slot list, plays the cancel sound and marks the
    // slot empty.
    KeyFrame({DIK_Z});
    EXPECT_EQ(g_game.subState, REPLAY_MENU_SLOTS);
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_CANCEL)});
    EXPECT_EQ(g_replayMenu.slotExists[6], 0);
    KeyFrame({DIK_UP});
    ASSERT_EQ(g_replayMenu.cursorSlot, 5);
    KeyFrame({DIK_Z});
    EXPECT_EQ(SoundsPlayed(), std::vector<int>{Sound(MENU_SOUND_DECIDE)});
    for (int i = 0; i < 30 && g_game.sceneId == SCENE_REPLAY_MENU; ++i) KeyFrame();
    ASSERT_EQ(g_game.sceneId, SCENE_PRE_FIGHT);
    EXPECT_EQ(g_game.replayPlaySlot, 5);
    EXPECT_EQ(g_game.replayRecordSlot, REPLAY_SLOT_NONE);
    EXPECT_EQ(g_game.players[0].character, c);
    // Colour 1 and stage 4 come from slot 5's file; slot 6's file had colour 2 and stage 3.
    EXPECT_EQ(g_game.players[1].colour, 1);
    EXPECT_EQ(g_game.stageId, 4);
    // The marker input word written by ReplayBytes has been loaded.
    EXPECT_EQ(g_game.replay.p1Input[3], 0x10);
    EXPECT_EQ(g_game.exitStatus, EXIT_RUNNING);
}
