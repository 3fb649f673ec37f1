#pragma once
// Easing curves: functions from linear progress (0..1) to shaped progress, 0 at 0 and 1 at 1.
// Back and elastic curves overshoot in between. Plain functions, so they can be checked alone.

namespace engine {

enum class EaseCurve {
    rateIn,  // t^rate
    rateOut,
    rateInOut,
    sineIn,
    sineOut,
    sineInOut,
    exponentialIn,
    exponentialOut,
    exponentialInOut,
    backIn,
    backOut,
    backInOut,
    elasticIn,  // the parameter is the period
    elasticOut,
    elasticInOut,
    bounceIn,
    bounceOut,
    bounceInOut,
};

// The shaped progress at `t`; `parameter` is the rate of the rate curves and the period of the
// elastic ones (ignored by the others).
double easeValue(EaseCurve curve, double t, double parameter);

}  // namespace engine
