/*
 * Turns the keys of a clip into joint poses. Validate checks the values that Sample relies on,
 * such as a first time of 0. Sample reduces the progress to a moment within one cycle, and
 * SampleKeys finds the keys around it and blends them along a line or a curve.
 */
#include "platform/engine/render/animation/AnimationClip.h"

#include <cmath>

#include "platform/engine/render/geometry/Spline.h"

namespace zovu::engine {
namespace {

/// The place among the keys, as an index with a fraction, at a moment from 0 to 1.
float KeyPosition(const std::vector<float>& times, int keyCount, float moment, bool returns) {
    // With evenly spaced keys, a returning track has one more span, from the last key back to the
    // first: for 4 keys, moment 0.5 is position 2.0, otherwise 1.5.
    if (times.empty()) return moment * static_cast<float>(returns ? keyCount : keyCount - 1);
    const auto next = std::ranges::upper_bound(times, moment);
    // A first time of 0 keeps next - 1 in range. For times 0, 0.2 and 0.6, moment 0.4 gives 1 +
    // 0.2 / 0.4 = 1.5.
    const float from = *(next - 1);
    const float to = next == times.end() ? 1 : *next;
    return static_cast<float>(next - times.begin() - 1) + (to > from ? (moment - from) / (to - from) : 0);
}

QVector3D SampleKeys(const std::vector<QVector3D>& keys, const AnimationTrack& track, float moment, bool returns) {
    const int count = static_cast<int>(keys.size());
    if (count == 1) return keys[0];
    const float position = KeyPosition(track.Times, count, moment, returns);
    const int index = static_cast<int>(position);
    const float t = position - static_cast<float>(index);
    const auto key = [&](int i) { return keys[returns ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // Equal neighbours are a pause, which a curve would swing through.
    if (track.Linear || key(index) == key(index + 1)) return key(index) + (key(index + 1) - key(index)) * t;
    return Spline(key(index - 1), key(index), key(index + 1), key(index + 2), t);
}

}  // namespace

void AnimationTrack::Validate(const JsonReader& json) const {
    if (Cycles <= 0) json.Require("Cycles").Fail("a number above 0");
    if (Times.empty()) return;
    if (Times.front() != 0 || Times.back() > 1 || !std::ranges::is_sorted(Times)) {
        json.Require("Times").Fail("rising times from 0 to at most 1");
    }
    for (const auto* keys : {&Position, &Rotation, &Scale}) {
        if (keys->size() > 1 && keys->size() != Times.size()) json.Require("Times").Fail("one time for each key");
    }
}

JointPose AnimationTrack::Sample(float progress, bool loops, bool isLeftSide) const {
    const bool hasEnded = !loops && progress >= 1;
    const float cycles = (hasEnded ? 1 : progress) * Cycles + Phase + (isLeftSide ? LeftPhase : 0);
    // An ended clip must rest on its last key: 1 cycle gives moment 1 here, where the floor would
    // wrap it to 0.
    const float moment = hasEnded ? cycles + 1 - std::ceil(cycles) : cycles - std::floor(cycles);
    // Linear tracks do not blend back to the first key, so a turn from 0 to 360 degrees can repeat
    // without unwinding.
    const bool returns = !Linear && (loops || Cycles != 1);
    const float side = isLeftSide ? -1 : 1;

    JointPose pose;
    // Mirroring across x = 0 flips the x offset and, below, the turns about y and z.
    if (!Position.empty()) pose.Position = SampleKeys(Position, *this, moment, returns) * QVector3D(side, 1, 1);
    if (!Rotation.empty()) {
        const QVector3D angles = SampleKeys(Rotation, *this, moment, returns);
        pose.Rotation = QQuaternion::fromEulerAngles(angles * QVector3D(1, side, side));
    }
    if (!Scale.empty()) pose.Scale = SampleKeys(Scale, *this, moment, returns);
    return pose;
}

void AnimationClip::Validate(const JsonReader& json) const {
    if (Length <= 0) json.Require("Length").Fail("a number above 0");
}

}  // namespace zovu::engine
