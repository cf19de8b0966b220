#include "tests/support/services/TestSandbox.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/engine/net/HttpsClient.h"
#include "platform/services/local/LocalServices.h"

namespace zovu::services {

using namespace engine;

namespace {

class RedirectingClient final : public HttpClient {
public:
    RedirectingClient(QString contentUrl, const TestSandbox& sandbox)
        : contentUrl_(std::move(contentUrl)), sandbox_(sandbox) {}

    /// The exchange takes place within the call, so a test's outcome does not depend on the machine's speed.
    Task<HttpResponse> Send(HttpRequest request) override {
        request.Url.replace(contentUrl_, sandbox_.Url());
        request.Timeout = std::chrono::minutes(2);
        https_.Pin(sandbox_.Url(), sandbox_.DataFolder() + "/certificate.pem");

        QEventLoop loop;
        connect(https_.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
        Task<HttpResponse> response = https_.Send(request);
        if (request.Url.startsWith("https:")) loop.exec();
        return response;
    }

private:
    QString contentUrl_;
    const TestSandbox& sandbox_;
    HttpsClient https_;
};

}  // namespace

void TestSandbox::ProvideServices() const {
    const LocalSettings settings = LoadLocalSettings();
    ProvideLocalServices(settings);
    App().Provide<HttpClient, RedirectingClient>(settings.SandboxUrl, *this);
}

void TestSandbox::Start() {
    url_ = server_.emplace(sandbox::SandboxSettings{.DataFolder = folder_.path(), .Now = clock_}).Url();
}

}  // namespace zovu::services
