/*
 * Drives a tutorial as a straight run through the zones of the map. Start collects the zones once
 * the controls are enabled and activates the first; OnUpdate then tests the active zone and moves
 * on by one index, until the last zone or a skip leads to Finish. SetTutorial keeps the hint and
 * the arrow on the same step. A null activeZone_ means that no step is running, so OnUpdate does
 * nothing before the start or after the end.
 */
#include "client/tutorial/TutorialManager.h"

#include "client/session/SimEvents.h"
#include "client/session/character/PlayerViewProvider.h"
#include "client/session/input/UI_Controls.h"
#include "client/tutorial/SkipTutorialHandler.h"
#include "client/tutorial/UI_Tutorial.h"
#include "platform/engine/core/Log.h"
#include "simulation/schema/combat/CombatEvents.h"

namespace zovu::client {

using namespace engine;

void TutorialManager::OnCreate() {
    arrow_ = std::make_unique<TutorialPathTargetManager>(Object());
    // Needs arrow_ to exist already, since SetTutorial passes the target on to it.
    SetTutorial(TutorialType::None, nullptr);
    if (UI_Controls* controls = UI_Controls::Instance()) {
        connect(controls, &UI_Controls::OnEnabledUi, this, &TutorialManager::Start);
    }
    if (auto* skip = SkipTutorialHandler::Instance()) {
        connect(skip, &SkipTutorialHandler::OnSkipTutorial, this, &TutorialManager::Skip);
    }
    Subscribe<simulation::EventAttackTutorialBotIsStunned>(this, [this] { isPunchBot_ = true; });
}

void TutorialManager::OnDestroy() {
    arrow_->Dispose();
}

void TutorialManager::Start() {
    // The signal may come more than once; a second pass would append the same zones again and
    // throw the player back to the first step.
    if (std::exchange(isStarted_, true)) return;
    for (TutorialZone* zone : TutorialZone::AllIn(Object().Scene())) zones_.emplace_back(zone);
    if (zones_.empty()) return Log::Error("[TutorialManager] The level has no tutorial zones");

    // Must come before Activate(0): if the first zone teaches jumping or sprinting, its hint turns
    // that control on, and this would take it away again.
    if (UI_Controls* controls = UI_Controls::Instance()) {
        controls->ToggleJump(false);
        controls->ToggleSprint(false);
    }
    arrow_->Initialize();
    Activate(0);
}

void TutorialManager::Activate(int index) {
    activeIndex_ = index;
    activeZone_ = zones_[index];
    if (!activeZone_) return;
    if (activeZone_->Type() != TutorialType::None) activeZone_->SwitchTargetVisibility(true);
    SetTutorial(activeZone_->Type(), activeZone_->PathTarget());
    // A zone without a target node ends with its objects hidden, whatever its type.
    if (!activeZone_->HasTarget()) activeZone_->SwitchTargetVisibility(false);
}

void TutorialManager::SetTutorial(TutorialType type, SceneObject* target) {
    // Forgets an earlier stun, so that the attack step waits for one that happens during it.
    if (type == TutorialType::Attack) isPunchBot_ = false;
    if (UI_Tutorial* hints = UI_Tutorial::Instance()) hints->SetTutorial(type);
    arrow_->SetTarget(target);
}

void TutorialManager::OnUpdate() {
    const PlayerViewProvider* provider = PlayerViewProvider::Instance();
    // IsArrive reads the player view without checking it, so the provider and the view have to be
    // tested first.
    if (!activeZone_ || !provider || !provider->GetPlayerView() || !IsArrive(*activeZone_)) return;

    activeZone_->SwitchTargetVisibility(false);
    // With three zones, index 1 leads on to 2, while at index 2 the test 3 < 3 fails and the
    // tutorial ends. At most one step is passed per update.
    if (activeIndex_ + 1 < std::ssize(zones_)) return Activate(activeIndex_ + 1);
    activeZone_ = nullptr;
    activeIndex_ = -1;
    SetTutorial(TutorialType::None, nullptr);
    Finish();
}

// Entering the box completes a step of any type; a stunned dummy or a camera turned to the target
// is a second way for the attack and camera steps.
bool TutorialManager::IsArrive(const TutorialZone& zone) const {
    if (zone.Type() == TutorialType::Attack && isPunchBot_) return true;
    if (zone.Type() == TutorialType::CameraMove && zone.IsFacedByMainCamera()) return true;
    const PlayerView* player = PlayerViewProvider::Instance()->GetPlayerView();
    return zone.Contains(player->Object().Position());
}

void TutorialManager::Skip() {
    if (activeZone_) activeZone_->SwitchTargetVisibility(false);
    activeZone_ = nullptr;
    activeIndex_ = -1;
    SetTutorial(TutorialType::None, nullptr);
    Finish();
}

void TutorialManager::Finish() {
    // All four are turned on here because a skip can come before the steps that would have given
    // them back.
    if (UI_Controls* controls = UI_Controls::Instance()) {
        controls->ToggleJoystick(true);
        controls->ToggleJump(true);
        controls->ToggleSprint(true);
        controls->ToggleChargeAttack(true);
    }
}

}  // namespace zovu::client

#include "moc_TutorialManager.cpp"
