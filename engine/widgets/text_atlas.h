#pragma once
// Text drawn from a character sheet: cells of itemWidth x itemHeight pixels in rows, left to right
// and top to bottom, the first cell showing `startChar`. Characters without a cell are skipped
// but keep their place.

#include <string>

#include "engine/base/texture.h"
#include "engine/widgets/widget.h"

namespace engine {

class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, char startChar);
    bool init() override;

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                     int itemHeight, char startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getCharMapFile() const { return charMapFile_; }

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget& model) override;

private:
    void measure();
    std::string text_;
    std::string charMapFile_;
    RefPtr<Texture> texture_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    char startChar_ = '0';
};

}  // namespace engine
