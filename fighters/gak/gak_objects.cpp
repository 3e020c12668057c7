// Gak's object script (kinds 62-80): everything gak hits with beyond its normals. Launchers only
// animate and put down the spots that hit; the hitting objects put a flash on the opponent when
// they connect. Each object walks a script of runs per step in locals 0 (the tick) and 1 (the
// step); locals 2 and 3 are each kind's own counters and marks.
#include "fighters/gak/gak.h"
#include "fighters/toolkit/attack.h"

namespace {

// Kinds 62 to 80 are all dispatched by GakObjectScript. An object's kind is its action, so
// SetObjectAction changes which routine runs it next.
constexpr int32_t SHOT = 62;
constexpr int32_t SHOT_BURST = 63;
constexpr int32_t LIGHT_LAUNCHER = 64;
constexpr int32_t LIGHT_SPOT = 65;
constexpr int32_t HEAVY_LAUNCHER = 66;
// Kinds 67 to 70 are four heavy spots. HeavySpot picks its script by kind minus 67.
constexpr int32_t HEAVY_SPOT_FIRST = 67;
constexpr int32_t HEAVY_SPOT_LAST = 70;
constexpr int32_t GAUGE_LAUNCHER = 71;
constexpr int32_t GAUGE_SPOT = 72;
constexpr int32_t DELAYED_HIT = 73;
constexpr int32_t GAUGE_DELAYED_HIT = 74;
constexpr int32_t CLOSE_HIT = 75;
constexpr int32_t CLOSE_REPEATED_HIT = 76;
constexpr int32_t CLOSE_FIELD = 77;
constexpr int32_t SUPER_OBJECT = 78;
constexpr int32_t HIT_FLASH = 79;
constexpr int32_t SUPER_FLASH = 80;

// Written to attack.flags to make the declared attack live. Each routine sets it at the step
// changes where it should strike.
constexpr int32_t ARMED = HITS_ANY_GUARD;
// Passed to SpawnObject: CHILD_FLAGS for the spots a launcher puts down, FLASH_FLAGS for hit and
// super flashes.
constexpr uint32_t CHILD_FLAGS = 5;
constexpr uint32_t FLASH_FLAGS = 7;
// The starting glow strength, from which the spots fade. A light spot shows 128 - 8 × 15 = 8 on
// its last run, so the uint8_t cast never wraps.
constexpr uint8_t FULL_BLEND = 128;

constexpr Reactions USUAL = {{8, 6, 6, 2}, {10, 6, 6, 2}, {14, 6, 4, 2}};

// Every object of gak's hits at level 6 with hitstop kind 5.
constexpr Attack ObjectAttack(int32_t attackClass, uint8_t hits, uint16_t damage, int32_t spark, int32_t tint,
                              Reactions reactions) {
    return Attack{.attackClass = attackClass,
                  .hits = hits,
                  .damage = damage,
                  .level = 6,
                  .hitstop = 5,
                  .spark = spark,
                  .tint = tint,
                  .reactions = reactions};
}
// The shot is the only normal-class attack here. The spots and close hits are special-class, the
// gauge kinds gauge-class, and the super object super-class.
constexpr Attack SHOT_ATTACK = ObjectAttack(ATTACK_NORMAL, 1, 1000, 17, 4, USUAL);
constexpr Attack LIGHT_SPOT_ATTACK = ObjectAttack(ATTACK_SPECIAL, 1, 400, 17, 4, USUAL);
constexpr Attack HEAVY_SPOT_ATTACK = ObjectAttack(ATTACK_SPECIAL, 1, 500, 17, 4, USUAL);
constexpr Attack GAUGE_SPOT_ATTACK = ObjectAttack(ATTACK_GAUGE, 1, 1200, 17, 4, USUAL);
// Three hits, matching the three arming step changes of DELAYED at steps 2 to 4.
constexpr Attack DELAYED_ATTACK = ObjectAttack(ATTACK_SPECIAL, 3, 320, 19, 6, USUAL);
constexpr Attack GAUGE_DELAYED_ATTACK = ObjectAttack(ATTACK_GAUGE, 3, 1000, 19, 6, USUAL);
constexpr Attack CLOSE_ATTACK = ObjectAttack(ATTACK_SPECIAL, 1, 600, 14, 6, AllThree({14, 6, 4, 2}));
constexpr Attack CLOSE_REPEATED_ATTACK = ObjectAttack(ATTACK_SPECIAL, 1, 600, 14, 6, AllThree({14, 6, 4, 3}));
// Six hits for the field, which arms every 5 runs until 720 runs pass or its hits are spent.
constexpr Attack FIELD_ATTACK = ObjectAttack(ATTACK_GAUGE, 6, 200, 14, 6, AllThree({14, 6, 4, 3}));
constexpr Attack SUPER_ATTACK = ObjectAttack(ATTACK_SUPER, 1, 500, 20, 1, AllThree({22, 6, 4, 3}));
// Differs from SUPER_ATTACK only in its reaction set, and is declared on step 19 alone.
constexpr Attack SUPER_LAST_ATTACK = ObjectAttack(ATTACK_SUPER, 1, 500, 20, 1, AllThree({14, 6, 4, 4}));

// clang-format off
constexpr ScriptStep SHOT_STEPS[] = {{3, 253, 178}, {3, 254, 179}, {3, 255, 180}};
// The burst lasts 6 + 5 = 11 runs and is then released.
constexpr ScriptStep SHOT_BURST_STEPS[] = {{6, 289, 178}, {5, 290, 179}};
constexpr ScriptStep LIGHT_LAUNCHER_STEPS[] = {{5, 256, 262}, {5, 257, 263}, {5, 258, 264}, {5, 259, 265}};
constexpr ScriptStep HEAVY_LAUNCHER_STEPS[] = {{8, 256, 269}, {8, 257, 270}, {8, 263, 271}, {8, 264, 272}};
constexpr ScriptStep GAUGE_LAUNCHER_STEPS[] = {{5, 256, 269}, {5, 257, 270}, {5, 266, 271}, {5, 267, 272}};
// LightSpot does not advance this script; it moves the step itself every 3 runs.
constexpr ScriptStep LIGHT_SPOT_STEPS[] = {{3, 260, 266}, {3, 261, 267}, {3, 262, 268}};
// The four heavy spots differ in the length of their first step only.
constexpr ScriptStep HEAVY_SPOT_STEPS[4][4] = {
    {{1, 265, 273}, {3, 260, 274}, {3, 261, 275}, {255, 262, 276}},
    {{10, 265, 273}, {3, 260, 274}, {3, 261, 275}, {255, 262, 276}},
    {{5, 265, 273}, {3, 260, 274}, {3, 261, 275}, {255, 262, 276}},
    {{15, 265, 273}, {3, 260, 274}, {3, 261, 275}, {255, 262, 276}}};
// The last step is 255 runs long, but the spot goes after 32 runs in it.
constexpr ScriptStep GAUGE_SPOT_STEPS[] = {{5, 260, 281}, {5, 268, 282}, {255, 269, 283}};
// The 120-run first step is the wait; the sound comes when step 1 starts.
constexpr ScriptStep DELAYED_STEPS[] = {{120, 270, 291}, {3, 271, 291}, {3, 272, 292}, {3, 273, 293},
                                        {3, 274, 294},   {3, 275, 295}, {3, 276, 296}};
constexpr ScriptStep GAUGE_DELAYED_STEPS[] = {{120, 270, 312}, {3, 271, 312}, {3, 272, 313},
                                              {3, 273, 314},   {3, 274, 315}, {3, 272, 316},
                                              {3, 274, 317},   {3, 275, 318}, {3, 276, 319}};
constexpr ScriptStep CLOSE_STEPS[] = {{5, 277, 344}, {5, 278, 345}, {5, 279, 346}};
// The three CLOSE_STEPS repeated three times: 45 runs, arming at each step change.
constexpr ScriptStep CLOSE_REPEATED_STEPS[] = {{5, 277, 344}, {5, 278, 345}, {5, 279, 346},
                                               {5, 277, 344}, {5, 278, 345}, {5, 279, 346},
                                               {5, 277, 344}, {5, 278, 345}, {5, 279, 346}};
// 24 steps of 5 runs, 120 runs in all, lasting only as long as gak stays in ACT_SUPER.
constexpr ScriptStep SUPER_STEPS[] = {
    {5, 280, 362}, {5, 280, 362}, {5, 281, 363}, {5, 281, 363}, {5, 282, 364}, {5, 282, 364},
    {5, 283, 365}, {5, 284, 366}, {5, 285, 367}, {5, 286, 368}, {5, 284, 366}, {5, 285, 367},
    {5, 286, 368}, {5, 284, 366}, {5, 285, 367}, {5, 286, 368}, {5, 284, 366}, {5, 285, 367},
    {5, 286, 368}, {5, 284, 366}, {5, 285, 367}, {5, 286, 368}, {5, 287, 369}, {5, 288, 370}};
// Two 3-run steps, played FLASH_CYCLES times: 12 runs.
constexpr ScriptStep HIT_FLASH_STEPS[] = {{3, 291, 266}, {3, 292, 266}};
// Four 3-run steps, 12 runs, and then the flash is released.
constexpr ScriptStep SUPER_FLASH_STEPS[] = {{3, 293, 370}, {3, 294, 370}, {3, 295, 370}, {3, 296, 370}};
// clang-format on

constexpr FrameScript SHOT_SCRIPT = MakeScript(SHOT_STEPS);
constexpr FrameScript SHOT_BURST_SCRIPT = MakeScript(SHOT_BURST_STEPS);
constexpr FrameScript LIGHT_SPOT_SCRIPT = MakeScript(LIGHT_SPOT_STEPS);
// Indexed by kind minus 67. First-step lengths of 1, 10, 5 and 15 stagger the four spots of one
// launcher. The 255-run last step is never finished, because the spot goes 16 runs after leaving
// step 0.
constexpr FrameScript HEAVY_SPOT_SCRIPTS[4] = {
    MakeScript(HEAVY_SPOT_STEPS[0]), MakeScript(HEAVY_SPOT_STEPS[1]), MakeScript(HEAVY_SPOT_STEPS[2]),
    MakeScript(HEAVY_SPOT_STEPS[3])};
constexpr FrameScript GAUGE_SPOT_SCRIPT = MakeScript(GAUGE_SPOT_STEPS);
constexpr FrameScript CLOSE_SCRIPT = MakeScript(CLOSE_STEPS);
constexpr FrameScript CLOSE_REPEATED_SCRIPT = MakeScript(CLOSE_REPEATED_STEPS);
constexpr FrameScript SUPER_SCRIPT = MakeScript(SUPER_STEPS);
constexpr FrameScript HIT_FLASH_SCRIPT = MakeScript(HIT_FLASH_STEPS);
constexpr FrameScript SUPER_FLASH_SCRIPT = MakeScript(SUPER_FLASH_STEPS);

// A child's place: dx along the spawner's direction, dy below it.
struct Offset {
    // Scaled by the spawner's dir, so a negative dx lands behind it.
    int16_t dx;
    int16_t dy;
};

// A launcher: its script, the special it belongs to, and the spots it puts down.
struct Launcher {
    FrameScript script;
    // The action gak must still be in while the launcher is in step 0 or 1.
    int32_t special;
    struct Child {
        // The kind spawned when the launcher's script ends, placed at the Offset.
        int32_t kind;
        Offset at;
    } children[4];
};
// Four light spots in a fan. Facing -1 from x, the offset {600, -140} lands at x - 600, y - 140.
constexpr Launcher LIGHT = {MakeScript(LIGHT_LAUNCHER_STEPS),
                            ACT_SPECIAL1_LIGHT,
                            {{LIGHT_SPOT, {440, -480}},
                             {LIGHT_SPOT, {600, -140}},
                             {LIGHT_SPOT, {600, 140}},
                             {LIGHT_SPOT, {440, 500}}}};
// Each child is a different heavy kind from 67 to 70, so each uses its own first-step length.
constexpr Launcher HEAVY = {MakeScript(HEAVY_LAUNCHER_STEPS),
                            ACT_SPECIAL1_HEAVY,
                            {{67, {220, -880}}, {68, {560, -500}}, {69, {580, 400}}, {70, {280, 900}}}};
// Two of the gauge spots sit behind the launcher, at dx -620 and -640.
constexpr Launcher GAUGE = {MakeScript(GAUGE_LAUNCHER_STEPS),
                            ACT_SPECIAL1_GAUGE,
                            {{GAUGE_SPOT, {-620, -1420}},
                             {GAUGE_SPOT, {640, -760}},
                             {GAUGE_SPOT, {160, 380}},
                             {GAUGE_SPOT, {-640, 860}}}};

// The delayed triple hits: their script, attack, the steps whose start arms them.
struct DelayedHit {
    FrameScript script;
    const Attack* attack;
    // Compared with the step just entered after a step change.
    int32_t firstArmed;
    int32_t lastArmed;
};
constexpr DelayedHit DELAYED = {MakeScript(DELAYED_STEPS), &DELAYED_ATTACK, 2, 4};
// Arms on entering steps 2 to 6, five step changes out of its nine steps.
constexpr DelayedHit GAUGE_DELAYED = {MakeScript(GAUGE_DELAYED_STEPS), &GAUGE_DELAYED_ATTACK, 2, 6};

// Steps below 19 declare SUPER_ATTACK, and step 19 declares SUPER_LAST_ATTACK.
constexpr int32_t SUPER_LAST_HIT_STEP = 19;
constexpr int16_t SUPER_AHEAD = 500;
constexpr int16_t SUPER_FLASH_HEIGHT = 500;
constexpr int32_t FIELD_RUNS = 720;
constexpr int32_t FLASH_CYCLES = 2;
constexpr int16_t SHOT_SPEED = 100;
// The distance from x 8000 beyond which Shot releases itself, that is above 17000 or below -1000.
constexpr int32_t SHOT_RANGE = 9000;

// The meaning depends on the kind. Shot: 1 after its first pass. Light spot: flash done. Heavy and
// gauge spots: fade runs. Field: runs. Hit flash: cycles.
int32_t& Own(BattleObject* o) {  // locals 2: each kind's counter or mark
    return o->locals[2];
}
// Stays 0 until the object's hit flash has spawned. The light spot keeps this mark in locals 2
// instead.
int32_t& FlashDone(BattleObject* o) {
    return o->locals[3];
}

// A spawn of this object's own: the child takes its direction and image fighter.
BattleObject* SpawnChild(Fighter* owner, const BattleObject* o, int32_t kind, uint32_t flags, int32_t x,
                         int32_t y) {
    // x and y are narrowed to int16_t. The child takes the spawner's dir, not the owner's facing.
    return SpawnObject(owner, kind, 0, 0, flags, static_cast<int16_t>(x), static_cast<int16_t>(y), o->dir,
                       o->imageFighter);
}

// The flash of a connected hit, at the opponent's x and the object's height (less `above`); a
// flash the full pool refused is tried again on the next run.
bool SpawnFlash(Fighter* owner, const BattleObject* o, int32_t kind, int32_t above) {
    // Returns false when SpawnObject gives no object.
    return SpawnChild(owner, o, kind, FLASH_FLAGS, owner->opponent->x, o->y - above) != nullptr;
}

void FlashOnce(Fighter* owner, BattleObject* o, int32_t& done) {
    // done becomes 1 only when the flash spawned, so a refused spawn is tried again on later runs
    // while HitsSpent stays true.
    if (HitsSpent(o) && done == 0 && SpawnFlash(owner, o, HIT_FLASH, 0)) done = 1;
}

void Shot(BattleObject* o) {
    // Own is 0 only on the first pass, so looping back to step 0 neither declares the attack again
    // nor replays sound 25.
    if (Own(o) == 0 && StartsObjectStep(o, 0)) {
        DeclareObjectAttack(o, SHOT_ATTACK);
        PlayBattleSound(25);
    }
    // Moves 100 per run in its direction, including on the run it turns into a burst.
    o->x = static_cast<int16_t>(o->x + SHOT_SPEED * o->dir);
    // Each step change re-arms the attack. After the third step ObjectStep reads 3, so it wraps to
    // 0 and the shot loops.
    if (AdvanceObjectStep(o, SHOT_SCRIPT)) {
        o->attack.flags = ARMED;
        if (ObjectStep(o) == SHOT_SCRIPT.count) {
            ObjectStep(o) = 0;
            Own(o) = 1;
        }
    }
    ShowObjectStep(o, SHOT_SCRIPT, GLOWING);
    // A spent shot resets its script counters and Own, so the burst starts from step 0 on its next
    // run.
    if (HitsSpent(o)) {
        ObjectTick(o) = 0;
        ObjectStep(o) = 0;
        Own(o) = 0;
        SetObjectAction(o, SHOT_BURST);
    }
    const int32_t fromCentre = o->x - 8000;
    // This check also runs on the run the shot became a burst.
    if (fromCentre > SHOT_RANGE || fromCentre < -SHOT_RANGE) ReleaseObject(o);
}

void ShotBurst(BattleObject* o) {
    if (AdvanceObjectScript(o, SHOT_BURST_SCRIPT)) {
        ReleaseObject(o);
        return;
    }
    ShowObjectStep(o, SHOT_BURST_SCRIPT, GLOWING);
}

// A launcher vanishes with its special while in its first two steps; at its fifth step it puts
// its spots down and goes.
void RunLauncher(Fighter* owner, BattleObject* o, const Launcher& launcher) {
    // In step 0 or 1 with gak out of the launcher's special, the launcher is released with no
    // spots. From step 2 on it finishes even if the special has ended.
    if (ObjectStep(o) <= 1 && owner->action.current != launcher.special) {
        ReleaseObject(o);
        return;
    }
    ShowObjectStep(o, launcher.script, GLOWING);
    // Spots are put down only on the run the script finishes.
    if (!AdvanceObjectScript(o, launcher.script)) return;
    for (const Launcher::Child& child : launcher.children) {
        // dx flips with the launcher's dir; dy is added as it is.
        SpawnChild(owner, o, child.kind, CHILD_FLAGS, o->x + child.at.dx * o->dir, o->y + child.at.dy);
    }
    ReleaseObject(o);
}

void LightSpot(Fighter* owner, BattleObject* o) {
    // LightSpot counts ObjectTick by hand. Every third run arms it and moves the step up, stopping
    // at step 2, so it arms on runs 3, 6, 9, 12 and 15 and goes at 16.
    int32_t& tick = ObjectTick(o);
    if (tick == 0) DeclareObjectAttack(o, LIGHT_SPOT_ATTACK);
    // The glow fades 8 per run from 128.
    ShowObjectStep(o, LIGHT_SPOT_SCRIPT, GlowingAt(static_cast<uint8_t>(FULL_BLEND - 8 * tick)));
    FlashOnce(owner, o, Own(o));
    tick += 1;
    if (tick % 3 == 0) {
        o->attack.flags = ARMED;
        if (ObjectStep(o) < 2) ObjectStep(o) += 1;
    }
    if (tick == 16) ReleaseObject(o);
}

void HeavySpot(Fighter* owner, BattleObject* o) {
    // Kind 67 takes script 0, and so on up to kind 70.
    const FrameScript& script = HEAVY_SPOT_SCRIPTS[o->action - HEAVY_SPOT_FIRST];
    int32_t& fade = Own(o);
    if (StartsObjectStep(o, 0)) DeclareObjectAttack(o, HEAVY_SPOT_ATTACK);
    // Full glow during step 0, then 128 - 8 × fade.
    ShowObjectStep(o, script,
                   GlowingAt(static_cast<uint8_t>(ObjectStep(o) == 0 ? FULL_BLEND : FULL_BLEND - 8 * fade)));
    FlashOnce(owner, o, FlashDone(o));
    // fade counts the runs spent after step 0, and at 16 the spot goes.
    if (ObjectStep(o) > 0) fade += 1;
    // Arms only on entering step 2, so a heavy spot strikes at one point of its script.
    if (AdvanceObjectStep(o, script) && ObjectStep(o) == 2) o->attack.flags = ARMED;
    if (fade == 16) ReleaseObject(o);
}

void GaugeSpot(Fighter* owner, BattleObject* o) {
    int32_t& fade = Own(o);
    if (StartsObjectStep(o, 0)) DeclareObjectAttack(o, GAUGE_SPOT_ATTACK);
    // Fades 4 per run over 32 runs, from 128 down to 4.
    ShowObjectStep(o, GAUGE_SPOT_SCRIPT, GlowingAt(static_cast<uint8_t>(FULL_BLEND - 4 * fade)));
    FlashOnce(owner, o, FlashDone(o));
    if (ObjectStep(o) > 1) fade += 1;
    // Arms on entering steps 1 and 2. Step 2 lasts 255 runs, so no later change arms it again.
    if (AdvanceObjectStep(o, GAUGE_SPOT_SCRIPT)) o->attack.flags = ARMED;
    if (fade == 32) ReleaseObject(o);
}

// Shown at once where it was put, striking only after its 120-run wait; a thrower that moves
// away does not move it.
void Delayed(BattleObject* o, const DelayedHit& hit) {
    if (StartsObjectStep(o, 0)) DeclareObjectAttack(o, *hit.attack);
    // Sound 27 marks the end of the 120-run wait.
    if (StartsObjectStep(o, 1)) PlayBattleSound(27);
    ShowObjectStep(o, hit.script, GLOWING);
    if (!AdvanceObjectStep(o, hit.script)) return;
    if (ObjectStep(o) >= hit.firstArmed && ObjectStep(o) <= hit.lastArmed) o->attack.flags = ARMED;
    // Released on passing the last step.
    if (ObjectStep(o) == hit.script.count) ReleaseObject(o);
}

void Close(BattleObject* o, const FrameScript& script, const Attack& attack) {
    if (StartsObjectStep(o, 0)) DeclareObjectAttack(o, attack);
    ShowObjectStep(o, script, GLOWING);
    if (!AdvanceObjectStep(o, script)) return;
    // Every step change arms it. For CLOSE_HIT that is entering steps 1 and 2, before release at
    // 3.
    o->attack.flags = ARMED;
    if (ObjectStep(o) == script.count) ReleaseObject(o);
}

void CloseField(BattleObject* o) {
    // Own counts runs, so the attack is declared only on run 0 and not on each loop of the script.
    int32_t& runs = Own(o);
    if (runs == 0) DeclareObjectAttack(o, FIELD_ATTACK);
    ShowObjectStep(o, CLOSE_SCRIPT, GLOWING);
    runs += 1;
    if (AdvanceObjectStep(o, CLOSE_SCRIPT)) {
        o->attack.flags = ARMED;
        // Wraps to step 0 so the 15-run script loops; 720 runs is 48 loops.
        if (ObjectStep(o) == CLOSE_SCRIPT.count) ObjectStep(o) = 0;
    }
    if (runs == FIELD_RUNS || HitsSpent(o)) ReleaseObject(o);
}

// The super's object runs ahead of gak and goes with gak's super; each of its steps strikes
// once, and every connected step puts the super flash on the opponent.
void SuperObject(Fighter* owner, BattleObject* o) {
    // The object goes as soon as gak leaves ACT_SUPER.
    if (owner->action.current != ACT_SUPER) {
        ReleaseObject(o);
        return;
    }
    const int32_t step = ObjectStep(o);
    // The first run of each step declares its attack and arms it. Steps past 19 declare nothing
    // new but still arm.
    if (ObjectTick(o) == 0) {
        if (step < SUPER_LAST_HIT_STEP) DeclareObjectAttack(o, SUPER_ATTACK);
        if (step == SUPER_LAST_HIT_STEP) DeclareObjectAttack(o, SUPER_LAST_ATTACK);
        o->attack.flags = ARMED;
    }
    // Pinned 500 ahead of gak on each run rather than moving on its own.
    o->x = static_cast<int16_t>(owner->x + SUPER_AHEAD * o->dir);
    ShowObjectStep(o, SUPER_SCRIPT, GLOWING);
    // Checked only on a step's second run, so each connecting step tries one flash, 500 above the
    // object, with no retry.
    if (ObjectTick(o) == 1 && HitsSpent(o)) SpawnFlash(owner, o, SUPER_FLASH, SUPER_FLASH_HEIGHT);
    // Released once all 24 steps are done.
    if (AdvanceObjectScript(o, SUPER_SCRIPT)) ReleaseObject(o);
}

void HitFlash(BattleObject* o) {
    ShowObjectStep(o, HIT_FLASH_SCRIPT, GLOWING);
    if (!AdvanceObjectScript(o, HIT_FLASH_SCRIPT)) return;
    // Restarts the two-step script and counts a cycle; after FLASH_CYCLES (2) cycles the flash is
    // released.
    ObjectStep(o) = 0;
    Own(o) += 1;
    if (Own(o) == FLASH_CYCLES) ReleaseObject(o);
}

void SuperFlash(BattleObject* o) {
    ShowObjectStep(o, SUPER_FLASH_SCRIPT, GLOWING);
    if (AdvanceObjectScript(o, SUPER_FLASH_SCRIPT)) ReleaseObject(o);
}

}  // namespace

void GakObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    // The kind is the object's action, as set at spawn or by SetObjectAction.
    const int32_t kind = object->action;
    switch (kind) {
        case SHOT:
            Shot(object);
            break;
        case SHOT_BURST:
            ShotBurst(object);
            break;
        case LIGHT_LAUNCHER:
            RunLauncher(owner, object, LIGHT);
            break;
        case LIGHT_SPOT:
            LightSpot(owner, object);
            break;
        case HEAVY_LAUNCHER:
            RunLauncher(owner, object, HEAVY);
            break;
        case GAUGE_LAUNCHER:
            RunLauncher(owner, object, GAUGE);
            break;
        case GAUGE_SPOT:
            GaugeSpot(owner, object);
            break;
        case DELAYED_HIT:
            Delayed(object, DELAYED);
            break;
        case GAUGE_DELAYED_HIT:
            Delayed(object, GAUGE_DELAYED);
            break;
        case CLOSE_HIT:
            Close(object, CLOSE_SCRIPT, CLOSE_ATTACK);
            break;
        case CLOSE_REPEATED_HIT:
            Close(object, CLOSE_REPEATED_SCRIPT, CLOSE_REPEATED_ATTACK);
            break;
        case CLOSE_FIELD:
            CloseField(object);
            break;
        case SUPER_OBJECT:
            SuperObject(owner, object);
            break;
        case HIT_FLASH:
            HitFlash(object);
            break;
        case SUPER_FLASH:
            SuperFlash(object);
            break;
        default:
            // Kinds 67 to 70 share HeavySpot; any other kind is an internal error.
            if (kind >= HEAVY_SPOT_FIRST && kind <= HEAVY_SPOT_LAST) {
                HeavySpot(owner, object);
            } else {
                Unreachable();
            }
            break;
    }
}
