/*
 * Swaps a character's mover config for the air drop's and later puts the old one back. IsAirDrop
 * carries the old config from start to stop and also marks a drop under way, so a repeated start
 * does nothing.
 */
#include "simulation/match/flow/AirDropSystem.h"

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/mover/CharacterMover.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/match/MatchEvents.h"

namespace zovu::simulation {

void AirDropSystem::AirDropStart(SimFrame& frame, EntityHandle entity) {
    auto* mover = frame.Find<CharacterMover>(entity);
    if (!mover || frame.Has<IsAirDrop>(entity)) return;

    // Config is read before Init is given the air drop's settings, since the stop hands this value
    // back.
    frame.Add(entity, IsAirDrop{mover->Config});
    mover->Init(frame, InitDataOf(frame).AirDropCharacterConfig);
    frame.Raise(EventAirDropToggle{entity, true});
}

void AirDropSystem::AirDropStop(SimFrame& frame, EntityHandle entity) {
    // The saved config is used before the component that holds it is removed.
    frame.Get<CharacterMover>(entity).Init(frame, frame.Get<IsAirDrop>(entity).CharacterConfig);
    frame.Remove<IsAirDrop>(entity);
    frame.Raise(EventAirDropToggle{entity, false});
}

}  // namespace zovu::simulation
