#pragma once
// A TrueType font read from a file: metrics for laying text out and rasterised glyph coverage.
// Fonts are loaded once per full path and kept for the life of the process.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TrueTypeFont {
public:
    // The font at that full path; nullptr when the file is missing or is not a font.
    static std::shared_ptr<TrueTypeFont> load(const std::string& fullPath);
    // A font from bytes in memory; nullptr when they are not a font.
    static std::shared_ptr<TrueTypeFont> fromBytes(std::vector<std::uint8_t> bytes);
    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    // All metrics are in pixels at a font size (the height of the em square).
    struct LineMetrics {
        float ascent;   // above the baseline, positive
        float descent;  // below the baseline, positive
        float lineHeight;
    };
    LineMetrics lineMetrics(float fontSize) const;
    float advance(char32_t codepoint, float fontSize) const;
    float kerning(char32_t left, char32_t right, float fontSize) const;

    // Coverage (0..255) of one glyph, `width` x `height` rows from the top; (left, top) is the
    // bitmap's offset from the pen position on the baseline, y down.
    struct Glyph {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };
    Glyph rasterize(char32_t codepoint, float fontSize, float subpixelShiftX) const;

private:
    struct Impl;
    explicit TrueTypeFont(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Splits UTF-8 into code points; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
