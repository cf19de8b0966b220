#pragma once

#include "platform/lockstep/frame/systems/FilteredSystem.h"
#include "platform/lockstep/physics/PhysicsSignals.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchSignals.h"
#include "simulation/schema/modes/KingOfTheHill.h"
#include "simulation/schema/modes/ModeSignals.h"

namespace zovu::simulation {

/// A system that works in King of the Hill alone, and only until the match ends.
template <class Component>
class KingOfTheHillSystem : public FilteredSystem<Component>, public OnGameEndedSignal {
public:
    void OnInit(SimFrame& frame) override {
        if (InitDataOf(frame).GameMode != GameMode::KingOfTheHill) frame.DisableSystem(*this);
    }
    void OnGameEnded(SimFrame& frame, GameController& /*gameController*/) override { frame.DisableSystem(*this); }
};

/// Creates the rings at the start, and moves each to a random free position whenever its time is up. A ring that finds
/// none goes out, and tries again on every tick.
class KingRingSystem final : public KingOfTheHillSystem<KingRing>, public OnGameStartedSignal {
public:
    void OnGameStarted(SimFrame& frame, GameController& gameController) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, KingRing& ring) override;
};

/// Keeps rings away from a position for a while after one has left it.
class KingRingPositionBlockerSystem final : public KingOfTheHillSystem<KingRingPositionBlocker>,
                                            public BlockKingRingPositionSignal {
public:
    void BlockKingRingPosition(SimFrame& frame, EntityHandle entity) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle position, KingRingPositionBlocker& blocker) override;
};

/// Gives points for unbroken time inside a ring. A character is in one ring or in none, so rings must not overlap.
class KingRingScorePointsSystem final : public KingOfTheHillSystem<KingRingReceiver>,
                                        public TriggerEnterSignal,
                                        public TriggerExitSignal {
public:
    void TriggerEnter(SimFrame& frame, const TriggerContact& contact) override;
    void TriggerExit(SimFrame& frame, const TriggerContact& contact) override;

private:
    void UpdateEntity(SimFrame& frame, EntityHandle entity, KingRingReceiver& receiver) override;
};

}  // namespace zovu::simulation
