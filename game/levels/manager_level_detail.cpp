// The game-state service hands out level definitions from the catalogue. This forwarding lives
// with the catalogue, so that the service's own library needs only the record's header.

#include "game/core/manager.h"
#include "game/levels/lt_reservoir.h"

LevelDetail Manager::getLevelDetail(int level) {
    return LTReservoir::getInstance()->getLevelDetail(level);
}
