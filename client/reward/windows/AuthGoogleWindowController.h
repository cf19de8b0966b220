#pragma once

#include "client/reward/windows/AuthGoogleWindowView.h"
#include "client/reward/windows/BaseWindowController.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client::reward::windows {

class RegisterWindowController;

/// Signs the player in with the account and trades its token for the backend's; an account that the backend does
/// not know goes on to registration, with its e-mail and the install's referral code.
class AuthGoogleWindowController : public WindowController<AuthGoogleWindowView> {
    Q_OBJECT

public:
    using Error = AuthGoogleWindowView::Error;

    struct Settings {
        QString telegramLink;
        ZOVU_RECORD(Settings, telegramLink)
    };

    AuthGoogleWindowController() = default;
    explicit AuthGoogleWindowController(const Settings& settings) : telegramLink(settings.telegramLink) {}

    static Error MapGoogleAuthError(const QString& message);

    /// The chat channel's web link.
    QString telegramLink;

private:
    void OnCreate() override;
    engine::Task<> SignIn();
    void HandleAuthSuccess();
    void HandleAuthError(const QString& message);
    engine::Task<> HandOverToRegistration();
};

}  // namespace zovu::client::reward::windows
