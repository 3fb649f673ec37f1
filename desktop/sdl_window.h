#pragma once
// The desktop window: SDL2 video, one streaming texture the size of the rendered frame, stretched
// to whatever size the window has (the same exact fit the scene runner uses for touches).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/render/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace desktop {

// True when the environment names a display (DISPLAY or WAYLAND_DISPLAY).
bool displayNamed();
// True for SDL's video drivers that show nothing on any screen ("dummy", "offscreen", "evdev").
bool drawsNowhere(std::string_view videoDriver);

class SdlWindow {
public:
    // A resizable window, or nullptr (with a log line) when the video system cannot start or
    // has no display to show it on.
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Shows the frame stretched over the whole window.
    void present(const engine::Image& frame);
    // In the units of mouse events (which may differ from drawable pixels on dense screens).
    engine::Size size() const;
    std::uint32_t id() const;

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

}  // namespace desktop
