/*
 * Turns the current tutorial step into what the player sees: a hint, its text, a highlight and the
 * controls that the step needs. SetTutorial does this once per step, while OnUpdate follows the
 * button to hold and takes down the hint that only asks for patience. An empty Hint with type_
 * still set means that the line is gone but the step goes on.
 */
#include "client/tutorial/UI_Tutorial.h"

#include "client/session/input/UI_Controls.h"
#include "client/session/interaction/WorldSpaceInteractionButton.h"
#include "client/steal/rebirth/RebirthButton.h"
#include "client/steal/rebirth/RebirthWindowView.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/text/Localization.h"

namespace zovu::client {

namespace {

// These strings are the values listed at the Hint property and also the last part of the text
// keys, so a renamed one has to change in all of those places.
QString HintOf(TutorialType type) {
    switch (type) {
        using enum TutorialType;
        case PlayerMove: return "Move";
        case CameraMove: return "Turn";
        case Jump: return "Jump";
        case Sprint: return "Sprint";
        case Attack: return "Attack";
        case StealWaitAffordableMeme: return "Wait";
        case StealApproachAffordableMeme: return "Approach";
        case StealBuyAffordableMeme: return "Buy";
        case StealLockBase: return "Lock";
        case StealCheckRebirthRequirements: return "CheckRebirth";
        case StealOpenRebirthWindow: return "RebirthButton";
        case StealRebirthComplete: return "RebirthWindow";
        default: return {};
    }
}

}  // namespace

void UI_Tutorial::SetTutorial(TutorialType type) {
    type_ = type;
    shownAt_ = engine::Time::Now();
    const QString hint = HintOf(type);
    // Before the hint, which the text follows.
    const QString own = QString("Tutorial.%1.%2").arg(settings_.Place, hint);
    if (hint.isEmpty()) {
        SetTerm({});
    } else {
        // For the place "Park" and the hint "Jump", "Tutorial.Park.Jump" is taken if
        // "Tutorial.Park.Jump.Touch" exists, else "Tutorial.Jump". The ".Touch" entry alone
        // decides.
        SetTerm(!settings_.Place.isEmpty() && engine::Localization::Instance().Has(own + ".Touch")
                    ? own
                    : "Tutorial." + hint);
    }
    SetHint(hint);
    HighlightRebirthButtons();

    if (UI_Controls* controls = UI_Controls::Instance()) {
        // Controls are only ever turned on here; withholding them is left to whoever runs the
        // tutorial.
        switch (type) {
            using enum TutorialType;
            case PlayerMove: controls->ToggleJoystick(true); break;
            case Jump: controls->ToggleJump(true); break;
            case Sprint: controls->ToggleSprint(true); break;
            case Attack: controls->ToggleChargeAttack(true); break;
            default: break;
        }
        controls->ToggleSkipTutorial(type != TutorialType::None && type != TutorialType::StealCheckRebirthRequirements);
    }
}

void UI_Tutorial::HighlightRebirthButtons() const {
    if (auto* button = Object().Scene().GetInChildren<RebirthButton>()) {
        // Set to false as well as true, so that the frame goes away when the step moves on.
        button->SetIsHighlighted(type_ == TutorialType::StealOpenRebirthWindow);
    }
    if (auto* window = Object().Scene().GetInChildren<RebirthWindowView>()) {
        window->SetIsHighlighted(type_ == TutorialType::StealRebirthComplete);
    }
}

void UI_Tutorial::OnUpdate() {
    FollowInteractionButton();
    // Gathering the cash and the memes takes minutes, which the line would spend in the way of the game.
    if (type_ == TutorialType::StealCheckRebirthRequirements && !Hint().isEmpty() &&
        engine::Time::Now() - shownAt_ >= kPatientHintSeconds) {
        // A hint set at second 100 goes at the first update from 108 on. The empty hint then fails
        // the condition, so this runs once per step.
        SetHint({});
    }
}

void UI_Tutorial::FollowInteractionButton() {
    // The scene is searched only while the buying hint is up, which spares the other updates the
    // search. Once HidePurchaseTutorial has emptied the hint, the next update drops the hold point
    // too.
    const auto* button = type_ == TutorialType::StealBuyAffordableMeme && !Hint().isEmpty()
                             ? Object().Scene().GetInChildren<WorldSpaceInteractionButton>()
                             : nullptr;
    SetIsHoldPointShown(button && button->IsShown());
    // The property can be true only if the button was found just above, so the pointer is not null
    // here.
    if (IsHoldPointShown()) SetHoldPoint(button->Point());
}

void UI_Tutorial::HidePurchaseTutorial() {
    if (type_ == TutorialType::StealBuyAffordableMeme) SetHint({});
}

}  // namespace zovu::client

#include "moc_UI_Tutorial.cpp"
