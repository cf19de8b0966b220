/*
 * Drives a lucky block through the states None, OpeningTime, OpenedTime and Opening, up to its
 * replacement by the drawn item. AdvanceOpening takes the steps that the owner commands, while
 * UpdateEntity runs the countdown and ends it through EndCountdown. A block restored in state None
 * with a StartOpenTime takes another way: TryContinueOpeningMemeFromLuckyBlock asks for the
 * current time, and ContinueOpeningMemeFromLuckyBlock sets the timer to what is left. Both
 * AdvanceOpening and that answer act on a block only if FindOwnBlock accepts it.
 */
#include "simulation/steal/items/StealLuckyBlockSystem.h"

#include "simulation/match/Characters.h"
#include "simulation/schema/steal/LuckEvents.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealLuckyBlockConfig.h"
#include "simulation/schema/steal/StealSignals.h"
#include "simulation/steal/bases/StealBaseSlotHelper.h"
#include "simulation/steal/items/StealSlotItemHelper.h"

namespace zovu::simulation {

namespace {

/// The definition of a lucky block that stands in the character's base; null for any other entity.
const StealLuckyBlockData* FindOwnBlock(const SimFrame& frame, EntityHandle character, EntityHandle entity) {
    const auto* item = frame.Find<StealSlotItemComponent>(entity);
    const auto* place = frame.Find<StealItemOwnerComponent>(entity);
    if (!item || !place || !frame.Has<StealLuckyBlockComponent>(entity)) return nullptr;
    // BaseReached rules out a block that is still walking or in a thief's hands, even though its
    // Owner is already set.
    if (item->State != StealSlotItemState::BaseReached || place->Owner != character) return nullptr;
    return StealLuckyBlockDataHelper::GetLuckyBlock(frame, item->ItemId);
}

/// The seconds pass through a 32-bit float. Any two clock values give a result that fits.
Fixed64 SecondsBetween(int64_t start, int64_t end) {
    constexpr double kClockTicksPerSecond = 1e7;
    // Subtracted in 128 bits, since two 64-bit values far apart would overflow. A difference of
    // 25,000,000 ticks gives 2.5 seconds.
    const auto seconds = static_cast<float>(static_cast<double>(Int128{end} - start) / kClockTicksPerSecond);
    return Fixed64::FromRaw(static_cast<int64_t>(seconds * static_cast<float>(Fixed64::kRawOne)));
}

void StartOpeningTimeLuckyBlock(SimFrame& frame, EntityHandle entity, StealLuckyBlockComponent& block,
                                const StealLuckyBlockData& definition, int64_t startOpenTime) {
    block.State = LuckyBlockState::OpeningTime;
    block.Timer = definition.OpenTime;
    block.StartOpenTime = startOpenTime;
    frame.Raise(EventOnLuckyBlockStartOpeningTime{entity, startOpenTime});
}

void EndCountdown(SimFrame& frame, EntityHandle entity, StealLuckyBlockComponent& block) {
    block.State = LuckyBlockState::OpenedTime;
    frame.Raise(EventOnLuckyBlockEndOpeningTime{entity});
}

void StartOpeningMemeFromLuckyBlock(SimFrame& frame, EntityHandle entity, StealLuckyBlockComponent& block,
                                    const StealLuckyBlockData& definition, PlayerSlot player) {
    const LuckyBlockItem* content = definition.GetRandomLuckyBlockItem(frame.Random());
    const Plunderpop* entry = content ? PlunderpopDataHelper::GetItem(frame, content->Id) : nullptr;
    // A failed draw leaves the state at OpenedTime, so the owner's next command draws again.
    if (!entry) return frame.Log().Error("Lucky block {} drew nothing that the catalogue has", definition.Key);
    block.State = LuckyBlockState::Opening;
    // Stored so that the swap gives the very item named in the event; OpenMemeFromLuckyBlock draws
    // nothing itself.
    block.ChosenItemId = entry->Id;
    frame.Raise(EventOnLuckyBlockStartOpening{entity, player, entry->Id});
}

void OpenMemeFromLuckyBlock(SimFrame& frame, EntityHandle entity, const StealLuckyBlockComponent& block) {
    const Plunderpop* entry = PlunderpopDataHelper::GetItem(frame, block.ChosenItemId);
    // Checked before anything is destroyed, so that a block whose content is not in the catalogue
    // stays in its slot.
    if (!entry) return;
    // Slot, base, owner and block id are copied out before Destroy, which ends the components that
    // hold them, block among them.
    const auto [slot, base, owner] = frame.Get<StealItemOwnerComponent>(entity);
    const uint8_t blockId = frame.Get<StealSlotItemComponent>(entity).ItemId;
    frame.Destroy(entity);
    StealBaseSlotHelper::SetSlotItem(frame, base, slot, {}, owner);

    const EntityHandle item = StealSlotItemHelper::SpawnItem(frame, *entry);
    StealSlotItemHelper::SetBaseSlotState(frame, item, base, slot, owner);
    // The block's handle is passed on after Destroy, as the name of what was opened and not as
    // something to read from.
    frame.Signal<OnLuckyBlockOpenedSignal>(owner, entity, base, item);
    frame.Raise(EventOnLuckyBlockOpened{owner, PlayerOf(frame, owner), entity, item, blockId, slot, entry->Id});
}

}  // namespace

void StealLuckyBlockSystem::AdvanceOpening(SimFrame& frame, EntityHandle character, EntityHandle entity,
                                           int64_t startOpenTime) {
    const StealLuckyBlockData* definition = FindOwnBlock(frame, character, entity);
    if (!definition) return;
    auto& block = frame.Get<StealLuckyBlockComponent>(entity);
    switch (block.State) {
        case LuckyBlockState::None: return StartOpeningTimeLuckyBlock(frame, entity, block, *definition, startOpenTime);
        case LuckyBlockState::OpenedTime:
            return StartOpeningMemeFromLuckyBlock(frame, entity, block, *definition, PlayerOf(frame, character));
        case LuckyBlockState::Opening: return OpenMemeFromLuckyBlock(frame, entity, block);
        // A command during the countdown changes nothing, so it can neither cut the wait short nor
        // restart it.
        case LuckyBlockState::OpeningTime:
        case LuckyBlockState::Opened: return;
    }
}

void StealLuckyBlockSystem::TryContinueOpeningMemeFromLuckyBlock(SimFrame& frame, EntityHandle entity,
                                                                 const StealLuckyBlockComponent& block) {
    // Zero stands for a countdown that has not begun, so there is nothing to ask.
    if (block.StartOpenTime != 0) frame.Raise(EventOnLuckyBlockContinueOpeningTime{entity, block.StartOpenTime});
}

void StealLuckyBlockSystem::ContinueOpeningMemeFromLuckyBlock(SimFrame& frame, EntityHandle character,
                                                              EntityHandle entity, int64_t currentTime) {
    const StealLuckyBlockData* definition = FindOwnBlock(frame, character, entity);
    if (!definition) return;
    auto& block = frame.Get<StealLuckyBlockComponent>(entity);
    // An accepted answer moves the state on from None, so a second one stops here.
    if (block.State != LuckyBlockState::None || block.StartOpenTime == 0) return;

    const Fixed64 elapsed = SecondsBetween(block.StartOpenTime, currentTime);
    // With an OpenTime of 60 and 45 seconds elapsed, 15 remain on the timer; from 60 on, the block
    // is ready for the draw at once.
    if (elapsed < definition->OpenTime) {
        block.Timer = definition->OpenTime - elapsed;
        block.State = LuckyBlockState::OpeningTime;
    } else {
        block.Timer = 0;
        EndCountdown(frame, entity, block);
    }
}

void StealLuckyBlockSystem::UpdateEntity(SimFrame& frame, EntityHandle entity, StealLuckyBlockComponent& block,
                                         StealSlotItemComponent&, StealItemOwnerComponent&) {
    if (block.State != LuckyBlockState::OpeningTime) return;
    block.Timer -= frame.DeltaTime();
    // Sent before the check, so the last tick event may carry zero or less, ahead of the end
    // event.
    frame.Raise(EventOnLuckyBlockOpeningTimeTick{entity, block.Timer});
    if (block.Timer <= 0) EndCountdown(frame, entity, block);
}

}  // namespace zovu::simulation
