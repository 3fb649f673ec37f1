#pragma once
// A clipped view onto a larger inner container that the player drags.
//
// Children added to the scroll view go into its inner container, and lookups by name or tag
// through a ScrollView search the container, so a layout's tree reads as its file does. The
// container's position runs from showing its top (or left) edge to showing its bottom (or right)
// edge. A drag that moves farther than kDragThreshold from where it began becomes a scroll: a
// widget inside that had claimed the touch gets it cancelled. With bounce on, the content can be
// pulled past its ends by the bounce boundaries and springs back when released.

#include <string>
#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

class ScrollView : public Widget {
public:
    enum class Direction { vertical, horizontal, both };
    // Design units a touch must travel before it turns into a scroll.
    static constexpr float kDragThreshold = 10;
    // Seconds the content takes to spring back after being pulled past an end.
    static constexpr float kBounceBackTime = 0.3f;

    static ScrollView* create();
    bool init() override;

    Node* getInnerContainer() const { return inner_; }
    // Never smaller than the view; the edge being shown stays where it is.
    void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const;
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;
    void setContentSize(Size size) override;

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    // How far past its top and bottom ends the content can be pulled.
    void setBounceBoundaries(float top, float bottom);
    void setTopBounceBoundary(float top) { topBoundary_ = top; }
    void setBottomBounceBoundary(float bottom) { bottomBoundary_ = bottom; }
    float getTopBounceBoundary() const { return topBoundary_; }
    float getBottomBounceBoundary() const { return bottomBoundary_; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    // 0 shows the top of the content, 100 its bottom; clamped to 0..100.
    void jumpToPercentVertical(float percent);
    // 0 shows the left of the content, 100 its right.
    void jumpToPercentHorizontal(float percent);
    float getScrolledPercentVertical() const;
    bool isDragging() const { return dragging_; }
    bool isBouncing() const { return bouncing_; }

    // The children live in the inner container.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getChildByName(const std::string& name) const override;
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const;

    // Told of every touch event of a widget inside, before the widget acts on it.
    void interceptTouch(TouchEventType type, Widget* sender, Touch* touch);

    void update(float dt) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;
    void copyClonedChildren(const Widget& model) override;
    bool handleTouchBegan(Touch* touch) override;
    void handleTouchMoved(Touch* touch) override;
    void handleTouchEnded(Touch* touch) override;
    void handleTouchCancelled(Touch* touch) override;

    float minY() const;  // the container's y that shows its top
    float minX() const;  // the container's x that shows its right edge
    void startBounceBack();
    void endTouch();

private:
    Node* inner_ = nullptr;  // a child of this node
    Direction direction_ = Direction::vertical;
    bool bounce_ = true;
    float topBoundary_ = 0;
    float bottomBoundary_ = 0;
    bool tracking_ = false;
    bool dragging_ = false;
    bool bouncing_ = false;
    Vec2 bounceFrom_;
    Vec2 bounceTo_;
    float bounceElapsed_ = 0;
};

}  // namespace engine
