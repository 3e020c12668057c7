// Loading the battle's shared pictures and sounds and each fighter's own archives.
#include <cstdio>

#include "app/game_state.h"
#include "assets/archive.h"
#include "assets/asset_table.h"
#include "battle/battle_record.h"
#include "battle/engine.h"
#include "battle/roster.h"

namespace {
constexpr int32_t STAGE_COUNT = ROSTER_SIZE;  // one stage per roster slot
constexpr int32_t STAGE_OVERLAY_ENTRY = 14;
constexpr int ANNOUNCER_SET_COUNT = 12;
constexpr int ANNOUNCER_CUE_COUNT = 10;
constexpr int HUD_SOUND_CUE_BASE = 2;

void FillHandles(int32_t* handles, int count) {
    for (int i = 0; i < count; ++i) {
        handles[i] = -1;
    }
}
}  // namespace

void LoadHudImages(BattleRecord* battle) {
    LoadImageArchive(battle->hudImages, "dat\\prm.bin", "dat\\prm.dat", "dat\\prm.pal", HUD_IMAGE_COUNT, 0);
}

void LoadEffectImages(BattleRecord* battle) {
    LoadImageArchive(battle->effectImages, "dat\\eft.bin", "dat\\eft.dat", "dat\\eft.pal", EFFECT_IMAGE_COUNT,
                     0);
}

void LoadStageImages(BattleRecord* battle, int32_t stageId) {
    const bool validStage = stageId >= 0 && stageId < STAGE_COUNT;
    FatalCheckBecause(!validStage, "stage id %d is outside 0 to %d", stageId, STAGE_COUNT - 1);
    battle->stageImage =
        validStage ? LoadPackGraph("dat\\stg.bin", "dat\\stg.dat", "dat\\stg.pal", stageId, 0) : -1;
    battle->stageOverlayImage =
        LoadPackGraph("dat\\stg.bin", "dat\\stg.dat", "dat\\stg.pal", STAGE_OVERLAY_ENTRY, 0);
}

// The archive interleaves the twelve voice sets: cue c of set s is entry 2 + 12c + s.
void LoadAnnouncerSounds(BattleRecord* battle, uint8_t announcerSet) {
    battle->hudSounds[0] = LoadPackSoundMem("wav\\prm.bin", "wav\\prm.dat", 0);
    battle->hudSounds[1] = LoadPackSoundMem("wav\\prm.bin", "wav\\prm.dat", 1);
    const bool validSet = announcerSet < ANNOUNCER_SET_COUNT;
    FatalCheckBecause(!validSet, "announcer set %d is outside 0 to %d", announcerSet,
                      ANNOUNCER_SET_COUNT - 1);
    for (int cue = 0; cue < ANNOUNCER_CUE_COUNT; ++cue) {
        const int entry = HUD_SOUND_CUE_BASE + ANNOUNCER_SET_COUNT * cue + announcerSet;
        battle->hudSounds[HUD_SOUND_CUE_BASE + cue] =
            validSet ? LoadPackSoundMem("wav\\prm.bin", "wav\\prm.dat", entry) : -1;
    }
}

void LoadEffectSounds(BattleRecord* battle) {
    LoadSoundArchive(battle->effectSounds, "wav\\eft.bin", "wav\\eft.dat", EFFECT_SOUND_COUNT);
}

// The fighter's pictures come in its side's colour (the palette index); its voices by its
// character's voice count. The side is the fighter's place in the battle record, since the
// match set-up links Fighter.slot only after loading.
void LoadFighterAssets(BattleRecord* battle, Fighter* fighter) {
    FillHandles(fighter->images, FIGHTER_MAX_IMAGES);
    FillHandles(fighter->voices, FIGHTER_MAX_VOICES);
    const long side = fighter - battle->fighters;
    const PlayerSlot* player = side == 0 || side == 1 ? &g_game.players[side] : nullptr;
    const RosterEntry* entry = player != nullptr ? RosterEntryFor(player->character) : nullptr;
    // The handle tables hold FIGHTER_MAX_IMAGES and FIGHTER_MAX_VOICES entries.
    if (entry == nullptr || entry->imageCount <= 0 || entry->imageCount > FIGHTER_MAX_IMAGES ||
        entry->voiceCount > FIGHTER_MAX_VOICES) {
        FatalCheckBecause(1, "side %ld has no fighter archive for fighter id %d", side + 1,
                          player != nullptr ? player->character : -1);
        return;
    }
    // A colour beyond the six palettes (255 is "none") is refused and drawn in colour 0.
    uint8_t colour = player->colour;
    if (colour >= FIGHTER_PALETTE_COUNT) {
        FatalCheckBecause(1, "side %ld has colour %d, outside 0 to %d", side + 1, colour,
                          FIGHTER_PALETTE_COUNT - 1);
        colour = 0;
    }
    char bin[32];
    char dat[32];
    char pal[32];
    std::snprintf(bin, sizeof bin, "dat\\%s.bin", entry->code);
    std::snprintf(dat, sizeof dat, "dat\\%s.dat", entry->code);
    std::snprintf(pal, sizeof pal, "dat\\%s.pal", entry->code);
    LoadImageArchive(fighter->images, bin, dat, pal, entry->imageCount, colour);
    std::snprintf(bin, sizeof bin, "wav\\%s.bin", entry->code);
    std::snprintf(dat, sizeof dat, "wav\\%s.dat", entry->code);
    LoadSoundArchive(fighter->voices, bin, dat, entry->voiceCount);
}
