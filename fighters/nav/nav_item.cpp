// Nav's item while it is away: where it is (kept in the fighter's char vars, so that the pick-up
// can find it), the knock-out drop and the two objects it becomes then, falling and lying.
#include "fighters/nav/nav.h"

namespace {

constexpr int32_t DROP_CLOCK = 65;   // round-end clock of the knock-out drop
constexpr int32_t DROP_CHANCE = 10;  // one in ten
constexpr int16_t DROP_BEHIND = 250;
constexpr int16_t DROP_HEIGHT = 1000;
constexpr uint32_t DROP_OBJECT_FLAGS = 5;
constexpr int32_t DROP_FALL_SPEED = -45;
constexpr int32_t DROP_DRIFT = 10;
constexpr int16_t DROP_LANDS_BELOW = 7140;
// Where a landed item lies: just below the floor line, so that it counts as on the floor.
constexpr int16_t ITEM_LYING_Y = 7600;

int16_t ReadCharVarPair(const Fighter* fighter, int first) {
    const auto low = static_cast<uint16_t>(fighter->charVars[first]);
    const auto high = static_cast<uint16_t>(fighter->charVars[first + 1]);
    return static_cast<int16_t>(low | (high << 8));
}

void WriteCharVarPair(Fighter* fighter, int first, int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    fighter->charVars[first] = static_cast<uint8_t>(bits & 0xFF);
    fighter->charVars[first + 1] = static_cast<uint8_t>(bits >> 8);
}

int16_t ClampToStage(int32_t x) {
    return static_cast<int16_t>(x < STAGE_LEFT ? STAGE_LEFT : x > STAGE_RIGHT ? STAGE_RIGHT : x);
}

}  // namespace

int16_t NavItemX(const Fighter* fighter) {
    return ReadCharVarPair(fighter, NAV_ITEM_X_BYTE);
}

int16_t NavItemY(const Fighter* fighter) {
    return ReadCharVarPair(fighter, NAV_ITEM_Y_BYTE);
}

void SetNavItemPosition(Fighter* fighter, int16_t x, int16_t y) {
    WriteCharVarPair(fighter, NAV_ITEM_X_BYTE, x);
    WriteCharVarPair(fighter, NAV_ITEM_Y_BYTE, y);
}

void NavKnockOutDrop(BattleRecord* battle, Fighter* fighter) {
    if (battle->roundEndClock != DROP_CLOCK || NavFormOf(fighter) != NAV_ITEM_IN_HAND) return;
    if (GameRandom() % DROP_CHANCE != 0) return;
    // The item leaves the hand only when its object could be made: a full pool keeps it.
    BattleObject* item =
        SpawnObject(fighter, NAV_ITEM_DROPPED, 0, 0, DROP_OBJECT_FLAGS,
                    static_cast<int16_t>(fighter->x - DROP_BEHIND * fighter->facing),
                    Above(fighter, DROP_HEIGHT), fighter->facing, fighter->slot->playerIndex);
    if (item == nullptr) return;
    PlayBattleSound(15);
    SetNavForm(fighter, NAV_ITEM_AWAY);
}

void NavDroppedItem(Fighter* owner, BattleObject* object) {
    FatalCheck(owner->koState != 1);
    int32_t& count = object->locals[0];
    int32_t& fallSpeed = object->locals[1];
    if (count == 0) fallSpeed = DROP_FALL_SPEED;
    fallSpeed += 1;
    const int32_t frame = (count / 3) % 4;
    object->x = ClampToStage(object->x + DROP_DRIFT * object->dir);
    object->y = static_cast<int16_t>(object->y + fallSpeed);
    SetObjectSprite(object, 317 + frame, 1, 1, 0, 255, 100, static_cast<uint16_t>(510 + frame));
    if (object->y > DROP_LANDS_BELOW) {
        PlayBattleSound(31);
        count = 0;
        object->y = ITEM_LYING_Y;
        SetObjectAction(object, NAV_ITEM_LYING);
    }
    count += 1;
    SetNavItemPosition(owner, object->x, object->y);
}

void NavLyingItem(Fighter* owner, BattleObject* object) {
    SetObjectSprite(object, 312, 0, 1, 0, 255, 100, 331);
    if (NavFormOf(owner) == NAV_ITEM_IN_HAND) ReleaseObject(object);
}
