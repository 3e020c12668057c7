// Zor's and wep's movement and system actions: intro, standing, turning, walking, crouching,
// jumps and air jumps, the air state and landing, the dash and its stop, the backdash, the air
// dashes, the bursts, the D special and the win pose.
#include "fighters/zor_wep/zor_wep.h"

namespace {

constexpr int32_t TURN_LAST_TICK = 3;  // the turn hands back on its fourth frame
// The jump start does its work on its second frame (tick 1). Tick 0 only shows the picture.
constexpr int32_t JUMP_START_LAST_TICK = 1;
// Both dust offsets are distances behind the fighter; they are passed negated to Ahead.
constexpr int16_t DUST_BEHIND_JUMP = 140;
constexpr int16_t DUST_BEHIND_DASH = 640;
// Dust and sound come on dash frames 0, 12, 24 and so on.
constexpr int32_t DASH_DUST_EVERY = 12;
constexpr int16_t DASH_SLIDE_PERCENT = 90;
constexpr int16_t AIR_DASH_LEVEL_FRAMES = 15;
// Air dash fall ticks 0 to 9 keep the window cleared. From tick 10 the air window opens.
constexpr int32_t AIR_DASH_CLOSED_FRAMES = 10;
constexpr int32_t TRAIL_KIND = 81;
constexpr uint32_t TRAIL_FLAGS = 7;
constexpr int16_t TRAIL_HEIGHT = 640;
// tick / 5 % 2 flips every five frames: ticks 0–4 give 0, 5–9 give 1, 10–14 give 0.
constexpr int32_t ALTERNATE_FRAMES = 5;
// Step indices into D_SPECIAL. Each acts on tick 0 of its step, so each fires once.
constexpr int32_t D_SPECIAL_VOICE_STEP = 2;
constexpr int32_t D_SPECIAL_HEAL_STEP = 14;
constexpr uint16_t D_SPECIAL_HEAL = 3333;
constexpr int32_t D_SPECIAL_FOLLOW_STEP = 1;
constexpr int16_t D_SPECIAL_EFFECT_HEIGHT = 960;
// A perfect win needs life at exactly this value. Any lower life shows the ordinary win.
constexpr uint16_t FULL_LIFE = 10000;
constexpr int32_t WIN_PERFECT_VOICE_STEP = 3;

// Eighteen steps of 12 make a 216-frame idle loop, restarted at step 0 by AdvanceLoop.
constexpr TimedSteps<18> STAND({12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
                               ZW_STAND);
// The forward walk loops every 60 frames and the back walk every 48.
constexpr TimedSteps<6> WALK_FORWARD({10, 10, 10, 10, 10, 10}, ZW_WALK_FORWARD);
constexpr TimedSteps<6> WALK_BACK({8, 8, 8, 8, 8, 8}, ZW_WALK_BACK);
constexpr TimedSteps<2> CROUCH_DOWN({2, 2}, ZW_CROUCH_DOWN);
constexpr TimedSteps<2> STAND_UP({2, 2}, ZW_STAND_UP);
constexpr TimedSteps<2> LAND({2, 2}, ZW_LAND);
constexpr TimedSteps<6> DASH({6, 6, 6, 6, 6, 6}, ZW_DASH);
// 20 frames in all. The hop spans steps 1 to 4, and step 5 is the landing frame pair.
constexpr TimedSteps<6> BACKDASH({1, 5, 5, 5, 2, 2}, ZW_BACKDASH);
// Step 1 covers frames 5–9, which is the only window for the follow-up. The voice starts at frame
// 10 (step 2). The heal lands at frame 5+5+20+11×5 = 85 (step 14). The whole script runs 170
// frames.
constexpr TimedSteps<22> D_SPECIAL({5, 5, 20, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 50, 5, 5},
                                   ZW_D_SPECIAL);
constexpr TimedSteps<3> D_SPECIAL_FOLLOW({5, 5, 5}, ZW_D_SPECIAL_FOLLOW);

// During the jump start only special, gauge special and super commands may cancel.
constexpr SlotValues JUMP_START_WINDOW = OpenSlots({CMD_SPECIAL, CMD_GAUGE_SPECIAL, CMD_SUPER});
constexpr SlotValues DASH_WINDOW = OpenSlots({0, 1, 12, 13, 14, 16, 17, 18});
constexpr SlotValues DASH_STOP_WINDOW = JoinSlots(OpenSlotRange(2, 9), OpenSlotRange(16, 18));
constexpr SlotValues D_SPECIAL_FOLLOW_WINDOW = OpenSlots({CMD_D_SPECIAL});

// Uses the same MOVE_PRIORITY that the win pose passes to SetSprite.
void Show(Fighter* fighter, Picture picture) {
    ShowPicture(fighter, picture, MOVE_PRIORITY);
}

void FreeWindow(Fighter* fighter) {
    SetCancelWindow(&fighter->cancelWindow, ZOR_WEP_FREE_WINDOW);
}

// The window of a frame that may hand back: the free window and a request of `next`, else closed.
void HandBackOrClose(Fighter* fighter, bool ends, int32_t next = ACT_STAND) {
    EndOrClear(fighter, ends, next, ZOR_WEP_FREE_WINDOW);
}

// A single picture until the fourth frame, then the resting action.
void Turn(Fighter* fighter, ActionBlock* action, bool crouching, Picture picture, int32_t next) {
    DeclareStill(fighter, crouching, picture, FREE);
    FreeWindow(fighter);
    // tick is checked before it is incremented, so the request goes out on the fourth call (ticks
    // 0, 1, 2, 3).
    if (action->tick == TURN_LAST_TICK) RequestAction(next, fighter);
    action->tick += 1;
}

// A short script with the free window, handing over to `next` on its last tick.
void Transition(Fighter* fighter, ActionBlock* action, bool crouching, const FrameScript& script,
                int32_t next) {
    DeclareStill(fighter, crouching, StepPicture(script, action->step), FREE);
    FreeWindow(fighter);
    // The request is made on the script's last tick before advancing, so the next action follows
    // the final frame. With two steps of 2 frames, that is frame 4 for crouch down, stand up and
    // land.
    if (OnLastTick(script, action->step, action->tick)) RequestAction(next, fighter);
    AdvanceScript(script, &action->step, &action->tick);
}

// The air state's pictures by vertical speed: the fastest rise and fall alternate two each.
int AirPictureIndex(int16_t dy, int32_t tick) {
    // Example: dy = -60 gives 2. dy = 200 at tick 7 gives 8 + 1 = 9. Every result fits the
    // 10-entry picture arrays.
    const int alternate = tick / ALTERNATE_FRAMES % 2;
    if (dy < -134) return alternate;
    if (dy <= -50) return 2;
    if (dy <= -25) return 3;
    if (dy <= -1) return 4;
    if (dy <= 24) return 5;
    if (dy <= 49) return 6;
    if (dy <= 134) return 7;
    return 8 + alternate;
}

// FatalCheck fires on an out-of-range variant. The false return also lets callers leave before
// indexing design tables or picture arrays with it.
bool ValidVariant(int32_t variant, int32_t count) {
    const bool valid = variant >= 0 && variant < count;
    FatalCheck(!valid);
    return valid;
}

// These three motion kinds count as flight; ZorWepBurstAir requires one of them.
bool InFlight(const Fighter* fighter) {
    const int32_t kind = fighter->motion.kind;
    return kind == MOTION_BALLISTIC || kind == MOTION_DASH_FALL || kind == MOTION_BALLISTIC_PUSH;
}

}  // namespace

void ZorWepIntro(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // The mirror intro needs both a mirror script in the table and an opponent slot holding the
    // same character. Otherwise design.intro is dereferenced, so it must be set.
    const bool mirror = design.introMirror != nullptr && fighter->opponent->slot != nullptr &&
                        fighter->opponent->slot->character == fighter->slot->character;
    const FrameScript& script = mirror ? *design.introMirror : *design.intro;
    // Speaks only on the very first frame. The mirror intro always uses voice 2, while the normal
    // intro picks 0 or 1 at random.
    if (design.voiced && action->step == 0 && action->tick == 0) {
        RequestVoice(fighter, 1, mirror ? 2 : GameRandom() % 2, 100);
    }
    DeclareStill(fighter, false, StepPicture(script, action->step), UNTOUCHABLE);
    // Untouchable for the whole intro. On the last tick it hands back to standing through the free
    // window.
    HandBackOrClose(fighter, OnLastTick(script, action->step, action->tick));
    AdvanceScript(script, &action->step, &action->tick);
}

void ZorWepStand(Fighter* fighter, ActionBlock* action) {
    const FrameScript script = STAND.Script();
    DeclareStill(fighter, false, StepPicture(script, action->step), FREE);
    FreeWindow(fighter);
    // The idle loop never ends by itself. The free window lets commands replace it.
    AdvanceLoop(script, &action->step, &action->tick, 0);
}

void ZorTurn(Fighter* fighter, ActionBlock* action) {
    Turn(fighter, action, false, ZW_TURN, ACT_STAND);
}

void WepCrouchTurn(Fighter* fighter, ActionBlock* action) {
    Turn(fighter, action, true, ZW_CROUCH_TURN, ACT_CROUCH);
}

void ZorWepWalk(Fighter* fighter, ActionBlock* action) {
    // Only ACT_WALK_FORWARD counts as forward; any other action id running this walks back.
    const bool forward = action->current == ACT_WALK_FORWARD;
    const FrameScript script = forward ? WALK_FORWARD.Script() : WALK_BACK.Script();
    DeclareStill(fighter, false, StepPicture(script, action->step), FREE);
    // Speed is signed by facing: 38 toward the facing side forward, 30 away from it backward.
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * (forward ? 38 : -30)), 0, 1, 0, MOTION_STEP);
    FreeWindow(fighter);
    AdvanceLoop(script, &action->step, &action->tick, 0);
}

void ZorWepCrouchDown(Fighter* fighter, ActionBlock* action) {
    Transition(fighter, action, true, CROUCH_DOWN.Script(), ACT_CROUCH);
}

void WepCrouch(Fighter* fighter, ActionBlock* action) {
    // Crouching holds one picture with no script or tick, so it lasts until a command replaces it.
    DeclareStill(fighter, true, ZW_CROUCH, FREE);
    FreeWindow(fighter);
}

void ZorWepStandUp(Fighter* fighter, ActionBlock* action) {
    Transition(fighter, action, true, STAND_UP.Script(), ACT_STAND);
}

void ZorWepLand(Fighter* fighter, ActionBlock* action) {
    Transition(fighter, action, false, LAND.Script(), ACT_STAND);
}

void ZorJumpStart(Fighter* fighter, ActionBlock* action) {
    DeclareStill(fighter, false, ZW_JUMP_START, LEAVING_GROUND);
    SetCancelWindow(&fighter->cancelWindow, JUMP_START_WINDOW);
    if (action->tick == JUMP_START_LAST_TICK) {
        // Two jumps and two air dashes, which each spend one of both; air normals and specials.
        SetStocks(fighter, 2, 2, 1, 1);
        SpawnEffect(2, fighter->facing, Ahead(fighter, -DUST_BEHIND_JUMP), fighter->y);
        PlayBattleSound(3);
        RequestActionB(ACT_JUMP_LAUNCH, fighter);  // keeps the direction in the variant
    }
    action->tick += 1;
}

// A one-frame action. The variant (0–4) picks both the flight from design.jumps and the launch
// picture, and request B carries it into the air state.
void ZorWepJumpLaunch(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    if (!ValidVariant(action->variant, 5)) return;
    const JumpFlight& flight = design.jumps[action->variant];
    UseStocks(fighter, 1, 1, 0, 0);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * flight.dx), flight.dy, 0, flight.gravity,
              MOTION_BALLISTIC);
    PostureAirborne(fighter);
    Show(fighter, ZW_JUMP_LAUNCH[action->variant]);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    WindowCleared(fighter);
    RequestActionB(ACT_AIRBORNE, fighter);
}

void ZorWepLandFromAir(Fighter* fighter) {
    LandFromFlight(fighter, ZW_LANDING, ZOR_WEP_FREE_WINDOW);
}

void ZorWepAirborne(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // The landing check comes before the variant check, so a fighter whose motion has ended still
    // lands.
    if (!MotionRuns(fighter)) {
        ZorWepLandFromAir(fighter);
        return;
    }
    if (!ValidVariant(action->variant, 5)) return;
    // The flight runs on: no motion of its own.
    const bool sideways = action->variant == 1 || action->variant == 2;
    const std::array<Picture, 10>& pictures = sideways ? ZW_AIR_SIDEWAYS : ZW_AIR_UP;
    SetCancelWindow(&fighter->cancelWindow, ZOR_WEP_AIR_WINDOW);
    Show(fighter, pictures[static_cast<std::size_t>(AirPictureIndex(fighter->motion.dy, action->tick))]);
    PostureAirborne(fighter);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    action->tick += 1;
}

void ZorWepDash(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // locals[0] counts dash frames across the loop; the step and tick wrap, but this counter does
    // not.
    int32_t& frames = action->locals[0];
    if (frames % DASH_DUST_EVERY == 0) {
        SpawnEffect(1, fighter->facing, Ahead(fighter, -DUST_BEHIND_DASH), fighter->y);
        PlayBattleSound(1);
    }
    const FrameScript script = DASH.Script();
    DeclareStill(fighter, false, StepPicture(script, action->step), FREE);
    // The dash speed comes from the table and is signed by facing. The move has no end of its own
    // and runs until a cancel replaces it.
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * design.dashSpeed), 0, DASH_SLIDE_PERCENT, 0,
              MOTION_SLIDE);
    SetCancelWindow(&fighter->cancelWindow, DASH_WINDOW);
    frames += 1;
    AdvanceLoop(script, &action->step, &action->tick, 0);
}

void ZorWepDashStop(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    // Incremented first, so the first frame sees tick 1. Example: with closed frames 4 and stop
    // frames 10, ticks 1–4 are cleared, 5–9 use DASH_STOP_WINDOW, and tick 10 frees the fighter
    // and requests standing.
    action->tick += 1;
    DeclareStill(fighter, false, ZW_DASH_STOP, FREE);
    // The end test comes first, so it wins even when dashStopFrames is not above
    // dashStopClosedFrames.
    if (action->tick == design.dashStopFrames) {
        FreeWindow(fighter);
        RequestAction(ACT_STAND, fighter);
    } else if (action->tick > design.dashStopClosedFrames) {
        SetCancelWindow(&fighter->cancelWindow, DASH_STOP_WINDOW);
    } else {
        WindowCleared(fighter);
    }
}

void ZorWepBackdash(Fighter* fighter, ActionBlock* action) {
    const FrameScript script = BACKDASH.Script();
    const int32_t step = action->step;
    if (step == 1 && action->tick == 0) {
        // Set once, on the first tick of step 1. The horizontal speed is negated by facing, so the
        // hop goes away from the facing side. The negative dy rises, as in AirPictureIndex.
        SetMotion(fighter, static_cast<int16_t>(fighter->facing * -79), -43, 0, 5, MOTION_BALLISTIC);
    } else if (step == 0 || step == 5) {
        DeclareStop(fighter);  // in between the hop runs; it lands as step 5 starts
    }
    if (step == 5 && action->tick == 0) {
        SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(4);
    }
    // The fighter counts as airborne through step 4 and is standing again on step 5.
    SetPosture(fighter, step <= 4 ? 1 : 0, 0, 1);
    Show(fighter, StepPicture(script, step));
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter,
                       {static_cast<uint16_t>(step <= 2 ? 1 : 0), static_cast<uint16_t>(step <= 4 ? 1 : 0),
                        static_cast<uint16_t>(step == 5 ? 1 : 0), 0});
    // Hands back to standing after the 20th frame.
    HandBackOrClose(fighter, OnLastTick(script, step, action->tick));
    AdvanceScript(script, &action->step, &action->tick);
}

void ZorWepAirDash(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    if (!ValidVariant(action->variant, 2)) return;
    const AirDashFlight& flight = design.airDashes[action->variant];
    // Spends the same pair of stocks as a jump, which AirDashCheck requires before proposing this.
    UseStocks(fighter, 1, 1, 0, 0);
    PlayBattleSound(6);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * flight.dx), 0, AIR_DASH_LEVEL_FRAMES,
              flight.accel, MOTION_DASH_FALL);
    PostureAirborne(fighter);
    Show(fighter, ZW_AIR_DASH[action->variant]);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    WindowCleared(fighter);
    RequestActionB(ACT_AIR_DASH_FALL, fighter);  // keeps the variant
}

void ZorWepAirDashFall(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    if (!MotionRuns(fighter)) {
        ZorWepLandFromAir(fighter);
        return;
    }
    if (!ValidVariant(action->variant, 2)) return;
    const int alternate = action->tick / ALTERNATE_FRAMES % 2;
    // While the dash is still level (progress 0), the fighter keeps its facing, and a trail object
    // is spawned each frame if the table asks for one. Once the fall begins, the fighter turns to
    // the opponent every frame.
    if (fighter->motion.progress == 0) {
        if (design.airDashTrail) {
            SpawnObject(fighter, TRAIL_KIND, 1, 0, TRAIL_FLAGS, fighter->x, Above(fighter, TRAIL_HEIGHT),
                        fighter->facing, fighter->slot->playerIndex);
        }
        Show(fighter, ZW_AIR_DASH_LEVEL[action->variant][alternate]);
    } else {
        FaceOpponent(fighter);
        Show(fighter, ZW_AIR_DASH_FALLING[action->variant][alternate]);
    }
    PostureAirborne(fighter);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    if (action->tick < AIR_DASH_CLOSED_FRAMES) {
        WindowCleared(fighter);
    } else {
        SetCancelWindow(&fighter->cancelWindow, ZOR_WEP_AIR_WINDOW);
    }
    action->tick += 1;
}

void WepBurst(Fighter* fighter, ActionBlock* action) {
    BurstFrame(fighter);
    // Motion that is still running is left alone. A burst only stops a fighter already at rest.
    if (!MotionRuns(fighter)) DeclareStop(fighter);
    PostureStanding(fighter);
    Show(fighter, ZW_BURST);
    // A single frame; standing is requested on the same call.
    RequestAction(ACT_STAND, fighter);
}

void ZorWepBurstAir(Fighter* fighter, ActionBlock* action) {
    FatalCheck(!InFlight(fighter));
    BurstFrame(fighter);
    // Unlike the jump start's 2, 2, 1, 1, the burst leaves a first stock of 1 and a second of 0.
    SetStocks(fighter, 1, 0, 1, 1);
    PostureAirborne(fighter);
    Show(fighter, ZW_BURST_AIR);
    // Variant 4 passes ValidVariant(…, 5) and gives the rising pictures when the air state takes
    // over the flight.
    action->variant = 4;
    RequestActionB(ACT_AIRBORNE, fighter);  // the flight goes on
}

void ZorWepDSpecial(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    const FrameScript script = D_SPECIAL.Script();
    const int32_t step = action->step;
    if (action->tick == 0 && step == D_SPECIAL_VOICE_STEP && design.voiced) RequestVoice(fighter, 1, 48, 100);
    if (action->tick == 0 && step == D_SPECIAL_HEAL_STEP) {
        RecoverLife(fighter, D_SPECIAL_HEAL);
        SpawnEffect(83, fighter->facing, fighter->x, Above(fighter, D_SPECIAL_EFFECT_HEIGHT));
        PlayBattleSound(60);
    }
    DeclareStill(fighter, false, StepPicture(script, step), FREE);
    // On step 1 HandBackOrClose is skipped, so this step cannot end the move. Its window opens
    // only the D special slot.
    if (step == D_SPECIAL_FOLLOW_STEP) {
        // D again cuts the heal short (the D special check's request B 118).
        SetCancelWindow(&fighter->cancelWindow, D_SPECIAL_FOLLOW_WINDOW);
    } else {
        HandBackOrClose(fighter, OnLastTick(script, step, action->tick));
    }
    AdvanceScript(script, &action->step, &action->tick);
}

void ZorWepDSpecialFollow(Fighter* fighter, ActionBlock* action) {
    // locals[0] is a once-only flag, so effect 84 spawns on the first frame only.
    int32_t& shown = action->locals[0];
    if (shown == 0) {
        SpawnEffect(84, fighter->facing, fighter->x, Above(fighter, D_SPECIAL_EFFECT_HEIGHT));
        shown = 1;
    }
    const FrameScript script = D_SPECIAL_FOLLOW.Script();
    DeclareStill(fighter, false, StepPicture(script, action->step), FREE);
    // Three 5-frame steps, then back to standing.
    HandBackOrClose(fighter, OnLastTick(script, action->step, action->tick));
    AdvanceScript(script, &action->step, &action->tick);
}

void ZorWepWinPose(Fighter* fighter, ActionBlock* action, const ZorWepTable& design) {
    const bool perfect = fighter->life == FULL_LIFE;
    const FrameScript& script = perfect ? *design.winPerfect : *design.win;
    // The voice plays at the start of step 3 for a perfect win and step 0 otherwise.
    if (design.voiced && action->tick == 0 && action->step == (perfect ? WIN_PERFECT_VOICE_STEP : 0)) {
        RequestVoice(fighter, 1, perfect ? 50 : 49, 100);
    }
    const Picture picture = StepPicture(script, action->step);
    DeclareStop(fighter);
    PostureStanding(fighter);
    SetSprite(fighter, 1, picture.sprite, MOVE_PRIORITY, picture.box);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, UNTOUCHABLE);
    // The pose requests no next action and keeps the window cleared, so no command can leave it.
    WindowCleared(fighter);
    AdvanceScript(script, &action->step, &action->tick);
}
