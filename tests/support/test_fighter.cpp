/*
 * Implements a test fighter as a table of hooks driven through the real fighter interface. Each
 * frame ActionRun picks the current action and declares its motion, sprite, box set, attack flags,
 * defence, cancel window and neutrality. Timed actions count their frames through Elapsed and
 * request the next action on their last frame. CommandHook turns input into action proposals, and
 * EventHook turns guard, hit and launch events into stun actions. ActionStart stores the jump
 * direction in action.variant, which RunJumpLaunch reads later.
 */
#include "support/test_fighter.h"

#include <cstdlib>

#include "battle/fighter_data.h"

namespace testfighter {
namespace {

// Guard flags declared while walking back, guarding and in guard stun; attack flags the standing
// attack carries on its active frames.
constexpr uint32_t GUARD_ALL = GUARDF_STAND | GUARDF_CROUCH;
constexpr int32_t ATTACK_GUARDABLE = ATTACKF_GUARD_STAND | ATTACKF_GUARD_CROUCH;
// Box set indices given to SetSprite: BOX_AIR on every airborne frame, BOX_STAND otherwise, except
// the attack's active frames.
constexpr uint16_t BOX_STAND = 0;
constexpr uint16_t BOX_AIR = 4;

// The box set of the slot's own data whose attack box reaches farthest forward: the test
// fighter borrows it for its attack, so the attack lands whatever fighter's data it wears.
uint16_t ReachingAttackSet(int32_t character) {
    // Filled once per roster slot for the life of the process; known tells a cached set 0 apart
    // from one not yet computed.
    static int32_t cached[ROSTER_SIZE] = {};
    static bool known[ROSTER_SIZE] = {};
    // An out-of-range slot gets set 0.
    if (character < 0 || character >= ROSTER_SIZE) {
        return 0;
    }
    // If no set has an attack box of positive size, cached stays 0 and set 0 is returned.
    if (!known[character]) {
        int32_t bestReach = -1;
        for (int id = 0; id < FighterFrameBoxCounts[character]; ++id) {
            const HitBox& box = FighterFrameBoxes(character, id)->boxes[BOX_ATTACK_FIRST];
            // Example: x 30 with halfWidth 20 reaches 50 and beats x 40 with halfWidth 5 at 45.
            // With strict >, a tie keeps the lower id.
            const int32_t reach = box.x + box.halfWidth;
            if (box.halfWidth > 0 && box.halfHeight > 0 && reach > bestReach) {
                bestReach = reach;
                cached[character] = id;
            }
        }
        known[character] = true;
    }
    return static_cast<uint16_t>(cached[character]);
}

// Only the move, jump and A command slots may cut into an action with this window. SlotValues{} is
// used elsewhere to allow none.
SlotValues FreeWindow() {
    SlotValues window{};
    window[CMD_MOVE] = 1;
    window[CMD_JUMP] = 1;
    window[CMD_A] = 1;
    return window;
}

// Frames since the action started: 0 on its first frame.
int Elapsed(Fighter* f) {
    // The post-increment advances the count on each call, so an action must call this once per
    // frame. A second call would skip a frame of its timing.
    return f->action.locals[0]++;
}

// The declarations every frame needs besides the motion.
void Declare(Fighter* f, uint32_t sprite, uint16_t box, uint8_t airborne, uint32_t guard,
             const SlotValues& window, uint8_t neutral) {
    // SetAttackFlags(f, 0) here clears the attack flags every frame. A caller that attacks must
    // set them again after Declare.
    SetPosture(f, airborne, 0, 1);
    SetSprite(f, 1, sprite, 3, box);
    SetAttackFlags(f, 0);
    SetDefense(f, 0, 0, 0, 0, guard, 0);
    SetCancelWindow(&f->cancelWindow, window);
    SetNeutral(f, neutral);
}

void Stop(Fighter* f) {
    SetMotion(f, 0, 0, 0, 0, MOTION_STOP);
}

void RunStand(Fighter* f, uint32_t sprite) {
    Stop(f);
    Declare(f, sprite, BOX_STAND, 0, 0, FreeWindow(), 1);
}

void RunTimed(Fighter* f, int frames, int32_t next, uint32_t sprite, uint32_t guard) {
    Stop(f);
    Declare(f, sprite, BOX_STAND, 0, guard, SlotValues{}, 0);
    // With frames 20, Elapsed returns 19 on the twentieth frame, which is the last one.
    if (Elapsed(f) == frames - 1) {
        RequestAction(next, f);
    }
}

void RunWalk(Fighter* f, int16_t speed, uint32_t guard) {
    SetMotion(f, static_cast<int16_t>(speed * f->facing), 0, 0, 0, MOTION_STEP);
    Declare(f, 3, BOX_STAND, 0, guard, FreeWindow(), 1);
}

void RunJumpLaunch(Fighter* f) {
    const int elapsed = Elapsed(f);
    if (elapsed == 0) {
        // Indexed by the variant ActionStart set: 0 up, 1 forward, 2 back. Multiplying by facing
        // makes 35 toward the facing side and -35 away from it.
        const int16_t dx[3] = {0, 35, -35};
        // An out-of-range variant falls back to a straight-up jump.
        const int variant = f->action.variant >= 0 && f->action.variant < 3 ? f->action.variant : 0;
        SetMotion(f, static_cast<int16_t>(dx[variant] * f->facing), JUMP_SPEED, 0, JUMP_GRAVITY,
                  MOTION_BALLISTIC);
    } else if (f->motion.kind == MOTION_UNSET) {
        // The arc ended on the floor last frame.
        Stop(f);
        Declare(f, 6, BOX_STAND, 0, 0, SlotValues{}, 0);
        // The return keeps the airborne declaration below from overriding this landing frame.
        RequestAction(ACT_LAND, f);
        return;
    }
    // Reached on the launch frame and on every frame still in the air.
    Declare(f, 5, BOX_AIR, 1, 0, SlotValues{}, 0);
}

void RunStandA(Fighter* f) {
    const int elapsed = Elapsed(f);
    if (elapsed == 0) {
        SetAttack(f, 2, 1, 800, 2, 2, 1, 2);
        SetAttackReactions(f, 8, 2, 2, 2, 8, 2, 2, 2, 14, 2, 2, 2);
        // An empty window lets no command cancel the attack on hit.
        SetHitCancels(f, SlotValues{});
    }
    // With startup 4 and active 3, the attack boxes are out on elapsed 4, 5 and 6. The attack ends
    // on elapsed 13, its fourteenth frame.
    const bool active = elapsed >= ATTACK_STARTUP && elapsed < ATTACK_STARTUP + ATTACK_ACTIVE;
    Stop(f);
    // Borrows the slot's farthest-reaching attack box set, so the hit connects whichever fighter's
    // data the slot holds.
    const uint16_t box = active ? ReachingAttackSet(f->slot->character) : BOX_STAND;
    Declare(f, active ? 11 : 10, box, 0, 0, SlotValues{}, 0);
    // Must come after Declare, which has just cleared the flags.
    SetAttackFlags(f, active ? ATTACK_GUARDABLE : 0);
    if (elapsed == ATTACK_FRAMES - 1) {
        RequestAction(ACT_STAND, f);
    }
}

void RunStun(Fighter* f, int frames, int16_t push, uint32_t guard, uint32_t sprite) {
    const int elapsed = Elapsed(f);
    // The fighter is pushed back for the first half only. With 12 guard-stun frames and push 10,
    // it moves on elapsed 0 to 5 and stands still from 6 to 11.
    if (elapsed < frames / 2) {
        SetMotion(f, static_cast<int16_t>(-push * f->facing), 0, 0, 0, MOTION_STEP);
    } else {
        Stop(f);
    }
    Declare(f, sprite, BOX_STAND, 0, guard, SlotValues{}, 0);
    if (elapsed == frames - 1) {
        RequestAction(ACT_STAND, f);
    }
}

void RunLaunched(Fighter* f) {
    if (Elapsed(f) == 0) {
        // Starts the arc moving away from the facing side (-25 times facing) with a vertical speed
        // of -100 and gravity 8.
        SetMotion(f, static_cast<int16_t>(-25 * f->facing), -100, 0, 8, MOTION_BALLISTIC);
    } else if (f->motion.kind == MOTION_UNSET) {
        Stop(f);
        Declare(f, 15, BOX_STAND, 0, 0, SlotValues{}, 0);
        RequestAction(ACT_KNOCKDOWN, f);
        return;
    }
    Declare(f, 14, BOX_AIR, 1, 0, SlotValues{}, 0);
}

void RunKnockdown(Fighter* f) {
    Stop(f);
    Declare(f, 15, BOX_STAND, 0, 0, SlotValues{}, 0);
    SetDefense(f, 1, 1, 1, 0, 0, 0);  // nothing hits a fighter on the ground
    // Stands up on elapsed 39, after 40 frames on the ground.
    if (Elapsed(f) == KNOCKDOWN_FRAMES - 1) {
        RequestAction(ACT_STAND, f);
    }
}

void ActionRun(BattleRecord* battle, Fighter* f) {
    switch (f->action.current) {
        case ACT_INTRO:
            RunTimed(f, INTRO_FRAMES, ACT_STAND, 1, 0);
            break;
        case ACT_STAND:
            RunStand(f, 0);
            break;
        case ACT_WALK_FORWARD:
            RunWalk(f, WALK_FORWARD_SPEED, 0);
            break;
        case ACT_WALK_BACK:
            RunWalk(f, -WALK_BACK_SPEED, GUARD_ALL);
            break;
        case ACT_JUMP_START_UP:
        case ACT_JUMP_START_FORWARD:
        case ACT_JUMP_START_BACK:
            Stop(f);
            Declare(f, 4, BOX_STAND, 0, 0, SlotValues{}, 0);
            // A squat of 4 frames hands over on elapsed 3.
            if (Elapsed(f) == JUMP_SQUAT_FRAMES - 1) {
                RequestActionB(ACT_JUMP_LAUNCH, f);  // keeps the jump's direction
            }
            break;
        case ACT_JUMP_LAUNCH:
            RunJumpLaunch(f);
            break;
        case ACT_LAND:
            RunTimed(f, LAND_FRAMES, ACT_STAND, 6, 0);
            break;
        case ACT_GUARD_STAND:
            Stop(f);
            // Guarding keeps the free window, so move, jump and A can still leave it.
            Declare(f, 12, BOX_STAND, 0, GUARD_ALL, FreeWindow(), 0);
            break;
        case ACT_GUARD_STAND_STUN:
            RunStun(f, GUARD_STUN_FRAMES, 10, GUARD_ALL, 12);
            break;
        case ACT_HIT_STUN:
            RunStun(f, HIT_STUN_FRAMES, 20, 0, 13);
            break;
        case ACT_LAUNCHED:
            RunLaunched(f);
            break;
        case ACT_KNOCKDOWN:
            RunKnockdown(f);
            break;
        case ACT_STAND_A:
            RunStandA(f);
            break;
        case ACT_WIN_POSE:
            Stop(f);
            Declare(f, 16, BOX_STAND, 0, 0, SlotValues{}, 0);
            break;
        default:
            // Any action this fighter never starts reaches FatalCheck(1).
            FatalCheck(1);
            break;
    }
}

void ProposeMove(BattleRecord* battle, Fighter* f, CommandProposal* proposal) {
    const int32_t current = f->action.current;
    const uint8_t* held = f->input.held;
    // Once roundEndClock is neither 0xFFFF nor at most 300, the round counts as decided, and the
    // only proposal left is the win pose for a fighter whose koState is -1.
    const bool decided = battle->roundEndClock != 0xFFFF && battle->roundEndClock > 300;
    int32_t next = 0;
    if (decided) {
        next = f->koState == -1 && current != ACT_WIN_POSE ? ACT_WIN_POSE : 0;
    } else if (held[KEY_BACK] && OpponentIsAttacking(f)) {
        next = current != ACT_GUARD_STAND ? ACT_GUARD_STAND : 0;
    } else if (held[KEY_FORWARD]) {
        next = current != ACT_WALK_FORWARD ? ACT_WALK_FORWARD : 0;
    } else if (held[KEY_BACK]) {
        next = current != ACT_WALK_BACK ? ACT_WALK_BACK : 0;
    } else if (current != ACT_STAND) {
        next = ACT_STAND;
    }
    // Every branch yields 0 when the fighter is already in its target action, so no proposal is
    // repeated.
    if (next != 0) {
        SetCommandProposal(proposal, next, 0, CMDF_TAKE);
    }
}

void CommandHook(BattleRecord* battle, Fighter* f, int32_t slot, CommandProposal* proposal) {
    switch (slot) {
        case CMD_MOVE:
            ProposeMove(battle, f, proposal);
            break;
        case CMD_JUMP:
            if (f->input.held[KEY_UP]) {
                // When both forward and back are held, forward wins.
                const int32_t jump = f->input.held[KEY_FORWARD] ? ACT_JUMP_START_FORWARD
                                     : f->input.held[KEY_BACK]  ? ACT_JUMP_START_BACK
                                                                : ACT_JUMP_START_UP;
                SetCommandProposal(proposal, jump, 0, CMDF_TAKE | CMDF_FACE_OPPONENT);
            }
            break;
        case CMD_A:
            // Uses pressed rather than held, so holding A does not keep restarting the attack.
            if (f->input.pressed[KEY_A]) {
                SetCommandProposal(proposal, ACT_STAND_A, 0, CMDF_TAKE | CMDF_FACE_OPPONENT);
            }
            break;
        default:
            // Valid slots other than these three propose nothing; only a slot outside
            // 0..CMD_FOLLOW_UP trips the check.
            FatalCheck(slot < 0 || slot > CMD_FOLLOW_UP);
            break;
    }
}

void EventHook(BattleRecord* battle, Fighter* f, int32_t event, uint8_t flag) {
    if (event >= EVT_GUARD_STAND && event <= EVT_GUARD_AIR) {
        SetAction(ACT_GUARD_STAND_STUN, f);
    } else if (event >= EVT_HIT_0 && event <= EVT_HIT_5) {
        // The variant records which hit or launch event arrived, counted from the first one in its
        // range.
        f->action.variant = event - EVT_HIT_0;
        SetAction(ACT_HIT_STUN, f);
    } else if (event >= EVT_LAUNCH_0 && event <= EVT_LAUNCH_16) {
        f->action.variant = event - EVT_LAUNCH_0;
        SetAction(ACT_LAUNCHED, f);
    } else {
        // An event in range but outside these groups, such as a grab, is ignored.
        FatalCheck(event < 0 || event > EVT_GRAB_51);
    }
}

void ActionStart(BattleRecord* battle, Fighter* f, ActionBlock* action) {
    switch (action->current) {
        case ACT_JUMP_START_UP:
            action->variant = 0;
            break;
        case ACT_JUMP_START_FORWARD:
            action->variant = 1;
            break;
        case ACT_JUMP_START_BACK:
            action->variant = 2;
            break;
        case ACT_INTRO:
        case ACT_STAND:
        case ACT_WALK_FORWARD:
        case ACT_WALK_BACK:
        case ACT_LAND:
        case ACT_GUARD_STAND:
        case ACT_KNOCKDOWN:
        case ACT_STAND_A:
        case ACT_WIN_POSE:
            break;
        default:
            FatalCheck(1);  // never started as request A
            break;
    }
}

void ActionValid(BattleRecord* battle, Fighter* f, ActionBlock* action) {
    // FatalCheck fires for any action other than ACT_JUMP_LAUNCH, the only action this fighter
    // requests through RequestActionB.
    FatalCheck(action->current != ACT_JUMP_LAUNCH);
}

void CpuRoutine(BattleRecord* battle, Fighter* f) {
    const int distance = std::abs(f->x - f->opponent->x);
    // Checks are made in order and only the first one that applies acts: guarding first, then
    // closing a gap over 1500, then random attacks, jumps and backing off.
    if (OpponentIsAttacking(f) && CpuChance(2)) {
        CpuHoldInput(f, 2);  // back: guard
    } else if (distance > 1500) {
        CpuHoldInput(f, 3);  // forward: close in
    } else if (CpuChance(4)) {
        CpuTapInput(f, KEY_A);
    } else if (CpuChance(30)) {
        CpuTapInput(f, KEY_UP);
    } else if (CpuChance(8)) {
        CpuHoldInput(f, 2);
    }
}

// The order of entries follows the fields of HookGroup; the two nullptr entries leave those hooks
// empty.
constexpr HookGroup HOOKS = {CommandHook, nullptr,   EventHook, ActionStart,
                             ActionValid, ActionRun, nullptr,   CpuRoutine};

}  // namespace

const HookGroup* Hooks() {
    return &HOOKS;
}

void Install(int32_t character) {
    // Every installed slot shares the same static table. The attack-set cache in ReachingAttackSet
    // stays valid across Install and Uninstall.
    SetTestHookGroup(character, &HOOKS);
}

void Uninstall(int32_t character) {
    SetTestHookGroup(character, nullptr);
}

}  // namespace testfighter
