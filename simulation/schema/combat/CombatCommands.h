/*
 * Defines the combat commands as plain data derived from `SimCommand`: one names a player slot,
 * one an inventory slot counted from 1, and one the aim and camera positions.
 */
#pragma once

#include "platform/lockstep/frame/TickInput.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

/// Honoured for administrators only.
struct CommandAddAdminWeapons : SimCommand {
    PlayerSlot PlayerRef;
};
ZOVU_FIELDS(CommandAddAdminWeapons, PlayerRef)

struct CommandChangeEquippedWeapon : SimCommand {
    uint8_t NewWeaponIndex = 0;
};
ZOVU_FIELDS(CommandChangeEquippedWeapon, NewWeaponIndex)

struct CommandUseAimWeapon : SimCommand {
    FixedVector3 AimPosition;
    FixedVector3 CameraPosition;
};
ZOVU_FIELDS(CommandUseAimWeapon, AimPosition, CameraPosition)

}  // namespace zovu::simulation
