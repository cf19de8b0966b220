/*
 * Runs sign-in attempts on the session of the saved-games service and keeps the id of the account.
 * Silent and interactive attempts both end in Report, which stores the id before it emits the
 * signal, so handlers already see the new state.
 */
#include "client/shell/cloud/GooglePlayAuthManager.h"

#include "platform/engine/core/Log.h"
#include "platform/services/SavedGames.h"

namespace zovu::client {

using namespace engine;

namespace {

services::SignIn& Session() {
    return services::SavedGames::Instance().Session();
}

}  // namespace

void GooglePlayAuthManager::Initialize() {
    try {
        Report(Session().SignInSilently());
        initialized_ = true;
        Log::Info("[GooglePlayAuth] Initialization started");
    } catch (const std::exception& error) {
        Log::Error("[GooglePlayAuth] Failed to initialize: {}", error.what());
        emit OnAuthenticationComplete(false);
    }
}

void GooglePlayAuthManager::Authenticate() {
    // The flag means that a silent attempt was started, not that it succeeded; after a refused
    // one, this goes on to the interactive sign-in.
    if (!initialized_) return Initialize();
    Report(Session().SignInInteractively());
}

void GooglePlayAuthManager::SignOut() {
    try {
        Session().SignOut();
        accountId_.clear();
        Log::Info("[GooglePlayAuth] Signed out");
    } catch (const std::exception& error) {
        Log::Error("[GooglePlayAuth] Failed to sign out: {}", error.what());
    }
}

Task<> GooglePlayAuthManager::Report(Task<services::SignInResult> attempt) {
    const services::SignInResult result = co_await attempt;
    // A failed attempt clears the id, even if an account was signed in before.
    accountId_ = result.User ? result.User->Id : QString();
    Log::Info("[GooglePlayAuth] Authentication result: {}", result.User ? "Success" : result.Error);
    emit OnAuthenticationComplete(IsAuthenticated());
}

}  // namespace zovu::client

#include "moc_GooglePlayAuthManager.cpp"
