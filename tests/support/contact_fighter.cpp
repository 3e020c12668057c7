/*
 * Wraps the test fighter's hooks: C adds a ground throw and B adds a projectile, and every other
 * action, command and event goes on to testfighter::Hooks(). A throw is declared on its second
 * frame. The EVT_THROW reaction marks the thrower as holding through locals[1] and puts the victim
 * into ACT_THROWN; after that the thrower declares the victim's whole frame until HOLD_FRAMES
 * pass, then launches it. ObjectScript drives shots in the battle's object pool, and g_tally
 * counts what happens until ResetTally.
 */
#include "support/contact_fighter.h"

#include <algorithm>
#include <cstdlib>

#include "battle/engine.h"
#include "support/test_fighter.h"

namespace contactfighter {
namespace {

// The object action that shots are spawned with and that ObjectScript checks for.
constexpr int32_t OBJECT_SHOT = 2;
constexpr uint16_t BOX_STAND = 0;
constexpr uint16_t BOX_SHOT = 257;  // a projectile's set in roster slot 0's data
constexpr int THROW_FRAMES = 15;
constexpr int HOLD_FRAMES = 20;
constexpr int SHOT_FRAMES = 20;
constexpr int SHOT_SPAWN_FRAME = 3;
constexpr int ESCAPE_FRAMES = 12;
constexpr int32_t ATTACK_GUARDABLE = ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH;

Tally g_tally;

// Post-increment: returns locals[0] as it was and then advances it, so each action calls it once
// per frame; a second call in the same frame would skip a count.
int Elapsed(Fighter* f) {
    return f->action.locals[0]++;
}
bool Holding(const Fighter* f) {
    // locals[1] is set to 1 by the EVT_THROW reaction.
    return f->action.current == ACT_THROW && f->action.locals[1] == 1;
}

// A grounded frame with no attack, no guard and a closed window.
void DeclareStill(Fighter* f, uint32_t sprite, uint16_t throwInvuln) {
    SetMotion(f, 0, 0, 0, 0, MOTION_STOP);
    SetPosture(f, 0, 0, 1);
    SetSprite(f, 1, sprite, 3, BOX_STAND);
    SetAttackFlags(f, 0);
    SetDefense(f, 0, throwInvuln, throwInvuln, 0, 0, 0);
    ClearCancelWindow(&f->cancelWindow);
    SetNeutral(f, 0);
}

// Scans the whole object pool for a shot owned by this player; a live one blocks a new shot.
bool HasLiveShot(const Fighter* f) {
    for (const BattleObject& o : g_battle.objects) {
        if (o.owner == f->slot->playerIndex && o.action == OBJECT_SHOT) return true;
    }
    return false;
}

void RunThrow(Fighter* f) {
    DeclareStill(f, 10, 0);
    // Before a catch, the throw is declared on elapsed 1, the second frame. If nothing connects,
    // the fighter asks to stand on elapsed 14.
    if (!Holding(f)) {
        const int elapsed = Elapsed(f);
        if (elapsed == 1) SetThrow(f, 300, 0, EVT_THROW);
        if (elapsed == THROW_FRAMES - 1) RequestAction(ACT_STAND, f);
        return;
    }
    // The thrower declares its victim's whole frame while it holds it.
    Fighter* victim = f->opponent;
    DeclareStill(victim, 13, 1);
    // locals[2] is zeroed at the catch, so the victim is launched on the 20th held frame.
    if (++f->action.locals[2] == HOLD_FRAMES) {
        SetAction(ACT_LAUNCHED, victim);
        RequestAction(ACT_STAND, f);
    }
}

void RunThrown(Fighter* f) {
    const Fighter* thrower = f->opponent;
    // While the thrower holds and is not frozen, the frame is left to the thrower. Otherwise the
    // victim declares itself still, and it asks to stand once the hold has ended.
    if (Holding(thrower) && !FighterIsFrozen(thrower)) return;
    DeclareStill(f, 13, 1);
    if (!Holding(thrower)) RequestAction(ACT_STAND, f);
}

void RunShot(Fighter* f) {
    const int elapsed = Elapsed(f);
    DeclareStill(f, 10, 0);
    if (elapsed == SHOT_SPAWN_FRAME) {
        // The spawn point is 400 ahead, clamped to 500..15499, the range outside which
        // ObjectScript releases shots. For example, x 15300 facing +1 gives 15499.
        const int16_t x = static_cast<int16_t>(std::clamp(f->x + f->facing * 400, 500, 15499));
        BattleObject* o = SpawnObject(f, OBJECT_SHOT, 1, 0, 0, x, static_cast<int16_t>(f->y - 600), f->facing,
                                      f->slot->playerIndex);
        // A null return from SpawnObject is counted in skippedSpawns instead of spawns.
        ++(o != nullptr ? g_tally.spawns : g_tally.skippedSpawns);
    }
    if (elapsed == SHOT_FRAMES - 1) RequestAction(ACT_STAND, f);
}

void RunEscape(Fighter* f) {
    const int elapsed = Elapsed(f);
    DeclareStill(f, 12, 1);
    // Steps 30 per frame against its facing for the first 6 of 12 frames, then asks to stand on
    // elapsed 11.
    if (elapsed < ESCAPE_FRAMES / 2)
        SetMotion(f, static_cast<int16_t>(-30 * f->facing), 0, 0, 0, MOTION_STEP);
    if (elapsed == ESCAPE_FRAMES - 1) RequestAction(ACT_STAND, f);
}

void ActionRun(BattleRecord* battle, Fighter* f) {
    switch (f->action.current) {
        case ACT_THROW:
            RunThrow(f);
            break;
        case ACT_THROWN:
            RunThrown(f);
            break;
        case ACT_SPECIAL1_LIGHT:
            RunShot(f);
            break;
        case ACT_THROW_ESCAPE:
            RunEscape(f);
            break;
        default:
            testfighter::Hooks()->actionRun(battle, f);
            break;
    }
}

void ActionStart(BattleRecord* battle, Fighter* f, ActionBlock* action) {
    // ACT_THROW and ACT_SPECIAL1_LIGHT skip the test fighter's start hook; every other action gets
    // it.
    if (action->current != ACT_THROW && action->current != ACT_SPECIAL1_LIGHT) {
        testfighter::Hooks()->actionStart(battle, f, action);
    }
}

void CommandHook(BattleRecord* battle, Fighter* f, int32_t slot, CommandProposal* proposal) {
    // Only slot CMD_A adds moves. B fires a shot unless one of this player's shots is live; B with
    // a live shot falls through to the C throw check.
    if (slot == CMD_A && f->input.pressed[KEY_B] && !HasLiveShot(f)) {
        SetCommandProposal(proposal, ACT_SPECIAL1_LIGHT, 0, CMDF_TAKE | CMDF_FACE_OPPONENT);
    } else if (slot == CMD_A && f->input.pressed[KEY_C]) {
        SetCommandProposal(proposal, ACT_THROW, 0, CMDF_TAKE | CMDF_FACE_OPPONENT);
    } else {
        testfighter::Hooks()->command(battle, f, slot, proposal);
    }
}

void EventHook(BattleRecord* battle, Fighter* f, int32_t event, uint8_t flag) {
    // flag is added for every event before the switch, throw events included.
    g_tally.projectileContacts += flag;
    switch (event) {
        case EVT_THROW: {
            ++g_tally.throws;
            Fighter* victim = f->opponent;
            // Restarts the hold count that RunThrow advances.
            f->action.locals[1] = 1;
            f->action.locals[2] = 0;
            // Both own motions are applied at once after this reaction.
            SetMotion(f, 0, 0, 0, 0, MOTION_STOP);
            SetMotion(victim, 0, 0, 0, 0, MOTION_STOP);
            SetAction(ACT_THROWN, victim);
            SetAttackFlags(victim, 0);
            ClearCancelWindow(&victim->cancelWindow);
            break;
        }
        case EVT_THROW_CLASH:
            ++g_tally.throwClashes;
            SetAction(ACT_THROW_ESCAPE, f);
            break;
        default:
            // Guards and hits are counted by event range, then the event goes on to the test
            // fighter.
            g_tally.guards += event >= EVT_GUARD_STAND && event <= EVT_GUARD_AIR ? 1 : 0;
            g_tally.hits += event >= EVT_HIT_0 && event <= EVT_LAUNCH_16 ? 1 : 0;
            testfighter::Hooks()->event(battle, f, event, flag);
            break;
    }
}

void ObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* o) {
    if (o->action != OBJECT_SHOT) {
        // Any other object action is reported through FatalCheck(1), and the object is left
        // untouched.
        FatalCheck(1);
        return;
    }
    const int32_t age = o->locals[0]++;
    // The attack and the reactions are set only on the shot's first run.
    if (age == 0) {
        SetObjectAttack(o, 3, 1, 400, 2, 2, 6, 2);
        SetObjectReactions(o, 8, 2, 2, 2, 8, 2, 2, 2, 14, 2, 2, 2);
    }
    // Moves 60 per frame along dir. The unclamped x is kept for the bounds test below, so the shot
    // is released past 500 or 15499 even though the stored x is clamped to 0..16000.
    const int32_t x = o->x + o->dir * 60;
    o->x = static_cast<int16_t>(std::clamp(x, 0, 16000));
    SetObjectSprite(o, 0, 1, 0, 0, 255, 100, BOX_SHOT);
    // Guardable only while hits is positive and not 255.
    o->attack.flags = o->attack.hits > 0 && o->attack.hits != 255 ? ATTACK_GUARDABLE : 0;
    // Released when its hits are spent, on its 92nd run (age 91), or when it is out of bounds.
    if (o->attack.hits == 0 || age > 90 || x < 500 || x > 15499) ReleaseObject(o);
}

void CpuRoutine(BattleRecord* battle, Fighter* f) {
    testfighter::Hooks()->cpuRoutine(battle, f);
    // Closer than the test fighter goes by itself, so that throws can reach.
    const int distance = std::abs(f->x - f->opponent->x);
    // The chances are drawn after the test fighter's own routine. Because && short-circuits, each
    // CpuChance is drawn only when its distance test passes, and the B chance only when the C
    // branch was not taken.
    if (distance > 500 && CpuChance(2)) {
        CpuHoldInput(f, 3);
    }
    if (distance < 800 && CpuChance(6)) {
        CpuTapInput(f, KEY_C);
    } else if (distance > 1000 && CpuChance(10)) {
        CpuTapInput(f, KEY_B);
    }
}

// Install copies this table and fills actionValid from the test fighter.
constexpr HookGroup HOOKS = {CommandHook, nullptr,   EventHook,    ActionStart,
                             nullptr,     ActionRun, ObjectScript, CpuRoutine};

}  // namespace

const Tally& Counts() {
    return g_tally;
}
void ResetTally() {
    g_tally = Tally{};
}

void Install(int32_t character) {
    // A function-local static, so the pointer given to SetTestHookGroup stays valid after Install
    // returns; every installed slot shares it.
    static HookGroup hooks = HOOKS;
    hooks.actionValid = testfighter::Hooks()->actionValid;
    SetTestHookGroup(character, &hooks);
}

void Uninstall(int32_t character) {
    SetTestHookGroup(character, nullptr);
}

}  // namespace contactfighter
