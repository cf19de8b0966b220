/*
 * Keeps the view of one base in step with the simulation. It finds the banner, floors and slots
 * among the map's nodes, shows the component's present state once, and from then on lets events
 * change the picture. The parts have to be found first, because the first state and the handlers
 * use them without a check. The lock is held as two flags for the getters, while the seconds in a
 * refusal toast are read from the component when the event arrives.
 */
#include "client/steal/bases/StealBase.h"

#include "client/session/binding/MapNodeView.h"
#include "client/steal/bases/StealBaseNicknameBannerView.h"
#include "client/steal/bases/StealFloorController.h"
#include "client/steal/bases/StealMultiplierView.h"
#include "client/steal/match/StealToasts.h"
#include "client/steal/slots/StealSlot.h"
#include "simulation/match/Characters.h"
#include "simulation/schema/match/CharacterComponents.h"
#include "simulation/schema/steal/StealBaseComponents.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealItemEvents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;

namespace {

// Nothing found gives an empty list, so a caller that needs a part must check for it. The order of
// the result is the order in which the map's view returns the nodes.
template <class Part>
std::vector<Part*> FindParts(const Component& base, std::string_view pattern) {
    std::vector<Part*> parts;
    for (const SceneObject* object : MapNodeView::Of(base).FindObjects(pattern))
        parts.push_back(&object->Require<Part>());
    return parts;
}

// Seconds are rounded down: 12.9 reads as 12, and anything under one second as 0.
void ShowToastWithSeconds(const QString& key, Fixed64 seconds) {
    ShowStealToast(key, {{"SECONDS", Term::Literal(QString::number(FloorToInt(seconds)))}});
}

void ShowForceUnblockRefusal(const EventOnStealBaseForceBlockingDeactivateFailed& event) {
    if (!ZovuSim::IsLocalPlayer(event.BlockerPlayerRef)) return;
    switch (event.Error) {
        case StealBaseForceBlockingError::AlreadyUnblocked:
            return ShowStealToast("Error_BaseForceUnblockAlreadyUnblocked");
        case StealBaseForceBlockingError::NotEnded: return ShowStealToast("Error_BaseForceUnblockNotEnded");
        default: return ShowStealToast("Error_Unknown");
    }
}

}  // namespace

void StealBase::OnCreate() {
    // `at` throws when no sign is found, so `banner_` is not left null for the later calls.
    banner_ = FindParts<StealBaseNicknameBannerView>(*this, "Sign").at(0);
    floors_ = FindParts<StealFloorController>(*this, "Floor*");
    // A slot's place in this list is its index: it picks the simulation record below and is what
    // `GetSlot` takes.
    slots_ = FindParts<StealSlot>(*this, "Floor*/Slot*");
    ShowFirstState();
    FollowOwner();
    FollowLock();
}

// Events tell only of changes, so a base that already has an owner or a lock when its view appears
// gets them from here.
void StealBase::ShowFirstState() {
    const auto& base = Verified().Get<StealBaseComponent>(Entity());
    ShowOwner(base.Owner);
    ShowFloors(base.ActiveFloors);
    isBlocked_ = base.Blocking.BlockTimer > 0;
    // With a `BlockTimer` of 20 and a `BlockImpossibleTimer` of 0 both flags are true. With a
    // `BlockTimer` of 0 both are false, whatever the other timer holds.
    canBeForceUnblocked_ = isBlocked_ && base.Blocking.BlockImpossibleTimer <= 0;

    const auto records = Verified().Resolve(base.Slots);
    // The shorter side sets the limit: with 10 records and 8 slot views, the first 8 are filled
    // and the rest are passed over.
    for (int index = 0; index < std::min<int>(records.Count(), std::ssize(slots_)); ++index) {
        slots_[index]->SetSlotConfiguration(static_cast<std::uint8_t>(index), Entity());
        slots_[index]->InitializeSlot(Verified(), base, records[index]);
    }
}

void StealBase::FollowOwner() {
    SubscribeOwn(this, &EventOnStealBaseOwnerChanged::BaseEntRef,
                 [this](const EventOnStealBaseOwnerChanged& event) { ShowOwner(event.newOwnerEntityRef); });
    SubscribeOwn(this, &EventOnBaseFloorsChanged::BaseEntRef,
                 [this](const EventOnBaseFloorsChanged& event) { ShowFloors(event.ActiveFloors); });
    // These two name no base, so the events of other players refresh this base as well. The
    // multiplier is worked out anew each time, so that only repeats work.
    Subscribe<EventOnStealPlayerRebirth>(this, &StealBase::ShowMultiplier);
    Subscribe<EventOnStealPlayerMemesCollectionCompleted>(this, &StealBase::ShowMultiplier);
}

void StealBase::FollowLock() {
    SubscribeOwn(this, &EventOnStealBaseBlockingActivated::BaseEntRef, &StealBase::HandleBlockingActivated);
    SubscribeOwn(this, &EventOnStealBaseBlockingDeactivated::BaseEntRef,
                 [this] { isBlocked_ = canBeForceUnblocked_ = false; });
    SubscribeOwn(this, &EventOnStealBaseBlockingFailed::BaseRef, &StealBase::HandleBlockingFailed);
    SubscribeOwn(this, &EventOnStealBaseForceBlockingDeactivateSuccess::BaseRef, &StealBase::HandleForceUnblocked);
    SubscribeOwn(this, &EventOnStealBaseForceBlockingDeactivateFailed::BaseRef, ShowForceUnblockRefusal,
                 EventDelivery::Verified);
}

// A character without a nickname, or no character, gives an empty name, which makes the banner
// hide its board.
void StealBase::ShowOwner(EntityHandle character) {
    owner_ = PlayerOf(Verified(), character);
    const auto* holder = Verified().Find<NickNameHolder>(character);
    const std::string_view nickname = holder ? holder->NickName.View() : std::string_view();
    // The nickname is only a view of the component's text; `fromUtf8` copies it before it is
    // handed on.
    banner_->SetNickname(QString::fromUtf8(nickname.data(), std::ssize(nickname)), ZovuSim::IsLocalPlayer(owner_));
    ShowMultiplier();
}

void StealBase::ShowMultiplier() {
    Object().Require<StealMultiplierView>().UpdateMultiplier(Verified(), Entity());
}

void StealBase::ShowFloors(int activeFloors) {
    // With `activeFloors` at 2 and three floors, indices 0 and 1 are shown and 2 is hidden. Zero
    // hides them all.
    for (int index = 0; StealFloorController * floor : floors_) floor->ApplyVisibility(index++ < activeFloors);
}

void StealBase::HandleBlockingActivated(const EventOnStealBaseBlockingActivated& event) {
    // A new lock can be forced open at once, so both flags rise together, on every client and not
    // just the owner's.
    isBlocked_ = canBeForceUnblocked_ = true;
    if (event.NotifyPlayer && ZovuSim::IsLocalPlayer(event.PlayerRef))
        ShowToastWithSeconds("Info_BaseBlocked", event.BlockDuration);
}

void StealBase::HandleBlockingFailed(const EventOnStealBaseBlockingFailed& event) {
    if (!ZovuSim::IsLocalPlayer(event.OwnerEntityRef)) return;
    // The event gives only the reason used here. The wait comes from the lock itself: the time
    // left on it, or the time until it may be used again.
    const StealBlocking& lock = Verified().Get<StealBaseComponent>(Entity()).Blocking;
    switch (event.Error) {
        case StealBaseBlockingError::AlreadyBlocked:
            return ShowToastWithSeconds("Error_BaseBlockAlreadyBlocked", lock.BlockTimer);
        case StealBaseBlockingError::ForceUnblocked:
            return ShowToastWithSeconds("Error_BaseBlockAlreadyForceUnblocked", lock.BlockImpossibleTimer);
        default: return ShowStealToast("Error_Unknown");
    }
}

void StealBase::HandleForceUnblocked(const EventOnStealBaseForceBlockingDeactivateSuccess& event) {
    // `isBlocked_` is not touched here; the handler of the deactivation event clears it.
    canBeForceUnblocked_ = false;
    if (ZovuSim::IsLocalPlayer(event.BlockerPlayerRef)) emit OnForceUnblockSuccess();
    // `owner_` was stored by `ShowOwner`, so the warning reaches the owner, while the signal above
    // goes out on the client of the player who forced the lock.
    if (ZovuSim::IsLocalPlayer(owner_)) ShowStealToast("Warning_BaseForceUnblocked");
}

}  // namespace zovu::client

#include "moc_StealBase.cpp"
