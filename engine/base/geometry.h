/*
 * Small value types for 2D geometry, which the engine's actions use for positions and offsets.
 * Rect is built from Vec2 and Size, and AffineTransform maps points and rectangles, composes with
 * other transforms and can be inverted. Apart from the compound assignments of Vec2, the
 * operations return new values and leave their operands unchanged.
 */
#pragma once
// Points, sizes, rectangles and 2D affine transforms in design units (y up).

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares the floats exactly, with no tolerance, so results of rounded arithmetic may differ
    // from the value expected.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
    constexpr bool isZero() const { return x == 0 && y == 0; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;
};

// Stored as origin and size, with the max edges computed on demand. Nothing normalises a negative
// size: maxX is then below minX and containsPoint is false for every point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    // Edges count as inside.
    constexpr bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // True unless one rectangle lies wholly to one side of the other. Touching counts: x
        // ranges 0..10 and 10..20 meet, because 10 < 10 is false.
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The transform that applies `inner` first and then this one.
    constexpr AffineTransform operator*(const AffineTransform& inner) const {
        // The order matters. Scaling by 2 after an inner shift of (3, 0) gives tx = 2 * 3 = 6, so
        // (1, 0) goes to (8, 0); with the operands swapped it would go to (5, 0).
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr float determinant() const { return a * d - b * c; }
    // The determinant is the area factor, so a uniform scale of 1e-7 (determinant 1e-14) already
    // counts as not invertible. A NaN determinant fails the comparison as well.
    bool isInvertible() const { return std::fabs(determinant()) > 1e-12f; }
    // The inverse; identity when not invertible (callers check isInvertible first).
    AffineTransform inverse() const {
        float det = determinant();
        if (!isInvertible()) return {};
        // For scale 2 with tx 6 the determinant is 4, which gives scale 2 / 4 = 0.5 and tx = (0 -
        // 2 * 6) / 4 = -3, so 8 maps back to 1.
        return {
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    // The axis-aligned box around the transformed rectangle.
    Rect applyToRect(const Rect& r) const;
};

// All four corners are needed, since a rotation can make any of them the extreme one. Turning the
// rectangle 0, 0, 2, 1 by 90 degrees gives corners (0, 0), (0, 2), (-1, 0) and (-1, 2), so the box
// is -1, 0, 1, 2.
inline Rect AffineTransform::applyToRect(const Rect& r) const {
    Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                 apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    // Seeded from a corner, not from 0, which would stretch the box to the origin.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::fmin(minX, q.x);
        maxX = std::fmax(maxX, q.x);
        minY = std::fmin(minY, q.y);
        maxY = std::fmax(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

constexpr float kPi = 3.14159265358979323846f;
constexpr float degreesToRadians(float degrees) {
    return degrees * kPi / 180.0f;
}
constexpr float radiansToDegrees(float radians) {
    return radians * 180.0f / kPi;
}

}  // namespace engine
