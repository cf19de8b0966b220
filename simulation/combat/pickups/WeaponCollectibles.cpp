/*
 * Decides whether a weapon pickup has something to give and hands it over. A plain weapon depends
 * on the inventory alone; a limited one also counts purchases per weapon id in a tracker component
 * on the character. The tracker is a fixed array whose first WeaponCount entries are in use, and
 * lookups and removals go through that live range.
 */
#include "platform/lockstep/frame/SimFrame.h"
#include "simulation/schema/combat/Collectibles.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/combat/WeaponComponents.h"

namespace zovu::simulation {
namespace {

// The count is capped at the array size, so the span can't reach past the storage. Taking auto&
// lets const and mutable trackers share the code.
auto LiveEntries(auto& tracker) {
    const std::span entries(tracker.WeaponCollectibles);
    return entries.first(std::min<size_t>(tracker.WeaponCount, entries.size()));
}

// Points into the tracker itself, so writes through it change the stored entry. Null means the id
// is not recorded.
auto* FindLiveEntry(auto& tracker, Fixed64 weaponId) {
    const auto live = LiveEntries(tracker);
    const auto entry = std::ranges::find(live, weaponId, &WeaponCollectibleQuantity::WeaponId);
    return entry == live.end() ? nullptr : &*entry;
}

}  // namespace

bool WeaponCollectibleConfig::HasRewardFor(const SimFrame& frame, EntityHandle character) const {
    const auto* inventory = frame.Find<WeaponInventory>(character);
    return inventory && inventory->CheckIsNewWeapon(frame, WeaponConfig);
}

void WeaponCollectibleConfig::OnCollect(SimFrame& frame, EntityHandle character) const {
    frame.Get<WeaponInventory>(character).CollectWeapon(frame, character, WeaponConfig);
}

int LimitedQuantityWeaponCollectibleConfig::GetCurrentWeaponQuantity(const SimFrame& frame,
                                                                     EntityHandle character) const {
    const auto* tracker = frame.Find<WeaponCollectibleQuantityTracker>(character);
    return tracker ? tracker->GetWeaponQuantity(WeaponId) : 0;
}

bool LimitedQuantityWeaponCollectibleConfig::CanCollectWeapon(const SimFrame& frame, EntityHandle character) const {
    return GetCurrentWeaponQuantity(frame, character) < MaxQuantity;
}

// Owning the weapon already is no obstacle here; only the limit is.
bool LimitedQuantityWeaponCollectibleConfig::HasRewardFor(const SimFrame& frame, EntityHandle character) const {
    return frame.Has<WeaponInventory>(character) && CanCollectWeapon(frame, character);
}

void LimitedQuantityWeaponCollectibleConfig::OnCollect(SimFrame& frame, EntityHandle character) const {
    // Add leaves a tracker that is already there as it is, which lets the count grow over several
    // pickups.
    auto& tracker = frame.Add(character, WeaponCollectibleQuantityTracker{.PlayerEntity = character});
    tracker.AddWeapon(WeaponId, 1);
    // Raised after the count so that the event carries the new quantity.
    frame.Raise(EventOnLimitedWeaponCollectibleQuantityChanged{WeaponId, tracker.GetWeaponQuantity(WeaponId),
                                                               tracker.PlayerEntity});
    frame.Get<WeaponInventory>(character).CollectQuantityWeapon(frame, character, WeaponConfig);
}

uint8_t WeaponCollectibleQuantityTracker::GetWeaponQuantity(Fixed64 weaponId) const {
    const WeaponCollectibleQuantity* entry = FindLiveEntry(*this, weaponId);
    return entry ? entry->Quantity : 0;
}

void WeaponCollectibleQuantityTracker::AddWeapon(Fixed64 weaponId, uint8_t quantity) {
    if (WeaponCollectibleQuantity* entry = FindLiveEntry(*this, weaponId)) {
        entry->Quantity += quantity;
    } else if (WeaponCount < WeaponCollectibles.size()) {
        WeaponCollectibles[WeaponCount++] = {quantity, weaponId};
    }
}

void WeaponCollectibleQuantityTracker::RemoveWeapon(Fixed64 weaponId, uint8_t quantity) {
    WeaponCollectibleQuantity* entry = FindLiveEntry(*this, weaponId);
    if (!entry) return;
    entry->Quantity -= quantity;
    // An entry is kept while some quantity is left and dropped at zero, so live entries don't hold
    // used-up ids.
    if (entry->Quantity != 0) return;

    // Closes the gap and keeps the order: removing B from A, B, C leaves A, C and a count of 2.
    // The count drops last because LiveEntries uses it to find the end; lowered earlier, C would
    // not be moved.
    std::copy(entry + 1, std::to_address(LiveEntries(*this).end()), entry);
    --WeaponCount;
}

}  // namespace zovu::simulation
