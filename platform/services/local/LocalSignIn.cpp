#include "platform/services/local/LocalSignIn.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/engine/async/Wait.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/services/local/DevicePrompt.h"

namespace zovu::services {

using namespace engine;

namespace {

constexpr std::chrono::seconds kTimeout{5};
// A token with less left than this is renewed before it is handed out, so that no call fails on its way.
constexpr qint64 kRenewSeconds = 10 * 60;

QDateTime DeviceNow() {
    return QDateTime::fromSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::seconds>(Time::DeviceUtc().time_since_epoch()).count(), Qt::UTC);
}

Task<HttpResponse> Post(QString url, QJsonObject body) {
    HttpRequest request{
        .Method = "POST", .Url = url, .Body = QJsonDocument(body).toJson(QJsonDocument::Compact), .Timeout = kTimeout};
    request.Headers.Add("Content-Type", "application/json; charset=utf-8");
    co_return co_await HttpClient::Instance().Send(std::move(request));
}

QJsonObject ObjectOf(const QByteArray& body) {
    return QJsonDocument::fromJson(body).object();
}

/// The e-mail that a token names; the sandbox signed it, so the device may read it without checking.
QString EmailOf(const QString& token) {
    const auto payload =
        QByteArray::fromBase64Encoding(token.section('.', 0, 0).toUtf8(), QByteArray::Base64UrlEncoding);
    return payload ? ObjectOf(*payload).value("email").toString() : QString();
}

}  // namespace

void LocalSignIn::SetAudience(QString audience) {
    if (audience != audience_) token_.reset();
    audience_ = std::move(audience);
}

const LocalSettings::DeviceAccount* LocalSignIn::Chosen() const {
    const QString chosen = DeviceMemory::Instance().GetString(memoryKey_);
    for (const auto& account : accounts_) {
        if (account.Id == chosen) return &account;
    }
    return nullptr;
}

Task<SignInResult> LocalSignIn::SignInSilently() {
    co_await Wait::NextFrame();
    const auto* account = Chosen();
    if (!account || DeviceMemory::Instance().GetString(CredentialKey(account->Id)).isEmpty())
        co_return SignInResult{.Error = "SignInRequired"};
    co_return co_await SignInWithCredential(*account);
}

Task<SignInResult> LocalSignIn::SignInInteractively() {
    std::vector<Term> names;
    for (const auto& account : accounts_) names.push_back(Term::Literal(account.Name));
    const auto choice = co_await DevicePrompt::Ask(Term("Device.SignIn.Title"), Term("Device.SignIn.Text"), names);
    if (!choice) co_return SignInResult{.Error = "Canceled"};
    const auto account = accounts_[*choice];

    if (DeviceMemory::Instance().GetString(CredentialKey(account.Id)).isEmpty()) {
        const QString error = co_await AskForCredential(account);
        if (!error.isEmpty()) co_return SignInResult{.Error = error};
    }
    SignInResult result = co_await SignInWithCredential(account);
    if (result.Error == "SignInRequired") {
        // The sandbox no longer knows this device's credential: the password makes a new one.
        const QString error = co_await AskForCredential(account);
        if (!error.isEmpty()) co_return SignInResult{.Error = error};
        result = co_await SignInWithCredential(account);
    }
    if (result.User) DeviceMemory::Instance().Remember(memoryKey_, account.Id);
    co_return result;
}

void LocalSignIn::SignOut() {
    DeviceMemory::Instance().Remember(memoryKey_, {});
    token_.reset();
}

Task<QString> LocalSignIn::AskForCredential(LocalSettings::DeviceAccount account) {
    Term error;
    for (;;) {
        const auto password =
            co_await DevicePrompt::AskSecret(Term("Device.SignIn.PasswordTitle").With("NAME", account.Name),
                                             Term("Device.SignIn.PasswordText"), error, Term("Device.SignIn.Continue"));
        if (!password) co_return "Canceled";
        const HttpResponse response =
            co_await Post(url_ + "/signin/password", {{"account", account.Id}, {"password", *password}});
        if (response.Status == 401) {
            error = Term("Device.SignIn.WrongPassword");
            continue;
        }
        if (response.Status == 429) {
            // Too many wrong passwords: the sandbox says how long it waits before it weighs another.
            error = Term("Device.SignIn.TooManyTries")
                        .With("SECONDS", std::max<qint64>(1, ObjectOf(response.Body).value("retryAfter").toInteger()));
            continue;
        }
        const QString credential = ObjectOf(response.Body).value("credential").toString();
        if (!response.Succeeded() || credential.isEmpty()) {
            Log::Warning("[LocalSignIn] The sandbox did not take the password: {}", response.Error.toStdString());
            co_return "Unreachable";
        }
        DeviceMemory::Instance().Remember(CredentialKey(account.Id), credential);
        co_return QString();
    }
}

Task<SignInResult> LocalSignIn::SignInWithCredential(LocalSettings::DeviceAccount account) {
    if (audience_.isEmpty()) co_return SignInResult{.User = Account{account.Id, account.Name, {}, {}}};
    if (token_ && token_->Account != account.Id) token_.reset();
    if (!token_ || DeviceNow().secsTo(token_->ExpiresAt) < kRenewSeconds) {
        const QString credential = DeviceMemory::Instance().GetString(CredentialKey(account.Id));
        const HttpResponse response = co_await Post(
            url_ + "/signin/token", {{"account", account.Id}, {"credential", credential}, {"audience", audience_}});
        if (response.Status == 401) {
            DeviceMemory::Instance().Remember(CredentialKey(account.Id), {});
            token_.reset();
            co_return SignInResult{.Error = "SignInRequired"};
        }
        const QJsonObject answer = ObjectOf(response.Body);
        const QString value = answer.value("idToken").toString();
        // The device's clock may differ from the sandbox's: the token's life is counted from now, on this device.
        const qint64 lifetime = answer.value("expiresIn").toInteger();
        if (!response.Succeeded() || value.isEmpty() || lifetime <= 0) {
            // The account is on the device all the same, as a phone's is offline; a token is asked for again when
            // a service next needs one.
            Log::Warning("[LocalSignIn] No token to be had: {}", response.Error.toStdString());
            co_return SignInResult{.User = Account{account.Id, account.Name, {}, {}}};
        }
        token_ = Token{account.Id, value, EmailOf(value), DeviceNow().addSecs(lifetime)};
    }
    co_return SignInResult{.User = Account{account.Id, account.Name, token_->Email, token_->Value}};
}

Task<QString> LocalSignIn::IdToken() {
    const auto* account = Chosen();
    if (!account) co_return QString();
    const SignInResult result = co_await SignInWithCredential(*account);
    co_return result.User ? result.User->IdToken : QString();
}

}  // namespace zovu::services
