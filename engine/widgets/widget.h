#pragma once
// The base of the layout widgets: a node that can be enabled, can claim touches and reports them
// to one listener with itself as the sender.
//
// A widget claims a touch that begins inside its content box while it is touch-enabled, enabled,
// visible together with all its ancestors, inside every clipping ancestor, and under an
// invertible transform; it swallows the touches it claims. It reports began, moved, and then
// ended when the touch is released on it, cancelled when it is released elsewhere or taken over
// by a scroll view around it.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/object.h"
#include "engine/input/input_dispatcher.h"
#include "engine/resources/picture_ref.h"
#include "engine/scene/node.h"

namespace engine {

class ScrollView;

class Widget : public Node {
public:
    enum class TouchEventType { began, moved, ended, cancelled };
    using TouchEventCallback = std::function<void(Object* sender, TouchEventType type)>;

    // Where a widget's pictures come from.
    enum class TextureResType { file, frame };

    static Widget* create();
    bool init() override;
    ~Widget() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // True while a claimed touch is down on the widget.
    bool isHighlighted() const { return highlighted_; }
    void setClippingEnabled(bool clip) { clipping_ = clip; }
    bool isClippingEnabled() const { return clipping_; }

    void addTouchEventListener(TouchEventCallback callback) {
        touchCallback_ = std::move(callback);
    }

    // Whether a world point lies inside the content box (and every clipping ancestor).
    bool hitTest(Vec2 worldPoint) const;
    // Whether the widget can take a touch at all now (enabled, shown, invertible).
    bool canTakeTouches() const;

    // A copy of the widget and its subtree: widgets, sprites and plain nodes are copied;
    // nodes of other kinds are left out.
    Widget* clone() const;

    // A scroll view around this widget takes the touch over: the widget reports cancelled and
    // ignores the rest of the touch.
    void cancelTouchFromAncestor();

    void onEnter() override;
    void onExit() override;
    void visit(Canvas& canvas, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
               Color3B parentColor) override;

protected:
    // Made by clone(): a new, empty widget of the same kind.
    virtual Widget* createCloneInstance() const;
    // Copies what is special to the kind from `model` (same kind) after the node properties.
    virtual void copySpecialProperties(const Widget& model);
    // Copies the model's children into this copy; containers put them where they belong.
    virtual void copyClonedChildren(const Widget& model);
    virtual void onPressStateChanged() {}
    // Touch hooks for kinds that act on touches themselves; the base reports the events.
    virtual bool handleTouchBegan(Touch* touch);
    virtual void handleTouchMoved(Touch* touch);
    virtual void handleTouchEnded(Touch* touch);
    virtual void handleTouchCancelled(Touch* touch);
    // Ended on the widget; check boxes toggle here before the event goes out.
    virtual void releaseUpEvent();
    void emit(TouchEventType type);
    void setHighlighted(bool highlighted);
    bool touchTakenOver() const { return takenOver_; }

private:
    void ensureListener();
    template <class F>
    void forEachScrollAncestor(F f);

    RefPtr<TouchListener> listener_;
    TouchEventCallback touchCallback_;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool highlighted_ = false;
    bool clipping_ = false;
    bool takenOver_ = false;
};

// Copies a node and its subtree as Widget::clone does: widgets by their kind, sprites and plain
// nodes by their properties; nullptr for other kinds.
Node* cloneNodeTree(const Node* node);
// Copies the node properties (transform, look, name, tag, z-order) from one node to another.
void copyNodeProperties(const Node& from, Node& to);

}  // namespace engine
