/*
 * Samples a cubic Hermite curve between the two keys around a time, and builds curves whose
 * tangents make every stretch a straight line.
 */
#include "platform/lockstep/math/FixedCurve.h"

#include <algorithm>
#include <utility>

namespace zovu::lockstep {

FixedCurve FixedCurve::Linear(std::vector<FixedCurveKey> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        FixedCurveKey& from = keys[i - 1];
        FixedCurveKey& to = keys[i];
        from.OutTangent = to.InTangent = (to.Value - from.Value) / (to.Time - from.Time);
    }
    return {std::move(keys)};
}

Fixed64 FixedCurve::Evaluate(Fixed64 time) const {
    if (Keys.empty()) return 0;
    // Strictly later, so the key before it lies at or before the time and the span stays above
    // zero, even where keys share a time.
    const auto next = std::ranges::find_if(Keys, [time](const FixedCurveKey& key) { return key.Time > time; });
    if (next == Keys.begin()) return Keys.front().Value;
    if (next == Keys.end()) return Keys.back().Value;

    const FixedCurveKey& from = *(next - 1);
    const Fixed64 span = next->Time - from.Time;
    const Fixed64 t = (time - from.Time) / span;
    const Fixed64 rise = next->Value - from.Value;
    const Fixed64 leaving = from.OutTangent * span;
    const Fixed64 arriving = next->InTangent * span;
    // With flat tangents and values 0 and 10, t = 0.5 gives 0.5 * (0.5 * (30 - 10)) = 5.
    return from.Value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace zovu::lockstep
