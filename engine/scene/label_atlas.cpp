/*
 * Draws text by copying one fixed-size cell of a texture for each byte of the string, so no layout
 * or font is involved. Both create overloads end in init, which stores the grid and then calls
 * setString to set the content size. At draw time cellFor turns each byte into a source rectangle,
 * and the byte's place in the text gives the destination.
 */
#include "engine/scene/label_atlas.h"

#include "engine/base/path_resolver.h"
#include "engine/scene/canvas.h"

namespace engine {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile,
                               int itemWidth, int itemHeight, int startChar) {
    return create(text, loadTexture(charMapFile), itemWidth, itemHeight, startChar);
}

LabelAtlas* LabelAtlas::create(const std::string& text, Texture* texture, int itemWidth,
                               int itemHeight, int startChar) {
    return createObject<LabelAtlas>(text, texture, itemWidth, itemHeight, startChar);
}

bool LabelAtlas::init(const std::string& text, Texture* texture, int itemWidth, int itemHeight,
                      int startChar) {
    // cellFor divides by both cell sizes, so a size of 0 must never get past here.
    if (itemWidth <= 0 || itemHeight <= 0) return false;
    texture_ = texture;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    text_.clear();
    setString(text);
    return true;
}

void LabelAtlas::setString(const std::string& text) {
    // Counters are often set every frame; an unchanged text changes nothing.
    if (text == text_ && !text.empty()) return;
    // An empty text gets this far even when nothing changed, because init clears text_ and relies
    // on this call to set the size, here 0 by itemHeight_.
    text_ = text;
    setContentSize({static_cast<float>(itemWidth_) * static_cast<float>(text_.size()),
                    static_cast<float>(itemHeight_)});
}

bool LabelAtlas::cellFor(char c, Rect& cell) const {
    if (!texture_) return false;
    int columns = texture_->width() / itemWidth_;
    int rows = texture_->height() / itemHeight_;
    // The cast keeps bytes above 127 from turning negative. With startChar_ 48, 16 x 16 cells and
    // a texture 64 wide and 32 high, '7' (55) gives index 7, so column 3, row 1 and a cell at (48,
    // 16).
    int index = static_cast<unsigned char>(c) - startChar_;
    if (columns <= 0 || index < 0 || index >= columns * rows) return false;
    cell = Rect(static_cast<float>((index % columns) * itemWidth_),
                static_cast<float>((index / columns) * itemHeight_), static_cast<float>(itemWidth_),
                static_cast<float>(itemHeight_));
    return true;
}

void LabelAtlas::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                      Color3B color) {
    if (!texture_) return;
    Color4B tint{color.r, color.g, color.b, opacity};
    for (std::size_t i = 0; i < text_.size(); ++i) {
        Rect cell;
        // A skipped character still takes its width, since dest is computed from i.
        if (!cellFor(text_[i], cell)) continue;
        Rect dest(static_cast<float>(i) * static_cast<float>(itemWidth_), 0,
                  static_cast<float>(itemWidth_), static_cast<float>(itemHeight_));
        canvas.drawTexture(*texture_, cell, false, dest, world, tint);
    }
}

}  // namespace engine
