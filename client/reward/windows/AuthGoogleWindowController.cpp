/*
 * Runs the sign-in. A click starts SignIn, which gets a token, silently if it can, and passes it
 * to AuthManager; the outcome then comes back through AuthManager's signals. Success closes the
 * window, an unregistered account is handed over to registration, and other errors are shown. The
 * button is off from the click until a failure or a new opening turns it on, so taps in between
 * start no second sign-in.
 */
#include "client/reward/windows/AuthGoogleWindowController.h"

#include "client/reward/backend/AuthManager.h"
#include "client/reward/windows/RegisterWindowController.h"
#include "client/reward/windows/RewardAccess.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/services/SystemShell.h"

namespace zovu::client::reward::windows {

using namespace engine;

// Looks for the code anywhere in the text and without regard to case, so "Error 401:
// GOOGLE_TOKEN_INVALID" gives TokenInvalid. An empty message counts as TokenInvalid too, not as
// Unknown.
AuthGoogleWindowController::Error AuthGoogleWindowController::MapGoogleAuthError(const QString& message) {
    const QString lower = message.toLower();
    if (lower.isEmpty()) return Error::TokenInvalid;
    if (lower.contains("google_token_required")) return Error::TokenRequired;
    if (lower.contains("google_token_invalid")) return Error::TokenInvalid;
    if (lower.contains("user_not_registered")) return Error::UserNotRegistered;
    return Error::Unknown;
}

void AuthGoogleWindowController::OnCreate() {
    WindowController::OnCreate();
    if (!view()) return Log::Error("[AuthGoogleWindowController] View is missing");
    connect(view(), &AuthGoogleWindowView::OnGoogleAuthButtonClicked, this, [this] { SignIn(); });
    connect(view(), &AuthGoogleWindowView::OnTelegramButtonClicked, this,
            [this] { services::SystemShell::Instance().OpenUrl(telegramLink); });
    if (AuthManager* auth = AuthManager::Instance()) {
        connect(auth, &AuthManager::OnAuthSuccess, this, &AuthGoogleWindowController::HandleAuthSuccess);
        connect(auth, &AuthManager::OnAuthError, this, &AuthGoogleWindowController::HandleAuthError);
    }
}

Task<> AuthGoogleWindowController::SignIn() {
    AuthGoogleWindowView* shown = view();
    GoogleTokenManager* google = GoogleTokenManager::Instance();
    AuthManager* auth = AuthManager::Instance();
    // From here on, each way out that fails has to enable the button again, or the player could
    // not retry until the window opens anew.
    shown->DisableGoogleAuthButton();
    if (!google || !auth) {
        Log::Error("[AuthGoogleWindowController] Error during authentication: the reward services are off");
        shown->ShowErrorMessage(Error::Unknown);
        shown->EnableGoogleAuthButton();
        co_return;
    }
    try {
        QString token = co_await google->GetIdTokenSilentlyAsync(true);
        if (token.isEmpty()) {
            // The interactive sign-in holds the token that it gave: asking again would sign out first.
            co_await google->AuthAsync();
            token = co_await google->GetIdTokenAsync(false);
        }
        if (token.isEmpty()) {
            shown->ShowErrorMessage(Error::TokenRequired);
            shown->EnableGoogleAuthButton();
            co_return;
        }
        // A false result just frees the button here; the error text is set by HandleAuthError when
        // the signal comes.
        if (!co_await auth->AuthGoogleAsync(token)) shown->EnableGoogleAuthButton();
    } catch (const std::exception& error) {
        Log::Error("[AuthGoogleWindowController] Error during authentication: {}", error.what());
        shown->ShowErrorMessage(Error::Unknown);
        shown->EnableGoogleAuthButton();
    }
}

void AuthGoogleWindowController::HandleAuthSuccess() {
    // The connection lasts as long as the controller, so a success can arrive while this window is
    // hidden; there is nothing to close then.
    if (view() && view()->Object().IsActiveInHierarchy()) view()->CloseWindow(true);
}

void AuthGoogleWindowController::HandleAuthError(const QString& message) {
    if (!view() || !view()->Object().IsActiveInHierarchy()) return;
    view()->EnableGoogleAuthButton();
    // Tested ahead of the mapping because this case leads to another window. The view has no text
    // of its own for it and would show the unknown error.
    if (message.toLower().contains("user_not_registered")) {
        HandOverToRegistration();
        return;
    }
    view()->ShowErrorMessage(MapGoogleAuthError(message));
}

Task<> AuthGoogleWindowController::HandOverToRegistration() {
    Log::Info("[AuthGoogleWindowController] User not registered, opening registration window");
    view()->CloseWindow(false);
    // Told now, while the close normally still animates. When OnWindowClosed later completes the
    // opening with ClosedResult, which is true by default, this false stays, as the first value
    // set wins.
    Complete(false);
    const QString code = InstallReferral();
    Log::Info("[AuthGoogleWindowController] BUILD: Passing referral code to RegisterWindow: '{}'", code);
    // The search includes inactive objects, so a registration window that is hidden is found as
    // well.
    auto* registration = FindComponent<RegisterWindowController>(Inactive::Include);
    if (!registration) co_return Log::Error("[AuthGoogleWindowController] RegisterWindowController is missing");
    const GoogleTokenManager* google = GoogleTokenManager::Instance();
    registration->Initialize(google ? google->Email() : QString(), code);
    co_await registration->ShowAsync();
}

}  // namespace zovu::client::reward::windows

#include "moc_AuthGoogleWindowController.cpp"
