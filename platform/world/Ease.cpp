/*
 * Maps linear progress to eased progress with one closed formula per curve, and turns curve names
 * into enum values. Evaluate() settles both ends before choosing a formula, so the formulas only
 * handle progress strictly between 0 and 1. The three bounce curves are built from one helper by
 * mirroring and halving.
 */
#include "platform/world/Ease.h"

#include <cmath>

namespace platform {

static constexpr double kPi = 3.14159265358979323846;
static constexpr double kBack = 1.70158;

// Four parabolas of equal steepness, each shifted so that neighbours meet at 1. The second has its
// low point of 0.75 at t = 1.5 / 2.75 and is back at 1 when t = 2 / 2.75.
static double OutBounce(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double Evaluate(Ease e, double t) {
    // Returns exact end values, free of rounding from the formulas, and clamps progress outside
    // the range.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::InBack:
            // Dips below 0 before rising: t = 0.5 gives about -0.088, so callers must accept
            // results outside 0..1.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            double u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            double c = kBack * 1.525;
            return t < 0.5 ? (std::pow(2 * t, 2) * ((c + 1) * 2 * t - c)) / 2
                           : (std::pow(2 * t - 2, 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed and half height. For t = 0.25 the
            // helper gets 0.5 and returns 0.765625, so the result is about 0.117.
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then behaves as Linear.
    return t;
}

bool TryParse(const std::string& name, Ease& out) {
    // The index is cast straight to Ease, so this list must keep the enum's order and the loop
    // bound its length.
    static const char* const names[] = {"Linear",    "InSine",     "OutSine",   "InOutSine",
                                        "InQuad",    "OutQuad",    "InOutQuad", "InCubic",
                                        "OutCubic",  "InOutCubic", "InBack",    "OutBack",
                                        "InOutBack", "InBounce",   "OutBounce", "InOutBounce"};
    for (int i = 0; i < 16; ++i)
        if (name == names[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    // An unknown name leaves out untouched; the match is case-sensitive.
    return false;
}

}  // namespace platform
