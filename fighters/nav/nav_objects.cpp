// Nav's object script: the item thrown, tossed, dropped and lying (objects 34-39) and the healing
// figure (40-42), each run by the file of the move that makes it.
#include "fighters/nav/nav.h"

void NavObjectScript(BattleRecord* battle, Fighter* owner, BattleObject* object) {
    switch (object->action) {
        case NAV_ITEM_THROWN_LIGHT:
        case NAV_ITEM_THROWN_HEAVY:
        case NAV_ITEM_THROWN_GAUGE:
        case NAV_ITEM_TOSSED:
            NavFlyingItem(owner, object);
            break;
        case NAV_ITEM_DROPPED:
            NavDroppedItem(owner, object);
            break;
        case NAV_ITEM_LYING:
            NavLyingItem(owner, object);
            break;
        case NAV_FIGURE_APPEARING:
            NavFigureAppearing(owner, object);
            break;
        case NAV_FIGURE_PRESENT:
            NavFigurePresent(owner, object);
            break;
        case NAV_FIGURE_FADING:
            NavFigureFading(owner, object);
            break;

        default:
            Unreachable();
            break;
    }
}
