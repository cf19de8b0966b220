/*
 * Repeats an alert for an item for as long as it is unsold and its rarity has a period. The
 * countdown sits in a component on the item, which exists only while alerts are due: spawning adds
 * it, Update renews it, and a purchase or a period of 0 removes it.
 */
#include "simulation/steal/items/StealItemAudioSystem.h"

#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealItemEvents.h"

namespace zovu::simulation {

namespace {

/// The seconds between the item's alerts; 0 if it has none, or no longer.
Fixed64 AlertPeriodOf(const SimFrame& frame, EntityHandle item) {
    const auto* state = frame.Find<StealSlotItemComponent>(item);
    if (!state || state->State != StealSlotItemState::NotPurchased) return 0;
    const auto& catalogue = StealConfigOrDefaults(frame, &StealSettings::PlunderpopSpawnConfig);
    const Plunderpop* entry = catalogue.GetMemeById(state->ItemId);
    return entry ? catalogue.GetNotificationTimer(entry->Rarity) : 0;
}

// Starts a full period each time. With a period of 5, a timer that has run to -0.02 goes back to
// 5, not to 4.98.
void Alert(SimFrame& frame, EntityHandle item, Fixed64 period) {
    frame.Set(item, StealItemAudioComponent{period});
    frame.Raise(EventOnStealItemNotify{item});
}

}  // namespace

void StealItemAudioSystem::Update(SimFrame& frame) {
    for (auto [item, audio] : frame.Each<StealItemAudioComponent>()) {
        // Asked anew in each update, so a change in the item's state ends the alerts even without
        // a signal.
        const Fixed64 period = AlertPeriodOf(frame, item);
        audio.AudioTimer -= frame.DeltaTime();
        // Checked before the timer, so that an item whose period has just become 0 does not sound
        // one last time.
        if (period == 0) {
            frame.Remove<StealItemAudioComponent>(item);
        } else if (audio.AudioTimer <= 0) {
            Alert(frame, item, period);
        }
    }
}

void StealItemAudioSystem::OnStealItemSpawned(SimFrame& frame, EntityHandle item) {
    // The first alert comes at once and the next a period later. Items without a period never get
    // the component, so Update does not visit them.
    if (const Fixed64 period = AlertPeriodOf(frame, item); period != 0) Alert(frame, item, period);
}

void StealItemAudioSystem::OnStealItemPurchased(SimFrame& frame, EntityHandle item, EntityHandle /*buyer*/) {
    frame.Remove<StealItemAudioComponent>(item);
}

}  // namespace zovu::simulation
