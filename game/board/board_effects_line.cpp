// The chain's link line: a frame tiled along the distance between two monsters, under a pulsing
// glow of the same length.

#include <cmath>

#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/resources/sprite_frame_cache.h"
#include "game/board/board_effects.h"
#include "game/core/geometry_helpers.h"

namespace {

constexpr const char* kLineGlowFrame = "line_light.png";
constexpr const char* kLineFrame = "line.png";
// The glow breathes between 1.1 and 0.9 of its thickness, 0.5 s each way.
constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowThick = 1.1f;
constexpr float kGlowThin = 0.9f;

// A sprite of the frame's picture cut to its first `length` units, standing on its left end.
engine::Sprite* makeTile(engine::SpriteFrame* frame, float x, float length) {
    engine::Sprite* tile = engine::Sprite::createWithSpriteFrame(frame);
    if (length < frame->getOriginalSize().width) {
        // The frame's region keeps its origin; a frame stored turned holds the picture's width
        // down the sheet.
        engine::Rect region = frame->getRect();
        if (frame->isRotated()) {
            region.size.height = length;
        } else {
            region.size.width = length;
        }
        tile->setTextureRect(region, frame->isRotated());
    }
    tile->setAnchorPoint({0, 0.5f});
    tile->setPosition(x, 0);
    tile->getTexture()->setSmoothSampling(false);
    return tile;
}

}  // namespace

engine::Node* BoardEffects::createLine(const std::string& frameName, engine::Vec2 from,
                                       engine::Vec2 to) {
    engine::Node* line = engine::Node::create();
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::instance().getSpriteFrameByName(frameName);
    if (!frame) return line;
    const float width = frame->getOriginalSize().width;
    // A frame without width would need endless tiles: the line stays empty.
    if (!(width > 0) || !frame->getTexture()) {
        engine::logMissingAsset("frame", frameName + " (no width)");
        return line;
    }
    const float length = from.distance(to);
    if (length < width) {
        line->addChild(makeTile(frame, 0, length));
        return line;
    }
    // Whole tiles, then one cut to what is left (of width 0 when the length is a multiple).
    const int tiles = static_cast<int>(length / width + 1);
    for (int k = 0; k < tiles; ++k) {
        const float x = static_cast<float>(k) * width;
        line->addChild(makeTile(frame, x, k + 1 < tiles ? width : length - x));
    }
    return line;
}

engine::Node* BoardEffects::createLineEffect(engine::Vec2 from, engine::Vec2 to) {
    engine::Node* node = engine::Node::create();
    node->setPosition(from);
    node->setRotation(GetAngleOffset(to - from));
    engine::Node* glow = createLine(kLineGlowFrame, from, to);
    glow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(kGlowSeconds, 1, kGlowThick),
                                  engine::ScaleTo::create(kGlowSeconds, 1, kGlowThin)})));
    node->addChild(glow);
    node->addChild(createLine(kLineFrame, from, to));
    return node;
}
