/*
 * Checks that weapon configs fit together and throws `ContentError` when they do not. `WeaponSpec`
 * looks its capability up in the asset database, while the boost and inventory checks need only
 * the object's own values. A throw ends the check, so one call reports one mismatch.
 */
#include "simulation/schema/combat/WeaponConfigs.h"

#include <fmt/format.h>

#include "platform/lockstep/frame/assets/AssetDatabase.h"
#include "simulation/schema/combat/WeaponComponents.h"

namespace zovu::simulation {

namespace {

// `dynamic_cast` accepts subclasses too, so a bee capability satisfies a request for
// `WeaponClosestToPlayerCapabilityConfig`. Casting null gives null, so a null from `Find` fails
// with the same message as a capability of the wrong class.
template <class Capability>
const Capability& RequireCapability(const AssetDatabase& assets, const WeaponSpec& spec) {
    const auto* capability = dynamic_cast<const Capability*>(assets.Find(spec.WeaponCapability));
    if (!capability) {
        throw ContentError(fmt::format("WeaponCapability: expected a {} for this WeaponType", kTypeName<Capability>));
    }
    return *capability;
}

// Takes a bool because the callers hold `ConfigRef`s to different asset types. It tells whether a
// reference is set, not whether the asset exists.
void RequireRef(bool isSet, std::string_view field) {
    if (!isSet) throw ContentError(fmt::format("WeaponCapability: {}: expected the name of an asset", field));
}

}  // namespace

void WeaponSpec::Validate(const AssetDatabase& assets) const {
    // Before `::` only types and namespaces are looked up, so `WeaponType::` means the enum
    // although the member of that name hides it. There is no default label, so a new type without
    // a case would pass unchecked.
    switch (WeaponType) {
        case WeaponType::MeleeAttack: RequireCapability<WeaponMeleeAttackCapabilityConfig>(assets, *this); return;
        case WeaponType::RangeAttack:
            // Null from this outer cast is no error: it means a range attack that is not a rope
            // and so needs no rope prototype.
            if (const auto* rope = dynamic_cast<const WeaponPullRopeCapabilityConfig*>(
                    &RequireCapability<WeaponRangeAttackCapabilityConfig>(assets, *this))) {
                RequireRef(static_cast<bool>(rope->RopeEntityPrototype), "RopeEntityPrototype");
            }
            return;
        case WeaponType::ActiveBoost:
        case WeaponType::PassiveBoost:
            RequireRef(
                static_cast<bool>(RequireCapability<WeaponBoostCapabilityConfig>(assets, *this).WeaponBoostConfig),
                "WeaponBoostConfig");
            return;
        case WeaponType::ClosestToPlayer:
            RequireCapability<WeaponClosestToPlayerCapabilityConfig>(assets, *this);
            return;
        case WeaponType::Deployable:
            if (const auto* trap = dynamic_cast<const WeaponMantrapCapabilityConfig*>(
                    &RequireCapability<WeaponDeployableCapabilityConfig>(assets, *this))) {
                RequireRef(static_cast<bool>(trap->ArmedMantrap), "ArmedMantrap");
            }
            return;
        case WeaponType::AreaOfEffect: RequireCapability<WeaponAreaOfEffectCapabilityConfig>(assets, *this); return;
        case WeaponType::None:
        case WeaponType::SpringBoost: return;
    }
}

void WeaponBoostConfig::Validate(const AssetDatabase& /*assets*/) const {
    const auto fail = [](std::string_view expected) {
        throw ContentError(fmt::format("WeaponBoostType: expected the type of {}", expected));
    };
    switch (WeaponBoostType) {
        // The subclasses do not override this method, so the cast tests the real class of the
        // object. For example, type `Run` on a `WeaponGravityBoostConfig` throws.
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
    // The limit holds for each list alone: six weapons in both pass, seven in either throw.
    // Pointers spare a copy of the lists.
    for (const auto& [name, weapons] :
         {std::pair{"DefaultWeapons", &DefaultWeapons}, std::pair{"DefaultAdminsWeapons", &DefaultAdminsWeapons}}) {
        if (weapons->size() > kSlots)
            throw ContentError(fmt::format("{}: expected at most {} weapons, found {}", name, kSlots, weapons->size()));
    }
    // 0 is allowed because it means that no slot is equipped, so 7 is the first value refused.
    if (DefaultWeaponIndex > kSlots)
        throw ContentError(
            fmt::format("DefaultWeaponIndex: expected a slot from 0 to {}, found {}", kSlots, DefaultWeaponIndex));
}

}  // namespace zovu::simulation
