/*
 * Gives nodes touch handling, clipping and cloning. Entering the scene binds a touch listener
 * whose calls go to the handleTouch methods; these inform the scroll views above the widget first,
 * then update the highlight and report through emit(). A scroll view can claim the touch by
 * calling cancelTouchFromAncestor(), which sets takenOver_ and so silences the rest of that touch.
 * clone() builds a copy through virtual hooks, and cloneNodeTree() carries it on through the
 * children.
 */
#include "engine/widgets/widget.h"

#include "engine/input/input_dispatcher.h"
#include "engine/scene/canvas.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/scroll_view.h"

namespace engine {

Widget* Widget::create() {
    return createObject<Widget>();
}

bool Widget::init() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

Widget::~Widget() {
    // The listener's functions hold a plain pointer to this widget, so they must not stay
    // registered after it is gone.
    if (listener_) InputDispatcher::instance().removeListener(listener_.get());
}

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Cleared directly rather than through setHighlighted(), so that onPressStateChanged() runs
    // once for both changes.
    if (!enabled) highlighted_ = false;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

void Widget::ensureListener() {
    if (!listener_) {
        listener_ = TouchListener::create();
        listener_->setSwallowTouches(true);
        // The widget owns the listener, so capturing a counted reference here would form a cycle
        // and keep both alive.
        listener_->onTouchBegan = [this](Touch* touch) { return handleTouchBegan(touch); };
        listener_->onTouchMoved = [this](Touch* touch) { handleTouchMoved(touch); };
        listener_->onTouchEnded = [this](Touch* touch) { handleTouchEnded(touch); };
        listener_->onTouchCancelled = [this](Touch* touch) { handleTouchCancelled(touch); };
    }
    // A cleanup unbinds listeners; a widget that enters again takes touches again.
    if (!listener_->getNode()) InputDispatcher::instance().addTouchListener(listener_.get(), this);
}

void Widget::onEnter() {
    ensureListener();
    Node::onEnter();
}

void Widget::onExit() {
    highlighted_ = false;
    Node::onExit();
}

bool Widget::canTakeTouches() const {
    if (!touchEnabled_ || !enabled_) return false;
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return isWorldTransformInvertible();
}

bool Widget::hitTest(Vec2 worldPoint) const {
    // Converting to node space needs the inverse transform, which a widget scaled to 0, for
    // example, does not have. Testing in node space lets a plain rectangle serve for rotated and
    // scaled widgets too.
    if (!isWorldTransformInvertible()) return false;
    Size size = getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint))) {
        return false;
    }
    // A clipping ancestor hides what lies outside it, so nothing there can be touched.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!widget || !widget->isClippingEnabled()) continue;
        if (!widget->isWorldTransformInvertible()) return false;
        Size clip = widget->getContentSize();
        if (!Rect(0, 0, clip.width, clip.height)
                 .containsPoint(widget->convertToNodeSpace(worldPoint))) {
            return false;
        }
    }
    return true;
}

template <class F>
void Widget::forEachScrollAncestor(F f) {
    // Goes from the nearest scroll view outwards and does not stop at the first, so nested scroll
    // views are all told.
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* scroll = dynamic_cast<ScrollView*>(node)) f(*scroll);
    }
}

bool Widget::handleTouchBegan(Touch* touch) {
    if (!canTakeTouches() || !hitTest(touch->getLocation())) return false;
    // A flag left set from before would mute the moves and the end of this touch.
    takenOver_ = false;
    setHighlighted(true);
    // Scroll views and the touch callback may release this widget; the reference keeps it alive
    // until the handler returns.
    RefPtr<Widget> keep(this);
    forEachScrollAncestor(
        [&](ScrollView& scroll) { scroll.interceptTouch(TouchEventType::began, this, touch); });
    emit(TouchEventType::began);
    return true;
}

void Widget::handleTouchMoved(Touch* touch) {
    RefPtr<Widget> keep(this);
    forEachScrollAncestor(
        [&](ScrollView& scroll) { scroll.interceptTouch(TouchEventType::moved, this, touch); });
    // Read only after the scroll views were told, since one of them may have just taken the touch.
    // The cancelled event has then gone out already, and no moved event may follow it.
    if (takenOver_) return;
    // Sliding off the widget drops the highlight and sliding back restores it, so a touch can
    // leave and still end as a press.
    setHighlighted(hitTest(touch->getLocation()));
    emit(TouchEventType::moved);
}

void Widget::handleTouchEnded(Touch* touch) {
    RefPtr<Widget> keep(this);
    forEachScrollAncestor(
        [&](ScrollView& scroll) { scroll.interceptTouch(TouchEventType::ended, this, touch); });
    if (takenOver_) {
        takenOver_ = false;
        return;
    }
    // Must be worked out before the next line clears highlighted_.
    bool inside = highlighted_ && hitTest(touch->getLocation());
    setHighlighted(false);
    // A move can highlight a widget again after it was disabled during the touch, so enabled_ is
    // checked separately. Such a release reports cancelled.
    if (inside && enabled_) {
        releaseUpEvent();
    } else {
        emit(TouchEventType::cancelled);
    }
}

void Widget::handleTouchCancelled(Touch* touch) {
    RefPtr<Widget> keep(this);
    forEachScrollAncestor(
        [&](ScrollView& scroll) { scroll.interceptTouch(TouchEventType::cancelled, this, touch); });
    if (takenOver_) {
        takenOver_ = false;
        return;
    }
    setHighlighted(false);
    emit(TouchEventType::cancelled);
}

void Widget::releaseUpEvent() {
    emit(TouchEventType::ended);
}

void Widget::cancelTouchFromAncestor() {
    // Several scroll views may claim the same touch; cancelled is reported for the first claim
    // only.
    if (takenOver_) return;
    takenOver_ = true;
    setHighlighted(false);
    emit(TouchEventType::cancelled);
}

void Widget::emit(TouchEventType type) {
    // The callback may replace itself or drop the last reference to this widget.
    if (!touchCallback_) return;
    // Calling a copy keeps the running function and its captures alive if touchCallback_ is
    // assigned meanwhile. Nothing here uses the widget after the call, as it may be gone by then.
    TouchEventCallback callback = touchCallback_;
    callback(this, type);
}

void Widget::visit(Canvas& canvas, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                   Color3B parentColor) {
    if (!clipping_) {
        Node::visit(canvas, parentWorld, parentOpacity, parentColor);
        return;
    }
    if (!isVisible()) return;
    AffineTransform world = parentWorld * getNodeToParentTransform();
    Size size = getContentSize();
    // The content box, under the widget's own world transform, is filled as the clip shape before
    // any content is drawn. The clip thus turns and scales with the widget and covers the same box
    // that hitTest() checks. endClip() has to close what is begun here.
    canvas.beginStencil(false, 0);
    canvas.fillRect(Rect(0, 0, size.width, size.height), world, {255, 255, 255, 255});
    canvas.beginClippedContent();
    // Node::visit() is bypassed on this path, so opacity and colour are combined with the parent's
    // here: 128 under 128 gives 128 * 128 / 255 = 64.
    std::uint8_t opacity = static_cast<std::uint8_t>(getOpacity() * parentOpacity / 255);
    Color3B own = getColor();
    Color3B color{static_cast<std::uint8_t>(own.r * parentColor.r / 255),
                  static_cast<std::uint8_t>(own.g * parentColor.g / 255),
                  static_cast<std::uint8_t>(own.b * parentColor.b / 255)};
    visitContent(canvas, world, opacity, color);
    canvas.endClip();
}

Widget* Widget::createCloneInstance() const {
    return Widget::create();
}

void Widget::copySpecialProperties(const Widget& /*model*/) {}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    // Node properties come first so that copySpecialProperties() can override them, as Text does
    // when it lays itself out and sets its content size again. Highlight, takeover state and
    // listener are not copied; the copy binds its own listener when it enters.
    copyNodeProperties(*this, *copy);
    copy->enabled_ = enabled_;
    copy->touchEnabled_ = touchEnabled_;
    copy->clipping_ = clipping_;
    // Both widgets call equal functions with the same captured state; the sender argument tells
    // them apart, since emit() passes its own widget.
    copy->touchCallback_ = touchCallback_;
    copy->copySpecialProperties(*this);
    copy->copyClonedChildren(*this);
    return copy;
}

void Widget::copyClonedChildren(const Widget& model) {
    for (Node* child : model.getChildren()) {
        // A child that cannot be cloned is left out together with everything below it.
        if (Node* childCopy = cloneNodeTree(child)) addChild(childCopy, child->getLocalZOrder());
    }
}

void copyNodeProperties(const Node& from, Node& to) {
    to.setName(from.getName());
    to.setTag(from.getTag());
    to.setLocalZOrder(from.getLocalZOrder());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setContentSize(from.getContentSize());
    to.setPosition(from.getPosition());
    to.setScale(from.getScaleX(), from.getScaleY());
    to.setRotation(from.getRotation());
    to.setSkewX(from.getSkewX());
    to.setSkewY(from.getSkewY());
    to.setIgnoreAnchorPointForPosition(from.isIgnoreAnchorPointForPosition());
    to.setVisible(from.isVisible());
    to.setOpacity(from.getOpacity());
    to.setColor(from.getColor());
    to.setCascadeOpacityEnabled(from.isCascadeOpacityEnabled());
    to.setCascadeColorEnabled(from.isCascadeColorEnabled());
}

Node* cloneNodeTree(const Node* node) {
    if (!node) return nullptr;
    // Widgets are handled first because their clone() picks the right kind and copies their
    // children itself.
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->clone();
    Node* copy = nullptr;
    // The cast also accepts classes derived from Sprite, which are copied as plain sprites.
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        Sprite* spriteCopy = nullptr;
        if (sprite->getSpriteFrame()) {
            spriteCopy = Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
        } else if (sprite->getTexture()) {
            spriteCopy = Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect(),
                                                   sprite->isTextureRectRotated());
        } else {
            spriteCopy = Sprite::create();
        }
        if (spriteCopy) {
            spriteCopy->setFlippedX(sprite->isFlippedX());
            spriteCopy->setFlippedY(sprite->isFlippedY());
        }
        copy = spriteCopy;
    } else if (typeid(*node) == typeid(Node)) {
        // Reached only for an exact Node. A cast would match every derived kind and silently turn
        // it into an empty node; those yield nullptr instead.
        copy = Node::create();
    }
    if (!copy) return nullptr;
    copyNodeProperties(*node, *copy);
    for (Node* child : node->getChildren()) {
        if (Node* childCopy = cloneNodeTree(child))
            copy->addChild(childCopy, child->getLocalZOrder());
    }
    return copy;
}

}  // namespace engine
