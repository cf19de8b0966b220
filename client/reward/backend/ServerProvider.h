#pragma once

#include <QObject>
#include <functional>

#include "client/reward/backend/RequestResult.h"
#include "client/reward/backend/RewardBackendSettings.h"
#include "platform/engine/async/Task.h"

namespace zovu::client::reward {

class TokenManager;

/// The one HTTP client of the reward backend. Every call ends, once and on the main thread, with a RequestResult:
/// nothing is thrown. It adds the fixed headers and the session token, goes over to the backup server for the rest of
/// the run when production cannot have been reached, renews an expired session once, and names the blocking errors.
///
/// A request is sent again only when it cannot have reached a server (refused, unknown host, TLS). A time-out or a
/// connection lost after sending fails at once, since the server may have counted it already.
class ServerProvider : public QObject {
    Q_OBJECT

public:
    /// Signs in again with the account's token; true when there is a fresh session.
    using SessionRenewal = std::function<engine::Task<bool>()>;

    /// Without a renewal, an expired session fails its call.
    ServerProvider(const RewardBackendSettings& settings, TokenManager& tokens, SessionRenewal renewSession);
    ~ServerProvider() override;

    /// The live transport, or null.
    static ServerProvider* Instance();

    /// `endpoint` is the path and query, from "/". An empty `json` sends no body. The callback may be empty.
    void Get(const QString& endpoint, RequestCallback callback, bool requireAuth);
    void Post(const QString& endpoint, const QString& json, RequestCallback callback, bool requireAuth);
    void Put(const QString& endpoint, const QString& json, RequestCallback callback, bool requireAuth);
    void Delete(const QString& endpoint, RequestCallback callback, bool requireAuth);
    /// The same call, for a coroutine to await.
    engine::Task<RequestResult> Send(QByteArray method, QString endpoint, QString json, bool requireAuth);

    QString ServerUrl() const;
    QString GameName() const { return settings_.GameName; }
    bool IsUsingBackupServer() const { return usingBackupServer_; }
    bool TrySwitchToBackupServer();
    void SwitchToPrimaryServer();
    void ForceSwitchToPrimaryServer() { SwitchToPrimaryServer(); }

    static ErrorType MapErrorCode(qint64 httpCode);
    /// The codes of an answer's "error" that raise OnBlockingError: the account, the device or the session is refused,
    /// or the game is too old.
    static bool IsBlockingErrorCode(const QString& code);
    /// Raises OnBlockingError for a blocking code before it returns.
    QString ParseErrorMessage(const QString& responseText);

signals:
    void OnBlockingError(const QString& code, const QString& message);

private:
    struct Call {
        QByteArray Method;
        QString Endpoint;
        QString Json;
        bool RequireAuth = false;
    };

    void Start(Call call, RequestCallback callback);
    engine::Task<> Run(Call call, RequestCallback callback);
    engine::Task<RequestResult> Exchange(Call call, QString token, bool refreshAllowed, bool backupAllowed);
    engine::Task<RequestResult> RefreshAndResend(Call call);
    RequestResult Failure(int status, const QString& body);
    QByteArray UserAgent() const;

    RewardBackendSettings settings_;
    TokenManager& tokens_;
    SessionRenewal renewSession_;
    bool usingBackupServer_ = false;
};

}  // namespace zovu::client::reward
