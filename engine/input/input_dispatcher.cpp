#include "engine/input/input_dispatcher.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"

namespace engine {

TouchListener* TouchListener::create() {
    return createObject<TouchListener>();
}
KeyListener* KeyListener::create() {
    return createObject<KeyListener>();
}

InputDispatcher& InputDispatcher::instance() {
    static InputDispatcher dispatcher;
    return dispatcher;
}

void InputDispatcher::addTouchListener(TouchListener* listener, Node* node) {
    if (!listener || !node || listener->node_) return;
    listener->retain();
    listener->node_ = node;
    listener->paused_ = !node->isRunning();
    listener->removed_ = false;
    touchListeners_.push_back(listener);
}

void InputDispatcher::addKeyListener(KeyListener* listener, Node* node) {
    if (!listener || !node || listener->node_) return;
    listener->retain();
    listener->node_ = node;
    listener->paused_ = !node->isRunning();
    listener->removed_ = false;
    keyListeners_.push_back(listener);
}

void InputDispatcher::removeListener(TouchListener* listener) {
    if (!listener || listener->removed_) return;
    listener->removed_ = true;
    compact();
}

void InputDispatcher::removeListener(KeyListener* listener) {
    if (!listener || listener->removed_) return;
    listener->removed_ = true;
    compact();
}

void InputDispatcher::removeListenersFor(const Node* node) {
    bool any = false;
    for (TouchListener* l : touchListeners_) {
        if (l->node_ == node && !l->removed_) any = l->removed_ = true;
    }
    for (KeyListener* l : keyListeners_) {
        if (l->node_ == node && !l->removed_) any = l->removed_ = true;
    }
    if (any) compact();
}

void InputDispatcher::pauseTarget(const Node* node) {
    for (TouchListener* l : touchListeners_) {
        if (l->node_ == node) l->paused_ = true;
    }
    for (KeyListener* l : keyListeners_) {
        if (l->node_ == node) l->paused_ = true;
    }
}

void InputDispatcher::resumeTarget(const Node* node) {
    for (TouchListener* l : touchListeners_) {
        if (l->node_ == node) l->paused_ = false;
    }
    for (KeyListener* l : keyListeners_) {
        if (l->node_ == node) l->paused_ = false;
    }
}

void InputDispatcher::compact() {
    // While dispatching, removed listeners stay in place (flagged) and go after the dispatch.
    if (dispatchDepth_ > 0) return;
    auto dropTouch = [](TouchListener* l) {
        if (!l->removed_) return false;
        l->node_ = nullptr;
        l->release();
        return true;
    };
    touchListeners_.erase(std::remove_if(touchListeners_.begin(), touchListeners_.end(), dropTouch),
                          touchListeners_.end());
    auto dropKey = [](KeyListener* l) {
        if (!l->removed_) return false;
        l->node_ = nullptr;
        l->release();
        return true;
    };
    keyListeners_.erase(std::remove_if(keyListeners_.begin(), keyListeners_.end(), dropKey),
                        keyListeners_.end());
}

void InputDispatcher::queueTouchBegan(int id, Vec2 location) {
    queue_.push_back({Event::Kind::began, id, location, KeyCode::other});
}
void InputDispatcher::queueTouchMoved(int id, Vec2 location) {
    queue_.push_back({Event::Kind::moved, id, location, KeyCode::other});
}
void InputDispatcher::queueTouchEnded(int id, Vec2 location) {
    queue_.push_back({Event::Kind::ended, id, location, KeyCode::other});
}
void InputDispatcher::queueTouchCancelled(int id, Vec2 location) {
    queue_.push_back({Event::Kind::cancelled, id, location, KeyCode::other});
}
void InputDispatcher::queueKeyReleased(KeyCode key) {
    queue_.push_back({Event::Kind::key, 0, {}, key});
}

bool InputDispatcher::isTouchActive() const {
    return touchActive_;
}

void InputDispatcher::dispatchQueued() {
    if (queue_.empty()) return;
    dispatching_.swap(queue_);
    for (const Event& event : dispatching_) dispatch(event);
    dispatching_.clear();
}

// Front-to-back order is the reverse of drawing order: children with negative z, the node, then
// the other children, each child's subtree as a whole.
void InputDispatcher::collectInDrawOrder(Node* node, std::vector<TouchListener*>& out) const {
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectInDrawOrder(children[i], out);
    }
    for (TouchListener* l : touchListeners_) {
        if (l->node_ == node && !l->removed_ && !l->paused_ && l->enabled_) out.push_back(l);
    }
    for (; i < children.size(); ++i) collectInDrawOrder(children[i], out);
}

void InputDispatcher::dispatch(const Event& event) {
    ++dispatchDepth_;
    if (event.kind == Event::Kind::key) {
        std::vector<KeyListener*> listeners = keyListeners_;
        for (KeyListener* l : listeners) l->retain();
        for (KeyListener* l : listeners) {
            if (!l->removed_ && !l->paused_ && l->onKeyReleased) l->onKeyReleased(event.key);
        }
        for (KeyListener* l : listeners) l->release();
    } else if (event.kind == Event::Kind::began) {
        if (!touchActive_) {
            touchActive_ = true;
            touch_.begin(event.id, event.location);
            ordered_.clear();
            if (Node* scene = SceneRunner::instance().getRunningScene()) {
                collectInDrawOrder(scene, ordered_);
            }
            std::reverse(ordered_.begin(), ordered_.end());
            for (TouchListener* l : ordered_) l->retain();
            for (TouchListener* l : ordered_) {
                if (l->removed_ || l->paused_ || !l->onTouchBegan) continue;
                if (l->onTouchBegan(&touch_)) {
                    l->retain();
                    claimed_.push_back(l);
                    if (l->swallow_) break;
                }
            }
            for (TouchListener* l : ordered_) l->release();
            ordered_.clear();
        }
    } else if (touchActive_ && event.id == touch_.getId()) {
        touch_.moveTo(event.location);
        // The claimants list may change under a handler (a listener removed); walk a stable copy.
        std::size_t count = claimed_.size();
        for (std::size_t i = 0; i < count; ++i) {
            TouchListener* l = claimed_[i];
            if (l->removed_) continue;
            if (event.kind == Event::Kind::moved) {
                if (l->onTouchMoved && !l->paused_) l->onTouchMoved(&touch_);
            } else if (event.kind == Event::Kind::ended) {
                if (l->onTouchEnded) l->onTouchEnded(&touch_);
            } else if (l->onTouchCancelled) {
                l->onTouchCancelled(&touch_);
            }
        }
        if (event.kind != Event::Kind::moved) {
            touchActive_ = false;
            std::vector<TouchListener*> done;
            done.swap(claimed_);
            for (TouchListener* l : done) l->release();
        }
    }
    --dispatchDepth_;
    compact();
}

void InputDispatcher::reset() {
    for (TouchListener* l : claimed_) l->release();
    claimed_.clear();
    for (TouchListener* l : touchListeners_) l->removed_ = true;
    for (KeyListener* l : keyListeners_) l->removed_ = true;
    dispatchDepth_ = 0;
    compact();
    queue_.clear();
    touchActive_ = false;
}

}  // namespace engine
