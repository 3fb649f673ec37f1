#pragma once
// A line (or a wrapped block) of text in a TrueType font, drawn by a label the widget keeps. Its
// content size is the laid-out text. With no font named (or a font that cannot be read) the size
// is estimated from the font size and nothing is drawn.

#include <cstdint>
#include <string>

#include "engine/scene/label.h"
#include "engine/widgets/widget.h"

namespace engine {

class Text : public Widget {
public:
    enum class Alignment { left, center, right };

    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return textColor_; }
    void setTextHorizontalAlignment(Alignment alignment);
    Alignment getTextHorizontalAlignment() const { return alignment_; }
    // 0: no wrapping.
    void setWrapWidth(float width);
    float getWrapWidth() const { return wrapWidth_; }

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    void relayout();
    std::string text_;
    std::string font_;
    float fontSize_ = 20;
    Color4B textColor_;
    Alignment alignment_ = Alignment::left;
    float wrapWidth_ = 0;
    RefPtr<Label> label_;  // drawn in place of this widget's own content; not a child
};

}  // namespace engine
