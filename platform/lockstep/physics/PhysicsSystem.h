#pragma once

#include "platform/lockstep/frame/systems/Signal.h"

namespace zovu::lockstep {

struct CharacterMover;
struct ShapeCollider;

/// The physics step: moves the dynamic bodies, and raises the collision and trigger signals.
class PhysicsSystem final : public SimSystem,
                            public ComponentAddedSignal<ShapeCollider>,
                            public ComponentAddedSignal<CharacterMover> {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;

    void ComponentAdded(SimFrame& frame, EntityHandle entity, ShapeCollider& collider) override;
    void ComponentAdded(SimFrame& frame, EntityHandle entity, CharacterMover& mover) override;
};

}  // namespace zovu::lockstep
