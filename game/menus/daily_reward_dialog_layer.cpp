/*
 * Plays the daily reward as a chain of timed actions, each step starting the next. init places the
 * panel above its resting place and slides it down; the end of that slide calls showDayAward,
 * which pays the day, starts the light and the diamond flights and sets a timer for hideSelf.
 * hideSelf slides the panel out below and removes the dialog. The callback for the flights' target
 * is read when the slide ends, so the opener can still set it after create.
 */
#include "game/menus/daily_reward_dialog_layer.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/resources/sprite_loader.h"
#include "engine/scene/scene_runner.h"
#include "engine/widgets/layout_lookup.h"
#include "game/core/manager.h"
#include "game/menus/daily_reward_cycle.h"
#include "game/menus/reward_grants.h"

namespace {

constexpr const char* kLayoutFile = "dailyRewardDialog.csb";

// The layout's name for a day's slot, counted from 1: day 3 gives "diamondSp3".
std::string slotName(int day) {
    return "diamondSp" + std::to_string(day);
}

std::string paidSlotFrame(int day) {
    return "daily_dialog_diamond_" + std::to_string(day) + ".png";
}

}  // namespace

DailyRewardDialogLayer* DailyRewardDialogLayer::create() {
    return engine::createObject<DailyRewardDialogLayer>();
}

bool DailyRewardDialogLayer::init() {
    if (!initDialog(kLayoutFile)) return false;
    panel = engine::findNodeByPath(rootNode, {kPanelName});
    // The later steps use panel without checking it, so a layout that lacks it fails here.
    if (!panel) return false;

    // The layout's position is where the panel comes to rest, so it is kept before the panel is
    // moved up.
    const engine::Vec2 rest = panel->getPosition();
    panel->setPosition(rest.x, rest.y + slideDistance());
    panel->runAction(engine::Sequence::create({
        engine::MoveTo::create(kSlideSeconds, rest),
        engine::CallFunc::create([this] { showDayAward(); }),
    }));
    Manager::playSoundEffect(QXSoundEffect::targetDialogShow);
    return true;
}

// For a panel resting at the window's centre this is just enough to clear the edge: a window 1000
// high and a panel 400 high give 500 + 200 = 700.
float DailyRewardDialogLayer::slideDistance() const {
    const engine::Size window = engine::SceneRunner::instance().getWinSize();
    return window.height / 2 + panel->getContentSize().height / 2;
}

void DailyRewardDialogLayer::showDayAward() {
    Manager::playSoundEffect(QXSoundEffect::collectGoods);
    // A stored day of 2 makes this day 3; a stored 5 wraps round to day 1.
    const int day = nextDailyRewardDay(Manager::getDailyRewardDay());
    // Credited with the day, not diamond by diamond as they land: a reward is never half paid.
    grantDiamonds(day);
    Manager::setDailyRewardDay(day);

    // Today's slot and those of the earlier days in the cycle get their paid picture; a slot the
    // layout lacks is skipped.
    for (int paid = 1; paid <= day; ++paid) {
        auto* slot = engine::findByPath<engine::Sprite>(rootNode, {kPanelName, slotName(paid)});
        if (slot) engine::setSpriteFrameByName(slot, paidSlotFrame(paid));
    }
    engine::Node* todaySlot = engine::findNodeByPath(rootNode, {kPanelName, slotName(day)});
    const engine::Vec2 start = todaySlot ? todaySlot->getPosition() : engine::Vec2{};
    if (engine::Node* light = engine::findNodeByPath(rootNode, {kPanelName, "lightSp"})) {
        light->setPositionX(start.x);
        light->setVisible(true);
        light->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
    }

    // On day 3 the diamonds leave at 0.5, 0.65 and 0.8 s. An empty callback skips the loop, while
    // the light and the hide timer run regardless.
    for (int diamond = 1; diamond <= day && targetDiamondPosCallback; ++diamond) {
        const engine::Vec2 target = targetDiamondPosCallback();
        // The zero position means nobody wants the diamond: it is paid all the same.
        if (target == engine::Vec2{}) break;
        engine::Sprite* flying = engine::createSpriteFromFrameName(kFlyingDiamondFrame);
        if (!flying) break;
        // Hidden until its own delay is over, otherwise the waiting diamonds would lie on top of
        // the slot from the start.
        flying->setVisible(false);
        flying->setPosition(start);
        panel->addChild(flying, kFlightDepth);
        flying->runAction(engine::Sequence::create({
            engine::Delay::create(dailyRewardFlightDelay(diamond)),
            engine::Show::create(),
            engine::EaseIn::create(
                engine::MoveTo::create(kFlightSeconds, panel->convertToNodeSpace(target)),
                kFlightEaseRate),
            engine::Spawn::create({engine::ScaleTo::create(kBurstSeconds, kBurstScale),
                                   engine::FadeOut::create(kBurstSeconds)}),
            engine::RemoveSelf::create(),
        }));
    }

    // On day 3 the last diamond leaves at 0.8 s, lands at 1.8 s and has burst by 2.0 s; the panel
    // leaves at 3 x 0.15 + 1.7 = 2.15 s.
    runAction(engine::Sequence::create({
        engine::Delay::create(dailyRewardHideDelay(day)),
        engine::CallFunc::create([this] { hideSelf(); }),
    }));
}

void DailyRewardDialogLayer::hideSelf() {
    // The latch lets the closing run once; a later call returns before it can start a second
    // slide.
    if (!latchClose()) return;
    Manager::playSoundEffect(QXSoundEffect::targetDialogHide);
    fadeShadeTo(0, kSlideSeconds);
    panel->runAction(engine::Sequence::create({
        engine::MoveBy::create(kSlideSeconds, {0, -slideDistance()}),
        engine::CallFunc::create([this] {
            // Removal may drop the last reference to the dialog while its own callback is still
            // running, so this one holds it until the lambda ends.
            engine::RefPtr<DailyRewardDialogLayer> keep(this);
            removeFromParent(true);
        }),
    }));
}
