// Text labels from a TrueType font: layout, wrapping, alignment, rasterised glyphs.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/base/log.h"
#include "engine/base/path_resolver.h"
#include "engine/scene/label.h"
#include "engine/scene/true_type_font.h"
#include "engine/testing/engine_test.h"
#include "test_support.h"

namespace engine {
namespace {

// A monospaced system font (installed by scripts/setup.sh), so widths are easy to predict.
const std::string kFontFolder = "/usr/share/fonts/truetype/dejavu/";
const std::string kFont = "DejaVuSansMono.ttf";

// Every test starts with the font loaded and measured at kSize, so expected sizes can be written
// as multiples of the advance and the line height.
class LabelTest : public EngineTest {
protected:
    void SetUp() override {
        // A skip inside SetUp also keeps the test body from running, so a machine without the font
        // reports skipped tests, not failed ones.
        if (!std::filesystem::exists(kFontFolder + kFont)) GTEST_SKIP() << "no system font";
        // The tests name the font by its bare file name; this resolver puts the folder in front of
        // it. The direct load below is given the full path.
        setPathResolver([](const std::string& name) { return kFontFolder + name; });
        font = TrueTypeFont::load(kFontFolder + kFont);
        ASSERT_TRUE(font);
        // One character's advance serves for all of them because the font is monospaced.
        advance = font->advance(U'a', kSize);
        lineHeight = font->lineMetrics(kSize).lineHeight;
    }
    static constexpr float kSize = 20;
    std::shared_ptr<TrueTypeFont> font;
    float advance = 0;
    float lineHeight = 0;

    // The first and last columns with any ink, in a row range of the label's picture.
    static std::pair<int, int> inkColumns(Texture* texture) {
        // These starting values lie outside the picture, so one without ink gives {width, -1},
        // with first greater than last.
        int first = texture->width(), last = -1;
        for (int y = 0; y < texture->height(); ++y) {
            for (int x = 0; x < texture->width(); ++x) {
                // Only pixels more than half opaque count, which leaves out the faint edges of
                // smoothed glyphs.
                if (texture->pixel(x, y)[3] > 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return {first, last};
    }
};

TEST_F(LabelTest, WithoutAWidthTheLabelIsAsWideAsItsText) {
    Label* label = Label::createWithTTF("abcd", kFont, kSize);
    // The sum is rounded up, not each character: with an advance of 12.04, four characters take
    // 48.16 and so 49, where rounding each first would give 52.
    EXPECT_EQ(label->getContentSize(), Size(std::ceil(4 * advance), std::ceil(lineHeight)));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    label->setString("ab\ncdef");
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"ab", "cdef"}));
    // The longest line, "cdef", sets the width, and both lines count for the height.
    EXPECT_EQ(label->getContentSize(), Size(std::ceil(4 * advance), std::ceil(2 * lineHeight)));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(label->getTexture(), nullptr);
}

struct WrapCase {
    const char* text;
    float widthInChars;
    std::vector<std::string> lines;
};

TEST_F(LabelTest, AWidthWrapsAtSpacesAndBreaksWordsThatNeverFit) {
    // The half characters keep each limit clear of rounding. At 9.5, "aaaa bbbb" (9 characters)
    // fits and a third word does not; at 4.5, a ten-letter word is cut into 4, 4 and 2. Spaces at
    // a break belong to neither line, while an empty line in the text is kept.
    const WrapCase cases[] = {
        {"aaaa bbbb cccc", 9.5f, {"aaaa bbbb", "cccc"}},
        {"aaaa bbbb cccc", 4.5f, {"aaaa", "bbbb", "cccc"}},
        {"abcdefghij", 4.5f, {"abcd", "efgh", "ij"}},
        {"aa   bb", 3.5f, {"aa", "bb"}},
        {"one\n\ntwo", 20, {"one", "", "two"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithTTF(c.text, kFont, kSize);
        // The label was first laid out without a width, so this also checks that a later width
        // wraps the text again.
        label->setWidth(c.widthInChars * advance);
        EXPECT_EQ(label->getLines(), c.lines);
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.widthInChars * advance)
            << "the width is the given one";
        EXPECT_EQ(label->getContentSize().height,
                  std::ceil(lineHeight * static_cast<float>(c.lines.size())));
    }
}

TEST_F(LabelTest, LinesAreAlignedInsideTheWidth) {
    const float width = 20 * advance;
    // Two of the 20 columns hold text, so 18 are free: the ink starts after 0, 9 or 18 of them.
    const std::pair<TextHAlignment, float> cases[] = {
        {TextHAlignment::left, 0},
        {TextHAlignment::center, (width - 2 * advance) / 2},
        {TextHAlignment::right, width - 2 * advance},
    };
    for (auto [alignment, start] : cases) {
        Label* label = Label::createWithTTF("HH", kFont, kSize, {width, 0}, alignment);
        Texture* texture = label->getTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), static_cast<int>(std::ceil(width)));
        auto [first, last] = inkColumns(texture);
        // Half an advance of tolerance allows for the empty margin on either side of an "H" in its
        // cell.
        EXPECT_NEAR(first, start, advance / 2);
        EXPECT_NEAR(last, start + 2 * advance, advance / 2);
    }
}

TEST_F(LabelTest, TheGlyphsAreDrawnAsOneTextureTintedByTheLabelColours) {
    Label* label = Label::createWithTTF("Hi", kFont, kSize);
    label->setTextColor({255, 128, 255, 255});
    label->setColor({128, 255, 255});
    label->setOpacity(128);
    test::RecordingCanvas canvas;
    // An identity transform, full opacity and white are neutral, so the recorded colour comes from
    // the label alone.
    label->visit(canvas, AffineTransform::identity(), 255, Color3B::white());
    ASSERT_EQ(canvas.calls.size(), 1u);
    EXPECT_EQ(canvas.calls[0].texture, label->getTexture());
    EXPECT_EQ(canvas.calls[0].dest.size, label->getContentSize());
    // Text colour and node colour multiply channel by channel: red 255 * 128 / 255 = 128, green
    // 128 * 255 / 255 = 128, blue stays 255. Opacity 128 scales the alpha in the same way.
    EXPECT_EQ(canvas.calls[0].color, (Color4B{128, 128, 255, 128}));
    const Texture* before = label->getTexture();
    label->setString("Hi");
    EXPECT_EQ(label->getTexture(), before) << "the same text keeps its picture";
}

TEST_F(LabelTest, AMissingFontIsLoggedAndTheLabelKeepsItsTextButDrawsNothing) {
    Label* label = Label::createWithTTF("Hello", "NoSuchFont.ttf", kSize);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(Log::contains("missing asset: font NoSuchFont.ttf"));
    EXPECT_FALSE(label->hasFont());
    EXPECT_EQ(label->getString(), "Hello");
    // A new width asks for a new layout, which has to cope with there being no font to measure
    // with.
    label->setWidth(100);
    EXPECT_EQ(label->getTexture(), nullptr);
}

TEST(Utf8Test, DecodesCodePointsAndReplacesMalformedBytes) {
    // The two-byte and three-byte forms join their payload bits: c3 a9 gives e9, and e6 ad a3
    // gives 6b63.
    EXPECT_EQ(decodeUtf8("a\xc3\xa9\xe6\xad\xa3"), (std::u32string{U'a', U'\u00e9', U'\u6b63'}));
    // The literal is split because "a" is a hex digit, and in one piece the escape would swallow
    // it.
    EXPECT_EQ(decodeUtf8("\xff"
                         "a"),
              (std::u32string{U'\uFFFD', U'a'}));
    // A sequence cut short gives one replacement for each of its bytes, not one for the whole.
    EXPECT_EQ(decodeUtf8("\xe6\xad"), (std::u32string{U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(TrueTypeFont::fromBytes({1, 2, 3}), nullptr);
    EXPECT_EQ(TrueTypeFont::load("/no/such/file.ttf"), nullptr);
}

}  // namespace
}  // namespace engine
