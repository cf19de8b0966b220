/*
 * Announces what happens to an item on the map: its purchase, its arrival at a base, its sale, its
 * theft and the outcome, along with alerts, timer ticks and requests. Each struct takes a fixed
 * number and a sync flag from ZOVU_EVENT, and the ZOVU_FIELDS line after it names its members in
 * the order of declaration. Purchases, sales, arrivals and thefts are marked kSynced, whereas the
 * refusals, the timer tick and the coin request are kUnsynced.
 */
#pragma once

#include "platform/lockstep/frame/systems/EventQueue.h"
#include "simulation/schema/Lockstep.h"
#include "simulation/schema/steal/StealEnums.h"

namespace zovu::simulation {

struct EventOnGuaranteedMemeTimerTick {
    // The numbers run from 43 to 56 in this header, one for each event, in the same order in which
    // AddStealTypes lists them.
    ZOVU_EVENT(43, kUnsynced);
    // Both timers are whole numbers, while PlunderpopSpawnTimer gathers its times as Fixed64, so a
    // fraction of a second cannot travel in this event.
    int32_t legendaryTimer = 0;
    int32_t mythicTimer = 0;
};
ZOVU_FIELDS(EventOnGuaranteedMemeTimerTick, legendaryTimer, mythicTimer)

struct EventOnPlunderpopBaseReached {
    ZOVU_EVENT(44, kSynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    EntityHandle memeEntRef;
    uint8_t memeId = 0;
    uint8_t slotIndex = 0;
};
ZOVU_FIELDS(EventOnPlunderpopBaseReached, playerEntRef, playerRef, memeEntRef, memeId, slotIndex)

struct EventOnPlunderpopPurchased {
    ZOVU_EVENT(45, kSynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    EntityHandle memeEntRef;
    // The two amounts are neighbours of the same type, so a positional initializer that swaps them
    // still compiles.
    int64_t purchaseCost = 0;
    int64_t cost = 0;
};
ZOVU_FIELDS(EventOnPlunderpopPurchased, playerEntRef, playerRef, memeEntRef, purchaseCost, cost)

struct EventOnPlunderpopPurchaseError {
    ZOVU_EVENT(46, kUnsynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    EntityHandle memeEntRef;
    // Starts as Undefined, so a refusal raised without a reason does not pass for one of the real
    // reasons.
    PurchaseMemeError error = PurchaseMemeError::Undefined;
    int64_t cost = 0;
};
ZOVU_FIELDS(EventOnPlunderpopPurchaseError, playerEntRef, playerRef, memeEntRef, error, cost)

struct EventOnPlunderpopSold {
    ZOVU_EVENT(47, kSynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    EntityHandle memeEntRef;
    uint8_t ItemId = 0;
    int64_t sellCost = 0;
};
ZOVU_FIELDS(EventOnPlunderpopSold, playerEntRef, playerRef, memeEntRef, ItemId, sellCost)

struct EventOnPlunderpopSellError {
    ZOVU_EVENT(48, kUnsynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    EntityHandle memeEntRef;
    SellMemeError error = SellMemeError::Undefined;
};
ZOVU_FIELDS(EventOnPlunderpopSellError, playerEntRef, playerRef, memeEntRef, error)

/// A thief has picked the item up.
struct EventOnPlunderpopStolen {
    // The pick-up and its two outcomes, events 49, 51 and 52, carry the same five fields in the
    // same order, so a listener can handle them alike.
    ZOVU_EVENT(49, kSynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    EntityHandle memeEntRef;
    uint8_t slotIndex = 0;
    PlayerSlot oldOwnerPlayerRef;
};
ZOVU_FIELDS(EventOnPlunderpopStolen, playerEntRef, playerRef, memeEntRef, slotIndex, oldOwnerPlayerRef)

struct EventOnPlunderpopStealError {
    ZOVU_EVENT(50, kUnsynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    EntityHandle memeEntRef;
    PlunderpopError error = PlunderpopError::Undefined;
};
ZOVU_FIELDS(EventOnPlunderpopStealError, playerEntRef, playerRef, memeEntRef, error)

/// The thief has brought it home.
struct EventOnPlunderpopStealSuccess {
    ZOVU_EVENT(51, kSynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    EntityHandle memeEntRef;
    uint8_t slotIndex = 0;
    PlayerSlot oldOwnerPlayerRef;
};
ZOVU_FIELDS(EventOnPlunderpopStealSuccess, playerEntRef, playerRef, memeEntRef, slotIndex, oldOwnerPlayerRef)

/// The thief has lost it on the way.
struct EventOnPlunderpopStealFailed {
    ZOVU_EVENT(52, kSynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    EntityHandle memeEntRef;
    uint8_t slotIndex = 0;
    PlayerSlot oldOwnerPlayerRef;
};
ZOVU_FIELDS(EventOnPlunderpopStealFailed, playerEntRef, playerRef, memeEntRef, slotIndex, oldOwnerPlayerRef)

/// The alert for a rare item on the path.
struct EventOnStealItemNotify {
    ZOVU_EVENT(53, kSynced);
    // Only the handle travels, so a listener reads the item's id and type from its
    // StealSlotItemComponent.
    EntityHandle ItemRef;
};
ZOVU_FIELDS(EventOnStealItemNotify, ItemRef)

struct EventOnPlunderpopCoinsClaimRequested {
    ZOVU_EVENT(54, kUnsynced);
    // The player is named by slot alone, without the character entity that the purchase, sale and
    // theft events carry.
    PlayerSlot playerRef;
    EntityHandle memeRef;
    EntityHandle baseRef;
    uint8_t slotIndex = 0;
};
ZOVU_FIELDS(EventOnPlunderpopCoinsClaimRequested, playerRef, memeRef, baseRef, slotIndex)

struct EventOnStealPlayerRebirth {
    ZOVU_EVENT(55, kSynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    int64_t cashReward = 0;
};
ZOVU_FIELDS(EventOnStealPlayerRebirth, playerEntRef, playerRef, cashReward)

/// No system raises it.
struct EventOnStealPlayerMemesCollectionCompleted {
    ZOVU_EVENT(56, EventFlags::None);
    EntityHandle playerEntRef;
};
ZOVU_FIELDS(EventOnStealPlayerMemesCollectionCompleted, playerEntRef)

}  // namespace zovu::simulation
