// Zor's special moves and its objects: the durations of its scripts and what its objects hit with,
// read by the implementation zor shares with wep (fighters/shared/zor_wep_specials.h).
#include "fighters/shared/zor_wep_specials.h"
#include "fighters/zor/zor.h"

namespace {

constexpr TimedSteps<6> LIGHT_THROW({5, 5, 3, 5, 5, 20}, ZW_SP1_LIGHT);
constexpr TimedSteps<6> LIGHT_THROW_AIR({15, 3, 5, 20, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<8> HEAVY_THROW({5, 5, 3, 5, 5, 5, 5, 20}, ZW_SP1_HEAVY);
constexpr TimedSteps<6> HEAVY_THROW_AIR({15, 3, 5, 25, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<18> GAUGE_THROW({5, 5, 5, 5, 3, 3, 3, 5, 3, 3, 3, 5, 3, 3, 3, 40, 5, 5}, ZW_SP1_GAUGE);
constexpr TimedSteps<6> GAUGE_THROW_AIR({15, 3, 5, 45, 5, 5}, ZW_SP1_AIR);
constexpr TimedSteps<11> LIGHT_HOP_AIR({7, 2, 3, 5, 5, 5, 5, 15, 5, 5, 9}, ZW_SP2_AIR);
constexpr TimedSteps<11> HEAVY_HOP_AIR({9, 2, 3, 5, 5, 5, 5, 25, 5, 5, 9}, ZW_SP2_AIR);
constexpr TimedSteps<19> GAUGE_SLIDE({2, 2, 2, 5, 5, 5, 1, 2, 2, 2, 5, 5, 5, 2, 2, 2, 5, 50, 5},
                                     ZW_SP2_GAUGE);
constexpr TimedSteps<11> GAUGE_HOP_AIR({11, 2, 3, 5, 5, 5, 5, 5, 5, 5, 9}, ZW_SP2_AIR);
constexpr TimedSteps<6> LIGHT_RISING({10, 3, 3, 3, 10, 5}, ZW_SP3_LIGHT);
constexpr TimedSteps<5> LIGHT_RISING_AIR({10, 3, 3, 3, 5}, ZW_SP3_LIGHT_AIR);
constexpr TimedSteps<10> HEAVY_RISING({10, 3, 3, 3, 3, 3, 3, 3, 10, 5}, ZW_SP3_HEAVY);
constexpr TimedSteps<9> HEAVY_RISING_AIR({10, 3, 3, 3, 3, 3, 3, 3, 5}, ZW_SP3_HEAVY_AIR);
constexpr TimedSteps<15> GAUGE_RISING({5, 5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 5}, ZW_SP3_GAUGE);
constexpr TimedSteps<13> GAUGE_RISING_AIR({10, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 5}, ZW_SP3_GAUGE_AIR);

// The chain's phases, light and heavy.
constexpr TimedSteps<11> LIGHT_SLIDE({2, 2, 2, 5, 1, 2, 2, 2, 5, 7, 5}, ZW_CHAIN_SLIDE_LIGHT);
constexpr TimedSteps<12> HEAVY_SLIDE({2, 2, 2, 5, 5, 1, 2, 2, 2, 5, 15, 5}, ZW_CHAIN_SLIDE_HEAVY);
constexpr TimedSteps<7> LIGHT_LOW({5, 2, 2, 2, 2, 15, 5}, ZW_CHAIN_LOW);
constexpr TimedSteps<7> HEAVY_LOW({5, 2, 2, 2, 2, 25, 5}, ZW_CHAIN_LOW);
constexpr TimedSteps<8> LIGHT_OVERHEAD({5, 5, 17, 2, 2, 2, 20, 5}, ZW_CHAIN_OVERHEAD);
constexpr TimedSteps<8> HEAVY_OVERHEAD({5, 5, 17, 2, 2, 2, 30, 5}, ZW_CHAIN_OVERHEAD);
constexpr TimedSteps<9> LIGHT_HOP({7, 2, 3, 5, 5, 5, 5, 15, 9}, ZW_CHAIN_HOP);
constexpr TimedSteps<9> HEAVY_HOP({9, 2, 3, 5, 5, 5, 5, 25, 9}, ZW_CHAIN_HOP);
constexpr TimedSteps<12> LIGHT_THROUGH_LOW({3, 5, 5, 5, 3, 5, 2, 2, 2, 2, 15, 5}, ZW_CHAIN_THROUGH_LOW);
constexpr TimedSteps<12> HEAVY_THROUGH_LOW({3, 5, 5, 5, 3, 5, 2, 2, 2, 2, 25, 5}, ZW_CHAIN_THROUGH_LOW);
constexpr TimedSteps<13> LIGHT_THROUGH_OVERHEAD({3, 5, 5, 5, 3, 5, 5, 17, 2, 2, 2, 20, 5},
                                                ZW_CHAIN_THROUGH_OVERHEAD);
constexpr TimedSteps<13> HEAVY_THROUGH_OVERHEAD({3, 5, 5, 5, 3, 5, 5, 17, 2, 2, 2, 30, 5},
                                                ZW_CHAIN_THROUGH_OVERHEAD);
constexpr TimedSteps<6> LIGHT_THROUGH({3, 5, 5, 5, 3, 5}, ZW_CHAIN_THROUGH);
constexpr TimedSteps<6> HEAVY_THROUGH({3, 5, 5, 5, 3, 15}, ZW_CHAIN_THROUGH);

constexpr FrameScript SCRIPTS[] = {
    LIGHT_THROW.Script(),
    LIGHT_THROW_AIR.Script(),
    HEAVY_THROW.Script(),
    HEAVY_THROW_AIR.Script(),
    GAUGE_THROW.Script(),
    GAUGE_THROW_AIR.Script(),
    LIGHT_HOP_AIR.Script(),
    HEAVY_HOP_AIR.Script(),
    GAUGE_SLIDE.Script(),
    GAUGE_HOP_AIR.Script(),
    LIGHT_RISING.Script(),
    LIGHT_RISING_AIR.Script(),
    HEAVY_RISING.Script(),
    HEAVY_RISING_AIR.Script(),
    GAUGE_RISING.Script(),
    GAUGE_RISING_AIR.Script(),
    LIGHT_SLIDE.Script(),
    LIGHT_LOW.Script(),
    LIGHT_OVERHEAD.Script(),
    LIGHT_HOP.Script(),
    LIGHT_THROUGH_LOW.Script(),
    LIGHT_THROUGH_OVERHEAD.Script(),
    LIGHT_THROUGH.Script(),
    HEAVY_SLIDE.Script(),
    HEAVY_LOW.Script(),
    HEAVY_OVERHEAD.Script(),
    HEAVY_HOP.Script(),
    HEAVY_THROUGH_LOW.Script(),
    HEAVY_THROUGH_OVERHEAD.Script(),
    HEAVY_THROUGH.Script(),
};
enum Script {
    S95,
    S96,
    S97,
    S98,
    S99,
    S100,
    S102,
    S104,
    S105,
    S106,
    S107,
    S108,
    S109,
    S110,
    S111,
    S112,
    L_SLIDE,
    L_LOW,
    L_HIGH,
    L_HOP,
    L_THROUGH_LOW,
    L_THROUGH_HIGH,
    L_THROUGH,
    H_SLIDE,
    H_LOW,
    H_HIGH,
    H_HOP,
    H_THROUGH_LOW,
    H_THROUGH_HIGH,
    H_THROUGH,
};

constexpr Reactions LIGHT_SHOT = ZorWepUsualReactions(4);
constexpr Reactions HEAVY_SHOT = ZorWepUsualReactions(6);
constexpr Reactions STANDING = AllThree({26, 4, 4, 2});
constexpr Reactions AIR_STANDING = AllThree({26, 4, 3, 2});

}  // namespace

const ZorWepSpecialTable ZOR_SPECIALS = {
    .scripts = {&SCRIPTS[S95], &SCRIPTS[S96], &SCRIPTS[S97], &SCRIPTS[S98], &SCRIPTS[S99], &SCRIPTS[S100],
                nullptr, &SCRIPTS[S102], nullptr, &SCRIPTS[S104], &SCRIPTS[S105], &SCRIPTS[S106],
                &SCRIPTS[S107], &SCRIPTS[S108], &SCRIPTS[S109], &SCRIPTS[S110], &SCRIPTS[S111],
                &SCRIPTS[S112]},
    .chain = {{&SCRIPTS[L_SLIDE], &SCRIPTS[L_LOW], &SCRIPTS[L_HIGH], &SCRIPTS[L_HOP], &SCRIPTS[L_THROUGH_LOW],
               &SCRIPTS[L_THROUGH_HIGH], &SCRIPTS[L_HOP], &SCRIPTS[L_THROUGH]},
              {&SCRIPTS[H_SLIDE], &SCRIPTS[H_LOW], &SCRIPTS[H_HIGH], &SCRIPTS[H_HOP], &SCRIPTS[H_THROUGH_LOW],
               &SCRIPTS[H_THROUGH_HIGH], &SCRIPTS[H_HOP], &SCRIPTS[H_THROUGH]}},
    .voiced = true,
    .setsStocks = true,
    .cutIn = 10,
    .kindOffset = 0,
    .airHopRise = -75,
    .gaugeAirFlashTick = 10,
    .chainSlide = {200, 300},
    .gaugeSlide = 250,
    .ringTick = 35,
    .ringCancelTick = 45,
    .risingStrikeInvulnerable = {0, 0, 1},
};

const ZorWepObjectTable ZOR_OBJECTS = {
    .kindOffset = 0,
    .shots = {{ZorWepShot(ATTACK_SPECIAL, 909, 4, LIGHT_SHOT), 100},
              {ZorWepShot(ATTACK_SPECIAL, 1000, 6, HEAVY_SHOT), 150},
              {ZorWepShot(ATTACK_GAUGE, 545, 4, LIGHT_SHOT), 150},
              {ZorWepShot(ATTACK_GAUGE, 545, 4, LIGHT_SHOT), 150},
              {ZorWepShot(ATTACK_GAUGE, 545, 4, LIGHT_SHOT), 150},
              {ZorWepShot(ATTACK_GAUGE, 545, 6, HEAVY_SHOT), 200}},
    .lastShotRearm = {ZorWepShot(ATTACK_GAUGE, 545, 6, HEAVY_SHOT), 3},
    .standingBursts = {ZorWepShot(ATTACK_SPECIAL, 1136, 4, STANDING),
                       ZorWepShot(ATTACK_SPECIAL, 568, 4, STANDING),
                       ZorWepShot(ATTACK_SPECIAL, 1363, 4, STANDING),
                       ZorWepShot(ATTACK_SPECIAL, 681, 4, STANDING),
                       ZorWepShot(ATTACK_SPECIAL, 1000, 4, AIR_STANDING),
                       ZorWepShot(ATTACK_SPECIAL, 1136, 4, AIR_STANDING),
                       ZorWepShot(ATTACK_GAUGE, 590, 4, AIR_STANDING)},
};

void ZorSpecial1Light(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial1LightAir(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial1Heavy(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial1HeavyAir(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial1Gauge(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial1GaugeAir(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial2Light(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial2LightAir(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial2Heavy(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial2HeavyAir(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial2Gauge(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial2GaugeAir(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial3Light(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial3LightAir(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial3Heavy(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial3HeavyAir(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial3Gauge(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
void ZorSpecial3GaugeAir(Fighter* fighter, ActionBlock* action) {
    ZorWepSpecial(fighter, action, ZOR_SPECIALS);
}
