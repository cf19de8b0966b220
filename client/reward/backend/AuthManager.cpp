/*
 * Login and registration each send their own request but meet in Finish, which stores the token,
 * marks the device as signed in before, raises the signals and fetches the balance. Silent sign-in
 * and renewal take an ID token from the GoogleTokenManager that the TokenManager holds, then go
 * through the same login. The awaiting caller learns the outcome as a bool and listeners learn it
 * by signal, while balance failures go only to the log. The server calls suspend, so shared state
 * such as isRequestingBalance_ must be right before each wait.
 */
#include "client/reward/backend/AuthManager.h"

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/CrystalBalanceSO.h"
#include "client/reward/backend/GoogleTokenManager.h"
#include "client/reward/backend/ServerProvider.h"
#include "client/reward/backend/TokenManager.h"
#include "client/shell/save/PrefsManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/storage/Json.h"

namespace zovu::client::reward {

using namespace engine;

AuthManager::AuthManager(ServerProvider& server, TokenManager& tokens, CrystalBalanceSO* balance)
    : server_(server), tokens_(tokens), balance_(balance) {}

AuthManager::~AuthManager() = default;

AuthManager* AuthManager::Instance() {
    return AdsRewardServices::Find<AuthManager>();
}

// A missing flag reads as 0, so a fresh install gives false. Logout leaves the flag alone, so this
// stays true after it.
bool AuthManager::HasLoggedInBefore() {
    return PrefsManager::GetInt(kHasLoggedInKey, 0) == 1;
}

bool AuthManager::IsAuthenticated() const {
    return tokens_.IsAuthenticated();
}

Task<bool> AuthManager::AuthGoogleAsync(QString googleToken) {
    if (googleToken.isEmpty()) {
        emit OnAuthError("Google token is missing");
        co_return false;
    }
    const RequestResult result = co_await server_.Send(
        "POST", "/api/auth/google-login", ToJson(GoogleAuthRequest{googleToken, tokens_.DeviceId()}), false);
    if (!result.Succeeded()) {
        emit OnAuthError(result.Message().isEmpty() ? QString("Unknown error") : result.Message());
        co_return false;
    }
    co_return co_await Finish(result.Response, true);
}

Task<bool> AuthManager::RegisterGoogleAsync(QString googleToken, QString nickname, QString referral) {
    const RequestResult result =
        co_await server_.Send("POST", "/api/auth/register",
                              ToJson(RegisterRequest{googleToken, nickname, referral, tokens_.DeviceId()}), false);
    if (!result.Succeeded()) {
        emit OnAuthError(result.Message().isEmpty() ? QString("Unknown error") : result.Message());
        co_return false;
    }
    co_return co_await Finish(result.Response, false);
}

// A token received is saved before OnAuthSuccess is raised and before the balance is requested, so
// the handlers and that request run with the new session in place. A failed balance fetch does not
// change the result, which is true once the answer was read and accepted.
Task<bool> AuthManager::Finish(QString body, bool requiresToken) {
    QString error;
    const auto answer = TryFromJson<TokenResponse>(body, &error);
    if (!answer) {
        // The reader's message quotes no value of the body beyond the spot that it could not read.
        emit OnAuthError("Parse error: " + error.left(120));
        co_return false;
    }
    if (requiresToken && answer->token.isEmpty()) {
        emit OnAuthError("Server returned empty token");
        co_return false;
    }
    // A registration answer without a token succeeds all the same; SaveToken ignores the empty one.
    tokens_.SaveToken(answer->token);
    PrefsManager::SetInt(kHasLoggedInKey, 1);
    PrefsManager::Save();
    emit OnAuthSuccess(answer->token);
    if (answer->update_recommended) emit OnUpdateRecommended(answer->message);
    co_await RequestAndUpdateBalance();
    co_return true;
}

// A call is dropped, not queued, while another is under way or less than 2 seconds after the last
// one began. With a request begun at 10.0, a call at 11.5 gives 1.5 and is skipped, while one at
// 12.0 gives 2.0 and is sent. The starting value of -1e300 lets the first call through.
Task<> AuthManager::RequestAndUpdateBalance() {
    if (isRequestingBalance_) {
        Log::Info("[AuthManager] Balance request already in progress, skipping duplicate request");
        co_return;
    }
    const double since = Time::RealNow() - lastBalanceRequestTime_;
    if (since < kMinBalanceRequestInterval) {
        Log::Info("[AuthManager] Balance was recently requested ({:.1f}s ago), skipping duplicate request", since);
        co_return;
    }
    if (!balance_) {
        Log::Error("[AuthManager] CrystalBalanceSO is not assigned!");
        co_return;
    }
    isRequestingBalance_ = true;
    // The time is taken at the start and kept on failure, so a failed request also holds off the
    // next one for the interval.
    lastBalanceRequestTime_ = Time::RealNow();
    const RequestResult result = co_await server_.Send("GET", "/api/user/balance", {}, true);
    // Cleared before the result is looked at, so the early return on failure cannot leave later
    // requests blocked.
    isRequestingBalance_ = false;
    if (!result.Succeeded()) {
        Log::Error("[AuthManager] Failed to get balance: {}", result.Message().toStdString());
        co_return;
    }
    QString error;
    if (const auto answer = TryFromJson<BalanceResponse>(result.Response, &error)) {
        balance_->SetCurrentBalance(answer->crystals);
    } else {
        Log::Error("[AuthManager] Failed to parse balance response: {}", error.toStdString());
    }
}

void AuthManager::Logout() {
    tokens_.ClearToken();
}

Task<bool> AuthManager::AuthTestAsync(QString) {
    emit OnAuthError("Test authentication is only available in Editor mode");
    co_return false;
}

Task<bool> AuthManager::RegisterTestAsync(QString, QString, QString, QString) {
    emit OnAuthError("Test registration is only available in Editor mode");
    co_return false;
}

// Without a Google manager, the earlier sign-in flag or an ID token, this fails with a log line
// and no signal. Once AuthGoogleAsync runs, its usual signals are raised, so their handlers also
// run on a renewal.
Task<bool> AuthManager::RenewSessionAsync() {
    GoogleTokenManager* google = tokens_.Google();
    if (!google) {
        Log::Error("[AuthManager] GoogleTokenManager is not assigned!");
        co_return false;
    }
    if (!HasLoggedInBefore()) {
        Log::Warning("[AuthManager] User has not logged in before");
        co_return false;
    }
    const QString idToken = co_await google->GetIdTokenAsync(true);
    if (idToken.isEmpty()) {
        Log::Error("[AuthManager] Failed to get Google token silently");
        co_return false;
    }
    if (!co_await AuthGoogleAsync(idToken)) {
        Log::Error("[AuthManager] Failed to authenticate silently with Google token");
        co_return false;
    }
    co_return true;
}

// The second attempt is made only when the silent one yields no ID token; a token that the backend
// refuses ends the method.
Task<> AuthManager::TrySilentAuthenticationAsync() {
    GoogleTokenManager* google = tokens_.Google();
    if (!google) co_return;
    Log::Info("[AuthManager] Attempting silent authentication...");
    QString idToken = co_await google->GetIdTokenSilentlyAsync(true);
    if (!idToken.isEmpty()) {
        if (co_await AuthGoogleAsync(idToken)) {
            Log::Info("[AuthManager] Silent authentication successful");
            // Finish has already asked for the balance, so this call is skipped unless the last
            // request began at least 2 seconds ago.
            co_await RequestAndUpdateBalance();
        } else {
            Log::Warning("[AuthManager] Silent authentication failed - invalid server response");
        }
        co_return;
    }
    Log::Warning("[AuthManager] Silent authentication failed - no Google token");
    idToken = co_await google->GetIdTokenAsync(true);
    if (idToken.isEmpty()) {
        Log::Warning("[AuthManager] Authentication failed - still no Google token after retry");
    } else if (co_await AuthGoogleAsync(idToken)) {
        Log::Info("[AuthManager] Authentication successful after retry");
        co_await RequestAndUpdateBalance();
    } else {
        Log::Warning("[AuthManager] Authentication retry failed - invalid server response");
    }
}

}  // namespace zovu::client::reward

#include "moc_AuthManager.cpp"
