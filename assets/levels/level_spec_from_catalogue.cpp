/*
 * Fills a LevelSpec from a catalogue record, with one goal for each task, in the order of the
 * tasks.
 */
#include "level_spec_from_catalogue.h"

#include "game/levels/lt_reservoir.h"

namespace levelmaps {

LevelSpec levelSpecOf(int level) {
    const LevelDetail detail = LTReservoir::getInstance()->getLevelDetail(level);
    LevelSpec spec;
    spec.level = detail.levelNumber;
    spec.colours = detail.monsterTypeNumber;
    spec.randomFill = detail.isRandomFill;
    for (const TaskDetail& task : detail.tasks) {
        Goal goal;
        goal.number = task.number;
        // The first match wins: ice cube, frozen, score, then neutral. What is left counts as a
        // colour goal.
        if (task.isIceCube) {
            goal.kind = GoalKind::iceCube;
        } else if (task.isFrozen) {
            goal.kind = GoalKind::frozen;
        } else if (task.isScore) {
            goal.kind = GoalKind::score;
        } else if (task.blockType == QXBlockType::neutral) {
            goal.kind = GoalKind::neutral;
        } else {
            goal.kind = GoalKind::colour;
            // The number of the block type serves as the colour index, so reordering that enum
            // would change the goals' colours.
            goal.colour = static_cast<int>(task.blockType);
        }
        spec.goals.push_back(goal);
    }
    return spec;
}

}  // namespace levelmaps
