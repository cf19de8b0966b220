/*
 * Declares the events for the server-wide luck bonus and for the opening of lucky blocks. The luck
 * events are kUnsynced and describe the bonus as a whole, with no player or entity. The lucky
 * block events are kSynced and each carries luckyBlockRef, which lets a listener tell apart
 * several blocks that are opening at once.
 */
#pragma once

#include "platform/lockstep/frame/systems/EventQueue.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

struct EventOnStealServerLuckActivated {
    ZOVU_EVENT(0, kUnsynced);
    Fixed64 CurrentTimer;
    // One byte, the type that StealServerConfig::GetLuckMultiplier returns. The default of 0 is
    // not a neutral factor, so whoever raises the event must fill it in.
    uint8_t CurrentLuckMultiplier = 0;
    int32_t CurrentLevel = 0;
};
ZOVU_FIELDS(EventOnStealServerLuckActivated, CurrentTimer, CurrentLuckMultiplier, CurrentLevel)

struct EventOnStealServerLuckDeactivated {
    ZOVU_EVENT(1, kUnsynced);
};
ZOVU_FIELDS(EventOnStealServerLuckDeactivated)

struct EventOnStealServerLuckTimerTick {
    ZOVU_EVENT(2, kUnsynced);
    // Whole seconds, while CurrentTimer in the activation event is fixed-point and can hold a
    // fraction.
    int32_t Timer = 0;  ///< seconds left
};
ZOVU_FIELDS(EventOnStealServerLuckTimerTick, Timer)

struct EventOnLuckyBlockOpened {
    ZOVU_EVENT(37, kSynced);
    EntityHandle playerEntRef;
    PlayerSlot playerRef;
    EntityHandle luckyBlockRef;
    EntityHandle memeEntRef;
    uint8_t luckyBlockId = 0;
    uint8_t slotIndex = 0;
    // A catalogue id as in Plunderpop::Id. That field also defaults to 0, so 0 can't be relied on
    // to mean that there is no item.
    uint8_t memeId = 0;
};
ZOVU_FIELDS(EventOnLuckyBlockOpened, playerEntRef, playerRef, luckyBlockRef, memeEntRef, luckyBlockId, slotIndex,
            memeId)

struct EventOnLuckyBlockStartOpeningTime {
    ZOVU_EVENT(38, kSynced);
    EntityHandle luckyBlockRef;
    // As wide as CommandOpenLuckyBlock::StartOpenTime, which counts ticks of 100 ns. One second is
    // 10,000,000 ticks, so a signed 32-bit value would overflow after about 214 seconds.
    int64_t startOpenTime = 0;
};
ZOVU_FIELDS(EventOnLuckyBlockStartOpeningTime, luckyBlockRef, startOpenTime)

struct EventOnLuckyBlockOpeningTimeTick {
    ZOVU_EVENT(39, kSynced);
    EntityHandle luckyBlockRef;
    Fixed64 openTime;
};
ZOVU_FIELDS(EventOnLuckyBlockOpeningTimeTick, luckyBlockRef, openTime)

struct EventOnLuckyBlockEndOpeningTime {
    ZOVU_EVENT(40, kSynced);
    EntityHandle luckyBlockRef;
};
ZOVU_FIELDS(EventOnLuckyBlockEndOpeningTime, luckyBlockRef)

struct EventOnLuckyBlockStartOpening {
    ZOVU_EVENT(41, kSynced);
    EntityHandle luckyBlockRef;
    PlayerSlot playerRef;
    uint8_t memeId = 0;
};
ZOVU_FIELDS(EventOnLuckyBlockStartOpening, luckyBlockRef, playerRef, memeId)

struct EventOnLuckyBlockContinueOpeningTime {
    ZOVU_EVENT(42, kSynced);
    EntityHandle luckyBlockRef;
    int64_t startOpenTime = 0;
};
ZOVU_FIELDS(EventOnLuckyBlockContinueOpeningTime, luckyBlockRef, startOpenTime)

}  // namespace zovu::simulation
