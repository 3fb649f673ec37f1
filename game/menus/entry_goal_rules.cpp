/*
 * Chooses a goal's icon and scale from its flags or monster type, and works out its x from the
 * number of goals.
 */
#include "game/menus/entry_goal_rules.h"

#include "game/core/resource_names.h"

EntryGoalIcon entryGoalIcon(const TaskDetail& goal) {
    if (goal.isScore) return {kEntryScoreGoalFrame, kEntryScoreGoalScale, false, true};
    if (goal.isFrozen) return {kEntryFrozenGoalFrame, kEntryBoardGoalScale, false, false};
    if (goal.isIceCube) return {kEntryIceGoalFrame, kEntryBoardGoalScale, false, false};
    // A negative type turns into a huge unsigned value, so the one bound check below rejects it as
    // well and the frame stays empty.
    const auto type = static_cast<std::size_t>(goal.blockType);
    EntryGoalIcon icon;
    icon.layoutScale = true;
    if (type < blockImageNames.size()) icon.frame = blockImageNames[type];
    return icon;
}

float entryGoalX(int index, int count, float panelWidth, float layoutX) {
    if (count == 1) return panelWidth / 2;
    if (count == 2) return (index == 0 ? 0.33f : 0.67f) * panelWidth;
    return layoutX;
}
