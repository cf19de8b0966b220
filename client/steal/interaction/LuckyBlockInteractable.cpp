/*
 * Narrows the common offers by the block's own state and serves both steps of the owner, starting
 * and opening, with one command.
 */
#include "client/steal/interaction/LuckyBlockInteractable.h"

#include "client/shell/time/ServerTimeManager.h"
#include "client/steal/items/StealLuckyBlock.h"
#include "simulation/schema/steal/StealCommands.h"

namespace zovu::client {

using namespace simulation;

bool LuckyBlockInteractable::IsInteractable() const {
    if (BlockState() == LuckyBlockState::Opening) return false;
    // During the countdown only the owner has to wait; for others the common rules still hold, so
    // the block can be stolen meanwhile.
    if (BlockState() == LuckyBlockState::OpeningTime && Item().IsOwnedLocally()) return false;
    return StealItemInteractable::IsInteractable();
}

void LuckyBlockInteractable::DoOwnerAction() {
    const bool isStart = BlockState() == LuckyBlockState::None;
    if (!isStart && BlockState() != LuckyBlockState::OpenedTime) return;
    // The start carries the server's time; the opening has no use for one and sends 0.
    const std::int64_t startOpenTime = isStart ? ServerTimeManager::Instance().ServerTimeTicks() : 0;
    ZovuSim::Send(CommandOpenLuckyBlock{{}, ZovuSim::GetLocalPlayerRef(), Item().Entity(), startOpenTime});
}

LuckyBlockState LuckyBlockInteractable::BlockState() const {
    // A cast of a reference throws `std::bad_cast` if the item is not a `StealLuckyBlock`.
    return dynamic_cast<const StealLuckyBlock&>(Item()).LuckyBlockState();
}

}  // namespace zovu::client
