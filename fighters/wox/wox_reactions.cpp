// Wox's values for its families' designs: its back-defend stances, guards and stuns, its hit
// stun, launch flight, knock-down and air recovery, and the roll and hops of its techs and throw
// escape, gathered in WOX_BACK_DEFEND for its hook tables.
#include "fighters/families/tap_defence/tap_defence_reactions.h"
#include "fighters/wox/wox.h"

namespace {

// Each hit row is built from the three entries of one WOX_HIT_ROWS row: 0 for high, 1 for low and
// 2 for crouching. The hit rows list uses these three twice over.
constexpr PictureRow HIT_HIGH = ThirdsRow(WOX_HIT_ROWS[0][0], WOX_HIT_ROWS[0][1], WOX_HIT_ROWS[0][2]);
constexpr PictureRow HIT_LOW = ThirdsRow(WOX_HIT_ROWS[1][0], WOX_HIT_ROWS[1][1], WOX_HIT_ROWS[1][2]);
constexpr PictureRow HIT_CROUCHING = ThirdsRow(WOX_HIT_ROWS[2][0], WOX_HIT_ROWS[2][1], WOX_HIT_ROWS[2][2]);

// Launch pictures: rising, apex, falling A, falling B, landed.
constexpr PictureRow LaunchRowOf(const WoxLaunchPictures& p) {
    return {{p.rising.sprite, p.apex.sprite, p.falling[0].sprite, p.falling[1].sprite, p.landed.sprite},
            {p.rising.box, p.apex.box, p.falling[0].box, p.falling[1].box, p.landed.box}};
}
constexpr PictureRow LAUNCHED = LaunchRowOf(WOX_LAUNCH_PLAIN);
constexpr PictureRow STAGGERED = LaunchRowOf(WOX_LAUNCH_STAGGER);
constexpr PictureRow SPUN = LaunchRowOf(WOX_LAUNCH_SPIN);

// Pictures default to LAUNCHED. Only the rows that pass STAGGERED or SPUN differ from it.
constexpr TapLaunchRow Launch(int16_t downFactor, int16_t xPercent, int16_t yPercent, int16_t accel,
                              int8_t bounceDx, int8_t bounceDy, PictureRow pictures = LAUNCHED) {
    return LaunchRowWith(downFactor, xPercent, yPercent, accel, bounceDx, bounceDy, pictures);
}
// Takes a copy of the row and sets cameraFocus to 1 on that copy. Only the sixteenth launch row
// uses it.
constexpr TapLaunchRow Focused(TapLaunchRow row) {
    row.cameraFocus = 1;
    return row;
}

// Voice roll used when wox recovers in the air.
constexpr VoiceRoll RECOVERY_VOICE = {.priority = 6, .first = 15, .choices = 3, .percent = 50};

// Becomes techB in WOX_BACK_DEFEND. It starts on WOX_HOP[0], flies on WOX_HOP[1], and lands for 5
// frames. Its defence triples are {1,1,0} through the start and flight and {0,0,1} once landed.
constexpr HopRecovery TECH_HOP = {.sparks = true,
                                  .dx = -90,
                                  .dy = -43,
                                  .gravity = 5,
                                  .start = WOX_HOP[0],
                                  .flight = {WOX_HOP[1], WOX_HOP[1]},
                                  .landed = WOX_ESCAPE_LANDING,
                                  .landedFrames = 5,
                                  .startDefence = {1, 1, 0},
                                  .flightDefence = {1, 1, 0},
                                  .landedDefence = {0, 0, 1}};
// Uses the same hop pictures and landing as TECH_HOP, but the family's ThrowEscapeHop supplies the
// rest. Becomes throwEscape.
constexpr HopRecovery ESCAPE_HOP = ThrowEscapeHop(WOX_HOP[0], WOX_HOP[1], WOX_HOP[1], WOX_ESCAPE_LANDING);

// Read by every forwarder in the defence file. The guards pointers list the stand, crouch and air
// guard scripts in that order.
const BackDefendStyle WOX_DEFENCE = {
    .defendVoice = 3,
    .airStocks = {1, 0, 1, 1},
    .airRise = -80,
    .stances = {{{74, 95}, {74, 95}, {74, 95}},
                {{75, 96}, {75, 96}, {75, 96}},
                {{76, 97}, {76, 97}, {76, 97}}},
    .stuns = {{{69, 90}, {70, 91}, {70, 91}}, {{71, 92}, {72, 93}, {72, 93}}, {{73, 94}, {73, 94}, {73, 94}}},
    .guards = {&WOX_GUARD_STAND, &WOX_GUARD_CROUCH, &WOX_GUARD_AIR},
    .guardLoopStep = 0,
    .landing = WOX_LANDING,
    .freeWindow = WINDOW_ALL,
    .airWindow = WINDOW_AIR,
};

// clang-format off
// The tap and guard parts are left empty: wox defends as the back-defend family does.
const TapDefenceReactions WOX_REACTIONS = {
    .tap = {},
    .guard = {},
    .hit = {
        .heavyPain = {.priority = 9, .first = 9, .choices = 2, .percent = 60},
        .mediumPain = {.priority = 9, .first = 7, .choices = 2, .percent = 30},
        .lightPain = {.priority = 9, .first = 5, .choices = 2, .percent = 15},
        .rows = {HIT_HIGH, HIT_LOW, HIT_CROUCHING, HIT_HIGH, HIT_LOW, HIT_CROUCHING},
        .stages = {},
        .lastSprite = 2,
        .lastBox = 2,
        .inThirds = true,
    },
    .launch = {
        .knockedOut = {.priority = 10, .first = 12, .percent = 100},
        .rows = {
            Launch(4, 10, -20, 5, 3, -6),
            Launch(2, 5, -15, 5, 2, -4),
            Launch(3, 2, -20, 7, 0, -4),
            Launch(16, 2, -6, 1, 3, -6),
            Launch(4, 40, -16, 5, 15, -4),
            Launch(4, 40, -16, 5, 15, -4),
            Launch(4, -10, -20, 5, -3, -6),
            Launch(12, 5, -10, 5, 3, -6),
            Launch(16, 0, 0, 0, 3, -6, STAGGERED),
            Launch(4, 10, 61, 5, 0, -4),
            Launch(4, 10, 61, 5, 3, -6),
            Launch(4, 2, 121, 5, 1, -27, SPUN),
            Launch(12, 3, -45, 5, 1, -13),
            Launch(4, 0, -20, 5, 0, -6),
            Launch(20, 1, -99, 5, 0, -27, SPUN),
            Focused(Launch(4, 0, -20, 5, 0, -6)),
            Launch(99, 0, -10, 1, 3, -4),
        },
        .fallingEvery = 3,
        .second = {.xPercent = 5, .yPercent = -30, .accel = 5},
        .high = {.xPercent = 1, .yPercent = -100, .accel = 10},
        .afterBounce = WOX_LAUNCH_PLAIN.landed,
        .decidingKnockOut = VoiceRoll{.priority = 10, .first = 13, .choices = 2, .percent = 100},
        .swept = VoiceRoll{.priority = 9, .first = 11, .percent = 100},
        .risingBelow = -19,
        .fallingFrom = 40,
        .techWait = TECH_WAITS_LAUNCHED,
    },
    .knockdown = {.lyingFrames = 27, .invulnerableAfter = 23, .lying = {59, 80}, .getUp = &WOX_GET_UP,
                  .neutralWhenUp = true},
    .recovery = {
        .voice = RECOVERY_VOICE,
        .airStocks = {1, 1, 1, 1},
        .airRecover = {{.dx = 0, .dy = -148, .accel = 7, .picture = WOX_AIR_RECOVER[0]},
                       {.dx = 41, .dy = -148, .accel = 7, .picture = WOX_AIR_RECOVER[1]},
                       {.dx = -41, .dy = -148, .accel = 7, .picture = WOX_AIR_RECOVER[2]},
                       {.dx = 0, .dy = -74, .accel = 7, .picture = WOX_AIR_RECOVER[3]}},
        .techA = {},
        .techB = {},
        .escape = {.clash = WOX_THROW_CLASH, .flight = {.rising = {WOX_HOP[1]}, .falling = {WOX_HOP[1]}},
                   .landed = WOX_ESCAPE_LANDING,
                   .landedFrames = 5},
    },
    .landFromAir = WoxLandFromAir,
};
// clang-format on

}  // namespace

// Gathers the defence style, the reactions, and the tech and escape hops. The hooks pass this to
// RunEvent and RunAction, which in turn hand it to WoxNormal as its design.
const BackDefendFighter WOX_BACK_DEFEND = {
    .defence = &WOX_DEFENCE,
    .reactions = &WOX_REACTIONS,
    .techA = {.script = &WOX_TECH_A, .speed = 105},
    .techB = TECH_HOP,
    .throwEscape = ESCAPE_HOP,
};
