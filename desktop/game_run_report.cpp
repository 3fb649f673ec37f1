/*
 * Logs what has changed since the previous frame, by comparing the running scene with the one
 * remembered and the toasts among its direct children with those already logged. Both memories are
 * weak references, so keeping them does not prolong the life of a scene or a toast.
 */
#include "desktop/game_run_report.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/label.h"
#include "engine/scene/scene_runner.h"
#include "game/board/level_game.h"
#include "game/core/loading_scene.h"
#include "game/core/manager.h"
#include "game/core/message_dialog_layer.h"
#include "game/menus/home.h"
#include "game/menus/level_select_game.h"

namespace desktop {

// The kind comes from the scene's direct children, not from the scene's own type: the first child
// of a known type decides. A scene without one is plain "scene", and a null scene is "none".
std::string sceneKindName(const engine::Scene* scene) {
    if (!scene) return "none";
    for (const engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<const LoadingScene*>(child)) return "loading";
        if (dynamic_cast<const Home*>(child)) return "home";
        if (dynamic_cast<const LevelSelectGame*>(child)) return "level map";
        if (dynamic_cast<const LevelGame*>(child)) return "level";
    }
    return "scene";
}

void GameRunReport::afterFrame(std::uint64_t frame) {
    engine::Scene* scene = engine::SceneRunner::instance().getRunningScene();
    if (!scene) return;
    // Scenes are compared by identity, not by kind, so going from one level straight to another is
    // logged again.
    if (scene != lastScene_.get()) {
        lastScene_ = scene;
        std::string kind = sceneKindName(scene);
        if (kind == "level") {
            engine::log("scene entered: level %d (frame %llu)", Manager::getCurrentRunLevel(),
                        static_cast<unsigned long long>(frame));
        } else {
            engine::log("scene entered: %s (frame %llu)", kind.c_str(),
                        static_cast<unsigned long long>(frame));
        }
    }
    reportNewToasts(*scene);
}

void GameRunReport::reportNewToasts(engine::Scene& scene) {
    // Entries whose toast is gone are dropped first, so the list holds no more than the toasts
    // still alive.
    std::erase_if(toastsSeen_, [](const engine::WeakRef<engine::Node>& seen) { return !seen; });
    for (engine::Node* child : scene.getChildren()) {
        auto* toast = dynamic_cast<MessageDialogLayer*>(child);
        if (!toast) continue;
        bool seen = std::any_of(toastsSeen_.begin(), toastsSeen_.end(),
                                [toast](const auto& known) { return known.get() == toast; });
        if (seen) continue;
        toastsSeen_.emplace_back(toast);
        // The text sits two levels down, in a label inside the toast's background node. If either
        // is missing, the toast is still logged, with an empty text.
        const engine::Node* background = toast->getChildByName(MessageDialogLayer::kBackgroundName);
        const auto* text = background
                               ? dynamic_cast<const engine::Label*>(
                                     background->getChildByName(MessageDialogLayer::kTextName))
                               : nullptr;
        engine::log("toast: %s", text ? text->getString().c_str() : "");
    }
}

}  // namespace desktop
