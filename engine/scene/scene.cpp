/*
 * Sets up the window-sized roots and containers of the scene graph and the filled layer. The
 * colour layer's init overloads funnel into the one taking a size, which splits the colour into
 * node colour and opacity; draw() joins the displayed values again.
 */
#include "engine/scene/scene.h"

#include "engine/scene/canvas.h"
#include "engine/scene/scene_runner.h"

namespace engine {

Scene* Scene::create() {
    return createObject<Scene>();
}

Scene* Scene::createWith(Node* content) {
    if (!content) return nullptr;
    Scene* scene = create();
    if (scene) scene->addChild(content);
    return scene;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    // Read once at set-up; nothing here follows a later change of the visible size.
    setContentSize(SceneRunner::instance().getVisibleSize());
    return true;
}

Layer* Layer::create() {
    return createObject<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(SceneRunner::instance().getVisibleSize());
    return true;
}

ColorLayer* ColorLayer::create(Color4B color) {
    return createObject<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height) {
    return createObject<ColorLayer>(color, width, height);
}

bool ColorLayer::init() {
    return init(Color4B{0, 0, 0, 0});
}

bool ColorLayer::init(Color4B color) {
    Size size = SceneRunner::instance().getVisibleSize();
    return init(color, size.width, size.height);
}

bool ColorLayer::init(Color4B color, float width, float height) {
    // Must stay qualified: a plain init() would dispatch back to ColorLayer::init() and recurse
    // without end. It also sets the window size, so the requested size has to come after it.
    Layer::init();
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                      Color3B color) {
    Size size = getContentSize();
    // The rectangle starts at the node's own origin; `world` alone places it.
    canvas.fillRect(Rect(0, 0, size.width, size.height), world,
                    {color.r, color.g, color.b, opacity});
}

}  // namespace engine
