// The runner's real window on a private X server: it opens, shows the frame, and a click pushed
// into its event queue reaches the scene as a touch in design units.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "desktop/desktop_runner.h"
#include "engine/services/sdl_library.h"
#include "engine/testing/scoped_environment.h"
#include "probe_application.h"
#include "xvfb_server.h"

namespace engine::testing_render {
namespace {

using ScopedEnv = engine::ScopedEnvironment;

void pushButton(Uint32 type, Uint32 window, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    engine::sdl().PushEvent(&e);
}

void pushMotion(Uint32 window, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    engine::sdl().PushEvent(&e);
}

void pushWindowEvent(Uint32 window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window;
    e.window.event = what;
    engine::sdl().PushEvent(&e);
}

void pushEscape() {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    engine::sdl().PushEvent(&e);
}

TEST(DesktopWindow, ClickInTheWindowArrivesAsATouchInDesignUnits) {
    if (!XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbServer server;
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    ScopedEnv display("DISPLAY", server.display().c_str());
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    // SDL's own software renderer on a plain window surface: no GL driver to load on a virtual
    // server.
    ScopedEnv renderDriver("SDL_RENDER_DRIVER", "software");
    ScopedEnv surface("SDL_FRAMEBUFFER_ACCELERATION", "0");
    SceneRunner::instance().reset();

    ProbeApplication app;
    desktop::RunnerOptions options;
    options.fixedStep = true;
    options.frames = 60;
    desktop::DesktopRunner runner(app, options);
    bool windowed = false;
    Color4B shown{};
    runner.setAfterFrame([&](std::uint64_t frame) {
        windowed = windowed || runner.isWindowed();
        Uint32 id = runner.windowId();
        switch (frame) {
            case 3:  // the 360 x 640 window shows the 720 x 1280 design area
                pushButton(SDL_MOUSEBUTTONDOWN, id, 90, 160);
                break;
            case 4:
                pushMotion(id, 180, 320);
                break;
            case 5:
                pushButton(SDL_MOUSEBUTTONUP, id, 180, 320);
                pushEscape();
                break;
            case 6:
                pushWindowEvent(id, SDL_WINDOWEVENT_MINIMIZED);
                pushWindowEvent(id, SDL_WINDOWEVENT_RESTORED);
                break;
            case 8:
                shown = runner.lastFrame().pixel(10, 10);
                pushWindowEvent(id, SDL_WINDOWEVENT_CLOSE);
                break;
            default:
                break;
        }
    });
    EXPECT_EQ(runner.run(), 0);

    EXPECT_TRUE(windowed);
    EXPECT_EQ(runner.frames(), 8u) << "closing the window ends the run at once";
    ASSERT_EQ(app.began.size(), 1u);
    EXPECT_EQ(app.began[0], Vec2(180, 960));
    ASSERT_EQ(app.moved.size(), 1u);
    EXPECT_EQ(app.moved[0], Vec2(360, 640));
    ASSERT_EQ(app.ended.size(), 1u);
    EXPECT_EQ(app.ended[0], Vec2(360, 640));
    EXPECT_EQ(app.keys, std::vector<KeyCode>{KeyCode::back});
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
    EXPECT_EQ(shown, ProbeApplication::kFill);
    SceneRunner::instance().reset();
    engine::sdl().Quit();  // also the helpers SDL keeps beyond its video system
}

}  // namespace
}  // namespace engine::testing_render

// The message-bus library that SDL's video start-up connects to keeps its connection for the
// life of the process; that allocation is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
