/*
 * Obtains Google ID tokens through the shared SignIn service and keeps the last good one, with its
 * email, in memory. When GetIdTokenAsync or AuthAsync needs a new token it clears the credentials
 * first, while GetIdTokenSilentlyAsync stays silent throughout and clears nothing. Results pass
 * through Keep, which alone fills the two fields.
 */
#include "client/reward/backend/GoogleTokenManager.h"

#include "client/reward/backend/AdsRewardServices.h"
#include "platform/engine/core/Log.h"

namespace zovu::client::reward {

using namespace engine;
using services::SignIn;

GoogleTokenManager::GoogleTokenManager(const QString& webClientId) {
    SignIn::Instance().SetAudience(webClientId);
}

GoogleTokenManager::~GoogleTokenManager() = default;

GoogleTokenManager* GoogleTokenManager::Instance() {
    return AdsRewardServices::Find<GoogleTokenManager>();
}

// Sets both fields or neither; an account without an ID token counts as a failure and leaves them
// as they were.
bool GoogleTokenManager::Keep(const std::optional<services::Account>& user) {
    if (!user || user->IdToken.isEmpty()) return false;
    token_ = user->IdToken;
    email_ = user->Email;
    return true;
}

// A silent attempt that ends in an error is followed by one interactive sign-in, and since that
// call passes false it cannot repeat again. An attempt with neither user nor error gives none at
// once, even when silent.
Task<std::optional<services::Account>> GoogleTokenManager::GetGoogleSignInUser(bool isSilent) {
    const services::SignInResult result =
        isSilent ? co_await SignIn::Instance().SignInSilently() : co_await SignIn::Instance().SignInInteractively();
    if (result.User) co_return result.User;
    if (result.Error.isEmpty()) {
        Log::Warning("[GoogleTokenManager]: User is null after sign-in attempt");
        co_return std::nullopt;
    }
    if (isSilent) {
        Log::Warning("[GoogleTokenManager]: Silent sign-in failed: {}. Trying interactive sign-in...",
                     result.Error.toStdString());
        co_return co_await GetGoogleSignInUser(false);
    }
    Log::Error("[GoogleTokenManager]: Error getting token: {}", result.Error.toStdString());
    co_return std::nullopt;
}

Task<QString> GoogleTokenManager::GetIdTokenAsync(bool forceRefresh) {
    if (!forceRefresh && !token_.isEmpty()) {
        Log::Info("[GoogleTokenManager]: Using existing token");
        co_return token_;
    }
    // Clearing also signs out, so a failed refresh leaves no earlier token for later calls to
    // reuse.
    ClearCredentials();
    if (Keep(co_await GetGoogleSignInUser(true))) co_return token_;
    Log::Error("[GoogleTokenManager]: Failed to retrieve Google ID token.");
    co_return QString();
}

Task<QString> GoogleTokenManager::GetIdTokenSilentlyAsync(bool forceRefresh) {
    if (!forceRefresh && !token_.isEmpty()) {
        Log::Info("[GoogleTokenManager]: Using existing token for silent request");
        co_return token_;
    }
    Log::Info("[GoogleTokenManager]: Attempting to get Google ID token silently...");
    const services::SignInResult result = co_await SignIn::Instance().SignInSilently();
    // On failure the caller gets an empty string, but a token kept earlier stays, and a later call
    // without forceRefresh returns it.
    if (Keep(result.User)) co_return token_;
    if (!result.Error.isEmpty()) {
        Log::Warning("[GoogleTokenManager]: Silent sign-in failed: {}", result.Error.toStdString());
    } else {
        Log::Warning("[GoogleTokenManager]: Silent sign-in returned empty or null user/token");
    }
    Log::Error("[GoogleTokenManager]: Failed to get token silently");
    co_return QString();
}

Task<> GoogleTokenManager::AuthAsync() {
    ClearCredentials();
    Keep(co_await GetGoogleSignInUser(false));
}

void GoogleTokenManager::ClearCredentials() {
    token_.clear();
    email_.clear();
    SignIn::Instance().SignOut();
    Log::Info("[GoogleTokenManager]: Credentials cleared");
}

}  // namespace zovu::client::reward

#include "moc_GoogleTokenManager.cpp"
