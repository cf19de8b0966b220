// The game as `zovu` runs it, but for a relay on another port and a driver on its standard input.

#include <QCoreApplication>

#include "client/app/Game.h"
#include "client/session/connect/link/RealtimeNetwork.h"
#include "platform/engine/core/Time.h"
#include "tests/endtoend/driver/GameDriver.h"

int main(int argc, char** argv) {
    using namespace zovu;
    using namespace std::chrono;

    if (argc != 2) {
        std::fputs("Usage: zovu-driven-game RELAY_UDP_PORT\n", stderr);
        return 2;
    }
    return client::RunGame(argc, argv, [port = QString(argv[1]).toUShort()] {
        client::RealtimeNetwork::Instance().Dialer = [port](relay::DialOptions options) {
            options.Server.Port = port;
            return relay::DialNetwork(options);
        };
        // Every run starts at the same time, so that nothing expires while a slow machine restarts the game.
        engine::Time::SetDeviceClock(sys_days(2027y / January / 15) + 12h);
        engine::App().Provide<client::GameDriver>();
    });
}
