/*
 * Draws every shape through one loop, fillDistance. A shape function supplies a bounding box from
 * clampBox and a lambda giving the signed distance, and the loop turns distance into coverage and
 * hands the paint's colour to Image::blend. Strokes reuse the fill distances by taking the
 * absolute value and subtracting half the width. The star and polygon helpers only compute corner
 * points, meant for fillPolygon.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;

struct Box {
    int x0, y0, x1, y1;
};

// Grows the box by a pixel on each side, since smooth edges reach half a pixel past the outline,
// then cuts it to the picture. x1 and y1 are exclusive. For a shape wholly outside, a start is not
// below its end and the loops do nothing.
Box clampBox(const Image& image, float x0, float y0, float x1, float y1) {
    return {std::max(0, static_cast<int>(std::floor(x0)) - 1),
            std::max(0, static_cast<int>(std::floor(y0)) - 1),
            std::min(image.width(), static_cast<int>(std::ceil(x1)) + 1),
            std::min(image.height(), static_cast<int>(std::ceil(y1)) + 1)};
}

template <typename Distance>
void fillDistance(Image& image, Box box, Distance distance, const Paint& paint) {
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            const float coverage = std::clamp(0.5f - distance(px, py), 0.0f, 1.0f);
            if (coverage > 0.0f) image.blend(x, y, paint(px, py), coverage);
        }
    }
}

// Folds the point into one quadrant and measures to the box shrunk by r, then subtracts r to round
// the corners. With hw = 10, hh = 5, r = 2, the point 10 right of the centre has qx = 2, qy = -3
// and distance 0; the centre itself gives -5. r must not exceed hw or hh, which the callers
// ensure.
float roundedBoxDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(px - cx) - (hw - r);
    const float qy = std::abs(py - cy) - (hh - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float segmentDistance(float px, float py, Point a, Point b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    float t = lengthSquared > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / lengthSquared : 0.0f;
    // Clamping keeps the nearest point on the segment, which makes line ends round. From (0, 0) to
    // (10, 0), the point (13, 4) has t = 1.3, cut to 1, and distance 5.
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

}  // namespace

Paint solid(Rgba colour) {
    return [colour](float, float) { return colour; };
}

Paint verticalGradient(Rgba top, Rgba bottom, float y0, float y1) {
    // Captures by value because the returned function outlives these parameters. The span is at
    // least 1, so equal y0 and y1 don't divide by zero.
    return [=](float, float y) {
        return mix(top, bottom, std::clamp((y - y0) / std::max(y1 - y0, 1.0f), 0.0f, 1.0f));
    };
}

Paint radialGradient(Rgba inner, Rgba outer, Point centre, float radius) {
    return [=](float x, float y) {
        const float t = std::hypot(x - centre.x, y - centre.y) / std::max(radius, 1.0f);
        return mix(inner, outer, std::clamp(t, 0.0f, 1.0f));
    };
}

void fillCircle(Image& image, Point c, float radius, const Paint& paint) {
    fillDistance(
        image, clampBox(image, c.x - radius, c.y - radius, c.x + radius, c.y + radius),
        [&](float x, float y) { return std::hypot(x - c.x, y - c.y) - radius; }, paint);
}

void fillEllipse(Image& image, Point c, float rx, float ry, const Paint& paint) {
    // Scaling by the shorter radius gives an approximate distance, exact along the short axis.
    // With rx = 20 and ry = 10, a point one pixel beyond the right tip measures 0.5. Both radii
    // must be non-zero.
    const float k = std::min(rx, ry);
    fillDistance(
        image, clampBox(image, c.x - rx, c.y - ry, c.x + rx, c.y + ry),
        [&](float x, float y) { return (std::hypot((x - c.x) / rx, (y - c.y) / ry) - 1.0f) * k; },
        paint);
}

void strokeCircle(Image& image, Point c, float radius, float width, const Paint& paint) {
    const float outer = radius + width / 2;
    fillDistance(
        image, clampBox(image, c.x - outer, c.y - outer, c.x + outer, c.y + outer),
        [&](float x, float y) {
            return std::abs(std::hypot(x - c.x, y - c.y) - radius) - width / 2;
        },
        paint);
}

void fillRoundedRect(Image& image, float x, float y, float w, float h, float radius,
                     const Paint& paint) {
    // Limits the corner radius to half the shorter side; a larger one gives fully round ends.
    const float r = std::min({radius, w / 2, h / 2});
    fillDistance(
        image, clampBox(image, x, y, x + w, y + h),
        [&](float px, float py) {
            return roundedBoxDistance(px, py, x + w / 2, y + h / 2, w / 2, h / 2, r);
        },
        paint);
}

void strokeRoundedRect(Image& image, float x, float y, float w, float h, float radius, float width,
                       const Paint& paint) {
    const float r = std::min({radius, w / 2, h / 2});
    fillDistance(
        image, clampBox(image, x - width, y - width, x + w + width, y + h + width),
        [&](float px, float py) {
            return std::abs(roundedBoxDistance(px, py, x + w / 2, y + h / 2, w / 2, h / 2, r)) -
                   width / 2;
        },
        paint);
}

void drawLine(Image& image, Point a, Point b, float width, const Paint& paint) {
    // Round ends stick out by half the width, so the box grows by it too. If a equals b, a disc is
    // drawn.
    const float r = width / 2;
    fillDistance(
        image,
        clampBox(image, std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
                 std::max(a.y, b.y) + r),
        [&](float x, float y) { return segmentDistance(x, y, a, b) - r; }, paint);
}

void fillPolygon(Image& image, const std::vector<Point>& points, const Paint& paint) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    fillDistance(
        image, clampBox(image, x0, y0, x1, y1),
        [&](float x, float y) {
            float nearest = 1e9f;
            bool inside = false;
            // j trails i and starts at the last point, so the closing edge is included and the
            // list needn't repeat its first point.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                nearest = std::min(nearest, segmentDistance(x, y, a, b));
                // Counts the edges crossed to the right of the point; an odd count means inside.
                // Comparing with > on both ends counts a shared corner once and skips level edges,
                // so b.y - a.y is never zero here.
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside ? -nearest : nearest;
        },
        paint);
}

std::vector<Point> starPoints(Point c, float outer, float inner, int points, float turn) {
    std::vector<Point> result;
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting a quarter turn points the first tip up, as y grows downwards. Four points
        // give eight corners 45 degrees apart: around (16, 16) with radii 16 and 4, the first is
        // (16, 0) and the next about (18.8, 13.2).
        const float angle =
            turn - kPi / 2 + static_cast<float>(i) * kPi / static_cast<float>(points);
        const float r = (i % 2 == 0) ? outer : inner;
        result.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    return result;
}

std::vector<Point> regularPolygon(Point c, float radius, int sides, float turn) {
    std::vector<Point> result;
    for (int i = 0; i < sides; ++i) {
        // The first corner points up, so four sides give a diamond; a turn of kPi / 4 makes its
        // sides level.
        const float angle =
            turn - kPi / 2 + static_cast<float>(i) * 2 * kPi / static_cast<float>(sides);
        result.push_back({c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)});
    }
    return result;
}

}  // namespace assetgen
