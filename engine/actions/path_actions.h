#pragma once
// Moves along curves: cubic Bezier curves and cardinal splines through a list of points.
//
// BezierTo and CardinalSplineTo take points in the parent's space; the By forms take them
// relative to where the node is when the action starts and add up with other moves running at
// the same time, like MoveBy.

#include <vector>

#include "engine/actions/finite_action.h"
#include "engine/actions/relative_track.h"
#include "engine/base/geometry.h"

namespace engine {

// A cubic Bezier curve from the start through two control points to the end.
struct BezierPoints {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

// The point at `t` of the cubic Bezier curve from `start`.
Vec2 bezierAt(Vec2 start, const BezierPoints& curve, double t);

// The point at `t` (0..1) of the segment from p1 to p2 of a cardinal spline with neighbours p0
// and p3. Tension 0 gives a Catmull-Rom curve; tension 1 gives zero tangents at every point.
Vec2 cardinalSplineAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, double t);

class BezierBy : public IntervalAction {
public:
    static BezierBy* create(float duration, const BezierPoints& curve);
    bool init(float duration, const BezierPoints& curve);
    BezierBy* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    BezierPoints curve_;
    RelativeTrack<Vec2> track_;
};

class BezierTo : public IntervalAction {
public:
    static BezierTo* create(float duration, const BezierPoints& curve);
    bool init(float duration, const BezierPoints& curve);
    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    BezierPoints curve_;
    Vec2 start_;
};

// Passes through every point in order, each segment taking an equal share of the duration. The
// path starts at the first point: a node that is elsewhere is there from the first tick on.
class CardinalSplineTo : public IntervalAction {
public:
    static CardinalSplineTo* create(float duration, const std::vector<Vec2>& points, float tension);
    bool init(float duration, const std::vector<Vec2>& points, float tension);
    CardinalSplineTo* clone() const override;
    void applyProgress(double progress) override;

    const std::vector<Vec2>& getPoints() const { return points_; }
    float getTension() const { return tension_; }

protected:
    // The point on the spline at `progress`.
    Vec2 pointAt(double progress) const;

private:
    std::vector<Vec2> points_;
    float tension_ = 0;
};

// The points are offsets from the node's position when the action starts.
class CardinalSplineBy : public CardinalSplineTo {
public:
    static CardinalSplineBy* create(float duration, const std::vector<Vec2>& offsets,
                                    float tension);
    CardinalSplineBy* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    RelativeTrack<Vec2> track_;
};

// Cardinal splines of tension 0.
class CatmullRomTo : public CardinalSplineTo {
public:
    static CatmullRomTo* create(float duration, const std::vector<Vec2>& points);
    bool init(float duration, const std::vector<Vec2>& points) {
        return CardinalSplineTo::init(duration, points, 0);
    }
    CatmullRomTo* clone() const override;
};

class CatmullRomBy : public CardinalSplineBy {
public:
    static CatmullRomBy* create(float duration, const std::vector<Vec2>& offsets);
    bool init(float duration, const std::vector<Vec2>& offsets) {
        return CardinalSplineBy::init(duration, offsets, 0);
    }
    CatmullRomBy* clone() const override;
};

}  // namespace engine
