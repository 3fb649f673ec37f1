/*
 * Plays the goals intro as timed actions that run side by side and are kept in step only by their
 * durations. init() stores the goals and schedules initObject(), which builds the shade, measures
 * the icons' targets and starts the actions of title, icons, shade and panel. The icons and
 * targets vectors share the goal index, so skip() can replace the running actions with shorter
 * ones built from the same flight() and leave(). skipLocked guards that switch: it is set just
 * before an icon takes off, or by the skip itself.
 */
#include "game/hud/target_dialog_layer.h"

#include <array>

#include "engine/actions/actions.h"
#include "engine/base/object.h"
#include "engine/scene/label_atlas.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/scene_runner.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/layout_loader.h"
#include "engine/widgets/layout_lookup.h"
#include "game/core/manager.h"
#include "game/hud/goal_icon.h"

namespace {

constexpr const char* kBuildKey = "target_dialog_build";
constexpr const char* kPanelName = "bg";
constexpr const char* kTitleName = "targetSp";
// The length of this array is also the goal limit: init() drops goals past it, and kSkipIconX
// needs a row and a column for each entry.
constexpr std::array<const char*, 3> kIconNames{"needSp1", "needSp2", "needSp3"};

// Where a skip puts the icons, by the number of goals.
constexpr std::array<std::array<float, 3>, 3> kSkipIconX{{
    {413.0f, 0.0f, 0.0f},
    {305.0f, 413.0f, 0.0f},
    {305.0f, 413.0f, 521.0f},
}};

// A score goal's needed score: its rest x on the panel and its scale.
constexpr float kScoreLabelRestX = 460.0f;
constexpr float kScoreLabelScale = 1.3f;

engine::Size windowSize() {
    return engine::SceneRunner::instance().getWinSize();
}

}  // namespace

TargetDialogLayer* TargetDialogLayer::create(std::vector<TaskDetail> tasks) {
    return engine::createObject<TargetDialogLayer>(std::move(tasks));
}

bool TargetDialogLayer::init(std::vector<TaskDetail> goals) {
    if (!engine::Layer::init()) return false;
    // The layout holds three icons.
    if (goals.size() > kIconNames.size()) goals.resize(kIconNames.size());
    tasks = std::move(goals);
    // A caller can set the callbacks only after create() has returned, and the delay leaves room
    // for that: initObject() already asks goalPositionCallback for the targets.
    scheduleOnce([this](float elapsed) { initObject(elapsed); }, kBuildDelaySeconds, kBuildKey);
    return true;
}

void TargetDialogLayer::initObject(float) {
    skipLocked = false;
    Manager::playSoundEffect(QXSoundEffect::targetDialogShow);
    buildShade();

    root = engine::loadLayout(kLayoutFile);
    if (!root) {
        // Nothing to show: the level must still start.
        if (finishedCallback) finishedCallback();
        removeFromParent(true);
        return;
    }
    root->setAnchorPoint({0.5f, 0.5f});
    addChild(root);
    // The icons fly while the panel rests at the window's centre: their targets are taken in
    // the panel's space as it stands there.
    const engine::Size window = windowSize();
    // The centre is only a measuring position here. The panel is moved above the window once the
    // loop below has stored the targets; moving it first would put them off by the whole height of
    // the drop.
    root->setPosition(window.width / 2, window.height / 2);
    const int n = static_cast<int>(tasks.size());

    title = engine::findByPath<engine::Node>(root, {kPanelName, kTitleName});
    if (title) slideItemIn(title, title->getPosition(), nullptr);

    for (int i = 0; i < n; ++i) {
        const TaskDetail& goal = tasks[static_cast<std::size_t>(i)];
        auto* icon = engine::findByPath<engine::Sprite>(root, {kPanelName, kIconNames[i]});
        // Pushed even when null, with a target to match, so that index i means goal i in both
        // vectors when skip() reads them.
        icons.push_back(icon);
        targets.push_back(targetOf(i, icon));
        if (!icon) continue;
        icon->setVisible(true);
        showGoalIcon(icon, goal);
        if (goal.isScore && icon->getParent()) {
            engine::LabelAtlas* label = createGoalNumberLabel(goal.number);
            if (label) {
                label->setScale(kScoreLabelScale);
                label->setTag(kScoreLabelTag);
                icon->getParent()->addChild(label);
                slideItemIn(label, {kScoreLabelRestX, icon->getPositionY()}, nullptr);
                scoreLabel = label;
            }
        }
        engine::Vec2 rest = icon->getPosition();
        // A lone icon rests at the x that skip() would also give it, instead of its place in the
        // layout.
        if (n == 1) rest.x = kSingleGoalX;
        // Counted from the end of the slide-in at 1.5 s: icon 2 waits 0.5 + 0.3 * 2 = 1.1 s and
        // takes off at 2.6 s.
        const float wait = kFlightWaitSeconds + kFlightStaggerSeconds * static_cast<float>(i);
        // The lock is set right before the flight, because from then on the icon reports its goal
        // and removes itself; a later skip would start a second flight on it.
        slideItemIn(icon, rest,
                    engine::Sequence::create({
                        engine::Delay::create(wait),
                        engine::CallFunc::create([this] { skipLocked = true; }),
                        flight(i, targets.back()),
                    }));
    }

    // Chosen so that the shade has faded out when the panel starts to leave. With three goals the
    // hold is 2.4 s, the fade-out runs from 2.9 to 3.4 s, and the panel leaves at 0.5 + 2.0 + 0.9
    // = 3.4 s.
    const float hold = 1.5f + kFlightStaggerSeconds * static_cast<float>(n);
    for (engine::ColorLayer* layer : shadeLayers) {
        layer->runAction(engine::Sequence::create({
            engine::FadeTo::create(kShadeSeconds, kShadeOpacity),
            engine::Delay::create(hold),
            engine::FadeOut::create(kShadeSeconds),
        }));
    }

    const float rootHeight = root->getContentSize().height;
    // The anchor is the panel's centre, so half its height above the top edge puts it just out of
    // sight: a panel 600 high starts at y = 1580 over a window 1280 high and drops to 640.
    root->setPosition(window.width / 2, window.height + rootHeight / 2);
    root->runAction(engine::Sequence::create({
        engine::MoveTo::create(kSlideInSeconds, {window.width / 2, window.height / 2}),
        leave(2.0f + kFlightStaggerSeconds * static_cast<float>(n)),
    }));
}

void TargetDialogLayer::buildShade() {
    const engine::Size window = windowSize();
    // One layer for each of the menu item's three images. All three get the same fades, so the
    // shade looks alike whichever one the item shows.
    std::array<engine::ColorLayer*, 3> images{};
    for (engine::ColorLayer*& image : images) {
        image = engine::ColorLayer::create({0, 0, 0, 0}, window.width, window.height);
        shadeLayers.push_back(image);
    }
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        images[0], images[1], images[2], [this](engine::Node*) { skip(); });
    // The item spans the whole window, so a tap outside the panel can reach skip() too.
    item->setContentSize(window);
    item->setAnchorPoint({0.0f, 0.0f});
    item->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addItem(item);
    addChild(menu);
}

// Slides the item in from the left, skewed, to its rest position; then runs `then`.
void TargetDialogLayer::slideItemIn(engine::Node* item, engine::Vec2 rest,
                                    engine::FiniteTimeAction* then) {
    // Starts one window width to the left of the rest position. For a rest x of 413 and a window
    // 720 wide, the item goes from -307 past its place to 480, then back to 413 while the skew
    // straightens.
    const float windowWidth = windowSize().width;
    item->setVisible(true);
    item->setPosition(rest.x - windowWidth, rest.y);
    item->setSkewX(kItemSkew);
    std::vector<engine::FiniteTimeAction*> steps{
        engine::Delay::create(kSlideInSeconds),
        engine::MoveTo::create(kItemApproachSeconds, {rest.x + kItemOvershoot, rest.y}),
        engine::Spawn::create({engine::MoveTo::create(kItemSettleSeconds, rest),
                               engine::SkewTo::create(kItemSettleSeconds, 0.0f, 0.0f)}),
    };
    // Part of the same sequence, so it cannot start before the item has settled, and
    // stopAllActions() on the item cancels it as well.
    if (then) steps.push_back(then);
    item->runAction(engine::Sequence::create(steps));
}

engine::Vec2 TargetDialogLayer::targetOf(int goal, const engine::Node* icon) const {
    const TaskDetail& task = tasks[static_cast<std::size_t>(goal)];
    // With no callback set, the goal is taken to lie at the world origin.
    const engine::Vec2 world =
        goalPositionCallback
            ? goalPositionCallback(task.blockType, task.isIceCube, task.isFrozen, task.isScore)
            : engine::Vec2();
    const engine::Node* parent = icon ? icon->getParent() : nullptr;
    // The icon is moved in its parent's coordinates, so the result holds only for the place where
    // the panel stands during this call.
    return parent ? parent->convertToNodeSpace(world) : world;
}

// The icon's flight to its goal, the goal's report and the icon's removal.
engine::FiniteTimeAction* TargetDialogLayer::flight(int goal, engine::Vec2 target) {
    // After RemoveSelf the pointer in icons must not be used again. skipLocked, already set when a
    // flight starts, keeps skip() from touching it.
    return engine::Sequence::create({
        engine::MoveTo::create(kFlightSeconds, target),
        engine::CallFunc::create([this, goal] {
            if (goalArrivedCallback) goalArrivedCallback(goal);
        }),
        engine::RemoveSelf::create(),
    });
}

// After `wait`, the hide sound, the slide out downward, the report and the removal.
engine::FiniteTimeAction* TargetDialogLayer::leave(float wait) {
    const engine::Size window = windowSize();
    const float rootHeight = root->getContentSize().height;
    return engine::Sequence::create({
        engine::Delay::create(wait),
        engine::CallFunc::create([] { Manager::playSoundEffect(QXSoundEffect::targetDialogHide); }),
        engine::MoveTo::create(kSlideOutSeconds, {window.width / 2, -rootHeight / 2}),
        engine::CallFunc::create([this] {
            // The callback may drop the last other reference to the dialog; this one keeps it
            // alive until removeFromParent() has returned.
            engine::RefPtr<TargetDialogLayer> keep(this);
            if (finishedCallback) finishedCallback();
            removeFromParent(true);
        }),
    });
}

void TargetDialogLayer::skip() {
    if (skipLocked || !root) return;
    // Set before anything is restarted, so a second tap cannot start the flights and the leaving
    // again.
    skipLocked = true;
    const engine::Size window = windowSize();
    const int n = static_cast<int>(tasks.size());

    if (title) {
        title->stopAllActions();
        title->setSkewX(0);
        title->setPositionX(kTitleRestX);
    }

    root->stopAllActions();
    // The stored targets were measured with the panel at the centre, so it has to stand there
    // again before the icons fly, even if it was still dropping.
    root->setPosition(window.width / 2, window.height / 2);
    // With three goals the panel waits 1.4 s; the last icon takes off at 0.6 s and lands at 1.1 s,
    // before the panel moves.
    root->runAction(leave(0.5f + kFlightStaggerSeconds * static_cast<float>(n)));

    for (int i = 0; i < n; ++i) {
        engine::Sprite* icon = icons[static_cast<std::size_t>(i)];
        if (!icon) continue;
        // Drops the old sequence together with the flight at its end, so the goal is reported only
        // by the new flight.
        icon->stopAllActions();
        icon->setSkewX(0);
        // The row is picked by the number of goals. Inside the loop n is at least 1, and init()
        // has limited it to 3, so n - 1 is a valid row.
        icon->setPositionX(
            kSkipIconX[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(i)]);
        icon->runAction(engine::Sequence::create({
            engine::Delay::create(kFlightStaggerSeconds * static_cast<float>(i)),
            flight(i, targets[static_cast<std::size_t>(i)]),
        }));
    }
    if (n == 1 && scoreLabel) {
        scoreLabel->stopAllActions();
        scoreLabel->setPositionX(kScoreLabelRestX);
    }

    for (engine::ColorLayer* layer : shadeLayers) {
        // The tap may come while the shade is still fading in, so its opacity is set to the full
        // value before the fade-out begins.
        layer->stopAllActions();
        layer->setOpacity(kShadeOpacity);
        layer->runAction(engine::FadeOut::create(kShadeSeconds));
    }
}
