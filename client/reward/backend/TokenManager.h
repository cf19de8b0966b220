#pragma once

#include <QObject>

namespace zovu::client::reward {

class GoogleTokenManager;

/// Holds the backend's session token, in memory only, and the device id hash that every call carries.
class TokenManager : public QObject {
    Q_OBJECT

public:
    explicit TokenManager(GoogleTokenManager* google);

    /// The session token held now; empty when signed out. A credential: never log it.
    const QString& Token() const { return currentToken_; }
    /// Ignores an empty token.
    void SaveToken(const QString& token);
    void ClearToken();

    bool IsAuthenticated() const { return !currentToken_.isEmpty(); }
    /// Empty until the analytics service has answered. Never log it.
    const QString& DeviceId() const { return deviceId_; }
    GoogleTokenManager* Google() const { return google_; }

signals:
    void OnTokenReceived();
    void OnTokenCleared();
    void OnDeviceIdKnown();

private:
    void AskForDeviceId();

    GoogleTokenManager* google_;
    QString currentToken_;
    QString deviceId_;
};

}  // namespace zovu::client::reward
