/*
 * Loads the sign-in rules from the content and throws at the first value that breaks a limit, so
 * that the caller gets either rules that passed the checks below or an exception. The checks go
 * from the single numbers to how the throttle's values relate, then to the audiences and last to
 * the accounts. Find looks an account up in the list that was loaded.
 */
#include "platform/sandbox/signin/SignInRules.h"

#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "platform/engine/storage/Content.h"

namespace zovu::sandbox {

namespace {

constexpr const char* kFile = "sandbox/SignIn.json";

[[noreturn]] void Fail(const std::string& field, const std::string& expected) {
    throw std::runtime_error(std::string(kFile) + ": " + field + ": expected " + expected);
}

}  // namespace

SignInRules SignInRules::Load() {
    const auto rules = engine::LoadContent<SignInRules>(kFile);
    if (rules.TokenLifetimeSeconds < 60 || rules.TokenLifetimeSeconds > 86400)
        Fail("TokenLifetimeSeconds", "60 to 86400");
    if (rules.HashIterations < 10000) Fail("HashIterations", "at least 10000");
    if (rules.CredentialIdleSeconds < 3600) Fail("CredentialIdleSeconds", "at least 3600");
    if (rules.MaxCredentials < 1) Fail("MaxCredentials", "at least 1");
    const ThrottleRules& throttle = rules.Throttle;
    if (throttle.FreeFailures < 1) Fail("Throttle.FreeFailures", "at least 1");
    // One address adds its first FreeFailures for an account to that account's count. With equal
    // limits, say 5 and 5, those failures end exactly at the free number, so one address alone
    // does not lock the account.
    if (throttle.AccountFreeFailures < throttle.FreeFailures)
        Fail("Throttle.AccountFreeFailures", "at least FreeFailures");
    if (throttle.FirstLockSeconds < 1) Fail("Throttle.FirstLockSeconds", "at least 1");
    if (throttle.MaxLockSeconds < throttle.FirstLockSeconds)
        Fail("Throttle.MaxLockSeconds", "at least FirstLockSeconds");
    // An owner locked out by others waits no longer than this.
    if (throttle.AccountMaxLockSeconds < throttle.FirstLockSeconds || throttle.AccountMaxLockSeconds > 300)
        Fail("Throttle.AccountMaxLockSeconds", "FirstLockSeconds to 300");
    // With a shorter memory the count would be gone by the time its longest lock ends: 10 seconds
    // against a lock of 20 would give a guesser the free failures again after that wait.
    if (throttle.ForgetSeconds < throttle.MaxLockSeconds) Fail("Throttle.ForgetSeconds", "at least MaxLockSeconds");
    if (std::ranges::find(rules.Audiences, rules.SavedGamesAudience) == rules.Audiences.end())
        Fail("SavedGamesAudience", "one of Audiences");
    static const QRegularExpression id("^[a-z0-9_]{1,32}$");
    static const QRegularExpression hash("^[0-9a-f]{64}$");
    std::set<std::string> ids;
    for (std::size_t i = 0; const auto& account : rules.Accounts) {
        // The index counts from 0 and moves on here, so the checks below must use `field` and not
        // `i`: the first account is "Accounts[0]".
        const std::string field = "Accounts[" + std::to_string(i++) + "]";
        if (!id.match(QString::fromStdString(account.Id)).hasMatch()) Fail(field + ".Id", "1 to 32 of a-z, 0-9, _");
        // Find stops at the first match, so a second account with the same id could not be
        // reached.
        if (!ids.insert(account.Id).second) Fail(field + ".Id", "an id that no other account has");
        if (account.Name.empty()) Fail(field + ".Name", "a name");
        if (account.Email.find('@') == std::string::npos) Fail(field + ".Email", "an e-mail address");
        if (account.Salt.size() < 16) Fail(field + ".Salt", "at least 16 characters");
        if (!hash.match(QString::fromStdString(account.PasswordHash)).hasMatch())
            Fail(field + ".PasswordHash", "64 hex digits");
    }
    return rules;
}

// The pointer leads into Accounts: it is null for an unknown id, and dangles once the rules are
// destroyed or the list changes.
const SignInRules::AccountRule* SignInRules::Find(std::string_view id) const {
    const auto found = std::ranges::find(Accounts, id, &AccountRule::Id);
    return found == Accounts.end() ? nullptr : &*found;
}

}  // namespace zovu::sandbox
