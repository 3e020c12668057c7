/*
 * Runs one frame of each jump and air action of the common fighters, and every routine reads the
 * AirTable of the fighter's current form. The jump start counts ticks; on its set frame it fills
 * the stocks and requests B the launch. The launch sets a ballistic motion from its variant's row
 * and requests B the airborne action. The airborne routine picks images by variant and vertical
 * speed until the motion kind reads unset, then lands into the land action, which requests the
 * stand after landFrames. Air dashes either set their own motion and return to the airborne
 * routine with variant 5 or 6, or, as a hover, run the air-dash fall's script first.
 */
#include "fighters/families/common_actions/air_movement.h"

namespace {

constexpr int32_t PRIORITY = 3;
constexpr int32_t ALTERNATE_EVERY = 5;

// Every routine below reads its data through this table of the fighter's current form.
const AirTable& Table(const Fighter* fighter, const CommonFighter& design) {
    return *design.air[FormOf(fighter, design)];
}

void DeclareAirFrame(Fighter* fighter, Picture image, const SlotValues& window) {
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    SetPosture(fighter, 1, 0, 1);
    ShowPicture(fighter, image, PRIORITY);
    SetCancelWindow(&fighter->cancelWindow, window);
}

// A frame standing on the floor after a flight, with the ground window.
void DeclareLandedFrame(Fighter* fighter, Picture image) {
    // Standing on the floor with the FREE move defence and every window slot open.
    DeclareStill(fighter, false, image, FREE, PRIORITY);
    WindowAll(fighter);
}

bool DashVariant(int32_t variant) {
    return variant == VARIANT_AIR_DASH_FORWARD || variant == VARIANT_AIR_DASH_BACK;
}

// The airborne image column for a vertical speed, the last band alternating by the counter.
int AirColumn(const AirBands& bands, int16_t dy, int32_t counter) {
    // Column for USUAL_AIR_BANDS: dy -80 gives 0, dy 10 gives 5 (10 exceeds 9 but not 29), and dy
    // 60 passes all seven bands to give 7 for counters 0 to 4 and 8 for 5 to 9.
    const int count = bands.upTo.size();
    for (int column = 0; column < count; ++column) {
        if (dy <= bands.upTo[column]) return column;
    }
    return count + (counter / ALTERNATE_EVERY) % 2;
}

Picture FlightImage(const AirborneTable& airborne, int32_t variant, int16_t dy, int32_t counter) {
    // A cycle table ignores variant and dy; otherwise a variant outside 0 to 4 is reported as
    // Unreachable and falls back to row 0.
    if (airborne.images == AIR_CYCLE) return CycleAt(airborne.cycle, counter);
    int row = 0;
    if (variant >= 0 && variant < 5) {
        row = airborne.rowOfVariant[variant];
    } else {
        Unreachable();
    }
    return airborne.rows[row][AirColumn(airborne.bands, dy, counter)];
}

}  // namespace

void LandFromAir(Fighter* fighter, const AirTable& table) {
    SpawnEffect(3, fighter->facing, fighter->x, fighter->y);
    PlayBattleSound(table.landingSound);
    DeclareLandedFrame(fighter, table.landing);
    RequestAction(ACT_LAND, fighter);
}

void LandAirNormal(Fighter* fighter, const CommonFighter& design) {
    LandFromAir(fighter, Table(fighter, design));
}

void JumpStartAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const JumpStartTable& start = Table(fighter, design).jumpStart;
    action->tick += 1;
    DeclareStop(fighter);
    SetAttackFlags(fighter, 0);
    DeclareMoveDefence(fighter, LEAVING_GROUND);
    SetPosture(fighter, 0, 0, 1);
    ShowPicture(fighter, start.image, PRIORITY);
    SetCancelWindow(&fighter->cancelWindow, WINDOW_JUMP_START);
    // An equality on the tick raised just before: frames 3 fires once, on the third frame, and
    // only then are the stocks, dust and sound set.
    if (action->tick == start.frames) {
        SetStocks(fighter, start.stocks[0], start.stocks[1], start.stocks[2], start.stocks[3]);
        SpawnEffect(2, fighter->facing, fighter->x, fighter->y);
        PlayBattleSound(3);
        RequestActionB(ACT_JUMP_LAUNCH, fighter);
    }
}

void JumpLaunchAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const AirTable& table = Table(fighter, design);
    int32_t row = action->variant;
    // An out-of-range variant is reported and launches with row 0.
    if (row < 0 || row >= 5) {
        Unreachable();
        row = 0;
    }
    const LaunchRow& launch = table.launch[row];
    UseStocks(fighter, 1, 0, 0, 0);
    SetMotion(fighter, static_cast<int16_t>(fighter->facing * launch.dx), launch.dy, 0, launch.accel,
              MOTION_BALLISTIC);
    DeclareAirFrame(fighter, launch.image, WINDOW_CLOSED);
    RequestActionB(ACT_AIRBORNE, fighter);
}

void AirborneAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const AirTable& table = Table(fighter, design);
    const AirDashTable& dash = table.airDash;
    // A motion kind of MOTION_UNSET is how the routines here see that the flight has ended.
    const bool landed = fighter->motion.kind == MOTION_UNSET;
    if (dash.kind == AIR_DASH_LEVEL && DashVariant(action->variant)) {
        // For a level dash the motion ending marks the end of the level flight, not a landing: it
        // becomes a fall with variant 3 and goes on into the image code this same frame.
        if (landed) {
            // The level flight is over: the fall along the dash, with the images of row 3.
            const int16_t dx = action->variant == VARIANT_AIR_DASH_FORWARD ? dash.fallDx : -dash.fallDx;
            SetMotion(fighter, static_cast<int16_t>(fighter->facing * dx), 0, 0, dash.fallAccel,
                      MOTION_BALLISTIC);
            action->variant = VARIANT_FALL;
        } else {
            action->tick += 1;
            const CycleImage& image =
                action->variant == VARIANT_AIR_DASH_FORWARD ? dash.flyingForward : dash.flyingBack;
            DeclareAirFrame(fighter, CycleAt(image, action->tick), WINDOW_CLOSED);
            return;
        }
    } else if (landed) {
        LandFromAir(fighter, table);
        return;
    }
    const AirborneTable& airborne = table.airborne;
    // With counterFromZero false the tick rises before the image is picked, so the first frame
    // sees 1; with it true the first frame sees 0 and the tick rises afterwards.
    if (!airborne.counterFromZero) action->tick += 1;
    Picture image;
    // A ballistic dash keeps its dash variant, so its flying cycle shows until it lands.
    if (dash.kind == AIR_DASH_BALLISTIC && DashVariant(action->variant)) {
        const CycleImage& cycle =
            action->variant == VARIANT_AIR_DASH_FORWARD ? dash.flyingForward : dash.flyingBack;
        image = CycleAt(cycle, action->tick);
    } else {
        image = FlightImage(airborne, action->variant, fighter->motion.dy, action->tick);
    }
    DeclareAirFrame(fighter, image, WINDOW_AIR);
    if (airborne.counterFromZero) action->tick += 1;
}

void LandAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const AirTable& table = Table(fighter, design);
    action->tick += 1;
    DeclareLandedFrame(fighter, table.land);
    // An equality on the raised tick: landFrames 2 requests the stand on the second frame.
    if (action->tick == table.landFrames) RequestAction(ACT_STAND, fighter);
}

void AirDashAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const AirDashTable& dash = Table(fighter, design).airDash;
    // Only variant 0 is forward; any other value dashes back.
    const bool forward = action->variant == 0;
    UseStocks(fighter, 0, 1, 0, 0);
    // The hover spends the stock, shows one still frame and leaves the variant untouched, so the
    // fall reads 0 or 1 from it.
    if (dash.kind == AIR_DASH_HOVER) {
        // A still frame in the air that hands its direction on to the fall.
        DeclareStop(fighter);
        SetAttackFlags(fighter, 0);
        DeclareMoveDefence(fighter, FREE);
        SetPosture(fighter, 1, 0, 1);
        ShowPicture(fighter, forward ? dash.forward : dash.back, PRIORITY);
        WindowClosed(fighter);
        RequestActionB(ACT_AIR_DASH_FALL, fighter);
        return;
    }
    PlayBattleSound(6);
    const int16_t dx = static_cast<int16_t>(fighter->facing * (forward ? dash.forwardDx : dash.backDx));
    switch (dash.kind) {
        case AIR_DASH_LEVEL:
            SetMotion(fighter, dx, 0, dash.param, 0, MOTION_STEPS);
            break;
        case AIR_DASH_BALLISTIC:
            SetMotion(fighter, dx, 0, 0, dash.accel, MOTION_BALLISTIC);
            break;
        case AIR_DASH_NONE:
        case AIR_DASH_HOVER:
            Unreachable();
            DeclareStop(fighter);
            break;
    }
    DeclareAirFrame(fighter, forward ? dash.forward : dash.back, WINDOW_CLOSED);
    // Variants 5 and 6 tell AirborneAction a dash runs, for its dash images or the level dash's
    // fall.
    action->variant = forward ? VARIANT_AIR_DASH_FORWARD : VARIANT_AIR_DASH_BACK;
    RequestActionB(ACT_AIRBORNE, fighter);
}

void AirDashFallAction(Fighter* fighter, ActionBlock* action, const CommonFighter& design) {
    const AirDashTable& dash = Table(fighter, design).airDash;
    if (dash.kind != AIR_DASH_HOVER) {
        Unreachable();
        return;
    }
    // A back dash moves against the facing in both the glide and the drop.
    const int32_t along = action->variant == 1 ? -fighter->facing : fighter->facing;
    BeginScriptFrame(dash.hover, design.timing, &action->step, &action->tick);
    const int32_t step = action->step;
    const Picture image = StepPicture(dash.hover, step);
    SetAttackFlags(fighter, 0);
    ShowPicture(fighter, image, PRIORITY);
    // The hover script's last tick drops into the airborne action as a fall; gliding steps move at
    // glideSpeed with their own posture and defence, and other steps hover stopped.
    if (OnLastTick(dash.hover, step, action->tick)) {
        // The drop: along the dash at fallDx a frame, under gravity, with the images of row 3.
        SetMotion(fighter, static_cast<int16_t>(along * dash.fallDx), 0, 0, dash.fallAccel, MOTION_BALLISTIC);
        SetPosture(fighter, 1, 0, 1);
        DeclareMoveDefence(fighter, FREE);
        WindowAir(fighter);
        action->variant = VARIANT_FALL;
        RequestActionB(ACT_AIRBORNE, fighter);
    } else if (step >= dash.glideFirst && step <= dash.glideLast) {
        SetMotion(fighter, static_cast<int16_t>(along * dash.glideSpeed), 0, 10, 0, MOTION_STEP);
        SetPosture(fighter, 1, 0, 0);
        SetDefense(fighter, 1, 0, 1, 0, 0, 0);
        WindowClosed(fighter);
    } else {
        DeclareStop(fighter);
        SetPosture(fighter, 1, 0, 1);
        DeclareMoveDefence(fighter, FREE);
        WindowClosed(fighter);
    }
    EndScriptFrame(dash.hover, design.timing, &action->step, &action->tick);
}
