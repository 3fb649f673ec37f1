/*
 * Turns linear progress into shaped progress with functions that keep no state. easeValue answers
 * both ends itself and passes what lies between them to shaped, which picks the formula by curve.
 * The bounce in and in-out forms are built from bounceOut by mirroring and halving, so a change to
 * bounceOut changes all three.
 */
#include "engine/actions/easing_curves.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

// Two mirrored halves that meet at 0.5: with rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t =
// 0.75 gives 1 - 0.125 = 0.875.
double rateInOut(double t, double rate) {
    t *= 2;
    if (t < 1) return 0.5 * std::pow(t, rate);
    return 1.0 - 0.5 * std::pow(2.0 - t, rate);
}

double exponentialIn(double t) {
    // The bare power is 2^-10, about 0.001, at t = 0, hence the separate case.
    return t <= 0 ? 0 : std::pow(2.0, 10.0 * (t - 1.0));
}

double exponentialOut(double t) {
    return t >= 1 ? 1 : 1.0 - std::pow(2.0, -10.0 * t);
}

double exponentialInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (t < 0.5) return 0.5 * std::pow(2.0, 10.0 * (2.0 * t - 1.0));
    return 0.5 * (2.0 - std::pow(2.0, -10.0 * (2.0 * t - 1.0)));
}

double backIn(double t) {
    // Negative until t reaches 1.70158 / 2.70158, about 0.63, so the motion first backs away from
    // its goal; at t = 0.5 the value is about -0.088.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

double backOut(double t) {
    // With u = t - 1 this equals 1 - backIn(1 - t), so it passes 1 and comes back: about 1.088 at
    // t = 0.5.
    double u = t - 1;
    return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
}

double backInOut(double t) {
    constexpr double s = kBackInOutOvershoot;
    t *= 2;
    if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
    t -= 2;
    return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

double elasticIn(double t, double period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // A quarter period of shift puts the sine at -1 when t reaches 1, so the curve arrives at 1
    // without a jump. The period is a divisor and has to be non-zero.
    double shift = period / 4;
    double u = t - 1;
    return -std::pow(2.0, 10.0 * u) * std::sin((u - shift) * 2 * kPi / period);
}

double elasticOut(double t, double period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    double shift = period / 4;
    return std::pow(2.0, -10.0 * t) * std::sin((t - shift) * 2 * kPi / period) + 1;
}

double elasticInOut(double t, double period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    double shift = period / 4;
    double u = 2 * t - 1;
    double wave = std::sin((u - shift) * 2 * kPi / period);
    // At u = 0 the wave is -1, so both branches give 0.5 and the halves join.
    if (u < 0) return -0.5 * std::pow(2.0, 10.0 * u) * wave;
    return 0.5 * std::pow(2.0, -10.0 * u) * wave + 1;
}

double bounceOut(double t) {
    constexpr double k = 7.5625;
    constexpr double width = 2.75;
    // Four parabolas, the later three centred on their own low points. As k is 2.75 squared, each
    // piece ends at 1 where the next begins: at t = 2 / 2.75 the second gives 7.5625 * (0.5 /
    // 2.75)^2 + 0.75 = 1.
    if (t < 1 / width) return k * t * t;
    if (t < 2 / width) {
        t -= 1.5 / width;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / width) {
        t -= 2.25 / width;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / width;
    return k * t * t + 0.984375;
}

double bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}

double bounceInOut(double t) {
    if (t < 0.5) return 0.5 * bounceIn(2 * t);
    return 0.5 * bounceOut(2 * t - 1) + 0.5;
}

double shaped(EaseCurve curve, double t, double parameter) {
    switch (curve) {
        case EaseCurve::rateIn:
            return std::pow(t, parameter);
        case EaseCurve::rateOut:
            // The inverse function of rateIn, not its mirror image: with rate 2, t = 0.25 gives
            // 0.5, while mirroring would give 0.4375. The rate must not be 0.
            return std::pow(t, 1.0 / parameter);
        case EaseCurve::rateInOut:
            return rateInOut(t, parameter);
        case EaseCurve::sineIn:
            return 1.0 - std::cos(t * kPi / 2);
        case EaseCurve::sineOut:
            return std::sin(t * kPi / 2);
        case EaseCurve::sineInOut:
            return -0.5 * (std::cos(kPi * t) - 1.0);
        case EaseCurve::exponentialIn:
            return exponentialIn(t);
        case EaseCurve::exponentialOut:
            return exponentialOut(t);
        case EaseCurve::exponentialInOut:
            return exponentialInOut(t);
        case EaseCurve::backIn:
            return backIn(t);
        case EaseCurve::backOut:
            return backOut(t);
        case EaseCurve::backInOut:
            return backInOut(t);
        case EaseCurve::elasticIn:
            return elasticIn(t, parameter);
        case EaseCurve::elasticOut:
            return elasticOut(t, parameter);
        case EaseCurve::elasticInOut:
            return elasticInOut(t, parameter);
        case EaseCurve::bounceIn:
            return bounceIn(t);
        case EaseCurve::bounceOut:
            return bounceOut(t);
        case EaseCurve::bounceInOut:
            return bounceInOut(t);
    }
    // Reached only by a value that is none of the enumerators; progress then stays linear.
    return t;
}

}  // namespace

double easeValue(EaseCurve curve, double t, double parameter) {
    // Both ends are exact for every curve, so an eased "to" action lands on its value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return shaped(curve, t, parameter);
}

}  // namespace engine
