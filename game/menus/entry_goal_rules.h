#pragma once
// What the level entry dialog shows for a level's goals, as plain rules: the icon of each goal
// and where a goal stands across the panel.

#include <string>

#include "game/core/task_detail.h"

// The picture of one goal. A counting goal keeps the scale its layout gives the icon.
struct EntryGoalIcon {
    std::string frame;  // "" for a goal whose monster type has no picture
    float scale = 1.0f;
    bool layoutScale = false;  // true: keep the layout's scale, ignore `scale`
    bool isScore = false;      // the score goal shows its number beside the star, not the label

    bool operator==(const EntryGoalIcon&) const = default;
};

inline constexpr const char* kEntryScoreGoalFrame = "function_layer_collect_score_star.png";
inline constexpr const char* kEntryFrozenGoalFrame = "monster_frozen.png";
inline constexpr const char* kEntryIceGoalFrame = "ice_cube_broken.png";
inline constexpr float kEntryScoreGoalScale = 1.5f;
inline constexpr float kEntryBoardGoalScale = 0.5f;

// Tested in this order: score, frozen, ice cube, then the monster of blockType.
EntryGoalIcon entryGoalIcon(const TaskDetail& goal);

// The x inside a panel `panelWidth` wide of goal `index` (0-based) of `count` goals: one goal in
// the middle, two at a third and two thirds, three where the layout puts them (`layoutX`).
float entryGoalX(int index, int count, float panelWidth, float layoutX);
