// Interface pictures: buttons, panels, banners, bars and icons.

#include <algorithm>
#include <cmath>
#include <vector>

#include "art_painters.h"
#include "shapes.h"

namespace assetgen {

namespace {
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kInk{45, 30, 30, 255};

// Two round lobes and a downward triangle, overlapping in one colour so that no joins show in an
// opaque heart. With size 100, the lobes have radius 26 and sit 24 to each side, so they cross the
// middle by 2 and together span the full 100; the triangle's tip lies 46 below `cy` and the lobes'
// tops 41 above it.
void heart(Image& image, float cx, float cy, float size, Rgba colour) {
    const float s = size / 2;
    fillCircle(image, {cx - s * 0.48f, cy - s * 0.30f}, s * 0.52f, solid(colour));
    fillCircle(image, {cx + s * 0.48f, cy - s * 0.30f}, s * 0.52f, solid(colour));
    fillPolygon(
        image,
        {{cx - s * 0.96f, cy - s * 0.15f}, {cx + s * 0.96f, cy - s * 0.15f}, {cx, cy + s * 0.92f}},
        solid(colour));
}
}  // namespace

// Layers go on back to front: dark base, coloured face, gloss, then text, so the gloss never dulls
// the letters. Most sizes follow the height, but the insets are fixed pixels, so the picture must
// be more than 9 pixels high for the face to have any height.
void paintButton(Image& image, const Font& font, Rgba colour, const std::string& text) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const float r = h * 0.35f;
    fillRoundedRect(image, 1, 3, w - 2, h - 4, r, solid(darker(colour, 0.5f)));
    // The face ends 6 pixels above the base's lower edge, which leaves a dark lip there: at height
    // 100 the base covers 3 to 99 and the face 2 to 93.
    fillRoundedRect(image, 3, 2, w - 6, h - 9, r * 0.9f,
                    verticalGradient(lighter(colour, 0.35f), colour, 2, h - 9));
    fillRoundedRect(image, w * 0.1f, h * 0.12f, w * 0.8f, h * 0.22f, h * 0.11f,
                    solid(withAlpha(kWhite, 70)));
    // An empty text leaves a blank button. The text sits 2 pixels above the picture's middle
    // because the face, not the whole button, is what it should look centred on. The outline
    // follows the height but stays at 1.5 or more, a floor that applies below a height of 37.5.
    if (!text.empty())
        drawText(image, font, text, w / 2, h / 2 - 2,
                 {h * 0.42f, kWhite, darker(colour, 0.6f), std::max(1.5f, h * 0.04f)}, w * 0.85f);
}

// Both radii come from the width alone, so the picture should be about square: a height under 96%
// of the width would cut the rim.
void paintRoundButton(Image& image, const Font& font, Rgba colour, const std::string& text) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const Point c{w / 2, h / 2};
    fillCircle(image, c, w * 0.48f, solid(darker(colour, 0.5f)));
    // The face is raised by one pixel, which makes the dark rim thicker below than above: at width
    // 100 it is 4 at the top and 6 at the bottom. The gradient's centre lies up and left of the
    // middle, so the light seems to come from there.
    fillCircle(image, {c.x, c.y - 1}, w * 0.43f,
               radialGradient(lighter(colour, 0.4f), colour, {w * 0.4f, h * 0.35f}, w * 0.5f));
    if (!text.empty())
        drawText(image, font, text, c.x, c.y - 1, {h * 0.55f, kWhite, darker(colour, 0.6f), 2},
                 w * 0.75f);
}

void paintPanel(Image& image, const Font& font, Rgba colour, const std::string& title) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    // The corner radius follows the shorter side, so a long, thin panel does not get oversized
    // corners. The inner shapes shrink it further to follow the outer curve.
    const float r = std::min(w, h) * 0.08f;
    fillRoundedRect(image, 0, 0, w, h, r, solid(darker(colour, 0.45f)));
    fillRoundedRect(image, 6, 6, w - 12, h - 12, r * 0.8f,
                    verticalGradient(lighter(colour, 0.55f), lighter(colour, 0.25f), 0, h));
    strokeRoundedRect(image, 14, 14, w - 28, h - 28, r * 0.6f, 3, solid(withAlpha(kWhite, 150)));
    // The title's position and size grow with the panel only up to a limit. A panel 300 high puts
    // it at 36 with size 27; one 600 high stops at 60 and 48 instead of 72 and 54.
    if (!title.empty())
        drawText(image, font, title, w / 2, std::min(h * 0.12f, 60.0f),
                 {std::min(48.0f, h * 0.09f), kWhite, darker(colour, 0.6f), 3}, w * 0.8f);
}

void paintBanner(Image& image, const Font& font, Rgba colour, const std::string& text) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    fillRoundedRect(image, 0, h * 0.1f, w, h * 0.8f, h * 0.3f,
                    solid(withAlpha(darker(colour, 0.55f), 230)));
    // The band takes up the middle 80% of the height, and this face leaves a 4 pixel rim of the
    // darker layer around it. The gradient is laid over the whole height, so the face shows only
    // its middle part: at height 100, rows 14 to 86.
    fillRoundedRect(image, 4, h * 0.1f + 4, w - 8, h * 0.8f - 8, h * 0.27f,
                    verticalGradient(lighter(colour, 0.3f), colour, 0, h));
    drawText(image, font, text, w / 2, h / 2, {h * 0.46f, kWhite, darker(colour, 0.65f), 3},
             w * 0.9f);
}

// Draws letters and nothing behind them, so the rest of the picture stays as the caller made it.
// The outline is 5% of the height, but at least 2, which matters below a height of 40.
void paintTextPicture(Image& image, const Font& font, Rgba colour, const std::string& text) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    drawText(image, font, text, w / 2, h / 2,
             {h * 0.7f, colour, darker(colour, 0.7f), std::max(2.0f, h * 0.05f)}, w * 0.95f);
}

void paintBar(Image& image, Rgba colour) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    fillRoundedRect(image, 0, 0, w, h, h / 2, solid(darker(colour, 0.4f)));
    // Taking the same 2 pixels off the inset and the radius keeps the round ends concentric, so
    // the rim is equally thick all round: at height 20 the radii are 10 and 8.
    fillRoundedRect(image, 2, 2, w - 4, h - 4, h / 2 - 2,
                    verticalGradient(lighter(colour, 0.4f), colour, 0, h));
}

// Compares `kind` exactly, including case, and draws the matching icon in layers from back to
// front. Places and sizes are mostly fractions of the width and height, but many circles take
// their radius from the width, so a nearly square picture is expected. `font` is used only by
// "music" and "sound".
bool paintIcon(Image& image, const Font& font, const std::string& kind) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const Point c{w / 2, h / 2};
    if (kind == "bomb") {
        // The body sits left of and below the middle to leave room for the neck, fuse and spark at
        // the upper right.
        fillCircle(image, {c.x - w * 0.04f, c.y + h * 0.06f}, w * 0.36f, solid({30, 30, 40, 255}));
        fillCircle(image, {c.x - w * 0.14f, c.y - h * 0.04f}, w * 0.09f,
                   solid({140, 140, 160, 255}));
        fillRoundedRect(image, c.x + w * 0.12f, c.y - h * 0.36f, w * 0.16f, h * 0.14f, 3,
                        solid({80, 80, 90, 255}));
        drawLine(image, {c.x + w * 0.22f, c.y - h * 0.36f}, {c.x + w * 0.34f, c.y - h * 0.44f},
                 w * 0.04f, solid({160, 120, 70, 255}));
        fillPolygon(image, starPoints({c.x + w * 0.36f, c.y - h * 0.42f}, w * 0.12f, w * 0.05f, 6),
                    solid({255, 200, 50, 255}));
    } else if (kind == "lightning") {
        fillCircle(image, c, w * 0.44f, solid({60, 90, 190, 255}));
        // The points run around the outline: from the top tip down the left side to the bottom
        // tip, then back up the right. Keep that order, or the edges cross.
        const std::vector<Point> bolt{
            {c.x + w * 0.08f, c.y - h * 0.38f}, {c.x - w * 0.22f, c.y + h * 0.05f},
            {c.x - w * 0.02f, c.y + h * 0.05f}, {c.x - w * 0.10f, c.y + h * 0.38f},
            {c.x + w * 0.22f, c.y - h * 0.08f}, {c.x + w * 0.02f, c.y - h * 0.08f}};
        fillPolygon(image, bolt, solid({255, 230, 60, 255}));
    } else if (kind == "hammer") {
        // The handle is painted before the head, which then covers its upper end.
        drawLine(image, {c.x - w * 0.25f, c.y + h * 0.32f}, {c.x + w * 0.08f, c.y - h * 0.05f},
                 w * 0.12f, solid({150, 95, 50, 255}));
        // On a square picture this is a rectangle turned by 45 degrees: at 100 pixels its sides
        // are about 61 and 25. The light line drawn after it runs parallel to the long upper right
        // edge, just inside it.
        const std::vector<Point> head{{c.x - w * 0.05f, c.y - h * 0.40f},
                                      {c.x + w * 0.38f, c.y + h * 0.03f},
                                      {c.x + w * 0.20f, c.y + h * 0.21f},
                                      {c.x - w * 0.23f, c.y - h * 0.22f}};
        fillPolygon(image, head, solid({90, 95, 110, 255}));
        drawLine(image, {c.x - w * 0.02f, c.y - h * 0.33f}, {c.x + w * 0.31f, c.y}, w * 0.04f,
                 solid({190, 195, 210, 255}));
    } else if (kind == "star") {
        fillPolygon(image, starPoints({c.x, c.y + h * 0.03f}, w * 0.48f, w * 0.22f, 5),
                    solid({200, 120, 20, 255}));
        fillPolygon(image, starPoints({c.x, c.y + h * 0.03f}, w * 0.40f, w * 0.18f, 5),
                    verticalGradient({255, 245, 140, 255}, {255, 190, 30, 255}, 0, h));
    } else if (kind == "star_empty") {
        // Same centre and radii as "star", so a full and an empty star can replace each other
        // without a shift in shape.
        fillPolygon(image, starPoints({c.x, c.y + h * 0.03f}, w * 0.48f, w * 0.22f, 5),
                    solid({90, 80, 70, 255}));
        fillPolygon(image, starPoints({c.x, c.y + h * 0.03f}, w * 0.40f, w * 0.18f, 5),
                    solid({160, 150, 140, 255}));
    } else if (kind == "gem") {
        paintGem(image, c.x, c.y, w * 0.9f, false);
    } else if (kind == "heart") {
        // The smaller, brighter heart sits slightly higher than the dark one, which gives an
        // uneven rim: on a 100 pixel square, about 4 at the top, 7 at the sides and 8 at the tip.
        heart(image, c.x, c.y + h * 0.04f, w * 0.98f, {150, 20, 40, 255});
        heart(image, c.x, c.y + h * 0.02f, w * 0.84f, {240, 60, 80, 255});
        fillCircle(image, {c.x - w * 0.22f, c.y - h * 0.16f}, w * 0.08f,
                   solid(withAlpha(kWhite, 200)));
    } else if (kind == "lock") {
        fillCircle(image, c, w * 0.46f, solid({120, 120, 130, 255}));
        fillCircle(image, c, w * 0.41f, solid({170, 170, 180, 255}));
        // The ring comes first and the body, in the same grey, covers its lower part, so that only
        // an arch stands out above.
        strokeCircle(image, {c.x, c.y - h * 0.08f}, w * 0.14f, w * 0.06f, solid({70, 70, 80, 255}));
        fillRoundedRect(image, c.x - w * 0.2f, c.y - h * 0.05f, w * 0.4f, h * 0.3f, 4,
                        solid({70, 70, 80, 255}));
    } else if (kind == "avatar") {
        fillRoundedRect(image, 0, 0, w, h, w * 0.12f, solid({200, 215, 235, 255}));
        fillCircle(image, {c.x, h * 0.38f}, w * 0.2f, solid({120, 135, 160, 255}));
        // The centre is at 95% of the height, so the picture's lower edge cuts the ellipse and
        // leaves the shoulders.
        fillEllipse(image, {c.x, h * 0.95f}, w * 0.36f, h * 0.3f, solid({120, 135, 160, 255}));
    } else if (kind == "cloud") {
        const Rgba cloud{250, 252, 255, 235};
        fillEllipse(image, {c.x, c.y + h * 0.12f}, w * 0.46f, h * 0.26f, solid(cloud));
        fillCircle(image, {c.x - w * 0.15f, c.y}, h * 0.26f, solid(cloud));
        fillCircle(image, {c.x + w * 0.12f, c.y - h * 0.08f}, h * 0.32f, solid(cloud));
    } else if (kind == "check") {
        // Both strokes use the point (0.42w, 0.78h); move it in both calls or the tick comes
        // apart.
        drawLine(image, {w * 0.2f, h * 0.55f}, {w * 0.42f, h * 0.78f}, w * 0.14f,
                 solid({40, 160, 60, 255}));
        drawLine(image, {w * 0.42f, h * 0.78f}, {w * 0.82f, h * 0.25f}, w * 0.14f,
                 solid({40, 160, 60, 255}));
    } else if (kind == "cross") {
        fillCircle(image, c, w * 0.46f, solid({200, 60, 50, 255}));
        drawLine(image, {w * 0.32f, h * 0.32f}, {w * 0.68f, h * 0.68f}, w * 0.1f, solid(kWhite));
        drawLine(image, {w * 0.68f, h * 0.32f}, {w * 0.32f, h * 0.68f}, w * 0.1f, solid(kWhite));
    } else if (kind == "ban") {
        // A switched-off mark laid over another icon: clear inside, so that icon shows through.
        const Paint red = solid({210, 50, 40, 255});
        strokeCircle(image, c, w * 0.42f, w * 0.08f, red);
        // The bar's ends lie under the ring: on a 100 pixel square they are about 39.6 from the
        // centre, and the ring covers 38 to 46.
        drawLine(image, {w * 0.22f, h * 0.22f}, {w * 0.78f, h * 0.78f}, w * 0.08f, red);
    } else if (kind == "plus" || kind == "minus") {
        // Both kinds share the disc and the level bar, so they match as a pair; "plus" only adds
        // the upright.
        fillCircle(image, c, w * 0.46f, solid({60, 170, 70, 255}));
        drawLine(image, {w * 0.28f, c.y}, {w * 0.72f, c.y}, w * 0.12f, solid(kWhite));
        if (kind == "plus")
            drawLine(image, {c.x, h * 0.28f}, {c.x, h * 0.72f}, w * 0.12f, solid(kWhite));
    } else if (kind == "music" || kind == "sound") {
        fillCircle(image, c, w * 0.46f, solid({70, 140, 210, 255}));
        drawText(image, font, kind == "music" ? "M" : "S", c.x, c.y, {h * 0.55f, kWhite, kInk, 2});
    } else if (kind == "bottle") {
        fillRoundedRect(image, w * 0.40f, h * 0.04f, w * 0.20f, h * 0.12f, 3,
                        solid({150, 100, 60, 255}));
        fillRoundedRect(image, w * 0.36f, h * 0.14f, w * 0.28f, h * 0.22f, 6,
                        solid({60, 150, 110, 220}));
        fillRoundedRect(image, w * 0.16f, h * 0.32f, w * 0.68f, h * 0.64f, w * 0.2f,
                        solid({60, 150, 110, 220}));
        fillRoundedRect(image, w * 0.26f, h * 0.46f, w * 0.48f, h * 0.30f, 6,
                        solid({245, 235, 200, 255}));
        // Painted last so that the shine crosses the label's left edge too, as it would on glass.
        fillRoundedRect(image, w * 0.24f, h * 0.38f, w * 0.10f, h * 0.40f, 4,
                        solid(withAlpha(kWhite, 110)));
    } else if (kind == "bird") {
        fillEllipse(image, {c.x, c.y}, w * 0.40f, h * 0.30f, solid({60, 70, 90, 255}));
        fillCircle(image, {c.x + w * 0.30f, c.y - h * 0.12f}, h * 0.22f, solid({60, 70, 90, 255}));
        fillPolygon(
            image,
            {{c.x + w * 0.42f, c.y - h * 0.16f}, {w, c.y - h * 0.04f}, {c.x + w * 0.42f, c.y}},
            solid({250, 170, 40, 255}));
        fillCircle(image, {c.x + w * 0.34f, c.y - h * 0.18f}, h * 0.05f, solid(kWhite));
    } else if (kind == "wing") {
        fillEllipse(image, c, w * 0.48f, h * 0.40f, solid({90, 100, 125, 255}));
    } else if (kind == "arrows") {
        const Paint p = solid({255, 250, 210, 235});
        drawLine(image, {w * 0.15f, c.y}, {w * 0.85f, c.y}, h * 0.22f, p);
        // Each head reaches from the picture's edge to 20% of the width, past the shaft's end at
        // 15%, so no gap opens between them. Thicknesses follow the height, which suits a picture
        // of any length.
        fillPolygon(image, {{0, c.y}, {w * 0.2f, h * 0.1f}, {w * 0.2f, h * 0.9f}}, p);
        fillPolygon(image, {{w, c.y}, {w * 0.8f, h * 0.1f}, {w * 0.8f, h * 0.9f}}, p);
    } else {
        // Nothing has been painted when an unknown kind gets here, so the caller still has its
        // picture as it was.
        return false;
    }
    return true;
}

void paintGems(Image& image, int count) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    // Out-of-range counts are pulled in: 0 or less paints one gem, 9 paints five.
    count = std::clamp(count, 1, 5);
    const float size = w * (count == 1 ? 0.8f : 0.5f);
    for (int i = 0; i < count; ++i) {
        // Several gems stand evenly on a ring, the first straight up and the rest clockwise, later
        // ones over earlier ones. With three gems on a 100 pixel square, the centres are about
        // (50, 34), (67, 64) and (33, 64). A single gem is larger and has no ring offset.
        const float a = static_cast<float>(i) * 6.2832f / static_cast<float>(count);
        const float d = count == 1 ? 0.0f : w * 0.2f;
        paintGem(image, w / 2 + d * std::sin(a), h / 2 - d * std::cos(a) + h * 0.04f, size, false);
    }
}

void paintWheel(Image& image, int sectors, Rgba first, Rgba second) {
    const float w = static_cast<float>(image.width());
    const Point c{w / 2, static_cast<float>(image.height()) / 2};
    const float radius = w * 0.47f;
    sectors = std::max(sectors, 2);
    // Sector 0 is centred straight up; the others follow counter-clockwise, so that turning the
    // wheel clockwise by k sector widths brings sector k to the top.
    const float width = 2 * 3.14159265f / static_cast<float>(sectors);
    constexpr int kArcSteps = 12;
    for (int k = 0; k < sectors; ++k) {
        // With 8 sectors the width is 45 degrees, so sector 1 is centred at -45, to the upper
        // left, and a clockwise turn of 45 degrees brings it to the top.
        const float middle = -width * static_cast<float>(k);
        std::vector<Point> fan{c};
        // The closed range gives 13 arc points, so neighbouring sectors share their edge points.
        // Even with two sectors the chords are 15 degrees long, and their flatness stays hidden
        // under the ring painted later.
        for (int step = 0; step <= kArcSteps; ++step) {
            const float a = middle - width / 2 + width * static_cast<float>(step) / kArcSteps;
            // Angles run clockwise from the top; picture rows grow downwards.
            fan.push_back({c.x + radius * std::sin(a), c.y - radius * std::cos(a)});
        }
        // Colours alternate by index, so only an even count keeps all neighbours different: with 5
        // sectors, numbers 4 and 0 meet in the same colour.
        const Rgba colour = k % 2 == 0 ? first : second;
        fillPolygon(image, fan, radialGradient(lighter(colour, 0.45f), colour, c, radius));
    }
    strokeCircle(image, c, radius, w * 0.035f, solid(darker(first, 0.35f)));
    fillCircle(image, c, w * 0.06f, solid(darker(first, 0.35f)));
}

}  // namespace assetgen
