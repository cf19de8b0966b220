/*
 * Presses come from the layout or from the key E, and the target's duration decides what they do:
 * at 0 the click fires at once, and above 0 a press starts a hold, which the update measures until
 * it fires. Both ways end in the same signal. A new target, a release, or the view being disabled
 * ends a hold and empties its progress.
 */
#include "client/session/interaction/WorldSpaceInteractionButton.h"

#include "client/shell/windows/WindowManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/ui/input/DeviceInput.h"

namespace zovu::client {

using namespace engine;

void WorldSpaceInteractionButton::UpdateData(Interactable* target) {
    if (target != current_) {
        Release();
        current_ = target;
        emit OnCurrentInteractableChanged(target);
    }
    if (!target) return;
    SetTitle(target->Title());
    SetDescription(target->Description());
    SetNeedsHolding(target->InteractionDuration() > 0);
}

void WorldSpaceInteractionButton::Press() {
    pressed_ = current_;
    if (!IsUsable() || current_->InteractionDuration() <= 0) return;
    holdDuration_ = current_->InteractionDuration();
    holdStart_ = Time::Now();
    SetIsHolding(true);
}

void WorldSpaceInteractionButton::Release() {
    SetIsHolding(false);
    SetProgress(0);
}

void WorldSpaceInteractionButton::Click() {
    // The target may have changed under the finger.
    if (IsUsable() && pressed_ == current_ && current_->InteractionDuration() <= 0) emit OnButtonClicked();
}

void WorldSpaceInteractionButton::OnDisable() {
    Release();
    emit OnVisibilityChanged(false, current_);
}

void WorldSpaceInteractionButton::OnUpdate() {
    ReadKey();
    if (!IsHolding()) return;
    if (!IsUsable()) return Release();

    const double held = Time::Now() - holdStart_;
    SetProgress(static_cast<float>(held / holdDuration_));
    // A hold of 2 seconds begun at 10 shows a progress of 0.5 at 11 and completes at about 12.
    if (held + Time::kTolerance < holdDuration_) return;
    // Ending the hold before the signal makes it fire once, and receivers find the button at rest.
    Release();
    emit OnButtonClicked();
}

void WorldSpaceInteractionButton::ReadKey() {
    const DeviceInput& device = DeviceInput::Instance();
    if (WindowManager::WasShortcutPressed(Qt::Key_E)) {
        // Both calls are needed: for a duration of 0 the click fires, and otherwise the press
        // starts the hold and the click does nothing.
        Press();
        Click();
    }
    // A key that is already down again in the same frame goes on holding.
    if (device.WasKeyReleased(Qt::Key_E) && !device.IsKeyHeld(Qt::Key_E)) Release();
}

}  // namespace zovu::client

#include "moc_WorldSpaceInteractionButton.cpp"
