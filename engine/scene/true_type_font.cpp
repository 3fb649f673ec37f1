// The one translation unit holding the TrueType rasteriser. Its functions are static to this
// file, so other modules that use the same library cannot clash with it.
#include "engine/scene/true_type_font.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wnull-dereference"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wconversion"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine {

// The library's font info keeps a pointer into the font data, so the bytes live beside it and must
// not be changed or reallocated after fromBytes().
struct TrueTypeFont::Impl {
    std::vector<std::uint8_t> bytes;
    stbtt_fontinfo info{};
};

TrueTypeFont::TrueTypeFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
TrueTypeFont::~TrueTypeFont() = default;

std::shared_ptr<TrueTypeFont> TrueTypeFont::fromBytes(std::vector<std::uint8_t> bytes) {
    // The library receives a bare pointer without a length, so size checks have to happen on this
    // side.
    if (bytes.size() < 12) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    const unsigned char* data = impl->bytes.data();
    // Index 0 picks the first font of a collection; a plain font file gives offset 0, and
    // unrecognised data gives a negative one.
    int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || static_cast<std::size_t>(offset) >= impl->bytes.size()) return nullptr;
    if (!stbtt_InitFont(&impl->info, data, offset)) return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<TrueTypeFont>(new TrueTypeFont(std::move(impl)));
}

std::shared_ptr<TrueTypeFont> TrueTypeFont::load(const std::string& fullPath) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<TrueTypeFont>> loaded;
    // The lock is held while the file is read, so threads asking for the same path at once load it
    // a single time.
    std::lock_guard lock(mutex);
    if (fullPath.empty()) return nullptr;
    if (auto found = loaded.find(fullPath); found != loaded.end()) return found->second;
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    auto font = fromBytes(std::move(bytes));
    // Only fonts that loaded are kept; a file that appears later is read then.
    if (font) loaded.emplace(fullPath, font);
    return font;
}

// Font units put the descent below zero, hence the sign changes. With 2000 units per em, ascent
// 1900, descent -500 and gap 0, size 20 scales by 0.01 to 19, 5 and a line height of 24.
TrueTypeFont::LineMetrics TrueTypeFont::lineMetrics(float fontSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, fontSize);
    return {ascent * scale, -descent * scale, (ascent - descent + gap) * scale};
}

float TrueTypeFont::advance(char32_t codepoint, float fontSize) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(codepoint), &advance, &bearing);
    return advance * stbtt_ScaleForMappingEmToPixels(&impl_->info, fontSize);
}

// The result is an adjustment to add to the advance of the left glyph, negative when the pair
// moves closer together.
float TrueTypeFont::kerning(char32_t left, char32_t right, float fontSize) const {
    int kern = stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left),
                                             static_cast<int>(right));
    return kern * stbtt_ScaleForMappingEmToPixels(&impl_->info, fontSize);
}

TrueTypeFont::Glyph TrueTypeFont::rasterize(char32_t codepoint, float fontSize,
                                            float subpixelShiftX) const {
    Glyph glyph;
    float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, fontSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box and the bitmap below must use the same scale and shift, or the glyph would not fit
    // the buffer sized from this box.
    stbtt_GetCodepointBitmapBoxSubpixel(&impl_->info, static_cast<int>(codepoint), scale, scale,
                                        subpixelShiftX, 0, &x0, &y0, &x1, &y1);
    // A glyph without ink, such as a space, comes back with zero size and no coverage; its width
    // in the text comes from advance().
    if (x1 <= x0 || y1 <= y0) return glyph;
    glyph.width = x1 - x0;
    glyph.height = y1 - y0;
    glyph.left = x0;
    glyph.top = y0;
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
    // The stride equals the width, so rows are packed without padding and row r starts at r *
    // width.
    stbtt_MakeCodepointBitmapSubpixel(&impl_->info, glyph.coverage.data(), glyph.width,
                                      glyph.height, glyph.width, scale, scale, subpixelShiftX, 0,
                                      static_cast<int>(codepoint));
    return glyph;
}

// The lead byte gives the number of continuation bytes and the top bits, and each continuation
// byte adds six more. For E2 82 AC, cp goes from 0x02 to 0x82 to 0x20AC, the euro sign.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        std::size_t extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xe0) == 0xc0) {
            extra = 1;
            cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text fails here, before any byte past the end is
        // read.
        bool ok = i + extra < n;
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            unsigned char next = s[i + k];
            ok = (next & 0xc0) == 0x80;
            cp = (cp << 6) | (next & 0x3f);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skipping only the lead byte lets decoding resume at the next one, so C3 41 yields
            // U+FFFD and then the letter A instead of losing it.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace engine
