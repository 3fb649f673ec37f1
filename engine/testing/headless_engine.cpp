#include "engine/testing/headless_engine.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/object.h"
#include "engine/base/path_resolver.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"

namespace engine {
namespace {
bool alive = false;
}

HeadlessEngine::HeadlessEngine() {
    if (alive) std::abort();  // two harnesses would share (and reset) the same singletons
    alive = true;
    resetEverything();
}

HeadlessEngine::~HeadlessEngine() {
    resetEverything();
    alive = false;
}

void HeadlessEngine::resetEverything() {
    // The frame: scene, actions, schedules, listeners, queued work, the release pool.
    SceneRunner::instance().reset();
    ReleasePool::current().drain();
    // Hooks to the resource layer: a name is its own path, no pictures.
    setPathResolver(nullptr);
    setTextureLoader(nullptr);
    // Randomness and the log. Set ENGINE_TEST_LOG=1 to see the log while a test runs.
    seedRandom(kRandomSeed);
    Log::clear();
    const char* echo = std::getenv("ENGINE_TEST_LOG");
    Log::setEcho(echo && *echo && *echo != '0');
    // Services set up for every test go here, each one reset both on creation and on
    // destruction: a temporary writable directory, the recording audio backend, the recording
    // host, the scripted social agent, the fixed wall clock.
    frames_ = 0;
}

// --- Scenes -----------------------------------------------------------------------------------

Scene* HeadlessEngine::runScene(Scene* scene) {
    if (!scene) return nullptr;
    auto& runner = SceneRunner::instance();
    if (!runner.getRunningScene()) {
        runner.runWithScene(scene);
    } else {
        runner.replaceScene(scene);
        stepFrames(1);
    }
    return scene;
}

Scene* HeadlessEngine::runningScene() const {
    return SceneRunner::instance().getRunningScene();
}

// --- Time -------------------------------------------------------------------------------------

void HeadlessEngine::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        SceneRunner::instance().stepFrame(kFrameSeconds);
        ++frames_;
    }
}

void HeadlessEngine::stepSeconds(double seconds) {
    stepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

// --- Finding nodes ----------------------------------------------------------------------------

Node* HeadlessEngine::find(std::string_view path, PathStart start) const {
    return findNodeByPath(runningScene(), path, start);
}

Vec2 HeadlessEngine::centreOf(const Node* node) {
    if (!node) return {};
    Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// --- Touches and keys -------------------------------------------------------------------------

namespace {
constexpr int kTouchId = 0;
}

void HeadlessEngine::touchDown(Vec2 at) {
    InputDispatcher::instance().queueTouchBegan(kTouchId, at);
    stepFrames(1);
}

void HeadlessEngine::touchMove(Vec2 to) {
    InputDispatcher::instance().queueTouchMoved(kTouchId, to);
    stepFrames(1);
}

void HeadlessEngine::touchUp(Vec2 at) {
    InputDispatcher::instance().queueTouchEnded(kTouchId, at);
    stepFrames(1);
}

void HeadlessEngine::touchCancel(Vec2 at) {
    InputDispatcher::instance().queueTouchCancelled(kTouchId, at);
    stepFrames(1);
}

void HeadlessEngine::tap(Vec2 at) {
    touchDown(at);
    touchUp(at);
}

bool HeadlessEngine::tap(std::string_view path, PathStart start) {
    Node* node = find(path, start);
    if (!node) return false;
    tap(centreOf(node));
    return true;
}

void HeadlessEngine::drag(Vec2 from, Vec2 to, int moves) {
    touchDown(from);
    for (int i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        touchMove(from + (to - from) * t);
    }
    touchUp(to);
}

bool HeadlessEngine::drag(std::string_view fromPath, std::string_view toPath, PathStart start,
                          int moves) {
    Node* from = find(fromPath, start);
    Node* to = find(toPath, start);
    if (!from || !to) return false;
    drag(centreOf(from), centreOf(to), moves);
    return true;
}

void HeadlessEngine::pressBack() {
    releaseKey(KeyCode::back);
}

void HeadlessEngine::releaseKey(KeyCode key) {
    InputDispatcher::instance().queueKeyReleased(key);
    stepFrames(1);
}

// --- Log and random numbers -------------------------------------------------------------------

bool HeadlessEngine::logContains(const std::string& text) {
    return Log::contains(text);
}
int HeadlessEngine::logCount(const std::string& text) {
    return Log::count(text);
}
const std::vector<std::string>& HeadlessEngine::logLines() {
    return Log::lines();
}
void HeadlessEngine::clearLog() {
    Log::clear();
}

std::vector<std::string> HeadlessEngine::missingAssets() {
    std::vector<std::string> out;
    for (const auto& line : Log::lines()) {
        if (line.rfind("missing asset: ", 0) == 0) out.push_back(line);
    }
    return out;
}

void HeadlessEngine::seedRandom(std::uint32_t seed) {
    Random::seed(seed);
    cSrand(seed);
}

}  // namespace engine
