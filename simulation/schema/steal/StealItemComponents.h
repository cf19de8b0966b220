#pragma once

#include "simulation/schema/Lockstep.h"
#include "simulation/schema/steal/StealEnums.h"

namespace zovu::simulation {

/// On every item: a meme or a lucky block.
struct StealSlotItemComponent {
    uint8_t ItemId = 0;         ///< `Plunderpop::Id`
    uint8_t PurchaseCount = 0;  ///< each purchase on the way raises the price
    StealSlotItemState State = StealSlotItemState::NotPurchased;
    StealSlotItemType ItemType = StealSlotItemType::Meme;
};
ZOVU_FIELDS(StealSlotItemComponent, ItemId, PurchaseCount, State, ItemType)
ZOVU_AUTHORABLE(StealSlotItemComponent)

struct StealItemOwnerComponent {
    uint8_t SlotIndex = 0;
    EntityHandle BaseRef;
    EntityHandle Owner;  ///< none while unbought, or if the owner gave it up while a thief carried it
};
ZOVU_FIELDS(StealItemOwnerComponent, SlotIndex, BaseRef, Owner)
ZOVU_AUTHORABLE(StealItemOwnerComponent)

struct StealItemMoveComponent {
    bool IsMoving = false;
    EntityHandle BaseTriggerRef;  ///< the buyer's delivery trigger, until arrival
    FixedVector3 Destination;
};
ZOVU_FIELDS(StealItemMoveComponent, IsMoving, BaseTriggerRef, Destination)
ZOVU_AUTHORABLE(StealItemMoveComponent)

struct StealItemStealComponent {
    FixedVector3 StolenItemOffset;  ///< from the thief, in world axes
};
ZOVU_FIELDS(StealItemStealComponent, StolenItemOffset)
ZOVU_AUTHORABLE(StealItemStealComponent, StolenItemOffset)

/// On an unbought item whose rarity has a repeated alert.
struct StealItemAudioComponent {
    Fixed64 AudioTimer;  ///< seconds to the next alert
};
ZOVU_FIELDS(StealItemAudioComponent, AudioTimer)
ZOVU_AUTHORABLE(StealItemAudioComponent, AudioTimer)

struct StealLuckyBlockComponent {
    uint8_t ChosenItemId = 0;  ///< the content, once it is drawn
    uint8_t SlotIndex = 0;     ///< set when a saved block is restored
    LuckyBlockState State = LuckyBlockState::None;
    Fixed64 Timer;              ///< seconds of countdown left
    int64_t StartOpenTime = 0;  ///< the owner's clock in ticks of 100 ns; 0 if never started
};
ZOVU_FIELDS(StealLuckyBlockComponent, ChosenItemId, SlotIndex, State, Timer, StartOpenTime)
ZOVU_AUTHORABLE(StealLuckyBlockComponent)

/// A singleton. The times are seconds gathered towards the next spawn of each kind.
struct PlunderpopSpawnTimer {
    bool CanSpawnLegendary = false;
    bool CanSpawnMythic = false;
    Fixed64 LegendaryTime;
    Fixed64 MythicTime;
    Fixed64 Time;
};
ZOVU_FIELDS(PlunderpopSpawnTimer, CanSpawnLegendary, CanSpawnMythic, LegendaryTime, MythicTime, Time)
ZOVU_AUTHORABLE(PlunderpopSpawnTimer)

/// A singleton: the luck that all players share.
struct StealServerComponent {
    int32_t LuckLevel = 0;
    Fixed64 LuckTimeRemaining;  ///< seconds
};
ZOVU_FIELDS(StealServerComponent, LuckLevel, LuckTimeRemaining)
ZOVU_AUTHORABLE(StealServerComponent)

}  // namespace zovu::simulation
