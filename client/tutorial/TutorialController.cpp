/*
 * Walks through the tutorial's zones in list order and shows the hint, the target and the arrow
 * for the current one. UpdateTutorialProgress asks IsCompleted each frame and moves on to the next
 * zone that still exists, while GoToType jumps to a step out of turn, as after a purchase. Both go
 * through SetTutorial, which records the step and may swap in a zone of the player's own base.
 * After such a swap activeZone_ lies outside the list, while activeIndex_ still holds the place in
 * it.
 */
#include "client/tutorial/TutorialController.h"

#include "client/session/character/PlayerViewProvider.h"
#include "client/shell/analytics/AnalyticsManager.h"
#include "client/steal/items/Plunderpop.h"
#include "client/tutorial/BaseTutorialDataHolder.h"
#include "client/tutorial/MemeTargetHandler.h"
#include "client/tutorial/PathTargetArrow.h"
#include "client/tutorial/RebirthRequirementsChecker.h"
#include "client/tutorial/TutorialState.h"
#include "client/tutorial/UI_Tutorial.h"
#include "platform/engine/core/Log.h"

namespace zovu::client {

using namespace engine;
using enum TutorialType;

namespace {

PlayerView* LocalPlayerView() {
    const PlayerViewProvider* provider = PlayerViewProvider::Instance();
    return provider ? provider->GetPlayerView() : nullptr;
}

void ShowHint(TutorialType type) {
    if (UI_Tutorial* hints = UI_Tutorial::Instance()) hints->SetTutorial(type);
}

bool IsRebirthPhase(TutorialType type) {
    return type == StealLockBase || type == StealCheckRebirthRequirements || type == StealOpenRebirthWindow ||
           type == StealRebirthComplete;
}

}  // namespace

TutorialController::TutorialController(std::vector<TutorialZone*> zones, TutorialState& state, MemeTargetHandler& memes,
                                       TutorialPathTargetManager& arrow)
    : state_(state), memes_(memes), arrow_(arrow) {
    for (TutorialZone* zone : zones) zones_.emplace_back(zone);
}

// The index is written only when a zone is found, so a caller's -1 survives a miss and tells it
// so.
TutorialZone* TutorialController::FirstZoneOf(TutorialType type, int* index) const {
    for (int i = 0; i < std::ssize(zones_); ++i) {
        if (zones_[i] && zones_[i]->Type() == type) {
            if (index) *index = i;
            return zones_[i];
        }
    }
    return nullptr;
}

void TutorialController::Initialize() {
    if (zones_.empty()) {
        return Log::Error("[TutorialController] The map has no tutorial zones");
    }
    int start = -1;
    if (state_.SavedStep() != None) {
        // Whoever left while rebirthing comes back to the check, since the window is closed by now.
        FirstZoneOf(std::min(state_.SavedStep(), StealCheckRebirthRequirements), &start);
    }
    // Without a saved step, or when this map has no zone for it, the tutorial begins at the first
    // zone that still exists.
    if (start < 0) {
        const auto set = std::ranges::find_if(zones_, [](const auto& zone) { return zone != nullptr; });
        if (set == zones_.end()) {
            return Log::Error("[TutorialController] None of the tutorial zones is left");
        }
        start = static_cast<int>(set - zones_.begin());
    }
    MakeActive(start);
    SetTutorial(activeZone_->Type(), activeZone_->PathTarget());
}

// The index must be that of a zone that still exists, as it is dereferenced unchecked; the callers
// take it from a search that skips deleted ones.
void TutorialController::MakeActive(int index) {
    if (activeZone_) activeZone_->SwitchTargetVisibility(false);
    activeIndex_ = index;
    activeZone_ = zones_[index];
    activeZone_->SwitchTargetVisibility(true);
}

void TutorialController::UpdateTutorialProgress() {
    if (!state_.IsTutorialActive() || !activeZone_ || !LocalPlayerView()) return;
    // A meme bought during an earlier step, even while learning to move, leads straight to the
    // lock.
    if (state_.IsItemPurchased() && !IsRebirthPhase(activeZone_->Type())) return GoToType(StealLockBase);
    if (!IsCompleted(*activeZone_)) return;

    activeZone_->SwitchTargetVisibility(false);
    // Counts on from the list position, since activeZone_ may be a base's zone. With zone 3
    // deleted, the tutorial goes from 2 to 4.
    ++activeIndex_;
    while (activeIndex_ < std::ssize(zones_) && !zones_[activeIndex_]) ++activeIndex_;
    if (activeIndex_ >= std::ssize(zones_)) return CompleteTutorial();
    activeZone_ = zones_[activeIndex_];
    if (activeZone_->Type() != None) activeZone_->SwitchTargetVisibility(true);
    SetTutorial(activeZone_->Type(), activeZone_->PathTarget());
}

// More than a test: in the approach and buy steps it also picks the target, moves the arrow or
// steps the tutorial back.
bool TutorialController::IsCompleted(TutorialZone& zone) {
    switch (zone.Type()) {
        case CameraMove:
            // If the camera does not face the zone, the position test at the end still applies, so
            // walking into it completes the step as well.
            if (zone.IsFacedByMainCamera()) return true;
            break;
        case StealWaitAffordableMeme: return !memes_.GetAffordableMemes().empty();
        case StealApproachAffordableMeme:
            if (memes_.GetAffordableMemes().empty()) {
                StepBackTo(StealWaitAffordableMeme);
                return false;
            }
            if (!memes_.CurrentAffordableTarget()) {
                memes_.SelectAffordableTarget(true, LocalPlayerView());
            } else {
                memes_.MaybeRetargetCloserNotPurchased(LocalPlayerView());
            }
            PointAtTarget();
            // Approaching never completes here. StealTutorialManager moves on to buying when the
            // interaction button shows the target.
            return false;
        case StealBuyAffordableMeme:
            if (!state_.IsItemPurchased() && !memes_.IsCurrentTargetAffordableAndValid()) StepBackFromLostTarget();
            // After a step back the flag is still false, so the caller does not advance from the
            // zone just set.
            return state_.IsItemPurchased();
        case StealLockBase: return state_.IsBaseBlocked();
        case StealCheckRebirthRequirements: return state_.AreRebirthRequirementsMet();
        case StealOpenRebirthWindow: return state_.IsRebirthWindowOpened();
        case StealRebirthComplete: return state_.IsRebirthCompleted();
        default: break;
    }
    const PlayerView* player = LocalPlayerView();
    return player && zone.Contains(player->Object().Position());
}

void TutorialController::PointAtTarget() {
    if (Plunderpop* target = memes_.CurrentAffordableTarget()) arrow_.SetTarget(&target->Object());
}

void TutorialController::SetTutorial(TutorialType type, SceneObject* pathTarget) {
    if (!state_.IsTutorialActive()) return;
    state_.SetCurrentStep(type);
    if (type != None) {
        // A base that is already locked leaves nothing to wait for. The requirements check comes
        // next, or the rebirth window if the map has no check; with neither, the tutorial is
        // complete.
        if (type == StealLockBase && state_.IsBaseBlocked()) {
            int index = -1;
            if (!FirstZoneOf(StealCheckRebirthRequirements, &index)) FirstZoneOf(StealOpenRebirthWindow, &index);
            if (index < 0) return CompleteTutorial();
            MakeActive(index);
            type = activeZone_->Type();
            pathTarget = activeZone_->PathTarget();
        }
        // Sent after the redirect above, so the event names the step that is really shown.
        AnalyticsManager::ReportEvent(QString("tutorial_%1_%2").arg(state_.Id(), TutorialTypeName(type)));
    }
    ShowHint(type);

    TutorialZone* own = baseTargets_ ? baseTargets_->GetZoneOverrideFor(type) : nullptr;
    if (own && own != activeZone_) {
        // The step takes place at the player's own base, so the map's target for it is no longer the one to show.
        if (activeZone_ && pathTarget == activeZone_->PathTarget()) pathTarget = nullptr;
        if (activeZone_) activeZone_->SwitchTargetVisibility(false);
        activeZone_ = own;
        activeZone_->SwitchTargetVisibility(true);
    }
    // A target given by the caller, such as the meme to buy, takes precedence over the zone's own.
    if (!pathTarget && activeZone_) pathTarget = activeZone_->PathTarget();
    if (activeZone_) activeZone_->SwitchTargetVisibility(pathTarget != nullptr);
    arrow_.SetTarget(pathTarget);

    if (type == StealWaitAffordableMeme) {
        // There is no meme to walk to yet, so the earlier target is forgotten and the arrow set
        // above is hidden again.
        memes_.ClearCurrentTarget();
        arrow_.SetTarget(nullptr);
    } else if (type == StealApproachAffordableMeme) {
        // Forced, so that the choice is made anew from where the player stands now. If nothing is
        // affordable, the arrow keeps the zone's target.
        memes_.SelectAffordableTarget(true, LocalPlayerView());
        PointAtTarget();
    }
}

void TutorialController::SetBaseTutorialTargets(BaseTutorialDataHolder* holder) {
    baseTargets_ = holder;
}

void TutorialController::GoToType(TutorialType type) {
    int index = -1;
    if (!FirstZoneOf(type, &index)) return;
    MakeActive(index);
    SetTutorial(type, activeZone_->PathTarget());
}

void TutorialController::GoToType(TutorialType type, SceneObject* pathTarget) {
    int index = -1;
    if (FirstZoneOf(type, &index)) MakeActive(index);
    // Unlike the overload above, this changes the step even when no zone has that type, since the
    // caller brings the target.
    SetTutorial(type, pathTarget);
}

void TutorialController::StepBackFromLostTarget() {
    // With memes at 20 and 50, a balance of 30 leads back to approaching the cheaper one, and a
    // balance of 10 back to waiting.
    StepBackTo(memes_.GetAffordableMemes().empty() ? StealWaitAffordableMeme : StealApproachAffordableMeme);
}

void TutorialController::ReturnToRebirthRequirementsCheck() {
    const TutorialType step = state_.CurrentStep();
    Log::Info("[TutorialController] ReturnToRebirthRequirementsCheck called - CurrentStep: {}", TutorialTypeName(step));
    // Only the two steps after the check can fall back to it.
    if (step != StealOpenRebirthWindow && step != StealRebirthComplete) return;
    // A rebirth gives the cash and the memes up, so once it is done the requirements are lost on purpose.
    if (state_.IsRebirthCompleted()) return;
    const bool met = RebirthRequirementsChecker::AreRebirthRequirementsMet();
    Log::Info("[TutorialController] Rebirth requirements met: {}", met ? "True" : "False");
    if (met) return;
    Log::Info("[TutorialController] Resetting rebirth flags and returning to StealCheckRebirthRequirements");
    // Must precede the jump, or a window opened earlier would count as opened again once the
    // requirements are met.
    state_.ResetRebirthFlags();
    GoToType(StealCheckRebirthRequirements);
}

void TutorialController::Clear() {
    if (activeZone_) activeZone_->SwitchTargetVisibility(false);
    // With no active zone, UpdateTutorialProgress returns at once.
    activeZone_ = nullptr;
    activeIndex_ = -1;
    // Called directly, because SetTutorial would also record None as the current step.
    ShowHint(None);
    arrow_.SetTarget(nullptr);
}

void TutorialController::CompleteTutorial() {
    Clear();
    AnalyticsManager::ReportEvent("tutorial_completed_" + state_.Id());
    // Comes last, once the hints are cleared, since the state's signal makes StealTutorialManager
    // drop its subscriptions.
    state_.CompleteTutorial();
}

void TutorialController::SkipTutorial() {
    Clear();
    AnalyticsManager::ReportEvent("tutorial_skipped_" + state_.Id());
    state_.SkipTutorial();
}

}  // namespace zovu::client
