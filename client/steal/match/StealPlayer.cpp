/*
 * On the local player's rebirth, sets the stored balance to the reward, counts the rebirth,
 * forgets the purchased items and reports the event.
 */
#include "client/steal/match/StealPlayer.h"

#include "client/session/SimEvents.h"
#include "client/shell/analytics/AnalyticsManager.h"
#include "client/steal/save/StealSaveManager.h"
#include "simulation/schema/steal/StealItemEvents.h"

namespace zovu::client {

using namespace simulation;

void StealPlayer::OnCreate() {
    SubscribeLocal(this, &EventOnStealPlayerRebirth::playerRef, [](const EventOnStealPlayerRebirth& event) {
        StealSaveManager& store = StealSaveManager::Instance();
        store.SetBalance(event.cashReward);
        store.IncrementRebirthCount();
        store.RemoveAllPurchasedItems();
        // Read after the increment, so the event carries the new count.
        AnalyticsManager::ReportEvent("steal_player_rebirth_" + QString::number(store.GetRebirthCount()));
    });
}

}  // namespace zovu::client
