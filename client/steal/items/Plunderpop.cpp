/*
 * Extends the common item view with a meme's label, its sale and two signals for other code. The
 * base's `OnCreate` calls `HandleEntityInstantiated`, which runs the override here, so the meme is
 * announced during its own creation.
 */
#include "client/steal/items/Plunderpop.h"

#include "client/steal/items/PlunderpopView.h"
#include "client/steal/save/StealSaveManager.h"
#include "platform/engine/render/components/ParticleSystem.h"
#include "simulation/schema/steal/StealItemEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

void Plunderpop::OnCreate() {
    SubscribeOwn(this, &EventOnPlunderpopSold::memeEntRef, &Plunderpop::HandleSold);
    AnnounceRefusals<EventOnPlunderpopSellError>();
    // Comes last because it already announces the meme; the subscriptions are in place by then.
    StealItem::OnCreate();
}

void Plunderpop::HandleEntityInstantiated() {
    // The base looks up the catalogue entry that the label needs below.
    StealItem::HandleEntityInstantiated();
    if (auto* view = Object().GetInChildren<PlunderpopView>(); view && ItemData()) {
        view->SetData(*ItemData());
        view->SetStealItem(*this);
    }
    // Sent without a catalogue entry too, so a listener may find `ItemData` null.
    emit PlunderpopEvents::Instance().OnMemeSpawned(this);
}

void Plunderpop::HandlePlunderpopPurchased(const EventOnPlunderpopPurchased& event) {
    // The base goes first, so listeners find the new owner, cost and state.
    StealItem::HandlePlunderpopPurchased(event);
    emit OnPlunderpopPurchasedEvent();
}

void Plunderpop::HandleSold(const EventOnPlunderpopSold& event) {
    // Only the seller is credited; the burst of cash below is for everyone.
    if (ZovuSim::IsLocalPlayer(event.playerRef)) {
        StealSaveManager::Instance().GainBalance(event.sellCost);
        Report("sell");
    }
    ParticleSystem::Spawn("CashBurst", Object().Position());
}

}  // namespace zovu::client

#include "moc_Plunderpop.cpp"
