/*
 * Gathers the local player's name, body and saved progress into one record and sends it as the
 * join data once the simulation is ready. With no relay client the record goes out with its
 * defaults. Separately, each change of the saved balance is sent to the simulation as a command.
 */
#include "client/session/join/AddLocalPlayers.h"

#include "client/session/SimSession.h"
#include "client/session/ZovuSim.h"
#include "client/session/connect/link/RoomProtocol.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/tutorial/StealTutorialManager.h"
#include "platform/engine/core/Log.h"
#include "platform/relay/client/RealtimeClient.h"
#include "simulation/schema/RuntimePlayer.h"
#include "simulation/schema/match/GameInitData.h"
#include "simulation/schema/steal/StealCommands.h"

namespace zovu::client {

using namespace simulation;

namespace {

void FillIdentity(RuntimePlayer& data, const relay::PlayerInfo& player) {
    data.PlayerName = player.Nickname;
    const auto* body = relay::FindProperty<std::string>(player.CustomProperties, kSavedCharacterProperty);
    // Without the property the body keeps the record's default.
    if (body) data.BodyId = *body;
}

void FillStealProgress(RuntimePlayer& data) {
    StealSaveManager& save = StealSaveManager::Instance();
    data.RebirthCount = save.GetRebirthCount();
    if (ZovuSim::InitData().GameMode == GameMode::Steal)
        data.MemesCollectionsMultiplier = save.GetMemesCollectionsMultiplier();

    // Comes before the items are read, so that stolen memes are not sent among the player's slots.
    save.RemoveStolenMemes();
    for (const PurchasedSlotItemData& item : save.GetAllPurchasedItems()) {
        data.Slots.push_back({item.SlotId, item.ItemKey.toStdString()});
    }
    // An empty list is only logged, and the join goes on.
    if (data.Slots.empty()) engine::Log::Warning("[AddLocalPlayers] No purchased memes found.");

    data.IsPurchasedAdditionalSlot = save.GetAdditionalSlotPurchased();
    data.Cash = save.GetBalance();
    // A player whom the tutorial has yet to teach the lock finds the base open.
    const TutorialState tutorial(StealTutorialManager::kTutorialId, StealTutorialManager::kTutorialId);
    // The comparison includes the lock step itself, since a player saved at that step has not
    // finished it. Once the tutorial is no longer active the result is false, whatever step was
    // saved.
    data.Steal_IsFirstGame = tutorial.IsTutorialActive() && tutorial.SavedStep() <= TutorialType::StealLockBase;

    for (const PurchasedLuckyBlockData& block : save.GetPurchasedLuckyBlocksData()) {
        data.LuckyBlocksData.push_back({block.SlotId, block.StartOpenTime});
    }
    if (data.LuckyBlocksData.empty()) engine::Log::Warning("[AddLocalPlayers] No purchased lucky blocks found.");
}

void SendJoinData(SimGame& game) {
    // With no local player there is nobody to send data for, and the save is left untouched.
    if (!game.LocalPlayer()) return;
    RuntimePlayer data;
    if (const relay::RealtimeClient* client = SimSession::Instance().Client()) {
        FillIdentity(data, client->LocalPlayer());
        FillStealProgress(data);
    }
    // A refusal is logged and not tried again here.
    if (!game.SendPlayerData(data)) engine::Log::Error("[AddLocalPlayers] The join data is too long to send");
}

}  // namespace

void AddLocalPlayers::OnCreate() {
    // The record is filled inside the callback and not here, so it carries the progress as it
    // stands when the simulation is ready.
    WaitForSimAndInitialize(this, SendJoinData);
    connect(&StealSaveManager::Instance(), &StealSaveManager::OnBalanceChanged, this, [](std::int64_t balance) {
        // The command carries the whole new balance and not the difference.
        ZovuSim::Send(CommandCashChanged{.PlayerRef = ZovuSim::GetLocalPlayerRef(), .Cash = balance});
    });
}

}  // namespace zovu::client
