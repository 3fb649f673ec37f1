#pragma once
// Moves and jumps of a node's position.
//
// "To" actions read their start position when they start and land exactly on the target. "By"
// actions add their offset to whatever else moves the node at the same time (see RelativeTrack).

#include "engine/actions/finite_action.h"
#include "engine/actions/relative_track.h"
#include "engine/base/geometry.h"

namespace engine {

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, Vec2 offset);
    bool init(float duration, Vec2 offset);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    Vec2 offset_;
    RelativeTrack<Vec2> track_;
};

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    Vec2 end_;
    Vec2 start_;
};

// Hops `jumps` times along the way, each hop a parabola `height` above the straight line.
class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float duration, Vec2 offset, float height, int jumps);
    bool init(float duration, Vec2 offset, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    Vec2 offset_;
    float height_ = 0;
    int jumps_ = 1;
    RelativeTrack<Vec2> track_;
};

class JumpTo : public IntervalAction {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    bool init(float duration, Vec2 position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    Vec2 end_;
    Vec2 start_;
    float height_ = 0;
    int jumps_ = 1;
};

// The height above the straight line of a path of `jumps` hops at `progress`.
float jumpHeightAt(double progress, float height, int jumps);

}  // namespace engine
