#pragma once
// Touch and key dispatch.
//
// Touch listeners are bound to nodes and are offered a touch in front-to-back drawing order: a
// later sibling before an earlier one, a higher z before a lower one, a child before its parent.
// A listener claims a touch by returning true from its began handler; if it swallows, no other
// listener sees that touch. Only one touch is followed at a time: while one is down, others are
// ignored. Listeners of nodes that do not run are paused and see nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace engine {

class Node;

class Touch {
public:
    int getId() const { return id_; }
    // Design units, y up.
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void begin(int id, Vec2 at) {
        id_ = id;
        location_ = previous_ = start_ = at;
    }
    void moveTo(Vec2 at) {
        previous_ = location_;
        location_ = at;
    }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

class TouchListener : public Object {
public:
    static TouchListener* create();
    bool init() { return true; }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }

private:
    friend class InputDispatcher;
    bool swallow_ = false;
    bool enabled_ = true;
    bool paused_ = true;
    bool removed_ = false;
    Node* node_ = nullptr;
};

enum class KeyCode { back, escape, other };

class KeyListener : public Object {
public:
    static KeyListener* create();
    bool init() { return true; }

    std::function<void(KeyCode)> onKeyReleased;
    Node* getNode() const { return node_; }

private:
    friend class InputDispatcher;
    bool paused_ = true;
    bool removed_ = false;
    Node* node_ = nullptr;
};

class InputDispatcher {
public:
    static InputDispatcher& instance();

    // Binds the listener to the node (retaining the listener); it works while the node runs.
    void addTouchListener(TouchListener* listener, Node* node);
    void addKeyListener(KeyListener* listener, Node* node);
    void removeListener(TouchListener* listener);
    void removeListener(KeyListener* listener);
    void removeListenersFor(const Node* node);
    void pauseTarget(const Node* node);
    void resumeTarget(const Node* node);

    // Events are queued by the runner or the harness and dispatched by the frame.
    void queueTouchBegan(int id, Vec2 location);
    void queueTouchMoved(int id, Vec2 location);
    void queueTouchEnded(int id, Vec2 location);
    void queueTouchCancelled(int id, Vec2 location);
    void queueKeyReleased(KeyCode key);
    void dispatchQueued();

    bool isTouchActive() const;
    void reset();

private:
    struct Event {
        enum class Kind { began, moved, ended, cancelled, key } kind;
        int id;
        Vec2 location;
        KeyCode key;
    };
    void dispatch(const Event& event);
    void collectInDrawOrder(Node* node, std::vector<TouchListener*>& out) const;
    void compact();

    std::vector<TouchListener*> touchListeners_;  // retained
    std::vector<KeyListener*> keyListeners_;      // retained
    std::vector<Event> queue_;
    std::vector<Event> dispatching_;
    std::vector<TouchListener*> claimed_;  // retained while the touch is down
    std::vector<TouchListener*> ordered_;
    Touch touch_;
    bool touchActive_ = false;
    int dispatchDepth_ = 0;
};

}  // namespace engine
