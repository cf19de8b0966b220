/*
 * Follows thefts and sales that involve the local player. The stolen event is subscribed to twice,
 * by different fields: as the thief the player loses charge attack and sprint, and as the old
 * owner the player gets a warning. The end of a theft gives the controls back.
 */
#include "client/steal/match/StealingController.h"

#include "client/session/SimEvents.h"
#include "client/session/input/UI_Controls.h"
#include "client/steal/data/StealDataSO.h"
#include "client/steal/match/StealToasts.h"
#include "simulation/schema/steal/PlunderpopSpawnConfig.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/steal/items/StealSlotItemHelper.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

void SetHandsFree(bool areFree) {
    UI_Controls* controls = UI_Controls::Instance();
    if (!controls) return;
    controls->ToggleChargeAttack(areFree);
    controls->ToggleSprint(areFree);
}

void ShowToastAbout(const simulation::Plunderpop* entry, const QString& toastKey) {
    const StealData* data = entry ? StealDataSO::Instance().GetPlunderpop(entry->Key) : nullptr;
    // The text names the item, so without its title no toast is shown.
    if (data) ShowStealToast(toastKey, {{"MemeName", data->Title}});
}

}  // namespace

void StealingController::OnCreate() {
    SubscribeLocal(this, &EventOnPlunderpopStolen::playerRef, [] { SetHandsFree(false); });
    // Success and failure both have to free the hands, or the player would stay without sprint
    // after one of them.
    SubscribeLocal(this, &EventOnPlunderpopStealSuccess::playerRef, [] { SetHandsFree(true); });
    SubscribeLocal(this, &EventOnPlunderpopStealFailed::playerRef, [] { SetHandsFree(true); });
    SubscribeLocal(this, &EventOnPlunderpopStolen::oldOwnerPlayerRef, [](const EventOnPlunderpopStolen& event) {
        // The event names an entity, so the catalogue entry is found through the verified frame.
        ShowToastAbout(StealSlotItemHelper::EntryOf(*ZovuSim::Verified(), event.memeEntRef), "Warning_ItemStolen");
    });
    SubscribeLocal(this, &EventOnPlunderpopSold::playerRef, [](const EventOnPlunderpopSold& event) {
        // The event carries the catalogue id, so the lookup does not need the sold entity.
        ShowToastAbout(PlunderpopDataHelper::GetItem(*ZovuSim::Verified(), event.ItemId), "Info_ItemSold");
    });
}

}  // namespace zovu::client
