#pragma once

#include <QString>
#include <vector>

#include "client/shell/assets/SingletonDataAsset.h"
#include "platform/engine/storage/Record.h"
#include "platform/engine/text/Term.h"
#include "simulation/schema/combat/WeaponConfigs.h"

namespace zovu::client {

using WeaponSpecRef = lockstep::ConfigRef<simulation::WeaponSpec>;

BOOST_DEFINE_ENUM_CLASS(WeaponCategory, Melee, Ranged, Magic, Tool, Special)
BOOST_DEFINE_ENUM_CLASS(WeaponRarity, Common, Uncommon, Rare, Epic, Legendary)

/// How one kind of weapon is presented.
struct WeaponDisplayMapping {
    QString WeaponSpec;             ///< the name of its config
    QString Icon;                   ///< the model that stands in the bar and on its pedestal
    QString WeaponTemplate;         ///< the model that `WeaponVisualController` puts in the hand
    QString WeaponDisplayTemplate;  ///< and the one that `EquippedWeaponVisual` does
    engine::Term WeaponName;
    engine::Term WeaponDescription;
    WeaponCategory Category = WeaponCategory::Melee;
    bool UnlockedByDefault = true;
    WeaponRarity Rarity = WeaponRarity::Common;
    ZOVU_RECORD(WeaponDisplayMapping, WeaponSpec, Icon, WeaponTemplate, WeaponDisplayTemplate, WeaponName,
                WeaponDescription, Category, UnlockedByDefault, Rarity)

    /// None for an entry that names no config.
    WeaponSpecRef Spec() const;
    engine::Term GetDisplayName() const;
};

/// The catalogue of weapons. Of two entries for one weapon, the later counts.
struct WeaponDisplayData : SingletonDataAsset<WeaponDisplayData> {
    std::vector<WeaponDisplayMapping> WeaponDisplayMappings;
    ZOVU_RECORD(WeaponDisplayData, WeaponDisplayMappings)

    /// Logs that there will be no weapon "visuals" or "icons", if the game's catalogue is missing.
    static void WarnIfMissing(const char* what);

    /// Null or empty for a weapon without an entry.
    const WeaponDisplayMapping* GetWeaponDisplayData(WeaponSpecRef spec) const;
    QString GetWeaponIcon(WeaponSpecRef spec) const { return ModelOf(spec, &WeaponDisplayMapping::Icon); }
    QString GetWeaponTemplate(WeaponSpecRef spec) const { return ModelOf(spec, &WeaponDisplayMapping::WeaponTemplate); }
    QString GetWeaponDisplayTemplate(WeaponSpecRef spec) const {
        return ModelOf(spec, &WeaponDisplayMapping::WeaponDisplayTemplate);
    }
    bool HasWeapon(WeaponSpecRef spec) const { return GetWeaponDisplayData(spec) != nullptr; }

    const std::vector<WeaponDisplayMapping>& GetAllMappings() const { return WeaponDisplayMappings; }
    void AddWeaponMapping(WeaponDisplayMapping mapping);
    /// Removes the entry that counts, and returns whether there was one.
    bool RemoveWeaponMapping(WeaponSpecRef spec);

private:
    QString ModelOf(WeaponSpecRef spec, QString WeaponDisplayMapping::* field) const;
};

}  // namespace zovu::client
