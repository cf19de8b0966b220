/*
 * Holds the session token and the device id hash, and tells listeners by signal when either
 * changes. The hash is asked for at construction and comes later, so DeviceId may still be empty
 * when the first token is saved.
 */
#include "client/reward/backend/TokenManager.h"

#include "platform/engine/core/Log.h"
#include "platform/services/Analytics.h"

namespace zovu::client::reward {

using namespace engine;

namespace {

Task<> RequestDeviceHash([[maybe_unused]] TokenManager* owner, std::function<void(QString)> keep) {
    const QString hash = co_await services::Analytics::Instance().RequestDeviceIdHash();
    keep(hash);
}

}  // namespace

TokenManager::TokenManager(GoogleTokenManager* google) : google_(google) {
    AskForDeviceId();
}

void TokenManager::AskForDeviceId() {
    RequestDeviceHash(this, [this](const QString& hash) {
        // The first hash that is not empty stays: an empty answer emits nothing, and a later
        // answer can't replace the id.
        if (hash.isEmpty() || !deviceId_.isEmpty()) return;
        deviceId_ = hash;
        emit OnDeviceIdKnown();
    });
}

void TokenManager::SaveToken(const QString& token) {
    if (token.isEmpty()) {
        Log::Warning("[TokenManager]: Attempted to save null or empty token, ignoring");
        return;
    }
    currentToken_ = token;
    emit OnTokenReceived();
}

void TokenManager::ClearToken() {
    currentToken_.clear();
    emit OnTokenCleared();
}

}  // namespace zovu::client::reward

#include "moc_TokenManager.cpp"
