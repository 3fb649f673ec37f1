#pragma once
// A text label drawn with a TrueType font.
//
// The font file is found through resolvePath (engine/base/path_resolver.h). The text is laid
// out at once whenever it or its settings change, so the content size is always current: with
// no width the label is as wide as its longest line; with a width the lines wrap at spaces (a
// word wider than the line is broken between characters) and are aligned inside that width;
// explicit newlines always break. A height of 0 fits the lines; a larger height places them by
// the vertical alignment. One design unit is one pixel of the rasterised text, which is kept as
// a texture (white glyphs, coverage in alpha) until the text changes.
//
// A missing font logs "missing asset: font <name>" and leaves a label that keeps its text but
// draws nothing. The anchor defaults to the centre; opacity and colour do not cascade.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/object.h"
#include "engine/base/texture.h"
#include "engine/scene/node.h"

namespace engine {

class TrueTypeFont;

enum class TextHAlignment { left, center, right };
enum class TextVAlignment { top, center, bottom };

class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                float fontSize, Size dimensions = {},
                                TextHAlignment hAlignment = TextHAlignment::left,
                                TextVAlignment vAlignment = TextVAlignment::top);
    using Node::init;
    bool init(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
              TextHAlignment hAlignment, TextVAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    const std::string& getFontFile() const { return fontFile_; }
    bool hasFont() const { return font_ != nullptr; }

    // 0 for a free width or height.
    void setWidth(float width);
    void setHeight(float height);
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    void setAlignment(TextHAlignment alignment) { setHorizontalAlignment(alignment); }
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // The glyphs' own colour; the node's colour and opacity tint it further.
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }

    // The laid-out lines, in UTF-8.
    std::vector<std::string> getLines() const;
    std::size_t getLineCount() const { return lines_.size(); }
    // The rasterised text, content-sized; nullptr when nothing is drawn.
    Texture* getTexture();

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

private:
    struct Line {
        std::u32string text;
        float width = 0;
    };
    void relayout();
    void rasterize();
    float measure(const std::u32string& text) const;

    std::string text_;
    std::string fontFile_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::left;
    TextVAlignment vAlignment_ = TextVAlignment::top;
    Color4B textColor_{255, 255, 255, 255};
    std::shared_ptr<TrueTypeFont> font_;
    std::vector<Line> lines_;
    RefPtr<Texture> texture_;
    bool textureDirty_ = true;
};

}  // namespace engine
