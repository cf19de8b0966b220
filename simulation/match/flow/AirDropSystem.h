#pragma once

#include "simulation/schema/match/MatchSignals.h"

namespace zovu::simulation {

/// Lends a character the air drop's mover settings until it lands.
class AirDropSystem final : public SignalsOnlySystem, public AirDropStartSignal, public AirDropStopSignal {
public:
    void AirDropStart(SimFrame& frame, EntityHandle entity) override;
    void AirDropStop(SimFrame& frame, EntityHandle entity) override;
};

}  // namespace zovu::simulation
