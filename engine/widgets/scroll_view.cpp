/*
 * Moves an inner container behind a clipped view, by calls or by dragging. Touches on the view
 * itself and on widgets inside it meet in interceptTouch, which turns a long enough move into a
 * scroll; the end of a scroll may start a spring back that update then runs frame by frame. Calls
 * that set a position are clamped to the content's ends, while dragging and springing back write
 * to the container directly so that it can lie past them. Apart from setContentSize, the methods
 * that use the container need init to have succeeded.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_dispatcher.h"

namespace engine {

ScrollView* ScrollView::create() {
    return createObject<ScrollView>();
}

bool ScrollView::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    setClippingEnabled(true);
    inner_ = Node::create();
    // The container sits between the view and its children, so it has to pass opacity and colour
    // on.
    inner_->setCascadeOpacityEnabled(true);
    inner_->setCascadeColorEnabled(true);
    // Qualified: the overridden addChild would send the container into itself.
    Node::addChild(inner_, 0);
    return true;
}

// A view 200 high over content 500 high gives -300, which puts the container's top at the view's
// top. The cap at 0 keeps the range valid for std::clamp when the content is no larger than the
// view.
float ScrollView::minY() const {
    return std::min(0.0f, getContentSize().height - inner_->getContentSize().height);
}

float ScrollView::minX() const {
    return std::min(0.0f, getContentSize().width - inner_->getContentSize().width);
}

void ScrollView::setInnerContainerSize(Size size) {
    Size view = getContentSize();
    Size old = inner_->getContentSize();
    size = {std::max(size.width, view.width), std::max(size.height, view.height)};
    // The new size must be in place before the position is set, since the clamp there reads it
    // through minX and minY.
    inner_->setContentSize(size);
    // Keep the top edge where it was on screen.
    Vec2 position = inner_->getPosition();
    // Growing from 200 to 500 moves y from 0 to -300, so y plus height, the top edge, stays at
    // 200.
    position.y -= size.height - old.height;
    setInnerContainerPosition(position);
}

Size ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    position.x = std::clamp(position.x, minX(), 0.0f);
    position.y = std::clamp(position.y, minY(), 0.0f);
    inner_->setPosition(position);
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

void ScrollView::setContentSize(Size size) {
    Widget::setContentSize(size);
    // Before init has made the container, a size reaches the widget alone.
    if (!inner_) return;
    // Passing the container its own size enlarges it if the view has outgrown it, and clamps its
    // position to the new range.
    setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setBounceBoundaries(float top, float bottom) {
    topBoundary_ = top;
    bottomBoundary_ = bottom;
}

void ScrollView::jumpToTop() {
    setInnerContainerPosition({inner_->getPositionX(), minY()});
}
void ScrollView::jumpToBottom() {
    setInnerContainerPosition({inner_->getPositionX(), 0});
}
void ScrollView::jumpToLeft() {
    setInnerContainerPosition({0, inner_->getPositionY()});
}

void ScrollView::jumpToPercentVertical(float percent) {
    percent = std::clamp(percent, 0.0f, 100.0f);
    // Stops a spring back in progress, which would otherwise overwrite the new position on the
    // next update.
    bouncing_ = false;
    // With minY at -300, 25 percent gives -225.
    setInnerContainerPosition({inner_->getPositionX(), minY() * (1 - percent / 100)});
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    percent = std::clamp(percent, 0.0f, 100.0f);
    bouncing_ = false;
    setInnerContainerPosition({minX() * percent / 100, inner_->getPositionY()});
}

float ScrollView::getScrolledPercentVertical() const {
    float range = minY();
    // Content that fits the view has no range to divide by and reads as 0.
    if (range == 0) return 0;
    // The inverse of jumpToPercentVertical: -225 of -300 gives 25. Content pulled past an end
    // reads outside 0..100, such as 110 at y 30.
    return (1 - inner_->getPositionY() / range) * 100;
}

void ScrollView::addChild(Node* child) {
    inner_->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder) {
    inner_->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    inner_->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}
void ScrollView::removeChild(Node* child, bool cleanup) {
    inner_->removeChild(child, cleanup);
}
void ScrollView::removeAllChildren(bool cleanup) {
    // The container itself stays attached; inner_ is a plain pointer to it and is used throughout.
    inner_->removeAllChildren(cleanup);
}
Node* ScrollView::getChildByName(const std::string& name) const {
    return inner_->getChildByName(name);
}
Node* ScrollView::getChildByTag(int tag) const {
    return inner_->getChildByTag(tag);
}
const std::vector<Node*>& ScrollView::getChildren() const {
    return inner_->getChildren();
}
std::size_t ScrollView::getChildrenCount() const {
    return inner_->getChildrenCount();
}

void ScrollView::interceptTouch(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
        case TouchEventType::began:
            // A scroll view that takes no touches does not scroll under its children either.
            if (!isEnabled() || !isTouchEnabled()) return;
            tracking_ = true;
            dragging_ = false;
            bouncing_ = false;
            unscheduleUpdate();
            return;
        case TouchEventType::moved: {
            // Ignores moves whose began was refused above.
            if (!tracking_) return;
            Vec2 travelled = touch->getLocation() - touch->getStartLocation();
            if (!dragging_) {
                // Only travel along the scroll direction counts, so a sideways swipe does not
                // start a vertical scroll. Direction both measures the straight distance from the
                // start.
                float along = direction_ == Direction::vertical     ? std::fabs(travelled.y)
                              : direction_ == Direction::horizontal ? std::fabs(travelled.x)
                                                                    : travelled.length();
                if (along <= kDragThreshold) return;
                dragging_ = true;
                // A touch claimed by the view itself arrives with the view as sender, which must
                // not cancel itself.
                if (sender && sender != this) sender->cancelTouchFromAncestor();
            }
            Vec2 delta = touch->getDelta();
            Vec2 position = inner_->getPosition();
            if (direction_ != Direction::horizontal) position.y += delta.y;
            if (direction_ != Direction::vertical) position.x += delta.x;
            // With minY at -300 and boundaries of 50 and 40, y may run from -350 to 40.
            // Horizontally there is no pull past the ends.
            float lowY = minY() - (bounce_ ? topBoundary_ : 0);
            float highY = bounce_ ? bottomBoundary_ : 0;
            position.y = std::clamp(position.y, lowY, highY);
            position.x = std::clamp(position.x, minX(), 0.0f);
            // setInnerContainerPosition would clamp the pull away.
            inner_->setPosition(position);
            return;
        }
        case TouchEventType::ended:
        case TouchEventType::cancelled:
            endTouch();
            return;
    }
}

void ScrollView::endTouch() {
    bool wasDragging = dragging_;
    tracking_ = false;
    dragging_ = false;
    if (wasDragging) startBounceBack();
}

void ScrollView::startBounceBack() {
    Vec2 position = inner_->getPosition();
    // The nearest position within range: y 40 goes back to 0, and y -350 to -300 when minY is
    // -300. A position already in range needs no animation.
    Vec2 target{std::clamp(position.x, minX(), 0.0f), std::clamp(position.y, minY(), 0.0f)};
    if (target == position) return;
    bouncing_ = true;
    bounceFrom_ = position;
    bounceTo_ = target;
    bounceElapsed_ = 0;
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (!bouncing_) {
        unscheduleUpdate();
        return;
    }
    bounceElapsed_ += dt;
    // Capped at 1 so that a long frame cannot carry the content past its target.
    float t = std::min(1.0f, bounceElapsed_ / kBounceBackTime);
    // Halfway through the time, 0.75 of the way is done: from y 40 to 0, the content is at 10.
    float eased = 1 - (1 - t) * (1 - t);  // fast at first, gentle at the end
    inner_->setPosition(bounceFrom_ + (bounceTo_ - bounceFrom_) * eased);
    if (t >= 1) {
        bouncing_ = false;
        unscheduleUpdate();
    }
}

bool ScrollView::handleTouchBegan(Touch* touch) {
    if (!Widget::handleTouchBegan(touch)) return false;
    // Tracking starts after the widget has accepted the touch.
    interceptTouch(TouchEventType::began, this, touch);
    return true;
}

void ScrollView::handleTouchMoved(Touch* touch) {
    interceptTouch(TouchEventType::moved, this, touch);
    Widget::handleTouchMoved(touch);
}

void ScrollView::handleTouchEnded(Touch* touch) {
    // Runs first, so the drag is over, and a spring back may have begun, by the time the widget
    // handles the release.
    interceptTouch(TouchEventType::ended, this, touch);
    Widget::handleTouchEnded(touch);
}

void ScrollView::handleTouchCancelled(Touch* touch) {
    interceptTouch(TouchEventType::cancelled, this, touch);
    Widget::handleTouchCancelled(touch);
}

Widget* ScrollView::createCloneInstance() const {
    return ScrollView::create();
}

void ScrollView::copySpecialProperties(const Widget& model) {
    const auto& other = static_cast<const ScrollView&>(model);
    direction_ = other.direction_;
    bounce_ = other.bounce_;
    topBoundary_ = other.topBoundary_;
    bottomBoundary_ = other.bottomBoundary_;
    setInnerContainerSize(other.getInnerContainerSize());
    // Set last, because resizing shifts and clamps the position. Touch and spring-back state is
    // not copied.
    inner_->setPosition(other.inner_->getPosition());
}

void ScrollView::copyClonedChildren(const Widget& model) {
    const auto& other = static_cast<const ScrollView&>(model);
    for (Node* child : other.inner_->getChildren()) {
        // A child that yields no copy is left out.
        if (Node* copy = cloneNodeTree(child)) inner_->addChild(copy, child->getLocalZOrder());
    }
}

}  // namespace engine
