// Board pieces: the six colour monsters, the neutral monster, stones, diamond monsters, frozen
// overlays, ice cubes and the cell marker. Every colour monster has its own silhouette as well as
// its own colour, so the colours stay apart in a small screenshot.

#include <algorithm>
#include <cmath>

#include "art.h"
#include "art_painters.h"
#include "shapes.h"

namespace assetgen {

namespace {

constexpr Rgba kInk{45, 30, 30, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// The size is the scale of the face, not of one eye. A positive lookY turns the gaze down and a
// negative one up; values from -1 to 1 keep the pupil inside the white. Closed eyes ignore it.
void drawEyes(Image& image, float cx, float cy, float size, float lookY, bool closed) {
    const float dx = size * 0.32f;
    for (float side : {-1.0f, 1.0f}) {
        const Point eye{cx + side * dx, cy};
        if (closed) {
            drawLine(image, {eye.x - size * 0.14f, eye.y}, {eye.x + size * 0.14f, eye.y},
                     size * 0.06f, solid(kInk));
            continue;
        }
        // The ink ellipse is larger than the white one by 0.03 of the size, and that margin is the
        // eye's outline.
        fillEllipse(image, eye, size * 0.19f, size * 0.22f, solid(kInk));
        fillEllipse(image, eye, size * 0.16f, size * 0.19f, solid(kWhite));
        const Point pupil{eye.x + side * size * 0.02f, eye.y + lookY * size * 0.06f};
        fillCircle(image, pupil, size * 0.09f, solid(kInk));
        // The glint is not mirrored by side, so both eyes look lit from the same direction.
        fillCircle(image, {pupil.x - size * 0.03f, pupil.y - size * 0.04f}, size * 0.03f,
                   solid(kWhite));
    }
}

void drawSmile(Image& image, float cx, float cy, float size) {
    fillEllipse(image, {cx, cy}, size * 0.17f, size * 0.11f, solid(kInk));
    // The tongue ends above the lower edge of the mouth, so a dark lip remains beneath it.
    fillEllipse(image, {cx, cy + size * 0.04f}, size * 0.09f, size * 0.05f,
                solid({235, 110, 120, 255}));
}

// The body silhouette of a colour, drawn with `paint`, inset by `inset` pixels.
void drawBody(Image& image, const std::string& colour, float w, float h, float inset,
              const Paint& paint) {
    // The centre sits below the middle to leave headroom for horns, ears and antenna.
    const float cx = w / 2, cy = h * 0.54f;
    // A positive inset shrinks the body and a negative one swells it. At width 100 the rim,
    // outline and fill passes of paintMonster give radii of 44, 40 and 36.5. Every part of a
    // silhouette must respond to the inset, or the passes would not nest into an even border.
    const float r = w * 0.40f - inset;
    if (colour == "red") {  // round, two horns
        for (float side : {-1.0f, 1.0f})
            fillPolygon(image,
                        {{cx + side * w * 0.16f, cy - r * 0.70f},
                         {cx + side * w * 0.34f, cy - r * 1.22f + inset},
                         {cx + side * w * 0.33f, cy - r * 0.45f}},
                        paint);
        fillCircle(image, {cx, cy}, r, paint);
    } else if (colour == "blue") {  // square and sturdy
        fillRoundedRect(image, cx - r, cy - r * 0.95f, 2 * r, 1.9f * r, r * 0.35f, paint);
    } else if (colour == "green") {  // round with an antenna
        // Thin parts take only a share of the inset, since the full amount would eat most of them.
        // At width 100 and inset 3.5 the stalk goes from 5 to 3.25 thick and the knob from radius
        // 6 to 3.9.
        drawLine(image, {cx, cy - r}, {cx + w * 0.06f, cy - r - h * 0.10f},
                 w * 0.05f - inset * 0.5f, paint);
        fillCircle(image, {cx + w * 0.06f, cy - r - h * 0.11f}, w * 0.06f - inset * 0.6f, paint);
        fillEllipse(image, {cx, cy + h * 0.02f}, r * 1.02f, r * 0.95f, paint);
    } else if (colour == "purple") {  // wide with pointed ears
        for (float side : {-1.0f, 1.0f})
            fillPolygon(image,
                        {{cx + side * r * 0.35f, cy - r * 0.55f},
                         {cx + side * r * 1.05f, cy - r * 1.15f + inset},
                         {cx + side * r * 0.95f, cy - r * 0.15f}},
                        paint);
        fillEllipse(image, {cx, cy + h * 0.03f}, r * 1.08f, r * 0.86f, paint);
    } else if (colour == "pink") {  // round with a tuft of three puffs
        for (int i = -1; i <= 1; ++i)
            fillCircle(image, {cx + static_cast<float>(i) * w * 0.11f, cy - r * 0.92f},
                       w * 0.09f - inset * 0.7f, paint);
        fillCircle(image, {cx, cy}, r, paint);
    } else {  // yellow (and anything else): a soft six-sided body
        // The flat sides of this hexagon lie about 0.97 r from the centre, so the circle of 0.98 r
        // bulges just past them and softens the sides while the corners still stick out. A colour
        // name with no branch of its own also ends up here.
        std::vector<Point> hexagon = regularPolygon({cx, cy}, r * 1.12f, 6, 3.14159f / 6);
        fillPolygon(image, hexagon, paint);
        fillCircle(image, {cx, cy}, r * 0.98f, paint);
    }
}

}  // namespace

// Paints from back to front: glow, rim, dark outline, body, belly and shine, face, band. The
// silhouette passes must run from largest to smallest, because each covers the middle of the one
// before and leaves only an edge of it showing. A variant other than "selected", "tip" or "skill"
// gives the plain monster, and an unknown colour is still drawn, in the fallback grey.
void paintMonster(Image& image, const std::string& colourName, const std::string& variant) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const Rgba base = paletteColour(colourName);
    const bool selected = variant == "selected";
    const bool tip = variant == "tip";
    const bool skill = variant == "skill";
    if (selected || tip || skill) {
        const Rgba glow = tip ? Rgba{255, 245, 150, 255} : skill ? lighter(base, 0.5f) : kWhite;
        fillCircle(image, {w / 2, h * 0.54f}, w * 0.49f,
                   radialGradient(withAlpha(glow, 200), withAlpha(glow, 0), {w / 2, h * 0.54f},
                                  w * 0.49f));
    }
    // The skill variant gets the glow but no rim; its mark is the band painted at the end.
    if (selected || tip) {  // a bright rim around the whole silhouette
        drawBody(image, colourName, w, h, -w * 0.04f,
                 solid(tip ? Rgba{255, 200, 40, 255} : kWhite));
    }
    // Selection lightens only the fill. The outline keeps using the base colour, so its contrast
    // with the body grows.
    const Rgba body = selected ? lighter(base, 0.18f) : base;
    drawBody(image, colourName, w, h, 0, solid(darker(base, 0.55f)));
    // The bright centre lies up and to the left, in line with the shine added below.
    drawBody(image, colourName, w, h, w * 0.035f,
             radialGradient(lighter(body, 0.45f), darker(body, 0.12f), {w * 0.38f, h * 0.38f},
                            w * 0.5f));
    // belly patch and a shine
    fillEllipse(image, {w / 2, h * 0.72f}, w * 0.20f, h * 0.11f,
                solid(withAlpha(lighter(body, 0.4f), 170)));
    fillEllipse(image, {w * 0.33f, h * 0.34f}, w * 0.07f, h * 0.045f,
                solid(withAlpha(kWhite, 160)));
    // A selected monster looks up, the others slightly down. Eyes and mouth share one scale, so
    // change both together.
    drawEyes(image, w / 2, h * 0.48f, w * 0.62f, selected ? -1.0f : 0.6f, false);
    drawSmile(image, w / 2, h * 0.66f, w * 0.62f);
    if (skill) {  // a bright band marks the special monster
        // Comes last because its radius of 0.43 of the width meets the body's edge, and the
        // earlier layers would cover part of it.
        strokeCircle(image, {w / 2, h * 0.54f}, w * 0.43f, w * 0.03f,
                     solid(withAlpha(kWhite, 220)));
    }
}

void paintNeutral(Image& image, int frame) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    // One full cycle over eight frames: frame 1 is at rest, frame 3 tallest at 1.06 and frame 7
    // flattest at 0.94. Frame 9 would equal frame 1, so the loop closes without a repeated
    // picture.
    const float phase = static_cast<float>(frame - 1) / 8.0f * 2 * 3.14159f;
    const float squash = 1.0f + 0.06f * std::sin(phase);
    // Repeats the values of the "neutral" palette entry, so a change to the palette does not reach
    // this monster.
    const Rgba base{150, 135, 120, 255};
    // The centre moves against the stretch to hold the feet nearly still: at squash 1.06 the lower
    // edge lies at about 0.945 of the height, against 0.94 at rest.
    const Point c{w / 2, h * 0.56f + (1 - squash) * h * 0.3f};
    // The width is divided by the factor that multiplies the height, so the body keeps its area as
    // it bobs.
    fillEllipse(image, c, w * 0.41f / squash, h * 0.38f * squash, solid(darker(base, 0.5f)));
    fillEllipse(image, c, w * 0.38f / squash, h * 0.35f * squash,
                radialGradient(lighter(base, 0.4f), base, {w * 0.4f, h * 0.4f}, w * 0.5f));
    // a little leaf on its head sets it apart from the colour monsters
    fillEllipse(image, {c.x + w * 0.05f, c.y - h * 0.36f * squash}, w * 0.09f, h * 0.045f,
                solid({90, 170, 80, 255}));
    // The eyes are shut in two neighbouring frames of the eight, which reads as one blink per
    // cycle.
    drawEyes(image, c.x, c.y - h * 0.06f, w * 0.6f, 0.3f, frame == 4 || frame == 5);
    fillEllipse(image, {c.x, c.y + h * 0.12f}, w * 0.07f, h * 0.035f, solid(kInk));
}

void paintStone(Image& image) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const std::vector<Point> rock{{w * 0.18f, h * 0.30f}, {w * 0.42f, h * 0.12f},
                                  {w * 0.74f, h * 0.16f}, {w * 0.90f, h * 0.44f},
                                  {w * 0.84f, h * 0.80f}, {w * 0.52f, h * 0.92f},
                                  {w * 0.16f, h * 0.78f}, {w * 0.08f, h * 0.52f}};
    fillPolygon(image, rock, solid({70, 70, 78, 255}));
    std::vector<Point> inner;
    // Shrinking towards the centre of the picture lets the dark rock show as an outline, widest
    // where a corner is farthest from that centre.
    for (const Point& p : rock)
        inner.push_back({w / 2 + (p.x - w / 2) * 0.9f, h / 2 + (p.y - h / 2) * 0.9f});
    fillPolygon(image, inner,
                radialGradient({190, 190, 198, 255}, {110, 110, 120, 255}, {w * 0.38f, h * 0.32f},
                               w * 0.6f));
    // The crack has the colour of the outline; its three strokes meet at one point, so move that
    // point in all of them.
    const Paint crack = solid({70, 70, 78, 255});
    drawLine(image, {w * 0.46f, h * 0.22f}, {w * 0.52f, h * 0.48f}, w * 0.025f, crack);
    drawLine(image, {w * 0.52f, h * 0.48f}, {w * 0.70f, h * 0.60f}, w * 0.025f, crack);
    drawLine(image, {w * 0.52f, h * 0.48f}, {w * 0.34f, h * 0.66f}, w * 0.025f, crack);
}

void paintDiamond(Image& image, bool selected) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    if (selected)
        fillCircle(
            image, {w / 2, h / 2}, w * 0.49f,
            radialGradient({255, 255, 255, 230}, {120, 230, 255, 0}, {w / 2, h / 2}, w * 0.49f));
    // Selection acts twice, through the halo behind and the brighter face of the gem. The size
    // follows the width alone.
    paintGem(image, w * 0.5f, h * 0.5f, w * 0.80f, selected);
    drawEyes(image, w / 2, h * 0.47f, w * 0.5f, 0.4f, false);
}

// Draws around a given centre instead of filling the picture. The size is the full width; the gem
// reaches 0.70 of half that size above the centre and 0.90 below it, so size 100 gives a gem 80
// high.
void paintGem(Image& image, float cx, float cy, float size, bool bright) {
    const Rgba edge{20, 110, 170, 255};
    const Rgba face = bright ? Rgba{170, 250, 255, 255} : Rgba{80, 210, 250, 255};
    const float s = size / 2;
    const std::vector<Point> outline{{cx - s * 0.55f, cy - s * 0.70f},
                                     {cx + s * 0.55f, cy - s * 0.70f},
                                     {cx + s, cy - s * 0.22f},
                                     {cx, cy + s * 0.90f},
                                     {cx - s, cy - s * 0.22f}};
    fillPolygon(image, outline, solid(edge));
    std::vector<Point> inner;
    for (const Point& p : outline)
        inner.push_back({cx + (p.x - cx) * 0.86f, cy + (p.y - cy) * 0.86f});
    fillPolygon(image, inner, verticalGradient(lighter(face, 0.5f), face, cy - s, cy + s));
    // Joins the two widest corners, stopping at 0.85 so that it ends just inside the inner face,
    // which reaches 0.86.
    drawLine(image, {cx - s * 0.85f, cy - s * 0.22f}, {cx + s * 0.85f, cy - s * 0.22f}, s * 0.06f,
             solid(withAlpha(edge, 160)));
    fillPolygon(image,
                {{cx - s * 0.40f, cy - s * 0.60f},
                 {cx - s * 0.10f, cy - s * 0.60f},
                 {cx - s * 0.35f, cy - s * 0.30f}},
                solid(withAlpha(kWhite, 200)));
}

void paintFrozen(Image& image, bool icon) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const float m = w * 0.06f;
    // The overlay form is about half transparent, so the piece beneath shows through; the icon
    // form is nearly opaque.
    const std::uint8_t topAlpha = icon ? 240 : 125;
    const std::uint8_t bottomAlpha = icon ? 240 : 95;
    fillRoundedRect(
        image, m, m, w - 2 * m, h - 2 * m, w * 0.16f,
        verticalGradient({200, 240, 255, topAlpha}, {120, 190, 240, bottomAlpha}, 0, h));
    strokeRoundedRect(image, m, m, w - 2 * m, h - 2 * m, w * 0.16f, w * 0.035f,
                      solid({240, 252, 255, 235}));
    const Paint flake = solid({255, 255, 255, 230});
    const Point c{w * 0.5f, h * 0.5f};
    // Three strokes through the centre, 60 degrees apart, make the six arms of the flake.
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 3.14159f / 3;
        const float r = w * (icon ? 0.30f : 0.16f);
        drawLine(image, {c.x - r * std::cos(a), c.y - r * std::sin(a)},
                 {c.x + r * std::cos(a), c.y + r * std::sin(a)}, w * 0.03f, flake);
    }
    drawLine(image, {w * 0.22f, h * 0.18f}, {w * 0.40f, h * 0.18f}, w * 0.03f, flake);
    drawLine(image, {w * 0.18f, h * 0.24f}, {w * 0.18f, h * 0.40f}, w * 0.03f, flake);
}

void paintIce(Image& image, bool broken) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const float m = w * 0.04f;
    const std::uint8_t alpha = broken ? 200 : 240;
    fillRoundedRect(image, m, m, w - 2 * m, h - 2 * m, w * 0.10f,
                    verticalGradient({230, 250, 255, alpha}, {150, 210, 245, alpha}, 0, h));
    strokeRoundedRect(image, m, m, w - 2 * m, h - 2 * m, w * 0.10f, w * 0.035f,
                      solid({70, 140, 205, 255}));
    // The white line sits at twice the margin, inside the blue border, and gives the cube a
    // bevelled edge.
    strokeRoundedRect(image, m * 2, m * 2, w - 4 * m, h - 4 * m, w * 0.08f, w * 0.045f,
                      solid({255, 255, 255, 230}));
    fillPolygon(image, {{w * 0.16f, h * 0.14f}, {w * 0.36f, h * 0.14f}, {w * 0.14f, h * 0.36f}},
                solid({255, 255, 255, 170}));
    if (broken) {
        const Paint crack = solid({50, 110, 170, 230});
        const float t = w * 0.028f;
        // The first three cracks share the point at 0.45 of both sides, and the fourth branches
        // off beside the third, so moving one end means moving its partners.
        drawLine(image, {w * 0.15f, h * 0.20f}, {w * 0.45f, h * 0.45f}, t, crack);
        drawLine(image, {w * 0.45f, h * 0.45f}, {w * 0.85f, h * 0.35f}, t, crack);
        drawLine(image, {w * 0.45f, h * 0.45f}, {w * 0.40f, h * 0.85f}, t, crack);
        drawLine(image, {w * 0.40f, h * 0.70f}, {w * 0.75f, h * 0.82f}, t, crack);
    }
}

void paintMarker(Image& image) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    // The margins here are fixed pixels and not shares of the size, so the picture must be more
    // than 6 pixels in each direction for the border to have any extent.
    fillRoundedRect(image, 2, 2, w - 4, h - 4, w * 0.16f, solid({255, 255, 255, 120}));
    strokeRoundedRect(image, 3, 3, w - 6, h - 6, w * 0.15f, 3, solid({255, 255, 255, 220}));
}

}  // namespace assetgen
