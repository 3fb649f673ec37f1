#pragma once
// Filled shapes with smooth edges. Each shape is a signed distance (negative inside, in pixels);
// a pixel is covered by 0.5 - distance, clamped to 0..1. Coordinates are pixel units with y down,
// (0, 0) the top-left corner of the picture; a pixel's centre is at (x + 0.5, y + 0.5).

#include <vector>

#include "image.h"

namespace assetgen {

struct Point {
    float x = 0;
    float y = 0;
};

// Colour of a pixel centre, for gradients.
using Paint = std::function<Rgba(float x, float y)>;

Paint solid(Rgba colour);
// A vertical gradient from `top` at y0 to `bottom` at y1.
Paint verticalGradient(Rgba top, Rgba bottom, float y0, float y1);
// A radial gradient from `inner` at the centre to `outer` at the radius.
Paint radialGradient(Rgba inner, Rgba outer, Point centre, float radius);

void fillCircle(Image& image, Point centre, float radius, const Paint& paint);
void fillEllipse(Image& image, Point centre, float rx, float ry, const Paint& paint);
// A ring: the band of the given width around the circle of `radius`.
void strokeCircle(Image& image, Point centre, float radius, float width, const Paint& paint);
void fillRoundedRect(Image& image, float x, float y, float w, float h, float radius,
                     const Paint& paint);
void strokeRoundedRect(Image& image, float x, float y, float w, float h, float radius, float width,
                       const Paint& paint);
// A thick line with round ends.
void drawLine(Image& image, Point a, Point b, float width, const Paint& paint);
// Any simple polygon (even-odd rule).
void fillPolygon(Image& image, const std::vector<Point>& points, const Paint& paint);
// A star of `points` tips between the inner and the outer radius, one tip pointing up.
std::vector<Point> starPoints(Point centre, float outer, float inner, int points, float turn = 0);
std::vector<Point> regularPolygon(Point centre, float radius, int sides, float turn = 0);

}  // namespace assetgen
