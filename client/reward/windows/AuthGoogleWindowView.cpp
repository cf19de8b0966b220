/*
 * Resets the sign-in window before each opening and turns an error into the text term that QML
 * shows. The reset waits for a running close, so the message does not vanish from a window that is
 * still fading out.
 */
#include "client/reward/windows/AuthGoogleWindowView.h"

namespace zovu::client::reward::windows {

using namespace engine;

Task<> AuthGoogleWindowView::ShowWindowAsync() {
    co_await FinishClosing();
    HideErrorMessage();
    EnableGoogleAuthButton();
    co_await BaseWindowView::ShowWindowAsync();
}

void AuthGoogleWindowView::ShowErrorMessage(Error error) {
    switch (error) {
        case Error::TokenRequired: SetErrorTerm(tokenRequiredString); break;
        case Error::TokenInvalid: SetErrorTerm(tokenInvalidString); break;
        // UserNotRegistered has no term of its own and lands here with Unknown.
        default: SetErrorTerm(unknownErrorString); break;
    }
    SetIsErrorShown(true);
}

void AuthGoogleWindowView::ClickGoogleAuth() {
    // A button that is not interactable takes no taps, whatever QML let through.
    if (IsGoogleAuthInteractable()) emit OnGoogleAuthButtonClicked();
}

}  // namespace zovu::client::reward::windows

#include "moc_AuthGoogleWindowView.cpp"
