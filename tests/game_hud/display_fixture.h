#pragma once
// The game's level-scene fixture (the pack's sheets loaded as the loading scene loads them, the
// game's state reset around each test) running an empty scene, to which a test adds the
// heads-up display of a level from the catalogue, set up as the board sets it up.

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/layout_lookup.h"
#include "game/hud/function_layer.h"
#include "tests/game_support/level_scene_test.h"

namespace hud_test {

class DisplayTest : public game_testing::LevelSceneTest {
protected:
    void SetUp() override;

    // The display of the 1-based level, given the level and added to the scene.
    FunctionLayer* showDisplay(int level);
    // A node of the running scene by a name path whose first name may lie anywhere under the
    // scene, e.g. "topBarSp/scoreLabel" or "slotBgSp_3/tipSp".
    engine::Node* find(std::string_view path) const {
        return engine.find(path, engine::PathStart::anywhere);
    }
    template <class T>
    T* find(std::string_view path) const {
        return engine.find<T>(path, engine::PathStart::anywhere);
    }
    // How many times the sound effect has been played.
    int soundCount(QXSoundEffect effect);
    // The dialogs of kind T among the children of the running scene and of its layers.
    template <class T>
    int dialogsOnStage() const {
        int count = 0;
        engine::Scene* running = engine.runningScene();
        if (!running) return 0;
        for (engine::Node* child : running->getChildren()) {
            count += dynamic_cast<T*>(child) != nullptr;
            for (engine::Node* grandchild : child->getChildren())
                count += dynamic_cast<T*>(grandchild) != nullptr;
        }
        return count;
    }

    engine::Scene* scene = nullptr;
    FunctionLayer* display = nullptr;
};

}  // namespace hud_test
