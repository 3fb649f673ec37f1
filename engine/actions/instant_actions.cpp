/*
 * Applies one-off effects to a node: calling a closure, changing its visibility or position, or
 * removing it from its parent. The base class's step marks the action done and then calls execute,
 * so each start leads to at most one effect. The node is fetched through getTarget at that moment,
 * not stored here. The two actions that can cause the node's removal hold a reference to it during
 * the call.
 */
#include "engine/actions/instant_actions.h"

#include "engine/scene/node.h"

namespace engine {

// --- CallFunc -------------------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> callback) {
    return createObject<CallFunc>(std::move(callback));
}

CallFunc* CallFunc::create(std::function<void(Node*)> callback) {
    return createObject<CallFunc>(std::move(callback));
}

bool CallFunc::init(std::function<void()> callback) {
    callback_ = std::move(callback);
    return true;
}

bool CallFunc::init(std::function<void(Node*)> callback) {
    nodeCallback_ = std::move(callback);
    return true;
}

CallFunc* CallFunc::clone() const {
    // Each init fills only one of the two functions, so a set nodeCallback_ tells which create to
    // use. The function is copied, so state the closure captured by value is separate in the
    // clone.
    return nodeCallback_ ? create(nodeCallback_) : create(callback_);
}

void CallFunc::execute() {
    // The closure may remove the node (even its last owner); keep it until the closure returns.
    RefPtr<Node> keepAlive(getTarget());
    // An empty function is skipped, since calling one would throw std::bad_function_call.
    if (nodeCallback_) {
        nodeCallback_(keepAlive.get());
    } else if (callback_) {
        callback_();
    }
}

// --- Visibility and place -------------------------------------------------------------------

Show* Show::create() {
    return createObject<Show>();
}
Show* Show::clone() const {
    return create();
}
void Show::execute() {
    getTarget()->setVisible(true);
}

Hide* Hide::create() {
    return createObject<Hide>();
}
Hide* Hide::clone() const {
    return create();
}
void Hide::execute() {
    getTarget()->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return createObject<ToggleVisibility>();
}
ToggleVisibility* ToggleVisibility::clone() const {
    return create();
}
void ToggleVisibility::execute() {
    // Reads the state when it runs, not when it is created, so two toggles in a row cancel out.
    getTarget()->setVisible(!getTarget()->isVisible());
}

Place* Place::create(Vec2 position) {
    return createObject<Place>(position);
}
bool Place::init(Vec2 position) {
    position_ = position;
    return true;
}
Place* Place::clone() const {
    return create(position_);
}
void Place::execute() {
    getTarget()->setPosition(position_);
}

// --- RemoveSelf -----------------------------------------------------------------------------

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return createObject<RemoveSelf>(cleanup);
}
bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}
RemoveSelf* RemoveSelf::clone() const {
    return create(cleanup_);
}
void RemoveSelf::execute() {
    // The parent may hold the last reference to the node, so this one keeps it alive until
    // removeFromParent returns. cleanup_ is read before the call, and nothing of this action is
    // used here after it.
    RefPtr<Node> keepAlive(getTarget());
    keepAlive->removeFromParent(cleanup_);
}

}  // namespace engine
