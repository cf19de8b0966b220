/*
 * Plays matches through a real relay process over loopback sockets, and checks joining, rejoining,
 * losing the relay, time-outs, limits and refusals. LoopbackTest owns the relay and one scripted
 * peer, and PlayUntil keeps that peer updated while a test waits for a condition.
 * LoopbackProtocolTest repeats its tests over UDP and WebSocket. RawPeers and HttpProxy stand in
 * for what the game's own transport cannot be: a crowd of bare connections, and a proxy on the
 * way. Waiting is done by polling, so whatever must stay alive has to be updated inside the
 * awaited condition.
 */
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>

#include <enet/enet.h>
#include <gmock/gmock.h>

#include "platform/relay/transport/UdpTransport.h"
#include "platform/relay/transport/WebSocketTransport.h"
#include "tests/online/RelayProcess.h"
#include "tests/online/WalkGame.h"

namespace zovu::relay {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using lockstep::PlayerSlot;

/// Answers CONNECT, and then passes bytes both ways.
class HttpProxy : public QTcpServer {
public:
    // No port is given, so the system picks a free one, which a test reads with serverPort.
    HttpProxy() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] { Tunnel(nextPendingConnection()); });
    }

    QByteArray Target;

private:
    void Tunnel(QTcpSocket* client) {
        // A child of the client's socket, so both ends of a tunnel go together.
        auto* server = new QTcpSocket(client);
        // The answer waits until the far side is connected, so the client sends nothing through
        // the tunnel before there is one.
        connect(server, &QTcpSocket::connected, client, [=] { client->write("HTTP/1.1 200 OK\r\n\r\n"); });
        connect(server, &QTcpSocket::readyRead, client, [=] { client->write(server->readAll()); });
        connect(client, &QTcpSocket::readyRead, server, [=, this] {
            // An empty Target means that the request is still being read; from then on bytes are
            // passed along untouched. As Target belongs to the proxy and not to a connection, one
            // proxy serves a single tunnel.
            if (!Target.isEmpty()) {
                // Looks without taking, because the request may arrive in pieces and must be read
                // as a whole once its blank line is there.
                server->write(client->readAll());
            } else if (client->peek(4096).endsWith("\r\n\r\n")) {
                // For "CONNECT host:5055 HTTP/1.1" the second word is "host:5055", and its second
                // part the port. The host is recorded but not dialled, as the proxy always
                // connects to this machine.
                Target = client->readAll().split(' ').at(1);
                server->connectToHost(QHostAddress::LocalHost, Target.split(':').at(1).toUShort());
            }
        });
    }
};

/// UDP connections from one loopback address that log in, and send only what they are told to. Unlike the game's
/// transport they send messages of any size.
class RawPeers {
public:
    // Binds one socket to the given address and starts all connections from it. The port stays 0,
    // so the system chooses it, and the handshakes go out with the first Update.
    RawPeers(const char* from, uint16_t relayPort, size_t count) {
        enet_initialize();
        ENetAddress local{};
        enet_address_set_host_ip(&local, from);
        host_ = enet_host_create(&local, count, 1, 0, 0);
        if (!host_) throw std::runtime_error("Cannot bind the peers' socket");
        // ENet declines to send a packet above this size, so the limit has to lie above the
        // relay's for an oversized message to get out at all.
        host_->maximumPacketSize = 2 * kMaxMessageBytes;
        ENetAddress relay{.port = relayPort};
        enet_address_set_host_ip(&relay, "127.0.0.1");
        for (size_t each = 0; each < count; ++each) enet_host_connect(host_, &relay, 1, 0);
    }

    ~RawPeers() { enet_host_destroy(host_); }

    // Has to be called regularly: ENet has no thread of its own, so without it nothing is sent,
    // received or acknowledged.
    void Update() {
        // Without an event to fill and with no time to wait, this just moves packets. The loop
        // then takes what has queued up.
        enet_host_service(host_, nullptr, 0);
        for (ENetEvent event; enet_host_check_events(host_, &event) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                // Both go reliably over one channel, so the relay gets the greeting before the
                // login.
                Send(*event.peer, Encode(message::Greeting{}));
                Send(*event.peer, Encode(message::Login{.AppId = "Zovu", .AppVersion = "1"}));
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                ServerMessage received = DecodeServerMessage({event.packet->data, event.packet->dataLength});
                // Counts the welcomes ever received. It does not fall when a connection is lost.
                LoggedIn += std::holds_alternative<message::Welcome>(received);
                if (auto* goodbye = std::get_if<message::Goodbye>(&received)) Farewell = std::move(*goodbye);
                // A received packet belongs to the receiver, and the decoder reads from its
                // memory, so it is destroyed after decoding.
                enet_packet_destroy(event.packet);
            }
        }
        // Sends the logins queued above now instead of with the next Update.
        enet_host_flush(host_);
    }

    void SendToAll(ByteView message) {
        for (ENetPeer& peer : std::span(host_->peers, host_->peerCount)) Send(peer, message);
    }

    int LoggedIn = 0;
    std::optional<message::Goodbye> Farewell;

private:
    static void Send(ENetPeer& peer, ByteView message) {
        ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
        // ENet takes the packet over when the send succeeds. When it fails, for instance on a
        // place that is not connected, the packet is still ours to free.
        if (enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
    }

    ENetHost* host_ = nullptr;
};

/// The real relay, real sockets and real time.
class LoopbackTest : public Test {
    // QCoreApplication keeps referring to the count and the arguments, so they are members
    // declared before it and outlive it.
    int argumentCount_ = 1;
    char* arguments_[1] = {program_invocation_name};
    // Declared before the relay and the peer, so that it exists before the first process or socket
    // and goes after the last.
    QCoreApplication application_{argumentCount_, arguments_};

protected:
    // Returns false if the condition has not come true by the time Await gives up.
    bool PlayUntil(const std::function<bool()>& condition) {
        return Await([&] {
            peer.Update();
            return condition();
        });
    }

    bool Join(const AppSettings& settings) {
        peer.Connect(settings);
        return PlayUntil([&] { return peer.IsPlaying(); });
    }

    RelayProcess relay;
    /// Added to the peer's clock, so that no test has to sit a time-out through.
    std::atomic<Time> skipped{};
    // The clock reads skipped, which is therefore declared first. Storing a larger value there
    // makes the peer believe that time has passed, while the relay's clock goes on as before.
    ScriptedPeer peer{walk::LoadGame(), "Test", DialNetwork, [this] { return SteadyTime() + skipped.load(); }};
};

class LoopbackProtocolTest : public LoopbackTest, public WithParamInterface<TransportProtocol> {
protected:
    /// Returns the words with which the process's successor can rejoin.
    QStringList StartPeer(QProcess& process, const QStringList& rejoin = {}) {
        // The child gets the protocol's name and the relay's port, followed by the words of the
        // process it succeeds, if there was one.
        const QStringList address{NameOf(GetParam()).data(), QString::number(relay.Settings(GetParam()).Port)};
        StartSibling(process, "zovu-walk-peer", address + rejoin);
        // The peer of this process keeps playing meanwhile, so it does not fall silent while the
        // child starts.
        PlayUntil([&] { return process.canReadLine(); });
        return QString(process.readLine()).trimmed().split(' ');
    }

    /// Whether the other player's walker is there and has walked for a second.
    bool HasOtherWalked() const {
        // There is no walker until the other player has joined, and none after it has been
        // removed.
        const walk::Walker* walker = walk::FindWalker(peer.Game().Verified(), PlayerSlot(1));
        return walker && walker->Position > kTicksPerSecond;
    }
};

TEST_P(LoopbackProtocolTest, APeerJoinsLateIsKilledAndRejoins) {
    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    // Lets the match get well under way, so that the victim has to join one that is already
    // running.
    ASSERT_TRUE(PlayUntil([&] { return peer.VerifiedTick() > 70; }));

    QProcess victim;
    const QStringList identity = StartPeer(victim);
    ASSERT_TRUE(PlayUntil([&] { return HasOtherWalked(); }));
    // Killed without a chance to say goodbye, so the relay has to find out by itself.
    victim.kill();
    victim.waitForFinished();

    QProcess successor;
    StartPeer(successor, identity);
    // The old walker has to be seen to go first. Otherwise the next line could be satisfied by the
    // one the victim left behind.
    EXPECT_TRUE(PlayUntil([&] { return !HasOtherWalked(); }));
    EXPECT_TRUE(PlayUntil([&] { return HasOtherWalked(); }));
    // The successor holds number 2 as the victim did, and the list has no third player.
    EXPECT_THAT(peer.Client->CurrentRoom()->Players, ElementsAre(_, FieldsAre(2, _, _, _, false)));
    EXPECT_THAT(peer.Errors, IsEmpty());
    successor.kill();
    successor.waitForFinished();
}

TEST_P(LoopbackProtocolTest, APeerKilledAloneInItsRoomHoldsTheNextJoinerUpBriefly) {
    QProcess victim;
    const QStringList identity = StartPeer(victim);
    // Past its first second, so that the match is not simply played again from its start.
    const Time started = SteadyTime();
    PlayUntil([&] { return SteadyTime() - started > 1500ms; });
    victim.kill();
    victim.waitForFinished();

    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    // Over WebSocket the relay hears the connection close, and keeps the room for its own players alone.
    if (GetParam() == TransportProtocol::Udp) EXPECT_EQ(peer.Client->CurrentRoom()->Name, identity.at(0).toStdString());
    // Measured from entering the room to the start of the match, so dialling and logging in do not
    // count.
    const Time waited = peer.StartedAt - peer.EnteredRoomAt;
    RecordProperty("waited_ms", static_cast<int>(waited / 1ms));
    EXPECT_LT(waited, 2s);
    EXPECT_THAT(peer.Errors, IsEmpty());
}

// The two protocols learn of the loss differently. The system closes a killed process's WebSocket
// connection, which the peer notices, while over UDP the relay just falls silent and the peer has
// to time out.
TEST_P(LoopbackProtocolTest, AKilledRelayEndsTheMatchWithACause) {
    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    relay.Process.kill();
    relay.Process.waitForFinished();

    const bool isUdp = GetParam() == TransportProtocol::Udp;
    ASSERT_TRUE(PlayUntil([&] {
        // Moves the peer's clock on by a second with every check, so its time-out is reached
        // quickly. Small steps still let it run its regular updates in between.
        if (isUdp) skipped = skipped.load() + 1s;
        return !peer.Runner;
    }));
    EXPECT_EQ(peer.Client->DisconnectedCause(),
              isUdp ? DisconnectCause::ClientTimeout : DisconnectCause::ConnectionLost);
}

TEST_P(LoopbackProtocolTest, TheRelayStopsCleanlyAndSaysSo) {
    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    // Unlike kill, this asks the process to end, so the relay can tell its players before it
    // exits.
    relay.Process.terminate();

    ASSERT_TRUE(PlayUntil([&] { return !peer.Runner && relay.Process.state() == QProcess::NotRunning; }));
    EXPECT_EQ(peer.Client->DisconnectedCause(), DisconnectCause::ServerShutdown);
    // Shows that the relay ended by itself and was not brought down by the signal.
    EXPECT_EQ(relay.Process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(relay.Process.exitCode(), 0);
}

TEST_P(LoopbackProtocolTest, TheKeepAliveThreadStandsInForAStalledLoopButCallsNobody) {
    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    const Tick tick = peer.VerifiedTick();
    // Started once the match runs. From here to the runner's update the main loop is deliberately
    // left standing.
    peer.Client->StartKeepAlive();

    // To the peer the line now seems to have been silent for three seconds.
    skipped = 3s;
    // Uses Await and not PlayUntil, so the peer is not updated. If the silence drops below a
    // second, the thread must have done it.
    ASSERT_TRUE(Await([&] { return peer.Client->SilentFor() < 1s; }));
    peer.Runner->Update({});
    // Even an update with no time passing verifies nothing new. The ticks go on when the loop
    // itself plays again.
    EXPECT_EQ(peer.VerifiedTick(), tick);
    EXPECT_TRUE(PlayUntil([&] { return peer.VerifiedTick() > tick; }));
}

TEST_P(LoopbackProtocolTest, ADeliberateLeaveFreesThePlaceAtOnce) {
    ASSERT_TRUE(Join(relay.Settings(GetParam())));
    ScriptedPeer other(walk::LoadGame(), "Other");
    other.Connect(relay.Settings(GetParam()));
    // PlayUntil updates the fixture's peer alone, so the second one is updated in the condition.
    // The comma drops that result and returns the second.
    ASSERT_TRUE(PlayUntil([&] { return other.Update(), other.IsPlaying(); }));

    other.Client->Disconnect();
    // The other peer is not updated after its disconnect, so the leave must have been sent by
    // Disconnect itself.
    EXPECT_TRUE(PlayUntil([&] { return peer.Client->CurrentRoom()->Players.size() == 1; }));
}

// Names the cases after their protocols, so that a failure shows which of the two it concerns.
INSTANTIATE_TEST_SUITE_P(Both, LoopbackProtocolTest, Values(TransportProtocol::Udp, TransportProtocol::WebSocket),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_F(LoopbackTest, WebSocketPassesAnHttpProxy) {
    HttpProxy proxy;
    const uint16_t port = relay.Settings(TransportProtocol::WebSocket).Port;
    // The port is that of the relay's WebSocket listener, and the way there leads through the
    // proxy.
    ASSERT_TRUE(Join({.Port = port,
                      .ProxyServer = Endpoint{"127.0.0.1", proxy.serverPort()}.ToString(),
                      .EnableProtocolFallback = true}));
    // Had the peer connected directly, the match would have started too, but Target would be
    // empty.
    EXPECT_EQ(proxy.Target.toStdString(), (Endpoint{"127.0.0.1", port}.ToString()));
}

TEST_F(LoopbackTest, SocketsThatNeverShakeHandsHoldPlacesOnlyUntilTheyGo) {
    const auto listener = WebSocketTransport::Listen({"127.0.0.1", 0}, {.MaxConnections = 2});
    // Dials once and tells whether the connection opened. The line is local, so an opened
    // connection is closed again on return.
    const auto opens = [&] {
        const auto line = WebSocketTransport::Dial({.Server = {"127.0.0.1", listener->Port()}});
        std::optional<TransportEvent::Kind> outcome;
        Await([&] {
            // Keeps the first event and ignores later ones, so a connection that opens and then
            // closes still counts as opened.
            for (const TransportEvent& event : line->Poll()) outcome = outcome.value_or(event.What);
            return outcome.has_value();
        });
        return outcome == TransportEvent::Kind::Opened;
    };
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    // Plain TCP connections that never send a handshake, as many as the listener has places.
    for (int count = 0; count < 2; ++count) {
        QTcpSocket& socket = *idle.emplace_back(std::make_unique<QTcpSocket>());
        socket.connectToHost(QHostAddress::LocalHost, listener->Port());
        ASSERT_TRUE(socket.waitForConnected());
    }
    EXPECT_FALSE(opens());

    // Destroying the sockets closes them. The listener may take a moment to notice, which is why
    // the dialling below is repeated until it succeeds.
    idle.clear();
    // Each connection that has come and gone gives its place back.
    for (int count = 0; count < 3; ++count) EXPECT_TRUE(Await(opens)) << count;
}

// Does without the fixture, as it needs a relay with other options, and so makes its own
// application object.
TEST(LoopbackLimitsTest, ThousandsOfIdleConnectionsFromOneAddressLeaveRoomForAnHonestPlayer) {
    int argumentCount = 1;
    char* arguments[1] = {program_invocation_name};
    const QCoreApplication application(argumentCount, arguments);
    // Room for 750 connections, which one address alone would fill.
    const RelayProcess relay({"--rooms", "100"});
    // The crowd has another loopback address than the honest player, so the cap for one address
    // falls on the crowd alone.
    RawPeers crowd("127.0.0.2", relay.Settings(TransportProtocol::Udp).Port, 2000);
    ASSERT_TRUE(Await([&] { return crowd.Update(), crowd.LoggedIn > 0; }));
    // On a busy machine the logins trickle in: wait for the cap, or for ten seconds, then for half a second of calm,
    // in which no more may get in.
    const int cap = ListenLimits().MaxConnectionsPerAddress;
    // No count can equal this, so the first pass always registers a change and starts the calm
    // anew.
    int loggedIn = -1;
    const Time began = SteadyTime();
    // Goes on while the last change is less than half a second old, or while the cap is not
    // reached and ten seconds have not passed. If the cap is never reached the loop still ends,
    // and the comparison below fails.
    for (Time settledAt = SteadyTime();
         SteadyTime() - settledAt < 500ms || (loggedIn < cap && SteadyTime() - began < 10s);) {
        crowd.Update();
        // The exchange stores the new count and returns the old one: with 40 stored and 43 logged
        // in it compares 40 with 43 and restarts the half second.
        if (std::exchange(loggedIn, crowd.LoggedIn) != crowd.LoggedIn) settledAt = SteadyTime();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(loggedIn, cap);

    ScriptedPeer peer(walk::LoadGame(), "Honest");
    peer.Connect(relay.Settings(TransportProtocol::Udp));
    const Time start = SteadyTime();
    ASSERT_TRUE(Await([&] {
        // The crowd has to be kept alive while the honest player joins, or its connections would
        // time out and make room.
        crowd.Update();
        peer.Update();
        return peer.IsPlaying();
    }));
    EXPECT_LT(SteadyTime() - start, 2s);
}

TEST_F(LoopbackTest, AnOversizedMessageOverUdpIsRefusedWithAReason) {
    RawPeers sender("127.0.0.1", relay.Settings(TransportProtocol::Udp).Port, 1);
    // Logs in first, so that the message is judged by its size and not as one from a stranger.
    ASSERT_TRUE(Await([&] { return sender.Update(), sender.LoggedIn == 1; }));
    // One byte over the limit, the smallest size that must be refused.
    sender.SendToAll(Bytes(kMaxMessageBytes + 1));
    ASSERT_TRUE(Await([&] { return sender.Update(), sender.Farewell.has_value(); }));
    EXPECT_THAT(*sender.Farewell, FieldsAre(DisconnectCause::DroppedByServer, "oversized message"));
}

TEST_F(LoopbackTest, WebSocketClosesSocketsThatDoNotShakeHandsSoonAndHoldsFewFromOneAddress) {
    const auto listener =
        WebSocketTransport::Listen({"127.0.0.1", 0}, {.MaxConnectionsPerAddress = 2, .HandshakeTimeout = 300ms});
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    // One socket more than an address may hold. The surplus one is to be closed at once, the other
    // two when their 300 ms for the handshake are over.
    for (int count = 0; count < 3; ++count) {
        QTcpSocket& socket = *idle.emplace_back(std::make_unique<QTcpSocket>());
        socket.connectToHost(QHostAddress::LocalHost, listener->Port());
        ASSERT_TRUE(socket.waitForConnected());
    }
    const auto closed = [&] {
        return std::ranges::count_if(
            idle, [](const auto& socket) { return socket->state() == QAbstractSocket::UnconnectedState; });
    };
    ASSERT_TRUE(Await([&] { return closed() > 0; }));
    // Checked as soon as a socket has closed: the cap must have cost exactly one, with the
    // time-out still to come for the rest.
    EXPECT_EQ(closed(), 1);

    const Time start = SteadyTime();
    ASSERT_TRUE(Await([&] { return closed() == 3; }));
    EXPECT_LT(SteadyTime() - start, 2s);

    // A socket that did shake hands stays well beyond the time.
    const auto line = WebSocketTransport::Dial({.Server = {"127.0.0.1", listener->Port()}});
    std::vector<TransportEvent> heard;
    ASSERT_TRUE(Await([&] {
        std::ranges::move(line->Poll(), std::back_inserter(heard));
        return !heard.empty();
    }));
    ASSERT_EQ(heard.back().What, TransportEvent::Kind::Opened);
    const Time opened = SteadyTime();
    // More than three times the handshake's limit, so a timer that was not stopped by the
    // handshake would have fired.
    ASSERT_TRUE(Await([&] { return SteadyTime() - opened > 1s; }));
    line->Send(kDialledConnection, Bytes{42}, Delivery::Reliable);
    // Drops the dialling side's events, so that from here the list holds the listener's alone.
    heard.clear();
    ASSERT_TRUE(Await([&] {
        std::ranges::move(listener->Poll(), std::back_inserter(heard));
        return std::ranges::any_of(heard,
                                   [](const auto& event) { return event.What == TransportEvent::Kind::Received; });
    }));
    // This is the first time the listener is polled, so its events reach back to the start: the
    // sockets that never shook hands must not be reported as closed connections either.
    EXPECT_THAT(heard, Not(Contains(Field(&TransportEvent::What, TransportEvent::Kind::Closed))));
}

TEST_F(LoopbackTest, TheWalkingPeerGivesItsUsageOnRequestAndOnBadWords) {
    // Each row gives the arguments, the exit code and words that must appear in the output. Room
    // words are incomplete if just one is given, hence the third row.
    const std::tuple<QStringList, int, const char*> cases[] = {
        {{"--help"}, 0, ""},
        {{}, 1, "expected PROTOCOL PORT"},
        {{"Udp", "5055", "room"}, 1, "expected PROTOCOL PORT"},
        {{"Tcp", "5055"}, 1, "'Tcp' is neither"},
        {{"Udp", "port"}, 1, "'port' is not a port"},
        {{"--fast", "Udp", "5055"}, 1, "Unknown option 'fast'"},
    };
    for (const auto& [arguments, exitCode, complaint] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess process;
        // Expects the peer's program in the same directory as this test's own.
        process.start(QCoreApplication::applicationDirPath() + "/zovu-walk-peer", arguments);
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), exitCode);
        // Joins both streams, so the test does not settle which of them carries the words.
        const std::string said = (process.readAllStandardOutput() + process.readAllStandardError()).toStdString();
        EXPECT_THAT(said, HasSubstr(complaint));
        if (exitCode == 0) EXPECT_THAT(said, HasSubstr("Usage: "));
    }
}

TEST_F(LoopbackTest, BadOptionsAndATakenPortAreRefusedInWords) {
    // The last row asks for the UDP port that the fixture's relay already holds, so the options
    // are valid and it is the listening that fails.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--udp-port", "70000"}, "'70000' is not a port"},
        {{"--rooms", "0"}, "'0' is not a count"},
        {{"--regions", "eu,us=far"}, "'us=far' is neither"},
        {{"--udp-port", QString::number(relay.Settings(TransportProtocol::Udp).Port)}, "cannot listen for UDP"},
    };
    for (const auto& [arguments, complaint] : cases) {
        QProcess second;
        second.start(relay.Process.program(), arguments);
        // A relay that accepted its options would go on running, and the wait would fail here.
        ASSERT_TRUE(second.waitForFinished());
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace zovu::relay
