#pragma once

#include "platform/lockstep/frame/SimFrame.h"
#include "platform/lockstep/physics/ShapeCollider.h"
#include "simulation/schema/steal/StealBaseComponents.h"

namespace zovu::simulation {

struct BasePerObjectSettings;

/// Who owns a base, and how many of its floors stand.
namespace StealBaseHelper {

inline constexpr int kSlotsPerFloor = 10;

/// The base's entry in the map's `StealBaseConfig`, or null.
const BasePerObjectSettings* FindBaseSettings(const SimFrame& frame, const StealBaseComponent& base);

/// Gives a free base to the character. The slot system then restores the player's saved items.
void SetBaseOwner(SimFrame& frame, EntityHandle base, EntityHandle character);
/// Frees the base of a leaving character, if it has one.
void ClearBaseOwner(SimFrame& frame, EntityHandle character);

/// Puts up as many floors, with their lock buttons, as the character's slots need at this rebirth count.
void ManageBaseFloors(SimFrame& frame, EntityHandle base, EntityHandle character, uint8_t rebirthCount);

/// Switches a laser or a lock button: its collider, and the component that the client reads.
template <class Part>
void SetPartEnabled(SimFrame& frame, EntityHandle entity, bool enabled) {
    if (auto* collider = frame.Find<ShapeCollider>(entity)) collider->Enabled = enabled;
    if (auto* part = frame.Find<Part>(entity)) part->IsEnabled = enabled;
}

}  // namespace StealBaseHelper

}  // namespace zovu::simulation
