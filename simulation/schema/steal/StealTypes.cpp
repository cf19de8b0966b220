/*
 * Registers the Steal part of the schema with the builder: config assets, commands, components and
 * events, each kind through a call of its own. The types are passed as template arguments, so the
 * lists are fixed at compile time and the function itself keeps no state.
 */
#include "simulation/schema/TypeLists.h"
#include "simulation/schema/steal/LuckEvents.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealLuckyBlockConfig.h"
#include "simulation/schema/steal/StealPlayerComponents.h"
#include "simulation/schema/steal/StealRebirthConfig.h"

namespace zovu::simulation {

void AddStealTypes(SchemaBuilder& builder) {
    // Only the assets themselves are listed. Structs nested in them, such as LuckyBlockItem and
    // RebirthLevelData, have their ZOVU_FIELDS line but no entry here.
    builder.AddAssets<PlunderpopSpawnConfig, StealLuckyBlockConfig, StealRebirthConfig, StealBaseConfig,
                      StealServerConfig, StealPlayerInteractionConfig, PlunderpopsCollectionsConfig>();
    // A new command needs its name in this list and an include that declares it. A misspelt name
    // stops the build rather than failing at run time.
    builder
        .AddCommands<CommandContinueOpeningLuckyBlock, CommandBuyLuckyBlock, CommandBuyMeme, CommandBuyServerLuck,
                     CommandBuySlot, CommandCashChanged, CommandForceBlockBase, CommandMemeCollectionCompleted,
                     CommandOpenLuckyBlock, CommandRebirth, CommandPlunderpop, CommandSellMeme, CommandUnblockBase>();
    // Singletons such as PlunderpopSpawnTimer and StealServerComponent stand in the same list as
    // the components of items, bases and players, since registration makes no difference between
    // them.
    builder.AddComponents<StealBaseComponent, StealBlockingLaserComponent, StealBlockingTriggerComponent,
                          StealSlotItemComponent, StealItemOwnerComponent, StealItemMoveComponent,
                          StealItemStealComponent, StealItemAudioComponent, StealLuckyBlockComponent,
                          PlunderpopSpawnTimer, StealServerComponent, StealPlayerBaseComponent, StealPlayerComponent,
                          StealPlayerInteractionComponent, StealPlayerProgressionComponent>();
    // From EventOnGuaranteedMemeTimerTick to the end, the entries follow the event numbers 43 to
    // 56, so a new item event is easiest to check if it keeps that order. Signals have no entry in
    // this function.
    builder
        .AddEvents<EventOnStealBaseOwnerChanged, EventOnStealBaseSlotChanged, EventOnStealBaseSlotStateChanged,
                   EventOnBaseFloorsChanged, EventOnStealBaseBlockingActivated, EventOnStealBaseBlockingFailed,
                   EventOnStealBaseBlockingTimerTick, EventOnStealBaseBlockingDeactivated,
                   EventOnStealBaseBlockingLaserStateChanged, EventOnStealBaseBlockingTriggerStateChanged,
                   EventOnStealBaseForceBlockingDeactivateSuccess, EventOnStealBaseForceBlockingDeactivateFailed,
                   EventOnStealBaseForceBlockingDeactivateTimerTick, EventOnStealBaseForceBlockingDeactivateEnded,
                   EventOnStealServerLuckActivated, EventOnStealServerLuckDeactivated, EventOnStealServerLuckTimerTick,
                   EventOnLuckyBlockOpened, EventOnLuckyBlockStartOpeningTime, EventOnLuckyBlockOpeningTimeTick,
                   EventOnLuckyBlockEndOpeningTime, EventOnLuckyBlockStartOpening, EventOnLuckyBlockContinueOpeningTime,
                   EventOnGuaranteedMemeTimerTick, EventOnPlunderpopBaseReached, EventOnPlunderpopPurchased,
                   EventOnPlunderpopPurchaseError, EventOnPlunderpopSold, EventOnPlunderpopSellError,
                   EventOnPlunderpopStolen, EventOnPlunderpopStealError, EventOnPlunderpopStealSuccess,
                   EventOnPlunderpopStealFailed, EventOnStealItemNotify, EventOnPlunderpopCoinsClaimRequested,
                   EventOnStealPlayerRebirth, EventOnStealPlayerMemesCollectionCompleted>();
}

}  // namespace zovu::simulation
