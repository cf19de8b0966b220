/*
 * Polls the commands of each character's player in a fixed order and acts on the first kind found,
 * so a character carries out at most one per update. Slot and lucky block purchases act on the
 * base that the character owns, while an unblock acts on the base that the command names. Bought
 * luck goes into a singleton that the whole match shares and that `StealServerLuckSystem` counts
 * down.
 */
#include "simulation/steal/players/StealPlayerSystem.h"

#include "simulation/schema/steal/LuckEvents.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/schema/steal/StealConfigs.h"
#include "simulation/schema/steal/StealItemComponents.h"
#include "simulation/steal/bases/StealBaseBlockingHelper.h"
#include "simulation/steal/bases/StealBaseHelper.h"
#include "simulation/steal/bases/StealBaseSlotHelper.h"
#include "simulation/steal/items/StealLuckyBlockSystem.h"
#include "simulation/steal/items/StealSlotItemHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::simulation {

namespace {

// The flag is set before the base is looked up, so a character without a base keeps its purchase;
// only the refit of slots and floors is left out.
void HandleBuySlot(SimFrame& frame, EntityHandle character, StealPlayerProgressionComponent& progression) {
    progression.IsPurchasedAdditionalSlot = true;
    const EntityHandle base = StealPlayerHelper::OwnedBase(frame, character);
    if (!base) return;
    StealBaseSlotHelper::ManageBaseSlots(frame, base, character, progression.RebirthCount);
    StealBaseHelper::ManageBaseFloors(frame, base, character, progression.RebirthCount);
}

void HandleBuyLuckyBlock(SimFrame& frame, EntityHandle character, std::string_view key) {
    const EntityHandle base = StealPlayerHelper::OwnedBase(frame, character);
    const auto slot = StealBaseSlotHelper::GetFreeSlot(frame, base);
    const Plunderpop* entry = StealConfigOrDefaults(frame, &StealSettings::PlunderpopSpawnConfig).GetMeme(key);
    // Both lookups must succeed before anything is spawned, or a block would exist with no slot to
    // stand in. A full base or an unknown key therefore ends here, with no block and no event.
    if (!slot || !entry) return;

    const EntityHandle block = StealSlotItemHelper::SpawnItem(frame, *entry);
    StealSlotItemHelper::SetBaseSlotState(frame, block, base, slot->Index, character);
    frame.Raise(EventOnStealBaseSlotChanged{base, character, slot->Index, block});
}

// Ends a base's lock early. A refusal raises an event with its reason, except when the entity has
// no base component: then nothing happens at all.
void HandleForceUnblockBase(SimFrame& frame, EntityHandle baseEntity, PlayerSlot sender) {
    auto* base = frame.Find<StealBaseComponent>(baseEntity);
    if (!base) return;
    const auto refuse = [&](StealBaseForceBlockingError error) {
        frame.Raise(EventOnStealBaseForceBlockingDeactivateFailed{baseEntity, sender, error});
    };
    StealBlocking& lock = base->Blocking;
    // This timer is tested first, so a base that is both unlocked and still within it reports
    // `NotEnded`, not `AlreadyUnblocked`.
    if (lock.BlockImpossibleTimer > 0) return refuse(StealBaseForceBlockingError::NotEnded);
    if (lock.BlockTimer <= 0) return refuse(StealBaseForceBlockingError::AlreadyUnblocked);

    // Starts the wait before the next forced unblock. With a configured 30, another command 10
    // seconds later is refused as long as the timer is above zero. The success event below reads
    // the same field, so it has to be set by then.
    lock.BlockImpossibleTimer = StealConfigOrDefaults(frame, &StealSettings::StealBaseConfig).BlockImpossibleTimer;
    StealBaseBlockingHelper::DeactivateBlocking(frame, baseEntity, base->Owner);
    frame.Raise(EventOnStealBaseForceBlockingDeactivateSuccess{baseEntity, sender, lock.BlockImpossibleTimer});
}

// Levels and time both add up. With a `LevelIncreaseTimer` of 600, a first purchase gives level 1
// and 600 seconds; a second one 100 seconds later gives level 2 and 500 + 600 = 1100 seconds. The
// event is built after both changes and so carries the new totals.
void HandleBuyServerLuck(SimFrame& frame) {
    const StealServerConfig& config = StealConfigOrDefaults(frame, &StealSettings::ServerConfig);
    auto& luck = frame.GetOrAddSingleton<StealServerComponent>();
    ++luck.LuckLevel;
    luck.LuckTimeRemaining += config.LevelIncreaseTimer;
    frame.Raise(EventOnStealServerLuckActivated{luck.LuckTimeRemaining, config.GetLuckMultiplier(luck.LuckLevel),
                                                luck.LuckLevel});
}

}  // namespace

void StealPlayerSystem::UpdateEntity(SimFrame& frame, EntityHandle character, PlayerLink& link,
                                     StealPlayerProgressionComponent& progression, StealPlayerBaseComponent&) {
    // A command's own `PlayerRef` is never read: a forged one would make another player pay.
    const PlayerSlot sender = link.Player;
    if (frame.Command<CommandBuySlot>(sender)) {
        HandleBuySlot(frame, character, progression);
    } else if (const auto* buy = frame.Command<CommandBuyLuckyBlock>(sender)) {
        HandleBuyLuckyBlock(frame, character, buy->LuckyBlockKey);
    } else if (const auto* open = frame.Command<CommandOpenLuckyBlock>(sender)) {
        StealLuckyBlockSystem::AdvanceOpening(frame, character, open->LuckyBlockRef, open->StartOpenTime);
    } else if (const auto* resume = frame.Command<CommandContinueOpeningLuckyBlock>(sender)) {
        StealLuckyBlockSystem::ContinueOpeningMemeFromLuckyBlock(frame, character, resume->LuckyBlockRef,
                                                                 resume->CurrentTime);
    } else if (const auto* unblock = frame.Command<CommandUnblockBase>(sender)) {
        HandleForceUnblockBase(frame, unblock->BaseRef, sender);
    } else if (const auto* report = frame.Command<CommandCashChanged>(sender)) {
        // The report is a new total, not a difference: 500 stored and 300 reported leave 300.
        progression.Cash = report->Cash;
    } else if (frame.Command<CommandBuyServerLuck>(sender)) {
        HandleBuyServerLuck(frame);
    }
}

}  // namespace zovu::simulation
