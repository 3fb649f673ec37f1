/*
 * Moves a node along cubic Bezier curves and cardinal splines. Two free functions evaluate the
 * curves, and the actions map progress to a curve parameter and write the resulting position. The
 * To forms write that point directly, while the By forms treat it as an offset and pass it through
 * a RelativeTrack, which startWithTarget must have seeded with the node's position. The
 * Catmull-Rom classes add no motion code of their own: they reuse the cardinal spline with tension
 * 0.
 */
#include "engine/actions/path_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

namespace {

float durationOf(const Action& action) {
    return static_cast<float>(action.getDuration());
}

}  // namespace

// The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. With x values 0, 0, 10 and
// 10 that gives 3.75 + 1.25 = 5. Outside 0..1 the formula extrapolates, so an overshooting ease
// runs past the ends of the curve.
Vec2 bezierAt(Vec2 start, const BezierPoints& curve, double t) {
    double u = 1 - t;
    double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    auto mix = [&](float p0, float p1, float p2, float p3) {
        return static_cast<float>(a * p0 + b * p1 + c * p2 + d * p3);
    };
    return {mix(start.x, curve.control1.x, curve.control2.x, curve.end.x),
            mix(start.y, curve.control1.y, curve.control2.y, curve.end.y)};
}

Vec2 cardinalSplineAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, double t) {
    // Hermite basis with tangents (1 - tension) / 2 times the chord of the neighbours.
    double s = (1.0 - tension) / 2.0;
    double t2 = t * t, t3 = t2 * t;
    // Each weight gathers what one point adds, both as an end of the segment and through the
    // tangents. With tension 0 and t = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625, summing
    // to 1. At t = 0 only b1 is non-zero, and at t = 1 only b2, so the curve passes through p1 and
    // p2.
    double b0 = s * (-t3 + 2 * t2 - t);
    double b1 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    double b2 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    double b3 = s * (t3 - t2);
    auto mix = [&](float a, float b, float c, float d) {
        return static_cast<float>(a * b0 + b * b1 + c * b2 + d * b3);
    };
    return {mix(p0.x, p1.x, p2.x, p3.x), mix(p0.y, p1.y, p2.y, p3.y)};
}

// --- Bezier ---------------------------------------------------------------------------------

BezierBy* BezierBy::create(float duration, const BezierPoints& curve) {
    return createObject<BezierBy>(duration, curve);
}

bool BezierBy::init(float duration, const BezierPoints& curve) {
    curve_ = curve;
    return initWithDuration(duration);
}

BezierBy* BezierBy::clone() const {
    return create(durationOf(*this), curve_);
}

void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    track_.begin(target->getPosition());
}

void BezierBy::applyProgress(double progress) {
    Node* node = getTarget();
    // Starting the curve at the origin makes the result an offset, which the track then adds to
    // the node's start.
    Vec2 along = progress == 1.0 ? curve_.end : bezierAt({}, curve_, progress);
    node->setPosition(track_.apply(node->getPosition(), along));
}

BezierTo* BezierTo::create(float duration, const BezierPoints& curve) {
    return createObject<BezierTo>(duration, curve);
}

bool BezierTo::init(float duration, const BezierPoints& curve) {
    curve_ = curve;
    return initWithDuration(duration);
}

BezierTo* BezierTo::clone() const {
    return create(durationOf(*this), curve_);
}

void BezierTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void BezierTo::applyProgress(double progress) {
    getTarget()->setPosition(progress == 1.0 ? curve_.end : bezierAt(start_, curve_, progress));
}

// --- Cardinal splines -----------------------------------------------------------------------

CardinalSplineTo* CardinalSplineTo::create(float duration, const std::vector<Vec2>& points,
                                           float tension) {
    return createObject<CardinalSplineTo>(duration, points, tension);
}

bool CardinalSplineTo::init(float duration, const std::vector<Vec2>& points, float tension) {
    // pointAt relies on there being at least one point: with none, size() - 1 would wrap around to
    // a huge index.
    if (points.empty()) return false;
    points_ = points;
    tension_ = tension;
    return initWithDuration(duration);
}

CardinalSplineTo* CardinalSplineTo::clone() const {
    return create(durationOf(*this), points_, tension_);
}

// Unlike the Bezier actions, this holds the first or last point when progress leaves 0..1.
Vec2 CardinalSplineTo::pointAt(double progress) const {
    const std::size_t last = points_.size() - 1;
    // A single point has no segment, and last - 1 below would wrap around.
    if (last == 0) return points_[0];
    if (progress >= 1.0) return points_[last];
    if (progress <= 0.0) return points_[0];
    double scaled = progress * static_cast<double>(last);
    // With 5 points last is 4, so progress 0.6 gives scaled 2.4: segment 2, within 0.4, using
    // points 1 to 4. The min covers a progress just under 1 whose product rounds up to last; it
    // then stays in the final segment with within at 1.
    auto segment = std::min(static_cast<std::size_t>(scaled), last - 1);
    double within = scaled - static_cast<double>(segment);
    // The ends repeat themselves as their missing neighbours.
    auto at = [&](std::size_t i, int shift) {
        // Signed arithmetic, because segment 0 asks for index -1 before the clamp brings it back
        // to 0.
        auto index = static_cast<std::ptrdiff_t>(i) + shift;
        index = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(last));
        return points_[static_cast<std::size_t>(index)];
    };
    return cardinalSplineAt(at(segment, -1), at(segment, 0), at(segment, 1), at(segment, 2),
                            tension_, within);
}

void CardinalSplineTo::applyProgress(double progress) {
    getTarget()->setPosition(pointAt(progress));
}

CardinalSplineBy* CardinalSplineBy::create(float duration, const std::vector<Vec2>& offsets,
                                           float tension) {
    return createObject<CardinalSplineBy>(duration, offsets, tension);
}

CardinalSplineBy* CardinalSplineBy::clone() const {
    return create(durationOf(*this), getPoints(), getTension());
}

void CardinalSplineBy::startWithTarget(Node* target) {
    CardinalSplineTo::startWithTarget(target);
    track_.begin(target->getPosition());
}

// The first offset already applies at progress 0, so the node stays put at the start only if that
// offset is (0, 0).
void CardinalSplineBy::applyProgress(double progress) {
    Node* node = getTarget();
    node->setPosition(track_.apply(node->getPosition(), pointAt(progress)));
}

CatmullRomTo* CatmullRomTo::create(float duration, const std::vector<Vec2>& points) {
    return createObject<CatmullRomTo>(duration, points);
}

// Overridden so that a copy keeps its own type; the tension is not passed because init supplies 0.
CatmullRomTo* CatmullRomTo::clone() const {
    return create(durationOf(*this), getPoints());
}

CatmullRomBy* CatmullRomBy::create(float duration, const std::vector<Vec2>& offsets) {
    return createObject<CatmullRomBy>(duration, offsets);
}

CatmullRomBy* CatmullRomBy::clone() const {
    return create(durationOf(*this), getPoints());
}

}  // namespace engine
