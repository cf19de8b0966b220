#pragma once

#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

enum class StealSlotItemType : int32_t { Meme, LuckyBlock };
ZOVU_ENUM(StealSlotItemType, Meme, LuckyBlock)

/// An item walks the path, then to its buyer's base, stands in a slot, and may be carried off by a thief.
enum class StealSlotItemState : int32_t { NotPurchased, Purchased, BaseReached, IsStealing };
ZOVU_ENUM(StealSlotItemState, NotPurchased, Purchased, BaseReached, IsStealing)

/// `OpeningTime`: the countdown runs. `OpenedTime`: it is over. `Opening`: the content is drawn and announced.
enum class LuckyBlockState : int32_t { None, OpeningTime, OpenedTime, Opening, Opened };
ZOVU_ENUM(LuckyBlockState, None, OpeningTime, OpenedTime, Opening, Opened)

enum class PlunderpopRarity : int32_t { Common, Uncommon, Rare, Epic, Legendary, Mythic, Divine, Secret };
ZOVU_ENUM(PlunderpopRarity, Common, Uncommon, Rare, Epic, Legendary, Mythic, Divine, Secret)

enum class PurchaseMemeError : int32_t {
    Undefined,
    NotEnoughCoins,
    AlreadyOwned,
    DistanceTooFar,
    SlotsFull,
    NotMoving,
    NoFreeSlotForStolenMeme
};
ZOVU_ENUM(PurchaseMemeError, Undefined, NotEnoughCoins, AlreadyOwned, DistanceTooFar, SlotsFull, NotMoving,
          NoFreeSlotForStolenMeme)

enum class SellMemeError : int32_t { Undefined, NotExists, NotAnOwner, DistanceTooFar, NotOnBase };
ZOVU_ENUM(SellMemeError, Undefined, NotExists, NotAnOwner, DistanceTooFar, NotOnBase)

enum class PlunderpopError : int32_t {
    Undefined,
    NotExists,
    IsAnOwner,
    NotOnBase,
    DistanceTooFar,
    SlotsFull,
    AlreadyHasStolenMeme
};
ZOVU_ENUM(PlunderpopError, Undefined, NotExists, IsAnOwner, NotOnBase, DistanceTooFar, SlotsFull, AlreadyHasStolenMeme)

enum class StealBaseBlockingError : int32_t { Unknown, AlreadyBlocked, ForceUnblocked };
ZOVU_ENUM(StealBaseBlockingError, Unknown, AlreadyBlocked, ForceUnblocked)

enum class StealBaseForceBlockingError : int32_t { Unknown, AlreadyUnblocked, NotEnded };
ZOVU_ENUM(StealBaseForceBlockingError, Unknown, AlreadyUnblocked, NotEnded)

}  // namespace zovu::simulation
