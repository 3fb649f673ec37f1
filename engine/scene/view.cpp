/*
 * Builds views through the object factory, with a size check in init, and keeps one process-wide
 * set of surface attributes that can be filled in before any view exists.
 */
#include "engine/scene/view.h"

namespace engine {
namespace {
ContextAttributes& contextAttributes() {
    // Built on first use, so setting it early does not depend on static initialisation order.
    static ContextAttributes attributes;
    return attributes;
}
}  // namespace

View* View::create(const std::string& title) {
    return create(title, {kDefaultWidth, kDefaultHeight});
}

View* View::create(const std::string& title, Size frameSize) {
    return createObject<View>(title, frameSize);
}

bool View::init(const std::string& title, Size frameSize) {
    // A zero or negative side is refused before any member changes; 720 by 0 fails.
    if (frameSize.width <= 0 || frameSize.height <= 0) return false;
    title_ = title;
    frameSize_ = frameSize;
    return true;
}

void View::setContextAttributes(const ContextAttributes& attributes) {
    contextAttributes() = attributes;
}

ContextAttributes View::getContextAttributes() {
    return contextAttributes();
}

}  // namespace engine
