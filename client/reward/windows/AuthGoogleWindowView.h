#pragma once

#include "client/reward/windows/BaseWindowView.h"

namespace zovu::client::reward::windows {

/// The sign-in window: what crystals are, the sign-in button, the chat channel's button, and one error line.
class AuthGoogleWindowView : public BaseWindowView {
    Q_OBJECT
    ZOVU_PROPERTY(bool, IsErrorShown)
    /// The text term of the error line.
    ZOVU_PROPERTY(QString, ErrorTerm)
    ZOVU_PROPERTY(bool, IsGoogleAuthInteractable, true)

public:
    enum class Error { TokenRequired = 0, TokenInvalid = 1, UserNotRegistered = 2, Unknown = 3 };

    /// Starts clean: no error, and the sign-in button usable.
    engine::Task<> ShowWindowAsync() override;

    void ShowErrorMessage(Error error);
    void HideErrorMessage() { SetIsErrorShown(false); }
    void EnableGoogleAuthButton() { SetIsGoogleAuthInteractable(true); }
    void DisableGoogleAuthButton() { SetIsGoogleAuthInteractable(false); }

    Q_INVOKABLE void ClickGoogleAuth();
    Q_INVOKABLE void ClickTelegram() { emit OnTelegramButtonClicked(); }

    QString tokenRequiredString = "Auth.TokenRequired";
    QString tokenInvalidString = "Auth.TokenInvalid";
    QString unknownErrorString = "Auth.UnknownError";

signals:
    void OnGoogleAuthButtonClicked();
    void OnTelegramButtonClicked();
};

}  // namespace zovu::client::reward::windows
