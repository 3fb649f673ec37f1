/*
 * Copies a catalogue record into the plain LevelBrief that designMap works from, turning the flags
 * of each task into a single goal kind.
 */
#include "level_brief_from_catalogue.h"

#include "game/levels/lt_reservoir.h"

namespace levelmaps {

LevelBrief levelBriefOf(int level) {
    const LevelDetail detail = LTReservoir::getInstance()->getLevelDetail(level);
    LevelBrief brief;
    brief.level = detail.levelNumber;
    brief.colours = detail.monsterTypeNumber;
    brief.randomFill = detail.isRandomFill;
    for (const TaskDetail& task : detail.tasks) {
        Goal goal;
        goal.number = task.number;
        // The flags are asked before the block type, so a flagged task keeps its flag's kind
        // whatever its blockType says.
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
            // Relies on the enum's colours having the values 0 to 5; for the other kinds colour
            // stays -1.
            goal.colour = static_cast<int>(task.blockType);
        }
        brief.goals.push_back(goal);
    }
    return brief;
}

}  // namespace levelmaps
