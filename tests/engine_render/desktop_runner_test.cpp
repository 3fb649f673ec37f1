// The desktop runner without a window: its command line, fixed-step headless runs and their
// screenshots, and the translation of window events into touches, keys and life-cycle calls.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "desktop/desktop_runner.h"
#include "desktop/event_translator.h"
#include "engine/base/log.h"
#include "engine/resources/image_decoder.h"
#include "engine/services/sdl_library.h"
#include "engine/testing/scoped_environment.h"
#include "probe_application.h"

namespace engine::testing_render {
namespace {

using desktop::DesktopRunner;
using desktop::RunnerOptions;

// Checks the desktop runner in three stages: argument lists go through `parseRunnerOptions`, whole
// runs of a `DesktopRunner` drive a `ProbeApplication`, and hand-made SDL events go through an
// `EventTranslator`. Runs are judged by exit code, frame count, log lines and the PNG read back
// from disk; events by what the probe recorded and the returned outcome. The scene runner is one
// shared instance, so the fixtures reset it before and after each test, and loops that run twice
// reset it between passes too.
struct OptionsCase {
    const char* name;
    std::vector<const char*> args;
    bool valid;
    // GoogleTest finds this by name lookup and prints the case's name in failures instead of its
    // raw bytes.
    friend void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.name; }
};

class RunnerCommandLine : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(RunnerCommandLine, AcceptsOnlyWellFormedOptions) {
    // The parser takes arguments as `main` does, so the program's name fills slot 0 and the cases
    // list only what follows it.
    std::vector<const char*> argv = {"runner"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    desktop::ParsedOptions parsed =
        desktop::parseRunnerOptions(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(parsed.options.has_value(), GetParam().valid) << parsed.message;
    // A refusal has to come with a message the user can be shown.
    if (!GetParam().valid) {
        EXPECT_FALSE(parsed.message.empty());
    }
}

// Zero is a valid time for a screenshot but not a valid number of frames. The case names become
// part of the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerCommandLine,
    ::testing::Values(OptionsCase{"none", {}, true},
                      OptionsCase{
                          "all",
                          {"--headless", "--frames", "10", "--seconds", "1.5", "--screenshot-frame",
                           "3", "--screenshot", "a.png", "--fixed-step", "--window", "200x300"},
                          true},
                      OptionsCase{"screenshot_at_zero", {"--screenshot-at", "0"}, true},
                      OptionsCase{"zero_frames", {"--frames", "0"}, false},
                      OptionsCase{"negative_seconds", {"--seconds", "-1"}, false},
                      OptionsCase{"trailing_garbage", {"--frames", "10x"}, false},
                      OptionsCase{"missing_value", {"--screenshot"}, false},
                      OptionsCase{"bad_window", {"--window", "300"}, false},
                      OptionsCase{"unknown", {"--fullscreen"}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(RunnerCommandLineValues, AreReadIntoTheOptions) {
    const char* argv[] = {"runner", "--frames", "12",     "--screenshot-at",
                          "0.25",   "--window", "200x300"};
    // 7 counts every entry of `argv`, the program's name included; it must follow any change to
    // the array.
    desktop::ParsedOptions parsed = desktop::parseRunnerOptions(7, argv);
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->frames, 12u);
    // 0.25 has an exact binary form, so comparing with plain equality holds.
    EXPECT_EQ(parsed.options->screenshotAt, 0.25);
    EXPECT_EQ(parsed.options->windowWidth, 200);
    EXPECT_EQ(parsed.options->windowHeight, 300);
    // No `--screenshot` was given, so this is the default file name.
    EXPECT_EQ(parsed.options->screenshotFile(), "screenshot.png");
}

std::optional<DecodedImage> readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // cannot be opened yields an empty vector, which goes to the decoder as it is.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return decodeImage(bytes.data(), bytes.size());
}

class HeadlessRunner : public ::testing::Test {
protected:
    void SetUp() override { SceneRunner::instance().reset(); }
    void TearDown() override {
        SceneRunner::instance().reset();
        // Removing a file that does not exist is no error, so tests that write no screenshot can
        // share this.
        std::filesystem::remove(shot_);
    }

    // Naming a screenshot path asks for a picture, so a run with these options fails if none gets
    // written. Tests that want no picture start from `quiet()`.
    RunnerOptions headless() {
        RunnerOptions options = quiet();
        options.screenshotPath = shot_.string();
        return options;
    }
    static RunnerOptions quiet() {
        RunnerOptions options;
        options.headless = true;
        return options;
    }

    ProbeApplication app_;
    // Each test writes its own file: CTest runs the tests of this fixture at the same time.
    std::filesystem::path shot_ =
        std::filesystem::path(::testing::TempDir()) /
        ("headless_runner_" + std::to_string(getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
};

TEST_F(HeadlessRunner, ScreenshotAtAFrameIsWrittenAndEndsTheRun) {
    RunnerOptions options = headless();
    // No frame or time limit is set: the screenshot itself ends the run at frame 5.
    options.screenshotFrame = 5;
    DesktopRunner runner(app_, options);
    EXPECT_EQ(runner.run(), 0);
    EXPECT_EQ(app_.launches, 1);
    EXPECT_EQ(runner.frames(), 5u);
    std::optional<DecodedImage> image = readPng(shot_);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 720);
    EXPECT_EQ(image->height, 1280);
    EXPECT_EQ(image->rgba[0], ProbeApplication::kFill.r);
    EXPECT_EQ(image->rgba[1], ProbeApplication::kFill.g);
}

TEST_F(HeadlessRunner, ScreenshotAtATimeFollowsTheFixedSteps) {
    RunnerOptions options = headless();
    options.screenshotAt = 0.5;
    // An explicit limit outlasts the screenshot: the picture comes at frame 30 and the run still
    // goes on to 100.
    options.frames = 100;
    DesktopRunner runner(app_, options);
    std::uint64_t shotFrame = 0;
    runner.setAfterFrame([&](std::uint64_t frame) {
        // Keeps the first frame after which the screenshot exists; 0 stands for not seen yet.
        if (!shotFrame && runner.screenshotWritten()) shotFrame = frame;
    });
    EXPECT_EQ(runner.run(), 0);
    EXPECT_EQ(shotFrame, 30u);  // 30 steps of 1/60 s
    EXPECT_EQ(runner.frames(), 100u);
    EXPECT_TRUE(std::filesystem::exists(shot_));
}

TEST_F(HeadlessRunner, ScreenshotWithoutATimeTakesTheLastFrame) {
    RunnerOptions options = headless();
    // 0.25 s at 60 steps a second makes 15 frames, and the picture is due at the last.
    options.seconds = 0.25;
    DesktopRunner runner(app_, options);
    EXPECT_EQ(runner.run(), 0);
    EXPECT_EQ(runner.frames(), 15u);
    EXPECT_TRUE(readPng(shot_));
}

TEST_F(HeadlessRunner, AScreenshotThatNeverCameFailsTheRun) {
    RunnerOptions options = headless();
    // The run stops at frame 3, before frame 5 is due, so nothing is written and the exit code is
    // 1.
    options.frames = 3;
    options.screenshotFrame = 5;
    DesktopRunner runner(app_, options);
    EXPECT_EQ(runner.run(), 1);
    EXPECT_FALSE(std::filesystem::exists(shot_));
}

TEST_F(HeadlessRunner, AScreenshotThatCannotBeWrittenSaysSoOnceAndFailsTheRun) {
    // Both ways a write can come due: at a chosen frame, and at the end of a run that names no
    // moment and so stops at the default limit.
    for (bool atAFrame : {true, false}) {
        SCOPED_TRACE(atAFrame ? "at a frame" : "the last frame");
        // The log is shared by the whole process, so the count of 1 below holds only if each pass
        // starts empty.
        Log::clear();
        RunnerOptions options = quiet();
        // The missing folder makes the write fail although the path itself is well formed.
        options.screenshotPath = (shot_.parent_path() / "no-such-folder" / "shot.png").string();
        if (atAFrame) options.screenshotFrame = 5;
        DesktopRunner runner(app_, options);
        EXPECT_EQ(runner.run(), 1);
        EXPECT_EQ(Log::count("screenshot: cannot write"), 1);
        EXPECT_FALSE(Log::contains("none written")) << "the write was due and failed";
        SceneRunner::instance().reset();
    }
}

// DISPLAY naming no server makes SDL fall back to a driver that shows nothing: the run goes on
// headless, with a headless run's end, instead of forever in a window nobody sees.
TEST_F(HeadlessRunner, AVideoDriverThatShowsNothingRunsHeadless) {
    for (const char* driver : {"offscreen", "dummy"}) {
        SCOPED_TRACE(driver);
        Log::clear();
        ScopedEnvironment display("DISPLAY", ":12345");
        ScopedEnvironment videoDriver("SDL_VIDEODRIVER", driver);
        // `headless` is left unset: the runner has to notice the driver by itself.
        RunnerOptions options;
        DesktopRunner runner(app_, options);
        bool windowed = false;
        // Remembers a window seen after any frame, not just the last one.
        runner.setAfterFrame([&](std::uint64_t) { windowed = windowed || runner.isWindowed(); });
        EXPECT_EQ(runner.run(), 0);
        EXPECT_FALSE(windowed);
        // One second of 1/60 s steps, the length of a headless run without limits.
        EXPECT_EQ(runner.frames(), 60u);
        EXPECT_EQ(Log::count("running headless"), 1);
        SceneRunner::instance().reset();
    }
    // Shuts SDL down once both passes are over, so its state does not carry into a later test in
    // this process.
    engine::sdl().Quit();
}

TEST_F(HeadlessRunner, AFailedLaunchFailsTheRun) {
    app_.launchSucceeds = false;
    RunnerOptions options = quiet();
    DesktopRunner runner(app_, options);
    EXPECT_EQ(runner.run(), 1);
    // The launch comes before the first step, so a refused one leaves the count at 0.
    EXPECT_EQ(runner.frames(), 0u);
}

TEST_F(HeadlessRunner, WithoutLimitsRunsOneSecond) {
    RunnerOptions options = quiet();
    DesktopRunner runner(app_, options);
    EXPECT_EQ(runner.run(), 0);
    EXPECT_EQ(runner.frames(), 60u);
    EXPECT_TRUE(runner.lastFrame().empty()) << "headless frames are drawn only for screenshots";
}

// Event translation, fed by hand into a running probe scene.
class Translation : public HeadlessRunner {
protected:
    // There is no `DesktopRunner` here, so the launch is done by hand, after the base class has
    // reset the scene runner. The 360 x 640 window is half the 720 x 1280 design area each way, so
    // one window pixel is two design units.
    void SetUp() override {
        HeadlessRunner::SetUp();
        ASSERT_TRUE(app_.applicationDidFinishLaunching());
        SceneRunner::instance().setWindowSize({360, 640});
    }
    // Steps one frame after translating, so the scene has run before the probe's records are read.
    // The outcome returned is that of the translation alone.
    desktop::EventTranslator::Outcome send(const SDL_Event& event) {
        auto outcome = translator_.translate(event);
        SceneRunner::instance().stepFrame(1.0f / 60);
        return outcome;
    }
    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    // Lives through a whole test because it carries state from one event to the next: whether a
    // touch is down and whether the window is in the background.
    desktop::EventTranslator translator_;
};

TEST_F(Translation, LeftButtonDragBecomesOneTouchInDesignUnits) {
    send(motion(10, 10));  // hovering is not touching
    send(button(SDL_MOUSEBUTTONDOWN, 90, 160));
    // A second button pressed during the drag must not begin another touch.
    send(button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    send(motion(180, 320));
    send(button(SDL_MOUSEBUTTONUP, 360, 640));
    send(motion(1, 1));
    ASSERT_EQ(app_.began.size(), 1u);
    // Window y runs down and design y up: x = 90 * 2 = 180, y = (640 - 160) * 2 = 960.
    EXPECT_EQ(app_.began[0], Vec2(180, 960));
    ASSERT_EQ(app_.moved.size(), 1u);
    EXPECT_EQ(app_.moved[0], Vec2(360, 640));
    ASSERT_EQ(app_.ended.size(), 1u);
    // The window's bottom right corner is design (720, 0).
    EXPECT_EQ(app_.ended[0], Vec2(720, 0));
}

TEST_F(Translation, AResizedWindowStretchesTheDesignAreaAgain) {
    SceneRunner::instance().setWindowSize({720, 640});  // twice as wide, same height
    send(button(SDL_MOUSEBUTTONDOWN, 360, 160));
    send(button(SDL_MOUSEBUTTONUP, 360, 160));
    ASSERT_EQ(app_.began.size(), 1u);
    // Each axis has its own scale: x = 360 * 720 / 720 = 360, y = (640 - 160) * 1280 / 640 = 960.
    EXPECT_EQ(app_.began[0], Vec2(360, 960));
}

TEST_F(Translation, LosingFocusCancelsAPressedTouch) {
    send(button(SDL_MOUSEBUTTONDOWN, 90, 160));
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    // The touch has already been cancelled, so this late release must not end it as well.
    send(button(SDL_MOUSEBUTTONUP, 90, 160));
    EXPECT_EQ(app_.cancelled.size(), 1u);
    EXPECT_TRUE(app_.ended.empty());
}

TEST_F(Translation, EscapeIsTheBackKeyAndWindowEventsSayWhatToDo) {
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    send(key);
    // Same event with another key: letters must add nothing to the recorded keys.
    key.key.keysym.sym = SDLK_a;
    send(key);
    EXPECT_EQ(app_.keys, std::vector<KeyCode>{KeyCode::back});

    using Outcome = desktop::EventTranslator::Outcome;
    EXPECT_EQ(send(window(SDL_WINDOWEVENT_RESTORED)), Outcome::none);  // not in the background
    EXPECT_EQ(send(window(SDL_WINDOWEVENT_MINIMIZED)), Outcome::background);
    // A repeated minimize reports nothing, so background and foreground outcomes come in pairs.
    EXPECT_EQ(send(window(SDL_WINDOWEVENT_MINIMIZED)), Outcome::none);
    EXPECT_EQ(send(window(SDL_WINDOWEVENT_RESTORED)), Outcome::foreground);
    EXPECT_EQ(send(window(SDL_WINDOWEVENT_SIZE_CHANGED)), Outcome::resized);
    EXPECT_EQ(send(window(SDL_WINDOWEVENT_CLOSE)), Outcome::quit);
    // Closing the window and SDL's own quit request are different events with the same outcome.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(send(quit), Outcome::quit);
}

}  // namespace
}  // namespace engine::testing_render
