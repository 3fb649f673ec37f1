/*
 * Resolves a reference to a texture, a source rectangle and a placement inside the untrimmed box,
 * so that draw treats sheet frames and whole files alike.
 */
#include "engine/resources/picture.h"

#include "engine/resources/sprite_frame_cache.h"
#include "engine/resources/texture_cache.h"
#include "engine/scene/canvas.h"

namespace engine {

// The reference is stored only on success; after a failure the picture stays cleared.
bool Picture::load(const PictureRef& ref) {
    clear();
    if (ref.empty() || ref.name.empty()) return false;
    if (ref.kind == PictureRef::Kind::Frame) {
        SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(ref.name);
        if (!frame) return false;
        texture_ = frame->getTexture();
        source_ = frame->getRect();
        rotated_ = frame->isRotated();
        size_ = frame->getOriginalSize();
        Size trimmed = frame->getTrimmedSize();
        // The offset runs from the box's centre to the trimmed part's centre: width 100, trimmed
        // to 60 with offset 5, starts at 20 + 5 = 25.
        trimmed_ = Rect((size_.width - trimmed.width) / 2 + frame->getOffset().x,
                        (size_.height - trimmed.height) / 2 + frame->getOffset().y, trimmed.width,
                        trimmed.height);
    } else {
        Texture* texture = TextureCache::instance().addImage(ref.name);
        if (!texture) return false;
        texture_ = texture;
        size_ = texture->contentSize();
        source_ = Rect(Vec2(), size_);
        rotated_ = false;
        trimmed_ = Rect(Vec2(), size_);
    }
    ref_ = ref;
    return true;
}

void Picture::clear() {
    ref_ = {};
    texture_.reset();
    source_ = {};
    rotated_ = false;
    size_ = {};
    trimmed_ = {};
}

void Picture::draw(Canvas& canvas, const AffineTransform& world, const Rect& dest,
                   Color4B tint) const {
    // Also keeps the divisions below from dividing by zero.
    if (!texture_ || size_.width <= 0 || size_.height <= 0) return;
    float sx = dest.size.width / size_.width;
    float sy = dest.size.height / size_.height;
    // The trimmed part scales with the box: drawn 200 wide, that 100-wide picture puts its part at
    // 50, 120 wide.
    Rect target(dest.origin.x + trimmed_.origin.x * sx, dest.origin.y + trimmed_.origin.y * sy,
                trimmed_.size.width * sx, trimmed_.size.height * sy);
    canvas.drawTexture(*texture_, source_, rotated_, target, world, tint);
}

}  // namespace engine
