#pragma once
// The desktop runner's command line.
//
//   --headless              no window even when a display is there
//   --frames N              stop after N frames
//   --seconds S             stop once S seconds of frame time have passed
//   --screenshot-frame N    write a screenshot after frame N (1 is the first frame)
//   --screenshot-at S       write a screenshot after the first frame that reaches S seconds
//   --screenshot PATH       where the screenshot goes ("screenshot.png" by default); given
//                           alone, the last frame is written when the run ends
//   --fixed-step            step exact 1/60 s frames as fast as possible in a window too
//   --window WxH            the window's starting size (360x640 by default)

#include <cstdint>
#include <optional>
#include <string>

namespace desktop {

struct RunnerOptions {
    bool headless = false;
    bool fixedStep = false;
    std::optional<std::uint64_t> frames;
    std::optional<double> seconds;
    std::optional<std::uint64_t> screenshotFrame;
    std::optional<double> screenshotAt;
    std::string screenshotPath;
    int windowWidth = 360;
    int windowHeight = 640;

    bool wantsScreenshot() const {
        return screenshotFrame || screenshotAt || !screenshotPath.empty();
    }
    // The file a screenshot is written to.
    std::string screenshotFile() const {
        return screenshotPath.empty() ? "screenshot.png" : screenshotPath;
    }
};

struct ParsedOptions {
    std::optional<RunnerOptions> options;  // empty when the command line is wrong or asks for help
    std::string message;                   // why, or the usage text
    bool helpAsked = false;
};

ParsedOptions parseRunnerOptions(int argc, const char* const* argv);
const char* runnerUsage();

}  // namespace desktop
