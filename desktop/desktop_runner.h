#pragma once
// Runs an application on the desktop: in a window when a display is there, otherwise headless.
//
//     int main(int argc, char** argv) {
//         MyApplication app;
//         return desktop::runDesktop(app, argc, argv);
//     }
//
// In a window the frame is drawn, shown and paced at the scene runner's frame interval (1/60 s)
// on real elapsed time; with --fixed-step, or headless, each frame is exactly one interval long
// and frames follow each other at once. Headless frames are only drawn when a screenshot is due.
// A headless run without --frames or --seconds ends after its screenshot, or after 60 frames.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/runner_options.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"

namespace desktop {

class SdlWindow;

class DesktopRunner {
public:
    DesktopRunner(engine::Application& application, RunnerOptions options);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Launches the application and runs frames until the window closes or a limit is reached.
    // 0 on success; 1 when the launch fails or a screenshot asked for was not written.
    int run();

    // Called after each frame with its number (1 for the first); lets tests feed the window.
    void setAfterFrame(std::function<void(std::uint64_t frame)> hook) {
        afterFrame_ = std::move(hook);
    }
    // While run() is inside its loop: whether it shows a window, and that window's SDL id.
    bool isWindowed() const { return window_ != nullptr; }
    std::uint32_t windowId() const;
    // Frames run so far by this runner.
    std::uint64_t frames() const { return frames_; }
    // The last frame drawn (empty before the first).
    const engine::Image& lastFrame() const;
    bool screenshotWritten() const { return screenshotWritten_; }

private:
    void openWindowIfPossible();
    void draw(engine::Node& scene);
    // Frame time since run() began.
    double elapsed() const;
    bool screenshotDueNow() const;
    // Writes the screenshot if it is due and the frame's drawing did not (no scene to draw).
    void catchUpScreenshot();
    void writeScreenshot();
    bool limitReached() const;
    void runWindowed();
    void runHeadless();

    engine::Application& application_;
    RunnerOptions options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::function<void(std::uint64_t)> afterFrame_;
    std::uint64_t frames_ = 0;
    std::uint64_t firstRunnerFrame_ = 0;
    double startTime_ = 0;
    bool screenshotWritten_ = false;
    bool screenshotFailed_ = false;
    bool quit_ = false;
};

// Parses the command line, runs the application, returns the process's exit code.
int runDesktop(engine::Application& application, int argc, const char* const* argv);

}  // namespace desktop
