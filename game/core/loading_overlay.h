#pragma once
// The loading overlay: a turning icon in the middle of the window, shown and hidden through
// Manager::showLoading / Manager::hideLoading. The node tells the game-state service when it
// leaves the scene graph, so the service never holds an overlay that is gone.

#include "engine/scene/node.h"

class LoadingOverlay : public engine::Node {
public:
    static constexpr const char* kIconFrame = "loading_icon.png";
    static constexpr float kStepDegrees = 30;         // one of twelve positions
    static constexpr float kStepPauseSeconds = 0.3f;  // a full turn every 3.6 s
    static constexpr const char* kIconName = "icon";

    static LoadingOverlay* create();
    bool init() override;
    void onExit() override;
};
