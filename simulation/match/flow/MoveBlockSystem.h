/*
 * Declares the handlers of four signals that all work on one component, so the state is in the
 * frame and the class has none of its own.
 */
#pragma once

#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Holds characters in place, and lets them go.
class MoveBlockSystem final : public SignalsOnlySystem,
                              public BlockMovingSignal,
                              public BlockMovingAllowingVerticalSignal,
                              public UnBlockMovingSignal,
                              public UnBlockAllMovingSignal {
public:
    void BlockMoving(SimFrame& frame, EntityHandle entity) override;
    // The flag is stored with the block, so the latest call decides.
    void BlockMovingAllowingVertical(SimFrame& frame, EntityHandle entity, bool allowVerticalDirection) override;
    void UnBlockMoving(SimFrame& frame, EntityHandle entity) override;
    // Lifts each block, whichever signal set it.
    void UnBlockAllMoving(SimFrame& frame) override;
};

}  // namespace zovu::simulation
