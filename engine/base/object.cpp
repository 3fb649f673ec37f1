#include "engine/base/object.h"

#include <algorithm>
#include <cassert>

namespace engine {

Object::~Object() {
    if (alive_) *alive_ = false;
}

void Object::release() {
    assert(references_ > 0);
    if (--references_ == 0) delete this;
}

Object* Object::autorelease() {
    ReleasePool::current().add(this);
    return this;
}

std::shared_ptr<const bool> Object::aliveFlag() {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

ReleasePool& ReleasePool::current() {
    // Never destroyed, like the runner it serves: objects still waiting in it at exit stay
    // reachable instead of being released after the singletons they talk to are gone.
    static ReleasePool* pool = new ReleasePool;
    return *pool;
}

void ReleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others; keep going until the
    // pool stays empty.
    while (!objects_.empty()) {
        draining_.swap(objects_);
        for (Object* object : draining_) object->release();
        draining_.clear();
    }
}

bool ReleasePool::contains(const Object* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
