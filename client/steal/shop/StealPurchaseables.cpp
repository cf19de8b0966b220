/*
 * Carries out what each kind of offer grants. Cash goes straight into the local save, while slots,
 * lucky blocks and server luck are sent as commands to the simulation. Each Grant returns false
 * when it is refused or its command cannot be sent.
 */
#include "client/steal/shop/StealPurchaseables.h"

#include "client/session/ZovuSim.h"
#include "client/steal/data/CashText.h"
#include "client/steal/save/StealSaveManager.h"
#include "simulation/schema/steal/StealCommands.h"
#include "simulation/steal/bases/StealBaseSlotHelper.h"
#include "simulation/steal/players/StealPlayerHelper.h"

namespace zovu::client {

using namespace simulation;

bool StealAdditionalSlotInGamePurchaseable::Grant(EntityHandle) {
    StealSaveManager& save = StealSaveManager::Instance();
    if (save.GetAdditionalSlotPurchased()) return false;
    // The command goes first and the flag is set only if it was sent. The other order would mark
    // the slot as owned after a failed send, and the check above would then refuse every further
    // try.
    if (!ZovuSim::Send(CommandBuySlot{.PlayerRef = ZovuSim::GetLocalPlayerRef()})) return false;
    save.SetAdditionalSlotPurchased(true);
    return true;
}

engine::Term StealCashInGamePurchaseable::Amount() const {
    return engine::Term::Literal(CashText(cashValue_));
}

bool StealCashInGamePurchaseable::Grant(EntityHandle) {
    StealSaveManager::Instance().GainBalance(cashValue_);
    return true;
}

bool StealLuckyBlockInGamePurchaseable::Grant(EntityHandle buyer) {
    const SimFrame* frame = ZovuSim::Verified();
    // Checked against the verified frame before sending; without such a frame the purchase is
    // refused too.
    if (!frame || !StealBaseSlotHelper::HasFreeSlot(*frame, StealPlayerHelper::OwnedBase(*frame, buyer))) return false;
    return ZovuSim::Send(
        CommandBuyLuckyBlock{.PlayerRef = ZovuSim::GetLocalPlayerRef(), .LuckyBlockKey = luckyBlockKey_});
}

bool StealServerLuckInGamePurchaseable::Grant(EntityHandle) {
    return ZovuSim::Send(CommandBuyServerLuck{.PlayerRef = ZovuSim::GetLocalPlayerRef()});
}

}  // namespace zovu::client
