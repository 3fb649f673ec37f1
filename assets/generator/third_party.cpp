// The one translation unit that compiles the third-party picture writer and font rasteriser; it
// is built with warnings off (see CMake), so it holds only thin wrappers around them.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "text.h"

#include "image.h"

namespace assetgen {

// Pixels are handed over as four bytes each in rows without padding, hence the stride of width *
// 4. The compression level is a global of the library, so it stays set for later PNGs too.
bool writePng(const Image& image, const std::string& path) {
    stbi_write_png_compression_level = 9;
    return stbi_write_png(path.c_str(), image.width(), image.height(), 4, image.pixels().data(),
                          image.width() * 4) != 0;
}

// JPEG has no transparency: the writer skips the fourth byte of each pixel, so see-through areas
// come out in whatever colour they store.
bool writeJpeg(const Image& image, const std::string& path, int quality) {
    return stbi_write_jpg(path.c_str(), image.width(), image.height(), 4, image.pixels().data(),
                          quality) != 0;
}

}  // namespace assetgen

namespace assetgen {

// Keeps the library's types out of the header. `info` points into `bytes` rather than copying the
// font, so the bytes must stay unchanged for as long as `info` is used.
struct Font::Impl {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
Font::~Font() = default;

// A file that cannot be opened returns before anything is touched. Otherwise the bytes are
// replaced and `info` is set up anew from them; the empty check comes first so that the library is
// not given a buffer without data. Index 0 picks the font in a plain file and the first one in a
// collection.
bool Font::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    impl_->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    loaded_ = !impl_->bytes.empty() &&
              stbtt_InitFont(&impl_->info, impl_->bytes.data(),
                             stbtt_GetFontOffsetForIndex(impl_->bytes.data(), 0)) != 0;
    return loaded_;
}

// Works in two passes over the text: the first adds up the advances to size the mask, the second
// draws the glyphs. Both must use the same advance and kerning sums, or the glyphs would drift
// away from the measured width. Each byte is taken as one code point, so a multi-byte UTF-8
// character is treated as several.
GlyphMask Font::render(const std::string& text, float pixelHeight) const {
    GlyphMask mask;
    if (!loaded_ || text.empty()) return mask;
    const stbtt_fontinfo* info = &impl_->info;
    const float scale = stbtt_ScaleForPixelHeight(info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info, &ascent, &descent, &gap);
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        int advance = 0, bearing = 0;
        // The cast to unsigned keeps bytes above 127 from turning into negative code points where
        // char is signed.
        stbtt_GetCodepointHMetrics(info, static_cast<unsigned char>(text[i]), &advance, &bearing);
        width += static_cast<float>(advance) * scale;
        if (i + 1 < text.size())
            width += static_cast<float>(
                         stbtt_GetCodepointKernAdvance(info, static_cast<unsigned char>(text[i]),
                                                       static_cast<unsigned char>(text[i + 1]))) *
                     scale;
    }
    // The two extra pixels leave a margin of one on either side; the pen starts at x = 1 and the
    // rows are shifted down by 1 to match.
    mask.width = static_cast<int>(width) + 2;
    // The descent is negative in font units, so subtracting it adds the part below the baseline.
    mask.height = static_cast<int>(static_cast<float>(ascent - descent) * scale) + 2;
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0);
    const float baseline = static_cast<float>(ascent) * scale;
    float x = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int codepoint = static_cast<unsigned char>(text[i]);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBox(info, codepoint, scale, scale, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0;
        const int gh = y1 - y0;
        // A space has an empty box: nothing is drawn, but the pen still moves on below.
        if (gw > 0 && gh > 0) {
            std::vector<unsigned char> glyph(static_cast<std::size_t>(gw) * gh);
            stbtt_MakeCodepointBitmap(info, glyph.data(), gw, gh, gw, scale, scale, codepoint);
            const int ox = static_cast<int>(x) + x0;
            // y0 is counted downwards from the baseline, so it is negative for the parts of a
            // letter above it.
            const int oy = static_cast<int>(baseline) + y0 + 1;
            for (int gy = 0; gy < gh; ++gy)
                for (int gx = 0; gx < gw; ++gx) {
                    const int tx = ox + gx;
                    const int ty = oy + gy;
                    // Glyphs may reach past their advance, so whatever falls outside the mask is
                    // cut off.
                    if (tx < 0 || ty < 0 || tx >= mask.width || ty >= mask.height) continue;
                    unsigned char& cell =
                        mask.coverage[static_cast<std::size_t>(ty) * mask.width + tx];
                    // Where neighbouring boxes overlap, the stronger coverage wins; plain
                    // assignment would let the empty corner of one box erase the letter before it,
                    // and a sum could overflow the byte.
                    cell = std::max(cell, glyph[static_cast<std::size_t>(gy) * gw + gx]);
                }
        }
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(info, codepoint, &advance, &bearing);
        x += static_cast<float>(advance) * scale;
        if (i + 1 < text.size())
            x += static_cast<float>(stbtt_GetCodepointKernAdvance(
                     info, codepoint, static_cast<unsigned char>(text[i + 1]))) *
                 scale;
    }
    return mask;
}

}  // namespace assetgen
