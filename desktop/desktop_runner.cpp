/*
 * Runs an application from parsed options to an exit code, in a window or headless. The run
 * installs a drawer on the shared scene runner, launches the application and then steps frames
 * until a limit is met. The drawer, both loops and the screenshot code share the frame count and
 * the renderer, which is not created until something first needs an image. Screenshot state also
 * decides when some runs end and whether they succeed.
 */
#include "desktop/desktop_runner.h"

#include <SDL.h>

#include <cstdio>

#include "desktop/event_translator.h"
#include "desktop/sdl_window.h"
#include "engine/base/log.h"
#include "engine/render/png_writer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"
#include "engine/services/sdl_library.h"

namespace desktop {
namespace {

constexpr std::uint64_t kDefaultHeadlessFrames = 60;
constexpr const char* kWindowTitle = "monster_link";

// Time in seconds on a monotonic clock.
double nowSeconds() {
    return static_cast<double>(engine::sdl().GetPerformanceCounter()) /
           static_cast<double>(engine::sdl().GetPerformanceFrequency());
}

const engine::Image& emptyImage() {
    static const engine::Image empty;
    return empty;
}

}  // namespace

DesktopRunner::DesktopRunner(engine::Application& application, RunnerOptions options)
    : application_(application), options_(std::move(options)) {}

DesktopRunner::~DesktopRunner() = default;

std::uint32_t DesktopRunner::windowId() const {
    return window_ ? window_->id() : 0;
}

const engine::Image& DesktopRunner::lastFrame() const {
    return renderer_ ? renderer_->image() : emptyImage();
}

void DesktopRunner::openWindowIfPossible() {
    // Leaving the window null is what makes a run headless: later code tests the window, not the
    // option, so a missing display leads to the same path.
    if (options_.headless || !displayNamed()) return;
    window_ = SdlWindow::open(kWindowTitle, options_.windowWidth, options_.windowHeight);
}

// This is the scene runner's time since the run began, not wall time, so a limit in seconds
// follows the frames stepped.
double DesktopRunner::elapsed() const {
    return engine::SceneRunner::instance().getTotalTime() - startTime_;
}

bool DesktopRunner::screenshotDueNow() const {
    if (screenshotWritten_ || screenshotFailed_) return false;
    if (options_.screenshotFrame) return frames_ >= *options_.screenshotFrame;
    // The small slack absorbs rounding in summed frame times: sixty steps of 1/60 may come out
    // just under 1, which would otherwise delay the screenshot by a frame.
    if (options_.screenshotAt) return elapsed() >= *options_.screenshotAt - 1e-9;
    return false;
}

bool DesktopRunner::limitReached() const {
    if (quit_) return true;
    if (options_.frames && frames_ >= *options_.frames) return true;
    if (options_.seconds && elapsed() >= *options_.seconds - 1e-9) return true;
    if (!window_ && !options_.frames && !options_.seconds) {
        // A headless run needs an end: its screenshot, or a second of frames.
        bool timed = options_.screenshotFrame || options_.screenshotAt;
        // With only a screenshot at frame 200 asked for, the run goes past the default 60 frames
        // until the file is written. A failed write must end it too, because a screenshot that
        // failed never becomes due again.
        return timed ? screenshotWritten_ || screenshotFailed_ : frames_ >= kDefaultHeadlessFrames;
    }
    return false;
}

void DesktopRunner::draw(engine::Node& scene) {
    engine::Size design = engine::SceneRunner::instance().getDesignResolutionSize();
    // The canvas has a fixed design size, so a change of the design resolution, for instance
    // during launch, needs a new renderer.
    if (!renderer_ || renderer_->canvas().designSize() != design) {
        renderer_ = std::make_unique<engine::Renderer>(design);
    }
    renderer_->render(scene);
}

// Runs after a step, once the frame count is up to date, and catches a screenshot the drawer did
// not take. It does not draw: it writes the image the renderer already holds. If the drawer has
// written the file, nothing is due any more.
void DesktopRunner::catchUpScreenshot() {
    if (!screenshotDueNow()) return;
    if (!renderer_) {
        renderer_ = std::make_unique<engine::Renderer>(
            engine::SceneRunner::instance().getDesignResolutionSize());
    }
    writeScreenshot();
}

void DesktopRunner::writeScreenshot() {
    std::string path = options_.screenshotFile();
    if (engine::writePng(lastFrame(), path)) {
        screenshotWritten_ = true;
        engine::log("screenshot: frame %llu written to %s",
                    static_cast<unsigned long long>(frames_), path.c_str());
    } else {
        // Recording the failure stops the attempt from being repeated on every later frame.
        screenshotFailed_ = true;
    }
}

int DesktopRunner::run() {
    engine::SceneRunner& runner = engine::SceneRunner::instance();
    // The drawing surface's attributes are chosen before the window exists.
    application_.initContextAttributes();
    openWindowIfPossible();
    if (window_) runner.setWindowSize(window_->size());
    // The scene runner is shared and may have counted frames before this run, so frames and time
    // are taken relative to these values: a start at 100 makes count 103 this run's frame 3.
    firstRunnerFrame_ = runner.getFrameCount();
    startTime_ = runner.getTotalTime();
    frames_ = 0;
    quit_ = false;

    runner.setDrawer([this](engine::Scene& scene) {
        frames_ = engine::SceneRunner::instance().getFrameCount() - firstRunnerFrame_;
        // Headless frames are drawn only for the screenshot that is due.
        if (window_ || screenshotDueNow()) draw(scene);
        if (screenshotDueNow()) writeScreenshot();
    });

    int result = 0;
    if (!application_.applicationDidFinishLaunching()) {
        engine::log("desktop: the application did not launch");
        result = 1;
    } else if (window_) {
        runWindowed();
    } else {
        runHeadless();
    }

    // A screenshot of the last frame, when one was asked for without a frame or a time.
    if (result == 0 && !options_.screenshotFrame && !options_.screenshotAt &&
        !options_.screenshotPath.empty()) {
        // Headless frames are normally not drawn, so the last scene is rendered now; with a
        // window, the renderer already holds the last frame shown.
        if (!renderer_ || !window_) {
            if (engine::Scene* scene = runner.getRunningScene()) draw(*scene);
        }
        if (renderer_) writeScreenshot();
    }
    if (options_.wantsScreenshot() && !screenshotWritten_) {
        // A file that could not be written has said so already.
        if (!screenshotFailed_) {
            engine::log("screenshot: none written (the run ended before it was due)");
        }
        result = 1;
    }
    // The drawer captures this object, so it must be removed before the runner goes away, also
    // after a failed launch.
    runner.setDrawer(nullptr);
    window_.reset();
    return result;
}

void DesktopRunner::runHeadless() {
    engine::SceneRunner& runner = engine::SceneRunner::instance();
    std::uint64_t before = frames_;
    while (!limitReached()) {
        // Each step advances by exactly one interval without waiting, so headless time does not
        // depend on the machine's speed.
        runner.stepFrame(static_cast<float>(runner.getAnimationInterval()));
        frames_ = runner.getFrameCount() - firstRunnerFrame_;
        if (frames_ == before) {
            // The application stopped the main loop; headless nothing will restart it.
            engine::log("desktop: the main loop is stopped; ending the headless run");
            break;
        }
        before = frames_;
        catchUpScreenshot();
        if (afterFrame_) afterFrame_(frames_);
    }
}

void DesktopRunner::runWindowed() {
    engine::SceneRunner& runner = engine::SceneRunner::instance();
    EventTranslator translator;
    const double start = nowSeconds();
    double nextFrame = start;
    while (!limitReached()) {
        SDL_Event event;
        // All waiting events are handled before the frame, so input reaches the step that follows,
        // and a quit ends the loop without another frame.
        while (engine::sdl().PollEvent(&event)) {
            switch (translator.translate(event)) {
                case EventTranslator::Outcome::quit:
                    quit_ = true;
                    break;
                case EventTranslator::Outcome::resized:
                    runner.setWindowSize(window_->size());
                    break;
                case EventTranslator::Outcome::background:
                    application_.applicationDidEnterBackground();
                    break;
                case EventTranslator::Outcome::foreground:
                    application_.applicationWillEnterForeground();
                    break;
                case EventTranslator::Outcome::none:
                    break;
            }
        }
        if (quit_) break;

        std::uint64_t before = runner.getFrameCount();
        if (options_.fixedStep) {
            runner.stepFrame(static_cast<float>(runner.getAnimationInterval()));
        } else {
            // A tick may pass without a new frame, so the count is compared afterwards, and only a
            // real frame is presented.
            runner.tick(nowSeconds() - start);
        }
        if (runner.getFrameCount() != before) {
            frames_ = runner.getFrameCount() - firstRunnerFrame_;
            catchUpScreenshot();
            window_->present(lastFrame());
            if (afterFrame_) afterFrame_(frames_);
        }
        // A fixed-step run that is animating skips the wait and goes as fast as it can present.
        if (!options_.fixedStep || !runner.isAnimating()) {
            // Wait for the next frame's time (also while stopped, so the loop does not spin).
            nextFrame += runner.getAnimationInterval();
            double wait = nextFrame - nowSeconds();
            if (wait > 0) {
                // The delay takes whole milliseconds and the fraction is cut off: 12.67 ms left
                // becomes 12, so the loop wakes slightly early rather than late.
                engine::sdl().Delay(static_cast<Uint32>(wait * 1000));
            } else if (wait < -0.25) {
                nextFrame = nowSeconds();  // fell far behind: do not try to catch up
            }
        }
    }
}

// The exit code is 2 for options that cannot be used, 0 when help was asked for, and otherwise the
// run's own 0 or 1.
int runDesktop(engine::Application& application, int argc, const char* const* argv) {
    ParsedOptions parsed = parseRunnerOptions(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.helpAsked ? stdout : stderr);
        return parsed.helpAsked ? 0 : 2;
    }
    DesktopRunner runner(application, *parsed.options);
    return runner.run();
}

}  // namespace desktop
