#pragma once

#include <QObject>

#include "platform/engine/async/Task.h"
#include "platform/engine/storage/Record.h"

namespace zovu::client::reward {

class CrystalBalanceSO;
class ServerProvider;
class TokenManager;

/// Trades the account's ID token with the backend for a session (login or registration), signs in silently at start
/// on a device that has signed in before, and fetches the crystal balance after each sign-in. Nothing of either token
/// is stored or logged; after each start the player is signed in again.
class AuthManager : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kHasLoggedInKey = "HasLoggedInBefore";
    static constexpr double kMinBalanceRequestInterval = 2.0;

    struct GoogleAuthRequest {
        QString GoogleIdToken;
        QString DeviceId;
        ZOVU_RECORD(GoogleAuthRequest, GoogleIdToken, DeviceId)
    };
    struct RegisterRequest {
        QString GoogleIdToken;
        QString Nickname;
        QString Referral;
        QString DeviceId;
        ZOVU_RECORD(RegisterRequest, GoogleIdToken, Nickname, Referral, DeviceId)
    };
    struct TokenResponse {
        QString token;
        bool update_recommended = false;
        QString message;
        ZOVU_RECORD(TokenResponse, token, update_recommended, message)
    };
    struct BalanceResponse {
        float crystals = 0;
        ZOVU_RECORD(BalanceResponse, crystals)
    };

    AuthManager(ServerProvider& server, TokenManager& tokens, CrystalBalanceSO* balance);
    ~AuthManager() override;

    /// The live one, or null.
    static AuthManager* Instance();

    static bool HasLoggedInBefore();
    bool IsAuthenticated() const;

    /// True when a session token was had.
    engine::Task<bool> AuthGoogleAsync(QString googleToken);
    engine::Task<bool> RegisterGoogleAsync(QString googleToken, QString nickname, QString referral);
    engine::Task<> RequestAndUpdateBalance();
    void Logout();

    /// Only raise their error in this game.
    engine::Task<bool> AuthTestAsync(QString deviceId);
    engine::Task<bool> RegisterTestAsync(QString nickname, QString email, QString referral, QString deviceId);

    /// Fire and forget; the owner runs it at start when HasLoggedInBefore.
    engine::Task<> TrySilentAuthenticationAsync();
    /// Signs in again, silently, on a device that has signed in before: the transport's way out of an expired
    /// session. True when there is a fresh one.
    engine::Task<bool> RenewSessionAsync();

signals:
    /// With the new session token: a credential, never to be logged.
    void OnAuthSuccess(const QString& token);
    void OnAuthError(const QString& message);
    void OnUpdateRecommended(const QString& message);

private:
    /// Ends a login or registration whose call succeeded; false when the answer is unreadable or, for a login,
    /// holds no token.
    engine::Task<bool> Finish(QString body, bool requiresToken);

    ServerProvider& server_;
    TokenManager& tokens_;
    CrystalBalanceSO* balance_;
    bool isRequestingBalance_ = false;
    /// Real time, which a change of the device's clock does not move.
    double lastBalanceRequestTime_ = -1e300;
};

}  // namespace zovu::client::reward
