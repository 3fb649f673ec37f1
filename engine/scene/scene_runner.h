#pragma once
// Runs scenes and drives the frame.
//
// Each frame, in order: the main-thread queue is drained; queued input is dispatched; the timed
// actions step; the per-frame updates and timers run; a scene change requested during the frame
// is applied (the old scene exits and is cleaned up, the new one enters; its first update comes
// next frame); the frame is drawn when a drawer is attached; the objects autoreleased during the
// frame that nothing kept are released.
//
// Time comes from whoever drives the runner: the desktop loop feeds elapsed real time through
// tick(), tests call stepFrame() with fixed steps. While the main loop is stopped (the app in the
// background) nothing runs, and the first step after a restart is about 0 seconds long.

#include <cstdint>
#include <functional>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/scene/view.h"

namespace engine {

class Scene;

class SceneRunner {
public:
    static SceneRunner& instance();

    // --- Scenes ---------------------------------------------------------------------------
    // The first scene enters at once; later ones replace the running scene at the end of the
    // frame (so does a scene given here while another runs).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // The scene waiting to replace the running one at the end of this frame, if any.
    Scene* getNextScene() const { return next_.get(); }

    // --- View, window and design size -------------------------------------------------------
    // The view scenes are shown in; nullptr until the platform or the program sets one. Its
    // frame size is the window size.
    View* getView() const { return view_.get(); }
    void setView(View* view);
    // The design resolution is stretched to the window on both axes (exact fit).
    void setWindowSize(Size pixels);
    Size getWindowSize() const { return view_ ? view_->getFrameSize() : window_; }
    void setDesignResolutionSize(Size design);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
        (void)policy;  // exact fit is the only policy
        setDesignResolutionSize(Size(width, height));
    }
    Size getDesignResolutionSize() const { return design_; }
    // In design units: the whole design area, from the origin.
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {}; }
    Size getWinSize() const { return design_; }
    // A window pixel (origin top left, y down) to design units (origin bottom left, y up).
    Vec2 windowToDesign(Vec2 pixel) const;

    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void setProjection2D(bool twoD) { projection2D_ = twoD; }
    bool isProjection2D() const { return projection2D_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }

    // --- The main loop --------------------------------------------------------------------
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // Runs one frame if the main loop is not stopped, with `now` the caller's clock in seconds;
    // the frame's delta is the time since the last tick (0 after a start or restart).
    void tick(double now);
    // Runs one frame of exactly `dt` seconds if the main loop is not stopped.
    void stepFrame(float dt);
    std::uint64_t getFrameCount() const { return frames_; }
    // The length of the last frame run, in seconds.
    float getDeltaTime() const { return lastDelta_; }
    // Total seconds stepped since the runner was reset.
    double getTotalTime() const { return totalTime_; }

    // Called with the running scene at the draw step of every frame.
    void setDrawer(std::function<void(Scene&)> drawer) { drawer_ = std::move(drawer); }

    // Ends the running scene (exit and cleanup) and forgets every scene, action, schedule and
    // listener; the view is dropped and the design size returns to its default. For tearing
    // down between tests.
    void reset();

private:
    void applySceneChange();

    RefPtr<View> view_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    Size window_{720, 1280};
    Size design_{720, 1280};
    double interval_ = 1.0 / 60;
    bool projection2D_ = false;
    bool displayStats_ = false;
    bool animating_ = true;
    bool hasLastTick_ = false;
    double lastTick_ = 0;
    std::uint64_t frames_ = 0;
    double totalTime_ = 0;
    float lastDelta_ = 0;
    std::function<void(Scene&)> drawer_;
};

}  // namespace engine
