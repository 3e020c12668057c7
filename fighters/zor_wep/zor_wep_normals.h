// The normal attacks of zor and wep (actions 75-92) as rows of the shared normal table. The two
// fighters' rows are built by one function from their frame scripts: wep's differ only in
// having no voices, in wider hit cancels and in its own dash A and dash B.
#pragma once

#include <array>

#include "fighters/toolkit/normal_move.h"
#include "fighters/zor_wep/zor_wep_art.h"

// The durations of one fighter's normals, step by step over the pictures both fighters' art
// holds alike.
struct ZorWepNormalFrames {
    // Each array holds one duration per picture of the matching shared art array. Its length is
    // therefore fixed at compile time by the art, and a fighter's frames must give exactly that
    // many values.
    std::array<uint16_t, ZW_STAND_A.size()> standA;
    std::array<uint16_t, ZW_STAND_B.size()> standB;
    std::array<uint16_t, ZW_STAND_C.size()> standC;
    std::array<uint16_t, ZW_CROUCH_A.size()> crouchA;
    std::array<uint16_t, ZW_CROUCH_B.size()> crouchB;
    std::array<uint16_t, ZW_CROUCH_C.size()> crouchC;
    std::array<uint16_t, ZW_AIR_A.size()> airA;
    std::array<uint16_t, ZW_AIR_B.size()> airB;
    std::array<uint16_t, ZW_AIR_C.size()> airC;
    std::array<uint16_t, ZW_DASH_A.size()> dashA;
    std::array<uint16_t, ZW_DASH_B.size()> dashB;
    std::array<uint16_t, ZW_DASH_C.size()> dashC;
    std::array<uint16_t, ZW_FORWARD_A.size()> forwardA;
    std::array<uint16_t, ZW_FORWARD_C.size()> forwardC;  // 90, 91 and 92
};

// The frame scripts of one fighter's normals, built from their durations; the table of its
// normals points into them.
struct ZorWepNormalScripts {
    // Each TimedSteps pairs one duration array with its art. The FrameScript members below are
    // made from these by Script().
    TimedSteps<ZW_STAND_A.size()> standASteps;
    TimedSteps<ZW_STAND_B.size()> standBSteps;
    TimedSteps<ZW_STAND_C.size()> standCSteps;
    TimedSteps<ZW_CROUCH_A.size()> crouchASteps;
    TimedSteps<ZW_CROUCH_B.size()> crouchBSteps;
    TimedSteps<ZW_CROUCH_C.size()> crouchCSteps;
    TimedSteps<ZW_AIR_A.size()> airASteps;
    TimedSteps<ZW_AIR_B.size()> airBSteps;
    TimedSteps<ZW_AIR_C.size()> airCSteps;
    TimedSteps<ZW_DASH_A.size()> dashASteps;
    TimedSteps<ZW_DASH_B.size()> dashBSteps;
    TimedSteps<ZW_DASH_C.size()> dashCSteps;
    TimedSteps<ZW_FORWARD_A.size()> forwardASteps;
    TimedSteps<ZW_FORWARD_C.size()> forwardCSteps;
    // These are declared after every TimedSteps member, and members are initialised in declaration
    // order, so each Script() call in the constructor reads steps that are already built. Moving
    // this line above the steps would make those calls read unconstructed members.
    FrameScript standA, standB, standC, crouchA, crouchB, crouchC, airA, airB, airC, dashA, dashB, dashC,
        forwardA, forwardC;
    // This constructor is constexpr, so a fighter's scripts can be a compile-time constant.
    // ZorWepNormalRows stores the addresses of these FrameScript members, so this object must
    // outlive every row built from it; a copy of it is not seen by those rows.
    constexpr explicit ZorWepNormalScripts(const ZorWepNormalFrames& f)
        : standASteps(f.standA, ZW_STAND_A),
          standBSteps(f.standB, ZW_STAND_B),
          standCSteps(f.standC, ZW_STAND_C),
          crouchASteps(f.crouchA, ZW_CROUCH_A),
          crouchBSteps(f.crouchB, ZW_CROUCH_B),
          crouchCSteps(f.crouchC, ZW_CROUCH_C),
          airASteps(f.airA, ZW_AIR_A),
          airBSteps(f.airB, ZW_AIR_B),
          airCSteps(f.airC, ZW_AIR_C),
          dashASteps(f.dashA, ZW_DASH_A),
          dashBSteps(f.dashB, ZW_DASH_B),
          dashCSteps(f.dashC, ZW_DASH_C),
          forwardASteps(f.forwardA, ZW_FORWARD_A),
          forwardCSteps(f.forwardC, ZW_FORWARD_C),
          standA(standASteps.Script()),
          standB(standBSteps.Script()),
          standC(standCSteps.Script()),
          crouchA(crouchASteps.Script()),
          crouchB(crouchBSteps.Script()),
          crouchC(crouchCSteps.Script()),
          airA(airASteps.Script()),
          airB(airBSteps.Script()),
          airC(airCSteps.Script()),
          dashA(dashASteps.Script()),
          dashB(dashBSteps.Script()),
          dashC(dashCSteps.Script()),
          forwardA(forwardASteps.Script()),
          forwardC(forwardCSteps.Script()) {}
};

// There is one row for each action from 75 to 92 inclusive (92 − 75 + 1 = 18), and a row's index
// is its action minus 75.
constexpr int ZOR_WEP_NORMAL_COUNT = 18;

namespace zor_wep_normals {

// This is the horizontal reach of every throw try: the three made from stand C and forward C, and
// the air try made from air C.
constexpr int16_t THROW_RANGE = 300;
// Only the air throw try has a vertical reach; the ground tries pass 0.
constexpr int16_t AIR_THROW_RANGE_Y = 400;

// Most reactions: a stagger (kind 8, or 9 for a low) standing, a stun crouching, a launch in the air.
constexpr Reactions Usual(uint8_t standKind, uint8_t level) {
    // The third level is the hit level, except that level 6 drops to 4. Usual(8, 4) passes (8, 4,
    // 4), and Usual(8, 6) passes (8, 6, 4).
    return UsualReactions(standKind, level, level == 6 ? uint8_t{4} : level);
}
constexpr Attack Hit(uint16_t damage, uint8_t level, int32_t spark, Reactions reactions, SlotValues cancels,
                     int32_t tint = 1) {
    // Fields not named here keep Attack's defaults. tint is 1 unless given, and of the shown rows
    // only stand C passes 8.
    return {.damage = damage,
            .level = level,
            .spark = spark,
            .tint = tint,
            .reactions = reactions,
            .cancels = cancels};
}
// The light hits launch higher in the air than they push.
constexpr Reactions Light(uint8_t standKind) {
    // The three reactions are fixed except the first kind, which the caller picks: 8 for stand A
    // and air A, 9 for crouch A and wep's dash A.
    return {{standKind, 2, 2, 2}, {10, 2, 2, 2}, {14, 2, 4, 2}};
}
constexpr SlotValues Slots(std::initializer_list<int> slots) {
    // This opens single cancel slots only. For example, Slots({16, 17, 19}) opens those three and
    // leaves 18 closed.
    return OpenSlots(slots);
}
constexpr SlotValues SlotsAnd(std::initializer_list<int> slots, int first, int last) {
    // Single slots are joined to a range: SlotsAnd({7}, 12, 19) opens 7 and 12 to 19. With an
    // empty list, as in wep's stand A, it is the range alone.
    return JoinSlots(OpenSlots(slots), OpenSlotRange(first, last));
}

}  // namespace zor_wep_normals

// Whose rows: wep's have its differences.
enum class NormalsOf { ZOR, WEP };

// The eighteen rows of a fighter.
constexpr std::array<NormalMove, ZOR_WEP_NORMAL_COUNT> ZorWepNormalRows(const ZorWepNormalScripts& s,
                                                                        NormalsOf whose) {
    using namespace zor_wep_normals;
    // Every wep difference is chosen from this flag: the three cancel sets just below, and the
    // block after the throw tries.
    const bool wep = whose == NormalsOf::WEP;
    // Zor's stand A cancels into 1, 3, 4 and 6 to 9, skipping 2 and 5, while wep's opens all of 1
    // to 9. Either way the row adds 12 to 19.
    const SlotValues standACancels = wep ? SlotsAnd({}, 1, 9) : Slots({1, 3, 4, 6, 7, 8, 9});
    // These are the air normals' super cancels. Zor leaves slot 18 out; wep opens 16 to 19.
    const SlotValues toSuper = wep ? OpenSlotRange(16, 19) : Slots({16, 17, 19});
    // Dash C and forward C use this set. Zor can cancel them only into the burst command, wep into
    // 16 to 19.
    const SlotValues burstOnly = wep ? OpenSlotRange(16, 19) : Slots({CMD_BURST});
    // It is built once because row 15 and its two throw-try copies, 91 and 92, all carry this same
    // hit.
    const Attack forwardC = Hit(1250, 6, 11, Usual(8, 6), burstOnly);
    // clang-format off
    std::array<NormalMove, ZOR_WEP_NORMAL_COUNT> rows = {{
        {.action = ACT_STAND_A, .script = &s.standA, .gauge = 5,
         .hits = {{1, Hit(181, 2, 13, Light(8), JoinSlots(standACancels, OpenSlotRange(12, 19)))}},
         .active = {{1, 1, HITS_MID}}, .counterHitBelow = 2,
         .voice = {.first = 20, .choices = 2, .percent = 25, .step = 1}, .sounds = {{1, 16}}},
        {.action = ACT_STAND_B, .script = &s.standB, .gauge = 10,
         .hits = {{2, Hit(636, 4, 10, Usual(8, 4), SlotsAnd({1, 4, 6, 7, 8, 9}, 12, 19))}},
         .active = {{3, 3, HITS_MID}}, .counterHitBelow = 5,
         .voice = {.first = 22, .choices = 2, .percent = 50, .step = 2}, .sounds = {{2, 14}}},
        {.action = ACT_STAND_C, .script = &s.standC, .gauge = 15,
         .hits = {{3, Hit(840, 6, 10, Usual(8, 6), SlotsAnd({7}, 12, 19), 8)}},
         .active = {{4, 6, HITS_MID}}, .counterHitBelow = 7,
         .voice = {.first = 24, .choices = 2, .percent = 100, .step = 2}, .sounds = {{3, 15}}},
        {},  // 78: stand C that tries a throw first
        {.action = ACT_CROUCH_A, .script = &s.crouchA, .gauge = 5,
         .hits = {{1, Hit(181, 2, 13, Light(9), JoinSlots(SlotsAnd({1}, 3, 9), OpenSlotRange(12, 19)))}},
         .active = {{1, 1, HITS_LOW}}, .counterHitBelow = 2,
         .voice = {.first = 20, .choices = 2, .percent = 25, .step = 1}, .sounds = {{1, 16}},
         .posture = NORMAL_CROUCHING, .end = ACT_CROUCH},
        {.action = ACT_CROUCH_B, .script = &s.crouchB, .gauge = 10,
         .hits = {{2, Hit(568, 4, 9, Usual(9, 4), SlotsAnd({1, 4, 7, 8, 9}, 12, 19))}},
         .active = {{4, 4, HITS_LOW}}, .counterHitBelow = 6,
         .voice = {.first = 22, .choices = 2, .percent = 50, .step = 2}, .sounds = {{2, 14}},
         .posture = NORMAL_CROUCHING, .end = ACT_CROUCH},
        // Two hits: the second launches whatever the posture and allows no recovery.
        {.action = ACT_CROUCH_C, .script = &s.crouchC, .gauge = 15,
         .hits = {{0, Hit(68, 4, 14, Usual(9, 4), SlotsAnd({1}, 15, 19))},
                  {4, Hit(681, 4, 9, AllThree({14, 4, 4, 4}), OpenSlotRange(16, 19))}},
         .active = {{2, 2, HITS_LOW}, {5, 5, HITS_LOW}}, .counterHitBelow = 9,
         .voice = {.first = 24, .choices = 2, .percent = 100, .step = 1}, .sounds = {{1, 17}, {4, 14}},
         .posture = NORMAL_CROUCHING, .end = ACT_CROUCH},
        {.action = ACT_AIR_A, .script = &s.airA, .gauge = 5,
         .hits = {{1, Hit(272, 2, 13, Light(8), JoinSlots(OpenSlotRange(1, 4), toSuper))}},
         .active = {{2, 2, HITS_AIR}}, .counterHitBelow = 3,
         .voice = {.first = 20, .choices = 2, .percent = 25, .step = 1}, .sounds = {{1, 16}},
         .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE},
        {.action = ACT_AIR_B, .script = &s.airB, .gauge = 10,
         .hits = {{2, Hit(590, 4, 9, Usual(8, 4), JoinSlots(Slots({1, 2, 4}), toSuper))}},
         .active = {{3, 3, HITS_AIR}}, .counterHitBelow = 6,
         .voice = {.first = 22, .choices = 2, .percent = 50, .step = 2}, .sounds = {{2, 14}},
         .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE},
        {.action = ACT_AIR_C, .script = &s.airC, .gauge = 15,
         .hits = {{3, Hit(863, 4, 11, Usual(8, 4), toSuper)}},
         .active = {{4, 5, HITS_AIR}}, .counterHitBelow = 7,
         .voice = {.first = 24, .choices = 2, .percent = 100, .step = 3}, .sounds = {{3, 14}},
         .posture = NORMAL_AIRBORNE, .end = ACT_AIRBORNE},
        {},  // 85: air C that tries an air throw first
        {.action = ACT_DASH_A, .script = &s.dashA, .gauge = 5,
         .hits = {{1, Hit(568, 4, 14, Usual(9, 4), OpenSlotRange(16, 19))}},
         .active = {{2, 2, HITS_MID}}, .counterHitBelow = 3,
         .voice = {.first = 26, .percent = 25, .step = 1}, .sounds = {{1, 17}},
         .motion = {{.kind = MOVE_STEP, .first = 0, .last = 1, .dx = 40}}},
        {.action = ACT_DASH_B, .script = &s.dashB, .gauge = 10,
         .hits = {{3, Hit(454, 4, 9, Usual(8, 4), OpenSlotRange(16, 19))},
                  {8, Hit(454, 4, 9, Usual(8, 4), OpenSlotRange(16, 19))}},
         .active = {{4, 4, HITS_MID}, {9, 9, HITS_MID}}, .counterHitBelow = 11,
         .voice = {.first = 27, .percent = 50, .step = 3}, .sounds = {{3, 14}, {8, 14}},
         .motion = {{.kind = MOVE_STEP, .first = 0, .last = 10, .dx = 55}}},
        // A hop kick that lands as its last step starts.
        {.action = ACT_DASH_C, .script = &s.dashC, .gauge = 15,
         .hits = {{3, Hit(681, 6, 11, Usual(8, 6), burstOnly)}},
         .active = {{4, 5, HITS_ANY_GUARD}}, .counterHitBelow = 7,
         .voice = {.first = 28, .percent = 100, .step = 3}, .sounds = {{0, 3}, {3, 15}},
         .effects = {{.step = 0, .kind = 2, .ahead = -140}},
         .motion = {{.kind = MOVE_HOP, .first = 0, .dx = 85, .dy = -81, .accel = 4}},
         .posture = NORMAL_HOPPING, .defence = DEFENCE_BY_FLIGHT, .stocks = Stocks{0, 0, 1, 1}},
        {.action = ACT_COMMAND_NORMAL_1, .script = &s.forwardA, .gauge = 5,
         .hits = {{2, Hit(681, 4, 14, Usual(8, 4), SlotsAnd({3, 4, 6, 7}, 12, 19))}},
         .active = {{3, 3, HITS_MID}}, .counterHitBelow = 4,
         .voice = {.first = 26, .percent = 25, .step = 2}, .sounds = {{2, 17}}},
        // Forward + C out of the dash stop; 91 and 92 try a throw first and hit as an overhead.
        {.action = ACT_COMMAND_NORMAL_2, .script = &s.forwardC, .gauge = 15,
         .hits = {{4, forwardC}},
         .active = {{4, 4, HITS_OVERHEAD}}, .counterHitBelow = 6,
         .voice = {.first = 28, .percent = 100, .step = 4}, .sounds = {{4, 15}}},
        {},  // 91
        {},  // 92
    }};
    // clang-format on
    rows[3] = WithThrowReach(rows[2], ACT_STAND_C_DIR, {THROW_RANGE, 0, EVT_THROW});
    // Each throw try copies a finished row whole, including its hits, script pointer and voice,
    // then changes its action and reach. Row 3 (action 78) comes from stand C. Row 10 (action 85)
    // comes from air C, with the vertical reach and the air throw event.
    rows[10] = WithThrowReach(rows[9], ACT_AIR_C_DIR, {THROW_RANGE, AIR_THROW_RANGE_Y, EVT_AIR_THROW});
    // Rows 16 and 17 (actions 91 and 92) are both copies of row 15, told apart only by their
    // actions.
    rows[16] = WithThrowReach(rows[15], ACT_COMMAND_NORMAL_3, {THROW_RANGE, 0, EVT_THROW});
    rows[17] = WithThrowReach(rows[15], ACT_COMMAND_NORMAL_4, {THROW_RANGE, 0, EVT_THROW});
    // This block runs after the copies, so the voices cleared below include those of rows 3, 10,
    // 16 and 17. The dash changes touch only rows 11 and 12, since no throw try copies a dash.
    if (wep) {
        // Every row of wep's is left with an empty voice, so wep's normals keep none of zor's
        // voice rolls.
        for (NormalMove& row : rows) row.voice = {};
        // Wep's dash A (action 86) keeps zor's script, active window and counter-hit limit, but
        // replaces its hit, its sound and its step.
        NormalMove& dashA = rows[11];
        // Wep's hit has level 2, spark 13 and light reactions of kind 9. It cancels into 4, 7 and
        // 15 to 19 instead of zor's 16 to 19.
        dashA.hits = {{1, Hit(568, 2, 13, Light(9), SlotsAnd({4, 7}, 15, 19))}};
        dashA.sounds = {{1, 16}};
        // This is a shorter step than zor's over the same steps 0 to 1: dx 25 against 40.
        dashA.motion = {{.kind = MOVE_STEP, .first = 0, .last = 1, .dx = 25}};
        NormalMove& dashB = rows[12];
        // Both hits keep zor's damage, level and reactions. Only the cancels differ, adding 1, 14
        // and 15 to zor's 16 to 19.
        const Attack dashBHit = Hit(454, 4, 9, Usual(8, 4), SlotsAnd({1}, 14, 19));
        dashB.hits = {{3, dashBHit}, {8, dashBHit}};
    }
    // The rows are returned by value but still point into s.
    return rows;
}
