/*
 * Makes a lock button show the lock of the base that it belongs to. It takes its own enabled state
 * from its trigger component, looks for the base that lists this trigger, copies that base's lock
 * into the view, and then follows that base's events. Ticks change only the seconds; the start and
 * end of a lock change the status.
 */
#include "client/steal/bases/StealBaseBlockButtonController.h"

#include "client/steal/bases/StealBaseBlockButtonView.h"
#include "platform/engine/render/components/ModelRenderer.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealBaseEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;
using enum StealBaseBlockStatus;

void StealBaseBlockButtonController::SetTriggerState(bool isEnabled) {
    view_->SetEnabled(isEnabled);
    Object().Require<ModelRenderer>().SetEnabled(isEnabled);
}

void StealBaseBlockButtonController::OnCreate() {
    view_ = &Object().Require<StealBaseBlockButtonView>();
    SetTriggerState(Verified().Get<StealBlockingTriggerComponent>(Entity()).IsEnabled);
    SubscribeOwn(
        this, &EventOnStealBaseBlockingTriggerStateChanged::TriggerEntRef,
        [this](const EventOnStealBaseBlockingTriggerStateChanged& event) { SetTriggerState(event.IsEnabled); });

    // The base is found through its list of triggers. A button that no base lists keeps the view's
    // defaults and follows no lock.
    for (const auto [entity, base] : Verified().Each<StealBaseComponent>()) {
        if (Verified().Resolve(base.Blocking.BlockTriggerRefs).Contains(Entity())) Initialize(entity);
    }
}

void StealBaseBlockButtonController::Initialize(EntityHandle base) {
    const auto& state = Verified().Get<StealBaseComponent>(base);
    // The forced state wins over an ordinary lock. A `BlockImpossibleTimer` of 7.5 shows 7 and
    // `ForceUnblocked`; at 0, with a `BlockTimer` of 12.9, it is 12 and `Blocked`.
    const bool isForced = state.Blocking.BlockImpossibleTimer > 0;
    view_->SetIsLocal(ZovuSim::IsLocalPlayer(state.Owner));
    // `Max` stops a timer that has run just below zero from being rounded down to -1.
    view_->SetTimer(FloorToInt(isForced ? state.Blocking.BlockImpossibleTimer : Max(state.Blocking.BlockTimer, 0)));
    view_->SetStatus(isForced ? ForceUnblocked : state.Blocking.BlockTimer > 0 ? Blocked : Unblocked);

    SubscribeWhere(this, &EventOnStealBaseOwnerChanged::BaseEntRef, base,
                   [this](const EventOnStealBaseOwnerChanged& event) {
                       view_->SetIsLocal(ZovuSim::IsLocalPlayer(event.newOwnerPlayerRef));
                   });
    FollowLock(base);
}

void StealBaseBlockButtonController::FollowLock(EntityHandle base) {
    using Activated = EventOnStealBaseBlockingActivated;
    using Tick = EventOnStealBaseBlockingTimerTick;
    using Forced = EventOnStealBaseForceBlockingDeactivateSuccess;
    using ForcedTick = EventOnStealBaseForceBlockingDeactivateTimerTick;
    // The seconds are set before the status, so a new status does not appear with the last lock's
    // number.
    const auto start = [this](StealBaseBlockStatus status, Fixed64 seconds) {
        view_->SetTimer(FloorToInt(seconds));
        view_->SetStatus(status);
    };
    const auto end = [this] { view_->SetStatus(Unblocked); };

    // The handlers outlive this call, so they hold `start` by copy; a reference to the local would
    // dangle.
    SubscribeWhere(this, &Activated::BaseEntRef, base,
                   [=](const Activated& event) { start(Blocked, event.TimeRemaining); });
    SubscribeWhere(this, &Tick::BaseEntRef, base,
                   [this](const Tick& event) { view_->SetTimer(FloorToInt(event.TimeRemaining)); });
    SubscribeWhere(this, &EventOnStealBaseBlockingDeactivated::BaseEntRef, base, end);
    SubscribeWhere(this, &Forced::BaseRef, base,
                   [=](const Forced& event) { start(ForceUnblocked, event.UnblockingTime); });
    SubscribeWhere(
        this, &ForcedTick::BaseRef, base, [this](const ForcedTick& event) { view_->SetTimer(event.TimeRemaining); },
        EventDelivery::Verified);
    SubscribeWhere(this, &EventOnStealBaseForceBlockingDeactivateEnded::BaseRef, base, end);
}

}  // namespace zovu::client
