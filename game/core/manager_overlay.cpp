// Toast messages and the loading overlay of the game-state service, both added to the running
// scene (or the given parent) above everything else.

#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "game/core/loading_overlay.h"
#include "game/core/manager.h"
#include "game/core/manager_run_state.h"
#include "game/core/message_dialog_layer.h"

namespace {

engine::Node* runningScene() {
    return engine::SceneRunner::instance().getRunningScene();
}

}  // namespace

// Without a running scene the message is dropped, not queued.
void Manager::displayMessage(const std::string& text) {
    engine::Node* scene = runningScene();
    if (!scene) return;
    MessageDialogLayer* toast = MessageDialogLayer::create(text);
    if (!toast) return;
    toast->setPosition(0, 0);
    scene->addChild(toast, kOverlayDepth);
}

void Manager::showLoading(engine::Node* parent) {
    // Comes before the parent check, so at most one overlay is tracked, and a call that finds no
    // parent still takes the old one down.
    hideLoading();
    if (!parent) parent = runningScene();
    if (!parent) return;
    LoadingOverlay* overlay = LoadingOverlay::create();
    if (!overlay) return;
    // The handle does not keep the overlay alive; addChild below hands it to the parent.
    managerRunState().gLoadingLayer.reset(overlay);
    parent->addChild(overlay, kOverlayDepth);
}

void Manager::hideLoading() {
    engine::WeakRef<engine::Node>& shown = managerRunState().gLoadingLayer;
    // Leaving the scene graph makes the overlay's onExit clear this same handle; the reset below
    // leaves it empty in every case, also when nothing was shown.
    if (engine::Node* overlay = shown.get()) overlay->removeFromParent(true);
    shown.reset();
}

engine::Node* Manager::getLoadingLayer() {
    return managerRunState().gLoadingLayer.get();
}
