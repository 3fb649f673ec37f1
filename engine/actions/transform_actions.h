#pragma once
// Scale, rotation and skew of a node over time.
//
// "To" actions read their start when they start. RotateTo turns from the current angle to the
// target exactly as given (from 350 to 10 turns back 340 degrees; no shortest-way wrap). RotateBy
// adds up with other rotations running at the same time; ScaleBy multiplies the start scale.

#include "engine/actions/finite_action.h"
#include "engine/actions/relative_track.h"

namespace engine {

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Ends at the start scale times the factors.
class ScaleBy : public IntervalAction {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    float factorX_ = 1, factorY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Degrees, clockwise like Node::setRotation.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    float end_ = 0;
    float start_ = 0;
};

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    float degrees_ = 0;
    RelativeTrack<float> track_;
};

// Skew angles in degrees.
class SkewTo : public IntervalAction {
public:
    static SkewTo* create(float duration, float skewX, float skewY);
    bool init(float duration, float skewX, float skewY);
    SkewTo* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    float endX_ = 0, endY_ = 0;
    float startX_ = 0, startY_ = 0;
};

class SkewBy : public IntervalAction {
public:
    static SkewBy* create(float duration, float deltaX, float deltaY);
    bool init(float duration, float deltaX, float deltaY);
    SkewBy* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    float deltaX_ = 0, deltaY_ = 0;
    RelativeTrack<float> trackX_;
    RelativeTrack<float> trackY_;
};

}  // namespace engine
