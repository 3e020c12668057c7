// Yol's bursts (115, 116): both give back the whole air allowance, the ground one jumping forward
// off the floor, the air one into the burst's launch.
#include "fighters/yol/yol.h"

namespace {

constexpr Stocks FULL_AIR = {2, 2, 1, 1};
constexpr BurstFrame GROUND_BURST = {
    .effect = 82, .stocks = FULL_AIR, .airborne = false, .image = {10, 0}, .next = ACT_AIR_JUMP_FORWARD};
constexpr BurstFrame AIR_BURST = {
    .effect = 82, .stocks = FULL_AIR, .airborne = true, .image = {24, 17}, .next = ACT_LAUNCH_BURST};

}  // namespace

void YolBurstAction(Fighter* fighter, ActionBlock* action) {
    DeclareBurst(fighter, GROUND_BURST);
}

void YolBurstAirAction(Fighter* fighter, ActionBlock* action) {
    DeclareBurst(fighter, AIR_BURST);
}
