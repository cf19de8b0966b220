/*
 * Connects the registration window with the token manager, the validation provider and
 * AuthManager. Leaving a field starts a check whose answer comes back through a callback; the
 * register button fetches a token and sends it with both fields. AuthManager's signals then close
 * the window or put errors under its lines. The advice window listens to the same success signal
 * and opens once a device.
 */
#include "client/reward/windows/RegisterWindowController.h"

#include "client/reward/backend/AuthManager.h"
#include "client/reward/backend/Providers.h"
#include "client/reward/windows/RewardAccess.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"

namespace zovu::client::reward::windows {

using namespace engine;

void RegisterWindowController::OnCreate() {
    WindowController::OnCreate();
    // Without a view nothing is connected, so Register and ChooseAnotherAccount, which start from
    // the view's signals, may use view() at their start.
    if (!view()) return Log::Error("[RegisterWindowController] View is missing");
    connect(view(), &RegisterWindowView::OnRegisterButtonClicked, this, [this] { Register(); });
    connect(view(), &RegisterWindowView::OnGoogleAuthButtonClicked, this, [this] { ChooseAnotherAccount(); });
    connect(view(), &RegisterWindowView::OnNicknameEndedEdit, this, &RegisterWindowController::ValidateNickname);
    connect(view(), &RegisterWindowView::OnReferralCodeEndedEdit, this, &RegisterWindowController::ValidateReferral);
    if (AuthManager* auth = AuthManager::Instance()) {
        connect(auth, &AuthManager::OnAuthSuccess, this, &RegisterWindowController::HandleAuthSuccess);
        connect(auth, &AuthManager::OnAuthError, this, &RegisterWindowController::HandleAuthError);
    }
}

// The view is filled before the check starts, because the answer is dropped unless the referral
// field still holds the code that was sent. A blank code is not sent at all.
void RegisterWindowController::Initialize(const QString& email, const QString& refCode) {
    if (!view()) return;
    view()->Initialize(email, refCode);
    if (!refCode.trimmed().isEmpty()) ValidateReferral(refCode);
}

Task<> RegisterWindowController::Register() {
    if (isRegistering_) co_return;
    GoogleTokenManager* google = GoogleTokenManager::Instance();
    AuthManager* auth = AuthManager::Instance();
    if (!google || !auth) co_return view()->ShowErrorMessages({{InputType::Google, RegisterError::Unknown}});

    // Set before the first co_await, so a second tap during the wait for the token returns at
    // once. HandleAuthError also reads the flag to tell this window's registration from other
    // failures. Every path after this line must reach the reset below, or the button stays
    // disabled.
    isRegistering_ = true;
    view()->SetIsRegisterInteractable(false);
    const QString token = co_await google->GetIdTokenAsync(false);
    if (token.isEmpty()) {
        view()->ShowErrorMessages({{InputType::Google, RegisterError::TokenRequired}});
    } else {
        // The nickname and the code are read after the token has arrived, so edits made during
        // that wait are sent.
        co_await auth->RegisterGoogleAsync(token, view()->GetNickname(), view()->GetReferral());
    }
    isRegistering_ = false;
    view()->SetIsRegisterInteractable(true);
}

Task<> RegisterWindowController::ChooseAnotherAccount() {
    GoogleTokenManager* google = GoogleTokenManager::Instance();
    if (!google) co_return;
    co_await google->AuthAsync();
    if (google->IsTokenEmpty())
        co_return view()->ShowErrorMessages({{InputType::Google, RegisterError::TokenRequired}});
    // A nickname already in the field stays, while the referral field goes back to the install's
    // code.
    view()->Initialize(google->Email(), InstallReferral());
}

void RegisterWindowController::ValidateNickname(const QString& nickname) {
    RegisterProvider* provider = RegisterProvider::Instance();
    if (!provider) return;
    // The provider may answer after this controller is destroyed; QPointer then reads null and the
    // answer is dropped.
    const QPointer<RegisterWindowController> self = this;
    provider->ValidateNickname(nickname, [self, nickname](const RequestResult& result) {
        // An answer about text that is gone from the field must not show.
        if (!self || !self->view() || self->view()->GetNickname() != nickname) return;
        RegisterWindowView& view = *self->view();
        if (result.Succeeded()) return view.ClearErrorMessagesFor(InputType::Nickname);
        ErrorSet errors = MapRegisterErrors(result);
        // Catches a body whose `errors` object gives no usable nickname code.
        // {"errors":{"Nickname":"nickname_taken"}} holds a string instead of a list, so the mapped
        // set is empty, but the text still gives NicknameTaken.
        if (!errors.contains(InputType::Nickname) && result.Message().toLower().contains("nickname")) {
            errors.emplace(InputType::Nickname, NicknameErrorFromMessage(result.Message()));
        }
        // A failure that names no line, such as an empty message, leaves the shown errors as they
        // are.
        if (!errors.empty()) view.ShowErrorMessages(errors);
    });
}

void RegisterWindowController::ValidateReferral(const QString& code) {
    if (!view()) return;
    // The code is optional, so an emptied field needs no request, only its old error removed.
    if (code.trimmed().isEmpty()) return view()->ClearErrorMessagesFor(InputType::Referral);
    RegisterProvider* provider = RegisterProvider::Instance();
    if (!provider) return;
    const QPointer<RegisterWindowController> self = this;
    provider->ValidateReferralCode(code, [self, code](const RequestResult& result) {
        if (!self || !self->view() || self->view()->GetReferral() != code) return;
        RegisterWindowView& view = *self->view();
        // Only this one code marks the field; a failure for another reason clears the line as a
        // success does.
        if (!result.Succeeded() && result.Message().contains("referral_not_exists")) {
            view.ShowErrorMessages({{InputType::Referral, RegisterError::ReferralCodeInvalid}});
        } else {
            view.ClearErrorMessagesFor(InputType::Referral);
        }
    });
}

void RegisterWindowController::HandleAuthSuccess() {
    // AuthManager reports each success, including those while this window is hidden or already
    // closing, so both cases are left out.
    if (view() && view()->Object().IsActiveInHierarchy() && !view()->IsClosing()) view()->CloseWindow(true);
}

void RegisterWindowController::HandleAuthError(const QString& message) {
    if (!view()) return;
    ErrorSet errors = ErrorsOfAuthMessage(message);
    // A refusal of this window's own registration that names no field (no answer, an error page, a body of the
    // wrong shape) must not leave the player with a button that seems to do nothing.
    if (errors.empty() && isRegistering_) errors.emplace(InputType::Google, RegisterError::Unknown);
    // With an empty set this hides the errors of all three lines.
    view()->ShowErrorMessages(errors);
}

bool RegisterAdviceWindowController::IsWindowShown() {
    return PrefsManager::GetInt(kShownKey, 0) == 1;
}

void RegisterAdviceWindowController::SetIsWindowShown(bool shown) {
    PrefsManager::SetInt(kShownKey, shown ? 1 : 0);
}

void RegisterAdviceWindowController::OnCreate() {
    WindowController::OnCreate();
    if (!view()) return Log::Error("[RegisterAdviceWindowController] View is missing");
    if (AuthManager* auth = AuthManager::Instance()) {
        connect(auth, &AuthManager::OnAuthSuccess, this, [this] {
            // The success signal can come at each sign-in; the stored flag lets only the first one
            // open the advice.
            if (IsWindowShown()) return;
            ShowAsync();
            SetIsWindowShown(true);
        });
    }
}

}  // namespace zovu::client::reward::windows

#include "moc_RegisterWindowController.cpp"
