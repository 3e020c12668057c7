// The roster: one row per slot, and the one place a fighter is registered. Every per-slot table
// of the fighters is read from these rows: the archives' file codes and counts (assets), the
// box-set counts, art and common poses (battle), the hook dispatch, who may pick a fighter, the
// stand-in pictures' look and the tools' lists of fighters. A fighter's folder defines the hooks
// and art its row names; battle/fighter_hooks.h declares them.
#pragma once

#include <array>
#include <cstdint>

#include "app/roster_slots.h"
#include "battle/fighter_hooks.h"

// Who fights in a slot.
enum RosterPlayer : uint8_t {
    PLAYED_BY_NOBODY,    // no fighter: the slot shows another slot's data
    PLAYED_BY_PEOPLE,    // picked on the select screen (and played by the computer too)
    PLAYED_BY_COMPUTER,  // fights only under the computer's control: never picked, never in a replay
};

// The pictures and box sets of the engine's common poses, in which a thrower shows its victim.
constexpr int THROWN_POSE_COUNT = 13;
struct ThrownPoses {
    int32_t sprites[THROWN_POSE_COUNT];
    int32_t frameBoxes[THROWN_POSE_COUNT];
};

// ---- the stand-in pictures' look ------------------------------------------------------------------

struct Hsv {
    int16_t h;  // degrees
    uint8_t s;
    uint8_t v;
};

enum HeadGear : uint8_t {
    GEAR_BALD,
    GEAR_SPIKES,
    GEAR_LONG,
    GEAR_TAIL,
    GEAR_HELMET,
    GEAR_HAT,
    GEAR_HORNS,
    GEAR_HOOD,
    GEAR_MOHAWK,
    GEAR_BAND,
    GEAR_BUN,
    GEAR_CROWN,
};

enum Dress : uint8_t {
    DRESS_TROUSERS,
    DRESS_SKIRT,  // to the knees
    DRESS_ROBE,   // to the shins
    DRESS_CAPE,   // trousers and a cape behind
};

// What tells one fighter's stand-in figure from another at a glance. Sizes are in figure units
// (a sprite pixel).
struct FighterLook {
    Hsv main, trim, hair, skin, energy;
    uint8_t shoulder;  // half the chest's width
    uint8_t waist;     // half the hips' width
    uint8_t limb;      // an arm's half-thickness; legs are one unit thicker
    uint8_t height;    // percent of the tallest build
    uint8_t head;      // the head's radius
    HeadGear gear;
    Dress dress;
    bool sleeves = false;  // arms in the clothes' colour, not bare
};

// ---- the rows ------------------------------------------------------------------------------------

struct RosterEntry {
    const char* code = nullptr;  // the three-letter file code of its archives
    RosterPlayer player = PLAYED_BY_NOBODY;
    // A slot that shows another slot's data (kub's second slot) names that slot and nothing else:
    // it takes that slot's code, counts, archive, art, poses and look.
    int32_t dataOf = -1;
    int32_t imageCount = 0;     // SetSprite accepts sprite numbers below it; the last is the portrait
    int32_t voiceCount = 0;     // RequestVoice accepts voice numbers below it
    int32_t frameBoxCount = 0;  // every frame-box id the fighter or its objects declare is below it
    HookGroup hooks = {};       // empty for a slot no fighter plays
    const FighterArtTables* art = nullptr;
    int32_t posesOf = -1;  // a fighter that shows another's common poses names its slot
    ThrownPoses poses = {};
    FighterLook look = {};  // how the stand-in pictures draw it
};

// clang-format off
// Slot by slot, 0 to 13.
inline constexpr RosterEntry ROSTER_ROWS[ROSTER_SIZE] = {
    {.code = "kub", .player = PLAYED_BY_PEOPLE, .imageCount = 312, .voiceCount = 51, .frameBoxCount = 400,
     .hooks = {.command = KubCommandHook, .postCommand = KubPostCommandHook, .event = KubEventHook,
               .actionStart = KubActionStartHook, .actionValid = PimActionValidHook,
               .actionRun = KubActionRunHook, .objectScript = KubObjectScript, .cpuRoutine = KubCpuRoutine},
     .art = &KubArtTables,
     .poses = {.sprites = {87, 88, 89, 90, 91, 92, 102, 103, 93, 94, 95, 92, 97},
               .frameBoxes = {83, 84, 85, 86, 87, 88, 98, 99, 89, 90, 91, 92, 93}},
     .look = {.main = {0, 210, 215}, .trim = {45, 30, 245}, .hair = {25, 190, 60}, .skin = {28, 110, 235},
              .energy = {200, 160, 255}, .shoulder = 10, .waist = 7, .limb = 3, .height = 100, .head = 6,
              .gear = GEAR_SPIKES, .dress = DRESS_TROUSERS}},
    {.code = "dov", .player = PLAYED_BY_PEOPLE, .imageCount = 318, .voiceCount = 52, .frameBoxCount = 324,
     .hooks = {.command = DovCommandHook, .event = DovEventHook, .actionStart = DovActionStartHook,
               .actionValid = NavActionValidHook, .actionRun = DovActionRunHook,
               .objectScript = DovObjectScript, .cpuRoutine = DovCpuRoutine},
     .art = &DovArtTables,
     .poses = {.sprites = {86, 87, 88, 89, 90, 91, 100, 101, 92, 93, 94, 96, 97},
               .frameBoxes = {102, 103, 105, 106, 108, 109, 112, 113, 114, 115, 116, 118, 119}},
     .look = {.main = {220, 200, 180}, .trim = {45, 210, 225}, .hair = {0, 0, 0}, .skin = {22, 150, 165},
              .energy = {45, 200, 255}, .shoulder = 12, .waist = 11, .limb = 4, .height = 100, .head = 6,
              .gear = GEAR_BALD, .dress = DRESS_TROUSERS}},
    {.code = "jem", .player = PLAYED_BY_PEOPLE, .imageCount = 254, .voiceCount = 72, .frameBoxCount = 400,
     .hooks = {.command = JemCommandHook, .postCommand = KubPostCommandHook, .event = JemEventHook,
               .actionStart = JemActionStartHook, .actionValid = JemActionValidHook,
               .actionRun = JemActionRunHook, .cpuRoutine = JemCpuRoutine},
     .art = &JemArtTables,
     .poses = {.sprites = {62, 63, 67, 68, 69, 70, 82, 73, 71, 72, 73, 75, 75},
               .frameBoxes = {65, 66, 68, 69, 71, 72, 75, 78, 76, 77, 78, 80, 80}},
     .look = {.main = {120, 190, 190}, .trim = {0, 0, 245}, .hair = {50, 170, 250}, .skin = {25, 80, 250},
              .energy = {100, 150, 255}, .shoulder = 7, .waist = 5, .limb = 2, .height = 86, .head = 7,
              .gear = GEAR_LONG, .dress = DRESS_TROUSERS}},
    {.code = "wox", .player = PLAYED_BY_PEOPLE, .imageCount = 281, .voiceCount = 48, .frameBoxCount = 401,
     .hooks = {.command = WoxCommandHook, .postCommand = ZorPostCommandHook, .event = WoxEventHook,
               .actionStart = WoxActionStartHook, .actionValid = WoxActionValidHook,
               .actionRun = WoxActionRunHook, .objectScript = WoxObjectScript, .cpuRoutine = WoxCpuRoutine},
     .art = &WoxArtTables,
     .poses = {.sprites = {48, 49, 50, 51, 52, 53, 62, 63, 54, 55, 56, 58, 59},
               .frameBoxes = {66, 67, 69, 70, 72, 73, 83, 84, 75, 76, 77, 79, 80}},
     .look = {.main = {262, 170, 150}, .trim = {300, 110, 95}, .hair = {0, 0, 40}, .skin = {28, 50, 205},
              .energy = {280, 120, 255}, .shoulder = 8, .waist = 6, .limb = 2, .height = 100, .head = 6,
              .gear = GEAR_HOOD, .dress = DRESS_ROBE, .sleeves = true}},
    {.code = "nav", .player = PLAYED_BY_PEOPLE, .imageCount = 326, .voiceCount = 59, .frameBoxCount = 603,
     .hooks = {.command = NavCommandHook, .event = NavEventHook, .actionStart = NavActionStartHook,
               .actionValid = NavActionValidHook, .actionRun = NavActionRunHook,
               .objectScript = NavObjectScript, .cpuRoutine = NavCpuRoutine},
     .art = &NavArtTables,
     .poses = {.sprites = {90, 91, 94, 95, 98, 99, 121, 122, 102, 104, 105, 107, 109},
               .frameBoxes = {51, 52, 54, 55, 57, 58, 61, 62, 63, 65, 66, 68, 69}},
     .look = {.main = {30, 225, 240}, .trim = {215, 170, 95}, .hair = {120, 220, 210}, .skin = {20, 150, 195},
              .energy = {120, 180, 255}, .shoulder = 9, .waist = 7, .limb = 3, .height = 94, .head = 6,
              .gear = GEAR_MOHAWK, .dress = DRESS_TROUSERS}},
    {.code = "pim", .player = PLAYED_BY_PEOPLE, .imageCount = 342, .voiceCount = 56, .frameBoxCount = 480,
     .hooks = {.command = PimCommandHook, .postCommand = KubPostCommandHook, .event = PimEventHook,
               .actionStart = PimActionStartHook, .actionValid = PimActionValidHook,
               .actionRun = PimActionRunHook, .objectScript = PimObjectScript, .cpuRoutine = PimCpuRoutine},
     .art = &PimArtTables,
     .poses = {.sprites = {79, 80, 84, 85, 89, 90, 101, 102, 94, 95, 96, 97, 98},
               .frameBoxes = {85, 86, 90, 91, 95, 96, 100, 101, 102, 103, 104, 105, 106}},
     .look = {.main = {330, 150, 250}, .trim = {180, 150, 230}, .hair = {20, 200, 130}, .skin = {25, 80, 250},
              .energy = {330, 100, 255}, .shoulder = 6, .waist = 5, .limb = 2, .height = 84, .head = 7,
              .gear = GEAR_TAIL, .dress = DRESS_SKIRT}},
    {.code = "hox", .player = PLAYED_BY_PEOPLE, .imageCount = 145, .voiceCount = 63, .frameBoxCount = 343,
     .hooks = {.command = HoxCommandHook, .event = HoxEventHook, .actionStart = HoxActionStartHook,
               .actionValid = BexActionValidHook, .actionRun = HoxActionRunHook,
               .objectScript = HoxObjectScript, .cpuRoutine = HoxCpuRoutine},
     .art = &HoxArtTables,
     .poses = {.sprites = {44, 45, 46, 47, 48, 49, 57, 58, 50, 51, 52, 53, 54},
               .frameBoxes = {49, 50, 52, 53, 55, 56, 341, 342, 58, 59, 60, 61, 62}},
     .look = {.main = {210, 40, 160}, .trim = {0, 230, 200}, .hair = {0, 0, 0}, .skin = {25, 100, 215},
              .energy = {0, 200, 255}, .shoulder = 11, .waist = 8, .limb = 4, .height = 100, .head = 6,
              .gear = GEAR_HELMET, .dress = DRESS_TROUSERS, .sleeves = true}},
    {.code = "gak", .player = PLAYED_BY_PEOPLE, .imageCount = 298, .voiceCount = 59, .frameBoxCount = 371,
     .hooks = {.command = GakCommandHook, .event = GakEventHook, .actionStart = GakActionStartHook,
               .actionValid = GakActionValidHook, .actionRun = GakActionRunHook,
               .objectScript = GakObjectScript, .cpuRoutine = GakCpuRoutine},
     .art = &GakArtTables,
     .poses = {.sprites = {84, 85, 86, 87, 88, 89, 98, 99, 90, 91, 92, 94, 95},
               .frameBoxes = {95, 96, 98, 99, 101, 102, 104, 105, 106, 107, 108, 110, 111}},
     .look = {.main = {55, 220, 225}, .trim = {15, 220, 115}, .hair = {40, 30, 240}, .skin = {100, 110, 175},
              .energy = {60, 120, 255}, .shoulder = 12, .waist = 10, .limb = 4, .height = 92, .head = 7,
              .gear = GEAR_HORNS, .dress = DRESS_TROUSERS}},
    {.code = "zor", .player = PLAYED_BY_PEOPLE, .imageCount = 368, .voiceCount = 51, .frameBoxCount = 642,
     .hooks = {.command = ZorCommandHook, .postCommand = ZorPostCommandHook, .event = ZorEventHook,
               .actionStart = ZorActionStartHook, .actionValid = WepActionValidHook,
               .actionRun = ZorActionRunHook, .objectScript = ZorObjectScript, .cpuRoutine = ZorCpuRoutine},
     .art = &ZorArtTables,
     .poses = {.sprites = {91, 92, 93, 94, 95, 96, 106, 107, 97, 98, 99, 101, 103},
               .frameBoxes = {131, 132, 134, 135, 137, 138, 150, 151, 140, 141, 142, 144, 147}},
     .look = {.main = {180, 200, 160}, .trim = {35, 160, 115}, .hair = {0, 0, 35}, .skin = {25, 120, 225},
              .energy = {170, 140, 255}, .shoulder = 7, .waist = 6, .limb = 2, .height = 100, .head = 6,
              .gear = GEAR_HAT, .dress = DRESS_ROBE, .sleeves = true}},
    {.code = "bex", .player = PLAYED_BY_PEOPLE, .imageCount = 374, .voiceCount = 66, .frameBoxCount = 450,
     .hooks = {.command = BexCommandHook, .event = BexEventHook, .actionStart = BexActionStartHook,
               .actionValid = BexActionValidHook, .actionRun = BexActionRunHook,
               .objectScript = BexObjectScript, .cpuRoutine = BexCpuRoutine},
     .art = &BexArtTables,
     .poses = {.sprites = {121, 122, 124, 125, 126, 127, 139, 140, 128, 130, 132, 133, 136},
               .frameBoxes = {128, 129, 133, 134, 136, 137, 139, 140, 141, 143, 145, 146, 149}},
     .look = {.main = {195, 70, 250}, .trim = {235, 220, 170}, .hair = {0, 0, 30}, .skin = {25, 100, 240},
              .energy = {195, 170, 255}, .shoulder = 8, .waist = 6, .limb = 3, .height = 92, .head = 6,
              .gear = GEAR_BUN, .dress = DRESS_TROUSERS}},
    {.code = "fid", .player = PLAYED_BY_PEOPLE, .imageCount = 306, .voiceCount = 69, .frameBoxCount = 453,
     .hooks = {.command = FidCommandHook, .event = FidEventHook, .actionStart = FidActionStartHook,
               .actionValid = FidActionValidHook, .actionRun = FidActionRunHook,
               .objectScript = FidObjectScript, .cpuRoutine = FidCpuRoutine},
     .art = &FidArtTables,
     .poses = {.sprites = {57, 58, 59, 60, 61, 62, 71, 72, 63, 64, 65, 67, 68},
               .frameBoxes = {63, 64, 66, 67, 69, 70, 72, 73, 74, 75, 76, 78, 80}},
     .look = {.main = {25, 170, 120}, .trim = {355, 220, 210}, .hair = {30, 110, 70}, .skin = {25, 130, 195},
              .energy = {15, 200, 255}, .shoulder = 11, .waist = 9, .limb = 4, .height = 96, .head = 6,
              .gear = GEAR_BAND, .dress = DRESS_TROUSERS}},
    {.code = "yol", .player = PLAYED_BY_PEOPLE, .imageCount = 306, .voiceCount = 65, .frameBoxCount = 437,
     .hooks = {.command = YolCommandHook, .event = YolEventHook, .actionStart = YolActionStartHook,
               .actionValid = YolActionValidHook, .actionRun = YolActionRunHook,
               .objectScript = YolObjectScript, .cpuRoutine = YolCpuRoutine},
     .art = &YolArtTables,
     .poses = {.sprites = {56, 57, 58, 59, 60, 61, 71, 72, 62, 64, 65, 67, 68},
               .frameBoxes = {77, 78, 80, 81, 83, 84, 86, 87, 88, 90, 91, 93, 94}},
     .look = {.main = {300, 190, 200}, .trim = {50, 180, 235}, .hair = {0, 0, 245}, .skin = {25, 70, 245},
              .energy = {50, 140, 255}, .shoulder = 7, .waist = 5, .limb = 2, .height = 90, .head = 6,
              .gear = GEAR_LONG, .dress = DRESS_ROBE, .sleeves = true}},
    {.player = PLAYED_BY_NOBODY, .dataOf = ROSTER_KUB},
    {.code = "wep", .player = PLAYED_BY_COMPUTER, .imageCount = 374, .voiceCount = 13, .frameBoxCount = 642,
     .hooks = {.command = WepCommandHook, .postCommand = ZorPostCommandHook, .event = WepEventHook,
               .actionStart = WepActionStartHook, .actionValid = WepActionValidHook,
               .actionRun = WepActionRunHook, .objectScript = WepObjectScript, .cpuRoutine = WepCpuRoutine},
     .art = &WepArtTables,
     .posesOf = ROSTER_ZOR,
     .look = {.main = {0, 0, 45}, .trim = {45, 210, 235}, .hair = {0, 230, 200}, .skin = {260, 40, 185},
              .energy = {0, 220, 255}, .shoulder = 12, .waist = 8, .limb = 4, .height = 100, .head = 6,
              .gear = GEAR_CROWN, .dress = DRESS_CAPE, .sleeves = true}},
};
// clang-format on

namespace roster_rows {

constexpr std::array<RosterEntry, ROSTER_SIZE> Resolved() {
    std::array<RosterEntry, ROSTER_SIZE> roster{};
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) {
        const RosterEntry& row = ROSTER_ROWS[slot];
        roster[slot] = row.dataOf >= 0 ? ROSTER_ROWS[row.dataOf] : row;
        roster[slot].player = row.player;
        roster[slot].dataOf = row.dataOf;
        if (row.dataOf >= 0) roster[slot].hooks = {};
        if (row.posesOf >= 0) roster[slot].poses = ROSTER_ROWS[row.posesOf].poses;
    }
    return roster;
}

// Each row names its code and counts. Whether a pointer to a function or table defined elsewhere
// is null is no constant under the sanitizers, so the art and the hooks a fighter's row must name
// are checked by the roster's test (EveryRowNamesItsArtAndHooks).
constexpr bool EveryRowCounted(const std::array<RosterEntry, ROSTER_SIZE>& roster) {
    for (const RosterEntry& e : roster) {
        if (e.code == nullptr || e.imageCount <= 0 || e.voiceCount <= 0 || e.frameBoxCount <= 0) return false;
    }
    return true;
}

}  // namespace roster_rows

// The roster by slot, with each slot's borrowed data filled in.
inline constexpr std::array<RosterEntry, ROSTER_SIZE> ROSTER = roster_rows::Resolved();
static_assert(roster_rows::EveryRowCounted(ROSTER), "a roster row lacks its code or a count");

// One column of the roster, by slot.
template <typename T>
constexpr std::array<T, ROSTER_SIZE> RosterColumn(T RosterEntry::*field) {
    std::array<T, ROSTER_SIZE> column{};
    for (int slot = 0; slot < ROSTER_SIZE; ++slot) column[slot] = ROSTER[slot].*field;
    return column;
}

// The entry of roster slot 0 to 13, or nullptr for any other id.
const RosterEntry* RosterEntryFor(int32_t character);
// The image count of a roster slot (0 for an id outside the roster).
int32_t RosterImageCount(int32_t character);
int32_t RosterVoiceCount(int32_t character);
// The slot whose data a slot shows: the one its row borrows from (slot 12 shows slot 0's), else
// its own; `character` itself for an id outside the roster.
int32_t RosterDataSlot(int32_t character);
// The roster slot whose file code is `code` ("kub" is slot 0, never the data-only slot 12);
// -1 when no slot has it.
int32_t RosterSlotByCode(const char* code);

// True when the slot's row lets people play its fighter: slots 0 to 11, the select screen's grid.
// Slot 12 is slot 0's data and no fighter, and wep (13) fights only under the computer's control,
// so neither is ever picked nor in a replay.
bool FighterPickable(int32_t character);
