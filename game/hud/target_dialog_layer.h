#pragma once
// The goals intro that opens every level: a panel drops into the middle of the window, the title
// and one icon per goal slide in from the left, then the icons fly one after another to their
// goals on the heads-up display, each revealing the display's own icon as it lands; the panel
// leaves downward, the dialog reports that it has finished and removes itself.
//
//     TargetDialogLayer* intro = TargetDialogLayer::create(level.tasks);
//     intro->goalPositionCallback = [display](QXBlockType type, bool ice, bool frozen,
//                                             bool score) {
//         return display->isNeedGoods(type, ice, frozen, score);   // a world position
//     };
//     intro->goalArrivedCallback = [display](int goal) { display->showNeedGoods(goal); };
//     intro->finishedCallback = [board] { board->startPlay(); };
//     board->addChild(intro, kLevelDialogZOrder);
//
// The content is built 0.05 s after the dialog enters the stage. Timeline from that build, with
// n goals: the panel is centred at 0.5 s, the title and icons rest at 1.5 s, icon i flies at
// 2.0 + 0.3 i s and lands at 2.5 + 0.3 i s, the panel leaves at 2.5 + 0.3 n s and the dialog
// finishes at 3.0 + 0.3 n s. A tap on the shade before the first flight skips the waiting: the
// icons fly at once, 0.3 s apart. goalArrivedCallback runs once per goal and finishedCallback
// once in all, skipped or not; an unset callback is skipped.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/scene.h"
#include "game/core/qx_types.h"
#include "game/core/task_detail.h"

namespace engine {
class ColorLayer;
class FiniteTimeAction;
class Node;
class Sprite;
}  // namespace engine

class TargetDialogLayer : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "targetDialog.csb";
    static constexpr float kBuildDelaySeconds = 0.05f;
    static constexpr std::uint8_t kShadeOpacity = 100;
    static constexpr float kShadeSeconds = 0.5f;
    static constexpr float kSlideInSeconds = 0.5f;  // the panel drops, the items wait
    static constexpr float kItemApproachSeconds = 0.7f;
    static constexpr float kItemSettleSeconds = 0.3f;
    static constexpr float kItemOvershoot = 67.0f;
    static constexpr float kItemSkew = 20.0f;
    static constexpr float kFlightWaitSeconds = 0.5f;
    static constexpr float kFlightStaggerSeconds = 0.3f;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kSlideOutSeconds = 0.5f;
    // Rest x of the title and of the icons for one, two and three goals.
    static constexpr float kTitleRestX = 149.0f;
    static constexpr float kSingleGoalX = 413.0f;
    // Tag of a score goal's number label, beside its star on the panel.
    static constexpr int kScoreLabelTag = 1001;

    static TargetDialogLayer* create(std::vector<TaskDetail> tasks);
    virtual bool init(std::vector<TaskDetail> goals);

    // World position of that goal on the display.
    std::function<engine::Vec2(QXBlockType, bool isIceCube, bool isFrozen, bool isScore)>
        goalPositionCallback;
    // An icon has landed on its goal (0-based).
    std::function<void(int)> goalArrivedCallback;
    // The panel has left the window; the dialog removes itself right after.
    std::function<void()> finishedCallback;

    const std::vector<TaskDetail>& getTasks() const { return tasks; }
    bool isSkipLocked() const { return skipLocked; }

private:
    using Layer::init;
    void initObject(float);
    void buildShade();
    void slideItemIn(engine::Node* item, engine::Vec2 rest, engine::FiniteTimeAction* then);
    engine::Vec2 targetOf(int goal, const engine::Node* icon) const;
    engine::FiniteTimeAction* flight(int goal, engine::Vec2 target);
    engine::FiniteTimeAction* leave(float wait);
    void skip();

    std::vector<TaskDetail> tasks;
    bool skipLocked = false;

    // The skip works on these; all are children of the dialog's tree.
    std::vector<engine::ColorLayer*> shadeLayers;
    engine::Node* root = nullptr;
    engine::Node* title = nullptr;
    std::vector<engine::Sprite*> icons;
    std::vector<engine::Vec2> targets;
    engine::Node* scoreLabel = nullptr;
};
