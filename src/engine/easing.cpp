/*
 * Turns a progress from 0 to 1 into an eased one. Eased holds the formulas; Out and InOut mirror
 * or halve an In curve by calling back into Eased, so changing an In formula also changes the
 * curves derived from it.
 */
#include "engine/easing.hpp"

#include <cmath>
#include <numbers>

namespace dizava {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Bounce(float t) {
    // The parabolas share one steepness and meet at height 1. At t = 1 / 2.75 the first gives 1 *
    // 1 = 1 and the second (-0.5) * (-0.5) + 0.75 = 1.
    const auto arc = [t](float middle, float lowest) {
        const float offset = 2.75f * t - middle;
        return offset * offset + lowest;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float Out(Ease in, float t) {
    return 1 - Eased(in, 1 - t);
}

// With InQuad, t = 0.75 gives 0.5 + Out(0.5) / 2 = 0.5 + 0.75 / 2 = 0.875.
float InOut(Ease in, float t) {
    return t < 0.5f ? Eased(in, 2 * t) / 2 : 0.5f + Out(in, 2 * t - 1) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The formulas alone would miss the ends: InExpo gives 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        // Dips below 0 on the way: about -0.09 at t = 0.5.
        case Ease::InBack: return t * t * (2.70158f * t - 1.70158f);
        case Ease::OutSine: return Out(Ease::InSine, t);
        case Ease::OutQuad: return Out(Ease::InQuad, t);
        case Ease::OutCubic: return Out(Ease::InCubic, t);
        case Ease::OutQuart: return Out(Ease::InQuart, t);
        case Ease::OutQuint: return Out(Ease::InQuint, t);
        case Ease::OutExpo: return Out(Ease::InExpo, t);
        case Ease::OutCirc: return Out(Ease::InCirc, t);
        case Ease::OutBack: return Out(Ease::InBack, t);
        case Ease::InOutSine: return InOut(Ease::InSine, t);
        case Ease::InOutQuad: return InOut(Ease::InQuad, t);
        case Ease::InOutCubic: return InOut(Ease::InCubic, t);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * pi / 3);
    }
    return t;
}

}  // namespace dizava
