#pragma once
// Text for labels, banners and number atlases, rasterised from a TrueType font of the system's
// font package (the same font the pack installs for the game's labels).

#include <memory>
#include <string>
#include <vector>

#include "image.h"

namespace assetgen {

// The coverage of a rendered line of text, 0..255 per pixel.
struct GlyphMask {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> coverage;
};

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool load(const std::string& path);
    bool loaded() const { return loaded_; }
    // One line of text; the mask is as high as the font's ascent plus descent.
    GlyphMask render(const std::string& text, float pixelHeight) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool loaded_ = false;
};

struct TextStyle {
    float pixelHeight = 24;
    Rgba fill{255, 255, 255, 255};
    Rgba outline{40, 30, 20, 255};
    float outlineWidth = 2;  // 0: no outline
};

// Draws one line of text centred on (cx, cy), shrunk to fit `maxWidth` when given (> 0).
void drawText(Image& image, const Font& font, const std::string& text, float cx, float cy,
              TextStyle style, float maxWidth = 0);

}  // namespace assetgen
