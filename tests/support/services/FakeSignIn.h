#pragma once

#include "platform/services/SignIn.h"
#include "tests/support/services/Fake.h"

namespace zovu::services {

/// Nobody is signed in until an interactive attempt, in which the player picks `Choice`.
class FakeSignIn : public Fake<SignIn, FakeSignIn> {
public:
    engine::Task<SignInResult> SignInSilently() override {
        return Answer(SignInResult{Current, Current ? "" : "SignInRequired"});
    }

    engine::Task<SignInResult> SignInInteractively() override {
        ++InteractiveAttempts;
        Current = Choice;
        return Answer(SignInResult{Current, Current ? "" : "Canceled"});
    }

    void SignOut() override { Current.reset(); }
    void SetAudience(QString audience) override { Audience = std::move(audience); }

    /// None: the player cancels.
    std::optional<Account> Choice = Account{"alex", "Alex", "alex@example.com", "sandbox.alex"};
    std::optional<Account> Current;

    int InteractiveAttempts = 0;
    QString Audience;
};

}  // namespace zovu::services
