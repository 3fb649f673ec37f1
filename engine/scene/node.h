#pragma once
// The scene-graph node: a transform, a place among its siblings, a life cycle, and the hooks for
// timed actions, scheduled updates and drawing.
//
// The transform is kept as the parts a person sets (position of the anchor in the parent's space,
// anchor in content-size units, content size, scale, rotation in degrees clockwise, skew) and the
// combined matrix is cached behind a dirty flag that every setter raises.
//
// Children are ordered by local z-order, then by order of arrival. A node "runs" while it is part
// of the running scene: it entered (onEnter) and has not exited. Actions, updates, schedules and
// input listeners registered on a node that does not run are held and start when it enters.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/scene/node_vector.h"

namespace engine {

class Action;
class Canvas;

class Node : public Object {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;
    virtual bool init() { return true; }

    // --- Transform -------------------------------------------------------------------------
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // In units of the content size: (0, 0) bottom left, (1, 1) top right.
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;

    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The x scale; meaningful when both are equal.
    float getScale() const { return scaleX_; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // Scenes and layers place their bottom-left corner at the position, whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // Node space to the parent's space.
    const AffineTransform& getNodeToParentTransform() const;
    // Node space to world space (the scene's space, design units).
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // False when some scale on the way to the world is 0, so no point maps back into the node.
    bool isWorldTransformInvertible() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The same with node points measured from the anchor point instead of the bottom left:
    // convertToWorldSpaceAR({0, 0}) is where the node's anchor is in the world.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    // The content rectangle's axis-aligned box in the parent's space.
    Rect getBoundingBox() const;

    // --- Appearance ------------------------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color);
    Color3B getColor() const { return color_; }
    // With cascading on, this node's displayed opacity/colour multiplies into its children's.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // The opacity/colour after the cascade from the ancestors.
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- Identity and the tree ---------------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    // Each addChild, and each setLocalZOrder that changes the z, stamps a new order of arrival.
    std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }

    void addChild(Node* child);
    // Every addChild funnels into this one, so containers that redirect children override it.
    virtual void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // Removing with cleanup stops every action, schedule and listener of the child's subtree.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }

    // Direct children only; the first match in z/arrival order.
    Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    template <class T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // In z-order, then order of arrival.
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return children_.size() - childHoles_; }
    Node* getParent() const { return parent_; }
    // The node at the root of this node's tree (itself when it has no parent).
    Node* getRoot() const;
    // True when `ancestor` is this node or one of its ancestors.
    bool isDescendantOf(const Node* ancestor) const;
    // False when this node or one of its ancestors is hidden.
    bool isVisibleInTree() const;

    // --- Life cycle --------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions, schedules and listeners of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Paused by pause() (until resume() or the next enter).
    bool isPaused() const { return paused_; }

    // --- Timed actions -------------------------------------------------------------------------
    // Runs the action on this node; its first tick comes in the next action step. Returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    // This node's own running actions (not its children's).
    int getNumberOfRunningActions() const;

    // --- Scheduling --------------------------------------------------------------------------
    // Calls update(dt) every frame; a lower priority runs earlier.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls `callback(dt)` every `interval` seconds (0: every frame) after `delay`, `repeat`
    // more times after the first (kRepeatForever: without end). Scheduling a key again restarts it.
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses/resumes this node's actions, schedules and listeners (not the children's).
    void pause();
    void resume();

    // --- Drawing -------------------------------------------------------------------------------
    // Draws the subtree: children with negative z first, then this node, then the rest.
    virtual void visit(Canvas& canvas, const AffineTransform& parentWorld,
                       std::uint8_t parentOpacity, Color3B parentColor);
    // Draws this node alone; `opacity` and `color` are the displayed values.
    virtual void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                      Color3B color);

    // Closes the holes removals left and sorts the children if their order changed, then
    // renumbers them (visiting and dispatching do it themselves).
    void sortAllChildren() const;

    Node();

protected:
    void markTransformDirty();
    // Draws this node and its children in drawing order, with `world` this node's transform and
    // `opacity`/`color` its displayed values; for node kinds that wrap the drawing (clipping).
    void visitContent(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                      Color3B color) {
        visitContent(canvas, world, world, opacity, color);
    }
    // The same with the children placed by `childWorld` (a kind whose children hang off another
    // origin than its own drawing).
    void visitContent(Canvas& canvas, const AffineTransform& world,
                      const AffineTransform& childWorld, std::uint8_t opacity, Color3B color);

private:
    friend class InputDispatcher;  // keeps touchListenerCount_

    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    std::size_t indexOfChild(const Node* child) const;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    int tag_ = kInvalidTag;
    std::string name_;
    int localZOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;

    Node* parent_ = nullptr;
    // Retained. A removed child leaves a hole (nullptr) that the next read of the list closes, so
    // that removing every child of a large node one by one stays linear.
    mutable std::vector<Node*> children_;
    mutable std::size_t childHoles_ = 0;
    std::size_t indexInParent_ = 0;  // this node's slot in its parent's children_
    mutable bool childrenDirty_ = false;
    bool running_ = false;
    bool paused_ = false;         // by pause(); what starts on a paused node starts paused
    int touchListenerCount_ = 0;  // touch listeners bound here, so dispatch skips the others
};

}  // namespace engine
