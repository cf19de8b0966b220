/*
 * Runs one walking peer as a program of its own. ParseOptions turns the command line into relay
 * settings and, for a successor, the identity to rejoin with. Once the game starts, the peer
 * prints its room, user and token, which are the words another run takes to replace it. The main
 * loop then updates it until it disconnects.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <iostream>

#include "tests/online/RelayProcess.h"
#include "tests/online/WalkGame.h"

namespace {

using namespace zovu::relay;

struct Options {
    AppSettings Relay;
    std::string Room;  ///< Empty for a random room.
    std::string UserId;
    std::string RejoinToken;
};

/// Exits with the usage and a complaint on anything else than the two words or the five.
Options ParseOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A peer of the walking game in a process of its own, for a test to kill. Once it plays, it writes the three "
        "words that a successor needs to rejoin: ROOM USER TOKEN.");
    parser.addHelpOption();
    parser.addPositionalArgument("protocol", "Udp or WebSocket.");
    parser.addPositionalArgument("port", "The relay's port on loopback.");
    parser.addPositionalArgument("rejoin", "ROOM USER TOKEN of a predecessor, to rejoin in its place.",
                                 "[ROOM USER TOKEN]");
    parser.process(application);

    const QStringList words = parser.positionalArguments();
    // Does not return, and the code below relies on that: words[0] and words[1] are read without
    // another look at the count.
    const auto refuse = [&](const QString& complaint) {
        std::cerr << "zovu-walk-peer: " << complaint.toStdString() << "\n\n" << parser.helpText().toStdString();
        std::exit(EXIT_FAILURE);
    };
    if (words.size() != 2 && words.size() != 5) refuse("expected PROTOCOL PORT, or those and ROOM USER TOKEN");
    if (words[0] != "Udp" && words[0] != "WebSocket") {
        refuse(QString("'%1' is neither Udp nor WebSocket").arg(words[0]));
    }
    bool isNumber = false;
    // The conversion fails above 65535, so 70000 is refused as no number, while 0 converts and
    // needs its own check.
    const uint16_t port = words[1].toUShort(&isNumber);
    if (!isNumber || port == 0) refuse(QString("'%1' is not a port").arg(words[1]));

    Options options{
        .Relay = {.Port = port, .Protocol = words[0] == "Udp" ? TransportProtocol::Udp : TransportProtocol::WebSocket}};
    if (words.size() == 5) {
        options.Room = words[2].toStdString();
        options.UserId = words[3].toStdString();
        options.RejoinToken = words[4].toStdString();
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const Options options = ParseOptions(application);

    ScriptedPeer peer(walk::LoadGame(), "Process");
    // A constant input of 1 moves the walker one step per tick.
    peer.PollInput = [] { return 1; };
    peer.OnStarted = [&client = *peer.Client] {
        // std::endl flushes, so a parent reading through a pipe gets the words before it kills
        // this process.
        std::cout << client.CurrentRoom()->Name << ' ' << client.UserId() << ' ' << client.RejoinToken() << std::endl;
    };
    if (!options.Room.empty()) {
        // The identity must be in place before Connect, which starts the rejoin.
        peer.Client->SetUserId(options.UserId);
        peer.Client->SetRejoinToken(options.RejoinToken);
    }
    peer.Connect(options.Relay, options.Room);
    // Await gives up after 60 seconds, so the process ends by then even if the peer is still
    // connected.
    Await([&] {
        peer.Update();
        return peer.Client->State() == ClientState::Disconnected;
    });
}
