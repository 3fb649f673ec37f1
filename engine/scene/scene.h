#pragma once
// The roots and full-window containers of the scene graph.

#include "engine/scene/node.h"

namespace engine {

// The root of a tree that the scene runner can run. Window-sized; ignores its anchor.
class Scene : public Node {
public:
    static Scene* create();
    // A new scene holding `content` (a screen's layer); nullptr when `content` is nullptr, as
    // when the layer's set-up failed.
    static Scene* createWith(Node* content);
    bool init() override;
};

// A window-sized container; ignores its anchor.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

// A layer filled with one colour; its alpha is the node's opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4B color);
    static ColorLayer* create(Color4B color, float width, float height);
    bool init() override;
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;
};

}  // namespace engine
