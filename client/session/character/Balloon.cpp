/*
 * Switches the object's first child on while the entity has `IsAirDrop`, and moves it along with
 * the hand.
 */
#include "client/session/character/Balloon.h"

#include "client/session/character/PlayerCharacterView.h"
#include "simulation/schema/match/CharacterComponents.h"

namespace zovu::client {

using namespace engine;

void Balloon::OnLateUpdate() {
    SceneObject& balloon = *Object().Children().at(0);
    balloon.SetActive(Read<simulation::IsAirDrop>() != nullptr);
    // Taking the position alone keeps the hand's rotation from tilting it.
    if (balloon.IsActive())
        balloon.SetPosition(Binding().Object().Require<PlayerCharacterView>().RightHand().Position());
}

}  // namespace zovu::client
