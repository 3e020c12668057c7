#include "contact_rig.h"

namespace {
constexpr HitBox NONE = {0, 0, 0, 0};
constexpr HitBox PUSH = {0, -20, 8, 20};
constexpr HitBox BODY = {0, -20, 10, 20};
constexpr HitBox REACH = {20, -30, 10, 5};
constexpr HitBox LIMB = {20, -30, 12, 6};
}  // namespace

const FrameBoxes TEST_BOX_SETS[TEST_SET_COUNT] = {
    {{PUSH, NONE, NONE, NONE, NONE, BODY, NONE, NONE, NONE, NONE, NONE, NONE, NONE}},
    {{PUSH, REACH, NONE, NONE, NONE, BODY, NONE, NONE, NONE, NONE, NONE, NONE, NONE}},
    {{PUSH, REACH, NONE, NONE, NONE, BODY, NONE, NONE, NONE, LIMB, NONE, NONE, NONE}},
    {{PUSH, REACH, REACH, NONE, NONE, BODY, NONE, NONE, NONE, NONE, NONE, NONE, NONE}},
    {{NONE, NONE, NONE, NONE, NONE, BODY, NONE, NONE, NONE, NONE, NONE, NONE, NONE}},
};

void ContactRig::SetUp() {
    std::memset(&g_game, 0, sizeof g_game);
    std::memset(&g_battle, 0, sizeof g_battle);
    g_game.gameMode = MODE_VERSUS;
    g_battle.roundIntroClock = -1;
    g_battle.roundWinner = WINNER_NONE;
    g_battle.roundEndClock = 0xFFFF;
    OverrideCharacterBoxSets(TEST_CHARACTER, TEST_BOX_SETS, TEST_SET_COUNT);
    for (int side = 0; side < 2; ++side) {
        PlayerSlot& slot = g_game.players[side];
        slot.playerIndex = static_cast<uint8_t>(side);
        slot.character = TEST_CHARACTER;
        Fighter& f = g_battle.fighters[side];
        f.slot = &slot;
        f.opponent = &g_battle.fighters[1 - side];
        f.life = 10000;
        f.guardGauge = 10000;
        f.koState = -1;
        f.x = side == 0 ? 6000 : 6600;
        f.y = STAGE_FLOOR;
        f.opponentDir = side == 0 ? 1 : -1;
        f.facing = f.opponentDir;
        f.comboTimer = 255;
        f.comboStartLife = 10000;
        f.tintKind = 1;
        f.action.current = ACT_STAND;
        f.pushable = 1;
        f.frameBox = SET_STAND;
        f.neutral = 255;
        f.backDefendTimer = f.backDefendFrames = f.backDefendHeld = 255;
        f.tapDefendGuard = 255;
        f.tapDefendStage = f.tapDefendTimer = f.tapDefendFrames = 255;
        f.motion.kind = MOTION_NONE;
        for (NoticeSlot& n : f.notices) n.id = 255;
    }
    for (BattleObject& o : g_battle.objects) {
        o.owner = 255;
        o.imageFighter = 255;
        o.attack.flags = 255;
    }
}

void ContactRig::TearDown() {
    OverrideCharacterBoxSets(TEST_CHARACTER, nullptr, 0);
}

void ContactRig::DeclareAttack(AttackBlock* attack, int32_t flags, int32_t attackClass, uint16_t damage,
                               uint8_t level) {
    attack->flags = flags;
    attack->attackClass = attackClass;
    attack->hits = 1;
    attack->damage = damage;
    attack->hitLevel = level;
    attack->standing = {8, level, level, 2};
    attack->crouching = {8, level, level, 2};
    attack->air = {14, level, 3, 2};
    attack->bounce = {1, 0, 0, 1};
    attack->counterHit = {1, 0, 0, 1};
    attack->hitstopKind = 2;
    attack->sparkKind = 6;
    attack->tintKind = 2;
    for (uint8_t& slot : attack->hitCancel) slot = 0;
    attack->hitCancel[CMD_A] = 1;
    attack->onHitEvent = 1;
}

BattleObject* ContactRig::PlaceObject(int index, uint8_t owner, int16_t x, int8_t dir, uint32_t objectFlags) {
    BattleObject* o = &g_battle.objects[index];
    o->owner = owner;
    o->imageFighter = owner;
    o->action = 2;
    o->flags = objectFlags;
    o->x = x;
    o->y = STAGE_FLOOR;
    o->dir = dir;
    o->frameBox = SET_ATTACK;
    o->sprite = 0;
    DeclareAttack(&o->attack, ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH, 3, 400, 2);
    return o;
}

int ContactRig::EffectCount(int32_t kind) const {
    int n = 0;
    for (const EffectSlot& e : g_battle.effects) n += e.kind == kind ? 1 : 0;
    return n;
}
