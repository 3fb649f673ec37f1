/*
 * Keeps a string with its font settings, and a content size that follows them. Setters store their
 * value and, except for the colour, end in relayout(), which updates the label, building it first
 * if there is none, or falls back on estimate() when no usable font is at hand. draw() hands over
 * to that label, so a widget sized by estimate alone takes up room but shows nothing.
 */
#include "engine/widgets/text.h"

#include <algorithm>

namespace engine {
namespace {

// Without a font: half the font size a character (UTF-8 continuation bytes not counted), 1.2
// times the size a line; enough for layouts to place things.
Size estimate(const std::string& text, float size, float wrapWidth) {
    float advance = size * 0.5f;
    float lineWidth = 0, widest = 0;
    int lines = text.empty() ? 0 : 1;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;
        if (c == '\n') {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
            continue;
        }
        // A wrap narrower than one character still places one per line, because a line breaks only
        // once it holds something. With size 20 and wrap width 35 each character advances 10, so
        // seven characters break as 3, 3 and 1: three lines, 72 high.
        if (wrapWidth > 0 && lineWidth + advance > wrapWidth && lineWidth > 0) {
            widest = std::max(widest, lineWidth);
            lineWidth = 0;
            ++lines;
        }
        lineWidth += advance;
    }
    widest = std::max(widest, lineWidth);
    // A set wrap width is reported in full, even for short or empty text; empty text has no lines
    // and so no height.
    return {wrapWidth > 0 ? wrapWidth : widest, static_cast<float>(lines) * size * 1.2f};
}

TextHAlignment labelAlignment(Text::Alignment alignment) {
    switch (alignment) {
        case Text::Alignment::center:
            return TextHAlignment::center;
        case Text::Alignment::right:
            return TextHAlignment::right;
        default:
            return TextHAlignment::left;
    }
}

}  // namespace

Text* Text::create() {
    return createObject<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* label = create();
    if (!label) return nullptr;
    label->text_ = text;
    label->font_ = fontName;
    label->fontSize_ = std::max(fontSize, 0.0f);
    label->relayout();
    return label;
}

bool Text::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    relayout();
    return true;
}

void Text::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Text::setFontName(const std::string& font) {
    if (font == font_) return;
    font_ = font;
    // relayout() never passes the font to an existing label, so the label has to go for a new font
    // to take effect.
    label_.reset();
    relayout();
}

void Text::setFontSize(float size) {
    fontSize_ = std::max(size, 0.0f);
    relayout();
}

void Text::setTextColor(Color4B color) {
    textColor_ = color;
    if (label_) label_->setTextColor(color);
}

void Text::setTextHorizontalAlignment(Alignment alignment) {
    alignment_ = alignment;
    relayout();
}

void Text::setWrapWidth(float width) {
    wrapWidth_ = std::max(width, 0.0f);
    relayout();
}

void Text::relayout() {
    if (font_.empty()) {
        setContentSize(estimate(text_, fontSize_, wrapWidth_));
        return;
    }
    if (!label_) {
        label_ = Label::createWithTTF(text_, font_, fontSize_, Size(wrapWidth_, 0),
                                      labelAlignment(alignment_));
        // label_ stays null here, so the next relayout() tries to create the label again.
        if (!label_) {
            setContentSize(estimate(text_, fontSize_, wrapWidth_));
            return;
        }
    } else {
        label_->setString(text_);
        label_->setFontSize(fontSize_);
        label_->setWidth(wrapWidth_);
        label_->setHorizontalAlignment(labelAlignment(alignment_));
    }
    // Creation takes no colour, so a colour set before the label existed reaches it here.
    label_->setTextColor(textColor_);
    setContentSize(label_->hasFont() ? label_->getContentSize()
                                     : estimate(text_, fontSize_, wrapWidth_));
}

void Text::draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity, Color3B color) {
    if (label_ && label_->hasFont() && !text_.empty()) label_->draw(canvas, world, opacity, color);
}

Widget* Text::createCloneInstance() const {
    return Text::create();
}

void Text::copySpecialProperties(const Widget& model) {
    const auto& other = static_cast<const Text&>(model);
    text_ = other.text_;
    font_ = other.font_;
    fontSize_ = other.fontSize_;
    textColor_ = other.textColor_;
    alignment_ = other.alignment_;
    wrapWidth_ = other.wrapWidth_;
    // Dropping the label makes relayout() build one from the copied fields, font included.
    label_.reset();
    relayout();
}

}  // namespace engine
