/*
 * Start and stop each open a new run id; only start sets the original target.
 */
#include "engine/scene/action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
    ++runId_;
}

void Action::stop() {
    target_ = nullptr;
    ++runId_;
}

}  // namespace engine
