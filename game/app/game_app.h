#pragma once
// The game's application object: the one class through which the platform tells the game that
// the process has launched, gone to the background or come back, and through which the game
// chooses its drawing surface's attributes. Launching configures the view, the design
// resolution, the frame interval and the asset search paths and runs the loading scene; every
// later scene is the scenes' own business.
//
// Exactly one instance exists: the platform's start-up creates it before the engine starts and
// it lives until the process ends. The engine's application interface is a private base, so
// nothing but the platform's runner, through application(), treats it as one.

#include <array>

#include "engine/scene/application.h"
#include "engine/scene/view.h"
#include "game/core/asset_folders.h"

// Logs the local date: "日期 %d,%d" with the day of the year (0 = 1 January) and the years since
// 1900.
void getTime();

class GameApp : private engine::Application {
public:
    static constexpr const char* kViewTitle = "My Game";
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;
    static constexpr double kFrameInterval = 1.0 / 60;
    // Appended, in this order, after the search paths the engine already has.
    static constexpr const std::array<const char*, 9>& kSearchPaths = kAssetSearchPaths;
    // Eight bits for each colour channel and alpha, a 24-bit depth and an 8-bit stencil buffer.
    static constexpr engine::ContextAttributes kContextAttributes{8, 8, 8, 8, 24, 8};

    GameApp() = default;
    ~GameApp() override = default;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // The object the platform's runner drives.
    engine::Application& application() { return *this; }

    // Hands the context attributes to the view class, before the view is made.
    void initContextAttributes() override;
    // Projection, view, design resolution, statistics off, frame interval, search paths, the
    // game-state service's screens (installUpperLayers), the loading scene as the first scene.
    // Always succeeds.
    bool applicationDidFinishLaunching() override;
    // Stops the main loop and pauses the music and every sound effect.
    void applicationDidEnterBackground() override;
    // Restarts the main loop; music and sounds come back where their stored switches are on.
    void applicationWillEnterForeground() override;
};
