/*
 * Drives finite actions from frame time: an interval action turns elapsed seconds into progress
 * for applyProgress, and an instant action calls execute once per start. step leaves in dt the
 * time it did not use, so a caller can spend the rest elsewhere.
 */
#include "engine/actions/finite_action.h"

#include <algorithm>

namespace engine {

bool IntervalAction::initWithDuration(float duration) {
    duration_ = std::max(0.0, static_cast<double>(duration));
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

bool IntervalAction::advance(double dt) {
    // A zero duration always returns here, so the division below never sees 0, and the progress it
    // gives stays under 1.
    if (done_ || dt + kActionTimeEpsilon >= duration_ - elapsed_) return false;
    elapsed_ += dt;
    applyProgress(elapsed_ / duration_);
    return true;
}

bool IntervalAction::advanceUnfinished(double dt) {
    return advance(std::max(0.0, dt));
}

bool IntervalAction::step(double& dt) {
    if (done_) return true;
    dt = std::max(0.0, dt);
    if (advance(dt)) {
        dt = 0;
        return false;
    }
    // Must run before elapsed_ is overwritten. With 0.3 s left and a dt of 0.5, 0.2 goes back to
    // the caller; the max covers an end reached within the epsilon, where the difference is
    // slightly negative.
    dt = std::max(0.0, dt - (duration_ - elapsed_));
    elapsed_ = duration_;
    done_ = true;
    applyProgress(1.0);
    return true;
}

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

bool InstantAction::step(double& /*dt*/) {
    if (done_) return true;
    done_ = true;
    execute();
    return true;
}

Delay* Delay::create(float duration) {
    return createObject<Delay>(duration);
}

Delay* Delay::clone() const {
    return create(static_cast<float>(getDuration()));
}

}  // namespace engine
