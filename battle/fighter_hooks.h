// What each fighter's folder defines for the engine: its hooks, in one form for every fighter (the
// battle first, even where a fighter does not use it), and its generated art. The fighter's row in
// battle/roster.h names them; the shared hooks serve the fighters named beside them.
#pragma once

#include <cstdint>

// These types are only declared here: every hook takes them by pointer, so the header needs no
// full definitions.
struct ActionBlock;
struct BattleObject;
struct BattleRecord;
struct CommandProposal;
struct FighterArtSource;
struct Fighter;
struct FrameBoxes;
struct SpriteGeometry;

// ---- hook signatures ------------------------------------------------------------------------------
using CommandHookFn = void (*)(BattleRecord* battle, Fighter* fighter, int32_t slot,
                               CommandProposal* proposal);
using PostCommandHookFn = void (*)(BattleRecord* battle, Fighter* fighter);
using EventHookFn = void (*)(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
using ActionStartHookFn = void (*)(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
using ActionValidHookFn = void (*)(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
using ActionRunHookFn = void (*)(BattleRecord* battle, Fighter* fighter);
using ObjectScriptFn = void (*)(BattleRecord* battle, Fighter* owner, BattleObject* object);
using CpuRoutineFn = void (*)(BattleRecord* battle, Fighter* fighter);

// One fighter's hooks. postCommand and objectScript may be empty (no post-command check; objects
// left untouched by the run).
struct HookGroup {
    // Takes a command slot index and a CommandProposal to work on; every fighter declared here
    // provides one.
    CommandHookFn command = nullptr;
    // Only kub and zor declare one here, and each also serves two other fighters. The remaining
    // seven fighters (dov, nav, hox, gak, bex, fid, yol) leave this field empty.
    PostCommandHookFn postCommand = nullptr;
    // Takes an event number and a one-byte flag; every fighter declared here provides one.
    EventHookFn event = nullptr;
    // Takes the fighter's ActionBlock; every fighter declared here provides one.
    ActionStartHookFn actionStart = nullptr;
    // Shares actionStart's exact signature, so the compiler cannot tell the two apart and either
    // function compiles in the other's field. kub, dov, hox and zor declare none of their own and
    // take pim's, nav's, bex's and wep's.
    ActionValidHookFn actionValid = nullptr;
    // Takes only the battle and the fighter, as postCommand and cpuRoutine do, so these three
    // fields also accept one another's functions without a compile error.
    ActionRunHookFn actionRun = nullptr;
    // Takes the owning fighter and one object; jem is the only fighter declared here without one.
    ObjectScriptFn objectScript = nullptr;
    // Every fighter declared here provides one.
    CpuRoutineFn cpuRoutine = nullptr;
};

// A fighter's generated art as the engine reaches it (DEFINE_FIGHTER_ART,
// fighters/toolkit/fighter_art.h, makes it): box sets by frame-box id, sprite geometry by image
// number, and the range tables both were generated from.
struct FighterArtTables {
    // Indexed by frame-box id. The pointee is const, so the engine reads the generated arrays
    // through these pointers but cannot write them.
    const FrameBoxes* boxSets;
    // Indexed by image number.
    const SpriteGeometry* geometry;
    const FighterArtSource* source;
};

// kub (its post-command hook also serves jem and pim)
void KubCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// Along with zor, one of only two fighters here that declare a post-command hook.
void KubPostCommandHook(BattleRecord* battle, Fighter* fighter);
void KubEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void KubActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
// kub declares no action-valid hook, so pim's fills that field.
void KubActionRunHook(BattleRecord* battle, Fighter* fighter);
void KubObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void KubCpuRoutine(BattleRecord* battle, Fighter* fighter);
// Declared extern const here and defined once in one source file, so every file that includes this
// header shares the same read-only tables.
extern const FighterArtTables KubArtTables;

// dov
void DovCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// dov declares neither a post-command nor an action-valid hook; nav's action-valid hook fills the
// second.
void DovEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void DovActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void DovActionRunHook(BattleRecord* battle, Fighter* fighter);
void DovObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void DovCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables DovArtTables;

// jem
void JemCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// jem takes kub's post-command hook and declares no object script, the only fighter here without
// one.
void JemEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void JemActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void JemActionRunHook(BattleRecord* battle, Fighter* fighter);
void JemCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables JemArtTables;

// wox
void WoxCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// wox declares its own action-valid hook but takes zor's post-command hook.
void WoxEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void WoxActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void WoxActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void WoxActionRunHook(BattleRecord* battle, Fighter* fighter);
void WoxObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void WoxCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables WoxArtTables;

// nav (its action-B validity hook also serves dov)
void NavCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// nav's post-command field stays empty, since none of the shared hooks here names nav.
void NavEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void NavActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void NavActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void NavActionRunHook(BattleRecord* battle, Fighter* fighter);
void NavObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void NavCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables NavArtTables;

// pim (its action-B validity hook also serves kub)
void PimCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// pim declares its own action-valid hook, and its post-command hook is kub's.
void PimEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void PimActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void PimActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void PimActionRunHook(BattleRecord* battle, Fighter* fighter);
void PimObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void PimCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables PimArtTables;

// hox
void HoxCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// hox declares neither a post-command nor an action-valid hook; bex's action-valid hook serves it.
void HoxEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void HoxActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void HoxActionRunHook(BattleRecord* battle, Fighter* fighter);
void HoxObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void HoxCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables HoxArtTables;

// gak
void GakCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// gak declares every hook except a post-command one, and none of its hooks serves another fighter.
void GakEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void GakActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void GakActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void GakActionRunHook(BattleRecord* battle, Fighter* fighter);
void GakObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void GakCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables GakArtTables;

// zor (its post-command hook also serves wox and wep)
void ZorCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// zor declares no action-valid hook, so wep's fills that field.
void ZorPostCommandHook(BattleRecord* battle, Fighter* fighter);
void ZorEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void ZorActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void ZorActionRunHook(BattleRecord* battle, Fighter* fighter);
void ZorObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void ZorCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables ZorArtTables;

// bex (its action-B validity hook also serves hox)
void BexCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// bex lacks only a post-command hook of its own.
void BexEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void BexActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void BexActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void BexActionRunHook(BattleRecord* battle, Fighter* fighter);
void BexObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void BexCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables BexArtTables;

// fid
void FidCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// fid, like yol, declares every hook but a post-command one, and neither fighter shares a hook in
// or out.
void FidEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void FidActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void FidActionRunHook(BattleRecord* battle, Fighter* fighter);
void FidObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void FidCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables FidArtTables;

// yol
void YolCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
void YolEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void YolActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void YolActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void YolActionRunHook(BattleRecord* battle, Fighter* fighter);
void YolObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void YolCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables YolArtTables;

// wep (its action-B validity hook also serves zor)
void WepCommandHook(BattleRecord* battle, Fighter* fighter, int32_t slot, CommandProposal* proposal);
// wep takes zor's post-command hook, while zor in turn takes wep's action-valid hook.
void WepEventHook(BattleRecord* battle, Fighter* fighter, int32_t event, uint8_t flag);
void WepActionStartHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void WepActionValidHook(BattleRecord* battle, Fighter* fighter, ActionBlock* action);
void WepActionRunHook(BattleRecord* battle, Fighter* fighter);
void WepObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object);
void WepCpuRoutine(BattleRecord* battle, Fighter* fighter);
extern const FighterArtTables WepArtTables;
