// The game as `zovu` runs it, but for a relay on another port, a sandbox on another port, and a driver on its standard
// input.

#include <QCoreApplication>

#include "client/app/Game.h"
#include "client/session/connect/link/RealtimeNetwork.h"
#include "platform/engine/core/Time.h"
#include "platform/services/local/LocalServices.h"
#include "tests/endtoend/driver/GameDriver.h"
#include "tests/endtoend/driver/SandboxLink.h"

int main(int argc, char** argv) {
    using namespace zovu;
    using namespace std::chrono;

    if (argc != 2 && argc != 4 && argc != 5) {
        std::fputs("Usage: zovu-driven-game RELAY_UDP_PORT [SANDBOX_URL SANDBOX_CERTIFICATE [DIES_AT]]\n", stderr);
        return 2;
    }
    const QStringList arguments(argv + 1, argv + argc);
    return client::RunGame(argc, argv, [&arguments] {
        client::RealtimeNetwork::Instance().Dialer = [port = arguments[0].toUShort()](relay::DialOptions options) {
            options.Server.Port = port;
            return relay::DialNetwork(options);
        };
        if (arguments.size() >= 3) {
            const services::LocalSettings settings = services::LoadLocalSettings();
            engine::App().Provide<engine::HttpClient, client::SandboxLink>(settings.SandboxUrl, settings.SandboxAliases,
                                                                           arguments[1], arguments[2],
                                                                           client::ParseDeathPoint(arguments.value(3)));
        }
        // Every run starts at the same time, so that nothing expires while a slow machine restarts the game.
        engine::Time::SetDeviceClock(sys_days(2027y / January / 15) + 12h);
        engine::App().Provide<client::GameDriver>();
    });
}
