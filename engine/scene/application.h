#pragma once
// The application object: how the platform tells the program that it has launched and that it goes
// to the background or returns to the foreground. The program derives from it, builds exactly one
// instance before the platform starts, and hands it to the platform's runner (on the desktop,
// desktop::runDesktop in desktop/desktop_runner.h). All hooks run on the main thread.

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // Before the platform makes its view: the program may choose the drawing surface's
    // attributes here (View::setContextAttributes). The default keeps the engine's.
    virtual void initContextAttributes() {}
    // Once, after the window (or the headless frame) exists and before the first frame: set up the
    // scene runner and run the first scene. False ends the process.
    virtual bool applicationDidFinishLaunching() = 0;
    // Each time the program leaves the screen (on the desktop: the window is minimised).
    virtual void applicationDidEnterBackground() = 0;
    // Each time it returns (the window is restored).
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
