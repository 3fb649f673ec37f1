#include "game/core/loading_overlay.h"

#include "engine/actions/actions.h"
#include "engine/resources/sprite_loader.h"
#include "engine/scene/scene_runner.h"
#include "game/core/manager_run_state.h"

LoadingOverlay* LoadingOverlay::create() {
    return engine::createObject<LoadingOverlay>();
}

bool LoadingOverlay::init() {
    setPosition(0, 0);
    // A missing frame is logged by the cache; the overlay then shows nothing but still exists,
    // so hiding it works as usual.
    engine::Sprite* icon = engine::createSpriteFromFrameName(kIconFrame);
    if (!icon) return true;
    icon->setName(kIconName);
    const engine::Size window = engine::SceneRunner::instance().getWinSize();
    icon->setPosition(window.width / 2, window.height / 2);
    icon->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::RotateBy::create(0, kStepDegrees),
        engine::Delay::create(kStepPauseSeconds),
    })));
    addChild(icon);
    return true;
}

void LoadingOverlay::onExit() {
    engine::WeakRef<engine::Node>& shown = managerRunState().gLoadingLayer;
    if (shown.get() == this) shown.reset();
    engine::Node::onExit();
}
