#include "client/reward/backend/ServerProvider.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSysInfo>

#include "client/reward/backend/AdsRewardServices.h"
#include "client/reward/backend/TokenManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/net/HttpClient.h"

namespace zovu::client::reward {

using namespace engine;

namespace {

/// Refusals that the flow expects, and no fault: an account that has no player yet, which leads to registration,
/// and a 400 about what the player typed, which the window shows under its field.
bool IsExpectedRefusal(const QString& endpoint, int status, const QString& message) {
    static const QStringList kTypedInputRoutes = {"/api/auth/validate-nickname", "/api/auth/validate-referral",
                                                  "/api/auth/register", "/api/promocode/redeem"};
    return message.contains("user_not_registered") || (status == 400 && kTypedInputRoutes.contains(endpoint));
}

constexpr const char* kNoResponse = "No response from server";
constexpr const char* kRefreshFailed = "Authentication failed. Silent authentication could not refresh your session.";

/// Their bodies carry the session token or the ID token: never logged.
bool IsSignInRoute(const QString& endpoint) {
    return endpoint.startsWith("/api/auth/google-login") || endpoint.startsWith("/api/auth/register");
}

const char* StateName(RequestState state) {
    switch (state) {
        case RequestState::Pending: return "Pending";
        case RequestState::Success: return "Success";
        case RequestState::Failed: return "Failed";
    }
    return "";
}

const char* ErrorName(ErrorType type) {
    switch (type) {
        case ErrorType::Unknown: return "Unknown";
        case ErrorType::InvalidToken: return "InvalidToken";
        case ErrorType::InvalidData: return "InvalidData";
        case ErrorType::AccessDenied: return "AccessDenied";
        case ErrorType::NotFound: return "NotFound";
        case ErrorType::InternalServerError: return "InternalServerError";
    }
    return "";
}

QString PlatformName() {
#if defined(Q_OS_ANDROID)
    return "Android";
#else
    QString kernel = QSysInfo::kernelType();
    if (!kernel.isEmpty()) kernel[0] = kernel[0].toUpper();
    return kernel;
#endif
}

}  // namespace

ServerProvider::ServerProvider(const RewardBackendSettings& settings, TokenManager& tokens, SessionRenewal renewSession)
    : settings_(settings), tokens_(tokens), renewSession_(std::move(renewSession)) {
    if (!renewSession_) Log::Error("[ServerProvider] No way to renew an expired session");
    Log::Info("[ServerProvider] Using {} server: {}", settings_.UseTestServer ? "TEST" : "PRODUCTION",
              ServerUrl().toStdString());
}

ServerProvider::~ServerProvider() = default;

ServerProvider* ServerProvider::Instance() {
    return AdsRewardServices::Find<ServerProvider>();
}

QString ServerProvider::ServerUrl() const {
    if (settings_.UseTestServer) return settings_.TestServerUrl;
    return usingBackupServer_ ? settings_.BackupServerUrl : settings_.ProductionServerUrl;
}

bool ServerProvider::TrySwitchToBackupServer() {
    if (usingBackupServer_ || settings_.BackupServerUrl.isEmpty()) return false;
    usingBackupServer_ = true;
    Log::Info("[ServerProvider] Switching to backup server: {}", settings_.BackupServerUrl.toStdString());
    return true;
}

void ServerProvider::SwitchToPrimaryServer() {
    if (!usingBackupServer_) return;
    usingBackupServer_ = false;
    Log::Info("[ServerProvider] Switching back to primary server: {}", settings_.ProductionServerUrl.toStdString());
}

void ServerProvider::Get(const QString& endpoint, RequestCallback callback, bool requireAuth) {
    Start({"GET", endpoint, {}, requireAuth}, std::move(callback));
}
void ServerProvider::Post(const QString& endpoint, const QString& json, RequestCallback callback, bool requireAuth) {
    Start({"POST", endpoint, json, requireAuth}, std::move(callback));
}
void ServerProvider::Put(const QString& endpoint, const QString& json, RequestCallback callback, bool requireAuth) {
    Start({"PUT", endpoint, json, requireAuth}, std::move(callback));
}
void ServerProvider::Delete(const QString& endpoint, RequestCallback callback, bool requireAuth) {
    Start({"DELETE", endpoint, {}, requireAuth}, std::move(callback));
}

void ServerProvider::Start(Call call, RequestCallback callback) {
    Run(std::move(call), std::move(callback));
}

Task<> ServerProvider::Run(Call call, RequestCallback callback) {
    const RequestResult result = co_await Send(call.Method, call.Endpoint, call.Json, call.RequireAuth);
    if (callback) callback(result);
}

Task<RequestResult> ServerProvider::Send(QByteArray method, QString endpoint, QString json, bool requireAuth) {
    Call call{std::move(method), std::move(endpoint), std::move(json), requireAuth};
    if (call.Method == "GET" || call.Method == "DELETE") call.Json.clear();
    const QString token = requireAuth ? tokens_.Token() : QString();
    Log::Info("[ServerProvider]: Sending {} request to {}, Auth required: {}, Token: {}", call.Method.toStdString(),
              call.Endpoint.toStdString(), requireAuth, token.isEmpty() ? "EMPTY" : "EXISTS");
    co_return co_await Exchange(std::move(call), token, true, true);
}

Task<RequestResult> ServerProvider::Exchange(Call call, QString token, bool refreshAllowed, bool backupAllowed) {
    HttpRequest request;
    request.Method = call.Method;
    request.Url = ServerUrl() + call.Endpoint;
    if (!call.Json.isEmpty()) request.Body = call.Json.toUtf8();
    request.Headers.Add("Content-Type", "application/json; charset=utf-8");
    if (!token.isEmpty()) {
        request.Headers.Add("Authorization", "Bearer " + token.toUtf8());
    } else if (call.RequireAuth) {
        Log::Warning("[ServerProvider]: Auth required but token is empty!");
    }
    if (!tokens_.DeviceId().isEmpty()) request.Headers.Add("Device-Id", tokens_.DeviceId().toUtf8());
    request.Headers.Add("User-Agent", UserAgent());
    request.Headers.Add("Client-Version", GameVersion::Current().Version.toUtf8());
    request.Headers.Add("Game-Name", settings_.GameName.toUtf8());

    const HttpResponse response = co_await HttpClient::Instance().Send(std::move(request));
    // Without an HTTP answer whatever arrived is a fragment, not the server's word: it reads as no answer at all.
    const QString body = response.Status == 0 ? QString() : QString::fromUtf8(response.Body);
    const bool hidden = IsSignInRoute(call.Endpoint);

    RequestResult result;
    if (response.Status > 0 && response.Status < 400) {
        result.State = RequestState::Success;
        result.Response = body;
        if (usingBackupServer_)
            Log::Info("[ServerProvider]: Success on backup server, keeping backup server active for now");
    } else if (response.Status == 401 && call.RequireAuth && refreshAllowed) {
        // The body is not read: a blocking code in it counts only if the resend fails the same way.
        Log::Warning("[ServerProvider]: Token expired (401), attempting to refresh token. Response: {}",
                     hidden ? "" : body.toStdString());
        co_return co_await RefreshAndResend(std::move(call));
    } else if (response.Status == 0 && response.NeverSent && backupAllowed && TrySwitchToBackupServer()) {
        Log::Warning("[ServerProvider]: Network error (0) detected, retrying with backup server");
        co_return co_await Exchange(std::move(call), token, refreshAllowed, false);
    } else {
        result = Failure(response.Status, body);
        const std::string message = result.Error->Message.toStdString();
        const std::string raw = hidden ? "" : body.toStdString();
        if (IsExpectedRefusal(call.Endpoint, response.Status, result.Error->Message)) {
            Log::Info("[ServerProvider]: Refused ({} - {}): {}\nRaw response: {}", ErrorName(result.Error->Code),
                      response.Status, message, raw);
        } else {
            Log::Error("[ServerProvider]: Failed ({} - {}): {}\nRaw response: {}", ErrorName(result.Error->Code),
                       response.Status, message, raw);
        }
    }
    Log::Info("[ServerProvider]: Response code: {}, Result: {}", response.Status, StateName(result.State));
    co_return result;
}

Task<RequestResult> ServerProvider::RefreshAndResend(Call call) {
    Log::Info("[ServerProvider]: Starting token refresh process...");
    const auto fail = [] {
        Log::Error("[ServerProvider]: Sending token expired error to callback");
        return RequestResult{RequestState::Failed, {}, ErrorResponse{ErrorType::InvalidToken, kRefreshFailed}};
    };
    if (!renewSession_ || !co_await renewSession_()) co_return fail();
    Log::Info("[ServerProvider]: Token refreshed silently, retrying request with new token");
    co_return co_await Exchange(std::move(call), tokens_.Token(), false, false);
}

RequestResult ServerProvider::Failure(int status, const QString& body) {
    return {RequestState::Failed, {}, ErrorResponse{MapErrorCode(status), ParseErrorMessage(body)}};
}

bool ServerProvider::IsBlockingErrorCode(const QString& code) {
    static const QSet<QString> kCodes = {"user_blocked",
                                         "device_blocked",
                                         "recent_activity_from_another_device",
                                         "recent_activity_from_different_device",
                                         "login_from_another_device",
                                         "access_denied",
                                         "login_denied",
                                         "session_denied",
                                         "update_required"};
    return kCodes.contains(code);
}

ErrorType ServerProvider::MapErrorCode(qint64 httpCode) {
    switch (httpCode) {
        case 400: return ErrorType::InvalidData;
        case 401: return ErrorType::InvalidToken;
        case 403: return ErrorType::AccessDenied;
        case 404: return ErrorType::NotFound;
        case 500: return ErrorType::InternalServerError;
        default: return ErrorType::Unknown;
    }
}

QString ServerProvider::ParseErrorMessage(const QString& responseText) {
    if (responseText.isEmpty()) return kNoResponse;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(responseText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        Log::Error("[ServerProvider] Error parsing error response: {}",
                   document.isNull() ? error.errorString().toStdString() : "not an object");
        return responseText;
    }
    const QJsonObject object = document.object();
    const auto text = [&](const char* key) {
        const QJsonValue value = object.value(key);
        return value.isString() ? value.toString() : QString();
    };
    const QString code = text("error");
    const QString message = text("message");
    const QString details = text("details");
    if (IsBlockingErrorCode(code)) {
        Log::Warning("[ServerProvider] Blocking error detected: {} - {}", code.toStdString(), message.toStdString());
        emit OnBlockingError(code, message);
    }
    for (const QString& candidate : {details, message, code}) {
        if (!candidate.isEmpty()) return candidate;
    }
    return responseText;
}

QByteArray ServerProvider::UserAgent() const {
    return QString("%1 (platform: %2; device: %3; cpu: %4)")
        .arg(settings_.GameName, PlatformName(), QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture())
        .toUtf8();
}

}  // namespace zovu::client::reward

#include "moc_ServerProvider.cpp"
