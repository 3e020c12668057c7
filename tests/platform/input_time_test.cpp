/*
 * Tests the headless platform's input, clock, date and start-up switches. ProcessMessage takes one
 * snapshot of the key and pad state set through headless::, and GetJoypadInputState and
 * CheckHitKey answer from that snapshot until the next call. A frame hook runs inside each call
 * before the snapshot is taken, and once RequestClose is made that call and every later one return
 * -1. headless::Install resets all of this, and the virtual clock moves on timeGetTime reads and
 * jumps on WaitUntilTime, so timing results are exact.
 */
#include "platform_fixture.h"

namespace {

class PlatformInputTest : public PlatformFixture {};

TEST_F(PlatformInputTest, KeyboardKeysSetTheirPadBits) {
    struct Case {
        int dik;
        int bits;
    };
    // Arrow keys and their numpad digits share the four direction bits; the letter keys, Escape
    // and Space take one bit each from 0x10 to 0x2000. Return and F1 set no pad bit, but
    // CheckHitKey still sees them.
    const Case cases[] = {
        {DIK_DOWN, 0x1},    {DIK_NUMPAD2, 0x1},   {DIK_LEFT, 0x2},     {DIK_NUMPAD4, 0x2}, {DIK_RIGHT, 0x4},
        {DIK_NUMPAD6, 0x4}, {DIK_UP, 0x8},        {DIK_NUMPAD8, 0x8},  {DIK_Z, 0x10},      {DIK_X, 0x20},
        {DIK_C, 0x40},      {DIK_A, 0x80},        {DIK_S, 0x100},      {DIK_D, 0x200},     {DIK_Q, 0x400},
        {DIK_W, 0x800},     {DIK_ESCAPE, 0x1000}, {DIK_SPACE, 0x2000}, {DIK_RETURN, 0},    {DIK_F1, 0},
    };
    for (const Case& c : cases) {
        // Released before each case, so the bits come from that key alone.
        headless::ReleaseAllKeys();
        headless::SetKeyDown(c.dik, true);
        ProcessMessage();
        EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY), c.bits) << c.dik;
        EXPECT_EQ(CheckHitKey(c.dik), 1) << c.dik;
    }
    headless::ReleaseAllKeys();
    headless::SetKeyDown(DIK_LEFT, true);
    headless::SetKeyDown(DIK_Z, true);
    ProcessMessage();
    // Held keys combine: LEFT's 0x2 with Z's 0x10 gives 0x12.
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY), 0x12);
}

TEST_F(PlatformInputTest, DevicesReportTheirOwnBitsAndUnknownOnesNothing) {
    headless::SetPadBits(DX_INPUT_PAD1, 0x11);
    headless::SetPadBits(DX_INPUT_PAD4, 0x2000);
    headless::SetKeyDown(DIK_UP, true);
    ProcessMessage();
    // The keyboard's UP does not reach pad devices: PAD1 reads exactly its 0x11, and PAD2, never
    // set, reads 0.
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), 0x11);
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD2), 0);
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD4), 0x2000);
    // Values naming no device read 0, as do key codes outside 0 to 255.
    for (int device : {0, 5, -1, 0x1001}) EXPECT_EQ(GetJoypadInputState(device), 0) << device;
    EXPECT_EQ(CheckHitKey(-1), 0);
    EXPECT_EQ(CheckHitKey(256), 0);
}

TEST_F(PlatformInputTest, OneSnapshotPerProcessMessage) {
    headless::SetKeyDown(DIK_Z, true);
    EXPECT_EQ(CheckHitKey(DIK_Z), 0);  // not seen before the pump
    ProcessMessage();
    headless::SetKeyDown(DIK_Z, false);
    EXPECT_EQ(CheckHitKey(DIK_Z), 1);  // the whole frame sees what the pump saw
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_KEY), 0x10);
    ProcessMessage();
    EXPECT_EQ(CheckHitKey(DIK_Z), 0);
}

TEST_F(PlatformInputTest, FrameHookScriptsInputAndCloseEndsThePump) {
    std::vector<int> frames;
    // The hook gets each call's frame number from 0 and runs before the snapshot, so the UP set on
    // frame 1 is seen after that same call.
    headless::SetFrameHook([&](int frame) {
        frames.push_back(frame);
        headless::SetPadBits(DX_INPUT_PAD1, frame == 1 ? PAD_INPUT_UP : 0);
        if (frame == 2) headless::RequestClose();
    });
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), 0);
    EXPECT_EQ(ProcessMessage(), 0);
    EXPECT_EQ(GetJoypadInputState(DX_INPUT_PAD1), PAD_INPUT_UP);
    // The close requested on frame 2 makes that call return -1, and the hook still runs on frame
    // 3.
    EXPECT_EQ(ProcessMessage(), -1);
    EXPECT_EQ(ProcessMessage(), -1);  // a closed window stays closed
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3}));
}

// After the second Install, the box reaching (639, 479) shows that the earlier 1 x 1 draw area no
// longer applies.
TEST(HeadlessPlatform, InstallResetsEverything) {
    headless::Install();
    ASSERT_EQ(DxLib_Init(), 0);
    MakeImage(1, 1, TexelId);
    SetDrawBlendMode(DX_BLENDMODE_ALPHA, 1);
    SetDrawArea(0, 0, 1, 1);
    headless::SetKeyDown(DIK_Z, true);
    headless::FailInit(true);
    headless::SetClock(5);
    ProcessMessage();
    headless::Install();
    EXPECT_EQ(headless::LiveImageCount(), 0);
    EXPECT_EQ(CheckHitKey(DIK_Z), 0);
    EXPECT_EQ(DxLib_Init(), 0);
    EXPECT_EQ(headless::Clock(), 10000000u);
    DrawBox(0, 0, 640, 480, 0xFFFF, 1);
    EXPECT_EQ(headless::PixelAt(639, 479), 0xFFFF);
    DxLib_End();
}

TEST(HeadlessPlatform, FailedInitAndDateSwitches) {
    headless::Install();
    headless::FailInit(true);
    EXPECT_EQ(DxLib_Init(), -1);
    headless::FailInit(false);
    EXPECT_EQ(DxLib_Init(), 0);
    DATEDATA date{};
    // FailDateTime then turns GetDateTime into a -1 failure.
    headless::SetDateTime(DATEDATA{2031, 12, 24, 23, 59, 58});
    ASSERT_EQ(GetDateTime(&date), 0);
    EXPECT_EQ(date.Year, 2031);
    EXPECT_EQ(date.Sec, 58);
    headless::FailDateTime(true);
    EXPECT_EQ(GetDateTime(&date), -1);
    DxLib_End();
}

TEST(HeadlessPlatform, VirtualClockStepsOnReadsAndJumpsOnWaits) {
    headless::Install();
    EXPECT_EQ(headless::Clock(), 10000000u);
    // timeGetTime returns the clock and then adds the step, 1 by default, while headless::Clock
    // only reads it: with step 5 the read returns 10000002 and leaves 10000007.
    EXPECT_EQ(timeGetTime(), 10000000u);
    EXPECT_EQ(timeGetTime(), 10000001u);
    headless::SetClockStep(5);
    EXPECT_EQ(timeGetTime(), 10000002u);
    EXPECT_EQ(headless::Clock(), 10000007u);
    // WaitUntilTime jumps straight to a deadline ahead and leaves the clock alone when the
    // deadline has passed.
    WaitUntilTime(10000100u);
    EXPECT_EQ(headless::Clock(), 10000100u);
    WaitUntilTime(10000050u);  // already past: no change
    EXPECT_EQ(headless::Clock(), 10000100u);
    // Across the 32-bit wrap the deadline still lies ahead.
    headless::SetClock(0xFFFFFFF0u);
    // From 0xFFFFFFF0 the deadline 0x10 is 0x20 ms ahead modulo 2^32, so the clock wraps to it.
    WaitUntilTime(0x10u);
    EXPECT_EQ(headless::Clock(), 0x10u);
    // A loop that reads the clock until 17 ms have passed ends.
    headless::SetClockStep(0);
    const uint32_t start = timeGetTime();
    WaitUntilTime(start + 17);
    EXPECT_GE(timeGetTime() - start, 17u);
}

}  // namespace
