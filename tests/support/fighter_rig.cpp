/*
 * Support for fighter tests at two levels. On bare records, ResetFighters, SetInput,
 * RunActionFrame and RunHitTests let a test call the battle pipeline's stages directly, without
 * the platform. The Expected helpers expand step durations into per-frame tables to compare with
 * what an action declares. FighterMatch runs a full headless match of two fighters with their own
 * code, waits in SetUp until both stand after the intros, and offers helpers that place fighters,
 * start actions by request and count the frames spent in an action.
 */
#include "support/fighter_rig.h"

#include "battle/engine.h"
#include "battle/fighter_api.h"
#include "battle/input.h"
#include "battle/pipeline.h"

namespace rig {

// Builds on ResetRecords: stocks 0, 2 and 3 are set to 1, motion is marked unset, cancel slots 0
// to 18 are opened and the rest closed, and the CPU level is set to 2, the level that ChanceDraw
// assumes.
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

// Clears the whole InputState first, so nothing lingers from earlier calls. Each pressed key is
// also held and gets a press buffer of 4. Direction keys are derived from opponentDir, so that
// must be set before this call.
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

// Clears or ticks each per-frame declaration (motion, posture, sprite, cancel windows, attack
// flags, throw, invulnerability), so the actions run next declare them afresh.
void ResetDeclarations() {
    ResetMotionRecords(&g_battle);
    ResetPosture(&g_battle);
    ResetSpriteFields(&g_battle);
    TickCancelWindows(&g_battle);
    ResetAttackFlags(&g_battle);
    ResetThrow(&g_battle);
    TickInvulnerability(&g_battle);
}

// One pipeline frame without hit detection. Requested actions start before the declarations are
// reset and the actions run, and motion, push-apart, throws, objects and freeze timers follow.
// RunHitTests is a separate call, so a test decides whether contact is checked.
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

// Side 1 of a fresh record set up for a command check: y is 6000 when airborne, otherwise the
// floor, and each listed row is marked ready.
Fighter* PrepareForCheck(int32_t character, bool airborne, uint16_t gauge, int32_t current,
                         std::initializer_list<int> held, std::initializer_list<int> pressed,
                         std::initializer_list<int> rows) {
    ResetFighters(character, character);
    Fighter* f = &g_battle.fighters[0];
    f->airborne = airborne ? 1 : 0;
    f->y = airborne ? 6000 : STAGE_FLOOR;
    f->superGauge = gauge;
    f->action.current = current;
    SetInput(f, held, pressed);
    for (int row : rows) f->commands[row].ready = 1;
    return f;
}

// One flags entry per frame. Each range that covers the step applies, and a later range in the
// list wins; firstTickOnly ranges cover only the step's first frame. For example, durations {2,3}
// with one firstTickOnly range on step 1 with flags 5 give {0,0,5,0,0}.
std::vector<int32_t> ExpectedFlags(const std::vector<int>& durations,
                                   const std::vector<ActiveRange>& active) {
    std::vector<int32_t> flags;
    for (int step = 0; step < static_cast<int>(durations.size()); ++step) {
        for (int tick = 0; tick < durations[step]; ++tick) {
            int32_t frameFlags = 0;
            for (const ActiveRange& a : active) {
                if (step >= a.first && step <= a.last && (tick == 0 || !a.firstTickOnly))
                    frameFlags = a.flags;
            }
            flags.push_back(frameFlags);
        }
    }
    return flags;
}

// One entry per frame, 1 for frames in steps before counterHitBelow; durations {2,1,2} with 2 give
// {1,1,1,0,0}.
std::vector<int16_t> ExpectedCounterHit(const std::vector<int>& durations, int counterHitBelow) {
    std::vector<int16_t> counterHit;
    for (int step = 0; step < static_cast<int>(durations.size()); ++step) {
        counterHit.insert(counterHit.end(), static_cast<size_t>(durations[step]),
                          step < counterHitBelow ? 1 : 0);
    }
    return counterHit;
}

// The start frame of each wanted step, listed in step order. Durations {3,4,2} with steps {2,0}
// give {0,7}, and a step listed twice appears twice.
std::vector<int> StepStarts(const std::vector<int>& durations, const std::vector<int>& steps) {
    std::vector<int> starts;
    int start = 0;
    for (int step = 0; step < static_cast<int>(durations.size()); ++step) {
        for (int wanted : steps) {
            if (wanted == step) starts.push_back(start);
        }
        start += durations[step];
    }
    return starts;
}

// Both sides run their own roster code. BATTLE_FIGHT must come within 1000 frames, then both
// fighters must stand with the intro clock at -1 within 400 more.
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
    // A FatalCheck at any point during the test fails it, and the message names the first such
    // frame.
    EXPECT_FALSE(Fatal()) << "FatalCheck in frame " << harness::FatalCheckFrame();
    harness::EndMatch();
}

void FighterMatch::Start(int side, int32_t action) {
    Fighter& f = harness::Side(side);
    // The action starts from this request on a later frame; requestB is cleared, so only requestA
    // is pending.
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
    // Both fighters face each other: x 2000 against 8000 gives +1 for this side and -1 for the
    // other, and equal x gives this side -1.
    f.facing = f.opponentDir = x < other.x ? 1 : -1;
    other.facing = other.opponentDir = static_cast<int8_t>(-f.facing);
}

// Ballistic motion with vertical speed dy and acceleration accel; next is queued as requestB,
// which TraceNormal also reads for air actions.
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

void FighterMatch::StartNormal(int32_t action, bool air) {
    // 6000 apart, so the normal plays out without contact; the air branch matches Airborne with y
    // 2000, dy -50 and accel 1.
    Place(0, 2000);
    Place(1, 8000);
    Fighter& f = P1();
    if (air) {
        f.y = 2000;
        f.motion = MotionRecord{0, -50, 0, 1, 0, MOTION_BALLISTIC};
        f.action.current = ACT_AIRBORNE;
        f.action.requestB = action;
        ClearCancelWindow(&f.cancelWindow);
    } else {
        Start(0, action);
    }
}

// Returns how many frames ended with the side still in the action before one left it: 0 when the
// first frame already leaves, and -1 when it stays in for all maxFrames.
int FighterMatch::FramesIn(int side, int32_t action, int maxFrames) {
    int frames = 0;
    while (frames < maxFrames) {
        harness::RunFrames(1);
        if (harness::Side(side).action.current != action) return frames;
        ++frames;
    }
    return -1;
}

// The same for side 0, with the range inclusive at both ends.
int FighterMatch::FramesInRange(int32_t first, int32_t last, int maxFrames) {
    for (int frames = 0; frames < maxFrames; ++frames) {
        harness::RunFrames(1);
        const int32_t current = P1().action.current;
        if (current < first || current > last) return frames;
    }
    return -1;
}

void FighterMatch::RunWhile(const std::function<bool()>& more, const std::function<void(int frame)>& each,
                            int maxFrames) {
    // more() is checked before each frame, and each() is called after it with the zero-based frame
    // index.
    for (int frame = 0; frame < maxFrames && more(); ++frame) {
        harness::RunFrames(1);
        each(frame);
    }
}

// Gives side 1 the reaction inputs and delivers the event directly, outside hit detection; the
// knockback is stored with both signs flipped.
void FighterMatch::Deliver(int32_t event, int32_t knockX, int32_t knockY, int32_t length) {
    Fighter& f = P1();
    f.knockbackX = -knockX;
    f.knockbackY = -knockY;
    f.reactionFrames = length;
    f.reactionWork[0] = 0;
    f.reactionWork[1] = 0;
    DeliverEvent(&f, event, 0);
}

// Records one entry per frame until the action changes or maxFrames entries exist. Class, damage
// and level come from the first frame with flags set and are taken again while the recorded damage
// is still 0.
FighterMatch::NormalTrace FighterMatch::TraceNormal(int32_t action, bool air, size_t maxFrames) {
    StartNormal(action, air);
    Fighter& f = P1();
    NormalTrace trace;
    while (trace.flags.size() < maxFrames) {
        harness::RunFrames(1);
        if (f.action.current != action) break;
        if (f.attack.flags != 0 && trace.damage == 0) {
            trace.attackClass = f.attack.attackClass;
            trace.damage = f.attack.damage;
            trace.level = f.attack.hitLevel;
        }
        // A declaration gives the attack a new hit; spend it so the next declaration shows.
        if (trace.flags.empty()) trace.firstHits = f.attack.hits;
        // hits of 1 marks a fresh declaration, because the line below spends every hit each frame.
        if (f.attack.hits == 1) trace.hitFrames.push_back(static_cast<int>(trace.flags.size()));
        f.attack.hits = 0;
        trace.flags.push_back(f.attack.flags);
        trace.counterHit.push_back(f.counterHitState);
        // Overwritten each frame, so it keeps the request from the last frame spent in the action.
        trace.endRequest = air ? f.action.requestB : f.action.requestA;
    }
    return trace;
}

// Side 1 throws side 2 from 400 apart. After the catch frame and holdFrame - 1 more frames, side 2
// holds right and C for one frame. The result is whether side 2 then stands in ACT_THROW_ESCAPE;
// holdFrame 1 presses on the frame right after the catch.
bool FighterMatch::EscapesOnHoldFrame(int32_t throwAction, int holdFrame) {
    Place(0, 7000);
    Place(1, 7400);
    Start(0, throwAction);
    harness::RunFrames(1);
    EXPECT_EQ(P2().action.current, ACT_THROWN);
    harness::RunFrames(holdFrame - 1);
    harness::SetKeys(1, {KEY_RIGHT, KEY_C});
    harness::RunFrames(1);
    harness::SetKeys(1, {});
    return P2().action.current == ACT_THROW_ESCAPE;
}

// Keys and ready rows are cleared before each run, so only this run's holds, taps and forced rows
// are read.
void CpuRig::Think() {
    Me()->input = InputState{};
    for (CommandRecognizer& r : Me()->commands) r.ready = 0;
    routine_(&g_battle, Me());
}

}  // namespace rig
