#pragma once
// Window events in the engine's terms: the left mouse button (or a finger, which SDL reports as
// the mouse) becomes the single touch, in design units through the scene runner's exact fit;
// Escape and the Android back key become the back key; minimising and restoring the window become
// the application's background and foreground; closing it ends the run.

#include <SDL.h>

#include "engine/base/geometry.h"

namespace desktop {

class EventTranslator {
public:
    enum class Outcome { none, quit, resized, background, foreground };

    // Queues touches and keys on the input dispatcher; says what else the runner must do.
    Outcome translate(const SDL_Event& event);
    bool isPressed() const { return pressed_; }

private:
    bool pressed_ = false;
    engine::Vec2 last_;  // where the touch was last seen, design units
    bool inBackground_ = false;
};

}  // namespace desktop
