/*
 * Drives the frame loop and owns the running scene. tick() turns clock readings into a delta, and
 * stepFrame() spends it on queued work, input, actions and schedules, in that order, before
 * drawing. A replacement scene waits in next_ until those steps are over, so a scene is not
 * swapped out underneath the code that asked for it.
 */
#include "engine/scene/scene_runner.h"

#include "engine/base/main_queue.h"
#include "engine/input/input_dispatcher.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace engine {

SceneRunner& SceneRunner::instance() {
    // Never destroyed, so the running scene is never torn down during static destruction, when
    // the scheduler and the other singletons its nodes talk to may already be gone.
    static SceneRunner* runner = new SceneRunner();
    return *runner;
}

// The first scene enters at once; with one already running, the change waits for the next
// stepFrame().
void SceneRunner::runWithScene(Scene* scene) {
    if (!scene) return;
    if (!running_) {
        running_ = scene;
        scene->onEnter();
    } else {
        replaceScene(scene);
    }
}

void SceneRunner::replaceScene(Scene* scene) {
    if (!scene) return;
    if (scene == running_.get()) {
        // Replacing the running scene by itself would only tear it down: keep it.
        next_.reset();
        return;
    }
    // A later request in the same frame overwrites this one, so only the last scene is entered.
    next_ = scene;
}

void SceneRunner::applySceneChange() {
    if (!next_) return;
    // Keeps the outgoing scene alive through onExit() and cleanup() once running_ points
    // elsewhere.
    RefPtr<Scene> old = running_;
    running_ = next_;
    // Cleared before the callbacks, so a replaceScene() made from them is kept for the next frame.
    next_.reset();
    if (old) {
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    running_->onEnter();
}

void SceneRunner::setView(View* view) {
    view_ = view;
    if (view_) window_ = view_->getFrameSize();
}

void SceneRunner::setWindowSize(Size pixels) {
    window_ = pixels;
    if (view_) view_->setFrameSize(pixels);
}
void SceneRunner::setDesignResolutionSize(Size design) {
    design_ = design;
}

Vec2 SceneRunner::windowToDesign(Vec2 pixel) const {
    Size window = getWindowSize();
    if (window.width <= 0 || window.height <= 0) return {};
    // Pixel y grows downwards and design y upwards, hence the flip. With a 720x1280 window and a
    // 360x640 design, pixel (180, 320) becomes (90, 480).
    return {pixel.x * design_.width / window.width,
            (window.height - pixel.y) * design_.height / window.height};
}

void SceneRunner::stopAnimation() {
    animating_ = false;
}

void SceneRunner::startAnimation() {
    animating_ = true;
    // Makes the next tick's delta 0, so the time spent stopped is not played back as one long
    // step.
    hasLastTick_ = false;
}

void SceneRunner::tick(double now) {
    if (!animating_) return;
    double dt = hasLastTick_ ? now - lastTick_ : 0.0;
    // A clock that steps back counts as no time: ticks at 10.0, 10.5 and 10.25 give 0, 0.5 and 0.
    if (dt < 0) dt = 0;
    lastTick_ = now;
    hasLastTick_ = true;
    stepFrame(static_cast<float>(dt));
}

void SceneRunner::stepFrame(float dt) {
    if (!animating_) return;
    ++frames_;
    totalTime_ += dt;
    lastDelta_ = dt;
    MainQueue::instance().drain();
    InputDispatcher::instance().dispatchQueued();
    ActionManager::instance().update(dt);
    Scheduler::instance().update(dt);
    // Before drawing, so a new scene appears in the frame that enters it.
    applySceneChange();
    if (drawer_ && running_) drawer_(*running_);
    ReleasePool::current().drain();
}

void SceneRunner::reset() {
    next_.reset();
    if (running_) {
        RefPtr<Scene> old = running_;
        running_.reset();
        // The scene leaves before the managers below are reset, while its registrations with them
        // still exist.
        if (old->isRunning()) old->onExit();
        old->cleanup();
    }
    InputDispatcher::instance().reset();
    ActionManager::instance().reset();
    Scheduler::instance().reset();
    MainQueue::instance().clear();
    ReleasePool::current().drain();
    view_.reset();
    window_ = {720, 1280};
    design_ = {720, 1280};
    interval_ = 1.0 / 60;
    projection2D_ = false;
    displayStats_ = false;
    animating_ = true;
    hasLastTick_ = false;
    frames_ = 0;
    totalTime_ = 0;
    lastDelta_ = 0;
    drawer_ = nullptr;
}

}  // namespace engine
