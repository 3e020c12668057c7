#include "fighters/fid/fid.h"

void FidCpuRoutine(BattleRecord* battle, Fighter* fighter) {}
