#include "simulation/schema/combat/WeaponConfigs.h"

#include <fmt/format.h>

#include "platform/lockstep/frame/assets/AssetDatabase.h"
#include "simulation/schema/combat/WeaponComponents.h"

namespace zovu::simulation {

void WeaponBoostConfig::Validate(const AssetDatabase& /*assets*/) const {
    const auto fail = [](std::string_view expected) {
        throw ContentError(fmt::format("WeaponBoostType: expected the type of {}", expected));
    };
    switch (WeaponBoostType) {
        case WeaponBoostType::Run:
            if (!dynamic_cast<const WeaponRunBoostConfig*>(this)) fail("a WeaponRunBoostConfig");
            return;
        case WeaponBoostType::Gravity:
            if (!dynamic_cast<const WeaponGravityBoostConfig*>(this)) fail("a WeaponGravityBoostConfig");
            return;
        case WeaponBoostType::Invisible:
            if (!dynamic_cast<const WeaponInvisibleBoostConfig*>(this)) fail("a WeaponInvisibleBoostConfig");
            return;
        case WeaponBoostType::None: return;
    }
}

void DefaultWeaponInventoryConfig::Validate(const AssetDatabase& /*assets*/) const {
    constexpr size_t kSlots = WeaponInventory::kSlotCount;
    for (const auto& [name, weapons] :
         {std::pair{"DefaultWeapons", &DefaultWeapons}, std::pair{"DefaultAdminsWeapons", &DefaultAdminsWeapons}}) {
        if (weapons->size() > kSlots)
            throw ContentError(fmt::format("{}: expected at most {} weapons, found {}", name, kSlots, weapons->size()));
    }
    if (DefaultWeaponIndex > kSlots)
        throw ContentError(
            fmt::format("DefaultWeaponIndex: expected a slot from 0 to {}, found {}", kSlots, DefaultWeaponIndex));
}

}  // namespace zovu::simulation
