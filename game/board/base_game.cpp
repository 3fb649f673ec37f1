/*
 * Ties the board layer to its time on stage and opens what appears over it. onEnter starts frame
 * updates and touch delivery; onExit stops both, empties the node lists and releases the shared
 * grid if gridOwner still names this board. The pause dialog, shop and banner become children of
 * the board, while the count of starts with few diamonds is kept through Manager, outside any one
 * board.
 */
#include "game/board/base_game.h"

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/input/input_dispatcher.h"
#include "engine/resources/sprite_loader.h"
#include "engine/scene/scene_runner.h"
#include "game/board/board_grid.h"
#include "game/core/manager.h"
#include "game/hud/pause_dialog_layer.h"
#include "game/menus/buy_diamond_dialog_layer.h"

namespace {

// The few-steps banner slides in from the right edge at 70 % of the window's height, stays and
// slides out 13 points further right than it started.
constexpr const char* kFewStepsBannerFrame = "function_layer_tip_5_step.png";
constexpr float kFewStepsBannerHeight = 0.7f;
constexpr float kFewStepsBannerSlideSeconds = 0.5f;
constexpr float kFewStepsBannerStaySeconds = 2.0f;
constexpr float kFewStepsBannerInset = 13.0f;

// The diamond shop opens after every third level start in a row with at most one diamond.
constexpr int kDiamondShopOfferStarts = 3;
constexpr int kDiamondShopOfferMaxDiamonds = 1;

}  // namespace

const BaseGame* BaseGame::gridOwner = nullptr;

BaseGame* BaseGame::create() {
    return engine::createObject<BaseGame>();
}

engine::Scene* BaseGame::createScene() {
    return engine::Scene::createWith(create());
}

bool BaseGame::init() {
    return engine::Layer::init();
}

void BaseGame::onEnter() {
    engine::Layer::onEnter();
    scheduleUpdate();
    touchListener = engine::TouchListener::create();
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return touchBegan(touch); };
    touchListener->onTouchMoved = [this](engine::Touch* touch) { touchMoved(touch); };
    touchListener->onTouchEnded = [this](engine::Touch* touch) { touchEnded(touch); };
    touchListener->onTouchCancelled = [this](engine::Touch* touch) { touchEnded(touch); };
    engine::InputDispatcher::instance().addTouchListener(touchListener, this);
}

void BaseGame::onExit() {
    engine::Layer::onExit();
    // The handlers hold a bare this, so the dispatcher must let go of the listener when the board
    // leaves; onEnter makes a new one each time.
    if (touchListener) {
        engine::InputDispatcher::instance().removeListener(touchListener);
        touchListener = nullptr;
    }
    linkedMonsters.clear();
    chainSkillMonsters.clear();
    previewHitMonsters.clear();
    linkLines.clear();
    skillBgs.clear();
    skillTargetsExcluded.clear();
    iceCubes.clear();
    unscheduleUpdate();
    if (gridOwner == this) {
        releaseBoardGrid();
        gridOwner = nullptr;
    }
}

void BaseGame::openPauseDialog() {
    PauseDialogLayer* pause = PauseDialogLayer::create();
    // The flag is set only once a dialog exists, because the dialog's resumeCallback is what
    // clears it here.
    if (!pause) return;
    isPaused = true;
    addChild(pause, kLayerEffectZOrder);
    pause->resumeCallback = [this] { isPaused = false; };
}

void BaseGame::openDiamondShop() {
    BuyDiamondDialogLayer* shop = BuyDiamondDialogLayer::create();
    if (shop) addChild(shop, kLevelDialogZOrder);
}

void BaseGame::showFewStepsBanner() {
    engine::Sprite* banner = engine::createSpriteFromFrameName(kFewStepsBannerFrame);
    if (!banner) return;
    engine::Size window = engine::SceneRunner::instance().getWinSize();
    banner->setAnchorPoint({0.0f, 0.5f});
    banner->setPosition({window.width, kFewStepsBannerHeight * window.height});
    addChild(banner, kLevelDialogZOrder);
    // In a 720-point window a 300-point banner moves its left edge from 720 to 433, leaving 13
    // points of its right end off screen, then to 733, out of view, before it removes itself.
    float width = banner->getContentSize().width;
    banner->runAction(engine::Sequence::create({
        engine::MoveBy::create(kFewStepsBannerSlideSeconds, {kFewStepsBannerInset - width, 0.0f}),
        engine::Delay::create(kFewStepsBannerStaySeconds),
        engine::MoveBy::create(kFewStepsBannerSlideSeconds, {width, 0.0f}),
        engine::RemoveSelf::create(),
    }));
}

void BaseGame::offerDiamondShop() {
    // With 0 or 1 diamonds the stored count goes 1, 2, and the third start sets it back to 0 and
    // opens the shop. A start with 2 or more diamonds ends the run, so counting begins again from
    // 0.
    if (Manager::getDiamondNumber() > kDiamondShopOfferMaxDiamonds) {
        Manager::setEnterGameTimes(0);
        return;
    }
    int starts = Manager::getEnterGameTimes() + 1;
    if (starts >= kDiamondShopOfferStarts) {
        Manager::setEnterGameTimes(0);
        openDiamondShop();
    } else {
        Manager::setEnterGameTimes(starts);
    }
}
