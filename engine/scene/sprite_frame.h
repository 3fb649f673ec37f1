#pragma once
// A named piece of a texture: the rectangle a picture occupies in a sheet, whether it was stored
// turned, and where it sits inside its original (untrimmed) size.

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/base/texture.h"

namespace engine {

class SpriteFrame : public Object {
public:
    // `rect` is in texture pixels as stored (for a rotated frame, the stored rectangle is turned:
    // its width is the picture's height). `offset` moves the trimmed picture from the centre of
    // `originalSize`; all in pixels.
    static SpriteFrame* create(Texture* texture, Rect rect, bool rotated = false, Vec2 offset = {},
                               Size originalSize = {});
    bool init(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

    Texture* getTexture() const { return texture_.get(); }
    // The stored rectangle in the texture.
    Rect getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }
    // The picture's upright size after trimming.
    Size getTrimmedSize() const {
        return rotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size;
    }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
