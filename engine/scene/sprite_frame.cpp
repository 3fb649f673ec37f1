/*
 * Stores and checks the description of one picture within a texture; a null texture makes init()
 * fail.
 */
#include "engine/scene/sprite_frame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Vec2 offset,
                                 Size originalSize) {
    return createObject<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    // A missing or empty original size means untrimmed. getTrimmedSize() reads rect_ and rotated_,
    // so both must be set before this.
    originalSize_ =
        originalSize.width > 0 && originalSize.height > 0 ? originalSize : getTrimmedSize();
    return true;
}

}  // namespace engine
