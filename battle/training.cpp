// Training mode: refills, the training dummy's rules and the input history.
#include "battle/training.h"

#include "battle/engine.h"
#include "battle/fighter_api.h"

namespace {

// One largest value per training row, indexed by the TRAIN_ row constants; TrainingRowMax reads it
// with a bounds check, and Refill rejects life or gauge levels above their entries.
constexpr int TRAINING_ROW_MAX[TRAINING_VALUE_COUNT] = {10, 9, 1, 4, 2, 1, 3, 1, 1};
// Life and gauge per level: a level of 7 refills to 7000.
constexpr uint16_t REFILL_UNIT = 1000;

// Refills happen on the frame after a fighter declared itself neutral, or while both stand.
bool RefillDue(const BattleRecord* battle) {
    const Fighter* f = battle->fighters;
    return f[0].neutral == 1 || f[1].neutral == 1 ||
           (f[0].action.current == ACT_STAND && f[1].action.current == ACT_STAND);
}

// Applies the same levels to both fighters; a level of 0 leaves that value as it is, so life and
// gauge refills switch off separately.
void Refill(BattleRecord* battle, uint8_t lifeLevel, uint8_t gaugeLevel) {
    // A level past the menu's limits would break the life and gauge caps.
    const bool bad = lifeLevel > TRAINING_ROW_MAX[TRAIN_LIFE] || gaugeLevel > TRAINING_ROW_MAX[TRAIN_GAUGE];
    // A bad level is reported here and also returns early below, so it never writes a value.
    FatalCheck(bad);
    if (bad || !RefillDue(battle)) {
        return;
    }
    for (Fighter& fighter : battle->fighters) {
        if (lifeLevel > 0) {
            fighter.life = static_cast<uint16_t>(REFILL_UNIT * lifeLevel);
            // Resetting the combo's starting life along with the life clears the damage
            // DrawDamageDisplay shows, since that draws only while life is below comboStartLife.
            fighter.comboStartLife = fighter.life;
            fighter.lifeBar = fighter.life;
        }
        if (gaugeLevel > 0) {
            fighter.superGauge = static_cast<uint16_t>(REFILL_UNIT * gaugeLevel);
        }
    }
}

// The held direction code of the raw direction keys.
uint8_t HeldDirection(const uint8_t* held) {
    // Up is tested first and right before left: up and down together give 1, left and right
    // together give 3, or 4 with down.
    if (held[KEY_UP]) {
        return held[KEY_LEFT] ? 8 : (held[KEY_RIGHT] ? 2 : 1);
    }
    if (held[KEY_RIGHT]) {
        return held[KEY_DOWN] ? 4 : 3;
    }
    if (held[KEY_DOWN]) {
        return held[KEY_LEFT] ? 6 : 5;
    }
    return held[KEY_LEFT] ? 7 : 0;
}

// The code of a direction pressed this frame, combined with the directions held beside it.
uint8_t PressedDirection(const uint8_t* held, const uint8_t* pressed) {
    // The pressed key picks the direction and the held keys beside it turn it diagonal: right
    // pressed while up is held gives 2.
    if (pressed[KEY_UP]) {
        return held[KEY_LEFT] ? 8 : (held[KEY_RIGHT] ? 2 : 1);
    }
    if (pressed[KEY_RIGHT]) {
        return held[KEY_UP] ? 2 : (held[KEY_DOWN] ? 4 : 3);
    }
    if (pressed[KEY_DOWN]) {
        return held[KEY_LEFT] ? 6 : (held[KEY_RIGHT] ? 4 : 5);
    }
    if (pressed[KEY_LEFT]) {
        return held[KEY_UP] ? 8 : (held[KEY_DOWN] ? 6 : 7);
    }
    return 0;
}

}  // namespace

int TrainingRowMax(int row) {
    return row >= 0 && row < TRAINING_VALUE_COUNT ? TRAINING_ROW_MAX[row] : 0;
}

bool TrainingRowIsSwitch(int row) {
    return row == TRAIN_CPU || row == TRAIN_AUTO_GUARD || row == TRAIN_DAMAGE || row == TRAIN_INPUT;
}

bool PauseRowOpen(const GameState* game, const BattleRecord* battle, int row) {
    // The exits are tested before the range check, so they stay open in every mode whatever their
    // index.
    if (row == TRAIN_TO_SELECT || row == TRAIN_TO_TITLE) {
        return true;
    }
    if (row < 0 || row >= TRAINING_VALUE_COUNT) {
        return false;
    }
    if (game->gameMode == MODE_TRAINING) {
        // With the CPU switch on, every row from TRAIN_RECOVERY through TRAIN_STANCE is locked, so
        // those rows must stay numbered together.
        return !(battle->training[TRAIN_CPU] == 1 && row >= TRAIN_RECOVERY && row <= TRAIN_STANCE);
    }
    return game->gameMode == MODE_REPLAY && game->replayRecordSlot != REPLAY_SLOT_NONE &&
           (row == TRAIN_LIFE || row == TRAIN_GAUGE);
}

void TrainingRefill(GameState* game, BattleRecord* battle) {
    if (game->gameMode == MODE_TRAINING) {
        Refill(battle, battle->training[TRAIN_LIFE], battle->training[TRAIN_GAUGE]);
    }
}

void ReplayRefill(GameState* game, BattleRecord* battle) {
    if (game->gameMode == MODE_REPLAY) {
        Refill(battle, game->replay.lifeLevel, game->replay.gaugeLevel);
    }
}

void RunTrainingDummy(BattleRecord* battle, Fighter* fighter) {
    const uint8_t* training = battle->training;
    // CpuHoldInput and CpuTapInput read key 2 as back and key 3 as forward.
    constexpr int32_t BACK = KEY_LEFT;
    constexpr int32_t FORWARD = KEY_RIGHT;
    // Indexed by the recovery setting: settings 1, 2 and 4 hold up, forward and back before D is
    // tapped, and setting 3 taps D alone.
    constexpr int32_t RECOVERY_KEYS[] = {-1, KEY_UP, FORWARD, -1, BACK};
    constexpr int32_t COMMAND_TECH_A = 20;
    constexpr int32_t COMMAND_TECH_B = 19;

    const int32_t current = fighter->action.current;
    if (current >= ACT_LAUNCHED && current <= ACT_LAUNCHED_RECOVER_NEUTRAL) {
        const uint8_t recovery = training[TRAIN_RECOVERY];
        const uint8_t reversal = training[TRAIN_REVERSAL];
        // Recovery acts only on frames where reactionFrames is 2; on the other launched frames the
        // reversal setting is used instead. Recovery settings above 4 tap D with no direction.
        if (recovery > 0 && fighter->reactionFrames == 2) {
            const int32_t key = recovery <= 4 ? RECOVERY_KEYS[recovery] : -1;
            if (key >= 0) {
                CpuHoldInput(fighter, key);
            }
            CpuTapInput(fighter, KEY_D);
        } else if (reversal > 0) {
            if (reversal == 1) {
                CpuForceCommand(fighter, COMMAND_TECH_A);
            } else if (reversal == 2) {
                CpuForceCommand(fighter, COMMAND_TECH_B);
            }
            CpuTapInput(fighter, KEY_D);
        }
        // Launched states end the routine here, so auto guard and stance never act in them.
        return;
    }
    if (training[TRAIN_RECOVERY] > 0 && training[TRAIN_REVERSAL] > 0 && current == ACT_THROWN) {
        CpuHoldInput(fighter, FORWARD);
        CpuTapInput(fighter, KEY_C);
        return;
    }
    if (training[TRAIN_AUTO_GUARD] == 1 && OpponentIsAttacking(fighter)) {
        // The crouch is added only with stance 0 against a grounded opponent; back is held in
        // every guard.
        if (training[TRAIN_STANCE] == 0 && fighter->opponent->airborne == 0) {
            CpuHoldInput(fighter, KEY_DOWN);
        }
        CpuHoldInput(fighter, BACK);
    }
    // Runs after the guard, so stance 2 adds down to a standing guard and stance 3 holds up even
    // while guarding.
    if (training[TRAIN_STANCE] == 2) {
        CpuHoldInput(fighter, KEY_DOWN);
    } else if (training[TRAIN_STANCE] == 3) {
        CpuHoldInput(fighter, KEY_UP);
    }
}

void RecordInputHistory(GameState* game, BattleRecord* battle) {
    if (game->gameMode != MODE_TRAINING) {
        return;
    }
    const InputState& input = battle->fighters[0].input;
    const uint8_t held = HeldDirection(input.held);
    const uint8_t pressed = PressedDirection(input.held, input.pressed);
    uint8_t buttons = 0;
    // Buttons from KEY_A on map to bits 0 to 7 of the entry; DrawInputHistory draws only bits 0 to
    // 3.
    for (int i = 0; i < 8; ++i) {
        if (input.pressed[KEY_A + i]) {
            buttons = static_cast<uint8_t>(buttons | 1u << i);
        }
    }
    // A direction that keeps the same code from frame to frame is recorded once; an A press while
    // it stays held adds an entry with direction 0 and bit 0; a fresh press of the direction
    // recorded last comes through the pressed code.
    if ((held == battle->historyLastDir || held == 0) && pressed == 0 && buttons == 0) {
        return;
    }
    // Entry 0 is the oldest and drops out; the newest goes in the last slot.
    for (int i = 0; i + 1 < INPUT_HISTORY_LENGTH; ++i) {
        battle->historyDirs[i] = battle->historyDirs[i + 1];
        battle->historyButtons[i] = battle->historyButtons[i + 1];
    }
    uint8_t dir = 0;
    // When held is 0 here, a button came with no direction held: the entry's direction is 0 and
    // historyLastDir goes back to 0.
    if (held != battle->historyLastDir) {
        dir = held;
        battle->historyLastDir = held;
    } else if (pressed != 0) {
        dir = pressed;
        battle->historyLastDir = pressed;
    }
    battle->historyDirs[INPUT_HISTORY_LENGTH - 1] = dir;
    battle->historyButtons[INPUT_HISTORY_LENGTH - 1] = buttons;
}
