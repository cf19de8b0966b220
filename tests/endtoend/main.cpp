// The game as `zovu` runs it, but for a relay and a sandbox on other ports and a driver on its standard input.

#include <QCoreApplication>

#include "client/app/Game.h"
#include "client/session/connect/link/RealtimeNetwork.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/net/HttpsClient.h"
#include "platform/services/local/LocalServices.h"
#include "tests/endtoend/driver/GameDriver.h"

namespace {

using namespace zovu;

/// Sends to another sandbox what the content addresses to the usual one, and trusts only that one's certificate.
class SandboxRedirect final : public engine::HttpClient {
public:
    SandboxRedirect(QString url, QString certificate)
        : usual_(services::LoadLocalSettings().SandboxUrl), url_(std::move(url)) {
        https_.Pin(url_, certificate);
    }

    engine::Task<engine::HttpResponse> Send(engine::HttpRequest request) override {
        request.Url.replace(usual_, url_);
        co_return co_await https_.Send(request);
    }

private:
    QString usual_;
    QString url_;
    engine::HttpsClient https_;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace std::chrono;

    if (argc != 2 && argc != 4) {
        std::fputs("Usage: zovu-driven-game RELAY_UDP_PORT [SANDBOX_URL SANDBOX_CERTIFICATE]\n", stderr);
        return 2;
    }
    const QString sandboxUrl = argc == 4 ? argv[2] : "";
    const QString certificate = argc == 4 ? argv[3] : "";
    return client::RunGame(argc, argv, [port = QString(argv[1]).toUShort(), sandboxUrl, certificate] {
        if (!sandboxUrl.isEmpty()) engine::App().Provide<engine::HttpClient, SandboxRedirect>(sandboxUrl, certificate);
        client::RealtimeNetwork::Instance().Dialer = [port](relay::DialOptions options) {
            options.Server.Port = port;
            return relay::DialNetwork(options);
        };
        // Every run starts at the same time, so that nothing expires while a slow machine restarts the game.
        engine::Time::SetDeviceClock(sys_days(2027y / January / 15) + 12h);
        engine::App().Provide<client::GameDriver>();
    });
}
