/*
 * Draws a line of text by rendering it once to a coverage mask and stamping that mask onto the
 * picture, first repeatedly for the outline and then once for the fill.
 */
#include "text.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Coverage scales the colour's strength, which keeps the edges smooth; uncovered pixels are
// skipped.
void drawMask(Image& image, const GlyphMask& mask, int left, int top, Rgba colour) {
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) {
            const unsigned char c = mask.coverage[static_cast<std::size_t>(y) * mask.width + x];
            if (c) image.blend(left + x, top + y, colour, static_cast<float>(c) / 255.0f);
        }
}

}  // namespace

void drawText(Image& image, const Font& font, const std::string& text, float cx, float cy,
              TextStyle style, float maxWidth) {
    GlyphMask mask = font.render(text, style.pixelHeight);
    if (maxWidth > 0 && static_cast<float>(mask.width) > maxWidth && mask.width > 0) {
        // A mask 200 wide with room for 100 halves the letter height from 24 to 12, and the text
        // is rendered again rather than scaled, so it stays sharp.
        const float shrink = maxWidth / static_cast<float>(mask.width);
        style.pixelHeight *= shrink;
        style.outlineWidth = std::max(1.0f, style.outlineWidth * shrink);
        mask = font.render(text, style.pixelHeight);
    }
    // Empty text or a font that is not loaded gives an empty mask.
    if (mask.width == 0) return;
    const int left = static_cast<int>(std::lround(cx - static_cast<float>(mask.width) / 2));
    const int top = static_cast<int>(std::lround(cy - static_cast<float>(mask.height) / 2));
    if (style.outlineWidth > 0) {
        const int r = static_cast<int>(std::ceil(style.outlineWidth));
        // Stamps the mask at the offsets inside a disc, for a rounded outline: with r = 2, (1, 1)
        // is drawn and (2, 1) is not, as 5 > 4. The fill must come last or the outline would cover
        // it.
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r)
                    drawMask(image, mask, left + dx, top + dy, style.outline);
    }
    drawMask(image, mask, left, top, style.fill);
}

}  // namespace assetgen
