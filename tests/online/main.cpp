#include <QCoreApplication>
#include <iostream>

#include "tests/online/RelayProcess.h"
#include "tests/online/WalkGame.h"

// A peer in a process of its own, for a test to kill: `zovu-walk-peer Udp|WebSocket PORT [ROOM USER TOKEN]`.
// Once it plays, it writes the three words that a successor needs to rejoin.
int main(int argc, char** argv) {
    using namespace zovu::relay;
    const QCoreApplication application(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);

    ScriptedPeer peer(walk::LoadGame(), "Process");
    peer.PollInput = [] { return 1; };
    peer.OnStarted = [&client = *peer.Client] {
        std::cout << client.CurrentRoom()->Name << ' ' << client.UserId() << ' ' << client.RejoinToken() << std::endl;
    };

    const bool rejoins = arguments.size() > 2;
    if (rejoins) {
        peer.Client->SetUserId(arguments.at(3));
        peer.Client->SetRejoinToken(arguments.at(4));
    }
    peer.Connect({.Port = static_cast<uint16_t>(std::stoi(arguments.at(1))),
                  .Protocol = arguments[0] == "Udp" ? TransportProtocol::Udp : TransportProtocol::WebSocket},
                 rejoins ? arguments[2] : "");
    Await([&] {
        peer.Update();
        return peer.Client->State() == ClientState::Disconnected;
    });
}
