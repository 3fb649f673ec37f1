#pragma once
// The first-play tutorial's overlay: a darkening of the window with a hole at each cell of the
// chain to draw, and the hand that draws the chain over and over. The board gives the cells'
// centres as points in its own space and adds both to its node:
//
//     MoveTipLayer* overlay = MoveTipLayer::create(points);   // below the chain's monsters
//     board->addChild(overlay, 4);
//     board->addChild(MoveTipLayer::createHandMoveTip(points), 7);
//     ...
//     overlay->close();   // fades out; the hand goes at once
//
// One hand exists at a time: a new one takes the place of the last for close.

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

class MoveTipLayer : public engine::Layer {
public:
    // Tag of the press effect behind the hand.
    static constexpr int kPressEffectTag = 1001;
    static constexpr std::uint8_t kShadeOpacity = 178;
    // The wait before the hand's first pass.
    static constexpr float kHandStartSeconds = 1.0f;

    static MoveTipLayer* create(const std::vector<engine::Vec2>& points);
    using engine::Layer::init;
    virtual bool init(const std::vector<engine::Vec2>& points);

    // Fades the overlay out and removes it; removes the hand at once.
    void close();
    // The hand and its endless loop along the points (moved by 0.8 of a cell to the right and
    // down, where the finger tip is drawn); nullptr when its pictures are missing.
    static engine::Sprite* createHandMoveTip(const std::vector<engine::Vec2>& points);
};
