#pragma once
// The game on the test platform (game_testing::GameTest: the pack behind the launch's search
// paths, the game's state reset around each test) with every sprite sheet registered, as after
// the loading scene (its own sheet too); a plain scene runs, for a screen or dialog to be added
// to. The wall clock moves only by hand, so the waits change only when a test says so.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/testing/test_platform.h"
#include "game/core/qx_types.h"
#include "tests/game_support/level_scene_test.h"

class LevelSelectGame;

namespace menus_test {

class MenusTest : public game_testing::GameTest {
protected:
    void SetUp() override;
    // Fails the test when anything the screens looked up was missing from the pack.
    void TearDown() override;

    // Stores the counts and the waits, as if the timers had last been applied just now.
    void storeState(int hearts, int diamonds, double heartWait, double freeDiamondWait = 0);
    // Moves the wall clock on and steps one frame, in which the screens apply the time.
    void passSeconds(double seconds);

    // A node of the running scene by a path whose first name lies anywhere in it.
    template <class T = engine::Node>
    T* find(std::string_view path) const {
        return engine.find<T>(path, engine::PathStart::anywhere);
    }
    bool tap(std::string_view path) { return engine.tap(path, engine::PathStart::anywhere); }
    // How many children of the scene are a T (an open dialog of that kind, say).
    template <class T>
    int childrenOfKind() const {
        int count = 0;
        for (engine::Node* child : scene->getChildren())
            count += dynamic_cast<T*>(child) != nullptr;
        return count;
    }

    // The depth the level map adds its dialogs at.
    static constexpr int kDialogDepth = 2;
    // Adds the dialog to the scene at the map's depth and returns it.
    template <class T>
    T* open(T* dialog) {
        if (dialog) scene->addChild(dialog, kDialogDepth);
        return dialog;
    }
    // Runs a new level map scene through its first frame; the map, or nullptr when it cannot be
    // built.
    LevelSelectGame* runMap();
    // Whether the sprite shows the registered frame of that name.
    static bool shows(const engine::Sprite* sprite, const std::string& frameName);
    // Stores level records so that the star total is `stars` (three a level, the rest on the
    // last one).
    static void setTotalStars(int stars);
    // Closes the store and opens it again, and forgets the run state: what a killed and
    // restarted process keeps.
    void restartProcess();

    // How often the effect was played.
    int timesPlayed(QXSoundEffect effect);
    // Renders the running scene into SCREENSHOT_DIR/<name> and fails the test when it cannot.
    void screenshot(const std::string& name);

    engine::ManualWallClock& clock = platform.clock();
    engine::RecordingHost& host = platform.host();
    engine::Scene* scene = nullptr;
};

}  // namespace menus_test
