#pragma once
// The action families with a known length, on top of engine::Action.
//
// FiniteTimeAction: anything that ends after getDuration() seconds (interval actions, instant
// actions, sequences, spawns, counted repeats). IntervalAction: a tween, driven by its progress
// from 0 to 1; it owns the clock and hands back the time it did not use. InstantAction: does its
// one thing on its first tick and uses no time. Delay: an interval that changes nothing.

#include "engine/scene/action.h"

namespace engine {

// Time closer than this to an action's end counts as the end, so that float frame steps that add
// up to a hair less than a duration do not cost a whole extra frame.
inline constexpr double kActionTimeEpsilon = 1e-6;

class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    double getDuration() const override { return duration_; }

protected:
    double duration_ = 0;
};

class IntervalAction : public FiniteTimeAction {
public:
    IntervalAction* clone() const override = 0;

    void startWithTarget(Node* target) override;
    // Final, as the runner advances an unfinished interval action without its step (see
    // Action::getSteppingLeaf): a kind does its part in applyProgress.
    bool step(double& dt) final;
    bool isDone() const override { return done_; }
    double getElapsed() const { return elapsed_; }
    Action* getSteppingLeaf() override { return done_ ? nullptr : this; }
    bool advanceUnfinished(double dt) final;

    // Puts the target in the state of `progress` (0 at the start, 1 at the end). Easing wrappers
    // call it with a reshaped progress, which may leave [0, 1] for curves that overshoot.
    virtual void applyProgress(double progress) = 0;

protected:
    bool initWithDuration(float duration);

private:
    // The step that does not finish: advances by `dt` (0 or more) unless that reaches the end.
    bool advance(double dt);

    double elapsed_ = 0;
    bool done_ = false;
};

class InstantAction : public FiniteTimeAction {
public:
    InstantAction* clone() const override = 0;

    void startWithTarget(Node* target) override;
    bool step(double& dt) override;
    bool isDone() const override { return done_; }

protected:
    // The action's one effect; the action counts as done before it runs, so it may stop itself.
    virtual void execute() = 0;

private:
    bool done_ = false;
};

class Delay : public IntervalAction {
public:
    static Delay* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    Delay* clone() const override;
    void applyProgress(double) override {}
};

}  // namespace engine
