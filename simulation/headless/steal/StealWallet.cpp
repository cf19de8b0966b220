/*
 * Keeps a scripted character's cash balance by working through the frame's event queue. An event
 * is matched by its character or its player, and then adds to the balance, takes from it or
 * replaces it. A claim event isn't asked for its amount: the coins are worked out from the ticks
 * since the slot last changed or was claimed. Book must therefore see each tick's events exactly
 * once.
 */
#include "simulation/headless/steal/StealWallet.h"

#include "platform/lockstep/math/FixedMath.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/combat/Collectibles.h"
#include "simulation/schema/combat/CombatEvents.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealRebirthConfig.h"
#include "simulation/steal/StealMode.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

void StealWallet::Book(const SimFrame& frame, EntityHandle character) {
    const PlayerSlot player = PlayerOf(frame, character);
    const EventQueue& events = frame.Context().Events();
    for (size_t index = 0; index < events.Count(); ++index) {
        const EventRecord& event = events[index];
        if (const auto* placed = event.As<EventOnStealBaseSlotChanged>(); placed && placed->OwnerEntRef == character) {
            earningSince_[placed->SlotIndex] = frame.Number();
        } else if (const auto* claim = event.As<EventOnPlunderpopCoinsClaimRequested>();
                   claim && claim->playerRef == player) {
            cash_ += Claim(frame, character, claim->memeRef, claim->slotIndex);
        } else if (const auto* purchase = event.As<EventOnPlunderpopPurchased>();
                   purchase && purchase->playerRef == player) {
            cash_ -= purchase->purchaseCost;
        } else if (const auto* sale = event.As<EventOnPlunderpopSold>(); sale && sale->playerRef == player) {
            cash_ += sale->sellCost;
        } else if (const auto* pickup = event.As<EventCollectItem>(); pickup && pickup->character == character) {
            cash_ -= frame.Asset(pickup->collectible).CashCost;
        } else if (const auto* rebirth = event.As<EventOnStealPlayerRebirth>();
                   rebirth && rebirth->playerRef == player) {
            // Replaces the balance instead of adding to it, so the order of the queue matters:
            // what came before the rebirth is dropped, what follows counts on top.
            cash_ = rebirth->cashReward;
        }
    }
}

int64_t StealWallet::Claim(const SimFrame& frame, EntityHandle character, EntityHandle item, uint8_t slot) {
    const Plunderpop* entry = StealSlotItemHelper::EntryOf(frame, item);
    // Leaves before the slot's start tick is touched.
    if (!entry) return 0;
    // Reads the old start tick and restarts the count in one step, so a second claim in the same
    // tick yields 0.
    const int ticks = frame.Number() - std::exchange(earningSince_[slot], frame.Number());
    const Fixed64 multiplier = StealConfigOrDefaults(frame, &StealSettings::StealRebirthConfig)
                                   .GetCurrencyMultiplier(StealPlayerHelper::RebirthCountOf(frame, character));
    // Multiplies before it divides, to keep part seconds. If a second had 30 ticks, 45 ticks at
    // multiplier 1.5 would floor to 67, and 5 coins per second would give 335 / 30 = 11.
    return entry->CoinsPerSecond * FloorToInt(multiplier * ticks) / kTicksPerSecond;
}

}  // namespace zovu::simulation
