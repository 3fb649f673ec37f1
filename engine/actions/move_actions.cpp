/*
 * Moves a node's position along a straight line, with or without hops, as progress runs from 0 to
 * 1. Each action stores its parameters in init and reads the node's position in startWithTarget,
 * and applyProgress then computes each new position from that start. MoveTo and JumpTo write
 * absolute positions, so they override other moves, while MoveBy and JumpBy go through a
 * RelativeTrack that folds in whatever others changed between ticks.
 */
#include "engine/actions/move_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

namespace {

Vec2 lerp(Vec2 from, Vec2 to, double t) {
    return from + (to - from) * static_cast<float>(t);
}

}  // namespace

float jumpHeightAt(double progress, float height, int jumps) {
    double hops = progress * jumps;
    double within = hops - std::floor(hops);
    // The end of every hop (and of the path) is on the line; overshooting eases stay near it.
    if (progress >= 1.0 || progress <= 0.0) within = 0;
    return static_cast<float>(height * 4.0 * within * (1.0 - within));
}

// --- MoveBy ---------------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, Vec2 offset) {
    return createObject<MoveBy>(duration, offset);
}

bool MoveBy::init(float duration, Vec2 offset) {
    offset_ = offset;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return create(static_cast<float>(getDuration()), offset_);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    track_.begin(target->getPosition());
}

// If a move by (10, 0) from (0, 0) wrote (5, 0) half way and another action then shifted the node
// to (5, 3), the track moves its start to (0, 3) and the last tick writes (10, 3).
void MoveBy::applyProgress(double progress) {
    Node* node = getTarget();
    node->setPosition(track_.apply(node->getPosition(), offset_ * static_cast<float>(progress)));
}

// --- MoveTo ---------------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return createObject<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, Vec2 position) {
    end_ = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return create(static_cast<float>(getDuration()), end_);
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::applyProgress(double progress) {
    // start + (end - start) can round to a neighbour of end_, so at progress 1 end_ is written as
    // it is.
    getTarget()->setPosition(progress == 1.0 ? end_ : lerp(start_, end_, progress));
}

// --- JumpBy ---------------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, Vec2 offset, float height, int jumps) {
    return createObject<JumpBy>(duration, offset, height, jumps);
}

bool JumpBy::init(float duration, Vec2 offset, float height, int jumps) {
    offset_ = offset;
    height_ = height;
    // A negative count becomes 0, which leaves a plain straight move.
    jumps_ = std::max(0, jumps);
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return create(static_cast<float>(getDuration()), offset_, height_, jumps_);
}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    track_.begin(target->getPosition());
}

void JumpBy::applyProgress(double progress) {
    Node* node = getTarget();
    Vec2 along = offset_ * static_cast<float>(progress);
    // The hop has to be part of the value given to the track. Added after apply, it would look
    // like someone else's move on the next tick and shift the start.
    along.y += jumpHeightAt(progress, height_, jumps_);
    node->setPosition(track_.apply(node->getPosition(), along));
}

// --- JumpTo ---------------------------------------------------------------------------------

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    return createObject<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps) {
    end_ = position;
    height_ = height;
    jumps_ = std::max(0, jumps);
    return initWithDuration(duration);
}

JumpTo* JumpTo::clone() const {
    return create(static_cast<float>(getDuration()), end_, height_, jumps_);
}

void JumpTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::applyProgress(double progress) {
    Vec2 at = progress == 1.0 ? end_ : lerp(start_, end_, progress);
    at.y += jumpHeightAt(progress, height_, jumps_);
    getTarget()->setPosition(at);
}

}  // namespace engine
