#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client {

/// On a narrow screen, slides the camera on its object sideways until a target is at the screen's left edge.
class AlignPerspectiveCameraLeft : public engine::Component {
public:
    struct Settings {
        /// The name of an object of the same scene.
        QString Target;
        /// Just below 16:9.
        float AspectRatioThreshold = 1.777f;
        ZOVU_RECORD(Settings, Target, AspectRatioThreshold)
    };

    explicit AlignPerspectiveCameraLeft(Settings settings) : settings_(std::move(settings)) {}

private:
    void OnUpdate() override;
    void Align();

    Settings settings_;
    float previousAspectRatio_ = 0;
    /// How far the camera has been moved to its right.
    float shift_ = 0;
};

}  // namespace zovu::client
