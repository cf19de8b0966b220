#pragma once

#include "platform/lockstep/bots/BotNode.h"
#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/karts/KartComponents.h"
#include "simulation/schema/movement/InputHolder.h"
#include "simulation/schema/movement/MovementComponents.h"

namespace zovu::simulation {

/// What every node of the game receives. It is built for one call, and never kept.
struct AIContext : BotContext {
    /// Throws `SimError` unless the bot has a transform, a blackboard and an input holder.
    AIContext(SimFrame& frame, EntityHandle bot)
        : BotContext{frame, bot},
          CharacterController3D(frame.Find<CharacterMover>(bot)),
          PlatformController(frame.Find<PlayerPlatformController>(bot)),
          Transform3D(frame.Get<EntityTransform>(bot)),
          BlackboardComponent(frame.Get<BotBlackboard>(bot)),
          InputHolder(frame.Get<simulation::InputHolder>(bot)) {}

    CharacterMover* const CharacterController3D;         ///< null on a kart
    PlayerPlatformController* const PlatformController;  ///< may be null on a kart
    EntityTransform& Transform3D;
    BotBlackboard& BlackboardComponent;
    simulation::InputHolder& InputHolder;

    template <class T>
    T& Get() const {
        return Frame.Get<T>(Bot);
    }
    template <class T>
    bool Has() const {
        return Frame.Has<T>(Bot);
    }

    Fixed64& Number(const BotBlackboardKey& key) const { return BlackboardComponent.Number(Frame, key); }
    const FixedVector3& Position() const { return Transform3D.Position; }
    const FixedVector3& PositionOf(EntityHandle entity) const { return Frame.Get<EntityTransform>(entity).Position; }
    bool IsGrounded() const {
        if (const auto* kart = Frame.Find<VehicleState>(Bot)) return kart->IsGrounded;
        return CharacterController3D && CharacterController3D->Grounded;
    }
    bool HasAirJump() const { return PlatformController && !PlatformController->HasDoubleJumped; }
};

// The toolkit's node kinds, for nodes that take the game's context.

struct AIAction : BotAction {
    virtual void Update(const AIContext& bot) const = 0;
    void Run(const BotContext& context) const final { Update(static_cast<const AIContext&>(context)); }
};

struct AIDecision : BotDecision {
    virtual bool Decide(const AIContext& bot) const = 0;
    bool Evaluate(const BotContext& context) const final { return Decide(static_cast<const AIContext&>(context)); }
};

template <class T>
struct AIFunction : BotFunction<T> {
    virtual T Execute(const AIContext& bot) const = 0;
    T Evaluate(const BotContext& context) const final { return Execute(static_cast<const AIContext&>(context)); }
};

}  // namespace zovu::simulation
