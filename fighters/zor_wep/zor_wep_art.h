// The pictures of zor and wep. The two fighters' art is laid out alike, sprite for sprite and box
// set for box set up to their objects, so the routines they share name one picture for both and
// each fighter's frame scripts differ only in their durations. Box set 0 is the intro's, sprite 31
// with set 64 the landing, and sprites 91-107 with sets 131-151 the common poses the engine
// shows a held victim in.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "fighters/toolkit/frame_script.h"

// N pictures from (sprite, box) on, both counting up; a box step of 0 keeps one box set.
template <std::size_t N>
constexpr std::array<Picture, N> PictureRun(uint16_t sprite, uint16_t box, uint16_t boxStep = 1) {
    std::array<Picture, N> run{};
    for (std::size_t i = 0; i < N; ++i) {
        run[i] = Picture{static_cast<uint16_t>(sprite + i), static_cast<uint16_t>(box + i * boxStep)};
    }
    return run;
}

// N pictures cycling through `count` consecutive ones.
template <std::size_t N>
constexpr std::array<Picture, N> PictureCycle(uint16_t sprite, uint16_t box, uint16_t count) {
    std::array<Picture, N> run{};
    for (std::size_t i = 0; i < N; ++i) {
        run[i] = Picture{static_cast<uint16_t>(sprite + i % count), static_cast<uint16_t>(box + i % count)};
    }
    return run;
}

// A frame script's steps: each duration with its picture.
template <std::size_t N>
struct TimedSteps {
    ScriptStep steps[N];
    constexpr TimedSteps(const std::array<uint16_t, N>& frames, const std::array<Picture, N>& pictures)
        : steps{} {
        for (std::size_t i = 0; i < N; ++i)
            steps[i] = ScriptStep{frames[i], pictures[i].sprite, pictures[i].box};
    }
    constexpr FrameScript Script() const { return FrameScript{steps, static_cast<int32_t>(N)}; }
};

// ---- movement and system actions ----------------------------------------------------------------
constexpr uint16_t ZW_INTRO_BOX = 0;
constexpr uint16_t ZW_WIN_BOX = 203;
constexpr std::array<Picture, 10> ZW_INTRO = PictureRun<10>(0, ZW_INTRO_BOX, 0);
constexpr std::array<Picture, 18> ZW_STAND = PictureCycle<18>(10, 1, 6);
constexpr std::array<Picture, 6> ZW_WALK_FORWARD = PictureRun<6>(16, 7);
constexpr std::array<Picture, 6> ZW_WALK_BACK = PictureRun<6>(22, 13);
constexpr Picture ZW_TURN = {28, 19};
constexpr std::array<Picture, 2> ZW_CROUCH_DOWN = {{{29, 20}, {30, 21}}};
constexpr Picture ZW_CROUCH = {30, 22};
constexpr std::array<Picture, 2> ZW_STAND_UP = {{{30, 23}, {29, 24}}};
constexpr Picture ZW_CROUCH_TURN = {32, 25};
constexpr Picture ZW_JUMP_START = {33, 26};
constexpr Picture ZW_LANDING = {31, 64};
constexpr std::array<Picture, 2> ZW_LAND = {{ZW_LANDING, {33, 27}}};
// The jump launch by variant: up, forward, back, and the two launches of 16 and 17.
constexpr Picture ZW_JUMP_LAUNCH[5] = {{34, 28}, {35, 29}, {36, 30}, {34, 28}, {34, 28}};
// The air state's ten pictures by speed band, rising straight and moving sideways.
constexpr std::array<Picture, 10> ZW_AIR_UP = PictureRun<10>(37, 31);
constexpr std::array<Picture, 10> ZW_AIR_SIDEWAYS = PictureRun<10>(47, 41);
constexpr std::array<Picture, 6> ZW_DASH = PictureRun<6>(57, 51);
constexpr Picture ZW_DASH_STOP = {63, 57};
constexpr std::array<Picture, 6> ZW_BACKDASH = {{{64, 58}, {65, 59}, {65, 59}, {66, 60}, {66, 60}, {64, 61}}};
// The air dash by variant (forward, back), then its fall: two pictures alternating while it
// flies level, two more once it falls.
constexpr Picture ZW_AIR_DASH[2] = {{67, 62}, {68, 63}};
constexpr Picture ZW_AIR_DASH_LEVEL[2][2] = {{{69, 65}, {70, 66}}, {{71, 67}, {72, 68}}};
constexpr Picture ZW_AIR_DASH_FALLING[2][2] = {{{73, 69}, {74, 70}}, {{75, 71}, {76, 72}}};
constexpr Picture ZW_BURST = {149, 192};
constexpr Picture ZW_BURST_AIR = {150, 193};
constexpr std::array<Picture, 22> ZW_D_SPECIAL = PictureCycle<22>(151, 194, 6);
constexpr std::array<Picture, 3> ZW_D_SPECIAL_FOLLOW = PictureRun<3>(157, 200);
constexpr std::array<Picture, 10> ZW_WIN_PERFECT = PictureRun<10>(160, ZW_WIN_BOX, 0);
constexpr std::array<Picture, 3> ZW_WIN = PictureRun<3>(170, ZW_WIN_BOX, 0);

// ---- defences and reactions ---------------------------------------------------------------------
// Stances 28, 30, 32 and guard stuns 53, 55, 57: three pictures each, by posture.
constexpr Picture ZW_STANCES[3][3] = {{{108, 152}, {109, 153}, {110, 154}},
                                      {{111, 155}, {112, 156}, {113, 157}},
                                      {{114, 158}, {115, 159}, {116, 160}}};
constexpr Picture ZW_GUARD_STUNS[3][3] = {{{129, 173}, {130, 174}, {131, 175}},
                                          {{132, 176}, {133, 177}, {134, 178}},
                                          {{135, 179}, {136, 180}, {137, 181}}};
// The guard actions' eight steps: two to raise the guard, then a loop of two pictures.
constexpr std::array<Picture, 8> GuardPictures(uint16_t sprite, uint16_t box) {
    return {{{sprite, box},
             {static_cast<uint16_t>(sprite + 1), static_cast<uint16_t>(box + 1)},
             {static_cast<uint16_t>(sprite + 2), static_cast<uint16_t>(box + 2)},
             {static_cast<uint16_t>(sprite + 3), static_cast<uint16_t>(box + 3)},
             {static_cast<uint16_t>(sprite + 2), static_cast<uint16_t>(box + 2)},
             {static_cast<uint16_t>(sprite + 3), static_cast<uint16_t>(box + 3)},
             {static_cast<uint16_t>(sprite + 2), static_cast<uint16_t>(box + 2)},
             {static_cast<uint16_t>(sprite + 3), static_cast<uint16_t>(box + 3)}}};
}
constexpr std::array<Picture, 8> ZW_GUARD_STAND = GuardPictures(117, 161);
constexpr std::array<Picture, 8> ZW_GUARD_CROUCH = GuardPictures(121, 165);
constexpr std::array<Picture, 8> ZW_GUARD_AIR = GuardPictures(125, 169);
// Hit stun: three pictures per variant (0 and 3 high, 1 and 4 low, 2 and 5 crouching).
constexpr Picture ZW_HIT_HIGH[3] = {{91, 131}, {92, 132}, {92, 133}};
constexpr Picture ZW_HIT_LOW[3] = {{93, 134}, {94, 135}, {94, 136}};
constexpr Picture ZW_HIT_CROUCHING[3] = {{95, 137}, {96, 138}, {96, 139}};
// Launch rows: rising, mid-air, two falling, the ground bounce.
constexpr Picture ZW_LAUNCH_PLAIN[5] = {{97, 140}, {98, 141}, {99, 142}, {100, 143}, {101, 144}};
constexpr Picture ZW_LAUNCH_STAGGER[5] = {{106, 150}, {98, 141}, {99, 142}, {100, 143}, {101, 144}};
constexpr Picture ZW_LAUNCH_SPIN[5] = {{107, 151}, {98, 141}, {99, 142}, {100, 143}, {101, 144}};
constexpr Picture ZW_AFTER_BOUNCE = {102, 145};
// Knock-down: two steps lying, two getting up.
constexpr std::array<Picture, 4> ZW_KNOCKDOWN = {{{103, 146}, {103, 147}, {104, 148}, {105, 149}}};
// Air recoveries by variant (up, forward, back, neutral).
constexpr Picture ZW_AIR_RECOVER[4] = {{138, 182}, {139, 182}, {140, 182}, {138, 182}};
constexpr std::array<Picture, 8> ZW_TECH_ROLL = PictureCycle<8>(141, 183, 4);
constexpr std::array<Picture, 5> ZW_TECH_HOP = {{{145, 187}, {146, 188}, {146, 188}, {146, 188}, {145, 189}}};
constexpr Picture ZW_ESCAPE_START = {145, 187};
constexpr Picture ZW_ESCAPE_FLIGHT[2] = {{146, 188}, {147, 190}};
constexpr Picture ZW_ESCAPE_LANDED = {145, 189};
constexpr Picture ZW_THROW_CLASH = {148, 191};

// ---- normals and throws ---------------------------------------------------------------------------
constexpr std::array<Picture, 3> ZW_STAND_A = {{{173, 213}, {174, 214}, {173, 215}}};
constexpr std::array<Picture, 7> ZW_STAND_B = PictureRun<7>(175, 216);
constexpr std::array<Picture, 9> ZW_STAND_C = PictureRun<9>(182, 223);
// Stand C's overlay pictures on steps 2 to 6.
constexpr int32_t ZW_STAND_C_OVERLAY_FIRST_STEP = 2;
constexpr int32_t ZW_STAND_C_OVERLAY_LAST_STEP = 6;
constexpr uint16_t ZW_STAND_C_OVERLAY_FIRST = 191;
constexpr std::array<Picture, 3> ZW_CROUCH_A = {{{196, 232}, {197, 233}, {196, 234}}};
constexpr std::array<Picture, 8> ZW_CROUCH_B = PictureRun<8>(198, 235);
constexpr std::array<Picture, 11> ZW_CROUCH_C = PictureRun<11>(206, 243);
constexpr std::array<Picture, 4> ZW_AIR_A = PictureRun<4>(217, 254);
constexpr std::array<Picture, 9> ZW_AIR_B = PictureRun<9>(221, 258);
constexpr std::array<Picture, 9> ZW_AIR_C = PictureRun<9>(230, 267);
constexpr std::array<Picture, 5> ZW_DASH_A = PictureRun<5>(239, 276);
constexpr std::array<Picture, 14> ZW_DASH_B = PictureRun<14>(244, 281);
constexpr std::array<Picture, 10> ZW_DASH_C = PictureRun<10>(258, 295);
constexpr std::array<Picture, 6> ZW_FORWARD_A = PictureRun<6>(268, 305);
constexpr std::array<Picture, 9> ZW_FORWARD_C = PictureRun<9>(274, 311);
constexpr Picture ZW_THROW_HOLD = {283, 320};
constexpr Picture ZW_AIR_THROW_HOLD = {284, 321};
// The throws' sub-steps: the ground throw's twelve, the air throw's six.
constexpr std::array<Picture, 12> ZW_THROW = PictureRun<12>(285, 322);
constexpr std::array<Picture, 6> ZW_AIR_THROW = PictureRun<6>(297, 334);

// ---- objects --------------------------------------------------------------------------------------
// The air dash's trail (kind 81).
constexpr uint16_t ZW_TRAIL_IMAGE = 336;
constexpr uint16_t ZW_OBJECT_BOX = 640;

// ---- specials and super ---------------------------------------------------------------------------
// The poses the specials share (sprites 303-317 with sets 340-354); a strike's picture carries its
// reach.
constexpr Picture ZW_SP_STAND = {303, 340};
constexpr Picture ZW_SP_THROW = {304, 341};
constexpr Picture ZW_SP_AIR = {305, 342};
constexpr Picture ZW_SP_AIR_THROW = {306, 343};
constexpr Picture ZW_SP_SLIDE_STRIKE = {307, 344};
constexpr Picture ZW_SP_LOW_STRIKE = {308, 345};
constexpr Picture ZW_SP_OVERHEAD = {309, 346};
constexpr Picture ZW_SP_HOP = {310, 347};
constexpr Picture ZW_SP_DASH = {311, 348};
constexpr Picture ZW_SP_RISING = {312, 349};
constexpr Picture ZW_SUPER_POSE = {314, 351};
constexpr Picture ZW_SUPER_RUSH = {315, 352};
constexpr Picture ZW_SUPER_STRIKE = {316, 353};
constexpr Picture ZW_SUPER_FINISH = {317, 354};
// The super's overlays on its first six steps.
constexpr uint16_t ZW_SUPER_OVERLAY_FIRST = 318;
constexpr int32_t ZW_SUPER_OVERLAY_STEPS = 6;

// N steps showing `base`, each range of steps painted over with its picture (later ranges win).
struct StepRange {
    int first;
    int last;
    Picture picture;
};
template <std::size_t N>
constexpr std::array<Picture, N> PaintSteps(Picture base, std::initializer_list<StepRange> ranges) {
    std::array<Picture, N> run{};
    for (std::size_t i = 0; i < N; ++i) {
        const int step = static_cast<int>(i);
        run[i] = base;
        for (const StepRange& r : ranges) {
            if (step >= r.first && step <= r.last) run[i] = r.picture;
        }
    }
    return run;
}

// Each special's pictures by step (their durations are each fighter's).
constexpr auto ZW_SP1_LIGHT = PaintSteps<6>(ZW_SP_STAND, {{3, 4, ZW_SP_THROW}});
constexpr auto ZW_SP1_HEAVY = PaintSteps<8>(ZW_SP_STAND, {{3, 4, ZW_SP_THROW}});
constexpr auto ZW_SP1_GAUGE = PaintSteps<18>(
    ZW_SP_STAND, {{3, 4, ZW_SP_THROW}, {7, 8, ZW_SP_THROW}, {11, 12, ZW_SP_THROW}, {15, 15, ZW_SP_THROW}});
constexpr auto ZW_SP1_AIR = PaintSteps<6>(ZW_SP_AIR, {{2, 3, ZW_SP_AIR_THROW}});
constexpr auto ZW_CHAIN_SLIDE_LIGHT =
    PaintSteps<11>(ZW_SP_STAND, {{3, 4, ZW_SP_DASH}, {5, 5, ZW_SP_SLIDE_STRIKE}});
constexpr auto ZW_CHAIN_SLIDE_HEAVY =
    PaintSteps<12>(ZW_SP_STAND, {{3, 5, ZW_SP_DASH}, {6, 6, ZW_SP_SLIDE_STRIKE}});
constexpr auto ZW_CHAIN_LOW = PaintSteps<7>(ZW_SP_STAND, {{2, 2, ZW_SP_LOW_STRIKE}});
constexpr auto ZW_CHAIN_OVERHEAD = PaintSteps<8>(ZW_SP_STAND, {{3, 3, ZW_SP_OVERHEAD}});
constexpr auto ZW_CHAIN_HOP = PaintSteps<9>(ZW_SP_HOP, {{0, 0, ZW_SP_THROW}, {8, 8, ZW_SP_STAND}});
constexpr auto ZW_CHAIN_THROUGH_LOW =
    PaintSteps<12>(ZW_SP_STAND, {{1, 4, ZW_SP_DASH}, {7, 7, ZW_SP_LOW_STRIKE}});
constexpr auto ZW_CHAIN_THROUGH_OVERHEAD =
    PaintSteps<13>(ZW_SP_STAND, {{1, 4, ZW_SP_DASH}, {8, 8, ZW_SP_OVERHEAD}});
constexpr auto ZW_CHAIN_THROUGH = PaintSteps<6>(ZW_SP_STAND, {{1, 4, ZW_SP_DASH}});
constexpr auto ZW_SP2_AIR = PaintSteps<11>(ZW_SP_HOP, {{0, 0, ZW_SP_AIR_THROW}, {10, 10, ZW_SP_STAND}});
constexpr auto ZW_SP2_GAUGE = PaintSteps<19>(
    ZW_SP_STAND, {{3, 6, ZW_SP_DASH}, {7, 7, ZW_SP_SLIDE_STRIKE}, {13, 13, ZW_SP_SLIDE_STRIKE}});
constexpr auto ZW_SP3_LIGHT = PaintSteps<6>(ZW_SP_AIR, {{1, 3, ZW_SP_RISING}, {5, 5, ZW_SP_STAND}});
constexpr auto ZW_SP3_LIGHT_AIR = PaintSteps<5>(ZW_SP_AIR, {{1, 3, ZW_SP_RISING}});
constexpr auto ZW_SP3_HEAVY = PaintSteps<10>(ZW_SP_AIR, {{1, 7, ZW_SP_RISING}, {9, 9, ZW_SP_STAND}});
constexpr auto ZW_SP3_HEAVY_AIR = PaintSteps<9>(ZW_SP_AIR, {{1, 7, ZW_SP_RISING}});
constexpr auto ZW_SP3_GAUGE =
    PaintSteps<15>(ZW_SP_AIR, {{0, 0, ZW_SP_STAND}, {2, 12, ZW_SP_RISING}, {14, 14, ZW_SP_STAND}});
constexpr auto ZW_SP3_GAUGE_AIR = PaintSteps<13>(ZW_SP_AIR, {{1, 11, ZW_SP_RISING}});
constexpr auto ZW_SUPER_RUSH_STEPS = PaintSteps<19>(
    ZW_SUPER_POSE, {{10, 11, ZW_SUPER_RUSH}, {12, 12, ZW_SUPER_STRIKE}, {13, 18, ZW_SUPER_FINISH}});
constexpr auto ZW_SUPER_FINISH_STEPS = PaintSteps<7>(ZW_SUPER_FINISH, {});

// The objects' pictures: the travelling shot's loop and its burst, the falling shots' and dives'
// loop and their bursts, the standing bursts' and ring's five steps.
constexpr uint16_t ZW_SHOT_IMAGE = 337;
constexpr uint16_t ZW_SHOT_BURST_IMAGE = 340;
constexpr uint16_t ZW_DIVE_IMAGE = 343;
constexpr uint16_t ZW_DIVE_BURST_IMAGE = 346;
constexpr uint16_t ZW_STANDING_BURST_IMAGE = 348;
constexpr uint16_t ZW_SHOT_BOX = 600;
constexpr uint16_t ZW_STANDING_BURST_BOX = 601;
