/*
 * Opens the level entry dialog, keeps its bottom bar in step with the login state and carries out
 * its buttons. init starts the panel, the pulses and the bar as separate animations and then
 * schedules update, which lays the bar out again when the login state differs from the last one
 * seen. Button touches meet in buttonClick, which ignores them once closing has begun. The dialog
 * leaves either through close, which sends panel and bar away, or through startLevel, which takes
 * a heart and changes the scene after its flight.
 */
#include "game/menus/enter_game_dialog_layer.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/resources/sprite_loader.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/social/facebook_manager.h"

EnterGameDialogLayer* EnterGameDialogLayer::create(int level) {
    return engine::createObject<EnterGameDialogLayer>(level);
}

bool EnterGameDialogLayer::init(int levelNumber) {
    level = levelNumber;
    lastLoggedIn = false;
    // Read once and kept, so the bar slides out by the distance that matches its slide in, even if
    // the network state changes meanwhile.
    bottomBarOffset = JniManager::getIsNetworking() ? kNetworkBarOffset : 0;
    if (!initDialog(kLayoutFile)) return false;

    if (auto* levelText = findWidget<engine::TextAtlas>("levelText"))
        levelText->setString(std::to_string(level));
    closeButton = findWidget<engine::Button>("closeButton");
    startButton = findWidget<engine::Button>("startButton");
    const std::vector<engine::Node*> goalNodes = showTask(rootNode);

    auto handler = [this](engine::Object* sender, engine::Widget::TouchEventType type) {
        buttonClick(sender, type);
    };
    if (closeButton) closeButton->addTouchEventListener(handler);
    if (startButton) startButton->addTouchEventListener(handler);
    bottomBar = engine::findByPath<engine::Node>(rootNode, {kBottomBarName});
    facebookButton =
        engine::findByPath<engine::Button>(rootNode, {kBottomBarName, "facebookButton"});
    if (facebookButton) facebookButton->addTouchEventListener(handler);

    setPopTarget(engine::findByPath<engine::Node>(rootNode, {kPanelName}));
    runPopIn();
    runPulse(startButton, kButtonDelays[0]);
    // The goals bounce one after another: the first at 0.8 s, the third at 0.8 + 2 x 0.2 = 1.2 s.
    for (std::size_t i = 0; i < goalNodes.size(); ++i) {
        runPulse(goalNodes[i], kGoalFirstDelay + kGoalDelayStep * static_cast<float>(i),
                 kGoalPeakScale, kGoalDipScale);
    }
    if (bottomBar) {
        const float rest = static_cast<float>(bottomBarOffset);
        // With a network the bar starts at -370 and rises to 100; without one it goes from -270 to
        // 0.
        bottomBar->setPositionY(-kBarTravel - rest);
        bottomBar->runAction(
            engine::MoveTo::create(kBarSlideSeconds, {bottomBar->getPositionX(), rest}));
    }

    // Stored before the first layout, so the first update sees no change and does not lay the bar
    // out a second time.
    lastLoggedIn = FacebookManager::getInstance()->isLoggedIn();
    updateBottomBar();
    scheduleUpdate();
    return true;
}

void EnterGameDialogLayer::update(float) {
    const bool loggedIn = FacebookManager::getInstance()->isLoggedIn();
    if (loggedIn == lastLoggedIn) return;
    engine::log("1");
    lastLoggedIn = loggedIn;
    updateBottomBar();
}

void EnterGameDialogLayer::buttonClick(engine::Object* sender,
                                       engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ended || isClosing()) return;
    if (sender == closeButton) {
        close();
    } else if (sender == startButton) {
        startLevel();
    } else if (sender == facebookButton) {
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        FacebookManager::getInstance()->login();
    }
}

void EnterGameDialogLayer::close() {
    Manager::playSoundEffect(QXSoundEffect::dialogClose);
    // A false result means the dialog is already closing, and the bar must not be sent down twice.
    if (!closeOut()) return;
    if (bottomBar) {
        // A close within the first 0.4 s finds the bar still sliding in; that move has to stop or
        // it would work against the one going out.
        bottomBar->stopAllActions();
        bottomBar->runAction(engine::MoveBy::create(
            kBarSlideSeconds, {0, -kBarTravel - static_cast<float>(bottomBarOffset)}));
    }
}

void EnterGameDialogLayer::startLevel() {
    Manager::playSoundEffect(QXSoundEffect::buttonClick);
    const int hearts = Manager::getHeartNumber();
    // Returns before the latch is set, so the dialog stays open and start can be tapped again once
    // the player has a heart.
    if (hearts <= 0) {
        Manager::displayMessage(kNoHeartMessage);
        if (noHeartCallback) noHeartCallback();
        return;
    }
    // From here the dialog only leaves by the scene change: no second start, no close.
    latchClose();
    if (startButton) startButton->setEnabled(false);
    if (closeButton) closeButton->setEnabled(false);
    Manager::setHeartNumber(hearts - 1);

    // Without a start button the target stays at heartPos, and the heart shrinks and bursts where
    // it appears.
    engine::Vec2 target = heartPos;
    if (startButton && startButton->getParent())
        target = startButton->getParent()->convertToWorldSpace(startButton->getPosition());
    // The level number is copied into the callback, so the scene change does not read the dialog's
    // fields.
    auto goToLevel = engine::CallFunc::create([number = level] { Manager::goScene(number); });
    engine::Sprite* heart = engine::createSpriteFromFrameName(kFlyingHeartFrame);
    // If the picture cannot be made, the level still starts after the same 0.7 + 0.5 = 1.2 s; the
    // heart has been spent by then.
    if (!heart) {
        runAction(engine::Sequence::create(
            {engine::Delay::create(kHeartFlightSeconds + kHeartBurstSeconds), goToLevel}));
        return;
    }
    // heartPos and target are world positions, while the sprite is a child of the dialog, so both
    // are converted to the dialog's space.
    heart->setPosition(convertToNodeSpace(heartPos));
    addChild(heart, kHeartDepth);
    heart->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::MoveTo::create(kHeartFlightSeconds, convertToNodeSpace(target)),
             engine::ScaleTo::create(kHeartFlightSeconds, kHeartFlightScale)}),
        engine::Spawn::create({engine::FadeOut::create(kHeartBurstSeconds),
                               engine::ScaleTo::create(kHeartBurstSeconds, kHeartBurstScale)}),
        goToLevel,
    }));
}
