#pragma once
// A node whose children show only where its stencil is drawn (or, inverted, only where it is
// not). The stencil is any node tree, drawn in the clipping node's space but never shown; a
// pixel of it counts when its alpha exceeds the alpha threshold (0..1). The stencil runs its
// actions while the clipping node runs. Without a stencil the children show unclipped.

#include "engine/base/object.h"
#include "engine/scene/node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Canvas& canvas, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
               Color3B parentColor) override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;
};

}  // namespace engine
