#include "support/fighter_rig.h"

#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/input.h"
#include "battle/pipeline.h"

namespace rig {

void ResetFighters(int32_t character1, int32_t character2) {
    harness::ResetRecords(character1, character2);
    for (Fighter& f : g_battle.fighters) {
        f.stocks[0] = 1;
        f.stocks[2] = 1;
        f.stocks[3] = 1;
        f.motion.kind = MOTION_UNSET;
        for (int slot = 0; slot < CANCEL_SLOT_COUNT; ++slot) f.cancelWindow.slots[slot] = slot <= 18 ? 1 : 0;
    }
    g_game.settings.cpuLevel = 2;
    // No sound handles on bare records: every battle sound counts as played this frame.
    for (uint8_t& played : g_battle.soundPlayed) played = 1;
}

void SetInput(Fighter* fighter, std::initializer_list<int> held, std::initializer_list<int> pressed) {
    SetInput(fighter, std::span<const int>(held.begin(), held.size()),
             std::span<const int>(pressed.begin(), pressed.size()));
}

void SetInput(Fighter* fighter, std::span<const int> held, std::span<const int> pressed) {
    InputState& input = fighter->input;
    input = InputState{};
    for (int key : held) input.held[key] = 1;
    for (int key : pressed) {
        input.held[key] = 1;
        input.pressed[key] = 1;
        input.pressBuffer[key] = 4;
    }
    DeriveDirectionKeys(&input, fighter->opponentDir);
}

void ResetDeclarations() {
    ResetMotionRecords(&g_battle);
    ResetPosture(&g_battle);
    ResetSpriteFields(&g_battle);
    TickCancelWindows(&g_battle);
    ResetAttackFlags(&g_battle);
    ResetThrow(&g_battle);
    TickInvulnerability(&g_battle);
}

void RunActionFrame() {
    StageFreezeTimers(&g_battle);
    UpdateFighterFrame(&g_battle);
    UpdateOpponentDirection(&g_battle);
    ResetVoiceRequests(&g_battle);
    ApplyTurn(&g_battle);
    StartRequestedAction(&g_battle);
    StartRequestedActionB(&g_battle);
    ResetDeclarations();
    ResetJitter(&g_battle);
    RunActions(&g_battle);
    IntegrateMotion(&g_battle);
    PushApart(&g_battle);
    ResolveThrows(&g_battle);
    RunObjects(&g_battle);
    TickFreezeTimers(&g_battle);
    RunEndOfFrameChecks(&g_battle);
}

void RunHitTests() {
    DetectAttackHits(&g_battle);
    DetectClash(&g_battle);
    DetectLimbHits(&g_battle);
    DetectObjectClash(&g_battle);
    DetectObjectHits(&g_battle);
}

bool Failed() {
    return g_game.exitStatus == EXIT_FATAL_CHECK;
}

void FighterMatch::SetUp() {
    harness::Match match;
    match.character[0] = character_;
    match.character[1] = opponent_;
    match.testFighter[0] = false;
    match.testFighter[1] = false;
    harness::StartMatch(match);
    ASSERT_GT(harness::RunUntilSubState(BATTLE_FIGHT, 1000), 0);
    // The intros may still run when the fight starts, and buttons count only after the round's.
    ASSERT_GE(harness::RunUntil(
                  [this] {
                      return P1().action.current == ACT_STAND && P2().action.current == ACT_STAND &&
                             harness::Battle().roundIntroClock == -1;
                  },
                  400),
              0);
}

void FighterMatch::TearDown() {
    EXPECT_FALSE(Fatal()) << "FatalCheck in frame " << harness::FatalCheckFrame();
    harness::EndMatch();
}

void FighterMatch::Start(int side, int32_t action) {
    Fighter& f = harness::Side(side);
    f.action.requestA = action;
    f.action.requestB = 0;
    // No command walk in that frame: it would see the request as running and replace it.
    ClearCancelWindow(&f.cancelWindow);
}

void FighterMatch::Place(int side, int16_t x) {
    Fighter& f = harness::Side(side);
    f.x = x;
    f.y = STAGE_FLOOR;
    Fighter& other = harness::Side(1 - side);
    f.facing = f.opponentDir = x < other.x ? 1 : -1;
    other.facing = other.opponentDir = static_cast<int8_t>(-f.facing);
}

void FighterMatch::Airborne(int side, int16_t y, int16_t dy, int16_t accel, int32_t next) {
    Fighter& f = harness::Side(side);
    f.y = y;
    f.airborne = 1;
    f.motion = MotionRecord{0, dy, 0, accel, 0, MOTION_BALLISTIC};
    f.action.current = ACT_AIRBORNE;
    f.action.requestB = next;
    // The window the fighter had on the floor would let its ground checks run in the air.
    ClearCancelWindow(&f.cancelWindow);
}

int FighterMatch::FramesIn(int side, int32_t action, int maxFrames) {
    int frames = 0;
    while (frames < maxFrames) {
        harness::RunFrames(1);
        if (harness::Side(side).action.current != action) return frames;
        ++frames;
    }
    return -1;
}

void FighterMatch::RunWhile(const std::function<bool()>& more, const std::function<void(int frame)>& each,
                            int maxFrames) {
    for (int frame = 0; frame < maxFrames && more(); ++frame) {
        harness::RunFrames(1);
        each(frame);
    }
}

}  // namespace rig
