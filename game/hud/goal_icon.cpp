/*
 * Turns a goal into a picture name and scale, puts them on an existing icon, and builds the number
 * label. goalIconPicture only decides; showGoalIcon applies the result and treats an empty name
 * like a missing frame.
 */
#include "game/hud/goal_icon.h"

#include <cstddef>

#include "engine/resources/sprite_loader.h"
#include "engine/scene/label_atlas.h"
#include "engine/scene/sprite.h"
#include "game/core/resource_names.h"

namespace {

constexpr const char* kScoreStarFrame = "function_layer_collect_score_star.png";
constexpr float kScoreStarScale = 1.5f;
constexpr const char* kIceCubeFrame = "ice_cube_broken.png";
constexpr const char* kFrozenFrame = "monster_frozen.png";
constexpr float kPutIconScale = 0.5f;

constexpr const char* kDigitAtlas = "atlas_type_1.png";
constexpr int kDigitWidth = 19;
constexpr int kDigitHeight = 23;
// In ASCII '0' comes two places after '.', so the digits start at the atlas's third cell.
constexpr char kFirstDigitChar = '.';

}  // namespace

GoalIconPicture goalIconPicture(const TaskDetail& goal) {
    if (goal.isScore) return {kScoreStarFrame, kScoreStarScale};
    if (goal.isIceCube) return {kIceCubeFrame, kPutIconScale};
    if (goal.isFrozen) return {kFrozenFrame, kPutIconScale};
    // As an unsigned value, a negative type would become huge, so the one upper-bound test covers
    // both ends of the table.
    const auto type = static_cast<std::size_t>(goal.blockType);
    if (type >= blockImageNames.size()) return {};
    return {blockImageNames[type], 0.0f};
}

bool showGoalIcon(engine::Sprite* icon, const TaskDetail& goal) {
    if (!icon) return false;
    const GoalIconPicture picture = goalIconPicture(goal);
    // The frame is set before the scale, so a failure leaves the icon's scale as it was.
    if (picture.frame.empty() || !engine::setSpriteFrameByName(icon, picture.frame)) return false;
    if (picture.scale > 0) icon->setScale(picture.scale);
    return true;
}

engine::LabelAtlas* createGoalNumberLabel(int number) {
    engine::LabelAtlas* label = engine::LabelAtlas::create(
        std::to_string(number), kDigitAtlas, kDigitWidth, kDigitHeight, kFirstDigitChar);
    if (label) label->setAnchorPoint({0.0f, 0.5f});
    return label;
}
