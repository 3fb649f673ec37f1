#include "desktop/sdl_window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"

namespace desktop {

bool displayNamed() {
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine::log("window: no video (%s)", SDL_GetError());
        return nullptr;
    }
    // When no display answers (DISPLAY names no server) SDL falls back to a driver that draws
    // nowhere: a window there would run forever without being seen.
    if (const char* driver = SDL_GetCurrentVideoDriver(); !driver || drawsNowhere(driver)) {
        engine::log("window: no display can be reached (video driver %s); running headless",
                    driver ? driver : "none");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        engine::log("window: cannot create (%s)", SDL_GetError());
        return nullptr;
    }
    // Smooth stretching; the frame itself is drawn at design size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, 0);
    if (!window->renderer_) {
        window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window->renderer_) {
        engine::log("window: no renderer (%s)", SDL_GetError());
        return nullptr;
    }
    return window;
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::present(const engine::Image& frame) {
    if (frame.empty()) return;
    if (!texture_ || textureWidth_ != frame.width || textureHeight_ != frame.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     frame.width, frame.height);
        if (!texture_) return;
        textureWidth_ = frame.width;
        textureHeight_ = frame.height;
    }
    SDL_UpdateTexture(texture_, nullptr, frame.rgba.data(), frame.width * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

engine::Size SdlWindow::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::uint32_t SdlWindow::id() const {
    return SDL_GetWindowID(window_);
}

}  // namespace desktop
