/*
 * Draws the children through a mask made from a second node tree. The stencil is held outside the
 * child list, so entering, leaving and cleanup are forwarded to it here, and visit draws it first,
 * between beginStencil and beginClippedContent.
 */
#include "engine/scene/clipping_node.h"

#include "engine/scene/canvas.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return createObject<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    return createObject<ClippingNode>(stencil);
}

bool ClippingNode::init() {
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_.get() == stencil) return;
    // A running stencil is taken out of its run before the assignment below drops this node's
    // reference to it.
    if (stencil_ && stencil_->isRunning()) {
        stencil_->onExit();
        stencil_->cleanup();
    }
    stencil_ = stencil;
    // If the node is not running yet, its onEnter starts the stencil later.
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Canvas& canvas, const AffineTransform& parentWorld,
                         std::uint8_t parentOpacity, Color3B parentColor) {
    if (!isVisible()) return;
    if (!stencil_) {
        Node::visit(canvas, parentWorld, parentOpacity, parentColor);
        return;
    }
    AffineTransform world = parentWorld * getNodeToParentTransform();
    canvas.beginStencil(inverted_, alphaThreshold_);
    // Full opacity and white: the node's own fade must not push stencil pixels under the alpha
    // threshold.
    stencil_->visit(canvas, world, 255, Color3B::white());
    canvas.beginClippedContent();
    // Adding 127 rounds to the nearest step: 128 and 128 give 16511 / 255 = 64.
    std::uint8_t opacity = static_cast<std::uint8_t>(
        (static_cast<unsigned>(getOpacity()) * parentOpacity + 127) / 255);
    Color3B own = getColor();
    auto mix = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
    };
    Color3B color{mix(own.r, parentColor.r), mix(own.g, parentColor.g), mix(own.b, parentColor.b)};
    visitContent(canvas, world, opacity, color);
    canvas.endClip();
}

}  // namespace engine
