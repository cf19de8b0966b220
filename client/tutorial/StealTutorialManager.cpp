/*
 * Runs the Steal tutorial: it creates the parts, turns game events into flags of the TutorialState
 * and lets the controller act on them. OnCreate subscribes only if the tutorial is still active.
 * OnUpdate then tries Start until the game and the player's view are ready, and from there on
 * drives the controller each frame. The handlers for the balance, the save and the interaction
 * button can change the step between those updates. Completing and skipping both end in Finish.
 */
#include "client/tutorial/StealTutorialManager.h"

#include "client/session/SimEvents.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/session/input/UI_Controls.h"
#include "client/session/interaction/WorldSpaceInteractionButton.h"
#include "client/steal/bases/StealBase.h"
#include "client/steal/interaction/MemeInteractable.h"
#include "client/steal/items/Plunderpop.h"
#include "client/steal/rebirth/RebirthWindowController.h"
#include "client/steal/save/StealSaveManager.h"
#include "client/tutorial/BaseTutorialDataHolder.h"
#include "client/tutorial/SkipTutorialHandler.h"
#include "client/tutorial/UI_Tutorial.h"
#include "platform/engine/core/Log.h"
#include "simulation/schema/steal/StealBaseEvents.h"
#include "simulation/schema/steal/StealItemEvents.h"
#include "simulation/schema/steal/StealPlayerComponents.h"

namespace zovu::client {

using namespace engine;
using namespace simulation;
using enum TutorialType;

namespace {

void ClearHints(TutorialPathTargetManager& arrow) {
    if (UI_Tutorial* hints = UI_Tutorial::Instance()) hints->SetTutorial(None);
    arrow.SetTarget(nullptr);
}

}  // namespace

void StealTutorialManager::OnCreate() {
    state_ = std::make_unique<TutorialState>(settings_.TutorialId, Object().Scene().Name());
    arrow_ = std::make_unique<TutorialPathTargetManager>(Object());
    // Comes before the check for an active tutorial, so a finished one leaves no hint on the
    // screen either.
    ClearHints(*arrow_);
    if (!state_->IsTutorialActive()) return;

    // The handlers use the memes without a null check, so they must be created before Subscribe.
    memes_ = std::make_unique<MemeTargetHandler>();
    connect(state_.get(), &TutorialState::OnTutorialCompleted, this, &StealTutorialManager::Finish);
    connect(state_.get(), &TutorialState::OnTutorialSkipped, this, &StealTutorialManager::Finish);
    Subscribe();
}

void StealTutorialManager::Subscribe() {
    listening_ = new QObject(this);
    QObject* context = listening_;
    if (UI_Controls* controls = UI_Controls::Instance()) {
        // Only notes that the start is due; OnUpdate makes it once the frame and the view are
        // there.
        connect(controls, &UI_Controls::OnEnabledUi, context, [this] { isWaitingToStart_ = true; });
    }
    if (auto* skip = SkipTutorialHandler::Instance()) {
        connect(skip, &SkipTutorialHandler::OnSkipTutorial, context, [this] {
            // Before the start there is no active zone to clear, so the state is told directly,
            // and the event that the controller reports for a skip is not sent.
            if (controller_) {
                controller_->SkipTutorial();
            } else {
                state_->SkipTutorial();
            }
        });
    }

    SubscribeLocal(context, &EventOnPlunderpopPurchased::playerRef, [this] {
        // Only the first purchase matters; later ones must not touch the hints again.
        if (state_->IsItemPurchased()) return;
        state_->SetItemPurchased();
        if (UI_Tutorial* hints = UI_Tutorial::Instance()) hints->HidePurchaseTutorial();
    });
    SubscribeLocal(context, &EventOnStealBaseBlockingActivated::PlayerRef, [this] { state_->SetBaseBlocked(true); });
    SubscribeLocal(context, &EventOnStealBaseBlockingDeactivated::PlayerRef, [this] { state_->SetBaseBlocked(false); });
    SubscribeLocal(context, &EventOnStealPlayerRebirth::playerRef, [this] { state_->SetRebirthCompleted(); });

    connect(&PlunderpopEvents::Instance(), &PlunderpopEvents::OnMemeSpawned, context,
            [this](Plunderpop* meme) { memes_->HandleMemeSpawned(meme); });
    StealSaveManager& progress = StealSaveManager::Instance();
    connect(&progress, &StealSaveManager::OnBalanceChanged, context, [this] { HandleBalanceChanged(); });
    connect(&progress, &StealSaveManager::OnUpdated, context, [this] { HandleSaveUpdated(); });
    // This signal and the simulation's rebirth event set the same flag, so whichever comes first
    // counts.
    connect(&progress, &StealSaveManager::OnRebirthChanged, context, [this] { state_->SetRebirthCompleted(); });

    if (auto* button = Object().Scene().GetInChildren<WorldSpaceInteractionButton>()) {
        connect(button, &WorldSpaceInteractionButton::OnCurrentInteractableChanged, context,
                [this](Interactable* target) { HandleInteractableChanged(target); });
        connect(button, &WorldSpaceInteractionButton::OnVisibilityChanged, context,
                [this](bool visible, Interactable* target) { HandleButtonVisibility(visible, target); });
    }
    if (auto* rebirth = Object().Scene().GetInChildren<RebirthWindowController>()) {
        connect(rebirth, &RebirthWindowController::OnWindowShown, context,
                [this] { state_->SetRebirthWindowOpened(); });
    }
}

void StealTutorialManager::OnDestroy() {
    arrow_->Dispose();
    // The pointer is null if Finish has already deleted the object, and deleting null does
    // nothing.
    delete listening_;
}

void StealTutorialManager::OnUpdate() {
    if (!state_->IsTutorialActive()) return;
    if (isWaitingToStart_ && !state_->IsInitialized()) Start();
    if (controller_) controller_->UpdateTutorialProgress();
    // The update above may have completed the tutorial, so this is asked again. The comparison
    // relies on the enum following the order of the steps. As it holds on every later frame too, a
    // tutorial that resumes past the movement steps also gets back the buttons that Start turned
    // off.
    if (state_->IsTutorialActive() && state_->CurrentStep() >= StealWaitAffordableMeme) GiveBackButtons();
}

// Waits, frame by frame, for a running game with a verified frame and for the local player's view.
void StealTutorialManager::Start() {
    const PlayerViewProvider* provider = PlayerViewProvider::Instance();
    if (!ZovuSim::Verified() || !provider || !provider->GetPlayerView()) return;
    // From here on OnUpdate no longer calls Start, so the controller is created once.
    state_->SetInitialized();
    if (UI_Controls* controls = UI_Controls::Instance()) {
        controls->ToggleJump(false);
        controls->ToggleSprint(false);
    }
    arrow_->Initialize();
    // The controller keeps references to the state, the memes and the arrow. They are declared
    // before it in the class and so are destroyed after it.
    controller_ =
        std::make_unique<TutorialController>(TutorialZone::AllIn(Object().Scene()), *state_, *memes_, *arrow_);
    // Must come before Initialize, which already shows the first step and looks for the base's own
    // zone for it.
    controller_->SetBaseTutorialTargets(FindBaseTargets());
    controller_->Initialize();
}

// Takes the base from the local character's component in the verified frame and finds its view in
// the scene by entity. If no view matches, the result is null too, and the controller stays with
// the map's zones.
BaseTutorialDataHolder* StealTutorialManager::FindBaseTargets() const {
    const lockstep::SimFrame* frame = ZovuSim::Verified();
    const auto* link = frame ? frame->Find<StealPlayerBaseComponent>(ZovuSim::LocalCharacter()) : nullptr;
    if (!link || !link->BaseRef) return nullptr;
    for (StealBase* base : Object().Scene().GetAllInChildren<StealBase>()) {
        if (base->Entity() == link->BaseRef) return base->Object().GetInChildren<BaseTutorialDataHolder>();
    }
    return nullptr;
}

void StealTutorialManager::Finish() {
    delete listening_;
    GiveBackButtons();
}

void StealTutorialManager::GiveBackButtons() {
    if (UI_Controls* controls = UI_Controls::Instance()) {
        controls->ToggleJump(true);
        controls->ToggleSprint(true);
    }
}

void StealTutorialManager::HandleBalanceChanged() {
    if (!state_->IsTutorialActive() || !controller_) return;
    // Cash that is earned may meet the requirements at last. Losing them is judged when the store is saved, since a
    // rebirth takes the cash before it is told.
    if (state_->CurrentStep() >= StealLockBase) return state_->InvalidateRebirthRequirementsCache();
    const TutorialZone* zone = controller_->ActiveZone();
    if (!zone || (zone->Type() != StealApproachAffordableMeme && zone->Type() != StealBuyAffordableMeme)) return;
    // Paying for the meme takes the cash too, and then the tutorial goes on to the lock instead.
    if (!state_->IsItemPurchased() && !memes_->IsCurrentTargetAffordableAndValid())
        controller_->StepBackFromLostTarget();
}

void StealTutorialManager::HandleSaveUpdated() {
    if (!state_->IsTutorialActive()) return;
    const TutorialType step = state_->CurrentStep();
    Log::Info(
        "[StealTutorialManager] HandleStealSaveManagerUpdated called - IsPurchaseCompleted: {}, CurrentStep: {}, "
        "IsInRebirthPhase: {}",
        state_->IsItemPurchased() ? "True" : "False", TutorialTypeName(step), step >= StealLockBase ? "True" : "False");
    if (step < StealLockBase || !controller_) return;
    // Done even if the controller then stays on its step, so that a check still waiting for the
    // requirements does not go by an answer from before the save.
    state_->InvalidateRebirthRequirementsCache();
    controller_->ReturnToRebirthRequirementsCheck();
}

bool StealTutorialManager::IsTargetOnButton(Interactable* target) const {
    const auto* meme = dynamic_cast<MemeInteractable*>(target);
    const Plunderpop* current = memes_->CurrentAffordableTarget();
    // The target may have been chosen when there was more cash, so its price is compared with the
    // balance again.
    return meme && current && &meme->Plunderpop() == current &&
           StealSaveManager::Instance().GetBalance() >= current->Cost();
}

// The button shows the meme that the arrow points at: the hint turns to buying it.
void StealTutorialManager::HandleInteractableChanged(Interactable* target) {
    if (!state_->IsTutorialActive() || !controller_ || !controller_->ActiveZone()) return;
    if (state_->CurrentStep() == StealApproachAffordableMeme && IsTargetOnButton(target)) {
        // IsTargetOnButton has just found a current target, so it can be dereferenced. Passing the
        // meme's object keeps the arrow on it instead of on the zone's own target.
        controller_->GoToType(StealBuyAffordableMeme, &memes_->CurrentAffordableTarget()->Object());
    }
}

void StealTutorialManager::HandleButtonVisibility(bool visible, Interactable* target) {
    // After the purchase a hidden button must not step the tutorial back, so the handler ends
    // here.
    if (!state_->IsTutorialActive() || !controller_ || !controller_->ActiveZone() || state_->IsItemPurchased()) return;
    const TutorialType step = state_->CurrentStep();
    // The button went away before the meme was bought, for example because the player walked off.
    if (step == StealBuyAffordableMeme && !visible) {
        controller_->StepBackFromLostTarget();
    } else if (step == StealApproachAffordableMeme && visible && IsTargetOnButton(target)) {
        // Covers a button that becomes visible without its meme having changed.
        controller_->GoToType(StealBuyAffordableMeme, &memes_->CurrentAffordableTarget()->Object());
    }
}

}  // namespace zovu::client

#include "moc_StealTutorialManager.cpp"
