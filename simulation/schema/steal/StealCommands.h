#pragma once

#include <string>

#include "platform/lockstep/frame/TickInput.h"
#include "simulation/schema/Lockstep.h"

namespace zovu::simulation {

// The economy is kept on the clients, so balances and clock times (in ticks of 100 ns) are taken as they are sent.

struct CommandContinueOpeningLuckyBlock : SimCommand {
    EntityHandle LuckyBlockRef;
    int64_t CurrentTime = 0;
};
ZOVU_FIELDS(CommandContinueOpeningLuckyBlock, LuckyBlockRef, CurrentTime)

struct CommandBuyLuckyBlock : SimCommand {
    PlayerSlot PlayerRef;
    std::string LuckyBlockKey;
};
ZOVU_FIELDS(CommandBuyLuckyBlock, PlayerRef, LuckyBlockKey)

struct CommandBuyMeme : SimCommand {
    PlayerSlot PlayerRef;
    EntityHandle MemeRef;
    int64_t Balance = 0;
};
ZOVU_FIELDS(CommandBuyMeme, PlayerRef, MemeRef, Balance)

struct CommandBuyServerLuck : SimCommand {
    PlayerSlot PlayerRef;
};
ZOVU_FIELDS(CommandBuyServerLuck, PlayerRef)

struct CommandBuySlot : SimCommand {
    PlayerSlot PlayerRef;
};
ZOVU_FIELDS(CommandBuySlot, PlayerRef)

struct CommandCashChanged : SimCommand {
    PlayerSlot PlayerRef;
    int64_t Cash = 0;
};
ZOVU_FIELDS(CommandCashChanged, PlayerRef, Cash)

/// Pauses or resumes the countdown of the sender's lock.
struct CommandForceBlockBase : SimCommand {
    PlayerSlot PlayerRef;
    bool IsForceBlocked = false;
};
ZOVU_FIELDS(CommandForceBlockBase, PlayerRef, IsForceBlocked)

/// No system acts on it.
struct CommandMemeCollectionCompleted : SimCommand {
    PlayerSlot PlayerRef;
    Fixed64 CurrencyMultiplierReward;
};
ZOVU_FIELDS(CommandMemeCollectionCompleted, PlayerRef, CurrencyMultiplierReward)

struct CommandOpenLuckyBlock : SimCommand {
    PlayerSlot PlayerRef;
    EntityHandle LuckyBlockRef;
    int64_t StartOpenTime = 0;
};
ZOVU_FIELDS(CommandOpenLuckyBlock, PlayerRef, LuckyBlockRef, StartOpenTime)

struct CommandRebirth : SimCommand {
    PlayerSlot PlayerRef;
    int64_t Balance = 0;
};
ZOVU_FIELDS(CommandRebirth, PlayerRef, Balance)

/// Steals the item.
struct CommandPlunderpop : SimCommand {
    PlayerSlot PlayerRef;
    EntityHandle MemeRef;
};
ZOVU_FIELDS(CommandPlunderpop, PlayerRef, MemeRef)

struct CommandSellMeme : SimCommand {
    PlayerSlot PlayerRef;
    EntityHandle MemeRef;
};
ZOVU_FIELDS(CommandSellMeme, PlayerRef, MemeRef)

/// Forces a locked base open.
struct CommandUnblockBase : SimCommand {
    PlayerSlot PlayerRef;
    EntityHandle BaseRef;
};
ZOVU_FIELDS(CommandUnblockBase, PlayerRef, BaseRef)

}  // namespace zovu::simulation
