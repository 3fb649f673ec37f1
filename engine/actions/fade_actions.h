#pragma once
// Opacity and colour (tint) of a node over time. Both read their start when they start.

#include <cstdint>

#include "engine/actions/finite_action.h"
#include "engine/base/color.h"

namespace engine {

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    std::uint8_t end_ = 255;
    std::uint8_t start_ = 255;
};

// To full opacity (255) from wherever the node is.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
};

// To full transparency (0) from wherever the node is.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
};

class TintTo : public IntervalAction {
public:
    static TintTo* create(float duration, Color3B color);
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    bool init(float duration, Color3B color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    Color3B end_;
    Color3B start_;
};

// Adds signed deltas to each channel of the start colour; the result is clamped to 0..255.
class TintBy : public IntervalAction {
public:
    static TintBy* create(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    bool init(float duration, int deltaRed, int deltaGreen, int deltaBlue);
    TintBy* clone() const override;
    void startWithTarget(Node* target) override;
    void applyProgress(double progress) override;

private:
    int deltaRed_ = 0, deltaGreen_ = 0, deltaBlue_ = 0;
    Color3B start_;
};

}  // namespace engine
