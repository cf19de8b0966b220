/*
 * Drives one inventory button: polling fills its properties, and a click asks the weapon input to
 * select its slot. The last spec seen is kept, so that asset and icon lookups run on a change and
 * not on each frame.
 */
#include "client/views/weapons/polled/InventoryWeaponSlotBehaviour.h"

#include "client/views/weapons/input/ChangeWeaponInput.h"
#include "platform/engine/scene/World.h"
#include "simulation/schema/combat/WeaponComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void InventoryWeaponSlotBehaviour::OnClick() {
    if (auto* input = FindComponent<ChangeWeaponInput>()) input->SetWeaponSelected(static_cast<uint8_t>(Slot()));
}

const WeaponDisplayMapping* InventoryWeaponSlotBehaviour::GetCurrentWeaponDisplayData() const {
    return WeaponDisplayData::Instance().GetWeaponDisplayData(spec_);
}

void InventoryWeaponSlotBehaviour::OnStart() {
    PolledWeaponHud::OnStart();
    WeaponDisplayData::WarnIfMissing("icons");
}

void InventoryWeaponSlotBehaviour::Draw(const SimFrame& frame, EntityHandle character) {
    const auto* inventory = frame.Find<WeaponInventory>(character);
    // Slots count from 1 and the array from 0, so slot 1 reads Weapons[0]. Numbers outside the
    // array draw nothing.
    if (!inventory || Slot() < 1 || Slot() > WeaponInventory::kSlotCount) return;

    const WeaponSpecRef spec = inventory->Weapons[Slot() - 1].WeaponSpec;
    // Selection can move while the slot's weapon stays the same, so it is set before the early
    // return.
    SetIsSelected(spec && Slot() == inventory->CurrentWeaponIndex);
    // Storing the spec here also limits the icon warning below to once per change.
    if (std::exchange(spec_, spec) == spec) return;

    const WeaponSpec* weapon = frame.FindAsset(spec);
    SetHasWeapon(weapon != nullptr);
    SetIcon(WeaponDisplayData::Instance().GetWeaponIcon(spec));
    if (weapon && Icon().isEmpty()) {
        Log::Warning("No icon found for weapon: {}. Please add WeaponSpec reference to WeaponDisplayData asset.",
                     weapon->AssetName);
    }
}

}  // namespace zovu::client

#include "moc_InventoryWeaponSlotBehaviour.cpp"
