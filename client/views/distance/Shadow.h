#pragma once

#include "platform/engine/render/components/DecalProjector.h"

namespace zovu::client {

/// A blob under whatever its object is attached to: the decal on that object shrinks and fades with the height above
/// the ground, and is not drawn far from the camera.
class Shadow : public engine::Component {
public:
    struct Settings {
        float MaxDistanceToBeVisible = 45;
        /// Metres from the object down to the feet.
        float RestingHeight = 0;
        /// The height at which it is smallest and faintest.
        float MaxGroundDistance = 10;
        float MinOpacity = 0.1f;
        float MaxOpacity = 1;
        float MinScale = 0.3f;
        float MaxScale = 1;
        /// Seconds between two looks at the ground; longer beyond `LodDistance` from the camera.
        float UpdateInterval = 0.1f;
        float LodDistance = 20;
        float LodUpdateMultiplier = 2;
        ZOVU_RECORD(Settings, MaxDistanceToBeVisible, RestingHeight, MaxGroundDistance, MinOpacity, MaxOpacity,
                    MinScale, MaxScale, UpdateInterval, LodDistance, LodUpdateMultiplier)
    };

    explicit Shadow(const Settings& settings) : settings_(settings) {}

    /// Off, it keeps its size: for what stands still.
    void SetUpdateEnabled(bool enabled) { isUpdateEnabled_ = enabled; }
    void SetShadowVisible(bool visible) { isVisible_ = visible; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void FitToGround();

    Settings settings_;
    engine::DecalProjector* decal_ = nullptr;
    engine::DecalProjector::Settings original_;
    double nextUpdateTime_ = 0;
    bool isUpdateEnabled_ = true;
    bool isVisible_ = true;
};

}  // namespace zovu::client
