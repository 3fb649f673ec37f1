#pragma once
// A picture named by a file (a sheet frame or a picture file), resolved through the caches and
// drawn stretched over a rectangle. Widgets and armature parts show these.

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/base/texture.h"
#include "engine/resources/picture_ref.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

class Canvas;

class Picture {
public:
    // Loads through the caches; false (with one log line) and no picture when it is missing.
    bool load(const PictureRef& ref);
    void clear();
    bool empty() const { return !texture_; }
    const PictureRef& ref() const { return ref_; }
    // The picture's untrimmed size.
    Size size() const { return size_; }
    // Draws the picture so that its untrimmed box fills `dest` (node space).
    void draw(Canvas& canvas, const AffineTransform& world, const Rect& dest, Color4B tint) const;

private:
    PictureRef ref_;
    RefPtr<Texture> texture_;
    Rect source_;
    bool rotated_ = false;
    Size size_;
    Rect trimmed_;  // inside the untrimmed box, y up
};

}  // namespace engine
