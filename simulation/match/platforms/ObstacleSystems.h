#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "simulation/schema/movement/PlatformComponents.h"

namespace zovu::simulation {

/// Spins or swings an obstacle about one axis of the world.
class RotationSystem final : public FilteredSystem<Rotation, EntityTransform> {
public:
    void OnInit(SimFrame& frame) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Rotation& rotation, EntityTransform& transform) override;
};

/// Keeps a follower where it stood in its target's space, without turning it. It goes when its target goes.
class TransformFollowSystem final : public FilteredSystem<TransformFollower, EntityTransform> {
public:
    void OnInit(SimFrame& frame) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, TransformFollower& follower,
                      EntityTransform& transform) override;
};

}  // namespace zovu::simulation
