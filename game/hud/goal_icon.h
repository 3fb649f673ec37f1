#pragma once
// How the in-level dialogs picture one goal: the frame and scale of its icon, and the number
// label that stands beside a score goal's star.

#include <string>

#include "game/core/task_detail.h"

namespace engine {
class LabelAtlas;
class Sprite;
}  // namespace engine

// The icon's frame and scale; a scale of 0 keeps the scale the layout gives the icon.
struct GoalIconPicture {
    std::string frame;
    float scale = 0.0f;
};

// Score goals show the score star, ice-cube goals a broken cube, frozen goals the frost, and
// collection goals the block picture of their type ("" for a type without one).
GoalIconPicture goalIconPicture(const TaskDetail& goal);

// Shows the goal's picture on the icon; false when the frame is missing (logged by the loader).
bool showGoalIcon(engine::Sprite* icon, const TaskDetail& goal);

// A number in the dialogs' digit atlas, anchored at its left middle.
engine::LabelAtlas* createGoalNumberLabel(int number);
