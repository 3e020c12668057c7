// The fight pipeline: the fixed order of a battle frame's 38 steps, and the two round clocks
// that run at its head.
#include "battle/pipeline.h"

#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {
// -1 means no intro is running. Otherwise the clock counts 0 to 275 and then goes idle.
constexpr int16_t INTRO_CLOCK_IDLE = -1;
constexpr int16_t INTRO_CLOCK_LAST = 275;
// Sentinel for a roundEndClock not yet started. The round point is awarded when the clock reaches
// 300, and strike invulnerability is set to 2 on every frame after a decision.
constexpr uint16_t ROUND_UNDECIDED = 0xFFFF;
constexpr uint16_t ROUND_POINT_CLOCK = 300;
constexpr uint16_t NO_HIT_AFTER_DECISION = 2;
}  // namespace

// These are steps 21 to 25. They run before RunActions, so each action script declares its motion,
// sprite, attack and throw afresh every frame.
void ResetFrameDeclarations(BattleRecord* battle) {
    ResetMotionRecords(battle);  // 21
    ResetPosture(battle);
    ResetSpriteFields(battle);  // 22
    TickCancelWindows(battle);  // 23
    ResetAttackFlags(battle);   // 24
    ResetThrow(battle);
    TickInvulnerability(battle);
    ResetJitter(battle);  // 25
}

// Step 33 checks the declarations after actions, objects and freeze timers have all run.
void RunEndOfFrameChecks(BattleRecord* battle) {
    CheckMotionDeclared(battle);
    CheckPostureDeclared(battle);
    CheckSpriteFields(battle);
    CheckCancelWindows(battle);
    CheckAttackFields(battle);
    CheckThrowFields(battle);
    CheckDefenseFields(battle);
    CheckBackDefendWindow(battle);
    CheckTapDefendWindow(battle);
}

// Drawn back to front, so each later layer covers the ones before it: objects behind the fighters
// come before them, and front objects and effects come after.
void DrawBattlePicture(GameState* game, BattleRecord* battle) {
    DrawStage(battle);
    DrawSuperDarkening(battle);
    DrawCutIn(battle);
    DrawObjectsBehind(battle);
    DrawAfterimages(battle);
    DrawFighters(game, battle);
    DrawObjectsFront(battle);
    DrawEffects(battle);
}

void DrawBattleHud(GameState* game, BattleRecord* battle) {
    DrawHudGauges(game, battle);
    DrawNotices(battle);
    DrawDamageDisplay(game, battle);
    DrawInputHistory(game, battle);
    DrawHudTexts(game, battle);
}

void PlayFrameVoices(GameState* game, BattleRecord* battle) {
    PlayAnnouncer(game, battle);
    PlayVoices(game, battle);
}

namespace {

// Steps 1 to 34: everything of a frame before its picture.
void RunFrameHead(GameState* game, BattleRecord* battle, int selectCommands) {
    Fighter* p1 = &battle->fighters[0];
    Fighter* p2 = &battle->fighters[1];
    ClearSoundFlags(battle);       // 1
    TickRoundIntro(battle);        // 2
    UpdateRoundEnd(battle);        // 3
    TrainingRefill(game, battle);  // 4
    ReplayRefill(game, battle);
    StageFreezeTimers(battle);     // 5
    UpdateFighterFrame(battle);    // 6
    TickBackDefendWindow(battle);  // 7
    TickTapDefendWindow(battle);
    UpdateOpponentDirection(battle);  // 8
    ReadPadInput(game, battle);       // 9
    ParseCommands(battle, p1);        // 10
    ParseCommands(battle, p2);
    RecordInputHistory(game, battle);  // 11
    UpdateCpuInput(game, battle);      // 12
    ClearButtonsDuringIntro(battle);   // 13
    ClearCommandsDuringIntro(battle);
    ClearInputsAfterRound(battle);  // 14
    ClearCommandsAfterRound(battle);
    // Only a value of 1 runs step 15; any other value skips command move selection for both
    // fighters.
    if (selectCommands == 1) {  // 15
        SelectCommandMove(battle, p1);
        SelectCommandMove(battle, p2);
    }
    ResetVoiceRequests(battle);    // 16
    RegenGuardGauge(battle);       // 17
    // Step 18 compacts the pool again after the frame's hit detection, which runs after
    // RunObjects' own compaction and can spawn objects.
    CompactObjects(battle);        // 18
    ApplyTurn(battle);             // 19
    StartRequestedAction(battle);  // 20
    StartRequestedActionB(battle);
    ResetFrameDeclarations(battle);  // 21 to 25
    RunActions(battle);              // 26
    RecordAfterimages(battle);       // 27
    IntegrateMotion(battle);         // 28
    PushApart(battle);               // 29
    ResolveThrows(battle);           // 30
    RunObjects(battle);              // 31
    TickFreezeTimers(battle);        // 32
    RunEndOfFrameChecks(battle);     // 33
    UpdateCamera(battle);            // 34
    TickCutIn(battle);
    UpdateEffects(battle);
}

// Step 36. Hits are found after the picture is drawn, so a hit shows on the next frame.
void DetectHits(BattleRecord* battle) {
    // Object clash runs before object hits. A trade clears attack flags, which AttackLive then
    // rejects, so traded projectiles cannot hit a fighter in the same pass.
    DetectAttackHits(battle);
    DetectClash(battle);
    DetectLimbHits(battle);
    DetectObjectClash(battle);
    DetectObjectHits(battle);
}

}  // namespace

void RunFightPipeline(GameState* game, BattleRecord* battle, int selectCommands) {
    RunFrameHead(game, battle, selectCommands);  // 1 to 34
    DrawBattlePicture(game, battle);             // 35
    DetectHits(battle);                          // 36
    DrawBattleHud(game, battle);                 // 37
    PlayFrameVoices(game, battle);               // 38
}

// Runs the same game steps without the picture and HUD (steps 35 and 37), so fight state advances
// exactly as in RunFightPipeline.
void RunFightPipelineWithoutDrawing(GameState* game, BattleRecord* battle, int selectCommands) {
    RunFrameHead(game, battle, selectCommands);
    DetectHits(battle);
    PlayFrameVoices(game, battle);
}

void TickRoundIntro(BattleRecord* battle) {
    if (battle->roundIntroClock == INTRO_CLOCK_IDLE) {
        return;
    }
    // For example, a clock at 275 becomes -1 and stays idle until something else sets it.
    battle->roundIntroClock = battle->roundIntroClock >= INTRO_CLOCK_LAST
                                  ? INTRO_CLOCK_IDLE
                                  : static_cast<int16_t>(battle->roundIntroClock + 1);
}

void UpdateRoundEnd(BattleRecord* battle) {
    Fighter* p1 = &battle->fighters[0];
    Fighter* p2 = &battle->fighters[1];
    // The winner is decided only once. A KO on P1 alone gives P2 the round, and both KO'd gives a
    // draw. The end clock starts at 0 on that frame.
    if (battle->roundWinner == WINNER_NONE) {
        if (p1->koState == 1) {
            battle->roundWinner = p2->koState == 1 ? WINNER_DRAW : WINNER_P2;
        } else if (p2->koState == 1) {
            battle->roundWinner = WINNER_P1;
        }
        if (battle->roundWinner == WINNER_NONE) {
            return;
        }
        battle->roundEndClock = 0;
    }
    FatalCheck(battle->roundEndClock == ROUND_UNDECIDED);
    // The clock stops short of the undecided value rather than wrapping into it.
    if (battle->roundEndClock < ROUND_UNDECIDED - 1) {
        battle->roundEndClock = static_cast<uint16_t>(battle->roundEndClock + 1);
    }
    // Nothing can be hit once the round is decided.
    p1->strikeInvuln = NO_HIT_AFTER_DECISION;
    p2->strikeInvuln = NO_HIT_AFTER_DECISION;
    // The decision frame already counts as 1, so the point comes on the 300th frame including that
    // one. A draw awards no point.
    if (battle->roundEndClock == ROUND_POINT_CLOCK &&
        (battle->roundWinner == WINNER_P1 || battle->roundWinner == WINNER_P2)) {
        Fighter* winner = &battle->fighters[battle->roundWinner];
        winner->roundsWon = static_cast<uint8_t>(winner->roundsWon + 1);
    }
}
