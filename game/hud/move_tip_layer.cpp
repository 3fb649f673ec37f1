/*
 * Builds the tutorial's two independent parts: a dark shade with holes cut by a stencil, and a
 * hand that repeats the chain. The hand is not a child of the overlay, so handSprite is the link
 * through which close can remove it. Both parts start on a timer: the shade is fully dark after
 * 0.5 + 0.5 = 1 s, the same wait the hand has before its first pass.
 */
#include "game/hud/move_tip_layer.h"

#include "engine/actions/actions.h"
#include "engine/base/object.h"
#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/sprite_loader.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/scene_runner.h"
#include "game/levels/cell_geometry.h"

namespace {

constexpr const char* kHoleFrame = "skill_tip.png";
constexpr const char* kPressEffectFrame = "function_layer_tip_click_effect.png";
constexpr const char* kHandFrame = "function_layer_tip_action_1.png";
constexpr const char* kHandPressedFrame = "function_layer_tip_action_2.png";
constexpr float kShadeDelaySeconds = 0.5f;
constexpr float kShadeFadeSeconds = 0.5f;
constexpr float kStencilAlphaThreshold = 0.1f;
constexpr float kCloseSeconds = 0.5f;
// The finger tip lies 0.8 of a cell to the left of and above the hand picture's anchor.
constexpr float kHandReach = 0.8f * cellPitch;
constexpr engine::Vec2 kPressEffectPosition{11.0f, 87.0f};
constexpr float kHandStartRotation = 20.0f;

// The hand of the running tutorial. It clears itself when it goes, so it never outlives its
// picture.
class TutorialHand;
TutorialHand* handSprite = nullptr;

class TutorialHand : public engine::Sprite {
public:
    ~TutorialHand() override {
        // The comparison matters when a new hand is made before the old one is destroyed: the old
        // one must not clear the pointer to its successor.
        if (handSprite == this) handSprite = nullptr;
    }
};

// One pass: the hand tilts in, presses, draws the chain and fades.
engine::Action* handLoop(engine::Sprite* hand, engine::Sprite* press,
                         const std::vector<engine::Vec2>& path) {
    using namespace engine;
    // Needs a path with at least one point, which createHandMoveTip ensures. The point is copied
    // because the callbacks run long after this reference to the path has gone.
    Vec2 first = path.front();
    return RepeatForever::create(Sequence::create({
        CallFunc::create([hand, press, first] {
            // Each pass ends with the hand faded out, at the last point and showing the pressed
            // picture, so all of that is reset before the next one. The tilt is set to 20 degrees
            // again for the rotation back to 0.
            hand->setRotation(kHandStartRotation);
            hand->setOpacity(255);
            hand->setPosition(first);
            press->setOpacity(0);
            setSpriteFrameByName(hand, kHandFrame);
        }),
        RotateTo::create(0.5f, 0.0f),
        CallFunc::create([hand, press] {
            // Run on the press sprite itself, this plays beside the hand's sequence. Its 0.2 + 0.8
            // + 1.0 = 2 s match the second of drawing and the second of fading that follow, so it
            // ends with the pass.
            press->runAction(Sequence::create(
                {FadeIn::create(0.2f), Delay::create(0.8f), FadeOut::create(1.0f)}));
            setSpriteFrameByName(hand, kHandPressedFrame);
        }),
        CardinalSplineTo::create(1.0f, path, 0.0f),
        FadeOut::create(1.0f),
    }));
}

}  // namespace

MoveTipLayer* MoveTipLayer::create(const std::vector<engine::Vec2>& points) {
    return engine::createObject<MoveTipLayer>(points);
}

bool MoveTipLayer::init(const std::vector<engine::Vec2>& points) {
    if (!engine::Layer::init()) return false;
    engine::Size window = engine::SceneRunner::instance().getWinSize();
    engine::ColorLayer* shade =
        engine::ColorLayer::create({0, 0, 0, 0}, window.width, window.height);
    shade->setOpacity(0);
    shade->runAction(engine::Sequence::create({
        engine::Delay::create(kShadeDelaySeconds),
        engine::FadeTo::create(kShadeFadeSeconds, kShadeOpacity),
    }));
    engine::Node* stencil = engine::Node::create();
    stencil->setPosition({0.0f, 0.0f});
    for (engine::Vec2 point : points) {
        engine::Sprite* hole = engine::createSpriteFromFrameName(kHoleFrame);
        // One missing hole picture fails the whole overlay, so it never shows with a cell of the
        // chain left dark.
        if (!hole) return false;
        hole->setPosition(point);
        stencil->addChild(hole);
    }
    engine::ClippingNode* clipper = engine::ClippingNode::create(stencil);
    // Only stencil pixels with more alpha than this count, so a hole takes the shape of its
    // picture, not of the picture's rectangle.
    clipper->setAlphaThreshold(kStencilAlphaThreshold);
    clipper->setPosition({0.0f, 0.0f});
    // A clipping node normally draws inside its stencil; inverted, it draws the shade everywhere
    // but in the holes.
    clipper->setInverted(true);
    // The overlay fades out as a whole when it closes.
    clipper->setCascadeOpacityEnabled(true);
    setCascadeOpacityEnabled(true);
    clipper->addChild(shade);
    addChild(clipper);
    return true;
}

void MoveTipLayer::close() {
    runAction(engine::Sequence::create({
        engine::FadeOut::create(kCloseSeconds),
        engine::RemoveSelf::create(),
    }));
    // The pointer is null if the hand has already gone, for instance along with its parent.
    if (handSprite) handSprite->removeFromParent();
}

engine::Sprite* MoveTipLayer::createHandMoveTip(const std::vector<engine::Vec2>& points) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().findSpriteFrame(kHandFrame);
    engine::Sprite* press = engine::createSpriteFromFrameName(kPressEffectFrame);
    if (!frame || !press || points.empty()) return nullptr;
    // It has to be a TutorialHand, not a plain sprite, for its destructor to clear handSprite.
    auto* hand = engine::createObject<TutorialHand>(frame);
    if (!hand) return nullptr;
    press->setPosition(kPressEffectPosition);
    press->setTag(kPressEffectTag);
    press->setOpacity(0);
    hand->addChild(press, -1);
    hand->setAnchorPoint({1.0f, 0.0f});

    std::vector<engine::Vec2> path;
    path.reserve(points.size());
    // The anchor is the picture's bottom right corner, so the path is shifted to put the finger
    // tip on the cells. With a pitch of 100, a centre at (200, 300) becomes (280, 220).
    for (engine::Vec2 point : points) path.push_back(point + engine::Vec2{kHandReach, -kHandReach});
    hand->runAction(engine::EndlessSequence::create({engine::Delay::create(kHandStartSeconds)},
                                                    handLoop(hand, press, path)));
    handSprite = hand;
    return hand;
}
