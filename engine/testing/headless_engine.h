#pragma once
// The engine without a window, for tests and headless runs.
//
// Creating a HeadlessEngine starts from a clean slate: no scene, no actions, schedules or
// listeners, an empty release pool and log, seeded random numbers, default path and texture
// hooks. Time moves only when the test says so, in fixed frames of 1/60 s. The helpers read
// like a person using the app:
//
//     HeadlessEngine engine;
//     engine.runScene(MyScene::create());
//     engine.tap("bg/startButton", PathStart::anywhere);  // press and release on its centre
//     engine.stepSeconds(0.5);            // wait half a second
//     EXPECT_TRUE(engine.logContains("started"));
//
// Destroying it tears everything down again. Only one may exist at a time.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/input/input_dispatcher.h"
#include "engine/widgets/layout_lookup.h"

namespace engine {

class Node;
class Scene;

class HeadlessEngine {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    static constexpr std::uint32_t kRandomSeed = 12345;

    HeadlessEngine();
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    // --- Scenes -------------------------------------------------------------------------------
    // Runs the first scene at once; a later one replaces the running scene, and one frame is
    // stepped so that it runs when this returns. Returns the scene.
    Scene* runScene(Scene* scene);
    Scene* runningScene() const;

    // --- Time ---------------------------------------------------------------------------------
    void stepFrames(int frames);
    // Steps the whole number of frames nearest to `seconds` (0.5 s: 30 frames).
    void stepSeconds(double seconds);
    std::uint64_t framesStepped() const { return frames_; }
    double secondsStepped() const { return static_cast<double>(frames_) * kFrameSeconds; }

    // --- Finding nodes ------------------------------------------------------------------------
    // A node by a name path from the running scene, as findNodeByPath reads it
    // (engine/widgets/layout_lookup.h): an exact chain from the scene's children, or with
    // PathStart::anywhere a first name found breadth first anywhere under the scene. nullptr, and
    // one missing-asset line, when any step is missing.
    Node* find(std::string_view path, PathStart start = PathStart::child) const;
    template <class T>
    T* find(std::string_view path, PathStart start = PathStart::child) const {
        return findByPath<T>(runningScene(), path, start);
    }
    // The centre of a node's content rectangle in design units.
    static Vec2 centreOf(const Node* node);

    // --- Touches and keys (design units, y up) --------------------------------------------------
    // Each of these queues one event and steps one frame, in which it is dispatched.
    void touchDown(Vec2 at);
    void touchMove(Vec2 to);
    void touchUp(Vec2 at);
    void touchCancel(Vec2 at);
    // Press, one frame, release, one frame.
    void tap(Vec2 at);
    // Taps a node's centre; false (and no touch) when the path finds nothing.
    bool tap(std::string_view path, PathStart start = PathStart::child);
    void tap(const Node* node) { tap(centreOf(node)); }
    // Press at `from`, `moves` moves in a straight line ending at `to`, release at `to`; one
    // frame per event.
    void drag(Vec2 from, Vec2 to, int moves = 5);
    bool drag(std::string_view fromPath, std::string_view toPath,
              PathStart start = PathStart::child, int moves = 5);
    // Releases the back key and steps one frame.
    void pressBack();
    void releaseKey(KeyCode key);

    // --- The log ------------------------------------------------------------------------------
    static bool logContains(const std::string& text);
    static int logCount(const std::string& text);
    static const std::vector<std::string>& logLines();
    static void clearLog();
    // The "missing asset: ..." lines logged so far.
    static std::vector<std::string> missingAssets();

    // --- Random numbers -----------------------------------------------------------------------
    // Seeds both random sources (the uniform one and the C-style one).
    static void seedRandom(std::uint32_t seed);

private:
    // Puts every engine singleton back to its starting state.
    void resetEverything();

    std::uint64_t frames_ = 0;
};

}  // namespace engine
