#pragma once

#include "client/reward/windows/BaseWindowController.h"
#include "client/reward/windows/RegisterWindowView.h"

namespace zovu::client::reward::windows {

/// Registers an account that the backend does not know: checks the nickname and the friend's code as each field is
/// left, and shows the backend's reasons under the field that they concern. One tap sends one registration.
class RegisterWindowController : public WindowController<RegisterWindowView> {
    Q_OBJECT

public:
    /// Fills the window, and checks a friend's code at once.
    void Initialize(const QString& email, const QString& refCode);

private:
    void OnCreate() override;
    engine::Task<> Register();
    engine::Task<> ChooseAnotherAccount();
    void ValidateNickname(const QString& nickname);
    void ValidateReferral(const QString& code);
    void HandleAuthSuccess();
    void HandleAuthError(const QString& message);

    bool isRegistering_ = false;
};

/// The one-time advice after the first sign-in on the device: how crystals are earned and where they show.
class RegisterAdviceWindowView : public BaseWindowView {
    Q_OBJECT

public:
    QString OpenSoundEvent() const override { return {}; }
};

class RegisterAdviceWindowController : public WindowController<RegisterAdviceWindowView> {
    Q_OBJECT

public:
    static constexpr const char* kShownKey = "RegisterAdviceWindowShown";

    /// Stored without saving: the next save writes it.
    static bool IsWindowShown();
    static void SetIsWindowShown(bool shown);

private:
    void OnCreate() override;
};

}  // namespace zovu::client::reward::windows
