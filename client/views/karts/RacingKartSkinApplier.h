#pragma once

#include "client/session/character/PlayerCharacterGenerator.h"

namespace zovu::client {

/// Keeps the driver, whose model is on this object, in the skin of the kart's player.
class RacingKartSkinApplier final : public EntityView {
private:
    void OnStart() override { PlayerCharacterGenerator::KeepDressed(*this, Object()); }
};

}  // namespace zovu::client
