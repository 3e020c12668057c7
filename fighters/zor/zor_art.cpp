// The art of zor, from the table it shares with wep (fighters/shared/zor_wep_art_table.h).
#include "fighters/shared/fighter_art.h"
#include "fighters/shared/zor_wep_art_table.h"

DEFINE_FIGHTER_ART(Zor, 8, ZOR_WEP_SPRITES, ZOR_WEP_BOX_SETS, nullptr, 0)
