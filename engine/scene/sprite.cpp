/*
 * Turns a texture, a rectangle of one or a sprite frame into the state that draw() needs: a source
 * rectangle, a rotation flag, an offset and the content size. The setters compute this once, and
 * draw() only adds mirroring and colour. The init overloads that take a picture refuse null and
 * set the centre anchor before going through a setter.
 */
#include "engine/scene/sprite.h"

#include "engine/scene/canvas.h"

namespace engine {

Sprite* Sprite::create() {
    return createObject<Sprite>();
}
Sprite* Sprite::createWithTexture(Texture* texture) {
    return createObject<Sprite>(texture);
}
Sprite* Sprite::createWithTexture(Texture* texture, Rect rect, bool rotated) {
    return createObject<Sprite>(texture, rect, rotated);
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createObject<Sprite>(frame);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(Texture* texture) {
    if (!texture) return false;
    init();
    setTexture(texture);
    return true;
}

bool Sprite::init(Texture* texture, Rect rect, bool rotated) {
    if (!texture) return false;
    init();
    // Assigned directly, since setTexture() would first select the whole texture only for the next
    // call to replace that.
    texture_ = texture;
    setTextureRect(rect, rotated);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (!frame) return false;
    init();
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    frame_.reset();
    if (texture) {
        setTextureRect(Rect(0, 0, static_cast<float>(texture->width()),
                            static_cast<float>(texture->height())));
    } else {
        rect_ = {};
        setContentSize({});
    }
}

// For a turned rectangle the sides are swapped: one stored as 30 x 80 gives a content size of 80 x
// 30. The offset is cleared because the picture now fills the content.
void Sprite::setTextureRect(Rect rect, bool rotated) {
    rect_ = rect;
    rotated_ = rotated;
    frameOffset_ = {};
    setContentSize(rotated ? Size(rect.size.height, rect.size.width) : rect.size);
}

// A null frame is ignored and the current picture stays. The content size is the untrimmed one, so
// frames trimmed differently but with equal original sizes do not change the node's size.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    texture_ = frame->getTexture();
    rect_ = frame->getRect();
    rotated_ = frame->isRotated();
    Size original = frame->getOriginalSize();
    Size trimmed = frame->getTrimmedSize();
    setContentSize(original);
    // Offsets are measured from the centres, y up.
    frameOffset_ = {(original.width - trimmed.width) / 2 + frame->getOffset().x,
                    (original.height - trimmed.height) / 2 + frame->getOffset().y};
}

void Sprite::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                  Color3B color) {
    if (!texture_) return;
    Size trimmed = rotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size;
    Rect dest(frameOffset_, trimmed);
    AffineTransform m = world;
    if (flippedX_ || flippedY_) {
        // Mirror about the content's centre.
        Size size = getContentSize();
        // The translation brings the mirrored picture back over the content, trimmed margins
        // included: at width 100, a picture spanning x 25 to 85 ends up spanning 15 to 75.
        AffineTransform flip{flippedX_ ? -1.0f : 1.0f,
                             0,
                             0,
                             flippedY_ ? -1.0f : 1.0f,
                             flippedX_ ? size.width : 0.0f,
                             flippedY_ ? size.height : 0.0f};
        m = world * flip;
    }
    canvas.drawTexture(*texture_, rect_, rotated_, dest, m, {color.r, color.g, color.b, opacity});
}

}  // namespace engine
