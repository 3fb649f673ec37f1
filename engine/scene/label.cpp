/*
 * Turns a string into wrapped lines and then into one texture that is drawn like a picture. Work
 * happens in two stages: relayout breaks the text and sets the content size at once, while
 * rasterize waits until getTexture is asked for a picture that is out of date. Changes to text,
 * size or dimensions go through relayout, which also marks the texture dirty; alignment changes
 * only mark it. The picture holds white pixels with the glyph shapes in alpha, so draw can colour
 * it by tint alone.
 */
#include "engine/scene/label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/path_resolver.h"
#include "engine/scene/canvas.h"
#include "engine/scene/true_type_font.h"

namespace engine {
namespace {

// Picks the sequence length by the size of the code point, with six bits in each byte after the
// first: U+00E9 becomes 0xc3 0xa9.
std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else {
            out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        }
    }
    return out;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createObject<Label>(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize,
                 Size dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontFile_ = fontFile;
    fontSize_ = std::max(0.0f, fontSize);
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    font_ = TrueTypeFont::load(resolvePath(fontFile));
    // A missing font does not fail init: the label still exists, but measures every line as 0 wide
    // and has no texture.
    if (!font_) logMissingAsset("font", fontFile);
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontSize(float size) {
    fontSize_ = std::max(0.0f, size);
    relayout();
}

void Label::setWidth(float width) {
    setDimensions(width, dimensions_.height);
}
void Label::setHeight(float height) {
    setDimensions(dimensions_.width, height);
}
void Label::setDimensions(float width, float height) {
    // Zero leaves that side free, so the text decides it; negative values are brought to zero.
    dimensions_ = {std::max(0.0f, width), std::max(0.0f, height)};
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    // Alignment moves lines inside the box without changing the breaks or the content size, so a
    // new picture is enough.
    hAlignment_ = alignment;
    textureDirty_ = true;
}
void Label::setVerticalAlignment(TextVAlignment alignment) {
    vAlignment_ = alignment;
    textureDirty_ = true;
}

// Sums the advances plus the kerning between neighbours. Because kerning depends on the pair, the
// width of two joined pieces can differ from the sum of their widths, so relayout measures the
// joined text.
float Label::measure(const std::u32string& text) const {
    if (!font_) return 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += font_->advance(text[i], fontSize_);
        if (i + 1 < text.size()) width += font_->kerning(text[i], text[i + 1], fontSize_);
    }
    return width;
}

// Rebuilds lines_ from the whole text and derives the content size from it. Must run after a
// change to the text, the font size or the dimensions, since rasterize uses the stored lines and
// widths as they are.
void Label::relayout() {
    textureDirty_ = true;
    lines_.clear();
    std::u32string all = decodeUtf8(text_);
    float wrap = dimensions_.width;
    // Paragraphs by explicit newlines; each wraps on its own.
    std::size_t start = 0;
    // The bound includes the end, so a closing newline yields an empty last line: "a\n" gives "a"
    // at start 0 and an empty line at start 2. Empty text gives one empty line.
    while (start <= all.size()) {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string paragraph = all.substr(start, end - start);
        // Without a wrap width or a font to measure with, the paragraph stays on one line.
        if (wrap <= 0 || !font_) {
            lines_.push_back({paragraph, measure(paragraph)});
        } else {
            std::u32string line;
            std::size_t i = 0;
            while (i < paragraph.size()) {
                // The next word with the spaces before it.
                std::size_t wordEnd = i;
                while (wordEnd < paragraph.size() && paragraph[wordEnd] == U' ') ++wordEnd;
                while (wordEnd < paragraph.size() && paragraph[wordEnd] != U' ') ++wordEnd;
                std::u32string piece = paragraph.substr(i, wordEnd - i);
                // An empty line takes the piece even when it is too wide; otherwise a word wider
                // than the box would be put off forever.
                if (measure(line + piece) <= wrap || line.empty()) {
                    if (line.empty()) {
                        // A line starts with the word itself, not the spaces before it.
                        std::size_t firstChar = piece.find_first_not_of(U' ');
                        piece = firstChar == std::u32string::npos ? std::u32string()
                                                                  : piece.substr(firstChar);
                    }
                    if (measure(piece) > wrap && line.empty()) {
                        // Too wide for any line: break it between characters.
                        for (char32_t c : piece) {
                            // The check for an empty line puts at least one character on each
                            // line, however narrow the box. What remains after the last break
                            // stays in line, so the next word may follow it.
                            if (!line.empty() && measure(line + c) > wrap) {
                                lines_.push_back({line, measure(line)});
                                line.clear();
                            }
                            line.push_back(c);
                        }
                    } else {
                        line += piece;
                    }
                    i = wordEnd;
                } else {
                    lines_.push_back({line, measure(line)});
                    line.clear();
                    // The spaces that ended the line are dropped; the word starts the next one.
                    while (i < paragraph.size() && paragraph[i] == U' ') ++i;
                }
            }
            // Adds the line still being filled; for an empty paragraph this is its blank line.
            lines_.push_back({line, measure(line)});
        }
        if (end == all.size()) break;
        start = end + 1;
    }

    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    float lineHeight = font_ ? font_->lineMetrics(fontSize_).lineHeight : 0;
    // A fixed side wins over the measured one. A free side is rounded up to whole units so that
    // the last partial pixel fits: a widest line of 41.2 gives 42.
    float width = dimensions_.width > 0 ? dimensions_.width : std::ceil(widest);
    float height = dimensions_.height > 0
                       ? dimensions_.height
                       : std::ceil(lineHeight * static_cast<float>(lines_.size()));
    // Empty text still holds one line, which would otherwise give the label a line's height.
    if (text_.empty() && dimensions_.width <= 0) width = 0;
    if (text_.empty() && dimensions_.height <= 0) height = 0;
    setContentSize({width, height});
}

std::vector<std::string> Label::getLines() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const Line& line : lines_) out.push_back(encodeUtf8(line.text));
    return out;
}

// Several changes between two calls cost one rasterization. The label owns the result and drops it
// at the next rebuild; it is null when there is nothing to show.
Texture* Label::getTexture() {
    if (textureDirty_) rasterize();
    return texture_.get();
}

void Label::rasterize() {
    // Cleared before the early return below, so a label without a font or text does not try again
    // until something changes.
    textureDirty_ = false;
    texture_.reset();
    Size size = getContentSize();
    int width = static_cast<int>(std::ceil(size.width));
    int height = static_cast<int>(std::ceil(size.height));
    if (!font_ || width <= 0 || height <= 0 || text_.empty()) return;

    auto metrics = font_->lineMetrics(fontSize_);
    float textHeight = metrics.lineHeight * static_cast<float>(lines_.size());
    float top = 0;  // of the first line, from the top of the picture, y down
    // Text taller than the box gives a negative top: a height of 50 with 80 of text starts at -30
    // for bottom alignment, and the pixel checks below cut off what lies outside.
    if (vAlignment_ == TextVAlignment::center) top = (static_cast<float>(height) - textHeight) / 2;
    if (vAlignment_ == TextVAlignment::bottom) top = static_cast<float>(height) - textHeight;

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
    // Every pixel is white from the start, the transparent ones too; only alpha is written later.
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;

    for (std::size_t row = 0; row < lines_.size(); ++row) {
        const Line& line = lines_[row];
        float pen = 0;
        if (hAlignment_ == TextHAlignment::center)
            pen = (static_cast<float>(width) - line.width) / 2;
        if (hAlignment_ == TextHAlignment::right) pen = static_cast<float>(width) - line.width;
        float baseline = top + metrics.lineHeight * static_cast<float>(row) + metrics.ascent;
        for (std::size_t k = 0; k < line.text.size(); ++k) {
            char32_t c = line.text[k];
            // The whole part of the pen places the glyph and the fraction goes into its shape: a
            // pen at 10.25 draws at column 10 with a shift of 0.25. Flooring keeps the fraction
            // between 0 and 1 for a negative pen too.
            float whole = std::floor(pen);
            auto glyph = font_->rasterize(c, fontSize_, pen - whole);
            int originX = static_cast<int>(whole) + glyph.left;
            // The baseline is rounded to a whole row, so all glyphs of a line share it.
            int originY = static_cast<int>(std::lround(baseline)) + glyph.top;
            for (int y = 0; y < glyph.height; ++y) {
                int py = originY + y;
                if (py < 0 || py >= height) continue;
                for (int x = 0; x < glyph.width; ++x) {
                    int px = originX + x;
                    if (px < 0 || px >= width) continue;
                    std::uint8_t coverage =
                        glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x];
                    std::uint8_t& alpha = rgba[(static_cast<std::size_t>(py) * width + px) * 4 + 3];
                    // Where neighbouring glyphs overlap the stronger coverage stays, so a glyph's
                    // empty corner cannot erase the one before it.
                    alpha = std::max(alpha, coverage);
                }
            }
            // Advances the pen just as measure does, so the line ends where its stored width says
            // and centre and right alignment hold.
            pen += font_->advance(c, fontSize_);
            if (k + 1 < line.text.size()) pen += font_->kerning(c, line.text[k + 1], fontSize_);
        }
    }
    texture_ = Texture::createWithPixels(width, height, std::move(rgba));
}

void Label::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
                 Color3B color) {
    Texture* texture = getTexture();
    if (!texture) return;
    auto mix = [](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127) / 255);
    };
    // The text colour joins the tint here and not the pixels, so changing it needs no new picture.
    Color4B tint{mix(color.r, textColor_.r), mix(color.g, textColor_.g), mix(color.b, textColor_.b),
                 mix(opacity, textColor_.a)};
    Rect source(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // The picture is drawn one pixel to one unit from the node's origin.
    Rect dest(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    canvas.drawTexture(*texture, source, false, dest, world, tint);
}

}  // namespace engine
