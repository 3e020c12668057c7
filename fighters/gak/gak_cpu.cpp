#include "fighters/gak/gak.h"

void GakCpuRoutine(BattleRecord* battle, Fighter* fighter) {}
