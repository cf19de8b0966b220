#pragma once

#include "client/session/character/CharacterView.h"
#include "simulation/schema/modes/TeamComponents.h"

namespace zovu::client {

/// A player's character. When the local player's starts, it takes the camera and registers with the hub.
class PlayerView : public CharacterView {
    Q_OBJECT

public:
    lockstep::PlayerSlot PlayerRef() const;
    bool IsLocalPlayer() const { return ZovuSim::IsLocalPlayer(PlayerRef()); }
    simulation::Team Team() const;

signals:
    void OnJump();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnCharacterRespawn() override;
};

}  // namespace zovu::client
