/*
 * Animates a node's scale, rotation and skew by interpolating from values read in startWithTarget,
 * which has to run before the first applyProgress. ScaleTo, RotateTo, SkewTo and also ScaleBy
 * write absolute values computed from that start, so a change made by anyone else in the meantime
 * is overwritten on the next tick. RotateBy and SkewBy go through a RelativeTrack instead and add
 * up with other changes. Clones copy only the parameters, not the start values, so a clone takes
 * its start from the node it is started on.
 */
#include "engine/actions/transform_actions.h"

#include "engine/scene/node.h"

namespace engine {

namespace {

// Exact at both ends, so a finished "to" action lands on its value without rounding.
float lerp(float from, float to, double t) {
    if (t == 1.0) return to;
    // The difference is taken in double and rounded to float once at the end. t is not clamped:
    // from 1 to 2 with t = 1.1 gives 2.1, so overshooting eases carry through.
    return static_cast<float>(from + (static_cast<double>(to) - from) * t);
}

float durationOf(const Action& action) {
    return static_cast<float>(action.getDuration());
}

}  // namespace

// --- ScaleTo --------------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    // One scale is passed for both axes, so init needs just the form with two.
    return createObject<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createObject<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return create(durationOf(*this), endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::applyProgress(double progress) {
    getTarget()->setScale(lerp(startX_, endX_, progress), lerp(startY_, endY_, progress));
}

// --- ScaleBy --------------------------------------------------------------------------------

ScaleBy* ScaleBy::create(float duration, float factor) {
    return createObject<ScaleBy>(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createObject<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

ScaleBy* ScaleBy::clone() const {
    return create(durationOf(*this), factorX_, factorY_);
}

void ScaleBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

// The end is the start scale times the factor, and the path there is linear: from scale 2 with
// factor 3, half way gives 4 and the end gives 6. The product uses the stored start, not the
// node's current scale; otherwise the factor would compound on every tick.
void ScaleBy::applyProgress(double progress) {
    getTarget()->setScale(lerp(startX_, startX_ * factorX_, progress),
                          lerp(startY_, startY_ * factorY_, progress));
}

// --- RotateTo -------------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return createObject<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return create(durationOf(*this), end_);
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
}

// Plain interpolation of the numbers: from 350 to 10, half way is 180.
void RotateTo::applyProgress(double progress) {
    getTarget()->setRotation(lerp(start_, end_, progress));
}

// --- RotateBy -------------------------------------------------------------------------------

RotateBy* RotateBy::create(float duration, float degrees) {
    return createObject<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    degrees_ = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return create(durationOf(*this), degrees_);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    track_.begin(target->getRotation());
}

// From 30 degrees, a turn by 90 writes 75 at half way. If another action then turns the node to
// 80, the track moves its start to 35 and the end is 125. This needs getRotation to return the
// angle as it was written, since any difference from the last written value counts as a turn made
// by others.
void RotateBy::applyProgress(double progress) {
    Node* node = getTarget();
    // At progress 1 the full angle is used directly, without a multiplication.
    float turned = progress == 1.0 ? degrees_ : static_cast<float>(degrees_ * progress);
    node->setRotation(track_.apply(node->getRotation(), turned));
}

// --- SkewTo ---------------------------------------------------------------------------------

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return createObject<SkewTo>(duration, skewX, skewY);
}

bool SkewTo::init(float duration, float skewX, float skewY) {
    endX_ = skewX;
    endY_ = skewY;
    return initWithDuration(duration);
}

SkewTo* SkewTo::clone() const {
    return create(durationOf(*this), endX_, endY_);
}

void SkewTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

// Both angles are written on every tick, even if one of them has equal start and end, so that axis
// is held in place too.
void SkewTo::applyProgress(double progress) {
    getTarget()->setSkewX(lerp(startX_, endX_, progress));
    getTarget()->setSkewY(lerp(startY_, endY_, progress));
}

// --- SkewBy ---------------------------------------------------------------------------------

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    return createObject<SkewBy>(duration, deltaX, deltaY);
}

bool SkewBy::init(float duration, float deltaX, float deltaY) {
    deltaX_ = deltaX;
    deltaY_ = deltaY;
    return initWithDuration(duration);
}

SkewBy* SkewBy::clone() const {
    return create(durationOf(*this), deltaX_, deltaY_);
}

// Each axis has its own track, so an outside change to one skew angle leaves the start of the
// other alone.
void SkewBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    trackX_.begin(target->getSkewX());
    trackY_.begin(target->getSkewY());
}

// Each axis reads its current angle just before writing it. Skipping the read would lose what
// other actions changed since the last tick.
void SkewBy::applyProgress(double progress) {
    Node* node = getTarget();
    auto t = static_cast<float>(progress);
    node->setSkewX(trackX_.apply(node->getSkewX(), deltaX_ * t));
    node->setSkewY(trackY_.apply(node->getSkewY(), deltaY_ * t));
}

}  // namespace engine
