#pragma once
// A number label: text drawn from a character atlas, a picture cut into equal cells that hold
// consecutive characters row by row from the top left, the first cell holding `startChar`.
// Each character takes one cell's width; the content size is (characters x cell width, cell
// height) whether or not the picture is there. Characters outside the atlas draw as blanks.
// The anchor defaults to (0, 0), as for a plain node.

#include <string>

#include "engine/base/object.h"
#include "engine/base/texture.h"
#include "engine/scene/node.h"

namespace engine {

class LabelAtlas : public Node {
public:
    // The atlas picture comes through loadTexture (engine/base/path_resolver.h); a missing one
    // is logged by the loader and leaves a label that draws nothing.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, int startChar);
    static LabelAtlas* create(const std::string& text, Texture* texture, int itemWidth,
                              int itemHeight, int startChar);
    using Node::init;
    bool init(const std::string& text, Texture* texture, int itemWidth, int itemHeight,
              int startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    Texture* getTexture() const { return texture_.get(); }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    int getStartChar() const { return startChar_; }
    // The cell of a character in the atlas picture (pixels from the top left); false when the
    // atlas has no such cell.
    bool cellFor(char c, Rect& cell) const;

    void draw(Canvas& canvas, const AffineTransform& world, std::uint8_t opacity,
              Color3B color) override;

private:
    std::string text_;
    RefPtr<Texture> texture_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int startChar_ = 0;
};

}  // namespace engine
