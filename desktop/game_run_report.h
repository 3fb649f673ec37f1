#pragma once
// What a desktop run prints as it goes, besides the engine's own log: each scene as it enters
// ("scene entered: home (frame 42)") and each toast as it appears
// ("toast: Buy Success!"). Host calls are printed by the stand-in host. Called after every frame.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace desktop {

// The game's name for a running scene: "loading", "home", "level map", "level" or "scene".
std::string sceneKindName(const engine::Scene* scene);

class GameRunReport {
public:
    // `frame` is the number of the frame just run (1 for the first).
    void afterFrame(std::uint64_t frame);

private:
    void reportNewToasts(engine::Scene& scene);

    engine::WeakRef<engine::Scene> lastScene_;
    std::vector<engine::WeakRef<engine::Node>> toastsSeen_;
};

}  // namespace desktop
