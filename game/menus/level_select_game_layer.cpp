/*
 * Shows the stored hearts, diamonds and heart wait in a bar at the top of the window and opens the
 * two shops from it. After init has looked up the widgets, update runs every frame: it lets
 * Manager apply the elapsed time, switches between countdown and full marker, and rewrites the
 * texts. Manager owns the counts, so addHeart and addDiamond write there first and then refresh
 * their label at once instead of waiting for the next frame.
 */
#include "game/menus/level_select_game_layer.h"

#include <algorithm>
#include <string>

#include "engine/scene/scene_runner.h"
#include "engine/widgets/layout_loader.h"
#include "engine/widgets/layout_lookup.h"
#include "game/core/manager.h"
#include "game/core/saturating_add.h"
#include "game/menus/buy_diamond_dialog_layer.h"
#include "game/menus/buy_heart_dialog_layer.h"
#include "game/menus/countdown_text.h"
#include "game/menus/heart_purchase.h"
#include "game/menus/shop_widgets.h"

namespace {

constexpr const char* kHeartBar = "heartBarButton";
constexpr const char* kDiamondBar = "diamondBarButton";

// A node's position is relative to its parent, so the parent does the conversion. A missing node,
// or one without a parent, gives the zero point.
engine::Vec2 worldPositionOf(const engine::Node* node) {
    if (!node || !node->getParent()) return {};
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

}  // namespace

LevelSelectGameLayer* LevelSelectGameLayer::create() {
    return engine::createObject<LevelSelectGameLayer>();
}

bool LevelSelectGameLayer::init() {
    if (!engine::Layer::init()) return false;
    rootNode = engine::loadLayout(kLayoutFile);
    // The layout is required here: without it init fails, so later methods can count on rootNode.
    // Single widgets inside it may still be missing.
    if (!rootNode) return false;
    addChild(rootNode);
    // With the anchor at the top left corner and y at the window's height, the bar hangs from the
    // top edge whatever the window's size.
    rootNode->setAnchorPoint({0, 1});
    rootNode->setPosition(0, engine::SceneRunner::instance().getWinSize().height);

    headNumText =
        engine::findByPath<engine::TextAtlas>(rootNode, {kHeartBar, "headSp", "headNumText"});
    minText = engine::findByPath<engine::TextAtlas>(rootNode, {kHeartBar, "minText"});
    secondText = engine::findByPath<engine::TextAtlas>(rootNode, {kHeartBar, "secondText"});
    numberText = engine::findByPath<engine::TextAtlas>(rootNode, {kDiamondBar, "numberText"});
    colonSp = engine::findNodeByPath(rootNode, {kHeartBar, "colonSp"});
    maxSp = engine::findNodeByPath(rootNode, {kHeartBar, "maxSp"});
    heartBarButton = engine::findByPath<engine::Button>(rootNode, {kHeartBar});
    diamondBarButton = engine::findByPath<engine::Button>(rootNode, {kDiamondBar});

    // Time that passed before the bar existed is applied first, so the first texts already include
    // it.
    Manager::calculateTime();
    // The countdown's visibility stays as the layout has it until the first update.
    showHeartWait();
    showCounts();

    for (engine::Button* button : {diamondBarButton, heartBarButton}) {
        if (!button) continue;
        button->addTouchEventListener(
            [this](engine::Object* sender, engine::Widget::TouchEventType type) {
                buttonClick(sender, type);
            });
    }
    scheduleUpdate();
    return true;
}

void LevelSelectGameLayer::update(float /*dt*/) {
    // Comes before the reads below, so a heart regained in this frame shows in this frame.
    Manager::calculateTime();
    // With 4 hearts the countdown shows and the full marker is hidden; with 5 it is the other way
    // round.
    const bool counting = Manager::getHeartNumber() < kMaxHearts;
    for (engine::Node* node :
         {colonSp, static_cast<engine::Node*>(minText), static_cast<engine::Node*>(secondText)})
        setShown(node, counting);
    setShown(maxSp, !counting);
    if (counting) showHeartWait();
    showCounts();
}

void LevelSelectGameLayer::showHeartWait() {
    const CountdownText text =
        countdownText(Manager::getLastHeartNeedTime(), kHeartCountdownMinuteDigits);
    setAtlasText(minText, text.minutes);
    setAtlasText(secondText, text.seconds);
}

void LevelSelectGameLayer::showCounts() {
    setAtlasText(headNumText, std::to_string(Manager::getHeartNumber()));
    setAtlasText(numberText, std::to_string(Manager::getDiamondNumber()));
}

engine::Vec2 LevelSelectGameLayer::getDiamondPosition() const {
    return worldPositionOf(engine::findNodeByPath(rootNode, {kDiamondBar, "diamondSp"}));
}

engine::Vec2 LevelSelectGameLayer::getHeartWorldPos() const {
    return worldPositionOf(engine::findNodeByPath(rootNode, {kHeartBar, "headSp"}));
}

void LevelSelectGameLayer::buttonClick(engine::Object* sender,
                                       engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ended) return;
    engine::Node* shop = nullptr;
    // The sender decides which shop opens; with any other sender shop stays null and nothing is
    // added.
    if (sender == heartBarButton) {
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        shop = BuyHeartDialogLayer::create();
    } else if (sender == diamondBarButton) {
        Manager::playSoundEffect(QXSoundEffect::buttonClick);
        shop = BuyDiamondDialogLayer::create();
    }
    if (shop) addChild(shop, kShopDepth);
}

int LevelSelectGameLayer::addHeart(int n) {
    // The sum is capped after adding: 4 hearts and n = 3 make 7, stored as 5. SaturatingAdd keeps
    // a very large n from overflowing before the cap applies.
    Manager::setHeartNumber(std::min(SaturatingAdd(Manager::getHeartNumber(), n), kMaxHearts));
    // The count is read back from Manager, so the label and the result show what is stored rather
    // than what was asked for.
    const int hearts = Manager::getHeartNumber();
    setAtlasText(headNumText, std::to_string(hearts));
    return hearts;
}

int LevelSelectGameLayer::addDiamond(int n) {
    // Diamonds have no cap of their own here, only the limit of SaturatingAdd.
    Manager::setDiamondNumber(SaturatingAdd(Manager::getDiamondNumber(), n));
    const int diamonds = Manager::getDiamondNumber();
    setAtlasText(numberText, std::to_string(diamonds));
    return diamonds;
}
