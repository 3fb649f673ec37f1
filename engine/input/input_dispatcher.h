#pragma once
// Touch and key dispatch.
//
// Touch listeners are bound to nodes and are offered a touch in front-to-back drawing order: a
// later sibling before an earlier one, a higher z before a lower one, a child before its parent
// (a child with a negative z lies behind its parent and comes after it); several listeners of
// one node, the latest first. Hidden subtrees are not drawn and get no touches. A listener
// claims a touch by returning true from its began handler; if it swallows, no other listener
// sees that touch. The claimants get the moves and the end (or the cancel) of the touch they
// claimed. Only one touch is followed at a time: while one is down, others are ignored.
// Listeners of nodes that do not run are paused and see nothing.
//
// Key listeners all hear every released key, in the order they were added.
//
// Listeners may be added or removed from inside any handler; a listener removed during a
// dispatch gets nothing more, one added during a touch takes part from the next touch on.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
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
    // A disabled listener is offered no new touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }
    // True while bound to a node and not removed.
    bool isRegistered() const { return node_ && !removed_; }

private:
    friend class InputDispatcher;
    bool swallow_ = false;
    bool enabled_ = true;
    bool paused_ = true;
    bool removed_ = false;
    Node* node_ = nullptr;
    std::uint64_t sequence_ = 0;
    std::size_t slot_ = 0;  // place in the dispatcher's list, which keeps the order of adding
};

// Key codes; `back` has the value the platform's back key reports.
enum class KeyCode { other = 0, back = 6, escape = 7 };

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
    // A listener is bound to one node at a time; adding a bound listener again does nothing.
    void addTouchListener(TouchListener* listener, Node* node);
    void addKeyListener(KeyListener* listener, Node* node);
    void removeListener(TouchListener* listener);
    void removeListener(KeyListener* listener);
    void removeListenersFor(const Node* node);
    void pauseTarget(const Node* node);
    void resumeTarget(const Node* node);

    // Events are queued by the runner or the harness and dispatched by the frame. Locations are
    // in design units.
    void queueTouchBegan(int id, Vec2 location);
    void queueTouchMoved(int id, Vec2 location);
    void queueTouchEnded(int id, Vec2 location);
    void queueTouchCancelled(int id, Vec2 location);
    void queueKeyReleased(KeyCode key);
    void dispatchQueued();

    // True from a touch's began to its end or cancel.
    bool isTouchActive() const;
    std::size_t touchListenerCount() const;
    std::size_t keyListenerCount() const;
    // Forgets every listener, queued event and the touch in progress (between tests).
    void reset();

private:
    struct Event {
        enum class Kind { began, moved, ended, cancelled, key } kind;
        int id;
        Vec2 location;
        KeyCode key;
    };
    void dispatch(const Event& event);
    void dispatchBegan(const Event& event);
    void dispatchKey(KeyCode key);
    void collectInDrawOrder(Node* node, std::vector<TouchListener*>& out) const;
    void markRemoved(TouchListener* listener);
    // Flags the listener removed; outside a dispatch it is let go of at once.
    void removeTouch(TouchListener* listener);
    void compact();
    void compactIfSparse();

    // Retained, in order of adding. A listener let go of outside a dispatch leaves a hole
    // (nullptr), closed once the holes outnumber the listeners, so that removing many costs O(1)
    // each; the node index makes a node's listeners a look-up instead of a walk of the list.
    std::vector<TouchListener*> touchListeners_;
    std::size_t touchHoles_ = 0;
    std::unordered_map<const Node*, std::vector<TouchListener*>> touchByNode_;  // in list order
    std::vector<KeyListener*> keyListeners_;  // retained, in order of adding
    std::vector<Event> queue_;
    std::vector<Event> dispatching_;
    std::vector<TouchListener*> claimed_;  // retained while the touch is down
    std::vector<TouchListener*> ordered_;  // reused between touches
    std::vector<TouchListener*> ofNode_;
    std::vector<KeyListener*> keyWalk_;
    Touch touch_;
    bool touchActive_ = false;
    int dispatchDepth_ = 0;
    bool compactPending_ = false;
    std::uint64_t nextSequence_ = 1;
};

}  // namespace engine
