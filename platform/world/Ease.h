// Easing curves: pure functions from tween progress 0..1 to eased progress (0 -> 0, 1 -> 1).
#pragma once

#include <string>

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

double Evaluate(Ease ease, double t);
bool TryParse(const std::string& name, Ease& out);

}  // namespace platform
