/*
 * Turns a launched tech request into its tech on landing, unless the launch's class forbids it.
 */
#include "fighters/toolkit/launch_techs.h"

#include "fighters/toolkit/frame_script.h"

bool TechOnLanding(Fighter* fighter) {
    const int32_t current = fighter->action.current;
    const int32_t tech = current == ACT_LAUNCHED_TECH_A   ? ACT_TECH_A
                         : current == ACT_LAUNCHED_TECH_B ? ACT_TECH_B
                                                          : 0;
    // Any other current action maps to 0, and class 4 or more forbids the tech.
    if (tech == 0 || fighter->reactionFrames >= NO_TECH_CLASS) return false;
    SetNeutral(fighter, 1);
    DeclareStop(fighter);
    RequestAction(tech, fighter);
    return true;
}
