/*
 * Draws a string by copying one fixed-size cell of a texture for each byte. setProperty() takes
 * the sheet and the cell size and passes the text on to setString(), and measure() then derives
 * the content size from the byte count. Size and drawing both work in bytes, so a UTF-8 character
 * of several bytes takes several places.
 */
#include "engine/widgets/text_atlas.h"

#include "engine/resources/texture_cache.h"
#include "engine/scene/canvas.h"

namespace engine {

TextAtlas* TextAtlas::create() {
    return createObject<TextAtlas>();
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, char startChar) {
    TextAtlas* atlas = create();
    if (atlas) atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    return atlas;
}

bool TextAtlas::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, char startChar) {
    charMapFile_ = charMapFile;
    texture_ = charMapFile.empty() ? nullptr : TextureCache::instance().addImage(charMapFile);
    // A negative size becomes 0, which draw() rejects before it divides by it.
    itemWidth_ = itemWidth > 0 ? itemWidth : 0;
    itemHeight_ = itemHeight > 0 ? itemHeight : 0;
    startChar_ = startChar;
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    measure();
}

void TextAtlas::measure() {
    // Needs no texture: "12:5" with cells of 16 x 24 measures 64 x 24 even when no sheet is
    // loaded.
    setContentSize({static_cast<float>(itemWidth_) * static_cast<float>(text_.size()),
                    static_cast<float>(itemHeight_)});
}

void TextAtlas::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                     Color3B color) {
    if (!texture_ || itemWidth_ <= 0 || itemHeight_ <= 0) return;
    int columns = texture_->width() / itemWidth_;
    int rows = texture_->height() / itemHeight_;
    // A sheet smaller than one cell has nothing to show; partial cells at the right and bottom
    // edges are not counted either.
    if (columns <= 0 || rows <= 0) return;
    Color4B tint{color.r, color.g, color.b, opacity};
    float w = static_cast<float>(itemWidth_);
    float h = static_cast<float>(itemHeight_);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // The casts keep bytes from 0x80 up positive where char is signed. With startChar '0', a
        // '7' gives index 7; on a sheet of 5 columns that is column 2, row 1, so 16 x 24 cells are
        // read from (32, 24).
        int index = static_cast<unsigned char>(text_[i]) - static_cast<unsigned char>(startChar_);
        if (index < 0 || index >= columns * rows) continue;
        Rect source(static_cast<float>((index % columns) * itemWidth_),
                    static_cast<float>((index / columns) * itemHeight_), w, h);
        canvas.drawTexture(*texture_, source, false, Rect(static_cast<float>(i) * w, 0, w, h),
                           world, tint);
    }
}

Widget* TextAtlas::createCloneInstance() const {
    return TextAtlas::create();
}

void TextAtlas::copySpecialProperties(const Widget& model) {
    const auto& other = static_cast<const TextAtlas&>(model);
    text_ = other.text_;
    charMapFile_ = other.charMapFile_;
    texture_ = other.texture_;
    itemWidth_ = other.itemWidth_;
    itemHeight_ = other.itemHeight_;
    startChar_ = other.startChar_;
    measure();
}

}  // namespace engine
