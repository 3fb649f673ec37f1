/*
 * Turns each SDL event into input queued on the dispatcher, an outcome for the caller to act on,
 * or nothing. The mouse cases share a pressed flag, so a touch is queued as one began, any moves,
 * then one ended or cancelled. Minimising and restoring share a second flag, so background and
 * foreground outcomes strictly alternate, starting with background.
 */
#include "desktop/event_translator.h"

#include "engine/input/input_dispatcher.h"
#include "engine/scene/scene_runner.h"

namespace desktop {
namespace {

// Every queued touch event carries this one id, because pressed_ lets only one touch exist at a
// time.
constexpr int kTouchId = 0;

engine::Vec2 toDesign(int x, int y) {
    return engine::SceneRunner::instance().windowToDesign(
        {static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace

EventTranslator::Outcome EventTranslator::translate(const SDL_Event& event) {
    engine::InputDispatcher& input = engine::InputDispatcher::instance();
    switch (event.type) {
        case SDL_QUIT:
            return Outcome::quit;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || pressed_) return Outcome::none;
            pressed_ = true;
            last_ = toDesign(event.button.x, event.button.y);
            input.queueTouchBegan(kTouchId, last_);
            return Outcome::none;
        case SDL_MOUSEMOTION:
            if (!pressed_) return Outcome::none;
            last_ = toDesign(event.motion.x, event.motion.y);
            input.queueTouchMoved(kTouchId, last_);
            return Outcome::none;
        case SDL_MOUSEBUTTONUP:
            // A release with no press on record is dropped, for instance one that arrives after
            // losing the focus has already cancelled the touch.
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) return Outcome::none;
            pressed_ = false;
            input.queueTouchEnded(kTouchId, toDesign(event.button.x, event.button.y));
            return Outcome::none;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                input.queueKeyReleased(engine::KeyCode::back);
            }
            return Outcome::none;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    return Outcome::quit;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    return Outcome::resized;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A press the window will not see released must not stay down.
                    if (pressed_) {
                        pressed_ = false;
                        // The focus event carries no pointer position, so the cancel uses the last
                        // one seen.
                        input.queueTouchCancelled(kTouchId, last_);
                    }
                    return Outcome::none;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (inBackground_) return Outcome::none;
                    inBackground_ = true;
                    return Outcome::background;
                case SDL_WINDOWEVENT_RESTORED:
                    // SDL also sends this event when a maximised window returns to normal size;
                    // only a restore that follows a minimise counts.
                    if (!inBackground_) return Outcome::none;
                    inBackground_ = false;
                    return Outcome::foreground;
                default:
                    return Outcome::none;
            }
        default:
            return Outcome::none;
    }
}

}  // namespace desktop
