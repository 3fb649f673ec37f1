// Whether a tutorial's chain can be drawn at all.

#include "game/board/board_rules.h"
#include "game/board/monster.h"

// Asks for the same minimum of three pieces as IsChainAccepted.
bool IsCoursePlayable(const std::vector<const Monster*>& course) {
    if (course.size() < 3) return false;
    for (std::size_t i = 0; i < course.size(); ++i) {
        if (!IsCanConnect(course[i]) || course[i]->getType() != course.front()->getType()) {
            return false;
        }
        // The first piece has no predecessor, so the neighbour test starts at the second.
        if (i > 0 && !IsBeside(course[i - 1]->getRowCol(), course[i]->getRowCol())) return false;
    }
    return true;
}
