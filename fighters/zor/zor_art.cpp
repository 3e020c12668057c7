// The art of zor, from the table it shares with wep (fighters/zor_wep/zor_wep_art_table.h).
#include "fighters/toolkit/fighter_art.h"
#include "fighters/zor_wep/zor_wep_art_table.h"

DEFINE_FIGHTER_ART(Zor, 8, ZOR_WEP_SPRITES, ZOR_WEP_BOX_SETS, nullptr, 0)
