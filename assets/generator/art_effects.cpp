// Board effects: glows, rays, break bursts, explosions, lightning bolts, chips, beams, arrows,
// link lines and the tutorial hand.

#include <algorithm>
#include <cmath>

#include "art_painters.h"
#include "shapes.h"

namespace assetgen {

namespace {
constexpr float kPi = 3.14159265f;
constexpr Rgba kWhite{255, 255, 255, 255};

// A small deterministic hash for the shapes that should look irregular.
float jitter(int a, int b) {
    // Unsigned arithmetic wraps by definition, so large products are harmless and a given pair of
    // inputs repeats its value on each run.
    unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The result runs from 0 to 0.999 and never reaches 1.
    return static_cast<float>(h % 1000u) / 1000.0f;
}
}  // namespace

// The ellipse fills the picture, but the fade ends at half the shorter side: in a 100 by 60
// picture the radii are 50 and 30 and the gradient ends at 30.
void paintGlow(Image& image, Rgba colour) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const float r = std::min(w, h) / 2;
    fillEllipse(image, {w / 2, h / 2}, w / 2, h / 2,
                radialGradient(withAlpha(lighter(colour, 0.6f), 240), withAlpha(colour, 0),
                               {w / 2, h / 2}, r));
}

// Both star radii come from the width, so a picture clearly shorter than it is wide cannot hold
// the whole star.
void paintRays(Image& image, Rgba colour) {
    const float w = static_cast<float>(image.width());
    const Point c{w / 2, static_cast<float>(image.height()) / 2};
    fillPolygon(
        image, starPoints(c, w * 0.49f, w * 0.26f, 12),
        radialGradient(withAlpha(lighter(colour, 0.5f), 230), withAlpha(colour, 60), c, w * 0.5f));
}

void paintHalo(Image& image, Rgba colour) {
    const float w = static_cast<float>(image.width());
    const Point c{w / 2, static_cast<float>(image.height()) / 2};
    strokeCircle(image, c, w * 0.40f, w * 0.12f,
                 radialGradient(withAlpha(kWhite, 230), withAlpha(colour, 120), c, w * 0.5f));
}

// The disc is faint in the middle, alpha 40, and denser at its edge, alpha 160. The ring goes on
// afterwards so that it stays crisp over the disc.
void paintRing(Image& image, Rgba colour) {
    const float w = static_cast<float>(image.width());
    const Point c{w / 2, static_cast<float>(image.height()) / 2};
    fillCircle(image, c, w * 0.46f,
               radialGradient(withAlpha(kWhite, 40), withAlpha(colour, 160), c, w * 0.46f));
    strokeCircle(image, c, w * 0.40f, w * 0.08f, solid(withAlpha(colour, 230)));
}

// Expects frame to run from 1 to frames. Over five frames t goes from 0.2 to 1, so the ring radius
// grows from 0.184 to 0.44 of the width while its thickness falls from 0.088 to 0.04.
void paintBurst(Image& image, int frame, int frames, Rgba colour) {
    const float w = static_cast<float>(image.width());
    const Point c{w / 2, static_cast<float>(image.height()) / 2};
    // The max prevents a division by zero when frames is 0.
    const float t = static_cast<float>(frame) / static_cast<float>(std::max(frames, 1));
    // The clamp keeps the cast within a byte and the last frame faintly visible: t 0.2 gives alpha
    // 229, and t 1 gives 38 instead of 25.
    const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(1.1f - t, 0.15f, 1.0f));
    strokeCircle(image, c, w * (0.12f + 0.32f * t), w * (0.10f - 0.06f * t),
                 solid(withAlpha(lighter(colour, 0.3f), alpha)));
    for (int i = 0; i < 8; ++i) {
        // Adding t turns the eight dots by that many radians, so they swirl slightly as they move
        // outwards.
        const float a = static_cast<float>(i) * kPi / 4 + t;
        const float r = w * (0.15f + 0.30f * t);
        // Starting from 1.2 keeps the dots from vanishing at t 1, where the radius is still 0.008
        // of the width.
        fillCircle(image, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, w * 0.04f * (1.2f - t),
                   solid(withAlpha(kWhite, alpha)));
    }
}

void paintExplosion(Image& image, int frame, int frames) {
    const float w = static_cast<float>(image.width());
    const Point c{w / 2, static_cast<float>(image.height()) / 2};
    const float t = static_cast<float>(frame) / static_cast<float>(std::max(frames, 1));
    // Growth stops once t reaches 0.625. With ten frames, frame 7 is the first at the full radius
    // of 0.48 of the width, and later frames only fade.
    const float r = w * (0.15f + 0.33f * std::min(1.0f, t * 1.6f));
    const auto fade = static_cast<std::uint8_t>(255 * std::max(0.2f, 1.0f - t * 0.8f));
    // smoke puffs grow in the late frames
    for (int i = 0; i < 7; ++i) {
        // The jitter does not depend on the frame, so each puff keeps its direction through the
        // whole explosion.
        const float a = static_cast<float>(i) * 2 * kPi / 7 + jitter(i, 3);
        const float d = r * 0.75f;
        // Multiplying the fade by t makes the smoke rise and then thin out: alpha is 23 at t 0.1,
        // 76 at 0.5 and 51 at 1.
        fillCircle(image, {c.x + d * std::cos(a), c.y + d * std::sin(a)}, r * (0.30f + 0.2f * t),
                   solid({110, 100, 95, static_cast<std::uint8_t>(fade * t)}));
    }
    // The star is painted over the smoke and the pale core over the star, so the puffs show only
    // where they reach past it.
    fillPolygon(image, starPoints(c, r, r * 0.6f, 9, t),
                radialGradient({255, 250, 200, fade}, {250, 120, 30, fade}, c, r));
    fillCircle(image, c, r * 0.45f * (1.0f - t * 0.5f), solid({255, 255, 230, fade}));
}

// The frame number seeds the zigzag, so frames differ from each other but each comes out the same
// on every run.
void paintBolt(Image& image, int frame) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    // The bolt starts at the bottom centre (its anchor) and reaches the top.
    std::vector<Point> path;
    const int steps = 12;
    for (int i = 0; i <= steps; ++i) {
        const float y = h - h * static_cast<float>(i) / steps;
        // The first point is pinned to the centre; the others stay between 0.2 and 0.8 of the
        // width.
        const float x = (i == 0) ? w / 2 : w / 2 + (jitter(frame, i) - 0.5f) * w * 0.6f;
        path.push_back({x, y});
    }
    for (std::size_t i = 1; i < path.size(); ++i) {
        // The wide translucent stroke must come before the narrow bright one, or it would tint the
        // core of its own segment.
        drawLine(image, path[i - 1], path[i], w * 0.30f, solid({120, 170, 255, 110}));
        drawLine(image, path[i - 1], path[i], w * 0.12f, solid({220, 235, 255, 255}));
    }
}

void paintChip(Image& image, Rgba colour, int index) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    std::vector<Point> shard;
    // Indexes 1, 2 and 3 give 5, 6 and 4 corners. The index must not be negative, since the
    // remainder would then take corners away.
    const int corners = 4 + index % 3;
    for (int i = 0; i < corners; ++i) {
        // The jitter stays below 1 radian and six corners are about 1.05 apart, so the corners
        // keep their order and the outline does not fold. Seven corners, about 0.9 apart, would
        // lose that guarantee.
        const float a =
            static_cast<float>(i) * 2 * kPi / static_cast<float>(corners) + jitter(index, i);
        // The radius stays below 0.48 of each side, which keeps the shard inside the picture.
        // Swapped arguments with an offset keep the radii from simply following the angles.
        const float r = 0.28f + 0.2f * jitter(i, index + 7);
        shard.push_back({w / 2 + w * r * std::cos(a), h / 2 + h * r * std::sin(a)});
    }
    fillPolygon(image, shard, solid(darker(colour, 0.35f)));
    std::vector<Point> inner;
    for (const Point& p : shard)
        inner.push_back({w / 2 + (p.x - w / 2) * 0.75f, h / 2 + (p.y - h / 2) * 0.75f});
    fillPolygon(image, inner, solid(lighter(colour, 0.2f)));
}

void paintBeam(Image& image, Rgba colour) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    // The gradient is measured by the width, so a wide beam barely fades at its long edges: at 200
    // by 40 the top edge is 20 of 100 units from the centre.
    fillEllipse(image, {w / 2, h / 2}, w / 2, h / 2,
                radialGradient(withAlpha(lighter(colour, 0.5f), 255), withAlpha(colour, 0),
                               {w / 2, h / 2}, w / 2));
    fillEllipse(image, {w / 2, h / 2}, w * 0.45f, h * 0.16f, solid(withAlpha(kWhite, 240)));
}

// Points right and spans the full width. The inner copy shrinks about a point left of the middle,
// which evens the dark border: about 0.063 of the width at the tail and 0.077 at the tip.
void paintArrow(Image& image, Rgba colour) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const std::vector<Point> arrow{{0, h * 0.35f}, {w * 0.6f, h * 0.35f}, {w * 0.6f, h * 0.1f},
                                   {w, h * 0.5f},  {w * 0.6f, h * 0.9f},  {w * 0.6f, h * 0.65f},
                                   {0, h * 0.65f}};
    fillPolygon(image, arrow, solid(darker(colour, 0.45f)));
    std::vector<Point> inner;
    for (const Point& p : arrow)
        inner.push_back({w * 0.45f + (p.x - w * 0.45f) * 0.86f, h / 2 + (p.y - h / 2) * 0.7f});
    fillPolygon(image, inner, verticalGradient(lighter(colour, 0.5f), colour, 0, h));
}

// The inner copy shrinks about 0.45 of the height, leaving dark borders of about 0.081 of the
// height at the top and 0.095 at the tip.
void paintArrowDown(Image& image, Rgba colour) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const std::vector<Point> arrow{
        {w * 0.32f, 0},        {w * 0.68f, 0},        {w * 0.68f, h * 0.4f}, {w * 0.95f, h * 0.4f},
        {w * 0.5f, h * 0.98f}, {w * 0.05f, h * 0.4f}, {w * 0.32f, h * 0.4f}};
    fillPolygon(image, arrow, solid(darker(colour, 0.5f)));
    std::vector<Point> inner;
    for (const Point& p : arrow)
        inner.push_back({w / 2 + (p.x - w / 2) * 0.8f, h * 0.45f + (p.y - h * 0.45f) * 0.82f});
    fillPolygon(image, inner, verticalGradient(lighter(colour, 0.5f), colour, 0, h));
}

void paintLine(Image& image, Rgba colour, bool glow) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    // Full width, so tiles placed end to end join without a seam.
    for (int y = 0; y < image.height(); ++y) {
        // Distance of the pixel centre from the middle row, as a fraction of half the height. It
        // stays below 1, so the glow alpha cannot go negative; at height 20, row 0 gives 0.95 and
        // rows 9 and 10 both give 0.05.
        const float d = std::abs((static_cast<float>(y) + 0.5f) - h / 2) / (h / 2);
        // The plain line has a pale core, a band of full colour and transparent outer rows; at
        // height 20, rows 6, 3 and 0 fall in these three zones.
        Rgba c = glow
                     ? withAlpha(lighter(colour, 0.3f), static_cast<std::uint8_t>(200 * (1 - d)))
                     : (d < 0.45f ? lighter(colour, 0.7f) : withAlpha(colour, d < 0.85f ? 255 : 0));
        for (int x = 0; x < static_cast<int>(w); ++x) image.set(x, y, c);
    }
}

void paintHand(Image& image, int frame) {
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    const Rgba skin{255, 214, 170, 255};
    const Rgba edge{150, 95, 60, 255};
    // Only frame 2 presses. It moves the tip towards the fixed knuckle, so the finger shortens
    // while the palm stays put.
    const float press = frame == 2 ? 0.05f : 0.0f;
    // The finger tip is near the top-left corner, the hand rests towards the bottom right.
    const Point tip{w * (0.12f + press), h * (0.28f + press)};
    const Point knuckle{w * 0.48f, h * 0.60f};
    drawLine(image, tip, knuckle, w * 0.20f, solid(edge));
    drawLine(image, tip, knuckle, w * 0.15f, solid(skin));
    // The palm's outline reaches over the knuckle point, which joins finger and palm without a
    // gap.
    fillEllipse(image, {w * 0.66f, h * 0.74f}, w * 0.27f, h * 0.21f, solid(edge));
    fillEllipse(image, {w * 0.66f, h * 0.74f}, w * 0.24f, h * 0.18f, solid(skin));
    for (int i = 0; i < 3; ++i)
        fillCircle(image,
                   {w * (0.52f + 0.12f * static_cast<float>(i)),
                    h * (0.60f + 0.02f * static_cast<float>(i))},
                   w * 0.075f, solid(lighter(edge, 0.6f)));
    fillRoundedRect(image, w * 0.70f, h * 0.82f, w * 0.28f, h * 0.16f, w * 0.04f,
                    solid({70, 120, 200, 255}));
    // Placed relative to the tip, so the highlight follows the press.
    fillCircle(image, {tip.x + w * 0.01f, tip.y + h * 0.01f}, w * 0.035f,
               solid({255, 240, 230, 255}));
}

void paintSpinner(Image& image, int frame, int frames) {
    const float w = static_cast<float>(image.width());
    const Point c{w / 2, static_cast<float>(image.height()) / 2};
    // With 12 frames the head advances one dot a frame; with 5 frames there are ten dots and it
    // advances two.
    const int dots = frames >= 12 ? 12 : 10;
    for (int i = 0; i < dots; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(dots) - kPi / 2;
        // the head dot moves one step a frame; the tail fades behind it
        const int age = ((frame * dots / std::max(frames, 1)) - i + dots * 4) % dots;
        // The integer step is 20 for ten dots and 16 for twelve, so the oldest dot keeps an alpha
        // of 75 or 79 and the full circle stays visible.
        const auto alpha = static_cast<std::uint8_t>(255 - age * (200 / dots));
        fillCircle(image, {c.x + w * 0.36f * std::cos(a), c.y + w * 0.36f * std::sin(a)},
                   w * 0.075f, solid({255, 200, 60, alpha}));
    }
}

}  // namespace assetgen
