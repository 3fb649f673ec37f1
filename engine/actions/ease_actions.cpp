/*
 * Runs a wrapped interval action on the wrapper's own clock: the base class's progress goes
 * through easeValue and straight into the inner applyProgress, so the inner action is started and
 * stopped here but never stepped.
 */
#include "engine/actions/ease_actions.h"

namespace engine {

Ease* Ease::create(IntervalAction* action, EaseCurve curve, float parameter) {
    return createObject<Ease>(action, curve, parameter);
}

bool Ease::init(IntervalAction* action, EaseCurve curve, float parameter) {
    if (!action) return false;
    inner_ = action;
    curve_ = curve;
    parameter_ = parameter;
    return initWithDuration(static_cast<float>(action->getDuration()));
}

Ease* Ease::clone() const {
    return create(inner_->clone(), curve_, parameter_);
}

void Ease::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
    innerRunning_ = true;
}

void Ease::stop() {
    if (innerRunning_) {
        // Cleared before the inner stop, so a nested or second stop does not stop the inner action
        // twice.
        innerRunning_ = false;
        inner_->stop();
    }
    IntervalAction::stop();
}

void Ease::applyProgress(double progress) {
    inner_->applyProgress(easeValue(curve_, progress, parameter_));
}

}  // namespace engine
