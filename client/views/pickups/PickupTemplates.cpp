/*
 * Connects the simulation's pickup events to the views' animations. Each template finds its pickup
 * component, starts it when the event for its own entity arrives, and destroys its object when the
 * animation reports its end. An entity may vanish before the animation is over, so its destruction
 * removes the view only if no pick-up has begun.
 */
#include "client/views/pickups/PickupTemplates.h"

#include "client/shell/audio/AudioSystem.h"
#include "client/shell/currency/BattlePassXPProvider.h"
#include "client/views/pickups/Coin.h"
#include "simulation/schema/movement/MovementEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

/// An entity that goes without having been picked up takes its view with it.
void DestroyUnlessPickedUp(EntityView& view, const Pickup& pickup) {
    // The pickup is the context object, so Qt drops the connection with it and the captured
    // reference is not used afterwards.
    QObject::connect(&view.Binding(), &EntityViewBinding::OnEntityDestroyed, &pickup, [&view, &pickup] {
        if (!pickup.IsPickedUp()) view.Object().Destroy();
    });
}

}  // namespace

void CoinTemplate::OnCreate() {
    auto& coin = Object().Require<Coin>();
    DestroyUnlessPickedUp(*this, coin);
    connect(&coin, &Coin::OnCoinPickedUp, this, [this] { Object().Destroy(); });
    SubscribeOwn(
        this, &EventOnCoinsPickUp::coinEntityRef,
        [&coin](const auto& event) {
            // Both fields are set before PickUp because the coin reads them when it arrives at the
            // counter.
            coin.CanBeClaimed = ZovuSim::IsLocalPlayer(event.characterRef);
            coin.CoinsAmount = event.amount;
            coin.PickUp();
            // Another player's coin still plays its animation, but brings no experience and no
            // sound.
            if (!coin.CanBeClaimed) return;
            if (auto* experience = BattlePassXPProvider::Instance()) experience->GainXP(1);
            AudioSystem::Play(SoundType::Checkpointing);
        },
        EventDelivery::Verified);
}

void StaminaTemplate::OnCreate() {
    auto& stamina = Object().Require<Stamina>();
    DestroyUnlessPickedUp(*this, stamina);
    connect(&stamina, &Stamina::OnStaminaAnimationEnded, this, [this] { Object().Destroy(); });
    SubscribeOwn(this, &EventOnStaminaPickUp::staminaEntityRef, [&stamina] { stamina.PickUp(); });
}

}  // namespace zovu::client
