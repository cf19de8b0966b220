#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/movement/PlatformComponents.h"

namespace zovu::simulation {

class PlatformTimeAccumulatorSystem final : public FilteredSystem<Platform, EntityTransform> {
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Platform& platform, EntityTransform& transform) override;
};

/// Runs each axis' curve forth, then again with the opposite sign, and so on.
class PlatformMovementSystem final : public FilteredSystem<Platform, EntityTransform> {
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Platform& platform, EntityTransform& transform) override;
};

/// Turns a platform about the vertical, always the same way.
class PlatformRotationSystem final : public FilteredSystem<Platform, EntityTransform> {
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Platform& platform, EntityTransform& transform) override;
};

class PlatformMovementResetSystem final : public FilteredSystem<Platform> {
    void UpdateEntity(SimFrame&, EntityHandle, Platform& platform) override { platform.ResetMovementBlockers(); }
};

}  // namespace zovu::simulation
