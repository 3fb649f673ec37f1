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

bool IntervalAction::step(double& dt) {
    if (done_) return true;
    dt = std::max(0.0, dt);
    double remaining = duration_ - elapsed_;
    if (dt + kActionTimeEpsilon >= remaining) {
        dt = std::max(0.0, dt - remaining);
        elapsed_ = duration_;
        done_ = true;
        applyProgress(1.0);
        return true;
    }
    elapsed_ += dt;
    dt = 0;
    applyProgress(elapsed_ / duration_);
    return false;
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
