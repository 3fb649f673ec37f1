// A sheet frame stored trimmed to the part of its picture that shows (with a ring of clear texels
// kept around it), with the offset and original size that put it back, draws exactly like the
// whole picture: the same pixels whatever the anchor, flip, scale or quarter turn, as a sprite
// and as a widget's picture stretched over its box.

#include <string>

#include "engine/resources/sprite_frame_cache.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/image_view.h"
#include "render_fixture.h"

namespace engine::testing_render {
namespace {

// The whole picture is 12 x 10; what shows is the 7 x 5 block at (3, 2), every texel of its own
// colour (one of them half clear), and the clear texels around it carry colour that must never
// show. The trimmed frame keeps the block with one clear texel on each side: 9 x 7 at (2, 1), whose
// centre lies (0.5, 0.5) right of and above the picture's (y up).
constexpr int kWholeWidth = 12, kWholeHeight = 10;
constexpr int kShownX = 3, kShownY = 2, kShownWidth = 7, kShownHeight = 5;
constexpr int kTrimX = 2, kTrimY = 1, kTrimWidth = 9, kTrimHeight = 7;
// Where the two frames lie in the sheet; every other texel of the sheet is opaque magenta, so a
// read outside a frame shows.
constexpr int kWholeAtX = 1, kWholeAtY = 3, kTrimAtX = 30, kTrimAtY = 4;
constexpr int kSheetWidth = 48, kSheetHeight = 16;
constexpr Color4B kOutside{255, 0, 255, 255};

Color4B pictureTexel(int x, int y) {
    const bool shown =
        x >= kShownX && x < kShownX + kShownWidth && y >= kShownY && y < kShownY + kShownHeight;
    if (!shown) return {90, 90, 90, 0};
    const auto alpha = static_cast<std::uint8_t>(x == kShownX + 2 && y == kShownY + 1 ? 128 : 255);
    return {static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(40 * y), 200, alpha};
}

Texture* sheetWithBothFrames() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < kSheetHeight; ++y) {
        for (int x = 0; x < kSheetWidth; ++x) {
            Color4B c = kOutside;
            const int wx = x - kWholeAtX, wy = y - kWholeAtY;
            const int tx = x - kTrimAtX, ty = y - kTrimAtY;
            if (wx >= 0 && wx < kWholeWidth && wy >= 0 && wy < kWholeHeight) {
                c = pictureTexel(wx, wy);
            } else if (tx >= 0 && tx < kTrimWidth && ty >= 0 && ty < kTrimHeight) {
                c = pictureTexel(kTrimX + tx, kTrimY + ty);
            }
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return Texture::createWithPixels(kSheetWidth, kSheetHeight, std::move(rgba));
}

std::string frameEntry(const std::string& name, int x, int y, int width, int height,
                       const std::string& offset) {
    const std::string size = "{" + std::to_string(width) + "," + std::to_string(height) + "}";
    return "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + "," +
           std::to_string(y) + "}," + size + "}</string><key>offset</key><string>" + offset +
           "</string><key>rotated</key><false/><key>sourceSize</key><string>{12,10}</string>"
           "</dict>";
}

// Where two frames differ: "" when they do not, else the count and the first differing pixel.
std::string differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int count = 0;
    std::string first;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2] && a[i + 3] == b[i + 3])
            continue;
        if (count++ == 0) {
            const std::size_t pixel = i / 4;
            first = " pixels differ, the first at column " + std::to_string(pixel % kSide) +
                    " row " + std::to_string(pixel / kSide);
        }
    }
    return count == 0 ? "" : std::to_string(count) + first;
}

struct TrimCase {
    const char* name;
    Vec2 anchor;
    float scaleX, scaleY;
    float rotation;  // degrees, clockwise
    bool flipX, flipY;
    friend void PrintTo(const TrimCase& c, std::ostream* out) { *out << c.name; }
};

class TrimmedFrame : public RenderTest, public ::testing::WithParamInterface<TrimCase> {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        const std::string plist =
            "<plist><dict><key>frames</key><dict>" +
            frameEntry("whole.png", kWholeAtX, kWholeAtY, kWholeWidth, kWholeHeight, "{0,0}") +
            frameEntry("trimmed.png", kTrimAtX, kTrimAtY, kTrimWidth, kTrimHeight, "{0.5,0.5}") +
            "</dict></dict></plist>";
        ASSERT_TRUE(
            SpriteFrameCache::instance().addSpriteFramesWithText(plist, sheet_.get(), "test"));
    }
    void TearDown() override {
        SpriteFrameCache::instance().removeAllSpriteFrames();
        RenderTest::TearDown();
    }

    // The frame drawn alone by `show`, as straight RGBA rows.
    template <class Show>
    std::vector<std::uint8_t> drawn(const char* frame, Show&& show) {
        scene_->removeAllChildren();
        Node* node = show(frame);
        scene_->addChild(node);
        return render().rgba;
    }

    int countOf(const std::vector<std::uint8_t>& rgba, Color4B colour) const {
        int n = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            n += rgba[i] == colour.r && rgba[i + 1] == colour.g && rgba[i + 2] == colour.b &&
                 rgba[i + 3] == colour.a;
        }
        return n;
    }

    RefPtr<Texture> sheet_{sheetWithBothFrames()};
};

TEST_P(TrimmedFrame, SpriteDrawsTheSamePixelsAsTheWholePicture) {
    const TrimCase& c = GetParam();
    auto show = [&](const char* frame) {
        Sprite* sprite =
            Sprite::createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frame));
        EXPECT_EQ(sprite->getContentSize(), Size(kWholeWidth, kWholeHeight)) << frame;
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(32.3f, 30.6f);
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        return sprite;
    };
    const std::vector<std::uint8_t> whole = drawn("whole.png", show);
    EXPECT_EQ(differences(drawn("trimmed.png", show), whole), "");
    EXPECT_EQ(countOf(whole, kOutside), 0) << "nothing outside the frame is read";
    EXPECT_LT(countOf(whole, kBlack), kSide * kSide) << "the picture shows";
}

TEST_P(TrimmedFrame, StretchedWidgetPictureDrawsTheSamePixelsAsTheWholePicture) {
    const TrimCase& c = GetParam();
    auto show = [&](const char* frame) {
        ImageView* image = ImageView::create(frame, Widget::TextureResType::frame);
        EXPECT_EQ(image->getContentSize(), Size(kWholeWidth, kWholeHeight)) << frame;
        // Drawn over a box of another size: the picture is stretched to fill it.
        image->setContentSize({kWholeWidth * 1.5f, kWholeHeight * 2.0f});
        image->setAnchorPoint(c.anchor);
        image->setPosition({31.1f, 33.7f});
        image->setScale(c.scaleX, c.scaleY);
        image->setRotation(c.rotation);
        return image;
    };
    const std::vector<std::uint8_t> whole = drawn("whole.png", show);
    EXPECT_EQ(differences(drawn("trimmed.png", show), whole), "");
    EXPECT_EQ(countOf(whole, kOutside), 0) << "nothing outside the frame is read";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrimmedFrame,
    ::testing::Values(TrimCase{"centred", {0.5f, 0.5f}, 1, 1, 0, false, false},
                      TrimCase{"bottom_left_anchor", {0, 0}, 1, 1, 0, false, false},
                      TrimCase{"top_right_anchor", {1, 1}, 1, 1, 0, false, false},
                      TrimCase{"uneven_anchor", {0.25f, 0.75f}, 1, 1, 0, false, false},
                      TrimCase{"flipped_x", {0.25f, 0.75f}, 1, 1, 0, true, false},
                      TrimCase{"flipped_y", {0.5f, 0.5f}, 1, 1, 0, false, true},
                      TrimCase{"flipped_both", {0, 1}, 1, 1, 0, true, true},
                      TrimCase{"doubled", {0.5f, 0.5f}, 2, 2, 0, false, false},
                      TrimCase{"stretched", {0, 0}, 3, 1.5f, 0, false, false},
                      TrimCase{"halved", {0.5f, 0.5f}, 0.5f, 0.5f, 0, false, false},
                      TrimCase{"mirrored_by_scale", {0.25f, 0.5f}, -1, 1, 0, false, false},
                      TrimCase{"quarter_turn", {0.5f, 0.5f}, 1, 1, 90, false, false},
                      TrimCase{"half_turn_flipped", {0, 0}, 2, 2, 180, true, false},
                      TrimCase{"board_scale", {0.5f, 0.5f}, 0.6667f, 0.6667f, 0, false, false},
                      TrimCase{"turned_30", {0.5f, 0.5f}, 1, 1, 30, false, false},
                      TrimCase{"turned_and_shrunk", {0.3f, 0.6f}, 0.6f, 0.8f, -25, true, false},
                      TrimCase{"turned_and_grown", {0.5f, 0.5f}, 2.3f, 1.7f, 70, false, true},
                      TrimCase{"three_quarter_turn", {0.75f, 0.25f}, 1.5f, 1.5f, 270, false, true}),
    CaseName());

}  // namespace
}  // namespace engine::testing_render
