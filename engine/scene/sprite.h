#pragma once
// A node that shows a picture: a whole texture, a rectangle of one, or a sprite frame. Its content
// size is the picture's (original, untrimmed) size; the anchor defaults to the centre. Opacity and
// colour do not cascade to children. Pictures from files and sheets come through the resource
// caches (engine/resources), which hand the sprite a texture or a frame.

#include <cstdint>

#include "engine/base/texture.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

class Sprite : public Node {
public:
    // A sprite with no picture (draws nothing; content size 0).
    static Sprite* create();
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, Rect rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    bool init(Texture* texture);
    bool init(Texture* texture, Rect rect, bool rotated);
    bool init(SpriteFrame* frame);

    // Shows the whole texture (nullptr: nothing).
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // Shows a rectangle of the current texture (pixels, from the top left).
    void setTextureRect(Rect rect, bool rotated = false);
    Rect getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    void setSpriteFrame(SpriteFrame* frame);
    // The frame last set, if any.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

private:
    RefPtr<Texture> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 frameOffset_;  // of the trimmed picture inside the content size, y up, in points
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
