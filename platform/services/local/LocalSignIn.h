#pragma once

#include "platform/services/SignIn.h"
#include "platform/services/local/LocalSettings.h"

namespace zovu::services {

/// Lets the player pick one of the device's accounts, which the sandbox accepts without a password.
class LocalSignIn final : public SignIn {
public:
    /// The device remembers the choice under `memoryKey`.
    LocalSignIn(const LocalSettings& settings, QString memoryKey)
        : accounts_(settings.Accounts), memoryKey_(std::move(memoryKey)) {}

    engine::Task<SignInResult> SignInSilently() override;
    engine::Task<SignInResult> SignInInteractively() override;
    void SignOut() override;

    std::optional<Account> Current() const;

private:
    std::vector<LocalSettings::DeviceAccount> accounts_;
    QString memoryKey_;
};

}  // namespace zovu::services
