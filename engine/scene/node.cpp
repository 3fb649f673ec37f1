/*
 * Keeps a tree of reference-counted nodes, works out where each one lies and draws them in order.
 * Setters only store a value and mark the transform or the parent's child list dirty; the matrix
 * and the sorted list are rebuilt when next read. A parent retains its children, while parent_ is
 * a plain pointer cleared on removal. Entering and leaving the running tree passes from parent to
 * child and resumes or pauses the node's actions, callbacks and touch listeners. Each visit
 * combines transform, opacity and colour on the way down.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_dispatcher.h"
#include "engine/scene/action.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// One counter serves all nodes. A higher number means added or moved later, which settles the
// order among equal z values.
std::uint64_t nextOrderOfArrival = 1;

std::uint8_t multiplyOpacity(std::uint8_t a, std::uint8_t b) {
    // Adding 127 before the division rounds to the nearest value. 255 leaves the other factor
    // unchanged, 0 gives 0, and 128 with 128 gives 16511 / 255 = 64.
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
}

Color3B multiplyColor(Color3B a, Color3B b) {
    return {multiplyOpacity(a.r, b.r), multiplyOpacity(a.g, b.g), multiplyOpacity(a.b, b.b)};
}

}  // namespace

Node::Node() = default;

Node* Node::create() {
    return createObject<Node>();
}

Node::~Node() {
    // Children first: their pointers to us must not outlive us.
    for (Node* child : children_) {
        // Removed children can leave null slots until the next sort.
        if (!child) continue;
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // A node can be destroyed without cleanup having run, for instance after a removal with
    // cleanup false, so its registrations are dropped here too.
    ActionManager::instance().removeAllActionsFromTarget(this);
    Scheduler::instance().unscheduleAll(this);
    InputDispatcher::instance().removeListenersFor(this);
}

// --- Transform ------------------------------------------------------------------------------

void Node::markTransformDirty() {
    // Only this node is marked. Children cache their transform relative to the parent, which does
    // not change when the parent moves, and world transforms are computed afresh on each call.
    transformDirty_ = true;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    setScale(scaleX, scaleY_);
}
void Node::setScaleY(float scaleY) {
    setScale(scaleX_, scaleY);
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // parent <- translate(position) * rotate * skew * scale * translate(-anchor) <- node
    Vec2 anchor = getAnchorPointInPoints();
    // For a 100 x 50 node with a centred anchor at position (200, 100), the corner lands at (150,
    // 75). With ignoreAnchor_ the origin moves to (250, 125) and the corner lands on the position
    // itself; scaling and rotation still turn about the anchor.
    Vec2 origin = ignoreAnchor_ ? position_ + anchor : position_;

    // A positive angle turns clockwise: at 90 degrees the point (1, 0) goes to (0, -1).
    float radians = degreesToRadians(rotation_);
    float c = std::cos(radians);
    float s = std::sin(radians);
    // Clockwise rotation in a y-up space.
    AffineTransform rotate{c, -s, s, c, 0, 0};
    AffineTransform skew{
        1, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1, 0, 0};
    AffineTransform scale{scaleX_, 0, 0, scaleY_, 0, 0};
    AffineTransform m = rotate * skew * scale;
    // The product of rotation, skew and scale has no translation yet, so the origin can be written
    // straight in. The anchor shift must be multiplied in afterwards, so that it is rotated and
    // scaled as well.
    m.tx = origin.x;
    m.ty = origin.y;
    AffineTransform toAnchor{1, 0, 0, 1, -anchor.x, -anchor.y};
    transform_ = m * toAnchor;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform m = getNodeToParentTransform();
    // Each ancestor goes on the left, because its transform applies after those below it.
    for (const Node* p = parent_; p; p = p->parent_) m = p->getNodeToParentTransform() * m;
    return m;
}

AffineTransform Node::getWorldToNodeTransform() const {
    // An inverse exists only when no transform on the way to the root is degenerate, such as a
    // scale of 0. isWorldTransformInvertible tells beforehand.
    return getNodeToWorldTransform().inverse();
}

bool Node::isWorldTransformInvertible() const {
    return getNodeToWorldTransform().isInvertible();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    // The result is measured from the anchor instead of the bottom-left corner: in a 100 x 50 node
    // with a centred anchor, (60, 30) becomes (10, 5).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(
        Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- Appearance -------------------------------------------------------------------------------

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
}
void Node::setColor(Color3B color) {
    color_ = color;
}

std::uint8_t Node::getDisplayedOpacity() const {
    std::uint8_t value = opacity_;
    // The walk ends at the first ancestor that does not cascade, even if one above it does, as in
    // visitContent, where such a node hands down 255. An opacity of 128 under a cascading parent
    // of 128 gives 64.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) {
        value = multiplyOpacity(value, p->opacity_);
    }
    return value;
}

Color3B Node::getDisplayedColor() const {
    Color3B value = color_;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        value = multiplyColor(value, p->color_);
    }
    return value;
}

// --- Tree ------------------------------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) return;  // the same z keeps the node's place among its equals
    localZOrder_ = z;
    // A fresh number puts the node last among the siblings that share its new z.
    orderOfArrival_ = nextOrderOfArrival++;
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::insertChild(Node* child, int localZOrder) {
    // This reference is the parent's own; detachChild or the destructor gives it back. Callers
    // must already have checked that the child has no parent and that no cycle arises.
    child->retain();
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    child->parent_ = this;
    // The index is a starting guess for indexOfChild and is renewed when the list is sorted.
    child->indexInParent_ = children_.size();
    children_.push_back(child);
    childrenDirty_ = true;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZOrder_);
}

void Node::addChild(Node* child, int localZOrder) {
    // A node has one parent, and a tree has no cycles.
    if (!child || child->parent_ || isDescendantOf(child)) return;
    insertChild(child, localZOrder);
    // Under a parent that is not running the child waits, and the parent's own onEnter brings it
    // in later.
    if (running_) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The test is repeated here so that a refused child keeps its old tag.
    if (!child || child->parent_ || isDescendantOf(child)) return;
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || child->parent_ || isDescendantOf(child)) return;
    child->name_ = name;
    addChild(child, localZOrder);
}

std::size_t Node::indexOfChild(const Node* child) const {
    // The remembered index makes removal quick, but it counts only if that slot really holds the
    // child. Otherwise the list is searched, and children_.size() means the node is not a child of
    // this one.
    std::size_t hint = child->indexInParent_;
    if (child->parent_ == this && hint < children_.size() && children_[hint] == child) return hint;
    auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? children_.size()
                                 : static_cast<std::size_t>(it - children_.begin());
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // The child leaves the list first so that walks of our children never see a half-gone child.
    // The last one goes at once; any other leaves a hole, so that no removal moves the rest.
    if (index + 1 == children_.size()) {
        // With children A, B, C, removing B leaves A, null, C and one hole; removing C then pops
        // the last slot and leaves A, null.
        children_.pop_back();
    } else {
        children_[index] = nullptr;
        ++childHoles_;
    }
    // onExit and cleanup run while parent_ is still set, so they can still reach the tree above.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // This comes last because it may destroy the child.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    std::size_t index = indexOfChild(child);
    // A node that belongs elsewhere is left alone.
    if (index == children_.size()) return;
    detachChild(child, index, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Working from the back means each removal is a plain pop that makes no holes. The list is
    // read again on each turn, since a child's onExit may change it. Holes left by earlier
    // removals are popped and uncounted.
    while (!children_.empty()) {
        if (Node* last = children_.back()) {
            detachChild(last, children_.size() - 1, cleanup);
        } else {
            children_.pop_back();
            --childHoles_;
        }
    }
}

void Node::removeFromParent(bool cleanup) {
    // The parent's reference may be the last one, so a caller that needs the node afterwards must
    // hold its own.
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    if (tag == kInvalidTag) return nullptr;
    // Sorting also clears the holes, so the loop needs no null test. When several children share a
    // tag, the first in drawing order is returned.
    sortAllChildren();
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    sortAllChildren();
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
    // The caller gets the live list, not a copy. Code that may add or remove children while
    // walking it needs a snapshot, as onEnter takes.
    sortAllChildren();
    return children_;
}

Node* Node::getRoot() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return const_cast<Node*>(node);
}

bool Node::isDescendantOf(const Node* ancestor) const {
    // The walk starts at the node itself, so a node counts as its own descendant. That is what
    // stops addChild from adding a node to itself.
    for (const Node* node = this; node; node = node->parent_) {
        if (node == ancestor) return true;
    }
    return false;
}

bool Node::isVisibleInTree() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

void Node::sortAllChildren() const {
    if (childHoles_ == 0 && !childrenDirty_) return;
    if (childHoles_ > 0) {
        // Holes must go before the sort, because the comparison dereferences both pointers.
        std::erase(children_, nullptr);
        childHoles_ = 0;
    }
    if (childrenDirty_) {
        // Lower z comes first, then earlier arrival. Nodes with z 0, -1, 0 and arrivals 5, 7, 6
        // end up in the order 7, 5, 6.
        std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
            return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                      : a->orderOfArrival_ < b->orderOfArrival_;
        });
        childrenDirty_ = false;
    }
    // Both erasing and sorting shift the children, so each stored index is renewed.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->indexInParent_ = i;
}

// --- Life cycle --------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so a child added from one of their onEnter calls enters at
    // once through addChild.
    running_ = true;
    resume();
    // A child's onEnter may add or remove siblings; walk a retained snapshot.
    NodeVector<Node> snapshot;
    snapshot.reserve(children_.size());
    for (Node* child : getChildren()) snapshot.pushBack(child);
    for (Node* child : snapshot) {
        // An earlier sibling may have removed this child or already brought it in; either way it
        // must not enter from here.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added during their onExit is not started under
    // a node that is going away.
    running_ = false;
    NodeVector<Node> snapshot;
    snapshot.reserve(children_.size());
    for (Node* child : getChildren()) snapshot.pushBack(child);
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    // Cleanup ends the registrations for good, unlike pause. A node that is added again must
    // register anew, as Menu::onEnter does for its listener.
    stopAllActions();
    unscheduleAllCallbacks();
    InputDispatcher::instance().removeListenersFor(this);
    NodeVector<Node> snapshot;
    snapshot.reserve(children_.size());
    for (Node* child : children_) {
        // The raw list is walked because order does not matter here, so holes have to be tested
        // for.
        if (child) snapshot.pushBack(child);
    }
    for (Node* child : snapshot) child->cleanup();
}

void Node::pause() {
    // Only this node is paused; its children carry on. The flag does not outlast a new entry into
    // the tree, because onEnter calls resume.
    paused_ = true;
    ActionManager::instance().pauseTarget(this);
    Scheduler::instance().pauseTarget(this);
    InputDispatcher::instance().pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    ActionManager::instance().resumeTarget(this);
    Scheduler::instance().resumeTarget(this);
    InputDispatcher::instance().resumeTarget(this);
}

// --- Actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action given to a node that is not running starts paused, and the resume in onEnter sets
    // it going. The scheduling methods below pass the same condition for the same reason.
    ActionManager::instance().addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAction(Action* action) {
    // The action is removed by its pointer alone, without saying which node it runs on.
    ActionManager::instance().removeAction(action);
}
void Node::stopAllActions() {
    ActionManager::instance().removeAllActionsFromTarget(this);
}
void Node::stopActionByTag(int tag) {
    ActionManager::instance().removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    ActionManager::instance().removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return ActionManager::instance().getActionByTag(tag, this);
}
int Node::getNumberOfRunningActions() const {
    return ActionManager::instance().getNumberOfRunningActionsInTarget(this);
}

// --- Scheduling --------------------------------------------------------------------------------

void Node::scheduleUpdate(int priority) {
    Scheduler::instance().scheduleUpdate(this, priority, !running_ || paused_);
}
void Node::unscheduleUpdate() {
    Scheduler::instance().unscheduleUpdate(this);
}
void Node::update(float /*dt*/) {}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    Scheduler::instance().schedule(this, key, std::move(callback), interval, repeat, delay,
                                   !running_ || paused_);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Scheduler::instance().scheduleOnce(this, key, std::move(callback), delay, !running_ || paused_);
}

void Node::unschedule(const std::string& key) {
    Scheduler::instance().unschedule(this, key);
}
bool Node::isScheduled(const std::string& key) const {
    return Scheduler::instance().isScheduled(this, key);
}
void Node::unscheduleAllCallbacks() {
    Scheduler::instance().unscheduleAll(this);
}

// --- Drawing -----------------------------------------------------------------------------------

void Node::visit(Canvas& canvas, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                 Color3B parentColor) {
    // Hiding a node skips its whole subtree, whatever the children's own flags say.
    if (!visible_) return;
    AffineTransform world = parentWorld * getNodeToParentTransform();
    visitContent(canvas, world, multiplyOpacity(opacity_, parentOpacity),
                 multiplyColor(color_, parentColor));
}

// The node draws with world and its children with childWorld, so a caller can shift the children
// without moving the node's own drawing. Children with negative z are drawn first, then the node,
// then the rest: z values -1, 0 and 2 give -1, the node, 0, 2.
void Node::visitContent(Canvas& canvas, const AffineTransform& world,
                        const AffineTransform& childWorld, std::uint8_t opacity, Color3B color) {
    // What the children inherit: only what cascades.
    std::uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    // White and an opacity of 255 change nothing when multiplied, so the child then shows its own
    // values.
    Color3B childColor = cascadeColor_ ? color : Color3B::white();

    // The tidied list has no holes; a drawing that removed a sibling would leave one, skipped.
    sortAllChildren();
    // One index runs through both loops, so the second continues where the first stopped. An index
    // also stays usable if a child added during drawing makes the vector reallocate, which would
    // invalidate an iterator.
    std::size_t i = 0;
    for (; i < children_.size(); ++i) {
        Node* child = children_[i];
        if (!child) continue;
        if (child->localZOrder_ >= 0) break;
        child->visit(canvas, childWorld, childOpacity, childColor);
    }
    draw(canvas, world, opacity, color);
    for (; i < children_.size(); ++i) {
        if (Node* child = children_[i]) child->visit(canvas, childWorld, childOpacity, childColor);
    }
}

// A plain node draws nothing itself and serves to group and move its children.
void Node::draw(Canvas& /*canvas*/, const AffineTransform& /*world*/, std::uint8_t /*opacity*/,
                Color3B /*color*/) {}

}  // namespace engine
