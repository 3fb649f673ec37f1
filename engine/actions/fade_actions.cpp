/*
 * Moves a node's opacity or colour from a start read off the target in startWithTarget to an end
 * fixed by init, or to the start plus signed deltas. Each applyProgress computes its channels from
 * those two ends, not from the node's current value, so rounding does not build up over frames.
 * startWithTarget therefore has to come before applyProgress. Clones carry only the settings and
 * read a start of their own.
 */
#include "engine/actions/fade_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

namespace {

// A channel value between two ends, rounded and clamped (eases may overshoot).
std::uint8_t channel(double from, double to, double t) {
    // The clamp must precede the cast, as converting an out-of-range double to an 8-bit integer is
    // undefined. A fade from 0 to 255 at an overshooting progress of 1.1 gives about 281, held at
    // 255.
    double value = std::round(from + (to - from) * t);
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

float durationOf(const Action& action) {
    // Loses nothing for the actions here: their init took the duration as a float and only widened
    // it.
    return static_cast<float>(action.getDuration());
}

}  // namespace

// --- FadeTo ---------------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createObject<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return create(durationOf(*this), end_);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // The full duration is spent whatever the distance: from 100 to 255, progress 0.5 gives 177.5,
    // rounded to 178.
    start_ = target->getOpacity();
}

void FadeTo::applyProgress(double progress) {
    getTarget()->setOpacity(channel(start_, end_, progress));
}

FadeIn* FadeIn::create(float duration) {
    return createObject<FadeIn>(duration);
}

// Overridden so that a copy is again a FadeIn; the end needs no copying, as init fixes it at 255.
FadeIn* FadeIn::clone() const {
    return create(durationOf(*this));
}

FadeOut* FadeOut::create(float duration) {
    return createObject<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const {
    return create(durationOf(*this));
}

// --- TintTo ---------------------------------------------------------------------------------

TintTo* TintTo::create(float duration, Color3B color) {
    return createObject<TintTo>(duration, color);
}

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return createObject<TintTo>(duration, Color3B{red, green, blue});
}

bool TintTo::init(float duration, Color3B color) {
    end_ = color;
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const {
    return create(durationOf(*this), end_);
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::applyProgress(double progress) {
    getTarget()->setColor({channel(start_.r, end_.r, progress), channel(start_.g, end_.g, progress),
                           channel(start_.b, end_.b, progress)});
}

// --- TintBy ---------------------------------------------------------------------------------

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return createObject<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    deltaRed_ = deltaRed;
    deltaGreen_ = deltaGreen;
    deltaBlue_ = deltaBlue;
    return initWithDuration(duration);
}

TintBy* TintBy::clone() const {
    return create(durationOf(*this), deltaRed_, deltaGreen_, deltaBlue_);
}

void TintBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Later ticks add to this stored colour, so the delta is applied once in total and not once
    // per frame.
    start_ = target->getColor();
}

void TintBy::applyProgress(double progress) {
    auto shifted = [progress](std::uint8_t from, int delta) {
        // The end is passed on unclamped, so the pace follows the delta: from 200 with a delta of
        // 100, progress 0.5 gives 250, and the channel stays at 255 from 0.55 on. Clamping the end
        // first would give 228 at the halfway point.
        return channel(from, static_cast<double>(from) + delta, progress);
    };
    getTarget()->setColor({shifted(start_.r, deltaRed_), shifted(start_.g, deltaGreen_),
                           shifted(start_.b, deltaBlue_)});
}

}  // namespace engine
