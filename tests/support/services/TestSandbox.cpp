/*
 * Runs a sandbox server for tests and leads the application's requests to it. Start creates the
 * server over the temporary folder and keeps its address; ProvideServices installs the local
 * services and then a client that rewrites the content's addresses to that one. The client holds a
 * reference to the TestSandbox, which must therefore outlive it. RememberAccount trades a password
 * for a credential and stores it on the device.
 */
#include "tests/support/services/TestSandbox.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/engine/net/HttpsClient.h"
#include "platform/services/local/LocalServices.h"
#include "platform/services/local/LocalSignIn.h"

namespace zovu::services {

using namespace engine;

namespace {

class RedirectingClient final : public HttpClient {
public:
    /// `contentUrls` are the addresses of the sandbox in the content; each is sent to this sandbox. An alias goes to
    /// the same sandbox under the name "localhost", so that the certificate is checked for that name too.
    RedirectingClient(QString contentUrl, std::vector<QString> aliases, const TestSandbox& sandbox)
        : contentUrl_(std::move(contentUrl)), aliases_(std::move(aliases)), sandbox_(sandbox) {}

    /// The exchange takes place within the call, so a test's outcome does not depend on the machine's speed.
    Task<HttpResponse> Send(HttpRequest request) override {
        // The address is asked for at each request, since a sandbox that was started anew may have
        // another one.
        const QString certificate = sandbox_.DataFolder() + "/certificate.pem";
        const QString alias = QString(sandbox_.Url()).replace("127.0.0.1", "localhost");
        for (const QString& url : aliases_) {
            if (request.Url.startsWith(url)) request.Url.replace(0, url.size(), alias);
        }
        request.Url.replace(contentUrl_, sandbox_.Url());
        request.Timeout = std::chrono::minutes(2);
        // A rewritten request may go to either name, so both are pinned to the same certificate.
        https_.Pin(sandbox_.Url(), certificate);
        https_.Pin(alias, certificate);

        QEventLoop loop;
        // Connected before the request is sent, so that its end cannot be missed. This relies on
        // the network manager being a child object of the client.
        connect(https_.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
        Task<HttpResponse> response = https_.Send(request);
        // Only an https address is waited for; with any other the response is returned as it
        // stands.
        if (request.Url.startsWith("https:")) loop.exec();
        return response;
    }

private:
    QString contentUrl_;
    std::vector<QString> aliases_;
    const TestSandbox& sandbox_;
    HttpsClient https_;
};

}  // namespace

void TestSandbox::ProvideServices() const {
    ProvideServices(LoadLocalSettings());
}

void TestSandbox::ProvideServices(const LocalSettings& settings) const {
    ProvideLocalServices(settings);
    App().Provide<HttpClient, RedirectingClient>(settings.SandboxUrl, settings.SandboxAliases, *this);
}

QString TestSandbox::PasswordOf(const QString& account) {
    static const std::map<QString, QString> passwords = {
        {"alex", "apple-kite-7"}, {"mira", "river-lamp-3"}, {"sam", "cloud-fern-5"}};
    const auto found = passwords.find(account);
    // An unknown account yields an empty password, not an error.
    return found == passwords.end() ? QString() : found->second;
}

QString TestSandbox::CredentialOf(const QString& url, const QString& certificatePath, const QString& account) {
    // Only the port is taken from the address; the host is fixed.
    httplib::SSLClient client("127.0.0.1", QUrl(url).port());
    client.set_ca_cert_path(qUtf8Printable(certificatePath));
    const nlohmann::json body = {{"account", account.toStdString()}, {"password", PasswordOf(account).toStdString()}};
    const auto answer = client.Post("/signin/password", body.dump(), "application/json");
    // An empty answer means that the exchange itself failed, and it ends in the same exception as
    // a refusal.
    if (!answer || answer->status != 200)
        throw std::runtime_error("The sandbox refused the password of " + account.toStdString());
    return QString::fromStdString(nlohmann::json::parse(answer->body).value("credential", ""));
}

void TestSandbox::RememberAccount(const QString& account, const QString& memoryKey) const {
    // Fetched first, so that a refusal throws before anything is remembered.
    const QString credential = CredentialOf(url_, DataFolder() + "/certificate.pem", account);
    DeviceMemory::Instance().Remember(LocalSignIn::CredentialKey(account), credential);
    DeviceMemory::Instance().Remember(memoryKey, account);
}

void TestSandbox::Start() {
    // On a second call emplace destroys the old server before it builds the new one. Both use the
    // same folder, which is how the data carries over.
    url_ = server_.emplace(sandbox::SandboxSettings{.DataFolder = folder_.path(), .Now = clock_}).Url();
}

}  // namespace zovu::services
