#pragma once
// One goal of a level: collect monsters of a type, break ice cubes, free frozen monsters or
// reach a score. At most one flag is set; a goal without a flag counts monsters of blockType.

#include "game/core/qx_types.h"

struct TaskDetail {
    QXBlockType blockType = QXBlockType::none;  // none for the flagged goals
    bool isIceCube = false;
    bool isFrozen = false;
    bool isScore = false;
    int number = 0;  // how many to collect, or the score to reach

    bool operator==(const TaskDetail&) const = default;
};
