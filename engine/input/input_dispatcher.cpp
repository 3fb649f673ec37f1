/*
 * Binds touch and key listeners to nodes, queues input events and delivers them when
 * dispatchQueued runs. A touch that begins is offered to listeners from the topmost node down;
 * those that accept it become claimants and receive its later events. The listener lists hold a
 * reference to each bound listener, and touch listeners are also indexed by node, so the node's
 * count, that index and the slots must change together. Removal during a dispatch only flags a
 * listener, and compact() drops it once the outermost dispatch ends.
 */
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
    // Never destroyed: nodes that outlive static destruction still unbind their listeners here.
    static InputDispatcher* dispatcher = new InputDispatcher();
    return *dispatcher;
}

void InputDispatcher::addTouchListener(TouchListener* listener, Node* node) {
    // A listener that is still bound stays with its present node; it has to be removed before it
    // can be bound to another.
    if (!listener || !node || (listener->node_ && !listener->removed_)) return;
    // A listener removed during a dispatch is still in the list until it ends; bind it again
    // in place instead of adding it twice.
    bool listed = listener->node_ != nullptr;
    // A listed listener already has its slot and the list's reference. Clearing removed_ further
    // down makes the pending compaction keep it.
    if (!listed) {
        listener->retain();
        listener->slot_ = touchListeners_.size();
        touchListeners_.push_back(listener);
    }
    listener->node_ = node;
    // A listener bound before its node runs starts paused and gets nothing until resumeTarget is
    // called for that node.
    listener->paused_ = !node->isRunning() || node->isPaused();
    listener->removed_ = false;
    listener->sequence_ = nextSequence_++;
    ++node->touchListenerCount_;
    auto& ofNode = touchByNode_[node];
    auto later = [](const TouchListener* a, const TouchListener* b) { return a->slot_ < b->slot_; };
    // Inserted by slot because a listener bound again keeps its old one: with slots 2 and 5
    // present, slot 3 goes between them. Appending would break the order in which touches are
    // offered.
    ofNode.insert(std::upper_bound(ofNode.begin(), ofNode.end(), listener, later), listener);
}

void InputDispatcher::addKeyListener(KeyListener* listener, Node* node) {
    if (!listener || !node || (listener->node_ && !listener->removed_)) return;
    bool listed = listener->node_ != nullptr;
    if (!listed) listener->retain();
    listener->node_ = node;
    listener->paused_ = !node->isRunning() || node->isPaused();
    listener->removed_ = false;
    if (!listed) keyListeners_.push_back(listener);
}

// Takes the listener out of its node's index but leaves it in the main list with node_ set, which
// is how addTouchListener recognises one that is still listed. The node is written to, so it must
// still exist.
void InputDispatcher::markRemoved(TouchListener* listener) {
    listener->removed_ = true;
    Node* node = listener->node_;
    if (!node) return;
    --node->touchListenerCount_;
    if (auto found = touchByNode_.find(node); found != touchByNode_.end()) {
        auto& ofNode = found->second;
        ofNode.erase(std::remove(ofNode.begin(), ofNode.end(), listener), ofNode.end());
        if (ofNode.empty()) touchByNode_.erase(found);
    }
}

void InputDispatcher::removeTouch(TouchListener* listener) {
    markRemoved(listener);
    if (dispatchDepth_ > 0) {
        compactPending_ = true;
        return;
    }
    // Leaving a hole instead of erasing keeps the slots of all later listeners valid and avoids
    // shifting the list.
    touchListeners_[listener->slot_] = nullptr;
    ++touchHoles_;
    listener->node_ = nullptr;
    listener->release();
}

void InputDispatcher::removeListener(TouchListener* listener) {
    if (!listener || !listener->node_ || listener->removed_) return;
    removeTouch(listener);
    compactIfSparse();
}

void InputDispatcher::removeListener(KeyListener* listener) {
    if (!listener || !listener->node_ || listener->removed_) return;
    listener->removed_ = true;
    // Key listeners have no slots or holes, so a removal compacts at once, or after the dispatch
    // if one is running.
    compact();
}

void InputDispatcher::removeListenersFor(const Node* node) {
    if (node->touchListenerCount_ > 0) {
        if (auto found = touchByNode_.find(node); found != touchByNode_.end()) {
            // removeTouch edits the node's list; walk a copy.
            std::vector<TouchListener*> ofNode;
            ofNode.swap(found->second);
            for (TouchListener* l : ofNode) {
                // The list's reference may be the last one. The extra reference puts off
                // destruction, and whatever the handlers' captures then release, until the walk is
                // over.
                l->retain();
                removeTouch(l);
            }
            // The swap left an empty entry, which the first removeTouch erases. That invalidates
            // `found`, so the erase here goes by key and may find nothing.
            touchByNode_.erase(node);
            for (TouchListener* l : ofNode) l->release();
        }
    }
    bool anyKey = false;
    for (KeyListener* l : keyListeners_) {
        if (l->node_ == node && !l->removed_) anyKey = l->removed_ = true;
    }
    if (anyKey) {
        compact();
    } else {
        compactIfSparse();
    }
}

void InputDispatcher::pauseTarget(const Node* node) {
    // The count kept in the node spares a hash lookup for nodes without touch listeners.
    if (node->touchListenerCount_ > 0) {
        if (auto found = touchByNode_.find(node); found != touchByNode_.end()) {
            for (TouchListener* l : found->second) l->paused_ = true;
        }
    }
    for (KeyListener* l : keyListeners_) {
        if (l->node_ == node) l->paused_ = true;
    }
}

void InputDispatcher::resumeTarget(const Node* node) {
    if (node->touchListenerCount_ > 0) {
        if (auto found = touchByNode_.find(node); found != touchByNode_.end()) {
            for (TouchListener* l : found->second) l->paused_ = false;
        }
    }
    for (KeyListener* l : keyListeners_) {
        if (l->node_ == node) l->paused_ = false;
    }
}

void InputDispatcher::compactIfSparse() {
    // Compacts only when more than half the slots are holes: of 10 slots, 5 holes are left alone
    // and the sixth triggers it. This spreads the cost of a full pass over many removals.
    if (dispatchDepth_ == 0 && 2 * touchHoles_ > touchListeners_.size()) compact();
}

void InputDispatcher::compact() {
    // While dispatching, removed listeners stay in place (flagged) and go after the dispatch.
    if (dispatchDepth_ > 0) {
        compactPending_ = true;
        return;
    }
    compactPending_ = false;
    // Drops holes, whose reference removeTouch has already released, and flagged listeners, whose
    // reference is released here. Clearing node_ lets the listener be bound afresh.
    auto dropTouch = [](TouchListener* l) {
        if (!l) return true;
        if (!l->removed_) return false;
        l->node_ = nullptr;
        l->release();
        return true;
    };
    touchListeners_.erase(std::remove_if(touchListeners_.begin(), touchListeners_.end(), dropTouch),
                          touchListeners_.end());
    touchHoles_ = 0;
    // Erasing shifted the listeners, so slots are renumbered. Their relative order is unchanged,
    // which keeps each node's list sorted.
    for (std::size_t i = 0; i < touchListeners_.size(); ++i) touchListeners_[i]->slot_ = i;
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

std::size_t InputDispatcher::touchListenerCount() const {
    // Holes and listeners flagged during a dispatch are still in the list but do not count.
    return static_cast<std::size_t>(
        std::count_if(touchListeners_.begin(), touchListeners_.end(),
                      [](const TouchListener* l) { return l && !l->removed_; }));
}

std::size_t InputDispatcher::keyListenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(keyListeners_.begin(), keyListeners_.end(),
                      [](const KeyListener* l) { return !l->removed_; }));
}

void InputDispatcher::dispatchQueued() {
    if (queue_.empty()) return;
    // Events queued by a handler land in the other buffer and wait for the next call.
    dispatching_.swap(queue_);
    for (const Event& event : dispatching_) dispatch(event);
    dispatching_.clear();
}

// Drawing order: children with negative z, the node, then the other children, each child's
// subtree as a whole. Only nodes that have listeners are searched for them.
void InputDispatcher::collectInDrawOrder(Node* node, std::vector<TouchListener*>& out) const {
    // An invisible node hides its whole subtree from touches, not just its own listeners.
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    std::size_t i = 0;
    // Stops at the first child whose z is not negative, so it relies on the children being sorted
    // by z.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectInDrawOrder(children[i], out);
    }
    if (node->touchListenerCount_ > 0) {
        if (auto found = touchByNode_.find(node); found != touchByNode_.end()) {
            for (TouchListener* l : found->second) {
                if (!l->paused_ && l->enabled_) out.push_back(l);
            }
        }
    }
    for (; i < children.size(); ++i) collectInDrawOrder(children[i], out);
}

void InputDispatcher::dispatchKey(KeyCode key) {
    // Handlers may add or remove listeners; walk a retained copy.
    keyWalk_.assign(keyListeners_.begin(), keyListeners_.end());
    std::vector<KeyListener*> walk;
    // The buffer is moved into a local, so a dispatch started by a handler cannot overwrite this
    // walk; it is handed back at the end to reuse its capacity.
    walk.swap(keyWalk_);
    for (KeyListener* l : walk) l->retain();
    for (KeyListener* l : walk) {
        // Flags are read just before each call, so a listener removed or paused by an earlier
        // handler is skipped. One added by a handler is not in the copy and waits for the next
        // key.
        if (!l->removed_ && !l->paused_ && l->onKeyReleased) l->onKeyReleased(key);
    }
    for (KeyListener* l : walk) l->release();
    walk.clear();
    keyWalk_.swap(walk);
}

void InputDispatcher::dispatchBegan(const Event& event) {
    // A second finger's began is dropped here, and its later events fail the id check in
    // dispatch().
    if (touchActive_) return;  // one touch at a time
    touchActive_ = true;
    touch_.begin(event.id, event.location);
    std::vector<TouchListener*> ordered;
    ordered.swap(ordered_);
    ordered.clear();
    if (Node* scene = SceneRunner::instance().getRunningScene()) {
        if (!touchListeners_.empty()) collectInDrawOrder(scene, ordered);
    }
    // What is drawn last lies on top and is asked first. A scene with children A at z -1 and B at
    // z 0 is collected as A, scene, B and offered the touch as B, scene, A.
    std::reverse(ordered.begin(), ordered.end());
    for (TouchListener* l : ordered) l->retain();
    for (TouchListener* l : ordered) {
        if (l->removed_ || l->paused_ || !l->enabled_ || !l->onTouchBegan) continue;
        if (l->onTouchBegan(&touch_)) {
            // A claim holds its own reference until the touch ends or is cancelled, so a claimant
            // that is removed in between stays valid to inspect.
            l->retain();
            claimed_.push_back(l);
            // A claimant that does not swallow lets the listeners below claim the same touch too.
            if (l->swallow_) break;
        }
    }
    for (TouchListener* l : ordered) l->release();
    ordered.clear();
    ordered_.swap(ordered);
}

void InputDispatcher::dispatch(const Event& event) {
    // While the depth is above zero, removals only set flags, so the list's slots stay in place
    // under running handlers.
    ++dispatchDepth_;
    if (event.kind == Event::Kind::key) {
        dispatchKey(event.key);
    } else if (event.kind == Event::Kind::began) {
        dispatchBegan(event);
    } else if (touchActive_ && event.id == touch_.getId()) {
        touch_.moveTo(event.location);
        // Only a began adds claimants, so the list is stable while the handlers run.
        for (std::size_t i = 0; i < claimed_.size(); ++i) {
            TouchListener* l = claimed_[i];
            // Claimants removed or paused since the began stay in the list but are passed over,
            // for the final event as well.
            if (l->removed_ || l->paused_) continue;
            if (event.kind == Event::Kind::moved) {
                if (l->onTouchMoved) l->onTouchMoved(&touch_);
            } else if (event.kind == Event::Kind::ended) {
                if (l->onTouchEnded) l->onTouchEnded(&touch_);
            } else if (l->onTouchCancelled) {
                l->onTouchCancelled(&touch_);
            }
        }
        if (event.kind != Event::Kind::moved) {
            touchActive_ = false;
            std::vector<TouchListener*> done;
            // Emptied before the releases, so code run by a listener's destruction finds no
            // claimants left.
            done.swap(claimed_);
            for (TouchListener* l : done) l->release();
            done.clear();
            claimed_.swap(done);  // keep the capacity
        }
    }
    --dispatchDepth_;
    // In a nested dispatch this merely defers again; the outermost one does the work.
    if (compactPending_) compact();
}

void InputDispatcher::reset() {
    // Claims carry references apart from the list's, so they are released separately.
    for (TouchListener* l : claimed_) l->release();
    claimed_.clear();
    for (TouchListener* l : touchListeners_) {
        // Also brings each node's listener count back down; the list's references are released by
        // compact() below.
        if (l && !l->removed_) markRemoved(l);
    }
    touchByNode_.clear();
    for (KeyListener* l : keyListeners_) l->removed_ = true;
    dispatchDepth_ = 0;
    compact();
    queue_.clear();
    touchActive_ = false;
}

}  // namespace engine
