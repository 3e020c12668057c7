// The art of wep, from the table it shares with zor (fighters/zor_wep/zor_wep_art_table.h); wep's
// own objects run on to image 372.
#include "fighters/toolkit/fighter_art.h"
#include "fighters/zor_wep/zor_wep_art_table.h"

DEFINE_FIGHTER_ART(Wep, 13, ZOR_WEP_SPRITES, ZOR_WEP_BOX_SETS, nullptr, 0)
