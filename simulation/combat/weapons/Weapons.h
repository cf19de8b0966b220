#pragma once

#include "platform/lockstep/frame/EntityTransform.h"
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/combat/WeaponConfigs.h"

namespace zovu::simulation {

/// Null for a handle that names no weapon, such as that of one that has been replaced.
const WeaponSpec* SpecOf(const SimFrame& frame, EntityHandle weapon);

/// The weapon's capability, if the weapon is of this type and the capability of this class.
template <class Capability>
const Capability* CapabilityOf(const SimFrame& frame, EntityHandle weapon, WeaponType type) {
    const WeaponSpec* spec = SpecOf(frame, weapon);
    if (!spec || spec->WeaponType != type) return nullptr;
    return dynamic_cast<const Capability*>(frame.FindAsset(spec->WeaponCapability));
}

/// Where a swing lands, a rope starts or a trap drops, by the capability's offsets.
FixedVector3 PointInFront(const EntityTransform& transform, const auto& capability) {
    return transform.Position + transform.Forward() * capability.ForwardOffset + transform.Up() * capability.UpOffset;
}

/// A cooldown that is running goes on as it is.
void StartCooldown(SimFrame& frame, EntityHandle weapon, const WeaponCapabilityConfig& capability);

/// Lets the character use a weapon again.
void EndUse(SimFrame& frame, EntityHandle character);

/// Takes one off the character's count of a limited weapon, if it keeps counts, and announces the new count.
void ReturnLimitedWeapon(SimFrame& frame, EntityHandle character, Fixed64 weaponId);

/// Takes a tick off a timer, stopping at 0. Returns whether it has run out.
bool CountDown(const SimFrame& frame, Fixed64& timer);

}  // namespace zovu::simulation
