#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/systems/Signal.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct CommandSpawnPlayerCharacterAtPoint;

struct StartPose {
    EntityTransform Transform;
    bool IsAirDrop = false;
};

/// Creates a player's one character when the client asks for it. Each mode has a subclass that says where it starts.
class PlayerSpawnSystem : public SimSystem, public PlayerDataSetSignal {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
    void PlayerDataSet(SimFrame& frame, PlayerSlot player) override;

protected:
    /// Asked before the globals know the mode, so it must read the map.
    virtual bool IsActiveGameMode(const SimFrame& frame) const = 0;
    virtual StartPose GetStartSpawnPoint(SimFrame& frame, EntityHandle character, PlayerSlot player) = 0;
    /// Announces the character, which is complete but not yet placed.
    virtual void OnPlayerCharacterCreate(SimFrame& frame, EntityHandle character);

private:
    void SpawnAtStart(SimFrame& frame, PlayerSlot player);
    void SpawnAtPoint(SimFrame& frame, const CommandSpawnPlayerCharacterAtPoint& command);
    EntityHandle CreatePlayerCharacter(SimFrame& frame, PlayerSlot player);
};

}  // namespace zovu::simulation
