#pragma once
// Easing wrappers: run an interval action with its progress reshaped by a curve (easing_curves.h).
//
//   EaseInOut::create(RotateTo::create(4, 720), 1.8f)   // rate curves take a rate
//   EaseBounceOut::create(MoveTo::create(1, {0, 0}))    // named curves take nothing
//   EaseElasticOut::create(ScaleTo::create(1, 2), 0.3f) // elastic curves take a period
//
// The wrapper owns the clock; the wrapped action only follows the shaped progress.

#include "engine/actions/easing_curves.h"
#include "engine/actions/finite_action.h"

namespace engine {

class Ease : public IntervalAction {
public:
    static Ease* create(IntervalAction* action, EaseCurve curve, float parameter = 0);
    bool init(IntervalAction* action, EaseCurve curve, float parameter);
    Ease* clone() const override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void applyProgress(double progress) override;

    IntervalAction* getInnerAction() const { return inner_.get(); }
    EaseCurve getCurve() const { return curve_; }
    float getParameter() const { return parameter_; }

private:
    RefPtr<IntervalAction> inner_;
    EaseCurve curve_ = EaseCurve::rateIn;
    float parameter_ = 0;
    bool innerRunning_ = false;
};

// A curve with a rate: t^rate and its out and in-out forms.
template <EaseCurve kCurve>
class RateEase : public Ease {
public:
    static RateEase* create(IntervalAction* action, float rate) {
        return createObject<RateEase>(action, rate);
    }
    bool init(IntervalAction* action, float rate) { return Ease::init(action, kCurve, rate); }
    RateEase* clone() const override { return create(getInnerAction()->clone(), getParameter()); }
};

// A named curve without a parameter.
template <EaseCurve kCurve>
class CurveEase : public Ease {
public:
    static CurveEase* create(IntervalAction* action) { return createObject<CurveEase>(action); }
    bool init(IntervalAction* action) { return Ease::init(action, kCurve, 0); }
    CurveEase* clone() const override { return create(getInnerAction()->clone()); }
};

// An elastic curve with its period (0.3 when not given).
template <EaseCurve kCurve>
class ElasticEase : public Ease {
public:
    static ElasticEase* create(IntervalAction* action, float period = 0.3f) {
        return createObject<ElasticEase>(action, period);
    }
    bool init(IntervalAction* action, float period) { return Ease::init(action, kCurve, period); }
    ElasticEase* clone() const override {
        return create(getInnerAction()->clone(), getParameter());
    }
};

using EaseIn = RateEase<EaseCurve::rateIn>;
using EaseOut = RateEase<EaseCurve::rateOut>;
using EaseInOut = RateEase<EaseCurve::rateInOut>;
using EaseSineIn = CurveEase<EaseCurve::sineIn>;
using EaseSineOut = CurveEase<EaseCurve::sineOut>;
using EaseSineInOut = CurveEase<EaseCurve::sineInOut>;
using EaseExponentialIn = CurveEase<EaseCurve::exponentialIn>;
using EaseExponentialOut = CurveEase<EaseCurve::exponentialOut>;
using EaseExponentialInOut = CurveEase<EaseCurve::exponentialInOut>;
using EaseBackIn = CurveEase<EaseCurve::backIn>;
using EaseBackOut = CurveEase<EaseCurve::backOut>;
using EaseBackInOut = CurveEase<EaseCurve::backInOut>;
using EaseBounceIn = CurveEase<EaseCurve::bounceIn>;
using EaseBounceOut = CurveEase<EaseCurve::bounceOut>;
using EaseBounceInOut = CurveEase<EaseCurve::bounceInOut>;
using EaseElasticIn = ElasticEase<EaseCurve::elasticIn>;
using EaseElasticOut = ElasticEase<EaseCurve::elasticOut>;
using EaseElasticInOut = ElasticEase<EaseCurve::elasticInOut>;

}  // namespace engine
