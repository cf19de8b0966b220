#pragma once

#include "platform/engine/render/gl/RenderQuality.h"

namespace zovu::engine {

/// Starts with the finest picture, and settles for the fast one when the device keeps missing its frames. On a
/// rasteriser in software it starts with the fast one: there the finest would cost seconds of frames, and their
/// memory stays with the process, before the governor gave up on it.
class QualityGovernor {
public:
    explicit QualityGovernor(bool isSoftware = false) : slowFrames_(isSoftware ? kPatience : 0) {}

    RenderQuality Quality() const { return slowFrames_ < kPatience ? RenderQuality() : RenderQuality::Fast(); }

    /// Takes the time since the frame before. A few slow frames, as while loading, are forgiven.
    void CountFrame(double seconds) {
        if (slowFrames_ < kPatience) slowFrames_ = std::max(slowFrames_ + (seconds > kSlowFrame ? 1 : -1), 0);
    }

private:
    static constexpr double kSlowFrame = 1.0 / 40;
    static constexpr int kPatience = 20;

    int slowFrames_ = 0;
};

}  // namespace zovu::engine
