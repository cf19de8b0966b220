/*
 * Answers questions about how a weapon is presented from a list of entries. Icons, models, the
 * check for a weapon and removal all go through one lookup, so they agree on which entry counts.
 */
#include "client/views/weapons/WeaponDisplayData.h"

#include <algorithm>

namespace zovu::client {

using namespace engine;
using namespace simulation;

WeaponSpecRef WeaponDisplayMapping::Spec() const {
    // An empty name gives id 0, the reference to nothing, without asking for an asset id.
    return {WeaponSpec.isEmpty() ? 0 : AssetIdOf(WeaponSpec.toStdString())};
}

Term WeaponDisplayMapping::GetDisplayName() const {
    return WeaponName == Term() ? Term("Weapons.Unknown") : WeaponName;
}

void WeaponDisplayData::WarnIfMissing(const char* what) {
    if (!Instance().WeaponDisplayMappings.empty()) return;
    Log::Warning("WeaponDisplayData not found in Resources folder. Weapon {} will not be displayed.", what);
}

const WeaponDisplayMapping* WeaponDisplayData::GetWeaponDisplayData(WeaponSpecRef spec) const {
    // Searching from the back makes the later of two entries win.
    const auto entry = std::ranges::find(WeaponDisplayMappings.rbegin(), WeaponDisplayMappings.rend(), spec,
                                         &WeaponDisplayMapping::Spec);
    // Entries without a config would match an empty reference, hence the test of `spec`. The
    // pointer leads into the vector, so adding or removing entries can invalidate it.
    return spec && entry != WeaponDisplayMappings.rend() ? &*entry : nullptr;
}

void WeaponDisplayData::AddWeaponMapping(WeaponDisplayMapping mapping) {
    if (mapping.Spec()) WeaponDisplayMappings.push_back(std::move(mapping));
}

bool WeaponDisplayData::RemoveWeaponMapping(WeaponSpecRef spec) {
    const WeaponDisplayMapping* entry = GetWeaponDisplayData(spec);
    // The distance from the start of the data is the index: the third entry gives 2. An earlier
    // entry for the same weapon counts from then on.
    if (entry) WeaponDisplayMappings.erase(WeaponDisplayMappings.begin() + (entry - WeaponDisplayMappings.data()));
    return entry != nullptr;
}

QString WeaponDisplayData::ModelOf(WeaponSpecRef spec, QString WeaponDisplayMapping::* field) const {
    const WeaponDisplayMapping* entry = GetWeaponDisplayData(spec);
    return entry ? entry->*field : QString();
}

}  // namespace zovu::client
