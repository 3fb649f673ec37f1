// The entry dialog's goal display: one icon and number for each of the level's goals.

#include <string>

#include "engine/resources/sprite_loader.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/manager.h"
#include "game/menus/enter_game_dialog_layer.h"
#include "game/menus/entry_goal_rules.h"

namespace {

// The score goal's number with "get" before it and "points" after it.
void showScoreGoal(engine::Node* panel, int score) {
    // Without this node nothing is shown; without its number the node is shown but its two words
    // stay where the layout put them.
    auto* scoreNode = engine::findByPath<engine::Node>(panel, {"needScoreNode"});
    if (!scoreNode) return;
    scoreNode->setVisible(true);
    auto* number = engine::findByPath<engine::TextAtlas>(scoreNode, {"numText"});
    if (!number) return;
    number->setString(std::to_string(score));
    // The box is measured after the string is set, because its width depends on the digits: a
    // longer number pushes the two words further apart.
    const engine::Rect box = number->getBoundingBox();
    if (auto* get = engine::findByPath<engine::Node>(scoreNode, {"getSp"}))
        get->setPositionX(box.minX() - EnterGameDialogLayer::kScoreWordGap);
    if (auto* points = engine::findByPath<engine::Node>(scoreNode, {"pointsSp"}))
        points->setPositionX(box.maxX() + EnterGameDialogLayer::kScoreWordGap);
}

}  // namespace

// Returns the nodes shown, in goal order. A goal whose node is missing is skipped, so a position
// in the result need not equal the goal's index; without the panel the result is empty.
std::vector<engine::Node*> EnterGameDialogLayer::showTask(engine::Node* layoutRoot) {
    std::vector<engine::Node*> nodes;
    engine::Node* panel = engine::findByPath<engine::Node>(layoutRoot, {kPanelName});
    if (!panel) return nodes;
    const std::vector<TaskDetail> goals = Manager::getLevelDetail(level).tasks;
    const int count = static_cast<int>(goals.size());
    const float width = panel->getContentSize().width;
    // Slot names count from 1. At most three goals are shown, yet entryGoalX still gets the full
    // count, so four goals stand where the layout puts them.
    for (int i = 0; i < count && i < 3; ++i) {
        const TaskDetail& goal = goals[static_cast<std::size_t>(i)];
        const std::string slot = std::to_string(i + 1);
        auto* label = engine::findByPath<engine::TextAtlas>(panel, {"needLabel" + slot});
        auto* node = engine::findByPath<engine::Node>(panel, {"needNode" + slot});
        if (!node) continue;
        if (label) {
            label->setVisible(true);
            label->setString(std::to_string(goal.number));
        }
        node->setVisible(true);

        const EntryGoalIcon icon = entryGoalIcon(goal);
        if (auto* sprite = engine::findByPath<engine::Sprite>(node, {"needSp"})) {
            if (!icon.frame.empty()) engine::setSpriteFrameByName(sprite, icon.frame);
            if (!icon.layoutScale) sprite->setScale(icon.scale);
        }
        // The label was made visible above for every goal, so it has to be hidden again here.
        if (icon.isScore) {
            if (label) label->setVisible(false);
            showScoreGoal(panel, goal.number);
        }

        // In a panel 600 wide, two goals stand at x 198 and 402.
        node->setPositionX(entryGoalX(i, count, width, node->getPositionX()));
        if (label) label->setPositionX(entryGoalX(i, count, width, label->getPositionX()));
        nodes.push_back(node);
    }
    return nodes;
}
