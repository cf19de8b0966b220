#include "platform/services/local/LocalSignIn.h"

#include "platform/engine/async/Wait.h"
#include "platform/services/local/DevicePrompt.h"

namespace zovu::services {

using namespace engine;

Task<SignInResult> LocalSignIn::SignInSilently() {
    co_await Wait::NextFrame();
    const auto user = Current();
    co_return SignInResult{user, user ? "" : "SignInRequired"};
}

Task<SignInResult> LocalSignIn::SignInInteractively() {
    std::vector<Term> names;
    for (const auto& account : accounts_) names.push_back(Term::Literal(account.Name));
    const auto choice = co_await DevicePrompt::Ask(Term("Device.SignIn.Title"), Term("Device.SignIn.Text"), names);
    if (!choice) co_return SignInResult{.Error = "Canceled"};
    DeviceMemory::Instance().Remember(memoryKey_, accounts_[*choice].Id);
    co_return SignInResult{.User = Current()};
}

void LocalSignIn::SignOut() {
    DeviceMemory::Instance().Remember(memoryKey_, {});
}

std::optional<Account> LocalSignIn::Current() const {
    const QString chosen = DeviceMemory::Instance().GetString(memoryKey_);
    for (const auto& [id, name] : accounts_) {
        if (id == chosen) return Account{id, name, id + "@example.com", "sandbox." + id};
    }
    return std::nullopt;
}

}  // namespace zovu::services
