/*
 * Shows rendered frames in an SDL window, with SDL reached through the engine's function table. A
 * window exists only if open() got through every step, so the other methods use the window and
 * renderer without checking them. The video subsystem is started once per open() and shut down
 * once: by hand while there is no SdlWindow yet, by the destructor afterwards. Each presented
 * frame is copied into a texture that is kept until the frame size changes.
 */
#include "desktop/sdl_window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"
#include "engine/services/sdl_library.h"

namespace desktop {

bool displayNamed() {
    // A variable that is set but empty counts as not set.
    auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    return named("DISPLAY") || named("WAYLAND_DISPLAY");
}

bool drawsNowhere(std::string_view videoDriver) {
    return videoDriver == "dummy" || videoDriver == "offscreen" || videoDriver == "evdev";
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
    std::string missing;
    if (!engine::sdlLibrary(&missing)) {
        engine::log("window: no video (%s)", missing.c_str());
        return nullptr;
    }
    if (engine::sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::log("window: no video (%s)", engine::sdl().GetError());
        return nullptr;
    }
    // When no display answers (DISPLAY names no server) SDL falls back to a driver that draws
    // nowhere: a window there would run forever without being seen.
    if (const char* driver = engine::sdl().GetCurrentVideoDriver();
        !driver || drawsNowhere(driver)) {
        engine::log("window: no display can be reached (video driver %s); running headless",
                    driver ? driver : "none");
        // No SdlWindow exists yet whose destructor would undo the InitSubSystem above.
        engine::sdl().QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here on an early return destroys this object, and its destructor releases whatever was
    // created so far and shuts the video subsystem down.
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->window_ =
        engine::sdl().CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        engine::log("window: cannot create (%s)", engine::sdl().GetError());
        return nullptr;
    }
    // Smooth stretching; the frame itself is drawn at design size.
    engine::sdl().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without flags SDL prefers an accelerated renderer; the software renderer is the second try.
    window->renderer_ = engine::sdl().CreateRenderer(window->window_, -1, 0);
    if (!window->renderer_) {
        window->renderer_ =
            engine::sdl().CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->renderer_) {
        engine::log("window: no renderer (%s)", engine::sdl().GetError());
        return nullptr;
    }
    return window;
}

// Goes from the inside out: destroying the renderer also frees its textures, so the texture has to
// go first.
SdlWindow::~SdlWindow() {
    if (texture_) engine::sdl().DestroyTexture(texture_);
    if (renderer_) engine::sdl().DestroyRenderer(renderer_);
    if (window_) engine::sdl().DestroyWindow(window_);
    engine::sdl().QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::present(const engine::Image& frame) {
    if (frame.empty()) return;
    if (!texture_ || textureWidth_ != frame.width || textureHeight_ != frame.height) {
        if (texture_) engine::sdl().DestroyTexture(texture_);
        texture_ =
            engine::sdl().CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
        // The stored size is left alone, and the null texture makes the next present() try again.
        if (!texture_) return;
        textureWidth_ = frame.width;
        textureHeight_ = frame.height;
    }
    // The last argument is the length of a row in bytes, at four bytes a pixel: 1440 for a frame
    // 360 wide.
    engine::sdl().UpdateTexture(texture_, nullptr, frame.rgba.data(), frame.width * 4);
    engine::sdl().RenderClear(renderer_);
    // Null rectangles mean the whole texture onto the whole window, so proportions are not kept: a
    // 360x640 frame in a 720x640 window appears twice as wide.
    engine::sdl().RenderCopy(renderer_, texture_, nullptr, nullptr);
    engine::sdl().RenderPresent(renderer_);
}

engine::Size SdlWindow::size() const {
    int w = 0, h = 0;
    engine::sdl().GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::uint32_t SdlWindow::id() const {
    return engine::sdl().GetWindowID(window_);
}

}  // namespace desktop
