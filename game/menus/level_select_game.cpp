/*
 * Builds the level map from two layouts and the stored progress, then keeps the dial's lock
 * display current. Creation runs through init into initObject, which looks up the widgets,
 * attaches the touch listeners, makes room for the advertisement bar, fills in the level buttons
 * and finally checks the daily reward. That order matters, because the balloon and the scroll jump
 * depend on positions that the bar shifts. Progress, stars and dates live in Manager, and this
 * class keeps only node pointers and two reusable actions. Widgets are found by name and may be
 * null, so code that uses them checks first.
 */
#include "game/menus/level_select_game.h"

#include <cstdio>
#include <string>

#include "engine/actions/actions.h"
#include "engine/resources/picture_ref.h"
#include "engine/resources/sprite_loader.h"
#include "engine/scene/scene_runner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_loader.h"
#include "engine/widgets/layout_lookup.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/core/jni_manager.h"
#include "game/core/manager.h"
#include "game/levels/level_table.h"
#include "game/menus/award_dialog_layer.h"
#include "game/menus/buy_heart_dialog_layer.h"
#include "game/menus/countdown_text.h"
#include "game/menus/daily_reward_dialog_layer.h"
#include "game/menus/level_map_rules.h"
#include "game/menus/level_select_game_layer.h"
#include "game/menus/star_awards_dialog_layer.h"

namespace {

constexpr float kMusicVolume = 0.7f;
constexpr int kStarSlotDepth = 3;
constexpr int kGlowDepth = 2;
constexpr float kGlowX = -2;  // from the button's middle
constexpr float kGlowY = 40;
// The glow starts each round at this scale and grows to 1.0.
constexpr float kGlowScale = 0.5f;
constexpr float kGlowSeconds = 1.0f;
constexpr engine::Color3B kDialUnlocked{255, 255, 255};
constexpr engine::Color3B kDialLocked{76, 76, 76};
// The dial button rests at 0.9 and shrinks to 0.7 under the finger; the others shrink to 0.8.
constexpr float kDialRestScale = 0.9f;
constexpr float kDialPressedScale = 0.7f;
constexpr float kButtonPressedScale = 0.8f;
constexpr float kDialReturnSeconds = 0.5f;

engine::Action* pulse(float seconds, float first, float second) {
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(seconds, first), engine::ScaleTo::create(seconds, second)}));
}

engine::Action* glowPulse() {
    return engine::RepeatForever::create(engine::Sequence::create({
        engine::Spawn::create(
            {engine::ScaleTo::create(kGlowSeconds, 1.0f), engine::FadeOut::create(kGlowSeconds)}),
        engine::CallFunc::create([](engine::Node* glow) {
            // Without this reset the second round would show nothing, since the glow would already
            // be at full scale and faded out.
            glow->setScale(kGlowScale);
            glow->setOpacity(255);
        }),
    }));
}

// The number has no leading zeros: level 7 is "levelButton7". The names must match those in the
// map layout.
std::string levelButtonName(int level) {
    return "levelButton" + std::to_string(level);
}

}  // namespace

engine::Scene* LevelSelectGame::createScene() {
    return engine::Scene::createWith(create());
}

LevelSelectGame* LevelSelectGame::create() {
    return engine::createObject<LevelSelectGame>();
}

bool LevelSelectGame::init() {
    if (!engine::Layer::init()) return false;
    initObject();
    return true;
}

void LevelSelectGame::initObject() {
    Manager::setBackgroundMusicVolume(kMusicVolume);
    mapRoot = engine::loadLayout(kMapLayout);
    bottomRoot = engine::loadLayout(kBottomLayout);
    // The map goes in first, then the bottom layer, then the top bar that is to lie over both.
    if (mapRoot) addChild(mapRoot);
    if (bottomRoot) addChild(bottomRoot);
    topLayer = LevelSelectGameLayer::create();
    if (topLayer) addChild(topLayer);

    dialButton = engine::findByPath<engine::Button>(bottomRoot, {"dialButton"});
    // If the button is missing, the face's pointers stay null and update returns before using
    // them. A child of another type also ends up null through the dynamic_cast.
    if (dialButton) {
        dialFace = {dialButton->getChildByName("dialRotateSp"),
                    dialButton->getChildByName("pointerSp"), dialButton->getChildByName("colonSp"),
                    dynamic_cast<engine::TextAtlas*>(dialButton->getChildByName("minuteText")),
                    dynamic_cast<engine::TextAtlas*>(dialButton->getChildByName("secondText"))};
    }
    starAwardsButton = engine::findByPath<engine::Button>(bottomRoot, {"starAwardsButton"});
    backButton = engine::findByPath<engine::Button>(bottomRoot, {"bar", "backButton"});
    starNumText = engine::findByPath<engine::TextAtlas>(bottomRoot, {"bar", "starNumText"});
    bgScrollView = engine::findByPath<engine::ScrollView>(mapRoot, {"bgScrollView"});
    levelPanel = engine::findNodeByPath(mapRoot, {"bgScrollView", "levelPanel"});

    // The three buttons share one listener; buttonClick tells them apart by comparing the sender
    // with the stored pointers.
    for (engine::Button* button : {dialButton, backButton, starAwardsButton}) {
        if (!button) continue;
        button->addTouchEventListener(
            [this](engine::Object* sender, engine::Widget::TouchEventType type) {
                buttonClick(sender, type);
            });
    }
    // These two actions are templates that are never run themselves. Each start runs a clone, so
    // buttonClick can stop a button's pulse and later begin a fresh one.
    backButtonAction = pulse(1.0f, 1.1f, 0.9f);
    starAwardsButtonAction = pulse(0.8f, 0.9f, 1.0f);
    if (backButton) backButton->runAction(backButtonAction->clone());
    if (starAwardsButton) starAwardsButton->runAction(starAwardsButtonAction->clone());

    balloonSp = engine::findByPath<engine::Sprite>(mapRoot, {"bgScrollView", "balloonSp"});
    startDecorations();
    if (bgScrollView) bgScrollView->setBounceBoundaries(kBounceBoundary, kBounceBoundary);

    // The balloon is placed in the scroll view's coordinates but from a button position measured
    // inside levelPanel. When the bar lifts the panel by 100, the button's own position does not
    // change, so the offset has to grow by the same 100, from 67 to 167.
    float balloonOffset = kBalloonOffset;
    JniManager::showAdsBar();
    if (JniManager::getIsNetworking()) {
        // The host's advertisement bar takes the bottom of the window: everything moves up.
        balloonOffset = kBalloonOffsetWithBar;
        if (engine::Node* bar = engine::findNodeByPath(bottomRoot, {"bar"})) {
            bar->setPositionY(bar->getPositionY() + kAdvertisementBarLift);
        }
        if (bgScrollView) {
            // The inner height grows by as much as the children rise, which keeps the top of the
            // map within the scrolled area.
            engine::Size inner = bgScrollView->getInnerContainerSize();
            bgScrollView->setInnerContainerSize(
                {inner.width, inner.height + kAdvertisementBarLift});
            // This reaches only the children present now; what sceneAction adds later is not
            // lifted.
            for (engine::Node* child : bgScrollView->getChildren()) {
                child->setPositionY(child->getPositionY() + kAdvertisementBarLift);
            }
            // The bottom bounce shrinks from 130 to 30, the same 100 that the map was lifted.
            bgScrollView->setBottomBounceBoundary(kBottomBounceWithBar);
        }
    }

    // This must follow the lift, because it turns the current button's world position into a
    // scroll percent.
    setUpLevelButtons(balloonOffset);
    sceneAction();
    Manager::playMusic(QXMusic::homeMusic);
    showDailyRewardWhenDue();
    scheduleUpdate();
}

// Goes through the levels once in ascending order. With 5 levels passed, level 6 is current, 1 to
// 6 stay open and 7 onwards are locked. With every level passed, current is 0 and matches no
// button, so there is no glow and no scroll jump.
void LevelSelectGame::setUpLevelButtons(float balloonOffset) {
    const int passed = Manager::getPassMaxLevel();
    const int current = currentMapLevel(passed);
    auto balloonPositionAt = [balloonOffset](const engine::Node* button) {
        return engine::Vec2{button->getPositionX(), button->getPositionY() + balloonOffset};
    };
    int stars = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        auto* button = engine::findByPath<engine::Button>(levelPanel, {levelButtonName(level)});
        const int earned = Manager::getLevelRecord(level).starNumber;
        // Stars are added before the button is checked, so a level without a button in the layout
        // still counts towards the total.
        stars += earned;
        if (!button) continue;
        // The tag carries the level number to levelButtonClick.
        button->setTag(level);
        button->addTouchEventListener(
            [this](engine::Object* sender, engine::Widget::TouchEventType type) {
                levelButtonClick(sender, type);
            });
        // A button has three star slots, so a larger stored number lights no more than three.
        for (int k = 1; k <= earned && k <= 3; ++k) {
            engine::Node* star =
                engine::findNodeByPath(button, {"star_slot_" + std::to_string(k), "star"});
            if (star) star->setVisible(true);
        }
        // The level right after the highest passed one stays open; only those beyond it are
        // disabled and get the locked picture for all three states.
        if (level > passed + 1) {
            button->setEnabled(false);
            const auto locked = engine::PictureRef::frame(kLockedButtonFrame);
            button->loadPictures(locked, locked, locked);
        }
        // Right after a new level is passed, the balloon is first put on that level so that the
        // next turn of the loop can fly it to the current one. This relies on the ascending order.
        // When all levels are passed it simply rests on the last.
        if (level == passed && balloonSp &&
            (Manager::getIsJustFinishMaxLevel() || passed == kLevelCount)) {
            balloonSp->setPosition(balloonPositionAt(button));
        }
        if (level != current) continue;

        if (balloonSp) {
            if (Manager::getIsJustFinishMaxLevel()) {
                Manager::playSoundEffect(QXSoundEffect::openNewLevel);
                balloonSp->runAction(
                    engine::MoveTo::create(kBalloonMoveSeconds, balloonPositionAt(button)));
                // The flag is cleared only once the flight has started, since the turn for the
                // passed level reads it too. The next visit then places the balloon directly.
                Manager::setIsJustFinishMaxLevel(false);
            } else {
                balloonSp->setPosition(balloonPositionAt(button));
            }
        }
        for (int k = 1; k <= 3; ++k) {
            if (engine::Node* slot = button->getChildByName("star_slot_" + std::to_string(k))) {
                // Slots at depth 3 stay in front of the glow, which is added at depth 2.
                slot->setLocalZOrder(kStarSlotDepth);
            }
        }
        if (engine::Sprite* glow = engine::createSpriteFromFrameName(kGlowFrame)) {
            glow->setPosition(button->getContentSize().width / 2 + kGlowX, kGlowY);
            glow->setScale(kGlowScale);
            button->addChild(glow, kGlowDepth);
            glow->runAction(glowPulse());
        }
        if (bgScrollView && button->getParent()) {
            // The position is relative to the button's parent, so the parent converts it.
            // levelMapScrollPercent expects the height before any scrolling, which holds because
            // the loop jumps at most once, for the current level.
            engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
            bgScrollView->jumpToPercentVertical(levelMapScrollPercent(
                world.y, engine::SceneRunner::instance().getWinSize().height));
        }
    }
    if (starNumText) {
        char text[16];
        // 360 is three stars for each of the 120 levels. snprintf cuts the text to the buffer,
        // whatever the total is.
        std::snprintf(text, sizeof text, "%d/360", stars);
        starNumText->setString(text);
    }
}

void LevelSelectGame::showDailyRewardWhenDue() {
    switch (dailyRewardDecision(Manager::getDateReward(), Manager::getCurrentDate())) {
        case DailyRewardDecision::show: {
            DailyRewardDialogLayer* reward = DailyRewardDialogLayer::create();
            // Returning here leaves the stored date alone, so a dialog that could not be created
            // leaves the reward due.
            if (!reward) return;
            addChild(reward, kDialogDepth);
            Manager::updateDateReward();
            LevelSelectGameLayer* bar = topLayer;
            // The position is asked for when the dialog calls back, not now. The callback captures
            // the bar alone and gives the zero point if there is none.
            reward->targetDiamondPosCallback = [bar] {
                return bar ? bar->getDiamondPosition() : engine::Vec2{};
            };
            break;
        }
        // No reward is shown, but storing today lets the next one come due from this date on.
        case DailyRewardDecision::storeToday:
            Manager::updateDateReward();
            break;
        case DailyRewardDecision::nothing:
            break;
    }
}

void LevelSelectGame::onExit() {
    engine::Layer::onExit();
    // Releases the two templates. buttonClick clones them without a check, so it has to run before
    // this point.
    backButtonAction = nullptr;
    starAwardsButtonAction = nullptr;
}

// Reads the remaining wait each frame but does not run it down; the top bar's update does that
// through Manager::calculateTime.
void LevelSelectGame::update(float /*dt*/) {
    if (!dialButton) return;
    const double wait = Manager::getLastDialNeedTime();
    const bool locked = wait > 0;
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (engine::Node* node : {static_cast<engine::Node*>(dialFace.minutes),
                               static_cast<engine::Node*>(dialFace.seconds), dialFace.colon}) {
        if (node) node->setVisible(locked);
    }
    for (engine::Node* node : {dialFace.wheel, dialFace.pointer}) {
        if (node) node->setColor(locked ? kDialLocked : kDialUnlocked);
    }
    // Once unlocked, the texts keep their last value, which is harmless because they are hidden
    // above.
    if (!locked) return;
    const CountdownText text = countdownText(wait, 2);
    if (dialFace.minutes) dialFace.minutes->setString(text.minutes);
    if (dialFace.seconds) dialFace.seconds->setString(text.seconds);
}

// Only a touch that ends on the button opens the entry; the level comes from the tag set in
// setUpLevelButtons.
void LevelSelectGame::levelButtonClick(engine::Object* sender,
                                       engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ended) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    openLevelEntry(button->getTag());
    Manager::playSoundEffect(QXSoundEffect::buttonClick);
}

// A press shrinks the button, and an end or a cancel brings it back, but only an end triggers the
// button's action. Moves are ignored so that they are not taken for a release.
void LevelSelectGame::buttonClick(engine::Object* sender, engine::Widget::TouchEventType type) {
    using Type = engine::Widget::TouchEventType;
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (!button || type == Type::moved) return;
    if (type == Type::began) {
        // A running pulse or return would overwrite the pressed scale on the next frame, so it is
        // stopped first.
        button->stopAllActions();
        button->setScale(button == dialButton ? kDialPressedScale : kButtonPressedScale);
        return;
    }
    if (button == dialButton) {
        if (type == Type::ended) {
            Manager::playSoundEffect(QXSoundEffect::dialOpen);
            if (AwardDialogLayer* dial = AwardDialogLayer::create()) addChild(dial, kDialogDepth);
        }
        // The dial button has no pulse to resume; it eases from 0.7 back to its resting 0.9.
        button->runAction(engine::ScaleTo::create(kDialReturnSeconds, kDialRestScale));
    } else if (button == backButton) {
        if (type == Type::ended) {
            Manager::playSoundEffect(QXSoundEffect::buttonClick);
            Manager::goScene(QXSceneManage::home);
        } else {
            // The pulse resumes only after a cancel, since a completed tap leaves for the home
            // scene.
            button->runAction(backButtonAction->clone());
        }
    } else if (button == starAwardsButton) {
        if (type == Type::ended) {
            Manager::playSoundEffect(QXSoundEffect::buttonClick);
            if (StarAwardsDialogLayer* awards = StarAwardsDialogLayer::create()) {
                // Here the diamond position is fixed when the dialog opens, unlike the daily
                // reward's callback.
                if (topLayer) awards->setTargetDiamondPos(topLayer->getDiamondPosition());
                addChild(awards, kDialogDepth);
            }
        }
        // Runs after an end and a cancel alike: from the pressed 0.8 the button grows to 0.9, then
        // 1.0, and goes on pulsing.
        button->runAction(starAwardsButtonAction->clone());
    }
}
