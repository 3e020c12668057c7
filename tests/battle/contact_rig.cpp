/*
 * Builds the shared battle for ContactRig tests. SetUp zeroes g_game and g_battle, swaps in five
 * small box sets and a probe hook group for the test character, starts the headless platform, and
 * stands both fighters 600 units apart, facing each other. The probe's event hook appends to
 * g_events, which Events and EventsOf read, and its object hook runs the script stored by
 * SetObjectScript. Each battle sound id is backed by a silent clip named after it, so SoundPlays
 * can count plays by name in the headless audio log. TearDown removes the overrides and ends the
 * platform before the next test's SetUp installs them again.
 */
#include "contact_rig.h"

#include <string>

#include "battle/dispatch.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/short_silence.h"

namespace {
constexpr HitBox NONE = {0, 0, 0, 0};
constexpr HitBox PUSH = {0, -20, 8, 20};
constexpr HitBox BODY = {0, -20, 10, 20};
// Box values are in two-pixel units from the foot point, and a position moves ten units per pixel.
// REACH's centre therefore lies 400 position units ahead: 6400 for a fighter at 6000.
constexpr HitBox REACH = {20, -30, 10, 5};
constexpr HitBox LIMB = {20, -30, 12, 6};
// The probe event hook fills this, and SetUp empties it before each test.
std::vector<ProbeEvent> g_events;
std::function<void(BattleObject*)> g_objectScript;

void ProbeCommand(BattleRecord*, Fighter*, int32_t, CommandProposal*) {}
// Only the side, the event and the flag are kept; the side comes from the fighter's player slot.
void ProbeEventHook(BattleRecord*, Fighter* fighter, int32_t event, uint8_t flag) {
    g_events.push_back({fighter->slot->playerIndex, event, flag});
}
void ProbeAction(BattleRecord*, Fighter*, ActionBlock*) {}
void ProbeFighter(BattleRecord*, Fighter*) {}
void ProbeObject(BattleRecord*, Fighter*, BattleObject* object) {
    if (g_objectScript) g_objectScript(object);
}

constexpr HookGroup PROBE = {ProbeCommand, ProbeFighter, ProbeEventHook, ProbeAction,
                             ProbeAction,  ProbeFighter, ProbeObject,    ProbeFighter};
}  // namespace

// Rows follow the TestBoxSet order. Column 0 is the push box, columns 1 and 2 are attack boxes,
// column 5 is the body and column 9 is the limb. Set 4 has no push box, which the missing-box test
// relies on.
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
    g_game.soundEnabled = 1;
    g_battle.roundIntroClock = -1;
    g_battle.roundWinner = WINNER_NONE;
    g_battle.roundEndClock = 0xFFFF;
    // The box sets and the hook group are installed for the single roster slot that both sides use
    // below.
    OverrideCharacterBoxSets(TEST_CHARACTER, TEST_BOX_SETS, TEST_SET_COUNT);
    SetTestHookGroup(TEST_CHARACTER, &PROBE);
    g_events.clear();
    g_objectScript = nullptr;
    // These counters live outside g_battle, so the memset does not reset them.
    effectRingIndex = 0;
    soundChannel = 0;
    // The headless platform must be installed before DxLib_Init, so initialisation runs against
    // it.
    headless::Install();
    ASSERT_EQ(DxLib_Init(), 0);
    for (int id = 0; id < BATTLE_SOUND_COUNT; ++id) {
        const int handle = MakeShortSilence(("se" + std::to_string(id)).c_str());
        // Each id gets three copies that share one handle, at indexes id*3 to id*3+2; for example,
        // id 2 fills 6, 7 and 8.
        for (int copy = 0; copy < 3; ++copy) g_battle.effectSounds[id * 3 + copy] = handle;
    }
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
        // Side 1 stands 600 units right of side 0. That is close enough for SET_ATTACK's box,
        // centred 400 ahead, to reach the other's body box.
        f.x = side == 0 ? 6000 : 6600;
        f.y = STAGE_FLOOR;
        // Each side points at the other, and facing starts the same way.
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
        // Pool slots start with owner 255 until PlaceObject gives them side 0 or 1.
        o.owner = 255;
        o.imageFighter = 255;
        o.attack.flags = 255;
    }
}

void ContactRig::TearDown() {
    // The platform ends first, then the box sets and hooks are removed, and the script is dropped
    // so no later test runs it.
    DxLib_End();
    OverrideCharacterBoxSets(TEST_CHARACTER, nullptr, 0);
    SetTestHookGroup(TEST_CHARACTER, nullptr);
    g_objectScript = nullptr;
}

int ContactRig::SoundPlays(int32_t id) const {
    int n = 0;
    for (const headless::AudioEvent& e : headless::AudioLog()) {
        // Only SOUND_PLAY entries named "se" plus the id count, so a play of any of the id's three
        // copies adds one.
        n += e.kind == headless::AudioEvent::SOUND_PLAY && e.name == "se" + std::to_string(id) ? 1 : 0;
    }
    return n;
}

const std::vector<ProbeEvent>& ContactRig::Events() const {
    return g_events;
}

std::vector<int32_t> ContactRig::EventsOf(int side) const {
    std::vector<int32_t> events;
    // Events keep the order in which the hook received them.
    for (const ProbeEvent& e : g_events) {
        if (e.side == side) events.push_back(e.event);
    }
    return events;
}

void ContactRig::SetObjectScript(std::function<void(BattleObject*)> script) {
    g_objectScript = std::move(script);
}

void ContactRig::DeclareAttack(AttackBlock* attack, int32_t flags, int32_t attackClass, uint16_t damage,
                               uint8_t level) {
    attack->flags = flags;
    attack->attackClass = attackClass;
    // One hit; contact tests expect it to drop to 0 when it lands or trades.
    attack->hits = 1;
    attack->damage = damage;
    attack->hitLevel = level;
    // Standing and crouching reactions use the given level, while the air reaction always uses 3.
    attack->standing = {8, level, level, 2};
    attack->crouching = {8, level, level, 2};
    attack->air = {14, level, 3, 2};
    attack->bounce = {1, 0, 0, 1};
    attack->counterHit = {1, 0, 0, 1};
    attack->hitstopKind = 2;
    attack->sparkKind = 6;
    attack->tintKind = 2;
    // Only CMD_A gets a hit cancel, so a landed hit at level 2 opens that slot for 2 + 6 frames
    // and every other slot stays 0.
    for (uint8_t& slot : attack->hitCancel) slot = 0;
    attack->hitCancel[CMD_A] = 1;
    attack->onHitEvent = 1;
}

BattleObject* ContactRig::PlaceObject(int index, uint8_t owner, int16_t x, int8_t dir, uint32_t objectFlags) {
    // The object is drawn as its owner, starts on SET_ATTACK, and carries a guardable level 2
    // attack of 400 damage, class 3.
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
    // Counts effect slots of the given kind across the whole effect pool.
    for (const EffectSlot& e : g_battle.effects) n += e.kind == kind ? 1 : 0;
    return n;
}
