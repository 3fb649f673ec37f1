#pragma once
// A headless engine with the asset pack, the level scene's sprite sheets and the game-state
// service on test doubles, running an empty scene to which a test adds the heads-up display of a
// level from the catalogue.

#include <string>
#include <string_view>

#include "engine/testing/engine_test.h"
#include "engine/testing/test_platform.h"
#include "engine/widgets/layout_lookup.h"
#include "game/hud/function_layer.h"

namespace hud_test {

class DisplayTest : public engine::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The display of the 1-based level, set up as the board does and added to the scene.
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
    // Writes the running scene to a PNG in the screenshot folder; returns its path.
    std::string screenshot(const std::string& name) const;

    engine::TestPlatform platform;
    engine::Scene* scene = nullptr;
    FunctionLayer* display = nullptr;
};

}  // namespace hud_test
